// Labels: colours through the reflected colour request, blinking by timer 1, links opened
// with the desktop.
#include "ZRLabel.h"

#include "CDC.h"
#include "ZRProcess.h"

#include <wx/utils.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

BEGIN_MESSAGE_MAP(ZRLabel, CStatic)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_TIMER()
ON_WM_LBUTTONDOWN()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace
{
constexpr UINT_PTR kFlashTimer = 1;
constexpr UINT kFlashPeriod = 500;

zr::LinkOpener& CustomOpener()
{
    static zr::LinkOpener opener;
    return opener;
}

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    const std::size_t n = std::strlen(prefix);
    if (text.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
    {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

// A mail address: one "@" with text on both sides and no blank or path separator.
bool IsMailAddress(const std::string& text)
{
    const auto at = text.find('@');
    return at != std::string::npos && at > 0 && at + 1 < text.size() &&
           text.find('@', at + 1) == std::string::npos &&
           text.find_first_of(" \t/\\") == std::string::npos;
}

void DefaultOpen(const std::string& text)
{
    if (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://") ||
        StartsWithNoCase(text, "ftp://") || StartsWithNoCase(text, "mailto:"))
    {
        wxLaunchDefaultBrowser(wxString::FromUTF8(text));
        return;
    }
    if (StartsWithNoCase(text, "www."))
    {
        wxLaunchDefaultBrowser(wxString::FromUTF8("http://" + text));
        return;
    }
    if (IsMailAddress(text))
    {
        wxLaunchDefaultBrowser(wxString::FromUTF8("mailto:" + text));
        return;
    }
    // xdg-open opens the file with the program the desktop assigns to it; it is not run.
    const std::string argument = text.rfind('-', 0) == 0 ? "./" + text : text;
    std::thread(
        [argument] {
            zr::RunProcess("/usr/bin/xdg-open", {"xdg-open", argument}, 30);
        })
        .detach();
}
} // namespace

zr::LinkOpener zr::SetLinkOpener(LinkOpener opener)
{
    LinkOpener before = std::move(CustomOpener());
    CustomOpener() = std::move(opener);
    return before;
}

void zr::OpenLinkText(const std::string& text)
{
    if (text.empty())
        return;
    if (CustomOpener())
        CustomOpener()(text);
    else
        DefaultOpen(text);
}

ZRLabel::ZRLabel()
    : m_crText(GetSysColor(COLOR_WINDOWTEXT)),
      m_hBrush(::CreateSolidBrush(GetSysColor(COLOR_3DFACE))),
      m_hwndBrush(::CreateSolidBrush(GetSysColor(COLOR_3DFACE)))
{
    GetDefaultGuiLogFont(&m_lf);
    m_font.CreateFontIndirect(&m_lf);
}

ZRLabel::~ZRLabel()
{
    if (m_bTimer && m_hWnd != nullptr)
        KillTimer(kFlashTimer);
    m_font.DeleteObject();
    DeleteBrush(m_hBrush);
    DeleteBrush(m_hwndBrush);
}

ZRLabel& ZRLabel::SetText(const CString& strText)
{
    SetWindowText(strText);
    return *this;
}

ZRLabel& ZRLabel::SetTextColor(COLORREF crText)
{
    m_crText = crText;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return *this;
}

ZRLabel& ZRLabel::SetBkColor(COLORREF crBkgnd)
{
    DeleteBrush(m_hBrush);
    m_hBrush = ::CreateSolidBrush(crBkgnd);
    return *this;
}

ZRLabel& ZRLabel::SetFontBold(int bBold)
{
    m_lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    ReconstructFont();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return *this;
}

ZRLabel& ZRLabel::SetFontItalic(int bItalic)
{
    m_lf.lfItalic = static_cast<BYTE>(bItalic != 0);
    ReconstructFont();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return *this;
}

ZRLabel& ZRLabel::SetFontUnderline(int bUnderline)
{
    m_lf.lfUnderline = static_cast<BYTE>(bUnderline != 0);
    ReconstructFont();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return *this;
}

ZRLabel& ZRLabel::SetFontSize(int nSize)
{
    m_lf.lfHeight = -nSize;
    ReconstructFont();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return *this;
}

ZRLabel& ZRLabel::SetFontName(const CString& strFont)
{
    std::memset(m_lf.lfFaceName, 0, sizeof(m_lf.lfFaceName));
    std::strncpy(m_lf.lfFaceName, strFont.GetString(), LF_FACESIZE - 1);
    ReconstructFont();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return *this;
}

ZRLabel& ZRLabel::SetSunken(int bSunken)
{
    if (bSunken)
        ModifyStyleEx(0, WS_EX_STATICEDGE, SWP_FRAMECHANGED);
    else
        ModifyStyleEx(WS_EX_STATICEDGE, 0, SWP_FRAMECHANGED);
    return *this;
}

ZRLabel& ZRLabel::SetBorder(int bBorder)
{
    if (bBorder)
        ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    else
        ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
    return *this;
}

ZRLabel& ZRLabel::SetLink(int bLink)
{
    if (bLink)
        ModifyStyle(0, SS_NOTIFY);
    else
        ModifyStyle(SS_NOTIFY, 0);
    return *this;
}

ZRLabel& ZRLabel::SetLinkCursor(HCURSOR hCursor)
{
    m_hCursor = hCursor;
    return *this;
}

ZRLabel& ZRLabel::FlashText(int bActivate)
{
    if (m_bTimer)
    {
        SetWindowText(m_strText);
        KillTimer(kFlashTimer);
    }
    if (bActivate)
    {
        GetWindowText(m_strText);
        m_bState = FALSE;
        m_bTimer = TRUE;
        SetTimer(kFlashTimer, kFlashPeriod);
        m_Type = Text;
    }
    return *this;
}

ZRLabel& ZRLabel::FlashBackground(int bActivate)
{
    if (m_bTimer)
        KillTimer(kFlashTimer);
    if (bActivate)
    {
        m_bState = FALSE;
        m_bTimer = TRUE;
        SetTimer(kFlashTimer, kFlashPeriod);
        m_Type = Background;
    }
    return *this;
}

void ZRLabel::ReconstructFont()
{
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_lf);
    SetFont(&m_font, FALSE);
}

HBRUSH ZRLabel::CtlColor(CDC* pDC, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_STATIC && pDC != nullptr)
    {
        pDC->SelectObject(&m_font);
        pDC->SetTextColor(m_crText);
        pDC->SetBkMode(TRANSPARENT);
    }
    if (m_Type == Background && !m_bState)
        return m_hwndBrush;
    return m_hBrush;
}

void ZRLabel::OnTimer(UINT_PTR)
{
    m_bState = !m_bState;
    switch (m_Type)
    {
    case Text:
        // The phase before the toggle decides: 1 shows the text, 0 hides it.
        SetWindowText(m_bState ? "" : m_strText.GetString());
        break;
    case Background:
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        break;
    default:
        break;
    }
}

void ZRLabel::OnLButtonDown(UINT, CPoint)
{
    CString text;
    GetWindowText(text);
    zr::OpenLinkText(text.GetString());
}

BOOL ZRLabel::OnSetCursor(CWnd*, UINT, UINT)
{
    if (m_hCursor == nullptr)
        return FALSE;
    ::SetCursor(m_hCursor);
    return TRUE;
}
