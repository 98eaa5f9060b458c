// The fixture of the view rendering and off-screen tests: a display interface whose views'
// frame records its messages, a 64 x 64 plan view with a window handle, and a renderer that
// records every frame it is asked for and draws what the test gives it.
#pragma once

#include "CWnd.h"
#include "TestRegistryStore.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRViewInfo.h"
#include "ZRViewTileLayout.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace viewrendertest
{

class RecordingWnd : public CWnd
{
public:
    std::vector<UINT> messages;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_CREATE)
            messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Every view's parent frame is the one recording window.
class FramedInterface : public ZRDisplayInterface
{
public:
    FramedInterface() { EXPECT_TRUE(frame.CreateHandle()); }
    CWnd* GetViewFrame(CWnd*) const override { return const_cast<RecordingWnd*>(&frame); }
    RecordingWnd frame;
};

// Records each frame (jitter and pass of the view at its start) and each highlighted node;
// draws through the test's function after the frame's background.
class ProbeRenderer : public ZREnumerator
{
public:
    explicit ProbeRenderer(ZRDisplayInterface* di) : ZREnumerator(di) {}
    bool IsSupported() override { return supported; }
    bool IsSlowRenderer() override { return slow; }
    bool IsPresentationRenderer() override { return presentation; }
    int GetTileRenderOverlap(const ZRRect&, int) override { return overlap; }
    void SetTileRenderOverlap(int ov) override { usedOverlap = ov; }
    void Enumerate() override
    {
        ZRViewInfo* view = GetViewInfo();
        jitters.emplace_back(view->m_dJitterX, view->m_dJitterY);
        passes.push_back(GetCurrentAntiAliasPass());
        InitEnumeration(GetDrawMode());
        if (draw)
            draw(*this);
        CloseEnumeration(GetDrawMode());
        if (afterFrame)
            afterFrame(*this);
    }
    void ForEach(ZRBaseNode*) override
    {
        ++highlighted;
        glColor3d(0, 0, 1);
        glBegin(GL_QUADS);
        glVertex2d(-1, -1);
        glVertex2d(1, -1);
        glVertex2d(1, 1);
        glVertex2d(-1, 1);
        glEnd();
    }
    int Frames() const { return static_cast<int>(passes.size()); }

    bool supported = true;
    bool slow = false;
    bool presentation = false;
    int overlap = 0;
    int usedOverlap = -1;
    int highlighted = 0;
    std::vector<std::pair<double, double>> jitters;
    std::vector<int> passes;
    std::function<void(ProbeRenderer&)> draw;
    std::function<void(ProbeRenderer&)> afterFrame;
};

inline ZREnumerator* MakeProbeRenderer(ZRDisplayInterface* di)
{
    return new ProbeRenderer(di);
}

// A rectangle of view units in a colour, over the frame's background.
inline void FillViewRect(double x0, double y0, double x1, double y1, float r, float g, float b)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glColor3f(r, g, b);
    glBegin(GL_QUADS);
    glVertex2d(x0, y0);
    glVertex2d(x1, y0);
    glVertex2d(x1, y1);
    glVertex2d(x0, y1);
    glEnd();
}

class ViewRenderTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        setenv("LP_NUM_THREADS", "2", 0);
        RegistryStoreTest::SetUp();
        m_background = ZRColorValues::m_Background;
        ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
        m_quality = ZRDisplayInterface::m_nAntiAliasQuality;
        m_aaMode = ZRDisplayInterface::m_eAntiAliasMode;
        m_di = std::make_unique<FramedInterface>();
        m_di->GLInitialize();
        ASSERT_TRUE(m_wnd.CreateHandle());
        m_view = std::make_unique<ZRViewInfo>(&m_wnd, m_di.get(), ZRViewInfo::VIEW_PLAN, 3);
        ASSERT_NE(ZRViewInfo::s_hRC, nullptr);
        m_view->SetView(ZRPoint3D(0, 0, 0), -10.0, 10.0);
        m_view->SetScreenArea(ZRRect(0, 0, 64, 64));
        m_view->SetViewArea(ZRRect(-1, -1, 1, 1), false);
        for (RENDER_MODE mode : {3, 4, 8, 12})
            Probe(mode);
        m_di->frame.messages.clear();
    }
    void TearDown() override
    {
        if (ZRViewInfo::s_hCurrentRC != nullptr)
            m_view->MakeNotCurrent();
        m_view.reset();
        m_di.reset();
        ZRColorValues::m_Background = m_background;
        ZRDisplayInterface::m_nAntiAliasQuality = m_quality;
        ZRDisplayInterface::m_eAntiAliasMode = m_aaMode;
        ZRViewInfo::s_nPBufferMaxSide = kZRPBufferMaxSide;
        RegistryStoreTest::TearDown();
    }

    // The probe of a mode, made on first use.
    ProbeRenderer* Probe(RENDER_MODE mode)
    {
        if (auto* p = dynamic_cast<ProbeRenderer*>(m_di->GetRenderer(mode)))
            return p;
        const auto former = ZRDisplayInterface::SetRendererClass(mode, &MakeProbeRenderer);
        auto* probe = static_cast<ProbeRenderer*>(m_di->CreateRenderer(mode));
        ZRDisplayInterface::SetRendererClass(mode, former);
        return probe;
    }

    // One render of the view with its context current, left current for reading.
    void RenderNow(ZRViewInfo::EAntialiasingMode mode)
    {
        ASSERT_TRUE(m_view->MakeCurrent());
        m_view->Render(nullptr, mode);
    }

    bool HadTimer(ZRViewInfo& view, CWnd& wnd)
    {
        return ::KillTimer(wnd.GetSafeHwnd(), reinterpret_cast<UINT_PTR>(&view)) != FALSE;
    }

    // The current framebuffer's RGB bytes at the rectangle, bottom row first.
    static std::vector<unsigned char> ReadRGB(int x, int y, int w, int h)
    {
        std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }
    static std::array<int, 3> Pixel(int x, int y)
    {
        const auto p = ReadRGB(x, y, 1, 1);
        return {p[0], p[1], p[2]};
    }

    CWnd m_wnd;
    std::unique_ptr<FramedInterface> m_di;
    std::unique_ptr<ZRViewInfo> m_view;
    ZRColor m_background;
    int m_quality = 0;
    EAntiAliasMode m_aaMode = ANTIALIAS_OFF;
};

} // namespace viewrendertest
