// Typed settings below the base key, key copy, move and delete, enumeration and string arrays.
#include "RegistryInfo.h"

#include "ZRTextBasics.h"
#include "CArray.h"
#include "CRect.h"
#include "ZRFileSystem.h"
#include "ZRString.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

HKEY RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
// Constant-initialised: the empty name is there before any code of the library runs.
constinit CString RegistryInfo::BASE_KEY_NAME;

namespace
{

// Registry values are written little-endian whatever the host.
void PutDword(BYTE* out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<BYTE>(v >> (8 * i));
}

// The bytes of one value. Settings are mostly small: they are read in one query of the key
// path and the value into a buffer on the stack, and only a larger value is read again.
class RegistryBytes
{
public:
    LONG Query(HKEY base, const char* name, const char* valueName, DWORD& size)
    {
        size = sizeof m_small;
        LONG rc = RegGetValue(base, name, valueName, RRF_RT_ANY, nullptr, m_small, &size);
        if (rc != ERROR_MORE_DATA)
            return rc;
        m_large.assign(size, 0);
        return RegGetValue(base, name, valueName, RRF_RT_ANY, nullptr, m_large.data(), &size);
    }
    const BYTE* Bytes() const { return m_large.empty() ? m_small : m_large.data(); }

private:
    BYTE m_small[256] = {};
    std::vector<BYTE> m_large;
};

// The first four bytes as a 32-bit number; shorter data is taken with zeros above it.
uint32_t GetDword(const BYTE* data, DWORD size)
{
    uint32_t v = 0;
    for (DWORD i = 0; i < 4 && i < size; ++i)
        v |= uint32_t(data[i]) << (8 * i);
    return v;
}

// Text read from settings may come from a program that wrote a decimal comma.
double TextToDouble(CString text)
{
    text.Replace(',', '.');
    return ZRString(text).ToDouble();
}

CString DoubleText(double v)
{
    CString text;
    text.Format("%.10lf", v);
    return text;
}

CString RectText(const CRect& r)
{
    CString text;
    text.Format("%d;%d;%d;%d", static_cast<int>(r.left), static_cast<int>(r.top), r.Width(),
                r.Height());
    return text;
}

int HexDigit(char c)
{
    return zr::HexDigitValue(c);
}

bool IsTextType(DWORD type)
{
    return type == REG_SZ;
}

std::string FoldPath(const char* path)
{
    std::string folded = zr::FoldCase(path ? path : "");
    while (!folded.empty() && folded.back() == '\\')
        folded.pop_back();
    return folded;
}

} // namespace

RegistryInfo::RegistryInfo() : m_lastError(0), m_enumKey(nullptr), m_enumPosition(0) {}

RegistryInfo::RegistryInfo(const RegistryInfo& other)
    : m_lastError(other.m_lastError), m_enumKey(nullptr), m_enumPosition(other.m_enumPosition)
{
    // Each object closes its own enumeration key, so a copy opens the key anew.
    if (other.m_enumKey)
        RegOpenKeyEx(other.m_enumKey, nullptr, 0, KEY_READ, &m_enumKey);
}

RegistryInfo& RegistryInfo::operator=(const RegistryInfo& other)
{
    if (this != &other)
    {
        if (m_enumKey)
            RegCloseKey(m_enumKey);
        m_enumKey = nullptr;
        if (other.m_enumKey)
            RegOpenKeyEx(other.m_enumKey, nullptr, 0, KEY_READ, &m_enumKey);
        m_lastError = other.m_lastError;
        m_enumPosition = other.m_enumPosition;
    }
    return *this;
}

RegistryInfo::~RegistryInfo()
{
    if (m_enumKey)
        RegCloseKey(m_enumKey);
}

bool RegistryInfo::SetBaseKey(const char* name)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                       nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    BASE_KEY = key;
    BASE_KEY_NAME = name ? name : "";
    return true;
}

bool RegistryInfo::CreateKey(const char* name, HKEY& key)
{
    return CreateKey(BASE_KEY, name, key);
}

bool RegistryInfo::CreateKey(HKEY parent, const char* name, HKEY& key)
{
    return Status(RegCreateKeyEx(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                 nullptr, &key, nullptr));
}

bool RegistryInfo::OpenKey(const char* name, HKEY& key)
{
    return OpenKey(BASE_KEY, name, key);
}

bool RegistryInfo::OpenKey(HKEY parent, const char* name, HKEY& key)
{
    // Default access is the most the user's own keys allow: callers also write through it.
    return Status(RegOpenKeyEx(parent, name, 0, KEY_ALL_ACCESS, &key));
}

bool RegistryInfo::GetKey(const char* name, HKEY& key)
{
    return GetKey(BASE_KEY, name, key);
}

bool RegistryInfo::GetKey(HKEY parent, const char* name, HKEY& key)
{
    return Status(RegOpenKeyEx(parent, name, 0, KEY_ALL_ACCESS, &key));
}

bool RegistryInfo::CloseKey(HKEY key)
{
    return Status(RegCloseKey(key));
}

bool RegistryInfo::ExistKey(const char* name)
{
    HKEY key = nullptr;
    if (!OpenKey(name, key))
        return false;
    RegCloseKey(key);
    return true;
}

bool RegistryInfo::DeleteKey(const char* name, bool withSubkeys)
{
    if (withSubkeys)
        return DeleteKey(BASE_KEY, name);
    return Status(RegDeleteKey(BASE_KEY, name ? name : ""));
}

bool RegistryInfo::DeleteKey(HKEY parent, const char* name)
{
    // One transaction for the whole tree: another program never sees half of it gone, and a
    // subkey that cannot go cannot make the walk repeat itself.
    if (!name || !*name)
    {
        if (!Status(RegDeleteTree(parent, nullptr)))
            return false;
        return Status(RegDeleteKey(parent, ""));
    }
    return Status(RegDeleteTree(parent, name));
}

bool RegistryInfo::DeleteValue(const char* name, const char* valueName)
{
    HKEY key = nullptr;
    if (!GetKey(name, key))
        return false;
    bool ok = Status(RegDeleteValue(key, valueName));
    RegCloseKey(key);
    return ok;
}

bool RegistryInfo::CopyKey(const char* from, const char* to, bool withSubkeys)
{
    // A target inside the source would be copied into itself without end.
    std::string f = FoldPath(from), t = FoldPath(to);
    if (withSubkeys && t.size() > f.size() && t.compare(0, f.size(), f) == 0 &&
        (f.empty() || t[f.size()] == '\\'))
        return Status(ERROR_INVALID_PARAMETER);

    HKEY source = nullptr, target = nullptr;
    if (!OpenKey(from, source))
        return false;
    if (!CreateKey(to, target))
    {
        RegCloseKey(source);
        return false;
    }

    bool ok = true;
    std::vector<char> name(16384);
    std::vector<BYTE> data(256);
    for (DWORD i = 0; ok; ++i)
    {
        DWORD nameChars = static_cast<DWORD>(name.size()), type = 0;
        DWORD size = static_cast<DWORD>(data.size());
        LONG rc =
            RegEnumValue(source, i, name.data(), &nameChars, nullptr, &type, data.data(), &size);
        if (rc == ERROR_MORE_DATA && size > data.size())
        {
            data.resize(size);
            --i;
            continue;
        }
        if (rc == ERROR_NO_MORE_ITEMS)
            break;
        ok = Status(rc) && Status(RegSetValueEx(target, name.data(), 0, type, data.data(), size));
    }

    if (ok && withSubkeys)
    {
        std::string fromPath = from ? from : "", toPath = to ? to : "";
        for (DWORD i = 0; ok; ++i)
        {
            DWORD nameChars = static_cast<DWORD>(name.size());
            LONG rc = RegEnumKeyEx(source, i, name.data(), &nameChars, nullptr, nullptr, nullptr,
                                   nullptr);
            if (rc == ERROR_NO_MORE_ITEMS)
                break;
            if (!Status(rc))
            {
                ok = false;
                break;
            }
            std::string sub = name.data();
            ok = CopyKey((fromPath.empty() ? sub : fromPath + "\\" + sub).c_str(),
                         (toPath.empty() ? sub : toPath + "\\" + sub).c_str(), true);
        }
    }
    RegCloseKey(source);
    RegCloseKey(target);
    if (ok)
        m_lastError = 0;
    return ok;
}

bool RegistryInfo::MoveKey(const char* from, const char* to, bool withSubkeys)
{
    if (!CopyKey(from, to, withSubkeys))
        return false;
    return DeleteKey(from, withSubkeys);
}

bool RegistryInfo::BeginEnumKeys(const char* name)
{
    if (m_enumKey)
        RegCloseKey(m_enumKey);
    m_enumKey = nullptr;
    m_enumPosition = 0;
    return Status(RegOpenKeyEx(BASE_KEY, name, 0, KEY_READ, &m_enumKey));
}

bool RegistryInfo::EnumKeys(char* buffer, unsigned long size)
{
    if (!m_enumKey)
        return false;
    while (true)
    {
        DWORD chars = static_cast<DWORD>(std::min<unsigned long>(size, 0xFFFFFFFFul));
        LONG rc = RegEnumKeyEx(m_enumKey, static_cast<DWORD>(m_enumPosition++), buffer, &chars,
                               nullptr, nullptr, nullptr, nullptr);
        m_lastError = rc;
        if (rc == ERROR_SUCCESS)
            return true;
        // A name too long for the buffer is skipped; any other failure (the end, a key
        // deleted meanwhile) ends the listing rather than trying the next index forever.
        if (rc != ERROR_MORE_DATA)
            return false;
    }
}

bool RegistryInfo::GetNextKey(const char* name, int& position, char* buffer, unsigned long size)
{
    HKEY key = nullptr;
    if (!CreateKey(name, key))
        return false;
    bool ok = GetNextKey(key, position, buffer, size);
    RegCloseKey(key);
    return ok;
}

bool RegistryInfo::GetNextKey(HKEY key, int& position, char* buffer, unsigned long size)
{
    DWORD chars = static_cast<DWORD>(std::min<unsigned long>(size, 0xFFFFFFFFul));
    if (!Status(RegEnumKeyEx(key, static_cast<DWORD>(position), buffer, &chars, nullptr, nullptr,
                             nullptr, nullptr)))
        return false;
    ++position;
    return true;
}

bool RegistryInfo::GetNextValue(const char* name, int& position, char* valueName, int& nameLength,
                                REG_DATA_TYPE& kind, char* data, int& dataLength)
{
    HKEY key = nullptr;
    if (!CreateKey(name, key))
        return false;
    bool ok = GetNextValue(key, position, valueName, nameLength, kind, data, dataLength);
    RegCloseKey(key);
    return ok;
}

bool RegistryInfo::GetNextValue(HKEY key, int& position, char* valueName, int& nameLength,
                                REG_DATA_TYPE& kind, char* data, int& dataLength)
{
    DWORD chars = 260, size = 260, type = 0;
    if (!Status(RegEnumValue(key, static_cast<DWORD>(position), valueName, &chars, nullptr, &type,
                             reinterpret_cast<BYTE*>(data), &size)))
        return false;
    ++position;
    nameLength = static_cast<int>(chars);
    dataLength = static_cast<int>(size);
    if (type == REG_SZ)
        kind = REG_DATA_STRING;
    else if (type == REG_DWORD)
        kind = REG_DATA_DWORD;
    return true;
}

bool RegistryInfo::GetNextStringValue(const char* name, int& position, CString& valueName,
                                      CString& text)
{
    valueName.Empty();
    text.Empty();
    HKEY key = nullptr;
    if (!CreateKey(name, key))
        return false;
    char nameBuffer[1024];
    std::vector<BYTE> data(4096);
    DWORD chars = sizeof nameBuffer, size = static_cast<DWORD>(data.size()), type = 0;
    LONG rc = RegEnumValue(key, static_cast<DWORD>(position), nameBuffer, &chars, nullptr, &type,
                           data.data(), &size);
    RegCloseKey(key);
    if (!Status(rc))
        return false;
    ++position;
    if (type != REG_SZ || size >= 4096 || chars >= 1024)
        return false;
    valueName = nameBuffer;
    text = CString(reinterpret_cast<const char*>(data.data()),
                   static_cast<int>(strnlen(reinterpret_cast<const char*>(data.data()), size)));
    return true;
}

unsigned long RegistryInfo::GetSize(const char* name, const char* valueName)
{
    HKEY key = nullptr;
    if (!CreateKey(name, key))
        return 0;
    int size = GetSize(key, valueName);
    RegCloseKey(key);
    return static_cast<unsigned long>(size);
}

int RegistryInfo::GetSize(HKEY key, const char* valueName)
{
    DWORD size = 0;
    if (!Status(RegQueryValueEx(key, valueName, nullptr, nullptr, nullptr, &size)))
        return 0;
    return static_cast<int>(size);
}

bool RegistryInfo::WriteValue(const char* name, const char* valueName, DWORD type, const void* data,
                              DWORD size)
{
    HKEY key = nullptr;
    if (!CreateKey(name, key))
        return false;
    bool ok = Status(RegSetValueEx(key, valueName, 0, type, static_cast<const BYTE*>(data), size));
    RegCloseKey(key);
    return ok;
}

bool RegistryInfo::ReadText(const char* name, const char* valueName, CString& value,
                            const char* def, bool writeBack, bool* fromStore)
{
    if (fromStore)
        *fromStore = false;
    {
        RegistryBytes data;
        DWORD size = 0;
        if (Status(data.Query(BASE_KEY, name, valueName, size)))
        {
            // The text ends at its first zero byte, whatever the value's type.
            auto* chars = reinterpret_cast<const char*>(data.Bytes());
            value = CString(chars, static_cast<int>(strnlen(chars, size)));
            if (fromStore)
                *fromStore = true;
            return true;
        }
    }
    value = def ? def : "";
    if (!writeBack)
        return false;
    return WriteValue(name, valueName, REG_SZ, value.GetString(),
                      static_cast<DWORD>(value.GetLength() + 1));
}

bool RegistryInfo::ReadNumber(const char* name, const char* valueName, uint32_t& value,
                              uint32_t def, bool writeBack)
{
    {
        RegistryBytes data;
        DWORD size = 0;
        if (Status(data.Query(BASE_KEY, name, valueName, size)))
        {
            value = GetDword(data.Bytes(), size);
            return true;
        }
    }
    value = def;
    if (!writeBack)
        return false;
    BYTE bytes[4];
    PutDword(bytes, def);
    return WriteValue(name, valueName, REG_DWORD, bytes, 4);
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, CString& value,
                            const char* def, bool writeBack)
{
    return ReadText(name, valueName, value, def, writeBack);
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, double& value,
                            const double& def, bool writeBack)
{
    CString text;
    bool fromStore = false;
    bool read = ReadText(name, valueName, text, DoubleText(def), writeBack, &fromStore);
    // A default keeps all its digits; only the stored text is cut to ten decimals.
    value = fromStore ? TextToDouble(text) : def;
    return read;
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, int& value, const int& def,
                            bool writeBack)
{
    uint32_t v;
    bool read = ReadNumber(name, valueName, v, static_cast<uint32_t>(def), writeBack);
    value = static_cast<int32_t>(v);
    return read;
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, unsigned int& value,
                            const unsigned int& def, bool writeBack)
{
    uint32_t v;
    bool read = ReadNumber(name, valueName, v, def, writeBack);
    value = v;
    return read;
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, long& value, const long& def,
                            bool writeBack)
{
    // A long of the settings is 32 bits wide.
    uint32_t v;
    bool read = ReadNumber(name, valueName, v, static_cast<uint32_t>(def), writeBack);
    value = static_cast<int32_t>(v);
    return read;
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, unsigned long& value,
                            const unsigned long& def, bool writeBack)
{
    uint32_t v;
    bool read = ReadNumber(name, valueName, v, static_cast<uint32_t>(def), writeBack);
    value = v;
    return read;
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, bool& value, const bool& def,
                            bool writeBack)
{
    uint32_t v;
    bool read = ReadNumber(name, valueName, v, def ? 1 : 0, writeBack);
    value = v != 0;
    return read;
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, CRect& value, const CRect& def,
                            bool writeBack)
{
    CString text;
    bool read = ReadText(name, valueName, text, RectText(def), writeBack);
    text.Replace(',', '.');
    ZRString fields(text);
    if (fields.GetFieldCount(';') < 4)
    {
        value = def;
        return false;
    }
    int v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = fields.GetField(';', i).ToInt();
    value.SetRect(v[0], v[1], v[0] + v[2], v[1] + v[3]);
    return read;
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, void*& bytes,
                            unsigned long& size, bool writeBack)
{
    CString text;
    if (!ReadText(name, valueName, text, "", writeBack))
        return false;
    unsigned long count = (static_cast<unsigned long>(text.GetLength()) + 1) / 2;
    if (bytes && size < count)
    {
        size = count;
        return false;
    }
    if (!bytes)
        bytes = new unsigned char[count ? count : 1];
    size = count;
    auto* out = static_cast<unsigned char*>(bytes);
    for (int i = 0; i < text.GetLength(); ++i)
    {
        int digit = HexDigit(text[i]);
        if (digit < 0)
            return false;
        if (i % 2 == 0)
            out[i / 2] = static_cast<unsigned char>(digit << 4);
        else
            out[i / 2] |= static_cast<unsigned char>(digit);
    }
    return true;
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const CString& value)
{
    return WriteValue(name, valueName, REG_SZ, value.GetString(),
                      static_cast<DWORD>(value.GetLength() + 1));
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const char* value)
{
    return SetValue(name, valueName, CString(value ? value : ""));
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const double& value)
{
    return SetValue(name, valueName, DoubleText(value));
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const int& value)
{
    BYTE bytes[4];
    PutDword(bytes, static_cast<uint32_t>(value));
    return WriteValue(name, valueName, REG_DWORD, bytes, 4);
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const unsigned int& value)
{
    return SetValue(name, valueName, static_cast<int>(value));
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const long& value)
{
    return SetValue(name, valueName, static_cast<int>(value));
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const unsigned long& value)
{
    return SetValue(name, valueName, static_cast<int>(static_cast<uint32_t>(value)));
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const bool& value)
{
    return SetValue(name, valueName, value ? 1 : 0);
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const CRect& value)
{
    return SetValue(name, valueName, RectText(value));
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const void* bytes,
                            unsigned long size, unsigned long type)
{
    if (!bytes && size)
        return Status(ERROR_INVALID_PARAMETER);
    auto* in = static_cast<const unsigned char*>(bytes);
    switch (type)
    {
    case REG_SZ:
    {
        CString text;
        for (unsigned long i = 0; i < size; ++i)
            text.AppendFormat("%02X", in[i]);
        return SetValue(name, valueName, text);
    }
    case REG_EXPAND_SZ:
    case REG_BINARY:
    case REG_MULTI_SZ:
    case REG_RESOURCE_LIST:
    case REG_FULL_RESOURCE_DESCRIPTOR:
    case REG_RESOURCE_REQUIREMENTS_LIST:
        return WriteValue(name, valueName, static_cast<DWORD>(type), bytes,
                          static_cast<DWORD>(size));
    default:
        return Status(ERROR_INVALID_PARAMETER);
    }
}

int RegistryInfo::GetValue(HKEY key, const char* valueName, CString& value)
{
    DWORD size = 0;
    if (!Status(RegQueryValueEx(key, valueName, nullptr, nullptr, nullptr, &size)))
        return 0;
    std::vector<BYTE> data(size + 1);
    if (!Status(RegQueryValueEx(key, valueName, nullptr, nullptr, data.data(), &size)))
        return 0;
    auto* chars = reinterpret_cast<const char*>(data.data());
    value = CString(chars, static_cast<int>(strnlen(chars, size)));
    return 1;
}

int RegistryInfo::GetValue(HKEY key, const char* valueName, double& value)
{
    CString text;
    if (!GetValue(key, valueName, text))
        return 0;
    value = TextToDouble(text);
    return 1;
}

int RegistryInfo::GetValue(HKEY key, const char* valueName, int& value)
{
    BYTE data[4] = {};
    DWORD size = sizeof data;
    if (!Status(RegQueryValueEx(key, valueName, nullptr, nullptr, data, &size)))
        return 0;
    value = static_cast<int32_t>(GetDword(data, size));
    return 1;
}

int RegistryInfo::SetValue(HKEY key, const char* valueName, const CString& value)
{
    return Status(RegSetValueEx(key, valueName, 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(value.GetString()),
                                static_cast<DWORD>(value.GetLength() + 1)));
}

int RegistryInfo::SetValue(HKEY key, const char* valueName, double value)
{
    return SetValue(key, valueName, DoubleText(value));
}

int RegistryInfo::SetValue(HKEY key, const char* valueName, int value)
{
    BYTE bytes[4];
    PutDword(bytes, static_cast<uint32_t>(value));
    return Status(RegSetValueEx(key, valueName, 0, REG_DWORD, bytes, 4));
}

namespace
{
// The string values of a key whose names are the prefix followed by at least one character.
// Values of other types are passed over, not taken for the end of the list.
std::vector<std::pair<CString, CString>> PrefixedStrings(const char* name, const char* prefix)
{
    std::vector<std::pair<CString, CString>> found;
    RegistryInfo reg;
    HKEY key = nullptr;
    if (!reg.CreateKey(name, key))
        return found;
    size_t prefixLength = std::strlen(prefix ? prefix : "");
    std::vector<char> valueName(1024);
    std::vector<BYTE> data(4096);
    for (DWORD i = 0;; ++i)
    {
        DWORD chars = static_cast<DWORD>(valueName.size()), type = 0;
        DWORD size = static_cast<DWORD>(data.size());
        LONG rc =
            RegEnumValue(key, i, valueName.data(), &chars, nullptr, &type, data.data(), &size);
        if (rc == ERROR_MORE_DATA)
            continue;
        if (rc != ERROR_SUCCESS)
            break;
        if (!IsTextType(type) || chars <= prefixLength ||
            std::strncmp(valueName.data(), prefix ? prefix : "", prefixLength) != 0)
            continue;
        auto* chars8 = reinterpret_cast<const char*>(data.data());
        found.emplace_back(valueName.data(),
                           CString(chars8, static_cast<int>(strnlen(chars8, size))));
    }
    RegCloseKey(key);
    return found;
}
} // namespace

int SaveStringArrayToRegistry(const char* name, const char* prefix,
                              const CArray<ZRString, const char*>& items)
{
    // The old entries are listed first and deleted afterwards: deleting while listing by
    // index would skip every other entry and leave stale ones behind.
    RegistryInfo reg;
    for (const auto& entry : PrefixedStrings(name, prefix))
        reg.DeleteValue(name, entry.first);
    for (int i = 0; i < items.GetSize(); ++i)
    {
        CString valueName;
        valueName.Format("%s%04d", prefix ? prefix : "", i);
        reg.SetValue(name, valueName, static_cast<const CString&>(items[i]));
    }
    return 1;
}

int ReadStringArrayFromRegistry(const char* name, const char* prefix,
                                CArray<ZRString, const char*>& items)
{
    auto found = PrefixedStrings(name, prefix);
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
    for (const auto& entry : found)
        items.Add(entry.second);
    return 1;
}
