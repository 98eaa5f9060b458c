// A view's page in the toolkit's print framework.
#include "ZRViewPrintout.h"

#include "CDC.h"
#include "CRect.h"
#include "ZRViewInfo.h"

namespace zrdisplay
{

ViewPrintout::ViewPrintout(ZRViewInfo* view, double scale, const wxString& title)
    : wxPrintout(title), m_pView(view), m_dScale(scale)
{
}

ViewPrintout::~ViewPrintout()
{
    OnEndPrinting();
}

void ViewPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo)
{
    *minPage = *maxPage = *selFrom = *selTo = 1;
}

bool ViewPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (m_pView == nullptr || dc == nullptr || page != 1)
        return false;
    if (m_pDC == nullptr || m_pDC->m_pWxDC != dc)
        m_pDC = std::make_unique<CDC>(dc);
    if (!m_bBegun)
    {
        const wxSize size = dc->GetSize();
        m_pView->BeginPrint(m_pDC.get(), m_dScale, CRect(0, 0, size.x, size.y), false);
        m_bBegun = true;
    }
    return m_pView->Print(m_pDC.get(), nullptr);
}

void ViewPrintout::OnEndPrinting()
{
    if (m_bBegun && m_pView != nullptr)
        m_pView->EndPrint(false);
    m_bBegun = false;
    m_pDC.reset();
}

} // namespace zrdisplay
