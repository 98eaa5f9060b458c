// The item resizer of property sheets and pages.
#include "ZRDlgItemResizer.h"

#include "CWnd.h"
#include "ZRResizeRules.h"

#include <wx/toplevel.h>
#include <wx/window.h>

ZRDlgItemResizer::ZRDlgItemResizer() = default;

ZRDlgItemResizer::~ZRDlgItemResizer() = default;

void ZRDlgItemResizer::Add(CWnd* control, UINT flags)
{
    if (flags == 0 || control == nullptr || control->m_pWxWindow == nullptr)
        return;
    wxWindow* window = control->m_pWxWindow;
    const wxRect r = window->GetRect();
    if ((m_nInitialWidth == 0 || m_nInitialHeight == 0) && window->GetParent() != nullptr)
    {
        const wxSize client = window->GetParent()->GetClientSize();
        m_nInitialWidth = client.x;
        m_nInitialHeight = client.y;
    }
    m_entries.push_back(std::make_unique<Entry>(
        Entry{flags, control->GetSafeHwnd(), CRect(r.x, r.y, r.x + r.width, r.y + r.height)}));
}

void ZRDlgItemResizer::Add(CWnd* parent, int controlId, UINT flags)
{
    if (parent != nullptr)
        Add(parent->GetDlgItem(controlId), flags);
}

void ZRDlgItemResizer::SetInitialSize(int cx, int cy)
{
    m_nInitialWidth = cx;
    m_nInitialHeight = cy;
}

void ZRDlgItemResizer::Resize(CWnd* parent)
{
    wxWindow* window = parent != nullptr ? parent->m_pWxWindow : nullptr;
    if (window == nullptr || m_nInitialWidth == 0 || m_nInitialHeight == 0)
        return;
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(window); top != nullptr && top->IsIconized())
        return;
    const wxSize size = window->GetClientSize();
    const RECT client{0, 0, size.x, size.y};
    window->Freeze();
    for (const auto& entry : m_entries)
    {
        CWnd* control = CWnd::FromHandle(entry->hWnd);
        wxWindow* item = control != nullptr ? control->m_pWxWindow : nullptr;
        if (item == nullptr)
            continue;
        const wxRect r = item->GetRect();
        // The old place is painted again.
        window->RefreshRect(r);
        const zr::ResizerPlacement placement =
            zr::LayoutResizerItem(entry->initial, RECT{r.x, r.y, r.x + r.width, r.y + r.height},
                                  entry->flags, SIZE{m_nInitialWidth, m_nInitialHeight}, client);
        if (!placement.visible)
        {
            item->Hide();
            continue;
        }
        if ((entry->flags & zr::kResizerHideOutside) != 0 && !item->IsShown())
            item->Show();
        const RECT& n = placement.rect;
        item->SetSize(n.left, n.top, n.right - n.left, n.bottom - n.top, wxSIZE_ALLOW_MINUS_ONE);
    }
    window->Thaw();
}

void ZRDlgItemResizer::Purge()
{
    m_entries.clear();
}
