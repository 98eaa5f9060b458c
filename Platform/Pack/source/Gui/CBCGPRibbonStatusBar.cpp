// The ribbon status bar on wxStatusBar.
#include "CBCGPRibbonStatusBar.h"

#include "CFrameWnd.h"
#include "WxWindowLink.h"

#include <wx/frame.h>
#include <wx/statusbr.h>

IMPLEMENT_DYNAMIC(CBCGPRibbonStatusBar, CWnd)

CBCGPRibbonStatusBar::CBCGPRibbonStatusBar() = default;

CBCGPRibbonStatusBar::~CBCGPRibbonStatusBar()
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pFrame); frame && frame->GetMessageBar() == this)
        frame->SetMessageBar(nullptr);
    zr::DetachWxWindow(this);
}

BOOL CBCGPRibbonStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT)
{
    if (pParentWnd == nullptr || m_pFrame != nullptr)
        return FALSE;
    m_pFrame = pParentWnd;
    m_dwStyle = dwStyle;
    if (auto* frame = dynamic_cast<wxFrame*>(pParentWnd->m_pWxWindow))
    {
        // wx takes no ids above 32767: the bar's id stays with the object.
        wxStatusBar* bar = frame->CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY);
        zr::AttachWxWindow(this, bar);
    }
    else
    {
        CreateHandle();
    }
    if (pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        static_cast<CFrameWnd*>(pParentWnd)->SetMessageBar(this);
    return TRUE;
}

BOOL CBCGPRibbonStatusBar::DestroyWindow()
{
    return zr::DestroyWxWindow(this);
}

void CBCGPRibbonStatusBar::SetInformation(LPCTSTR lpszInfo)
{
    m_information = lpszInfo != nullptr ? lpszInfo : "";
    if (auto* bar = dynamic_cast<wxStatusBar*>(m_pWxWindow))
        bar->SetStatusText(wxString::FromUTF8(m_information), 0);
}
