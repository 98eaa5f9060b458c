// Printing a view: the page set-up that sizes the picture for the paper, the picture rendered
// once per job (in tiles off screen) and drawn onto the printer's device context.
#include "ZRViewInfo.h"

#include "CDC.h"
#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace
{

bool g_bViewInfoInPrint = false;

// The printed picture is rendered at printer resolution divided by this ratio and stretched
// back by it; a ratio that is not positive counts as 1.
double ViewInfoPrintResolutionRatio()
{
    double ratio = 1.0;
    RegistryInfo reg;
    reg.GetValue("Velmora\\Settings\\Printer", "ResolutionRatio", ratio, 1.0, false);
    return ratio > 0.0 ? ratio : 1.0;
}

int ViewInfoRoundShort(double v)
{
    return static_cast<int>(std::clamp<long>(std::lround(v), -32768, 32767));
}

} // namespace

void ZRViewInfo::GetPrinterPixelsPerCm(CDC* dc, double& kx, double& ky)
{
    kx = ky = 0.0;
    if (dc == nullptr || dc->m_pWxDC == nullptr)
        return;
    const wxSize pixels = dc->m_pWxDC->GetSize();
    const wxSize mm = dc->m_pWxDC->GetSizeMM();
    if (mm.x > 0)
        kx = static_cast<double>(pixels.x) / mm.x * 10.0;
    if (mm.y > 0)
        ky = static_cast<double>(pixels.y) / mm.y * 10.0;
}

void ZRViewInfo::BeginPrint(CDC* dc, double scale, const CRect& printRect, bool keepPicture)
{
    m_cPrintViewArea = m_cViewArea;
    m_cPrintScreenArea = m_cScreenArea;
    m_cPrintScissorRect = m_cScissorRect;
    m_cPrintScissorArea = m_cScissorArea;
    m_bPrintScissor = m_bScissor;
    if (m_bScissor)
    {
        // Only the scissored part is printed.
        m_cViewArea = m_cScissorArea;
        m_cScreenArea = ZRRect(0, 0, std::fabs(m_cScissorRect.max.x - m_cScissorRect.min.x),
                               std::fabs(m_cScissorRect.max.y - m_cScissorRect.min.y));
        m_bScissor = false;
    }
    const int pixW = std::max(1, static_cast<int>(std::fabs(m_cScreenArea.max.x - m_cScreenArea.min.x)));
    const int pixH = std::max(1, static_cast<int>(std::fabs(m_cScreenArea.max.y - m_cScreenArea.min.y)));
    int printW = printRect.right - printRect.left;
    int printH = printRect.bottom - printRect.top;
    double kx = 0.0, ky = 0.0;
    GetPrinterPixelsPerCm(dc, kx, ky);

    if (std::fabs(scale) > GMath::Tight && !IsPersp() && kx > 0.0 && ky > 0.0 && printW > 0 &&
        printH > 0)
    {
        // Scale: view units per centimetre of paper.
        const double cw = printW / kx, ch = printH / ky;
        const double cx = (m_cViewArea.min.x + m_cViewArea.max.x) * 0.5;
        const double cy = (m_cViewArea.min.y + m_cViewArea.max.y) * 0.5;
        double w = std::fabs(m_cViewArea.max.x - m_cViewArea.min.x) / scale;
        double h = std::fabs(m_cViewArea.max.y - m_cViewArea.min.y) / scale;
        if (w > cw)
        {
            m_cViewArea.min.x = cx - cw * 0.5 * scale;
            m_cViewArea.max.x = cx + cw * 0.5 * scale;
            w = cw;
        }
        if (h > ch)
        {
            m_cViewArea.min.y = cy - ch * 0.5 * scale;
            m_cViewArea.max.y = cy + ch * 0.5 * scale;
            h = ch;
        }
        printW = static_cast<int>(w / cw * printW);
        printH = static_cast<int>(h / ch * printH);
    }
    else
    {
        const double rx = static_cast<double>(printW) / pixW;
        const double ry = static_cast<double>(printH) / pixH;
        if (rx > ry)
            printW = ViewInfoRoundShort(pixW * ry);
        else
            printH = ViewInfoRoundShort(pixH * rx);
    }

    const double r = ViewInfoPrintResolutionRatio();
    m_nPrintX = static_cast<int>(
        (printRect.left + (printRect.right - printW - printRect.left) / 2) / r);
    m_nPrintY = static_cast<int>(
        (printRect.top + (printRect.bottom - printH - printRect.top) / 2) / r);
    m_nPrintWidth = static_cast<int>(printW / r);
    m_nPrintHeight = static_cast<int>(printH / r);

    // The page's screen area without a window-sized picture store of that size: the picture
    // is rendered off screen.
    m_cScreenArea = ZRRect(0, 0, m_nPrintWidth, m_nPrintHeight);
    if (m_bSoftwareEmulation)
        CreateSoftwareGLDib();
    if (m_cViewArea.min.x <= m_cViewArea.max.x)
        ViewAreaFitHorizontal(m_cViewArea, false);
    m_bBmpDirty = true;
    m_bSlowRendererFallback = true;

    if (m_bPrintPictureReady && keepPicture)
    {
        if (m_pPrintBitmap == nullptr)
            m_pPrintBitmap = new ZRBitmap;
    }
    else
    {
        delete m_pPrintBitmap;
        m_pPrintBitmap = new ZRBitmap;
        m_bPrintPictureReady = false;
    }
    m_pPrintDC = dc;
}

bool ZRViewInfo::Print(CDC* dc, CPrintInfo*)
{
    if (g_bViewInfoInPrint)
        return true;
    g_bViewInfoInPrint = true;
    const double r = ViewInfoPrintResolutionRatio();
    m_pPrintDC = dc;
    if (!m_bPrintPictureReady)
    {
        m_bPrintPictureReady = true;
        if (m_pPrintBitmap == nullptr)
            m_pPrintBitmap = new ZRBitmap;
        if (m_bSoftwareEmulation)
        {
            m_pPBufferBitmap = m_pPrintBitmap;
            m_bOwnsPBufferBitmap = false;
        }
        else
        {
            DeletePBuffer();
            m_pPBufferBitmap = m_pPrintBitmap;
            m_bOwnsPBufferBitmap = false;
            CreatePBuffer();
            m_bRenderToPBuffer = true;
        }
        if (MakeCurrent())
        {
            if (m_bRenderToPBuffer)
                RenderPBuffer(nullptr, ANTIALIAS_NOW);
            else
                RenderView(nullptr, ANTIALIAS_NOW);
            MakeNotCurrent();
        }
        if (m_bSoftwareEmulation)
            WriteToBitmap(m_pPBufferBitmap, 0, 0);
        else
        {
            m_pPreviewWnd = nullptr;
            m_pPBufferBitmap->EnableMipMapping(true);
            DeletePBuffer();
            m_bRenderToPBuffer = false;
        }
        m_pPBufferBitmap = nullptr;
        m_bOwnsPBufferBitmap = true;
    }
    if (m_bPrintPictureReady && m_pPrintBitmap != nullptr && dc != nullptr)
        m_pPrintBitmap->DrawStretch(
            dc, CRect(static_cast<int>(m_nPrintX * r), static_cast<int>(m_nPrintY * r),
                      static_cast<int>((m_nPrintX + m_nPrintWidth) * r),
                      static_cast<int>((m_nPrintY + m_nPrintHeight) * r)));
    g_bViewInfoInPrint = false;
    return true;
}

void ZRViewInfo::PrintPreview()
{
    if (m_pPrintDC == nullptr || m_pPrintBitmap == nullptr)
        return;
    const double r = ViewInfoPrintResolutionRatio();
    m_pPrintBitmap->DrawStretch(
        m_pPrintDC, CRect(static_cast<int>(m_nPrintX * r), static_cast<int>(m_nPrintY * r),
                          static_cast<int>((m_nPrintX + m_nPrintWidth) * r),
                          static_cast<int>((m_nPrintY + m_nPrintHeight) * r)));
}

void ZRViewInfo::EndPrint(bool keepPicture)
{
    m_pPrintDC = nullptr;
    SetScreenArea(m_cPrintScreenArea);
    m_cViewArea = m_cPrintViewArea;
    m_bBmpDirty = true;
    m_bSlowRendererFallback = true;
    m_cTotalViewArea = m_cViewArea;
    m_cTotalScreenArea = m_cScreenArea;
    m_cScissorRect = m_cPrintScissorRect;
    m_cScissorArea = m_cPrintScissorArea;
    m_bScissor = m_bPrintScissor;
    if (!keepPicture)
    {
        delete m_pPrintBitmap;
        m_pPrintBitmap = nullptr;
        m_bPrintPictureReady = false;
    }
}
