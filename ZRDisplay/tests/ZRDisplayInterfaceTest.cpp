// Scope: the display interface without GL: the mode table with fake renderers, the renderer
// and selector maps, render-mode store and restore, antialiasing timers, slave views, the
// daylight values and the process defaults of new documents.
#include "ZRDisplayInterface.h"

#include "CWnd.h"
#include "MsgApi.h"
#include "ZRAnimation.h"
#include "ZREnumerator.h"
#include "ZRViewCanvasLink.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> g_calls;

// A renderer that records its life cycle under its mode number.
class FakeRenderer : public ZREnumerator
{
public:
    FakeRenderer(ZRDisplayInterface* di, int mode) : ZREnumerator(di), m_nMode(mode) { ++s_nLive; }
    ~FakeRenderer() override { --s_nLive; }
    void ReadSettings() override { g_calls.push_back("read " + std::to_string(m_nMode)); }
    void Initialize() override
    {
        ZREnumerator::Initialize();
        g_calls.push_back("init " + std::to_string(m_nMode));
    }
    void Terminate() override
    {
        ZREnumerator::Terminate();
        g_calls.push_back("term " + std::to_string(m_nMode));
    }

    static int s_nLive;
    int m_nMode;
};
int FakeRenderer::s_nLive = 0;

template <int Mode> ZREnumerator* MakeFake(ZRDisplayInterface* di)
{
    return new FakeRenderer(di, Mode);
}

template <int Mode> ZREnumerator* MakeFakeSelector(ZRDisplayInterface* di, int kind)
{
    return new FakeRenderer(di, 100 + Mode * 10 + kind);
}

// Fills every row of the table with fakes and puts the library's own rows back afterwards.
class ModeTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        const ZRDisplayInterface::RendererClass classes[] = {
            MakeFake<0>,  MakeFake<1>,  MakeFake<2>,  MakeFake<3>, MakeFake<4>,  MakeFake<5>,
            nullptr,      nullptr,      MakeFake<8>,  MakeFake<9>, MakeFake<10>, MakeFake<11>,
            MakeFake<12>, MakeFake<13>, MakeFake<14>, MakeFake<15>};
        for (int mode = 0; mode < ZRDisplayInterface::kRenderModeCount; ++mode)
            m_formerRenderers[mode] = ZRDisplayInterface::SetRendererClass(mode, classes[mode]);
        const ZRDisplayInterface::SelectorClass selectors[] = {nullptr,
                                                               nullptr,
                                                               MakeFakeSelector<2>,
                                                               MakeFakeSelector<3>,
                                                               MakeFakeSelector<4>,
                                                               MakeFakeSelector<5>,
                                                               MakeFakeSelector<6>,
                                                               MakeFakeSelector<7>};
        for (int mode = 0; mode < ZRDisplayInterface::kSelectionModeCount; ++mode)
            m_formerSelectors[mode] = ZRDisplayInterface::SetSelectorClass(mode, selectors[mode]);
    }
    void TearDown() override
    {
        for (int mode = 0; mode < ZRDisplayInterface::kRenderModeCount; ++mode)
            ZRDisplayInterface::SetRendererClass(mode, m_formerRenderers[mode]);
        for (int mode = 0; mode < ZRDisplayInterface::kSelectionModeCount; ++mode)
            ZRDisplayInterface::SetSelectorClass(mode, m_formerSelectors[mode]);
    }

    ZRDisplayInterface::RendererClass m_formerRenderers[ZRDisplayInterface::kRenderModeCount] = {};
    ZRDisplayInterface::SelectorClass m_formerSelectors[ZRDisplayInterface::kSelectionModeCount] =
        {};
};

TEST_F(ModeTableTest, AFreshInterfaceHasRenderersForEveryModeButSixAndSeven)
{
    ZRDisplayInterface di;
    for (int mode = -1; mode <= 16; ++mode)
    {
        const bool expected = mode >= 0 && mode <= 15 && mode != 6 && mode != 7;
        EXPECT_EQ(expected, di.GetRenderer(mode) != nullptr) << mode;
        EXPECT_EQ(expected, di.GLIsRenderModeSupported(mode)) << mode;
    }
    EXPECT_EQ(nullptr, di.GetRenderer(6));
    EXPECT_FALSE(di.GLIsRenderModeSupported(7));
    EXPECT_EQ(nullptr, di.CreateRenderer(7));
    EXPECT_EQ(nullptr, di.CreateRenderer(99));
    // Selectors for modes 2 to 7, objects with kinds 0, 1, 2; nothing is initialised yet.
    for (int mode = 0; mode < 8; ++mode)
        EXPECT_EQ(mode >= 2, di.GetSelector(mode) != nullptr) << mode;
    EXPECT_EQ(142, static_cast<FakeRenderer*>(di.GetSelector(4))->m_nMode);
    EXPECT_EQ(170, static_cast<FakeRenderer*>(di.GetSelector(7))->m_nMode);
    EXPECT_EQ(nullptr, di.CreateSelector(1));
    EXPECT_FALSE(di.GetRenderer(3)->IsInitialized());
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(ModeTableTest, RenderersAreReplacedRemovedAndDeletedWithoutLeaks)
{
    const int before = FakeRenderer::s_nLive;
    {
        ZRDisplayInterface di;
        EXPECT_EQ(before + 14 + 6, FakeRenderer::s_nLive);
        ZREnumerator* old = di.GetRenderer(3);
        old->Initialize();
        g_calls.clear();
        // Recreating a mode must not leak the renderer it replaces.
        ZREnumerator* fresh = di.CreateRenderer(3);
        EXPECT_NE(old, fresh);
        EXPECT_EQ(fresh, di.GetRenderer(3));
        EXPECT_EQ(std::vector<std::string>{"term 3"}, g_calls);
        EXPECT_EQ(before + 20, FakeRenderer::s_nLive);
        EXPECT_TRUE(di.RemoveRenderer(3));
        EXPECT_FALSE(di.RemoveRenderer(3));
        EXPECT_EQ(nullptr, di.GetRenderer(3));
        // A reduced interface: the preview keeps modes 4 and 12 and selection mode 3.
        di.RemoveAllRenderers();
        di.RemoveAllSelectors();
        EXPECT_EQ(before, FakeRenderer::s_nLive);
        di.CreateRenderer(4);
        di.CreateRenderer(12);
        di.CreateSelector(3);
        EXPECT_EQ(2u, di.GetRendererMap().size());
        EXPECT_EQ(1u, di.GetSelectorMap().size());
    }
    EXPECT_EQ(before, FakeRenderer::s_nLive);
}

TEST_F(ModeTableTest, DirtyFlagsReachEveryRenderer)
{
    ZRDisplayInterface di;
    di.SetAllSceneDirtyFlags(false);
    di.SetAllLightDirtyFlags(false);
    for (const auto& entry : di.GetRendererMap())
        EXPECT_FALSE(entry.second->IsSceneDirty() || entry.second->IsLightDirty());
    di.SetAllLightDirtyFlags(true);
    for (const auto& entry : di.GetRendererMap())
        EXPECT_TRUE(entry.second->IsLightDirty() && !entry.second->IsSceneDirty());
}

TEST(DisplayInterfaceTest, LifeCycleMakesAndFreesTheBuildingState)
{
    ZRDisplayInterface di;
    EXPECT_EQ(nullptr, di.GetSelectionBuffer());
    di.GLInitialize();
    ASSERT_NE(nullptr, di.GetSelectionBuffer());
    EXPECT_NE(nullptr, di.GetLayer("DefaultLayer"));
    EXPECT_NE(nullptr, ZRDisplayInterface::s_pTessallationObj);
    // A material no catalogue holds: null, not a failure reported as a material.
    EXPECT_EQ(nullptr, di.GetMaterial("NoSuchCatalogue\\NoSuchMaterial"));
    di.GLTerminate();
    EXPECT_EQ(nullptr, di.GetSelectionBuffer());
    EXPECT_EQ(nullptr, di.GetLayer("DefaultLayer"));
    EXPECT_EQ(6, di.GLGetMaxClippingPlanes());
    EXPECT_EQ(1, di.GLGetMaxTextureUnits());
}

TEST(DisplayInterfaceTest, AntialiasPassesDoubleWithQualityUpToSixtyFour)
{
    const int cases[][2] = {{-1, 1}, {0, 1}, {1, 2}, {3, 8}, {6, 64}, {9, 64}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1], ZRDisplayInterface::GLGetAntialiasPasses(c[0])) << c[0];
}

// --- Views

// A window that records the messages it gets.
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

class CountingLink : public zrdisplay::ViewCanvasLink
{
public:
    void Present() override {}
    void Invalidate() override { ++invalidations; }
    void ViewGone() override {}
    int invalidations = 0;
};

// A view without context in a window of its own, registered with the interface.
struct TestView
{
    TestView(ZRDisplayInterface& owner, ZRViewInfo::EViewType type, RENDER_MODE mode)
        : di(&owner), wnd(std::make_unique<RecordingWnd>())
    {
        EXPECT_TRUE(wnd->CreateHandle());
        view.m_pWnd = wnd.get();
        view.m_pDisplayInterface = &owner;
        view.m_eViewType = type;
        view.m_eRenderMode = mode;
        view.SetCanvasLink(&link);
        owner.GetViewInfoMap()[wnd.get()] = &view;
    }
    ~TestView()
    {
        di->GetViewInfoMap().erase(wnd.get());
        view.SetCanvasLink(nullptr);
        view.m_pWnd = nullptr;
    }
    HWND hwnd() const { return wnd->GetSafeHwnd(); }

    ZRDisplayInterface* di;
    std::unique_ptr<RecordingWnd> wnd;
    CountingLink link;
    ZRViewInfo view;
};

// Every view's frame is one recording window.
class FramedInterface : public ZRDisplayInterface
{
public:
    FramedInterface() { EXPECT_TRUE(frame.CreateHandle()); }
    RecordingWnd frame;

protected:
    CWnd* GetViewFrame(CWnd*) const override { return const_cast<RecordingWnd*>(&frame); }
    void RedrawViewWindow(ZRViewInfo* view) override { redrawn.push_back(view); }

public:
    std::vector<ZRViewInfo*> redrawn;
};

class ViewsTest : public ::testing::Test
{
protected:
    FramedInterface di;
    TestView plan{di, ZRViewInfo::VIEW_PLAN, 4};
    TestView front{di, ZRViewInfo::VIEW_FRONT, 8};
    TestView axono{di, ZRViewInfo::VIEW_AXONO, 12};
    TestView persp{di, ZRViewInfo::VIEW_PERSP, 9};
    TestView plan2{di, ZRViewInfo::VIEW_PLAN, 3};
};

TEST_F(ViewsTest, ViewLookupsFindTheFirstViewOfEachType)
{
    EXPECT_EQ(&front.view, di.GetFrontViewInfo());
    EXPECT_EQ(&persp.view, di.GetPerspViewInfo());
    ZRViewInfo* first = plan.wnd.get() < plan2.wnd.get() ? &plan.view : &plan2.view;
    EXPECT_EQ(first, di.GetPlanViewInfo());
    EXPECT_EQ(&axono.view, di.GetViewInfo(axono.wnd.get()));
    EXPECT_EQ(nullptr, di.GetViewInfo(nullptr));
}

TEST_F(ViewsTest, RestoringUnchangedModesSendsNothingAndAChangedModeTellsTheFrame)
{
    di.StoreAllRenderModes();
    di.RestoreAllRenderModes();
    EXPECT_TRUE(di.frame.messages.empty());
    for (const auto& entry : di.GetViewInfoMap())
        EXPECT_EQ(-1, entry.second->GetStoredRenderMode());

    di.StoreAllRenderModes();
    front.view.m_eRenderMode = 2;
    front.view.SetBmpDirtyFlag(false, true);
    di.RestoreAllRenderModes();
    EXPECT_EQ(std::vector<UINT>{0x41Eu}, di.frame.messages);
    EXPECT_EQ(8, front.view.GetRenderMode());
    EXPECT_TRUE(front.view.IsBmpDirty());
    EXPECT_FALSE(front.view.IsSlowRendererFallback());
    EXPECT_EQ(-1, front.view.GetStoredRenderMode());
}

TEST_F(ViewsTest, AntialiasTimersRunForStyledModesOfViewsThatDoNotAnimate)
{
    const EAntiAliasMode saved = ZRDisplayInterface::m_eAntiAliasMode;
    // The axonometric view animates: its timer id is taken by the animation.
    axono.view.m_bAnimationTimer = true;
    ZRDisplayInterface::m_eAntiAliasMode = ANTIALIAS_PRESENTATION;
    di.SetAllAntialiasTimers();
    // KillTimer answers whether the view had a timer.
    auto hadTimer = [](TestView& v)
    { return ::KillTimer(v.hwnd(), reinterpret_cast<UINT_PTR>(&v.view)) != FALSE; };
    EXPECT_FALSE(hadTimer(plan));
    EXPECT_TRUE(hadTimer(front));
    EXPECT_FALSE(hadTimer(axono));
    EXPECT_TRUE(hadTimer(persp));
    EXPECT_FALSE(hadTimer(plan2));

    ZRDisplayInterface::m_eAntiAliasMode = ANTIALIAS_ALL;
    di.SetAllAntialiasTimers();
    EXPECT_TRUE(hadTimer(plan));
    EXPECT_FALSE(hadTimer(axono));
    di.SetAllAntialiasTimers();
    di.KillAllAntialiasTimers();
    EXPECT_FALSE(hadTimer(plan2));

    ZRDisplayInterface::m_eAntiAliasMode = ANTIALIAS_OFF;
    di.SetAllAntialiasTimers();
    EXPECT_FALSE(hadTimer(front));
    ZRDisplayInterface::m_eAntiAliasMode = saved;
    axono.view.m_bAnimationTimer = false;
}

TEST_F(ViewsTest, SlaveViewsAreRedrawnByTheMastersMaskOnly)
{
    di.DrawSlaveViews(&axono.view);
    EXPECT_TRUE(di.redrawn.empty());

    axono.view.m_bRedrawSlaveViews = true;
    axono.view.m_nSlaveViewMask = ZRAnimation::ViewBitPlan;
    plan.view.m_bRedrawSlaveViews = true;
    plan.view.m_nSlaveViewMask = 0x4000;
    plan2.view.m_bAnimationTimer = true;
    di.DrawSlaveViews(&axono.view);
    EXPECT_EQ(std::vector<ZRViewInfo*>{&plan.view}, di.redrawn);
    EXPECT_FALSE(plan.view.IsRedrawSlaveViews());
    EXPECT_EQ(0u, plan.view.GetSlaveViewMask());
    EXPECT_TRUE(axono.view.IsRedrawSlaveViews());
    plan2.view.m_bAnimationTimer = false;
}

TEST_F(ViewsTest, BitmapDirtyFlagsSetTheSecondFlagOnlyWhenDirty)
{
    di.SetAllBmpDirtyFlags(true, true);
    EXPECT_TRUE(plan.view.IsBmpDirty() && plan.view.IsSlowRendererFallback());
    di.SetAllBmpDirtyFlags(false, false);
    EXPECT_FALSE(plan.view.IsBmpDirty());
    EXPECT_TRUE(plan.view.IsSlowRendererFallback());
}

TEST_F(ViewsTest, TheRealSlaveRedrawInvalidatesTheViewsCanvas)
{
    ZRDisplayInterface plain;
    TestView a{plain, ZRViewInfo::VIEW_AXONO, 4};
    TestView p{plain, ZRViewInfo::VIEW_PLAN, 4};
    a.view.m_bRedrawSlaveViews = true;
    a.view.m_nSlaveViewMask = 0x1E000;
    plain.DrawSlaveViews(&a.view);
    EXPECT_EQ(1, p.link.invalidations);
    EXPECT_EQ(0, a.link.invalidations);
}

// --- Daylight and defaults

TEST(DisplayInterfaceLightingTest, EffectiveSkyIsCappedAtThreeTenths)
{
    ZRDisplayInterface di;
    EXPECT_DOUBLE_EQ(0.3, di.GetModelDayLightIntensity(true));
    const double cases[][2] = {{0.6, 0.3}, {0.1, 0.1}, {0.0, 0.0}, {-1.0, 0.0}};
    for (const auto& c : cases)
    {
        di.SetModelDayLightIntensity(c[0]);
        EXPECT_NEAR(c[1], di.GetModelDayLightIntensity(true), 1e-12) << c[0];
        EXPECT_EQ(c[0], di.GetModelDayLightIntensity(false));
    }
    di.SetModelDayLightIntensity(0.6);
    di.SetModelDayLightEnable(false);
    EXPECT_EQ(0.0, di.GetModelDayLightIntensity(true));
}

TEST(DisplayInterfaceLightingTest, EffectiveSunIsItsShareOfSkyAndSun)
{
    ZRDisplayInterface di;
    di.SetModelDayLightIntensity(0.3);
    di.SetModelDayLightSunIntensity(0.5);
    di.SetModelDayLightSunEnable(true);
    EXPECT_NEAR(0.625, di.GetModelDayLightSunIntensity(true), 1e-12);
    di.SetModelDayLightEnable(false);
    EXPECT_NEAR(1.0, di.GetModelDayLightSunIntensity(true), 1e-12);
    di.SetModelDayLightSunEnable(false);
    EXPECT_EQ(0.0, di.GetModelDayLightSunIntensity(true));
    // A disabled sun still has a share while the sky is on.
    di.SetModelDayLightEnable(true);
    EXPECT_NEAR(0.5 / 0.3, di.GetModelDayLightSunIntensity(true), 1e-12);
    EXPECT_EQ(0.5, di.GetModelDayLightSunIntensity(false));
}

TEST(DisplayInterfaceLightingTest, DefaultSunShinesDownFromTheSouthEast)
{
    ZRDisplayInterface di;
    const ZRPoint3D d = di.GetModelDayLightSunDirection();
    EXPECT_NEAR(0.5, d.x, 1e-12);
    EXPECT_NEAR(0.5, d.y, 1e-12);
    EXPECT_NEAR(-std::sqrt(0.5), d.z, 1e-12);

    // Altitude 0: horizontal, -(0, 1, 0) turned by north plus azimuth.
    const double pi = 3.14159265358979323846;
    di.SetModelDayLightSunAltitudeAngle(ZRAngle(0.0));
    di.SetModelDayLightSunAzimuthAngle(ZRAngle(0.25 * pi));
    const ZRPoint3D h = di.GetModelDayLightSunDirection();
    const double turn = 0.75 * pi + 0.25 * pi;
    EXPECT_NEAR(std::sin(turn), h.x, 1e-12);
    EXPECT_NEAR(-std::cos(turn), h.y, 1e-12);
    EXPECT_NEAR(0.0, h.z, 1e-12);

    // The altitude axis ignores the azimuth, so the sun stands lower than its altitude.
    di.SetModelDayLightSunAltitudeAngle(ZRAngle(0.25 * pi));
    const ZRPoint3D t = di.GetModelDayLightSunDirection();
    EXPECT_NEAR(1.0, std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z), 1e-12);
    EXPECT_LT(std::asin(-t.z), 0.25 * pi - 1e-6);
    EXPECT_GT(-t.z, 0.0);
}

TEST(DisplayInterfaceLightingTest, WhiteBalanceGreysOnlyTheEffectiveColours)
{
    ZRDisplayInterface di;
    const ZRColor sky(0.2f, 0.4f, 0.9f, 1.0f);
    di.SetModelDayLightColor(sky);
    di.SetModelDayLightWhiteBalance(true);
    ZRColor grey = sky;
    grey.GreyScale();
    EXPECT_TRUE(di.GetModelDayLightColor(true) == grey);
    EXPECT_TRUE(di.GetModelDayLightColor(false) == sky);
    ZRColor sunGrey = ZRDisplayInterface::s_cDefaultModelDayLightSunColor;
    sunGrey.GreyScale();
    EXPECT_TRUE(di.GetModelDayLightSunColor(true) == sunGrey);
    EXPECT_TRUE(di.GetModelDayLightSunColor(false) ==
                ZRDisplayInterface::s_cDefaultModelDayLightSunColor);
    di.SetModelDayLightWhiteBalance(false);
    EXPECT_TRUE(di.GetModelDayLightColor(true) == sky);
}

TEST(DisplayInterfaceLightingTest, NewInterfacesTakeTheDefaultsOfTheirMoment)
{
    const double saved = ZRDisplayInterface::s_dDefaultExposure;
    const int count = ZRDisplayInterface::m_nInstanceCount;
    ZRDisplayInterface before;
    EXPECT_EQ(count + 1, ZRDisplayInterface::m_nInstanceCount);
    ZRDisplayInterface::s_dDefaultExposure = 2.0;
    ZRDisplayInterface::s_dDefaultModelBrightness = 0.7;
    ZRDisplayInterface after;
    EXPECT_EQ(saved, before.GetModelExposure());
    EXPECT_EQ(2.0, after.GetModelExposure());
    EXPECT_EQ(0.0, after.GetModelBrightness());
    ZRDisplayInterface::s_dDefaultExposure = saved;
    ZRDisplayInterface::s_dDefaultModelBrightness = 0.0;
}

} // namespace
