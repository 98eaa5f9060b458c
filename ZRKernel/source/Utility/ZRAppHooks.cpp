// Status-text composition, the indexer messages and the window background hook.
#include "ZRAppHooks.h"

#include "CWinThread.h"
#include "CWnd.h"
#include "ZRAppInfo.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace
{
// The composed text fits the status bar's buffer of 256 characters with its terminator.
constexpr std::size_t kStatusTextMax = 255;

void AppendCut(std::string& text, const char* piece, std::size_t length)
{
    const std::size_t room = kStatusTextMax - std::min(text.size(), kStatusTextMax);
    text.append(piece, std::min(length, room));
}

void SendIndexerMessage(UINT message, const ZRString& file)
{
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr)
        return;
    main->SendMessage(message, reinterpret_cast<WPARAM>(file.GetString()), 0);
}
} // namespace

bool zr::ComposeStatusText(const char* format, va_list args, std::string& text)
{
    text.clear();
    if (format == nullptr)
        return true;
    for (const char* p = format; *p != '\0'; ++p)
    {
        if (*p != '%')
        {
            AppendCut(text, p, 1);
            continue;
        }
        char buffer[400];
        switch (p[1])
        {
        case 'd':
        {
            const int value = va_arg(args, int);
            const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
            AppendCut(text, buffer, std::size_t(result.ptr - buffer));
            break;
        }
        case 'f':
        {
            // "%f" in the C locale, whatever the process locale says the decimal sign is.
            const double value = va_arg(args, double);
            const auto result =
                std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
            if (result.ec != std::errc())
                AppendCut(text, "inf", 3);
            else
                AppendCut(text, buffer, std::size_t(result.ptr - buffer));
            break;
        }
        case 's':
        {
            const char* value = va_arg(args, const char*);
            if (value == nullptr)
                value = "(null)";
            AppendCut(text, value, std::char_traits<char>::length(value));
            break;
        }
        default:
            text.clear();
            return false;
        }
        ++p;
    }
    return true;
}

int ZRDisplayStatusbarMessage(const char* format, ...)
{
    std::string text;
    va_list args;
    va_start(args, format);
    const bool composed = zr::ComposeStatusText(format, args, text);
    va_end(args);
    if (!composed)
        return 1;
    zr::ShowStatusbarText(text.c_str());
    return 0;
}

void ZRDisplayStatusbarMessage(unsigned int id)
{
    CString text;
    text.LoadString(id);
    zr::ShowStatusbarText(text.GetString());
}

void ZRClearStatusbarMessage()
{
    zr::ShowStatusbarText("");
}

void ZRUpdateParIndexer(const ZRString& file)
{
    SendIndexerMessage(ZR_WM_UPDATE_PAR_INDEXER, file);
}

void ZRUpdatePobIndexer(const ZRString& file)
{
    SendIndexerMessage(ZR_WM_UPDATE_POB_INDEXER, file);
}

void ZRAutoRestoreBackground(HWND hWnd)
{
    ZRAutoRestoreBackground(CWnd::FromHandle(hWnd));
}

void ZRAutoRestoreBackground(CWnd* pWnd)
{
    // Only Vista, 7 and 8 lose window backgrounds; ZRGetWindowsVersion gives 0 here.
    if (pWnd == nullptr || ZRGetWindowsVersion() <= ZRWINVER_2003)
        return;
    zr::MakeWindowOpaqueLayered(pWnd);
}
