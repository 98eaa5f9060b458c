// The settings tree: typed values with defaults below the process-wide base key, key copy,
// move and delete, and registry-editor text files.
#pragma once

#include "CString.h"
#include "ZRKernelExport.h"
#include "ZRRegistry.h"

#include <cstdio>

class CRect;
class ZRAngle;
class ZRColor;
class ZRPoint2D;
class ZRPoint3D;
class ZRString;
template <class TYPE, class ARG_TYPE> class CArray;

// The kind of a value as GetNextValue reports it.
enum REG_DATA_TYPE : int32_t
{
    REG_DATA_DWORD = 1,  // a 32-bit number (REG_DWORD)
    REG_DATA_STRING = 3, // text (REG_SZ)
};

// Every key name is relative to the base key (HKEY_CURRENT_USER until SetBaseKey). Each call
// stores the status code of its last registry call, which GetLastError returns; nothing
// throws. Values are read afresh on every call and never cached.
//
// Stored forms: text as REG_SZ with its terminating zero; double as REG_SZ "%.10lf" (read
// with ',' taken as '.'); int, unsigned int, long, unsigned long and bool as a 32-bit
// REG_DWORD; CRect as REG_SZ "left;top;width;height".
class ZRKERNEL_API RegistryInfo
{
public:
    RegistryInfo();
    // A copy enumerates the same key from the same position on its own handle.
    RegistryInfo(const RegistryInfo& other);
    RegistryInfo& operator=(const RegistryInfo& other);
    ~RegistryInfo();

    // Opens or creates HKEY_CURRENT_USER\name and makes it the base key; on failure nothing
    // changes. After pointing the store at another file (ZR_REGISTRY), set it again.
    static bool SetBaseKey(const char* name);
    static HKEY GetBaseKey() { return BASE_KEY; }
    static const CString& GetBaseKeyName() { return BASE_KEY_NAME; }
    static HKEY BASE_KEY;
    static CString BASE_KEY_NAME;

    long GetLastError() const { return m_lastError; }

    // Keys. The handles are closed by the caller with CloseKey.
    bool CreateKey(const char* name, HKEY& key);
    bool CreateKey(HKEY parent, const char* name, HKEY& key);
    bool OpenKey(const char* name, HKEY& key); // default access, which allows writing
    bool OpenKey(HKEY parent, const char* name, HKEY& key);
    bool GetKey(const char* name, HKEY& key); // with full access
    bool GetKey(HKEY parent, const char* name, HKEY& key);
    bool CloseKey(HKEY key);
    bool ExistKey(const char* name);
    // Without subkeys only a key that has none can go; with them the whole tree goes.
    bool DeleteKey(const char* name, bool withSubkeys);
    bool DeleteValue(const char* name, const char* valueName);
    // Copies every value (types and bytes unchanged) and, if asked, every subkey. A target
    // inside the source is refused.
    bool CopyKey(const char* from, const char* to, bool withSubkeys);
    bool MoveKey(const char* from, const char* to, bool withSubkeys);

    // Enumeration of subkey names: BeginEnumKeys, then EnumKeys until it returns false.
    bool BeginEnumKeys(const char* name);
    bool EnumKeys(char* buffer, unsigned long size);
    static int GetFirstKeyPosition() { return 0; }
    static int GetFirstValuePosition() { return 0; }
    // The subkey at the position; the position advances on success. The form with a name
    // creates a missing key.
    bool GetNextKey(const char* name, int& position, char* buffer, unsigned long size);
    bool GetNextKey(HKEY key, int& position, char* buffer, unsigned long size);
    // The value at the position; name and data buffers hold 260 bytes each. The kind is set
    // for REG_SZ and REG_DWORD values only. The form with a name creates a missing key.
    bool GetNextValue(const char* name, int& position, char* valueName, int& nameLength,
                      REG_DATA_TYPE& kind, char* data, int& dataLength);
    bool GetNextValue(HKEY key, int& position, char* valueName, int& nameLength,
                      REG_DATA_TYPE& kind, char* data, int& dataLength);
    // True only for a REG_SZ value shorter than 4096 bytes with a name shorter than 1024
    // characters; a loop over it stops at the first value that is not such a string.
    bool GetNextStringValue(const char* name, int& position, CString& valueName, CString& text);

    // Data size of a value, 0 when it cannot be read (the name form creates a missing key).
    unsigned long GetSize(const char* name, const char* valueName);
    int GetSize(HKEY key, const char* valueName);

    // Typed reads: a missing or unreadable value gives the default; with write-back the key
    // is created and the default stored. True when the value was read or written back.
    bool GetValue(const char* name, const char* valueName, CString& value, const char* def,
                  bool writeBack);
    bool GetValue(const char* name, const char* valueName, double& value, const double& def,
                  bool writeBack);
    bool GetValue(const char* name, const char* valueName, int& value, const int& def,
                  bool writeBack);
    bool GetValue(const char* name, const char* valueName, unsigned int& value,
                  const unsigned int& def, bool writeBack);
    bool GetValue(const char* name, const char* valueName, long& value, const long& def,
                  bool writeBack);
    bool GetValue(const char* name, const char* valueName, unsigned long& value,
                  const unsigned long& def, bool writeBack);
    bool GetValue(const char* name, const char* valueName, bool& value, const bool& def,
                  bool writeBack);
    bool GetValue(const char* name, const char* valueName, CRect& value, const CRect& def,
                  bool writeBack);
    // Bytes stored as hexadecimal text. A null pointer gets a new[] array of the right size
    // (the caller deletes it); a given buffer smaller than the data gives false. The size
    // becomes the byte count.
    bool GetValue(const char* name, const char* valueName, void*& bytes, unsigned long& size,
                  bool writeBack);

    // The kernel's value types (RegistryInfoValues.cpp): a colour as its RGBQuad word in a
    // REG_DWORD; points as REG_SZ "x;y;z" ("%lf", a 2D point with z = 0); an angle as REG_SZ
    // "%.10lf" radians. A point text with fewer than three fields gives false and the default.
    bool GetValue(const char* name, const char* valueName, ZRColor& value, const ZRColor& def,
                  bool writeBack);
    bool GetValue(const char* name, const char* valueName, ZRPoint2D& value,
                  const ZRPoint2D& def, bool writeBack);
    bool GetValue(const char* name, const char* valueName, ZRPoint3D& value,
                  const ZRPoint3D& def, bool writeBack);
    bool GetValue(const char* name, const char* valueName, ZRAngle& value, const ZRAngle& def,
                  bool writeBack);
    bool SetValue(const char* name, const char* valueName, const ZRColor& value);
    bool SetValue(const char* name, const char* valueName, const ZRPoint2D& value);
    bool SetValue(const char* name, const char* valueName, const ZRPoint3D& value);
    bool SetValue(const char* name, const char* valueName, const ZRAngle& value);

    bool SetValue(const char* name, const char* valueName, const CString& value);
    bool SetValue(const char* name, const char* valueName, const char* value);
    bool SetValue(const char* name, const char* valueName, const double& value);
    bool SetValue(const char* name, const char* valueName, const int& value);
    bool SetValue(const char* name, const char* valueName, const unsigned int& value);
    bool SetValue(const char* name, const char* valueName, const long& value);
    bool SetValue(const char* name, const char* valueName, const unsigned long& value);
    bool SetValue(const char* name, const char* valueName, const bool& value);
    bool SetValue(const char* name, const char* valueName, const CRect& value);
    // Type 1 is written as hexadecimal text; types 2, 3, 7, 8, 9 and 10 as the bytes with that
    // type; any other type writes nothing and gives false.
    bool SetValue(const char* name, const char* valueName, const void* bytes, unsigned long size,
                  unsigned long type);

    // In an open key, without default; nonzero on success.
    int GetValue(HKEY key, const char* valueName, CString& value);
    int GetValue(HKEY key, const char* valueName, double& value);
    int GetValue(HKEY key, const char* valueName, int& value);
    int SetValue(HKEY key, const char* valueName, const CString& value);
    int SetValue(HKEY key, const char* valueName, double value);
    int SetValue(HKEY key, const char* valueName, int value);

    // Writes the key below the hive ("HKEY_CURRENT_USER" ...) with all its subkeys as
    // registry-editor text (Windows-1252, CR LF line ends). The header line is written only
    // at the start of the file, so exports can be appended. Names and texts are escaped
    // (backslash and double quote); a text with line breaks or characters the code page lacks
    // is written as a hex(1) byte list. A name that cannot be written makes the result false;
    // the rest is still written.
    bool ExportRegistry(const ZRString& hive, const ZRString& keyPath, FILE* file);
    // The same into a new file; an existing file is replaced only when the export is complete.
    bool ExportRegistry(const ZRString& hive, const ZRString& keyPath, const ZRString& fileName);
    // Reads registry-editor text (Windows-1252 or UTF-8) into HKEY_CURRENT_USER; every key of
    // a key line is made, also one without values. A wrong header, a key outside
    // HKEY_CURRENT_USER or (product tree only) outside "Software\TavrimoCAD", or a key name
    // with a zero byte refuses the whole file before anything is written. A value line that
    // cannot be read (a value name with a zero byte among them) is skipped whole and counted in
    // skippedLines.
    bool ImportRegistry(const ZRString& fileName, bool productTreeOnly,
                        int* skippedLines = nullptr);

protected:
    // Writes one key's section; false when the key's values cannot be listed.
    bool EnumerateValues(HKEY parent, const ZRString& subKey, FILE* file, const ZRString& path);
    // The data text of a value as the export writes it (without the line end).
    void FormatDataWithDataType(unsigned long type, unsigned char* data, unsigned long size,
                                ZRString& text);
    // Parses a comma-separated list of hexadecimal bytes into a new[] array.
    bool StringToByteArray(const ZRString& text, unsigned char*& bytes, unsigned long& size);

private:
    bool DeleteKey(HKEY parent, const char* name);
    bool ReadText(const char* name, const char* valueName, CString& value, const char* def,
                  bool writeBack, bool* fromStore = nullptr);
    bool ReadNumber(const char* name, const char* valueName, uint32_t& value, uint32_t def,
                    bool writeBack);
    bool WriteValue(const char* name, const char* valueName, DWORD type, const void* data,
                    DWORD size);
    bool Status(LONG code)
    {
        m_lastError = code;
        return code == ERROR_SUCCESS;
    }

    long m_lastError;
    HKEY m_enumKey;
    int m_enumPosition;
};

// Replaces the values prefix0000, prefix0001 ... of the key by the items. Returns 1.
ZRKERNEL_API int SaveStringArrayToRegistry(const char* name, const char* prefix,
                                           const CArray<ZRString, const char*>& items);
// Appends the texts of the string values named prefix + more to the items, in the order of
// their names. Returns 1.
ZRKERNEL_API int ReadStringArrayFromRegistry(const char* name, const char* prefix,
                                             CArray<ZRString, const char*>& items);
