// Lines, pixels and device-independent pixel rows drawn by the device context on wx.
#include "CDC.h"

#include "GdiWx.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

POINT CDC::MoveTo(int x, int y)
{
    const POINT before{m_state.penX, m_state.penY};
    m_state.penX = x;
    m_state.penY = y;
    return before;
}

void CDC::DropPenCache()
{
    delete static_cast<wxPen*>(m_pPenCache);
    m_pPenCache = nullptr;
}

BOOL CDC::LineTo(int x, int y)
{
    const POINT from = ToDevice(m_state.penX, m_state.penY);
    m_state.penX = x;
    m_state.penY = y;
    if (m_pWxDC == nullptr)
        return FALSE;
    DrawDeviceLine(from, ToDevice(x, y));
    return TRUE;
}

void CDC::DrawDeviceLine(POINT from, POINT to)
{
    const CPen* selected = m_state.pen;
    if (selected != nullptr && selected->GetStyle() == PS_NULL)
        return;
    if (m_state.rop2 == R2_NOT && m_pWxDC->GetWindow() != nullptr)
    {
        // Drawing a line twice inverts it back: the second toggle takes it away. The lines
        // are shown when the batch ends (RestoreDC, another drawing mode, the end of the DC).
        const int style = selected != nullptr ? selected->GetStyle() : PS_SOLID;
        const int width = selected != nullptr ? selected->GetWidth() : 1;
        m_bInvertPending = true;
        zr::ToggleInvertedLine(m_pWxDC->GetWindow(), from.x, from.y, to.x, to.y, style, width);
        return;
    }
    const int x0 = from.x, y0 = from.y, x = to.x, y = to.y;
    if (selected != nullptr)
    {
        // The toolkit pen is made once per pen and mode, and set again only when something
        // else took its place in the wx context.
        if (m_pPenCache == nullptr)
        {
            // Inverting on a context without a window: black is the inverse of the page.
            const COLORREF color = m_state.rop2 == R2_NOT ? RGB(0, 0, 0) : selected->GetColor();
            m_pPenCache = new wxPen(zr::ToWxPen(selected->GetStyle(), selected->GetWidth(), color));
        }
        const wxPen& cached = *static_cast<wxPen*>(m_pPenCache);
        if (m_pWxDC->GetPen().GetRefData() != cached.GetRefData())
            m_pWxDC->SetPen(cached);
    }
    const wxPen pen = m_pWxDC->GetPen();
    if (!pen.IsOk() || pen.GetStyle() == wxPENSTYLE_TRANSPARENT)
        return;
    const int width = std::max(1, pen.GetWidth());
    if ((x0 == x || y0 == y) && pen.GetStyle() == wxPENSTYLE_SOLID)
    {
        if (x0 == x && y0 == y)
            return;
        // A run of whole pixels from the start up to the end point, which is left out; a wide
        // pen widens it on both sides of the line.
        const int left = std::min(x0, x) + (x < x0 ? 1 : 0);
        const int top = std::min(y0, y) + (y < y0 ? 1 : 0);
        const int length = std::abs(x - x0) + std::abs(y - y0);
        const int before = (width - 1) / 2;
        const wxBrush oldBrush = m_pWxDC->GetBrush();
        m_pWxDC->SetPen(*wxTRANSPARENT_PEN);
        m_pWxDC->SetBrush(wxBrush(pen.GetColour()));
        if (y0 == y)
            m_pWxDC->DrawRectangle(left, y - before, length, width);
        else
            m_pWxDC->DrawRectangle(x - before, top, width, length);
        m_pWxDC->SetBrush(oldBrush);
        m_pWxDC->SetPen(pen);
        return;
    }
    m_pWxDC->DrawLine(x0, y0, x, y);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    if (m_pWxDC == nullptr)
        return CLR_INVALID;
    const wxPen oldPen = m_pWxDC->GetPen();
    const wxBrush oldBrush = m_pWxDC->GetBrush();
    const POINT p = ToDevice(x, y);
    m_pWxDC->SetPen(*wxTRANSPARENT_PEN);
    m_pWxDC->SetBrush(wxBrush(zr::ToWxColour(color)));
    m_pWxDC->DrawRectangle(p.x, p.y, 1, 1);
    m_pWxDC->SetBrush(oldBrush);
    m_pWxDC->SetPen(oldPen);
    return color;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    wxColour colour;
    const POINT p = ToDevice(x, y);
    if (m_pWxDC == nullptr || !m_pWxDC->GetPixel(p.x, p.y, &colour))
        return CLR_INVALID;
    return zr::FromWxColour(colour);
}

int CDC::SetStretchBltMode(int mode)
{
    const int before = m_stretchMode;
    m_stretchMode = mode;
    return before;
}

int CDC::StretchDIBits(int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                       const BITMAPINFO* info, UINT, DWORD)
{
    // The destination is logical: its corners pass through the mapping.
    POINT corners[2] = {{x, y}, {x + w, y + h}};
    LPtoDP(corners, 2);
    return DrawDIB(corners[0].x, corners[0].y, corners[1].x - corners[0].x,
                   corners[1].y - corners[0].y, sx, sy, sw, sh, bits, info, false, 255);
}

BOOL CDC::AlphaBlendDIBits(int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                           const void* bits, const BITMAPINFO* info, BYTE constantAlpha)
{
    if (info == nullptr || info->bmiHeader.biBitCount != 32)
        return FALSE;
    POINT corners[2] = {{x, y}, {x + w, y + h}};
    LPtoDP(corners, 2);
    return DrawDIB(corners[0].x, corners[0].y, corners[1].x - corners[0].x,
                   corners[1].y - corners[0].y, sx, sy, sw, sh, bits, info, true,
                   constantAlpha) != 0;
}

int CDC::DrawDIB(int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                 const BITMAPINFO* info, bool alpha, BYTE constantAlpha)
{
    if (m_pWxDC == nullptr || bits == nullptr || info == nullptr)
        return 0;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const int depth = header.biBitCount;
    const long width = header.biWidth;
    const long height = header.biHeight < 0 ? -long(header.biHeight) : long(header.biHeight);
    const bool bottomUp = header.biHeight > 0;
    if ((depth != 24 && depth != 32) || header.biCompression != BI_RGB || width <= 0 ||
        height <= 0 || width > 32768 || height > 32768)
        return 0;
    // Mirrored rectangles are drawn unmirrored; the source is clipped to the picture.
    if (w < 0)
        x += w, w = -w;
    if (h < 0)
        y += h, h = -h;
    if (sw < 0)
        sx += sw, sw = -sw;
    if (sh < 0)
        sy += sh, sh = -sh;
    const int cx0 = std::max(sx, 0);
    const int cy0 = std::max(sy, 0);
    const int cx1 = std::min<long>(long(sx) + sw, width);
    const int cy1 = std::min<long>(long(sy) + sh, height);
    if (w == 0 || h == 0 || cx1 <= cx0 || cy1 <= cy0)
        return 0;

    const size_t stride = depth == 32 ? size_t(width) * 4 : (size_t(width) * 3 + 3) / 4 * 4;
    const auto* rows = static_cast<const unsigned char*>(bits);
    const int cw = cx1 - cx0;
    const int ch = cy1 - cy0;
    wxImage image(cw, ch, false);
    if (alpha)
        image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* a = alpha ? image.GetAlpha() : nullptr;
    const int bytes = depth / 8;
    for (int row = 0; row < ch; ++row)
    {
        const long pictureRow = cy0 + row;
        const long stored = bottomUp ? height - 1 - pictureRow : pictureRow;
        const unsigned char* p = rows + size_t(stored) * stride + size_t(cx0) * bytes;
        for (int col = 0; col < cw; ++col, p += bytes)
        {
            const size_t i = size_t(row) * cw + col;
            rgb[i * 3] = p[2];
            rgb[i * 3 + 1] = p[1];
            rgb[i * 3 + 2] = p[0];
            if (a != nullptr)
                a[i] = static_cast<unsigned char>(p[3] * constantAlpha / 255);
        }
    }
    // The clipped part of the source covers its share of the destination.
    const double scaleX = double(w) / sw;
    const double scaleY = double(h) / sh;
    const int dx = x + int(std::lround((cx0 - sx) * scaleX));
    const int dy = y + int(std::lround((cy0 - sy) * scaleY));
    const int dw = std::max(1, int(std::lround(cw * scaleX)));
    const int dh = std::max(1, int(std::lround(ch * scaleY)));
    if (dw != cw || dh != ch)
        image.Rescale(
            dw, dh, m_stretchMode == HALFTONE ? wxIMAGE_QUALITY_BILINEAR : wxIMAGE_QUALITY_NEAREST);
    m_pWxDC->DrawBitmap(wxBitmap(image), dx, dy, alpha);
    return ch;
}
