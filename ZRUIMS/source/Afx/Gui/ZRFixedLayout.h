// zr::FixedLayout: takes a window's controls out of its sizer, so that code alone places them.
#pragma once

#include <vector>

class wxSizer;
class wxWindow;

namespace zr
{
// The controls keep the places the sizer gave them, as in a dialog template with fixed
// coordinates; the window no longer lays them out when it is resized or a control is shown or
// hidden. The sizer is kept (deleting it would delete the static boxes of its box sizers with
// it) until Release, when the window's controls are going anyway.
class FixedLayout
{
public:
    FixedLayout() = default;
    FixedLayout(const FixedLayout&) = delete;
    FixedLayout& operator=(const FixedLayout&) = delete;
    ~FixedLayout() { Release(); }

    // Nothing for a window without sizer (or a null one).
    void Fix(wxWindow* window);
    // Deletes the sizers taken.
    void Release();

private:
    std::vector<wxSizer*> m_sizers;
};
} // namespace zr
