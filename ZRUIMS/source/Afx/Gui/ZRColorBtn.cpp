// The colour button: its drawing, the popup on a click, the shared table and data exchange.
#include "ZRColorBtn.h"

#include "CBCGPColorButton.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CString.h"
#include "ColorTable.h"
#include "GdiWx.h"
#include "WxWindowLink.h"
#include "ZRColor.h"

#include <wx/dc.h>

IMPLEMENT_DYNCREATE(ZRColorBtn, CButton)

BEGIN_MESSAGE_MAP(ZRColorBtn, CButton)
ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &ZRColorBtn::OnCommandReflect)
END_MESSAGE_MAP()

ZRColorBtn::ZRColorBtn()
{
    m_dialog.m_pParentButton = this;
}

ZRColorBtn::~ZRColorBtn() = default;

BOOL ZRColorBtn::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!zr::SubclassDlgItem(this, nID, pParent))
        return FALSE;
    SetButtonStyle(BS_OWNERDRAW, TRUE);
    return TRUE;
}

void ZRColorBtn::SetColor(COLORREF color)
{
    m_color = color;
    if (m_pWxWindow != nullptr)
        Invalidate(TRUE);
}

void ZRColorBtn::SetShowColor(BOOL show)
{
    m_bShowColor = show;
    if (m_pWxWindow != nullptr)
        Invalidate(TRUE);
}

int ZRColorBtn::Store()
{
    return zr::ColorTable::Store();
}

int ZRColorBtn::Load()
{
    return zr::ColorTable::Load();
}

void ZRColorBtn::Reset()
{
    zr::ColorTable::Reset();
}

void ZRColorBtn::Serialize(CArchive& ar)
{
    zr::ColorTable::Serialize(ar);
}

void ZRColorBtn::PostNcDestroy()
{
    delete this;
}

LRESULT ZRColorBtn::OnCommandReflect(WPARAM wParam, LPARAM)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return 0;
    return OnClicked();
}

BOOL ZRColorBtn::OnClicked()
{
    m_dialog.m_cCurrent = m_color;
    m_dialog.m_pParentButton = this;
    if (m_dialog.DoModal() != IDOK)
        return TRUE;
    SetColor(zr::ColorTable::colors[m_dialog.m_nChosen]);
    return FALSE;
}

namespace
{
void Line(CDC* dc, const wxColour& colour, int x0, int y0, int x1, int y1)
{
    dc->m_pWxDC->SetPen(wxPen(colour));
    dc->MoveTo(x0, y0);
    dc->LineTo(x1, y1);
}
} // namespace

void ZRColorBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    auto* dc = reinterpret_cast<CDC*>(lpDrawItemStruct->hDC);
    if (dc == nullptr || dc->m_pWxDC == nullptr)
        return;
    const wxPen previousPen = dc->m_pWxDC->GetPen();
    const wxBrush previousBrush = dc->m_pWxDC->GetBrush();
    const wxColour black(0, 0, 0);
    const wxColour darkGrey(128, 128, 128);
    const wxColour white(255, 255, 255);
    const UINT state = lpDrawItemStruct->itemState;
    RECT r = lpDrawItemStruct->rcItem;

    // 1. The face.
    dc->FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
    // 2. The frame: raised, or sunken while pushed (the inside then moves by a pixel).
    if ((state & ODS_SELECTED) == 0)
    {
        Line(dc, black, r.left, r.bottom - 1, r.right - 1, r.bottom - 1);
        Line(dc, black, r.right - 1, r.bottom - 1, r.right - 1, r.top - 1);
        Line(dc, darkGrey, r.left + 1, r.bottom - 2, r.right - 2, r.bottom - 2);
        Line(dc, darkGrey, r.right - 2, r.bottom - 2, r.right - 2, r.top);
        Line(dc, white, r.left, r.bottom - 2, r.left, r.top);
        Line(dc, white, r.left, r.top, r.right - 1, r.top);
    }
    else
    {
        Line(dc, darkGrey, r.left, r.bottom - 1, r.left, r.top);
        Line(dc, darkGrey, r.left, r.top, r.right - 1, r.top);
        Line(dc, white, r.left, r.bottom - 1, r.right - 1, r.bottom - 1);
        Line(dc, white, r.right - 1, r.bottom - 1, r.right - 1, r.top - 1);
        Line(dc, black, r.left + 1, r.bottom - 2, r.left + 1, r.top + 1);
        Line(dc, black, r.left + 1, r.top + 1, r.right - 2, r.top + 1);
        r.left += 1;
        r.top += 1;
        r.right += 1;
        r.bottom += 1;
    }
    // 3. The etched separator.
    Line(dc, white, r.right - 10, r.top + 4, r.right - 10, r.bottom - 4);
    Line(dc, darkGrey, r.right - 11, r.top + 4, r.right - 11, r.bottom - 4);
    // 4. The arrow, etched when disabled.
    const bool disabled = (state & ODS_DISABLED) != 0;
    const int y = r.bottom / 2;
    const wxColour arrow = disabled ? darkGrey : black;
    Line(dc, arrow, r.right - 4, y - 1, r.right - 9, y - 1);
    Line(dc, arrow, r.right - 5, y, r.right - 8, y);
    dc->SetPixel(r.right - 6, y + 1, zr::FromWxColour(arrow));
    if (disabled)
    {
        dc->SetPixel(r.right - 4, y - 1, RGB(255, 255, 255));
        dc->SetPixel(r.right - 5, y, RGB(255, 255, 255));
        dc->SetPixel(r.right - 6, y + 1, RGB(255, 255, 255));
    }
    // 5. The swatch or the text.
    if (!disabled)
    {
        if (m_bShowColor)
        {
            // Filled, then outlined in whole pixels.
            const RECT swatch{r.left + 5, r.top + 4, r.right - 15, r.bottom - 4};
            dc->FillSolidRect(&swatch, m_color);
            Line(dc, black, swatch.left, swatch.top, swatch.right - 1, swatch.top);
            Line(dc, black, swatch.right - 1, swatch.top, swatch.right - 1, swatch.bottom - 1);
            Line(dc, black, swatch.right - 1, swatch.bottom - 1, swatch.left, swatch.bottom - 1);
            Line(dc, black, swatch.left, swatch.bottom - 1, swatch.left, swatch.top);
        }
        else
        {
            CString text;
            GetWindowText(text);
            dc->SetBkMode(TRANSPARENT);
            dc->DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
    // 6. The focus: single black pixels, every second one.
    if ((state & ODS_FOCUS) != 0)
    {
        for (int x = r.left + 3; x <= r.right - 4; x += 2)
        {
            dc->SetPixel(x, r.top + 3, RGB(0, 0, 0));
            dc->SetPixel(x, r.bottom - 4, RGB(0, 0, 0));
        }
        for (int yy = r.top + 3; yy <= r.bottom - 4; yy += 2)
        {
            dc->SetPixel(r.left + 3, yy, RGB(0, 0, 0));
            dc->SetPixel(r.right - 4, yy, RGB(0, 0, 0));
        }
    }
    // 7. The context's pen and brush as they were.
    dc->m_pWxDC->SetPen(previousPen);
    dc->m_pWxDC->SetBrush(previousBrush);
}

void DDX_Color(CDataExchange* pDX, int nIDC, COLORREF& value)
{
    CWnd* control = pDX->m_pDlgWnd != nullptr ? pDX->m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    auto* button = dynamic_cast<ZRColorBtn*>(control);
    if (button == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = button->GetColor();
    else
        button->SetColor(value);
}

void DDX_Color(CDataExchange* pDX, int nIDC, ZRColor& value)
{
    COLORREF word = COLORREF(static_cast<unsigned long>(value));
    DDX_Color(pDX, nIDC, word);
    value = static_cast<unsigned long>(word);
}

void DDX_BCGColor(CDataExchange* pDX, int nIDC, COLORREF& value)
{
    CWnd* control = pDX->m_pDlgWnd != nullptr ? pDX->m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    auto* button = dynamic_cast<CBCGPColorButton*>(control);
    if (button == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = button->GetColor();
    else
        button->SetColor(value);
}

void DDX_BCGColor(CDataExchange* pDX, int nIDC, ZRColor& value)
{
    COLORREF word = COLORREF(static_cast<unsigned long>(value));
    DDX_BCGColor(pDX, nIDC, word);
    value = static_cast<unsigned long>(word);
}
