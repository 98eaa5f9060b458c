// DemoView: the perspective view of the user-interface demo. Its window is the view canvas that
// shows the display's picture; the scene is rendered again after every size change.
#pragma once

#include "ZRBaseView.h"
#include "ZRCube.h"

#include <functional>

namespace zrdisplay
{
class ViewCanvas;
}

namespace zrdemo
{
class DemoView : public ZRBaseView
{
public:
    // Called once, after the first picture was shown in the window.
    using ShownHandler = std::function<void(DemoView&)>;

    DemoView();

    // Makes the view's window in the frame, its view state looking at the scene box from the
    // front left above in perspective, shaded with hidden lines, and the canvas.
    bool Create(CFrameWnd* frame, CDocument* document, const ZRCube& sceneBox);
    void SetShownHandler(ShownHandler handler) { m_shown = std::move(handler); }

    // Renders the document's display into the view's picture and shows it; nothing while the
    // canvas has no area.
    void RenderNow();
    int FramesRendered() const { return m_nFrames; }
    // Pixels of the shown picture that differ clearly from its top left corner, which is
    // background (the camera leaves a margin around the scene).
    long CountScenePixels() const;
    zrdisplay::ViewCanvas* Canvas() const { return m_pCanvas; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Asks for one render through the thread's queue, once until it ran.
    void PostRender();
    void AimCamera(const ZRCube& box);

    zrdisplay::ViewCanvas* m_pCanvas = nullptr;
    ShownHandler m_shown;
    bool m_bRenderPosted = false;
    int m_nFrames = 0;
};
} // namespace zrdemo
