// The bitmap control: pictures, colours and texts drawn through an off-screen buffer.
#include "ZRBitmapCtrl.h"

#include "CPaintDC.h"
#include "CRect.h"
#include "GdiWx.h"
#include "ZRBitmap.h"
#include "ZRMemDC.h"
#include "ZRStreamFile.h"

#include <wx/window.h>

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(ZRBitmapCtrl, CStatic)

BEGIN_MESSAGE_MAP(ZRBitmapCtrl, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

ZRBitmapCtrl::ZRBitmapCtrl() = default;

ZRBitmapCtrl::~ZRBitmapCtrl() = default;

void ZRBitmapCtrl::PrepareBitmap() {}

void ZRBitmapCtrl::PrepareColor() {}

void ZRBitmapCtrl::PrepareText() {}

bool ZRBitmapCtrl::FinishPictureLoad(bool read, bool alpha, unsigned int textId)
{
    if (read)
    {
        Resize();
        if (alpha)
            m_bitmap.PreComputeAlpha();
        PrepareBitmap();
    }
    if (textId != 0)
    {
        m_nMode = 3;
        m_text = ZRString(textId);
    }
    Invalidate(TRUE);
    return read;
}

bool ZRBitmapCtrl::LoadBitmapA(unsigned int id, bool alpha, unsigned int textId)
{
    m_nMode = 0;
    m_bAlpha = alpha;
    return FinishPictureLoad(m_bitmap.Read(id), alpha, textId);
}

bool ZRBitmapCtrl::LoadBitmapA(const ZRString& name, bool alpha, unsigned int textId)
{
    m_nMode = 0;
    m_bAlpha = alpha;
    ZRString verified = name;
    CfxVerifyBitmapStreamName(verified);
    return FinishPictureLoad(m_bitmap.Read(verified), alpha, textId);
}

bool ZRBitmapCtrl::LoadBitmapA(const ZRBitmapDIB& picture, bool alpha, unsigned int textId)
{
    m_nMode = 0;
    m_bAlpha = alpha;
    return FinishPictureLoad(m_bitmap.Copy(picture), alpha, textId);
}

bool ZRBitmapCtrl::LoadBitmapA(const ZRBitmap& picture, bool alpha, unsigned int textId)
{
    m_nMode = 0;
    m_bAlpha = alpha;
    return FinishPictureLoad(m_bitmap.Copy(picture), alpha, textId);
}

bool ZRBitmapCtrl::LoadExtractBitmap(unsigned int id, int width, int index, bool alpha)
{
    m_nMode = 0;
    m_bAlpha = alpha;
    if (!m_bitmap.ReadExtract(id, index, width))
        return false;
    if (alpha)
        m_bitmap.PreComputeAlpha();
    PrepareBitmap();
    return true;
}

bool ZRBitmapCtrl::LoadColor(const ZRColor& color, unsigned int textId)
{
    m_nMode = 1;
    m_color = color;
    ResetBitmap();
    if (textId != 0)
    {
        m_nMode = 4;
        m_text = ZRString(textId);
    }
    Invalidate(TRUE);
    return true;
}

bool ZRBitmapCtrl::LoadText(unsigned int textId)
{
    m_nMode = 2;
    m_text = ZRString(textId);
    ResetBitmap();
    Invalidate(TRUE);
    return true;
}

void ZRBitmapCtrl::Resize()
{
    CRect client;
    if (m_pWxWindow == nullptr || m_bitmap.IsEmpty() || !GetClientRect(&client))
        return;
    if (client.Width() >= m_bitmap.GetWidth() && client.Height() >= m_bitmap.GetHeight())
        return;
    const double f = std::min(double(client.Height()) / m_bitmap.GetHeight(),
                              double(client.Width()) / m_bitmap.GetWidth());
    m_bitmap.ReplaceAlpha(1.0);
    m_bitmap.Resize(int(m_bitmap.GetWidth() * f), int(m_bitmap.GetHeight() * f), false);
}

void ZRBitmapCtrl::ResetBitmap()
{
    m_bitmap.Destroy();
    if (m_pWxWindow == nullptr || m_pWxWindow->GetParent() == nullptr)
        return;
    wxWindow* parent = m_pWxWindow->GetParent();
    parent->RefreshRect(m_pWxWindow->GetRect(), true);
    parent->Update();
}

void ZRBitmapCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Draw(&dc, client);
}

void ZRBitmapCtrl::Draw(CDC* pDC, const CRect& rect)
{
    if (pDC == nullptr)
        return;
    const bool picture = m_nMode == 0 || m_nMode == 3;
    const bool text = m_nMode == 2 || m_nMode == 3 || m_nMode == 4;
    if (picture && m_bAlpha)
    {
        m_bitmap.SetHalftoning(false);
        m_bitmap.SetAlphaBlending(true);
        m_bitmap.DrawFit(pDC, rect, true, false);
        if (text)
            DrawText(pDC, rect);
        return;
    }
    ZRMemDC buffer(pDC, &rect);
    if (picture)
    {
        buffer.FillSolidRect(&rect, m_background);
        m_bitmap.DrawFit(&buffer, rect, true, false);
    }
    else if (m_nMode == 1 || m_nMode == 4)
        buffer.FillSolidRect(&rect, COLORREF(static_cast<unsigned long>(m_color)));
    else
        buffer.FillSolidRect(&rect, m_background);
    if (text)
        DrawText(&buffer, rect);
}

void ZRBitmapCtrl::DrawText(CDC* pDC, const CRect& rect)
{
    LOGFONTA lf{};
    CWnd* parent = GetParent();
    if (parent != nullptr && parent->GetFont() != nullptr)
        parent->GetFont()->GetLogFont(&lf);
    else if (m_pWxWindow != nullptr && m_pWxWindow->GetParent() != nullptr)
    {
        GetDefaultGuiLogFont(&lf);
        const wxString face = m_pWxWindow->GetParent()->GetFont().GetFaceName();
        const wxScopedCharBuffer utf8 = face.utf8_str();
        std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", utf8.data());
    }
    else
        GetDefaultGuiLogFont(&lf);
    lf.lfHeight = 12;
    lf.lfWeight = FW_BOLD;
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* previous = pDC->SelectObject(&font);
    // Centred on the middle point, the text's top edge there.
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    pDC->TextOut(x - pDC->GetTextWidth(m_text) / 2, y, m_text);
    pDC->SelectObject(previous);
}
