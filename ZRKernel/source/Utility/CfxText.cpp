// Outside programs, code-page conversions with UTF-8 detection, and escaped line breaks.
#include "CfxFile.h"

#include "ZRCodePage.h"
#include "ZRFileSystem.h"
#include "ZRProcess.h"
#include "ZRString.h"

#include <cstring>
#include <string>
#include <string_view>

namespace
{

constexpr int CodePageProgram = 0; // CP_ACP: the program's own text, UTF-8 here
constexpr int CodePageWindows = 1252;
constexpr int CodePageUtf8 = 65001;

bool IsValidUtf8(std::string_view text)
{
    bool invalid = false;
    zr::Utf8ToUtf16(text, &invalid);
    return !invalid;
}

// Bytes that are not UTF-8 are Windows-1252 from an older file or program.
std::string AsProgramText(std::string_view bytes)
{
    return IsValidUtf8(bytes) ? std::string(bytes) : zr::Cp1252ToUtf8(bytes);
}

std::u32string Utf8ToUtf32(std::string_view utf8)
{
    std::u16string u16 = zr::Utf8ToUtf16(utf8);
    std::u32string out;
    for (size_t i = 0; i < u16.size(); ++i)
    {
        char32_t c = u16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u16.size() && u16[i + 1] >= 0xDC00 &&
            u16[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (u16[++i] - 0xDC00);
        out += c;
    }
    return out;
}

} // namespace

bool CfxExecuteProcess(ZRString program, ZRString arguments, unsigned int seconds, int* exitStatus)
{
    if (exitStatus)
        *exitStatus = -1;
    if (program.IsEmpty() || !CfxFileExists(program))
        return false;
    std::string_view path(program.GetString(), static_cast<size_t>(program.GetLength()));
    size_t sep = path.find_last_of("\\/");
    std::vector<std::string> argv{
        std::string(sep == std::string_view::npos ? path : path.substr(sep + 1))};
    for (std::string& a : zr::SplitCommandLine(arguments.GetString()))
        argv.push_back(std::move(a));

    zr::ProcessResult r = zr::RunProcess(zr::NativePath(path), argv, seconds);
    switch (r.outcome)
    {
    case zr::ProcessOutcome::Exited:
        if (exitStatus)
            *exitStatus = r.status;
        return r.status == 0;
    case zr::ProcessOutcome::TimedOut:
        SetLastError(WAIT_TIMEOUT);
        return false;
    default:
        return false;
    }
}

char* CfxUnicodeToCodePage(int codePage, const wchar_t* text)
{
    if (!text)
        return nullptr;
    std::u32string wide;
    for (const wchar_t* p = text; *p; ++p)
        wide += static_cast<char32_t>(*p);
    bool lost = false;
    std::string utf8 = zr::Utf32ToUtf8(wide, &lost);
    std::string out;
    if (codePage == CodePageProgram || codePage == CodePageUtf8)
        out = utf8;
    else if (codePage == CodePageWindows)
        out = zr::Utf8ToCp1252(utf8);
    else
        return nullptr;
    char* result = new char[out.size() + 1];
    std::memcpy(result, out.c_str(), out.size() + 1);
    return result;
}

wchar_t* CfxCodePageToUnicode(int codePage, const char* text)
{
    if (!text)
        return nullptr;
    std::string utf8;
    if (codePage == CodePageProgram || codePage == CodePageUtf8)
        utf8 = text;
    else if (codePage == CodePageWindows)
        utf8 = zr::Cp1252ToUtf8(text);
    else
        return nullptr;
    std::u32string wide = Utf8ToUtf32(utf8);
    wchar_t* result = new wchar_t[wide.size() + 1];
    for (size_t i = 0; i < wide.size(); ++i)
        result[i] = static_cast<wchar_t>(wide[i]);
    result[wide.size()] = L'\0';
    return result;
}

bool CfxCheckForUTF8(const char* text, bool& hasByteOrderMark)
{
    hasByteOrderMark = false;
    if (!text)
        return false;
    auto* p = reinterpret_cast<const unsigned char*>(text);
    if (p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
    {
        hasByteOrderMark = true;
        return true;
    }
    size_t n = std::strlen(text);
    if (n == 0)
        return false;
    bool multiByte = false;
    for (size_t i = 0; i < n;)
    {
        unsigned char c = p[i];
        if (c < 0x80)
        {
            ++i;
            continue;
        }
        size_t follow;
        if (c >= 0xC0 && c <= 0xDF)
            follow = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            follow = 2;
        else
            return false;
        if (i + follow >= n)
            return true; // cut off by the end of the text
        if (!(c & (follow == 1 ? 0x1F : 0x0F)))
            return false; // 0xC0 and 0xE0 start no character
        for (size_t k = 1; k <= follow; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        multiByte = true;
        i += follow + 1;
    }
    return multiByte;
}

bool CfxUTF8ToANSI(const char* text, ZRString& out, bool onlyWhenUTF8)
{
    out.Empty();
    if (!text)
        return false;
    if (!*text)
        return true;
    bool bom = false;
    if (onlyWhenUTF8 && !CfxCheckForUTF8(text, bom))
    {
        // Not UTF-8: the text of an older file, in the Windows code page.
        std::string converted = AsProgramText(text);
        out = ZRString(converted.c_str(), static_cast<int>(converted.size()));
        return true;
    }
    std::string_view v(text);
    if (v.substr(0, 3) == "\xEF\xBB\xBF")
        v.remove_prefix(3);
    std::string converted = AsProgramText(v);
    out = ZRString(converted.c_str(), static_cast<int>(converted.size()));
    return true;
}

bool CfxANSIToUTF8(const char* text, ZRString& out, bool withByteOrderMark)
{
    out.Empty();
    if (!text)
        return false;
    // Sized by the conversion itself: a Windows-1252 byte may take three bytes (the euro).
    std::string result = withByteOrderMark ? "\xEF\xBB\xBF" : "";
    result += AsProgramText(text);
    out = ZRString(result.c_str(), static_cast<int>(result.size()));
    return true;
}

void ZRConvertFromNewline(const ZRString& in, ZRString& out)
{
    CString text = in;
    text.Replace("\r\n", "\\n");
    text.Replace("\n", "\\n");
    out = text;
}

void ZRConvertToNewline(const ZRString& in, ZRString& out)
{
    CString text = in;
    text.Replace("\\n", "\r\n");
    out = text;
}
