// The demo's view: camera, canvas and rendering.
#include "DemoView.h"

#include "CFrameWnd.h"
#include "MsgTypes.h"
#include "ZRAngle.h"
#include "Gui/ZRViewCanvas.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zrdemo
{
namespace
{
// The view's own message that asks for a render.
constexpr UINT kRenderMessage = WM_APP + 0x41;
constexpr double kFieldOfViewDegrees = 45.0;

ZRAngle DemoFieldOfView()
{
    ZRAngle fov;
    fov.SetDeg(kFieldOfViewDegrees, false);
    return fov;
}
} // namespace

DemoView::DemoView()
{
    SetViewType(ZRViewInfo::VIEW_PERSP);
}

bool DemoView::Create(CFrameWnd* frame, CDocument* document, const ZRCube& sceneBox)
{
    if (!CView::Create(frame, document) || m_pWxWindow == nullptr)
        return false;
    OnInitialUpdate();
    ZRViewInfo* view = ViewInfo();
    if (view == nullptr)
        return false;
    // Mode 4: shaded faces with their visible edges.
    view->m_eRenderMode = 4;
    // The view's window is the canvas that shows its picture.
    m_pCanvas = dynamic_cast<zrdisplay::ViewCanvas*>(m_pWxWindow);
    if (m_pCanvas == nullptr)
        return false;
    AimCamera(sceneBox);
    // The canvas gives the view its new area first; the render follows through the queue.
    m_pCanvas->Bind(wxEVT_SIZE,
                    [this](wxSizeEvent& event)
                    {
                        event.Skip();
                        PostRender();
                    });
    PostRender();
    return true;
}

void DemoView::AimCamera(const ZRCube& box)
{
    const ZRPoint3D centre = (box.min + box.max) * 0.5;
    const double radius = std::max((box.max - box.min).Length() * 0.5, 1.0);
    const double half = kFieldOfViewDegrees * 0.5 * 3.141592653589793 / 180.0;
    const double distance = radius / std::sin(half) * 1.3;
    // From the front left, somewhat above the walls.
    const ZRPoint3D direction = ZRPoint3D(-0.55, -0.78, 0.42).UnitVec();
    const ZRPoint3D eye = centre + direction * distance;
    ViewInfo()->SetView(eye, centre, ZRPoint3D(0, 0, 1), std::max(distance - 2.0 * radius, 1.0),
                        distance + 2.0 * radius);
    ViewInfo()->SetPerspectiveViewArea(DemoFieldOfView());
}

void DemoView::PostRender()
{
    if (m_bRenderPosted || GetSafeHwnd() == nullptr)
        return;
    m_bRenderPosted = PostMessage(kRenderMessage) != FALSE;
}

void DemoView::RenderNow()
{
    m_bRenderPosted = false;
    ZRViewInfo* view = ViewInfo();
    if (view == nullptr || m_pCanvas == nullptr)
        return;
    const wxSize size = m_pCanvas->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // The opening angle keeps its width when the window's proportions change.
    view->SetPerspectiveViewArea(DemoFieldOfView());
    if (!view->MakeCurrent())
        return;
    view->Render(nullptr, ZRViewInfo::ANTIALIAS_NONE);
    glFinish();
    view->SwapBuffer();
    view->MakeNotCurrent();
    if (++m_nFrames == 1 && m_shown)
        m_shown(*this);
}

long DemoView::CountScenePixels() const
{
    if (m_pCanvas == nullptr || !m_pCanvas->GetPicture().IsOk())
        return 0;
    const wxImage image = m_pCanvas->GetPicture().ConvertToImage();
    const unsigned char* p = image.GetData();
    const long n = long(image.GetWidth()) * image.GetHeight();
    long differing = 0;
    for (long i = 0; i < n; ++i)
    {
        const int d = std::abs(p[i * 3] - p[0]) + std::abs(p[i * 3 + 1] - p[1]) +
                      std::abs(p[i * 3 + 2] - p[2]);
        differing += d > 24;
    }
    return differing;
}

LRESULT DemoView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kRenderMessage)
    {
        RenderNow();
        return 0;
    }
    return ZRBaseView::WindowProc(message, wParam, lParam);
}
} // namespace zrdemo
