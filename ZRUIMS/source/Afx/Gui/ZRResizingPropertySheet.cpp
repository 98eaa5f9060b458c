// Resizing property sheets: anchored buttons and tab control, pages filling the page area, the
// size grip and the rectangle kept in the settings.
#include "ZRResizingPropertySheet.h"

#include "CPropertyPage.h"
#include "RegistryInfo.h"
#include "WxWindowLink.h"
#include "ZRDialogPlacement.h"
#include "ZRResizeRules.h"
#include "ZRScreenAreas.h"
#include "ZRSizeGrip.h"

#include <wx/toplevel.h>

IMPLEMENT_DYNAMIC(ZRResizingPropertySheet, CBCGPPropertySheet)

BEGIN_MESSAGE_MAP(ZRResizingPropertySheet, CBCGPPropertySheet)
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
// The sheet's own controls and their anchors. The ids 0x3026 and 0x3027 are dividers that
// some sheets have; they follow the bottom and stretch across.
struct ResizingSheetControl
{
    int id;
    UINT flags;
};
constexpr UINT kResizingSheetCorner = zr::kResizerRight | zr::kResizerBottom;
constexpr ResizingSheetControl kResizingSheetControls[] = {
    {ID_APPLY_NOW, kResizingSheetCorner},
    {ID_WIZBACK, kResizingSheetCorner},
    {ID_WIZNEXT, kResizingSheetCorner},
    {ID_WIZFINISH, kResizingSheetCorner},
    {IDOK, kResizingSheetCorner},
    {ID_HELP, kResizingSheetCorner},
    {IDCANCEL, kResizingSheetCorner},
    {AFX_IDC_TAB_CONTROL,
     zr::kResizerLeft | zr::kResizerRight | zr::kResizerTop | zr::kResizerBottom},
    {0x3026, zr::kResizerLeft | zr::kResizerRight | zr::kResizerBottom},
    {0x3027, zr::kResizerLeft | zr::kResizerRight | zr::kResizerBottom},
};

// The sheet's own child of that id (not a control of a page that happens to have it).
wxWindow* ResizingSheetChild(wxWindow* sheet, int id)
{
    for (wxWindow* child : sheet->GetChildren())
        if (child->GetId() == id)
            return child;
    return nullptr;
}

// The window's rectangle in the client coordinates of an ancestor (a shown one: the desktop
// coordinates of a hidden window are not known).
CRect ResizingSheetRect(const wxWindow* ancestor, const wxWindow* window)
{
    const wxPoint at = ancestor->ScreenToClient(window->GetScreenPosition());
    const wxSize size = window->GetSize();
    return CRect(at.x, at.y, at.x + size.x, at.y + size.y);
}

} // namespace

ZRResizingPropertySheet::ZRResizingPropertySheet()
{
    Init();
}

ZRResizingPropertySheet::ZRResizingPropertySheet(UINT nIDCaption, CWnd* pParentWnd,
                                                 UINT iSelectPage)
    : CBCGPPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    Init();
}

ZRResizingPropertySheet::ZRResizingPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd,
                                                 UINT iSelectPage)
    : CBCGPPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    Init();
}

ZRResizingPropertySheet::~ZRResizingPropertySheet() = default;

void ZRResizingPropertySheet::Init()
{
    m_bRememberSize = true;
    m_rcInitialPage.SetRectEmpty();
    m_rcInitialClient.SetRectEmpty();
    m_rcGrip.SetRectEmpty();
    m_strRegistryKey = zr::kDialogPlacementKey;
    // The frame must be resizable from the start (see CPropertySheet).
    m_dwStyle |= WS_THICKFRAME;
}

BOOL ZRResizingPropertySheet::OnInitDialog()
{
    CBCGPPropertySheet::OnInitDialog();
    auto* top = dynamic_cast<wxTopLevelWindow*>(m_pWxWindow);
    if (top == nullptr)
        return TRUE;
    // The layout's size and place are the sheet's initial ones; from here on the anchors place
    // the controls, and the modal run must not lay the sheet out again.
    if (IsModal())
    {
        top->Fit();
        top->CentreOnParent();
        m_bKeepPlacement = true;
    }
    m_fixedLayout.Fix(top);
    for (const ResizingSheetControl& control : kResizingSheetControls)
        if (wxWindow* child = ResizingSheetChild(top, control.id))
            m_resizer.Add(zr::WrapWxWindow(child), control.flags);
    ModifyStyle(0, WS_THICKFRAME);
    zr::EnableSizeGripDrag(
        top,
        [this, top](const CPoint& client)
        {
            if (zr::WndFromWx(top) != this)
                return false;
            const wxSize size = top->GetClientSize();
            return zr::SizeGripRect(CRect(0, 0, size.x, size.y)).PtInRect(client);
        });
    // The initial page rectangle is taken when the sheet shows and when the book places its
    // pages (a toolkit notebook does so only once the sheet is on the screen).
    const auto takePage = [this, top](wxEvent& event)
    {
        event.Skip();
        if (zr::WndFromWx(top) == this)
            TakeInitialPage();
    };
    top->Bind(wxEVT_SHOW, takePage);
    for (int i = 0; i < GetPageCount(); ++i)
        if (wxWindow* page = GetPage(i)->m_pWxWindow)
            page->Bind(wxEVT_SIZE, takePage);
    if (GetActivePage() != nullptr)
    {
        AfterInitDialog();
        if (m_bRememberSize)
        {
            RestoreSize();
            // The book places its pages when the sheet is shown, at the restored size: that
            // size is the one the initial page rectangle is measured at.
            const wxSize client = top->GetClientSize();
            m_rcInitialClient = CRect(0, 0, client.x, client.y);
        }
    }
    return TRUE;
}

void ZRResizingPropertySheet::AfterInitDialog()
{
    if (m_pWxWindow == nullptr)
        return;
    const wxSize client = m_pWxWindow->GetClientSize();
    m_rcInitialClient = CRect(0, 0, client.x, client.y);
    m_rcInitialPage = ActivePageRect();
    // The sheet cannot become smaller than its initial layout.
    m_pWxWindow->SetMinSize(m_pWxWindow->ClientToWindowSize(client));
}

void ZRResizingPropertySheet::TakeInitialPage() const
{
    if (m_pWxWindow == nullptr || !m_pWxWindow->IsShown() || m_rcInitialClient.IsRectEmpty())
        return;
    const wxSize client = m_pWxWindow->GetClientSize();
    if (client.x != m_rcInitialClient.Width() || client.y != m_rcInitialClient.Height())
        return;
    const CRect page = ActivePageRect();
    if (!page.IsRectEmpty())
        m_rcInitialPage = page;
}

CRect ZRResizingPropertySheet::ActivePageRect() const
{
    CPropertyPage* page = GetActivePage();
    if (m_pWxWindow == nullptr || !m_pWxWindow->IsShown() || page == nullptr ||
        page->m_pWxWindow == nullptr)
        return CRect();
    return ResizingSheetRect(m_pWxWindow, page->m_pWxWindow);
}

void ZRResizingPropertySheet::GetPageRect(RECT* rect) const
{
    if (rect == nullptr)
        return;
    TakeInitialPage();
    CRect client;
    GetClientRect(&client);
    *rect = RECT{m_rcInitialPage.left, m_rcInitialPage.top,
                 m_rcInitialPage.right + (client.right - m_rcInitialClient.right),
                 m_rcInitialPage.bottom + (client.bottom - m_rcInitialClient.bottom)};
}

void ZRResizingPropertySheet::MovePagesToPageRect(bool activeOnly)
{
    if (m_pWxWindow == nullptr || !m_pWxWindow->IsShown() || m_rcInitialClient.IsRectEmpty() ||
        m_rcInitialPage.IsRectEmpty())
        return;
    CRect target;
    GetPageRect(&target);
    CPropertyPage* active = GetActivePage();
    for (int i = 0; i < GetPageCount(); ++i)
    {
        CPropertyPage* page = GetPage(i);
        wxWindow* window = page->m_pWxWindow;
        if (window == nullptr || (activeOnly && page != active))
            continue;
        // The page's parent (the book) places its pages in its own coordinates.
        const wxPoint at = window->GetParent()->ScreenToClient(
            m_pWxWindow->ClientToScreen(wxPoint(target.left, target.top)));
        const wxRect wanted(at.x, at.y, target.Width(), target.Height());
        if (window->GetRect() != wanted)
        {
            window->SetSize(wanted);
            window->Refresh();
        }
    }
}

void ZRResizingPropertySheet::RestoreSize()
{
    auto* top = dynamic_cast<wxTopLevelWindow*>(m_pWxWindow);
    if (!m_bRememberSize || top == nullptr)
        return;
    const wxRect before = top->GetScreenRect();
    CString text;
    RegistryInfo().GetValue(m_strRegistryKey, m_strRegistryVar, text, "", true);
    RECT stored{};
    if (!zr::ParseSheetPlacement(text, stored))
        return;
    RECT overlap{};
    if (zr::IntersectRects(stored, zr::WorkAreaNearest(POINT{stored.left, stored.top}), overlap))
        top->SetSize(overlap.left, overlap.top, overlap.right - overlap.left,
                     overlap.bottom - overlap.top, wxSIZE_ALLOW_MINUS_ONE);
    else
        top->SetSize(before);
}

void ZRResizingPropertySheet::SaveSize()
{
    auto* top = dynamic_cast<wxTopLevelWindow*>(m_pWxWindow);
    if (!m_bRememberSize || top == nullptr)
        return;
    const wxRect r = top->GetScreenRect();
    RegistryInfo().SetValue(
        m_strRegistryKey, m_strRegistryVar,
        zr::FormatSheetPlacement(RECT{r.x, r.y, r.x + r.width, r.y + r.height}).GetString());
}

void ZRResizingPropertySheet::OnSize(UINT, int cx, int cy)
{
    ModifyStyle(0, WS_THICKFRAME);
    auto* top = dynamic_cast<wxTopLevelWindow*>(m_pWxWindow);
    if (top == nullptr)
        return;
    if (!m_rcGrip.IsRectNull())
        top->RefreshRect(wxRect(m_rcGrip.left, m_rcGrip.top, m_rcGrip.Width(), m_rcGrip.Height()));
    const CRect grip = zr::SizeGripRect(CRect(0, 0, cx, cy));
    top->RefreshRect(wxRect(grip.left, grip.top, grip.Width(), grip.Height()));
    TakeInitialPage();
    if (SendMessage(PSM_GETTABCONTROL) != 0)
        MovePagesToPageRect(false);
    m_resizer.Resize(this);
}

void ZRResizingPropertySheet::OnPaint()
{
    // By the first paint the book has placed its pages.
    TakeInitialPage();
    wxDC* dc = zr::CurrentPaintDC(this);
    if (dc == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_rcGrip = zr::SizeGripRect(client);
    zr::DrawSizeGrip(*dc, m_rcGrip);
}

LRESULT ZRResizingPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CBCGPPropertySheet::WindowProc(message, wParam, lParam);
    if (message == WM_COMMAND && HIWORD(wParam) == 0 &&
        (LOWORD(wParam) == ID_WIZBACK || LOWORD(wParam) == ID_WIZNEXT ||
         LOWORD(wParam) == ID_WIZFINISH))
        MovePagesToPageRect(true);
    return result;
}

BOOL ZRResizingPropertySheet::DestroyWindow()
{
    // The rectangle is read while the window is still there.
    SaveSize();
    return CBCGPPropertySheet::DestroyWindow();
}

void ZRResizingPropertySheet::OnDestroy()
{
    m_resizer.Purge();
    m_resizer.SetInitialSize(0, 0);
    m_rcGrip.SetRectEmpty();
    m_fixedLayout.Release();
}
