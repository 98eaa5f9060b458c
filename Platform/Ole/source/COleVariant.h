// COleVariant, the framework's self-managing variant, over the variant type codes of the
// property sets: texts, integers, floating-point numbers, Booleans, dates, bytes and null.
#pragma once

#include "COleDateTime.h"
#include "CString.h"
#include "PlatformOleExport.h"
#include "PropertySet.h"

#include <cstdint>
#include <string>

// Marks an array of the base type; only bytes (VT_ARRAY | VT_UI1) occur, for binary columns.
inline constexpr VARTYPE VT_ARRAY = 0x2000;

// A typed value. Numbers live in the union; a text (VT_LPSTR, UTF-8) lives in strVal and the
// bytes of a byte array in byteVal, so that copying a VARIANT copies them as well. Reading a
// union member of another type than vt gives its bytes, as on the platform.
struct VARIANT
{
    VARTYPE vt = VT_EMPTY;
    union
    {
        uint8_t bVal;
        int16_t iVal;
        int32_t lVal;
        int64_t llVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        DATE date;
    };
    CString strVal;
    std::string byteVal;

    VARIANT() : llVal(0) {}
};

class PLATFORM_OLE_API COleVariant : public VARIANT
{
public:
    COleVariant() = default;
    COleVariant(const VARIANT& other) : VARIANT(other) {}
    // A text value (VT_LPSTR).
    COleVariant(const char* text);
    COleVariant(const CString& text);
    // vt may be VT_I2 or VT_BOOL (any nonzero value is true, stored as -1).
    COleVariant(short value, VARTYPE vt = VT_I2);
    // vt may be VT_I4 or VT_BOOL (any nonzero value is true, stored as -1).
    COleVariant(long value, VARTYPE vt = VT_I4);
    COleVariant(int value) : COleVariant(static_cast<long>(value)) {}
    COleVariant(uint8_t value);
    COleVariant(float value);
    COleVariant(double value);
    COleVariant(const COleDateTime& date);

    // A null value (VT_NULL): the database's missing value.
    static COleVariant Null();
    // A Boolean value.
    static COleVariant Bool(bool value);
    // A byte array (VT_ARRAY | VT_UI1).
    static COleVariant Bytes(const void* data, int size);

    // Back to VT_EMPTY.
    void Clear();
    bool IsNull() const { return vt == VT_NULL; }
    bool IsEmpty() const { return vt == VT_EMPTY; }

    // Same type and value (texts and bytes compared exactly).
    bool operator==(const VARIANT& other) const;
    bool operator!=(const VARIANT& other) const { return !(*this == other); }
};
