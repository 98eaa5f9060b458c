// CBCGPRibbonArt: the art provider through which the UI pack's visual manager colours and
// decorates a wxRibbonBar (window code: it includes wx).
#pragma once

#include "PlatformPackExport.h"

#include <wx/ribbon/art.h>

class CBCGPRibbonBar;

// The MSW-style ribbon art in the current visual manager's ribbon colours. After a page's
// background the manager draws over the page (OnDrawRibbonCategory, with the elements' places
// brought up to date first); a button bar's label takes the manager's colour for that button
// (OnFillRibbonButton) where it gives one.
class PLATFORM_PACK_API CBCGPRibbonArt : public wxRibbonMSWArtProvider
{
public:
    explicit CBCGPRibbonArt(CBCGPRibbonBar* pBar);
    wxRibbonArtProvider* Clone() const override;

    // Takes the current visual manager's colours (the toolkit's own without a manager).
    void ApplyVisualManager();

    void DrawPageBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    // Nothing for an empty separator (the toolkit cannot make its picture while the tabs are
    // laid out anew).
    void DrawTabSeparator(wxDC& dc, wxWindow* wnd, const wxRect& rect,
                          double visibility) override;
    void DrawButtonBarButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, wxRibbonButtonKind kind,
                             long state, const wxString& label, const wxBitmap& bitmap_large,
                             const wxBitmap& bitmap_small) override;

private:
    CBCGPRibbonBar* m_pBar;
};
