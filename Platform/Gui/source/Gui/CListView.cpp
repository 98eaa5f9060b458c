// CListView: the view's list control, its messages routed through the view first.
#include "CListView.h"

#include "CListCtrl.h"
#include "WxWindowLink.h"

#include <wx/sizer.h>
#include <wx/window.h>

IMPLEMENT_DYNAMIC(CListView, CView)

// The list control of a view: its window procedure is the view's.
class CListView::ListWindow : public CListCtrl
{
public:
    explicit ListWindow(CListView* view) : m_pView(view) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OwnWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return CListCtrl::DefWindowProc(message, wParam, lParam);
    }

private:
    CListView* m_pView;
};

LRESULT CListView::ListWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    const HWND own = GetSafeHwnd();
    const bool reflected = message == WM_REFLECT_BASE + WM_NOTIFY;
    if ((message != WM_NOTIFY && !reflected) || header == nullptr || own == nullptr ||
        header->hwndFrom != own)
        return m_pView->WindowProc(message, wParam, lParam);
    // The list's notifications are the view's: its handle and id.
    const UINT_PTR id = header->idFrom;
    header->hwndFrom = m_pView->GetSafeHwnd();
    header->idFrom = static_cast<UINT_PTR>(m_pView->GetDlgCtrlID());
    LRESULT handled = m_pView->WindowProc(message, wParam, lParam);
    if (reflected && handled == 0)
    {
        // Passed on: the view's parent gets it (not the list's parent, the view).
        CWnd* parent = m_pView->GetParent();
        const LRESULT answer =
            parent != nullptr ? parent->SendMessage(WM_NOTIFY, header->idFrom, lParam) : 0;
        if (wParam != 0)
            *reinterpret_cast<LRESULT*>(wParam) = answer;
        handled = 1;
    }
    header->hwndFrom = own;
    header->idFrom = id;
    return handled;
}

CListView::CListView() : m_pList(std::make_unique<ListWindow>(this)) {}

CListView::~CListView()
{
    // The toolkit control calls back into the list object: it goes first.
    if (m_pList->m_pWxWindow != nullptr)
        zr::DestroyWxWindow(m_pList.get());
}

CListCtrl& CListView::GetListCtrl() const
{
    return *m_pList;
}

wxWindow* CListView::CreateViewWindow(wxWindow* parent)
{
    m_dwStyle |= LVS_REPORT;
    auto* window = new wxWindow(parent, wxID_ANY);
    // The list is made as a child of this view's window, so the view must own it now.
    zr::AttachWxWindow(this, window);
    const wxSize size = window->GetClientSize();
    if (m_pList->Create(m_dwStyle | WS_CHILD | WS_VISIBLE,
                        RECT{0, 0, size.GetWidth(), size.GetHeight()}, this, 0xFFFF))
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_pList->m_pWxWindow, 1, wxEXPAND);
        window->SetSizer(sizer);
    }
    return window;
}

LRESULT CListView::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
        return CView::DefWindowProc(message, wParam, lParam);
    return m_pList->OwnWindowProc(message, wParam, lParam);
}

void CListView::OnDraw(CDC*) {}
