// The framework's tool bar: show wish, columns, stored state and its look in a view frame.
#include "ZRToolBar.h"

#include "CArchive.h"
#include "CBCGPMDIFrameWnd.h"
#include "CDC.h"
#include "CWinApp.h"
#include "ZRBaseView.h"
#include "ZRColor.h"
#include "ZRViewFrame.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(ZRToolBar, CBCGPToolBar)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
COLORREF ColorWord(const ZRColor& color)
{
    return COLORREF(color.RGBQuad() & 0x00FFFFFFu);
}
} // namespace

ZRToolBar::ZRToolBar(int columns, bool show) : m_bToShow(show), m_nColumns(columns) {}

ZRToolBar::~ZRToolBar() = default;

void ZRToolBar::Show(bool show)
{
    if (auto* main = dynamic_cast<CBCGPMDIFrameWnd*>(AfxGetMainWnd()))
        main->ShowControlBar(this, show && m_bToShow ? TRUE : FALSE, TRUE, TRUE);
}

void ZRToolBar::SetName(const ZRString& name)
{
    m_strName = name;
    SetWindowText(name);
}

void ZRToolBar::SetColumns(int columns)
{
    m_nColumns = columns;
    if (m_pWxWindow == nullptr)
        return;
    for (CWnd* parent = GetParentWnd(); parent != nullptr; parent = parent->GetParent())
    {
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
        {
            frame->RecalcLayout();
            return;
        }
    }
}

void ZRToolBar::Serialize(CArchive& ar)
{
    CBCGPToolBar::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << int(m_bToShow ? 1 : 0) << m_nColumns;
        return;
    }
    int show = 1;
    ar >> show >> m_nColumns;
    m_bToShow = show != 0;
}

void ZRToolBar::OnFillBackground(CDC* pDC)
{
    if (pDC == nullptr || dynamic_cast<ZRViewFrame*>(GetParentWnd()) == nullptr)
        return;
    const COLORREF text = ColorWord(m_bHilite ? ZRColorValues::m_ToolbarHiliteFg_deprecated
                                              : ZRColorValues::m_ToolbarFg_deprecated);
    const COLORREF background = ColorWord(m_bHilite ? ZRColorValues::m_ToolbarHiliteBg_deprecated
                                                    : ZRColorValues::m_ToolbarBg_deprecated);
    CRect client;
    GetBarClientRect(client);
    client.InflateRect(2 * m_cxLeftBorder, 2 * m_cyTopBorder);
    // The buttons are drawn over the background afterwards, each on the pack's own face.
    int rightmost = client.left;
    for (const CBCGPToolbarButton* button : GetAllButtons())
    {
        if (button->IsVisible())
            rightmost = std::max(rightmost, int(button->Rect().right) + 1);
    }
    if (m_bHilite)
        pDC->FillSolidRect(&client, background);
    if (m_strTitle.IsEmpty())
        return;
    CRect title(rightmost, client.top + 2 * m_cyTopBorder, client.right - 3 * m_cxLeftBorder,
                client.bottom);
    if (title.right <= title.left)
        return;
    pDC->SetTextColor(text);
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(m_strTitle, &title, DT_RIGHT | DT_END_ELLIPSIS | DT_SINGLELINE);
}

void ZRToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CBCGPToolBar::OnLButtonDown(nFlags, point);
    auto* frame = dynamic_cast<ZRViewFrame*>(GetParentWnd());
    if (frame != nullptr && frame->View() != nullptr)
        frame->View()->SetActive();
}
