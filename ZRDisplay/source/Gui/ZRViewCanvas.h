// The window that shows a view's picture: it copies the view's image when the view swaps and
// repaints exposures from that copy, without rendering again.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRViewCanvasLink.h"

#include <wx/bitmap.h>
#include <wx/window.h>

class CWnd;
class ZRViewInfo;

namespace zrdisplay
{

// Attaches itself to the view for its lifetime; a size change gives the view the new screen
// area (which re-makes its image). When the view's window object has no toolkit window yet,
// the canvas becomes that window: the view's invalidations and client rectangle are the
// canvas's then (the window object must outlive its view, as it does as the view's owner).
class ZRDISPLAY_API ViewCanvas : public wxWindow, public ViewCanvasLink
{
public:
    ViewCanvas(wxWindow* parent, ZRViewInfo* view);
    ~ViewCanvas() override;

    // Copies the view's image (its context must be current) and repaints now.
    void Present() override;
    // Repaints at the next idle time from the last copy.
    void Invalidate() override;
    // Keeps showing the last copy; sizes no longer reach a view, and the view's window object
    // is let go.
    void ViewGone() override;

    ZRViewInfo* GetView() const { return m_pView; }
    // The last copy of the view's image.
    const wxBitmap& GetPicture() const { return m_picture; }
    // How many paints the window has had.
    unsigned GetPaintCount() const { return m_nPaints; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    // Gives the view the canvas's client area.
    void UpdateScreenArea();

    ZRViewInfo* m_pView;
    // The view's window object joined to this canvas (null when the canvas did not join it).
    CWnd* m_pJoinedWnd = nullptr;
    wxBitmap m_picture;
    unsigned m_nPaints = 0;
};

} // namespace zrdisplay
