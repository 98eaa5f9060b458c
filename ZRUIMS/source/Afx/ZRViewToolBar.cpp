// The view frame's tool bar: which buttons fit, where the label goes, and activation by a press.
#include "ZRViewToolBar.h"

#include "CDC.h"
#include "ZRBaseView.h"
#include "ZRViewFrame.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(ZRViewToolBar, CBCGPToolBar)

BEGIN_MESSAGE_MAP(ZRViewToolBar, CBCGPToolBar)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_SIZE()
END_MESSAGE_MAP()

const UINT ZRViewToolBar::kHideOrder[13] = {32965, 33050, 33049, 33052, 32845, 32803, 32898,
                                            32839, 32778, 32968, 32969, 32970, 33108};

ZRViewToolBar::ZRViewToolBar() = default;

ZRViewToolBar::~ZRViewToolBar() = default;

namespace
{
// The last shown button; null when none is shown.
CBCGPToolbarButton* LastShownButton(const CBCGPToolBar& bar)
{
    for (int i = bar.GetCount() - 1; i >= 0; --i)
    {
        CBCGPToolbarButton* button = bar.GetButton(i);
        if (button->IsVisible())
            return button;
    }
    return nullptr;
}
} // namespace

void ZRViewToolBar::AdjustLocations()
{
    CRect rect;
    GetBarClientRect(rect);
    rect.InflateRect(2 * m_cxLeftBorder, 2 * m_cyTopBorder);
    for (CBCGPToolbarButton* button : GetAllButtons())
        button->SetVisible(TRUE);
    CBCGPToolBar::AdjustLocations();
    CSize size = CalcFixedLayout(FALSE, TRUE);
    for (const UINT id : kHideOrder)
    {
        if (size.cx <= rect.Width() - 30)
            break;
        const int index = CommandToIndex(id);
        if (index < 0)
            continue;
        GetButton(index)->SetVisible(FALSE);
        CBCGPToolBar::AdjustLocations();
        size = CalcFixedLayout(FALSE, TRUE);
    }
    CBCGPToolBar::AdjustLocations();

    // The last button stands at the right end, leaving the room between for the label.
    if (dynamic_cast<ZRViewFrame*>(GetParentWnd()) == nullptr)
        return;
    CBCGPToolbarButton* last = LastShownButton(*this);
    if (last == nullptr)
        return;
    CRect client;
    GetBarClientRect(client);
    CRect moved = last->Rect();
    const int right = client.right - 3 * m_cxLeftBorder;
    if (right > moved.right)
    {
        moved.OffsetRect(right - moved.right, 0);
        last->SetRect(moved);
    }
}

void ZRViewToolBar::OnFillBackground(CDC* pDC)
{
    if (pDC == nullptr || dynamic_cast<ZRViewFrame*>(GetParentWnd()) == nullptr ||
        m_strLabel.IsEmpty())
        return;
    CRect client;
    GetBarClientRect(client);
    client.InflateRect(2 * m_cxLeftBorder, 2 * m_cyTopBorder);
    const CBCGPToolbarButton* last = LastShownButton(*this);
    int left = client.left;
    for (const CBCGPToolbarButton* button : GetAllButtons())
    {
        if (button->IsVisible() && button != last)
            left = std::max(left, int(button->Rect().right) + 1);
    }
    const int right = last != nullptr ? last->Rect().left - 2 * m_cxLeftBorder
                                      : client.right - 3 * m_cxLeftBorder;
    CRect label(left, client.top + 2 * m_cyTopBorder, right, client.bottom);
    if (label.right <= label.left)
        return;
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(m_strLabel, &label, DT_RIGHT | DT_END_ELLIPSIS | DT_SINGLELINE);
}

void ZRViewToolBar::ActivateFrameView()
{
    auto* frame = dynamic_cast<ZRViewFrame*>(GetParentWnd());
    if (frame != nullptr && frame->View() != nullptr)
        frame->View()->SetActive();
}

void ZRViewToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CBCGPToolBar::OnLButtonDown(nFlags, point);
    ActivateFrameView();
}

void ZRViewToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CBCGPToolBar::OnLButtonDblClk(nFlags, point);
    ActivateFrameView();
}

void ZRViewToolBar::OnSize(UINT nType, int cx, int cy)
{
    CBCGPToolBar::OnSize(nType, cx, cy);
    Invalidate(TRUE);
}
