// ZRProperty, one typed value (number, flag, date, text, bytes, colour, point or angle), and
// the type words of ZRVARTYPE.
#pragma once

#include "ZRBaseObject.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

#include <cstdint>

class COleDateTime;
class ZRAngle;
class ZRColor;
class ZRPoint2D;
class ZRPoint3D;
struct PROPVARIANT;

// The type of a property. The enumerators carry a prefix because the platform's scalar type
// names (BOOL, UINT, LONG, DATE ...) are taken; the type words are the names without it.
enum ZRVARTYPE : int32_t
{
    TYPENOTSET = -1,
    ZRVT_CHAR = 1,
    ZRVT_SHORT = 2,
    ZRVT_INT = 3,
    ZRVT_LONG = 4,
    ZRVT_FLOAT = 5,
    ZRVT_DOUBLE = 6,
    ZRVT_BOOL = 7,
    ZRVT_UINT = 8,
    ZRVT_DATE = 9,
    ZRVT_STRING = 21,
    ZRVT_BLOB = 22,
    ZRVT_COLOR = 23,
    ZRVT_POINT3D = 24,
    ZRVT_POINT2D = 25,
    ZRVT_ANGLE = 26
};

// A value of one type; TYPENOTSET holds nothing. Text, bytes and points are owned copies.
// INT and LONG, SHORT and UINT are distinct types: a value is read and replaced only as the
// type it holds. long is a 32-bit value here, as in every stored form.
//
// Binary form (both archive kinds): the type as 32 bits, then the value: CHAR and BOOL one
// byte, SHORT two, INT, LONG, UINT, FLOAT and COLOR four, DOUBLE, DATE and ANGLE eight, STRING
// a counted text, BLOB a 32-bit length and the bytes, POINT3D and POINT2D their doubles.
class ZRKERNEL_API ZRProperty : public ZRBaseObject
{
    DECLARE_SERIAL(ZRProperty)

public:
    ZRProperty();
    ZRProperty(const ZRProperty& other);
    explicit ZRProperty(char v);
    explicit ZRProperty(short v);
    explicit ZRProperty(int v);
    explicit ZRProperty(long v);
    explicit ZRProperty(float v);
    explicit ZRProperty(double v);
    explicit ZRProperty(bool v);
    explicit ZRProperty(unsigned int v);
    explicit ZRProperty(const COleDateTime& v);
    explicit ZRProperty(const ZRString& v);
    // A text, not a flag (a pointer would otherwise turn into bool).
    explicit ZRProperty(const char* v);
    // A BLOB of a copy of the bytes.
    ZRProperty(unsigned long length, const unsigned char* bytes);
    explicit ZRProperty(const ZRColor& v);
    explicit ZRProperty(const ZRPoint2D& v);
    explicit ZRProperty(const ZRPoint3D& v);
    explicit ZRProperty(const ZRAngle& v);
    ~ZRProperty() override;

    ZRProperty& operator=(const ZRProperty& other);
    // A deep copy owned by the caller; null for a property without a type.
    ZRProperty* Duplicate() const override;
    ZRVARTYPE GetType() const { return m_type; }

    // True only when the property holds exactly that type; otherwise the output is untouched.
    bool GetValue(char& v) const;
    bool GetValue(short& v) const;
    bool GetValue(int& v) const;
    bool GetValue(long& v) const;
    bool GetValue(float& v) const;
    bool GetValue(double& v) const;
    bool GetValue(bool& v) const;
    bool GetValue(unsigned int& v) const;
    bool GetValue(COleDateTime& v) const;
    bool GetValue(ZRString& v) const;
    // A new[] copy of the bytes, which the caller deletes.
    bool GetValue(unsigned long& length, unsigned char*& bytes) const;
    bool GetValue(ZRColor& v) const;
    bool GetValue(ZRPoint2D& v) const;
    bool GetValue(ZRPoint3D& v) const;
    // The angle reduced into [0, 2pi).
    bool GetValue(ZRAngle& v) const;

    // An empty property takes the value's type; one of the same type replaces its value; one
    // of another type stays unchanged and the result is false.
    bool SetValue(const char& v);
    bool SetValue(const short& v);
    bool SetValue(const int& v);
    bool SetValue(const long& v);
    bool SetValue(const float& v);
    bool SetValue(const double& v);
    bool SetValue(const bool& v);
    bool SetValue(const unsigned int& v);
    bool SetValue(const COleDateTime& v);
    bool SetValue(const ZRString& v);
    bool SetValue(const char* v) { return SetValue(ZRString(v)); }
    // Only on a property that already holds a BLOB.
    bool SetValue(const unsigned long& length, const unsigned char*& bytes);
    bool SetValue(const ZRColor& v);
    bool SetValue(const ZRPoint2D& v);
    bool SetValue(const ZRPoint3D& v);
    bool SetValue(const ZRAngle& v);

    // Equal types and values; two properties without a type are not equal.
    bool operator==(const ZRProperty& other) const;
    bool operator!=(const ZRProperty& other) const { return !(*this == other); }

    // The text form; false and an empty text for BLOB and TYPENOTSET.
    bool ConvertToString(ZRString& text) const;
    // Sets the value from a text; TYPENOTSET keeps the current type.
    bool ConvertFromString(const ZRString& text, ZRVARTYPE type = TYPENOTSET);
    static ZRVARTYPE ConvertVarTypeFromString(const ZRString& word);
    static ZRString ConvertVarTypeToString(ZRVARTYPE type);
    // BOOL for true/false, DOUBLE for a number with one point, LONG for an integer, else
    // STRING.
    static ZRVARTYPE DetectVarTypeFromValue(const ZRString& text);

    // The OLE variant of the value (the variant is cleared first and owns what it gets);
    // false for BLOB, COLOR, POINT3D and POINT2D. INT and UINT take the 16-bit variant types
    // when the value fits and the 32-bit ones when it does not.
    bool StoreToPropVariant(PROPVARIANT* variant) const;
    // Replaces type and value from a variant; false (and no type) for a variant type that has
    // no property type. A file time becomes a date without any time-zone shift.
    bool ReadFromPropVariant(const PROPVARIANT* variant);

    // One registry value "TYPE|text" under the key (relative to the base key).
    bool SaveToRegistry(const ZRString& key, const ZRString& valueName) const;
    bool LoadFromRegistry(const ZRString& key, const ZRString& valueName);

    void Serialize(CArchive& ar) override;
    // The same binary form in a project file's stream.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

protected:
    void Empty();

private:
    // True when the property may take a value of the type (it is empty or of that type).
    bool Accept(ZRVARTYPE type);
    void CopyFrom(const ZRProperty& other);
    // Reads the value of the binary form (after its type) from a byte source, either kind of
    // archive; this property stays empty when the source throws.
    template <class Source> void ReadBinary(ZRVARTYPE type, Source& source);

    ZRVARTYPE m_type = TYPENOTSET;
    union
    {
        char m_char;
        int16_t m_short;
        int32_t m_int;
        int32_t m_long;
        float m_float;
        double m_double;
        uint8_t m_bool;
        uint32_t m_uint;
        double m_date;
        uint32_t m_color;
        double m_angle;
        char* m_string;
        unsigned char* m_blob;
        double* m_point; // three doubles for POINT3D, two for POINT2D
        uint64_t m_raw;
    };
    uint32_t m_blobLength = 0;

    friend class ZRPropertyColl;
};

// Text converters: a narrow or wide copy of a narrow or wide text. With the free flag set the
// holder deletes its copy; without it the copy belongs to whoever takes the pointer. Narrow
// text is UTF-8, wide text UTF-32 (wchar_t).
class ZRKERNEL_API _tochar
{
public:
    _tochar(const wchar_t* text, bool free = true);
    _tochar(const char* text, bool free = true);
    ~_tochar();
    _tochar(const _tochar&) = delete;
    _tochar& operator=(const _tochar&) = delete;
    operator char*() { return m_text; }
    operator const char*() const { return m_text; }

private:
    int32_t m_free;
    char* m_text;
};

class ZRKERNEL_API _towchar
{
public:
    _towchar(const wchar_t* text, bool free = true);
    _towchar(const char* text, bool free = true);
    ~_towchar();
    _towchar(const _towchar&) = delete;
    _towchar& operator=(const _towchar&) = delete;
    operator wchar_t*() { return m_text; }
    operator const wchar_t*() const { return m_text; }

private:
    int32_t m_free;
    wchar_t* m_text;
};

// As _tochar and _towchar, with the copy in task memory (CoTaskMemAlloc, freed with
// CoTaskMemFree), for texts handed to the storage interfaces.
class ZRKERNEL_API _cochar
{
public:
    _cochar(const wchar_t* text, bool free = true);
    _cochar(const char* text, bool free = true);
    ~_cochar();
    _cochar(const _cochar&) = delete;
    _cochar& operator=(const _cochar&) = delete;
    operator char*() { return m_text; }
    operator const char*() const { return m_text; }

private:
    int32_t m_free;
    char* m_text;
};

class ZRKERNEL_API _cowchar
{
public:
    _cowchar(const wchar_t* text, bool free = true);
    _cowchar(const char* text, bool free = true);
    ~_cowchar();
    _cowchar(const _cowchar&) = delete;
    _cowchar& operator=(const _cowchar&) = delete;
    operator wchar_t*() { return m_text; }
    operator const wchar_t*() const { return m_text; }

private:
    int32_t m_free;
    wchar_t* m_text;
};

// The system's text type is 8-bit, so the "t" forms are the narrow forms.
typedef _tochar _totchar;
typedef _cochar _cotchar;
