// Scope: rendering a view on the off-screen context: the number of antialiasing passes and
// their jitter, the accumulated picture, the stored picture shown for an unchanged view, the
// render-mode change and its message, the fallbacks to mode 4, the deferred antialiasing
// timer, cancelling the passes, the preset of the design renderer while it accumulates, and
// highlight drawing.
#include "ViewRenderFixture.h"

#include "CWinApp.h"
#include "RenderModeFixture.h"
#include "ZRDesignEnumerator.h"
#include "ZRProgressBar.h"

#include <cmath>

namespace
{

using viewrendertest::FillViewRect;
using viewrendertest::ProbeRenderer;
using viewrendertest::ViewRenderTest;

// A design renderer that records the preset mode of each of its frames and draws nothing.
class DesignPresetProbe : public ZRDesignEnumerator
{
public:
    explicit DesignPresetProbe(ZRDisplayInterface* di) : ZRDesignEnumerator(di) {}
    bool IsSupported() override { return true; }
    bool IsSlowRenderer() override { return slow; }
    void Enumerate() override { presets.push_back(GetPresetMode()); }
    bool slow = false;
    std::vector<int> presets;
};

ZREnumerator* MakeDesignPresetProbe(ZRDisplayInterface* di)
{
    return new DesignPresetProbe(di);
}

// A square whose edges fall inside pixels, so antialiasing greys them.
void DrawOffGridSquare(ProbeRenderer&)
{
    FillViewRect(-0.413, -0.377, 0.391, 0.402, 1, 1, 1);
}

TEST_F(ViewRenderTest, QualityGivesThePassCountAndOnlyLaterPassesAreJittered)
{
    ProbeRenderer* probe = Probe(3);
    const struct
    {
        int quality;
        int passes;
    } cases[] = {{-3, 1}, {0, 1}, {3, 8}, {9, 64}};
    for (const auto& c : cases)
    {
        ZRDisplayInterface::m_nAntiAliasQuality = c.quality;
        probe->passes.clear();
        probe->jitters.clear();
        m_view->SetBmpDirtyFlag(true, false);
        RenderNow(ZRViewInfo::ANTIALIAS_NOW);
        ASSERT_EQ(probe->Frames(), c.passes) << "quality " << c.quality;
        EXPECT_EQ(probe->passes.front(), 0);
        EXPECT_EQ(probe->passes.back(), c.passes - 1);
        EXPECT_EQ(probe->jitters.front(), std::make_pair(0.0, 0.0));
        for (size_t i = 1; i < probe->jitters.size(); ++i)
        {
            EXPECT_LE(std::fabs(probe->jitters[i].first), 1.0);
            EXPECT_LE(std::fabs(probe->jitters[i].second), 1.0);
            EXPECT_NE(probe->jitters[i], std::make_pair(0.0, 0.0));
        }
        // Afterwards the view and the renderer are back to plain rendering.
        EXPECT_EQ(m_view->m_dJitterX, 0.0);
        EXPECT_EQ(probe->GetAntiAliasPasses(), 0);
        EXPECT_EQ(probe->GetCurrentAntiAliasPass(), -1);
        m_view->MakeNotCurrent();
    }
}

TEST_F(ViewRenderTest, PassesAccumulateToTheirMean)
{
    ZRDisplayInterface::m_nAntiAliasQuality = 3;
    Probe(3)->draw = [](ProbeRenderer& r)
    {
        const float grey = static_cast<float>(r.GetCurrentAntiAliasPass()) / 7.0f;
        glClearColor(grey, grey, grey, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    RenderNow(ZRViewInfo::ANTIALIAS_NOW);
    for (int c : Pixel(31, 9))
        EXPECT_NEAR(c, 127.5, 1.5);
}

TEST_F(ViewRenderTest, AntialiasedPicturesRepeatAndOnePassIsThePlainPicture)
{
    Probe(3)->draw = &DrawOffGridSquare;
    RenderNow(ZRViewInfo::ANTIALIAS_NONE);
    const auto plain = ReadRGB(0, 0, 64, 64);

    ZRDisplayInterface::m_nAntiAliasQuality = 0;
    m_view->SetBmpDirtyFlag(true, false);
    m_view->Render(nullptr, ZRViewInfo::ANTIALIAS_NOW);
    EXPECT_EQ(ReadRGB(0, 0, 64, 64), plain);

    ZRDisplayInterface::m_nAntiAliasQuality = 3;
    m_view->SetBmpDirtyFlag(true, false);
    m_view->Render(nullptr, ZRViewInfo::ANTIALIAS_NOW);
    const auto first = ReadRGB(0, 0, 64, 64);
    m_view->SetBmpDirtyFlag(true, false);
    m_view->Render(nullptr, ZRViewInfo::ANTIALIAS_NOW);
    EXPECT_EQ(ReadRGB(0, 0, 64, 64), first);
    // The jittered passes grey the edges the plain picture cuts hard.
    EXPECT_NE(first, plain);
    int greys = 0;
    for (unsigned char c : first)
        greys += c > 10 && c < 245;
    EXPECT_GT(greys, 0);
}

TEST_F(ViewRenderTest, AntialiasedRendersOfADesignViewRunInTheAntialiasedPreset)
{
    m_di->RemoveRenderer(12);
    const auto former = ZRDisplayInterface::SetRendererClass(12, &MakeDesignPresetProbe);
    auto* design = static_cast<DesignPresetProbe*>(m_di->CreateRenderer(12));
    ZRDisplayInterface::SetRendererClass(12, former);
    m_view->SetRenderMode(12);
    ASSERT_EQ(design, m_view->GetRenderer());
    ZRDisplayInterface::m_nAntiAliasQuality = 1;
    ASSERT_TRUE(m_view->MakeCurrent());

    // Fast renderers accumulate their antialiased pictures; slow ones render them in one go.
    const struct
    {
        bool slow;
        ZRViewInfo::EAntialiasingMode mode;
        int preset;
    } cases[] = {
        {false, ZRViewInfo::ANTIALIAS_NOW, 3}, {false, ZRViewInfo::ANTIALIAS_NONE, 0},
        {true, ZRViewInfo::ANTIALIAS_NOW, 3},  {true, ZRViewInfo::ANTIALIAS_LATER, 3},
        {true, ZRViewInfo::ANTIALIAS_NONE, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.slow << " " << c.mode);
        design->slow = c.slow;
        design->presets.clear();
        m_view->SetBmpDirtyFlag(true, false);
        m_view->Render(nullptr, c.mode);
        ASSERT_FALSE(design->presets.empty());
        for (int preset : design->presets)
            EXPECT_EQ(c.preset, preset);
        EXPECT_EQ(0, design->GetPresetMode());
    }
    m_view->KillAntialiasTimer();
}

TEST_F(ViewRenderTest, AnUnchangedPictureIsShownFromTheStoreWithoutRendering)
{
    ProbeRenderer* probe = Probe(3);
    probe->draw = [](ProbeRenderer&) { FillViewRect(-0.5, -0.5, 0.5, 0.5, 1, 0, 0); };
    RenderNow(ZRViewInfo::ANTIALIAS_NONE);
    EXPECT_FALSE(m_view->IsBmpDirty());
    const auto picture = ReadRGB(0, 0, 64, 64);
    // Something drawn over the picture (a highlight) goes with the next repaint.
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (auto mode : {ZRViewInfo::ANTIALIAS_NOW, ZRViewInfo::ANTIALIAS_LATER,
                      ZRViewInfo::ANTIALIAS_NONE})
    {
        m_view->Render(nullptr, mode);
        EXPECT_EQ(probe->Frames(), 1) << mode;
        EXPECT_EQ(ReadRGB(0, 0, 64, 64), picture) << mode;
    }
}

TEST_F(ViewRenderTest, ANewRenderModeDirtiesThePictureAndTellsTheFrameOnce)
{
    m_view->SetBmpDirtyFlag(false, false);
    m_view->SetRenderMode(3);
    EXPECT_TRUE(m_di->frame.messages.empty());
    EXPECT_FALSE(m_view->IsBmpDirty());

    m_view->SetBmpDirtyFlag(true, true);
    m_view->SetBmpDirtyFlag(false, false);
    m_view->SetRenderMode(4);
    EXPECT_EQ(m_di->frame.messages, std::vector<UINT>{0x41Eu});
    EXPECT_TRUE(m_view->IsBmpDirty());
    EXPECT_FALSE(m_view->IsSlowRendererFallback());

    m_view->StoreRenderMode();
    m_view->SetRenderMode(12);
    m_view->RestoreRenderMode();
    EXPECT_EQ(m_view->GetRenderMode(), 4);
    EXPECT_EQ(m_view->GetStoredRenderMode(), -1);
    EXPECT_EQ(m_di->frame.messages.size(), 3u);
    m_view->RestoreRenderMode();
    EXPECT_EQ(m_di->frame.messages.size(), 3u);
}

TEST_F(ViewRenderTest, AnUnsupportedRendererFallsBackToModeFourWithOneMessage)
{
    Probe(12)->supported = false;
    m_view->m_eRenderMode = 12;
    RenderNow(ZRViewInfo::ANTIALIAS_NONE);
    EXPECT_EQ(m_view->GetRenderMode(), 4);
    EXPECT_EQ(m_di->frame.messages, std::vector<UINT>{0x41Eu});
    EXPECT_EQ(Probe(12)->Frames(), 0);
    EXPECT_EQ(Probe(4)->Frames(), 1);
}

TEST_F(ViewRenderTest, ASlowRendererAskedToFallBackRendersModeFour)
{
    Probe(8)->slow = true;
    m_view->m_eRenderMode = 8;
    m_view->SetBmpDirtyFlag(true, true);
    RenderNow(ZRViewInfo::ANTIALIAS_NONE);
    EXPECT_EQ(m_view->GetRenderMode(), 4);
    EXPECT_FALSE(m_view->IsSlowRendererFallback());
    EXPECT_EQ(Probe(8)->Frames(), 0);
    EXPECT_EQ(Probe(4)->Frames(), 1);
    EXPECT_EQ(m_di->frame.messages, std::vector<UINT>{0x41Eu});

    // Without the request the slow renderer renders once, also when antialiasing is asked.
    m_view->m_eRenderMode = 8;
    m_view->SetBmpDirtyFlag(true, false);
    m_view->Render(nullptr, ZRViewInfo::ANTIALIAS_NOW);
    EXPECT_EQ(Probe(8)->Frames(), 1);
    EXPECT_EQ(m_view->GetRenderMode(), 8);
}

TEST_F(ViewRenderTest, DeferredAntialiasingStartsTheTimerAsTheSettingSays)
{
    Probe(12)->presentation = true;
    const struct
    {
        EAntiAliasMode setting;
        RENDER_MODE mode;
        bool timer;
    } cases[] = {{ANTIALIAS_PRESENTATION, 3, false}, {ANTIALIAS_PRESENTATION, 12, true},
                 {ANTIALIAS_ALL, 3, true}, {ANTIALIAS_OFF, 12, false}};
    for (const auto& c : cases)
    {
        ZRDisplayInterface::m_eAntiAliasMode = c.setting;
        m_view->m_eRenderMode = c.mode;
        m_view->SetBmpDirtyFlag(true, false);
        RenderNow(ZRViewInfo::ANTIALIAS_LATER);
        m_view->MakeNotCurrent();
        EXPECT_EQ(HadTimer(*m_view, m_wnd), c.timer) << c.setting << " " << c.mode;
    }
    // A plain render cancels a pending one; an animation's timer is left alone.
    ZRDisplayInterface::m_eAntiAliasMode = ANTIALIAS_ALL;
    m_view->SetBmpDirtyFlag(true, false);
    RenderNow(ZRViewInfo::ANTIALIAS_LATER);
    m_view->Render(nullptr, ZRViewInfo::ANTIALIAS_NONE);
    EXPECT_FALSE(HadTimer(*m_view, m_wnd));
    m_view->m_bAnimationTimer = true;
    m_view->SetAntialiasTimer();
    EXPECT_FALSE(HadTimer(*m_view, m_wnd));
    m_view->m_bAnimationTimer = false;
}

// The main window of the cancel test: it hands the progress bars its cancel flag.
class CancelMainWnd : public CWnd
{
public:
    bool cancelled = false;
    unsigned created = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == ZR_WM_PROGRESSBAR_CREATE)
        {
            auto* params = reinterpret_cast<ZRProgressBarParams*>(wParam);
            if (params->cancelFlagAddress != nullptr)
                *params->cancelFlagAddress = &cancelled;
            lastText = params->text;
            ++created;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    ZRString lastText;
};

TEST_F(ViewRenderTest, CancellingThePassesShowsThePreviousPictureAndStopsEveryTimer)
{
    CWinApp app("ViewRenderTest");
    CancelMainWnd mainWnd;
    ASSERT_TRUE(mainWnd.CreateHandle());
    app.m_pMainWnd = &mainWnd;
    CWnd otherWnd;
    ASSERT_TRUE(otherWnd.CreateHandle());
    ZRViewInfo other(&otherWnd, m_di.get(), ZRViewInfo::VIEW_FRONT, 3);

    ProbeRenderer* probe = Probe(3);
    probe->draw = [](ProbeRenderer&) { FillViewRect(-0.5, -0.5, 0.5, 0.5, 1, 0, 0); };
    RenderNow(ZRViewInfo::ANTIALIAS_NONE);
    const auto previous = ReadRGB(0, 0, 64, 64);

    m_view->SetAntialiasTimer();
    other.SetAntialiasTimer();
    probe->draw = [](ProbeRenderer&) { FillViewRect(-1, -1, 1, 1, 0, 1, 0); };
    probe->afterFrame = [&](ProbeRenderer& r)
    {
        if (r.GetCurrentAntiAliasPass() == 2)
            mainWnd.cancelled = true;
    };
    probe->passes.clear();
    ZRDisplayInterface::m_nAntiAliasQuality = 3;
    m_view->SetBmpDirtyFlag(true, false);
    m_view->Render(nullptr, ZRViewInfo::ANTIALIAS_NOW);
    EXPECT_EQ(probe->passes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ReadRGB(0, 0, 64, 64), previous);
    EXPECT_FALSE(HadTimer(*m_view, m_wnd));
    EXPECT_FALSE(HadTimer(other, otherWnd));
    EXPECT_EQ(mainWnd.created, 1u);
    EXPECT_FALSE(mainWnd.lastText.IsEmpty());
    m_view->MakeNotCurrent();
    app.m_pMainWnd = nullptr;
}

TEST_F(ViewRenderTest, HighlightsAreDrawnOnlyWithASelectionMode)
{
    rendermodetest::RecNode node(1);
    ZRNodeList list;
    list.Append(&node);
    ProbeRenderer* probe = Probe(3);
    RenderNow(ZRViewInfo::ANTIALIAS_NONE);
    const auto picture = ReadRGB(0, 0, 64, 64);
    const bool clipSetting = ZRDisplayInterface::m_bEnableClipPlanes;

    m_di->SetSelectionMode(0);
    m_view->RenderNodeList(3, &node, nullptr);
    m_view->RenderNodeList(3, &list, nullptr);
    m_view->BeginRender(3);
    EXPECT_EQ(m_di->GetRenderSelectionRenderer(), nullptr);
    m_view->EndRender();
    EXPECT_EQ(probe->highlighted, 0);
    EXPECT_EQ(ReadRGB(0, 0, 64, 64), picture);

    m_di->SetSelectionMode(1);
    m_view->RenderNodeList(3, &node, nullptr);
    EXPECT_EQ(probe->highlighted, 1);
    EXPECT_EQ(Pixel(32, 32), (std::array<int, 3>{0, 0, 255}));
    m_view->RenderNodeList(3, &list, nullptr);
    EXPECT_EQ(probe->highlighted, 2);
    m_view->BeginRender(3);
    EXPECT_EQ(m_di->GetRenderSelectionRenderer(), probe);
    EXPECT_TRUE(ZRDisplayInterface::m_bHiLight);
    EXPECT_FALSE(ZRDisplayInterface::m_bEnableClipPlanes);
    m_view->EndRender();
    EXPECT_EQ(m_di->GetRenderSelectionRenderer(), nullptr);
    EXPECT_FALSE(ZRDisplayInterface::m_bHiLight);
    EXPECT_EQ(ZRDisplayInterface::m_bEnableClipPlanes, clipSetting);
    list.Clear(false);
    m_di->SetSelectionMode(0);
}

} // namespace
