// ZRMemDC: the off-screen bitmap, its fill and the copy back to the target.
#include "ZRMemDC.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>

ZRMemDC::ZRMemDC(CDC* target, const CRect* rect) : m_pDC(target)
{
    wxDC* dc = target ? target->m_pWxDC : nullptr;
    if (rect)
        m_rect = *rect;
    else if (dc)
    {
        wxCoord x = 0, y = 0, w = 0, h = 0;
        dc->GetClippingBox(&x, &y, &w, &h);
        if (w <= 0 || h <= 0)
        {
            x = y = 0;
            dc->GetSize(&w, &h);
            w = dc->DeviceToLogicalXRel(w);
            h = dc->DeviceToLogicalYRel(h);
        }
        m_rect = CRect(x, y, x + w, y + h);
    }

    const bool printer = dc && dc->IsKindOf(wxCLASSINFO(wxPrinterDC));
    if (dc && !printer && m_rect.Width() > 0 && m_rect.Height() > 0)
    {
        const int w = dc->LogicalToDeviceXRel(m_rect.Width());
        const int h = dc->LogicalToDeviceYRel(m_rect.Height());
        m_bitmap = std::make_unique<wxBitmap>(std::max(1, w), std::max(1, h), 24);
        m_memDC = std::make_unique<wxMemoryDC>(*m_bitmap);
        if (m_memDC->IsOk())
        {
            double sx = 1, sy = 1;
            dc->GetUserScale(&sx, &sy);
            m_memDC->SetUserScale(sx, sy);
            m_memDC->SetLogicalOrigin(m_rect.left, m_rect.top);
            m_pWxDC = m_memDC.get();
            m_bMemDC = TRUE;
        }
        else
        {
            m_memDC.reset();
            m_bitmap.reset();
        }
    }
    if (!m_bMemDC)
        m_pWxDC = dc;

    if (m_pWxDC)
    {
        wxColour background = dc->GetBackground().GetColour();
        if (!background.IsOk())
            background = *wxWHITE;
        m_pWxDC->SetBrush(wxBrush(background));
        m_pWxDC->SetPen(*wxTRANSPARENT_PEN);
        m_pWxDC->DrawRectangle(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height());
    }
}

ZRMemDC::~ZRMemDC()
{
    if (m_bMemDC)
    {
        m_pDC->m_pWxDC->Blit(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(),
                             m_memDC.get(), m_rect.left, m_rect.top);
        m_memDC->SelectObject(wxNullBitmap);
    }
    // Straight drawing only borrowed the target's context.
    m_pWxDC = nullptr;
}
