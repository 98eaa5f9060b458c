// The toolkit window of an owner-drawn button (folder-internal).
#pragma once

#include "GuiTypes.h"

#include <wx/control.h>

namespace zr
{
// A focusable window that paints through its button object's OnChildNotify (WM_DRAWITEM) and
// turns a press released over it into a button click (wxEVT_BUTTON of its id).
class WxOwnerDrawButton : public wxControl
{
public:
    WxOwnerDrawButton(wxWindow* parent, int id, const wxString& label, const wxPoint& at,
                      const wxSize& size);

    bool AcceptsFocus() const override { return IsEnabled() && IsShown(); }
    bool IsPushed() const { return m_pushed; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    bool m_pushed = false;
};

// Puts an owner-drawn window in the place of the button's toolkit button; FALSE when the button
// has no toolkit window. Nothing happens when it is owner-drawn already.
BOOL MakeButtonOwnerDrawn(CWnd* button);
} // namespace zr
