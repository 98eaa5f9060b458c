// Controls taken out of their window's sizer.
#include "ZRFixedLayout.h"

#include <wx/sizer.h>
#include <wx/window.h>

void zr::FixedLayout::Fix(wxWindow* window)
{
    if (window == nullptr || window->GetSizer() == nullptr)
        return;
    wxSizer* sizer = window->GetSizer();
    window->SetSizer(nullptr, false);
    // Laid out without a sizer, the window lays out nothing; without it a top-level window
    // with a single control would stretch that control over its client area.
    window->SetAutoLayout(true);
    m_sizers.push_back(sizer);
}

void zr::FixedLayout::Release()
{
    for (wxSizer* sizer : m_sizers)
        delete sizer;
    m_sizers.clear();
}
