// The client-area device context on a wxClientDC.
#include "CClientDC.h"

#include "CWnd.h"

#include <wx/dcclient.h>
#include <wx/window.h>

CClientDC::CClientDC(CWnd* pWnd)
{
    wxWindow* window = pWnd != nullptr ? pWnd->m_pWxWindow : nullptr;
    if (window != nullptr && window->IsShownOnScreen())
    {
        m_owned = std::make_unique<wxClientDC>(window);
        m_pWxDC = m_owned.get();
    }
}

CClientDC::~CClientDC()
{
    // Inverted lines drawn through this context are shown before the context goes.
    SetROP2(R2_COPYPEN);
    m_pWxDC = nullptr;
}
