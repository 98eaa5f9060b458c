// Registry-editor text ("Windows Registry Editor Version 5.00"): export of key trees and import.
#include "RegistryInfo.h"

#include "ZRCodePage.h"
#include "ZRFileSystem.h"
#include "ZRString.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace
{

const char* const Header = "Windows Registry Editor Version 5.00";
// The line that follows the header in our exports: it says that the text is Windows-1252 and
// that text lists (hex(1) and the like) hold the stored bytes as they are. Without it a text
// of Windows-1252 characters whose bytes happen to form valid UTF-8 ("Ã©") could not be told
// from UTF-8 by looking. Importers that do not know it skip it as a comment.
const char* const CodePageLine = "; Windows-1252";

const char* const Hives[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",     "HKEY_LOCAL_MACHINE",
                             "HKEY_USERS",        "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG",
                             "HKEY_DYN_DATA"};
const HKEY HiveKeys[] = {HKEY_CLASSES_ROOT,     HKEY_CURRENT_USER,   HKEY_LOCAL_MACHINE, HKEY_USERS,
                         HKEY_PERFORMANCE_DATA, HKEY_CURRENT_CONFIG, HKEY_DYN_DATA};

HKEY HiveByName(const char* name)
{
    for (size_t i = 0; i < std::size(Hives); ++i)
        if (std::strcmp(name, Hives[i]) == 0)
            return HiveKeys[i];
    return nullptr;
}

// The file holds the original format's code page; false when some character has no place
// in it (the caller then writes the value another way or reports the loss).
bool ToFileText(std::string_view utf8, std::string& out)
{
    bool lost = false;
    out = zr::Utf8ToCp1252(utf8, &lost);
    return !lost;
}

bool HasLineBreakOrControl(std::string_view text)
{
    for (unsigned char c : text)
        if (c < 0x20)
            return true;
    return false;
}

// Backslashes and double quotes are escaped so that the import reads the text back whole.
std::string Escape(std::string_view text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

// Only an escaped backslash or quote is taken as an escape; any other backslash stands for
// itself, so texts written without escapes (C:\Temp) read back unchanged too.
std::string Unescape(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"'))
            ++i;
        out += text[i];
    }
    return out;
}

std::string ByteList(const unsigned char* data, unsigned long size)
{
    std::string out;
    char hex[4];
    for (unsigned long i = 0; i < size; ++i)
    {
        std::snprintf(hex, sizeof hex, "%02x,", data[i]);
        out += hex;
        if (i > 0 && i % 25 == 0)
            out += "\\\r\n";
    }
    size_t comma = out.rfind(',');
    if (comma != std::string::npos)
        out.erase(comma);
    return out;
}

std::string_view Trim(std::string_view s)
{
    const char* blanks = " \t\r\n\v\f";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::string_view();
    size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() &&
           zr::FoldCase(s.substr(0, prefix.size())) == zr::FoldCase(prefix);
}

// The key below HKEY_CURRENT_USER that a key line names; false for any other root.
bool KeyOfLine(std::string_view inner, bool productTreeOnly, std::string& key)
{
    const std::string_view root = "HKEY_CURRENT_USER";
    if (!StartsWithNoCase(inner, root))
        return false;
    std::string_view rest = inner.substr(root.size());
    if (!rest.empty() && rest.front() != '\\')
        return false; // another word that only begins like the root
    // A key name cannot hold a zero byte: the key would be stored under another name.
    if (rest.find('\0') != std::string_view::npos)
        return false;
    if (!rest.empty())
        rest.remove_prefix(1);
    if (productTreeOnly)
    {
        const std::string_view product = "Software\\TavrimoCAD";
        if (!StartsWithNoCase(rest, product) ||
            (rest.size() > product.size() && rest[product.size()] != '\\'))
            return false;
    }
    key.assign(rest);
    return true;
}

bool ParseHex(std::string_view text, unsigned long max, unsigned long& value)
{
    if (text.empty() || text.size() > 8)
        return false;
    value = 0;
    for (char c : text)
    {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0)
            return false;
        value = value * 16 + static_cast<unsigned long>(d);
    }
    return value <= max;
}

bool ParseByteList(std::string_view text, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    size_t start = 0;
    while (start <= text.size())
    {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        std::string_view piece = Trim(text.substr(start, comma - start));
        if (!piece.empty())
        {
            unsigned long v;
            if (!ParseHex(piece, 0xFF, v))
                return false;
            bytes.push_back(static_cast<unsigned char>(v));
        }
        start = comma + 1;
    }
    return true;
}

struct ImportValue
{
    std::string key;
    std::string name;
    DWORD type;
    std::vector<unsigned char> data;
};

// One value line (continuations joined) into a value; false when it cannot be read. With
// `rawLists` (our own exports) a text list keeps its bytes as they are.
bool ParseValueLine(std::string_view line, bool rawLists, ImportValue& value)
{
    size_t pos;
    if (line.front() == '@')
    {
        value.name.clear();
        pos = 1;
    }
    else if (line.front() == '"')
    {
        std::string raw;
        for (pos = 1; pos < line.size() && line[pos] != '"'; ++pos)
        {
            if (line[pos] == '\\' && pos + 1 < line.size() &&
                (line[pos + 1] == '\\' || line[pos + 1] == '"'))
                ++pos;
            raw += line[pos];
        }
        if (pos >= line.size() || raw.empty() || raw.find('\0') != std::string::npos)
            return false;
        value.name = raw;
        ++pos;
    }
    else
        return false;
    std::string_view rest = Trim(line.substr(pos));
    if (rest.empty() || rest.front() != '=')
        return false;
    std::string_view data = Trim(rest.substr(1));
    if (data.empty())
        return false;

    if (data.size() >= 2 && data.front() == '"' && data.back() == '"')
    {
        std::string text = Unescape(data.substr(1, data.size() - 2));
        value.type = REG_SZ;
        value.data.assign(text.begin(), text.end());
        value.data.push_back(0);
        return true;
    }
    if (data.substr(0, 6) == "dword:")
    {
        unsigned long v;
        if (!ParseHex(Trim(data.substr(6)), 0xFFFFFFFFul, v))
            return false;
        value.type = REG_DWORD;
        value.data = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                      static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        return true;
    }
    if (data.substr(0, 4) == "hex:")
    {
        value.type = REG_BINARY;
        return ParseByteList(data.substr(4), value.data);
    }
    if (data.substr(0, 4) == "hex(")
    {
        size_t close = data.find("):", 4);
        if (close == std::string_view::npos)
            return false;
        std::string number(data.substr(4, close - 4));
        // The type is decimal as this program writes it; the registry editor writes it in
        // hexadecimal ("hex(b)"), which differs only where letters appear.
        char* end = nullptr;
        errno = 0;
        unsigned long type = std::strtoul(number.c_str(), &end, 10);
        if (number.empty() || *end)
        {
            if (!ParseHex(number, 0xFFFFFFFFul, type))
                return false;
        }
        else if (errno || type > 0xFFFFFFFFul)
            return false;
        value.type = static_cast<DWORD>(type);
        if (!ParseByteList(data.substr(close + 2), value.data))
            return false;
        // Texts inside the program are UTF-8; a text list from a file in the Windows code
        // page is converted so that the store never holds a broken text.
        if (!rawLists && (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ))
        {
            std::string_view bytes(reinterpret_cast<const char*>(value.data.data()),
                                   value.data.size());
            bool invalid = false;
            zr::Utf8ToUtf16(bytes, &invalid);
            if (invalid)
            {
                std::string text = zr::Cp1252ToUtf8(bytes);
                value.data.assign(text.begin(), text.end());
            }
        }
        return true;
    }
    return false;
}

} // namespace

void RegistryInfo::FormatDataWithDataType(unsigned long type, unsigned char* data,
                                          unsigned long size, ZRString& text)
{
    std::string out;
    auto* chars = reinterpret_cast<const char*>(data);
    size_t length = data ? strnlen(chars, size) : 0;
    std::string dummy;
    // A text goes between quotes when it is exactly a text with its terminator and the code
    // page can hold it, a number as dword when it has four bytes; anything else keeps its
    // bytes in a hex(type) list, so every value reads back unchanged.
    if (type == REG_SZ && size == length + 1 && !HasLineBreakOrControl({chars, length}) &&
        ToFileText({chars, length}, dummy))
        out = "\"" + Escape({chars, length}) + "\"";
    else if (type == REG_DWORD && size == 4)
    {
        uint32_t v = 0;
        for (unsigned long i = 0; i < 4 && i < size; ++i)
            v |= uint32_t(data[i]) << (8 * i);
        char buf[16];
        std::snprintf(buf, sizeof buf, "dword:%08x", v);
        out = buf;
    }
    else if (type == REG_BINARY)
        out = "hex:" + ByteList(data, size);
    else
        out = "hex(" + std::to_string(type) + "):" + ByteList(data, size);
    text = ZRString(out.c_str(), static_cast<int>(out.size()));
}

bool RegistryInfo::StringToByteArray(const ZRString& text, unsigned char*& bytes,
                                     unsigned long& size)
{
    std::vector<unsigned char> parsed;
    if (!ParseByteList({text.GetString(), static_cast<size_t>(text.GetLength())}, parsed))
        return false;
    size = static_cast<unsigned long>(parsed.size());
    bytes = new unsigned char[parsed.empty() ? 1 : parsed.size()];
    if (!parsed.empty())
        std::memcpy(bytes, parsed.data(), parsed.size());
    return true;
}

bool RegistryInfo::EnumerateValues(HKEY parent, const ZRString& subKey, FILE* file,
                                   const ZRString& path)
{
    HKEY key = nullptr;
    if (!Status(RegOpenKeyEx(parent, subKey.IsEmpty() ? nullptr : subKey.GetString(), 0, KEY_READ,
                             &key)))
        return false;
    DWORD values = 0, maxName = 0, maxData = 0;
    if (!Status(RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                                &maxName, &maxData, nullptr, nullptr)))
    {
        RegCloseKey(key);
        return false;
    }
    bool complete = true;
    std::string section, head;
    if (!ToFileText(path.GetString(), head) || HasLineBreakOrControl(path.GetString()))
        complete = false; // a key name the file cannot hold: its values cannot be placed either
    else
    {
        section = "\r\n[" + head + "]\r\n";
        std::vector<char> name(maxName + 1);
        std::vector<unsigned char> data(maxData + 1);
        for (DWORD i = 0;; ++i)
        {
            DWORD chars = static_cast<DWORD>(name.size()), size = static_cast<DWORD>(data.size());
            DWORD type = 0;
            LONG rc = RegEnumValue(key, i, name.data(), &chars, nullptr, &type, data.data(), &size);
            if (rc == ERROR_MORE_DATA)
            {
                // Grown by another program since the count was taken.
                name.resize(name.size() * 2 + 256);
                data.resize(std::max<size_t>(data.size() * 2, size));
                --i;
                continue;
            }
            if (rc != ERROR_SUCCESS)
                break;
            std::string nameText;
            if (chars && (!ToFileText({name.data(), chars}, nameText) ||
                          HasLineBreakOrControl({name.data(), chars})))
            {
                complete = false;
                continue;
            }
            ZRString dataText;
            FormatDataWithDataType(type, data.data(), size, dataText);
            std::string dataFile;
            ToFileText(dataText.GetString(), dataFile);
            section += chars ? "\"" + Escape(nameText) + "\"=" : std::string("@=");
            section += dataFile + "\r\n";
        }
    }
    RegCloseKey(key);
    if (!section.empty() && std::fwrite(section.data(), 1, section.size(), file) != section.size())
        complete = false;
    return complete;
}

bool RegistryInfo::ExportRegistry(const ZRString& hive, const ZRString& keyPath, FILE* file)
{
    if (!file)
        return false;
    HKEY root = HiveByName(hive);
    if (!root)
        return Status(ERROR_INVALID_PARAMETER);
    long position = std::ftell(file);
    if (position == 0)
    {
        std::fputs(Header, file), std::fputs("\r\n", file);
        std::fputs(CodePageLine, file), std::fputs("\r\n", file);
    }

    HKEY start = nullptr;
    if (RegOpenKeyEx(root, keyPath.IsEmpty() ? nullptr : keyPath.GetString(), 0, KEY_READ,
                     &start) != ERROR_SUCCESS)
        return true; // nothing to write below a key that does not exist

    // Depth-first pre-order; each entry keeps its open key, its path and the next subkey.
    struct Level
    {
        HKEY key;
        std::string path;
        DWORD next;
    };
    std::string startPath = std::string(hive.GetString()) +
                            (keyPath.IsEmpty() ? "" : "\\" + std::string(keyPath.GetString()));
    bool complete = EnumerateValues(start, ZRString(), file, startPath.c_str());
    std::vector<Level> stack{{start, startPath, 0}};
    std::vector<char> name(256);
    while (!stack.empty())
    {
        Level& top = stack.back();
        DWORD chars = static_cast<DWORD>(name.size());
        LONG rc = RegEnumKeyEx(top.key, top.next++, name.data(), &chars, nullptr, nullptr, nullptr,
                               nullptr);
        if (rc == ERROR_MORE_DATA)
            continue;
        if (rc != ERROR_SUCCESS)
        {
            if (rc == ERROR_INVALID_HANDLE)
                std::fputs("\r\nError\r\n", file);
            if (top.key != start)
                RegCloseKey(top.key);
            stack.pop_back();
            continue;
        }
        HKEY child = nullptr;
        std::string childPath = top.path + "\\" + name.data();
        if (RegOpenKeyEx(top.key, name.data(), 0, KEY_READ, &child) != ERROR_SUCCESS)
            continue;
        complete = EnumerateValues(child, ZRString(), file, childPath.c_str()) && complete;
        stack.push_back({child, childPath, 0});
    }
    RegCloseKey(start);
    if (std::ferror(file))
        return false;
    return complete;
}

bool RegistryInfo::ExportRegistry(const ZRString& hive, const ZRString& keyPath,
                                  const ZRString& fileName)
{
    // Written beside the target and moved over it when complete, so a failed export never
    // leaves the old file destroyed.
    std::string target = zr::NativePath(fileName.GetString());
    if (target.empty())
        return false;
    std::string temp = target + ".XXXXXX";
    std::vector<char> pattern(temp.begin(), temp.end());
    pattern.push_back('\0');
    int fd = mkstemp(pattern.data());
    if (fd < 0)
        return false;
    FILE* file = fdopen(fd, "w+");
    if (!file)
    {
        close(fd);
        unlink(pattern.data());
        return false;
    }
    bool ok = ExportRegistry(hive, keyPath, file);
    bool written = std::fflush(file) == 0 && fsync(fd) == 0;
    std::fclose(file);
    // The export is kept even when some names could not be written (ok false); only a write
    // failure discards it.
    if (!written || std::rename(pattern.data(), target.c_str()) != 0)
    {
        unlink(pattern.data());
        return false;
    }
    return ok;
}

bool RegistryInfo::ImportRegistry(const ZRString& fileName, bool productTreeOnly, int* skippedLines)
{
    if (skippedLines)
        *skippedLines = 0;
    std::string path = zr::NativePath(fileName.GetString());
    FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::string content;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0)
        content.append(buf, n);
    bool readError = std::ferror(file);
    std::fclose(file);
    if (readError)
        return false;

    // Our own files are Windows-1252 and say so on their second line; a file saved as UTF-8 by
    // an editor reads as well (marked by its byte-order mark, or told by its bytes).
    const std::string marked = std::string(Header) + "\r\n" + CodePageLine + "\r\n";
    const bool ownExport = content.compare(0, marked.size(), marked) == 0;
    if (ownExport)
        content = zr::Cp1252ToUtf8(content);
    else if (content.compare(0, 3, "\xEF\xBB\xBF") == 0)
        content.erase(0, 3);
    else
    {
        bool invalid = false;
        zr::Utf8ToUtf16(content, &invalid);
        if (invalid)
            content = zr::Cp1252ToUtf8(content);
    }

    std::vector<std::string_view> lines;
    std::string_view all(content);
    for (size_t start = 0; start < all.size();)
    {
        size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    if (lines.empty() || Trim(lines[0]) != Header)
        return false;

    // Everything is read and checked first: a refused key line refuses the whole file, and
    // nothing is written from a file that is refused.
    std::vector<ImportValue> values;
    std::vector<std::string> keys;
    int skipped = 0;
    std::string currentKey;
    for (size_t i = 1; i < lines.size(); ++i)
    {
        std::string_view line = Trim(lines[i]);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']')
        {
            if (!KeyOfLine(Trim(line.substr(1, line.size() - 2)), productTreeOnly, currentKey))
                return false;
            keys.push_back(currentKey);
            continue;
        }
        std::string joined(line);
        while (!joined.empty() && joined.back() == '\\' && i + 1 < lines.size())
        {
            joined.pop_back();
            joined += Trim(lines[++i]);
        }
        ImportValue value;
        if (currentKey.empty() || !ParseValueLine(joined, ownExport, value))
        {
            ++skipped;
            continue;
        }
        value.key = currentKey;
        values.push_back(std::move(value));
    }

    // The root is passed explicitly: the process-wide base key stays as it is. Every key that
    // the text names is made, also one without values, as an export lists it.
    bool ok = true;
    for (const std::string& name : keys)
    {
        HKEY key = nullptr;
        if (!Status(RegCreateKeyEx(HKEY_CURRENT_USER, name.c_str(), 0, nullptr,
                                   REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr)))
            ok = false;
        else
            RegCloseKey(key);
    }
    for (const ImportValue& v : values)
    {
        HKEY key = nullptr;
        if (!Status(RegCreateKeyEx(HKEY_CURRENT_USER, v.key.c_str(), 0, nullptr,
                                   REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                                   nullptr)))
        {
            ok = false;
            continue;
        }
        if (!Status(RegSetValueEx(key, v.name.c_str(), 0, v.type, v.data.data(),
                                  static_cast<DWORD>(v.data.size()))))
            ok = false;
        RegCloseKey(key);
    }
    if (skippedLines)
        *skippedLines = skipped;
    return ok;
}
