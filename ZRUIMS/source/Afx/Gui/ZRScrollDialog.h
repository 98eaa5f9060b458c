// ZRScrollDialog, a dialog page that scrolls its contents when its parent makes it smaller
// than it was when it opened, with a size grip in its bottom-right corner.
#pragma once

#include "ZRUIMSExport.h"

#include <wx/panel.h>

class ZRGripper;

// The page keeps its own positions and moves its children itself (a wxScrolledWindow would
// compute ranges and page steps of its own). The page scrolls in lines of 4 pixels and columns of 8 pixels. Its ranges are what the
// client area lacks of the initial one; a page down or up moves by the whole range. The grip
// shows only while nothing needs scrolling, the top-level window is not maximised and the
// page does not say never to show it (run-time dialogs never do).
class ZRUIMS_API ZRScrollDialog : public wxPanel
{
public:
    static constexpr int kLine = 4;
    static constexpr int kColumn = 8;

    explicit ZRScrollDialog(bool scrolling = true);
    ~ZRScrollDialog() override;

    // Makes the page as a child of the parent with the client size given.
    bool CreatePage(wxWindow* parent, const wxSize& clientSize, long style = wxTAB_TRAVERSAL);
    // Takes the initial client area and makes the grip (with scrolling on).
    virtual bool OnInitDialog();

    bool IsScrolling() const { return m_bScrolling; }
    int GetVertRange() const { return m_nVertRange; }
    int GetHorzRange() const { return m_nHorzRange; }
    int GetVertPos() const { return m_nVertPos; }
    int GetHorzPos() const { return m_nHorzPos; }
    ZRGripper* GetGripper() const { return m_pGripper; }
    void SetNeverShowGrip(bool never) { m_bNeverShowGrip = never; }

    // The scroll codes (wxEVT_SCROLLWIN_TOP ... _THUMBRELEASE) with the thumb position.
    void ScrollVert(wxEventType code, int thumb);
    void ScrollHorz(wxEventType code, int thumb);

protected:
    void ResetScrollbars();
    void SetupScrollbars();

private:
    void OnSize(wxSizeEvent& event);
    void OnScrollWin(wxScrollWinEvent& event);
    // Moves the position by step (in lines or columns) within 0 and maximum.
    static int Step(wxEventType code, int thumb, int position, int page, int maximum);
    void ApplyPosition();

    int m_nHorzRange = 0;
    int m_nVertRange = 0;
    int m_nVertMax = 0;
    int m_nHorzMax = 0;
    int m_nVertPos = 0;
    int m_nHorzPos = 0;
    bool m_bScrolling;
    wxSize m_initialClient;
    bool m_bInitialized = false;
    bool m_bNeverShowGrip = false;
    ZRGripper* m_pGripper = nullptr;
};
