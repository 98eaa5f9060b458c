// The property page base: pictures fitted into placeholders.
#include "ZRPropertyPage.h"

#include "CPaintDC.h"
#include "ZRBitmapDIB.h"
#include "ZRDialog.h"

IMPLEMENT_DYNCREATE(ZRPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(ZRPropertyPage, CPropertyPage)
ON_WM_PAINT()
END_MESSAGE_MAP()

ZRPropertyPage::ZRPropertyPage() = default;

ZRPropertyPage::ZRPropertyPage(const char* templateName, UINT captionId)
    : CPropertyPage(templateName, captionId)
{
}

ZRPropertyPage::ZRPropertyPage(UINT templateId, UINT captionId)
    : CPropertyPage(templateId, captionId)
{
}

ZRPropertyPage::~ZRPropertyPage() = default;

void ZRPropertyPage::SetBitmap(UINT controlId, UINT bitmapResourceId)
{
    auto* bitmap = new ZRBitmapDIB;
    bitmap->Read(bitmapResourceId);
    SetBitmap(controlId, bitmap);
}

void ZRPropertyPage::SetBitmap(UINT controlId, ZRBitmapDIB* bitmap)
{
    m_bitmaps[controlId].Reset(bitmap);
    Invalidate(TRUE);
}

void ZRPropertyPage::RemoveBitmap(UINT controlId)
{
    if (m_bitmaps.erase(controlId) != 0)
        Invalidate(TRUE);
}

ZRBitmapDIB* ZRPropertyPage::GetBitmap(UINT controlId) const
{
    auto it = m_bitmaps.find(controlId);
    return it != m_bitmaps.end() ? it->second.GetBitmap() : nullptr;
}

void ZRPropertyPage::OnPaint()
{
    CPaintDC dc(this);
    PaintBitmaps(&dc);
}

void ZRPropertyPage::PaintBitmaps(CDC* pDC)
{
    for (auto& [id, record] : m_bitmaps)
        DrawBitmap(pDC, id, record);
}

void ZRPropertyPage::DrawBitmap(CDC* pDC, UINT controlId, ZRStaticBmp& record)
{
    CRect area;
    if (record.GetBitmap() == nullptr || !zr::PlaceholderArea(this, controlId, area))
        return;
    zr::DrawPlaceholderBox(pDC, area);
    if (record.GetBitmap()->IsEmpty())
        return;
    area = CRect(area.left + 1, area.top + 1, area.right - 1, area.bottom - 1);
    record.GetBitmap()->DrawFit(pDC, area, true, false);
}
