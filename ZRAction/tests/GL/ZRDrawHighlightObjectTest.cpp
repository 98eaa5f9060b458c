// Scope: the highlight overlay of dragged objects on the display's off-screen context: the
// selection drawn in the highlight colour and an empty or missing list drawing nothing (pixels
// read back), the step lock in a front view and in the other view kinds, the collision
// push-out (its pass limit, a real push-out, objects that overlap from the start) and
// keep-in-view, all measured in the application's active view.
#include "DisplayHandles.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "Solid/ZRGeoBody.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseView.h"
#include "ZRCollisionBox.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRDrawHighlightObject.h"
#include "ZRGeoEntity.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRPlane.h"
#include "ZRSelectList.h"
#include "ZRSelectNode.h"
#include "ZRViewInfo.h"

#include "CMDIChildWnd.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int kPixels = 64;

// A view that shows a view state made elsewhere, in a document.
class HostView : public ZRBaseView
{
public:
    HostView(ZRViewInfo* vi, CDocument* doc)
    {
        m_pViewInfo = vi;
        m_pDocument = doc;
    }
    ~HostView() override { m_pViewInfo = nullptr; }
};

class SceneDocument : public ZRBaseDocument
{
public:
    ZRModel* model = nullptr;
    ZRModel* Model() override { return model; }
    ZRDisplayInterface* DisplayInterface() override
    {
        return model != nullptr ? model->DisplayInterface() : nullptr;
    }
};

// Gives the tests the protected corrections, and counts the collision tests (answering them
// itself when told to).
class TestOverlay : public ZRDrawHighlightObject
{
public:
    using ZRDrawHighlightObject::AvoidCollision;
    using ZRDrawHighlightObject::KeepInViewRect;
    using ZRDrawHighlightObject::ZRDrawHighlightObject;
    int collisionTests = 0;
    bool alwaysCollide = false;
    bool CheckCollision(const ZRPlane& plane, ZRPoint3D& offset, ZRModmat& m, ZRObject* fixed,
                        ZRObject* dragged) override
    {
        ++collisionTests;
        if (alwaysCollide)
            return true;
        return ZRDrawHighlightObject::CheckCollision(plane, offset, m, fixed, dragged);
    }
};

class HighlightOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("LP_NUM_THREADS", "2", 0);
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        background = ZRColorValues::m_Background;
        ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
        model = std::make_unique<ZRModel>();
        model->Initialize(&doc);
        doc.model = model.get();
        display = model->DisplayInterface();
        display->GLInitialize();
        display->SetSelectionMode(1);
        // The front view looks along +y; the 64 pixels show world x and z from -1 to 11.
        for (int i = 0; i < 4; ++i)
        {
            views[i] =
                std::make_unique<ZRViewInfo>(nullptr, display, ZRViewInfo::EViewType(i + 1), 3);
            views[i]->SetScreenArea(ZRRect(0, 0, kPixels, kPixels));
        }
        ASSERT_NE(ZRViewInfo::s_hRC, nullptr);
        Front()->SetView(ZRPoint3D(5, -100, 5), ZRPoint3D(5, 0, 5), ZRPoint3D(0, 0, 1), -1000.0,
                         1000.0);
        Front()->SetViewArea(ZRRect(-6, -6, 6, 6), false);
        app = std::make_unique<ZRBaseApplication>();
        frame = std::make_unique<ZRBaseFrameWnd>();
        app->m_pMainWnd = frame.get();
        child = std::make_unique<CMDIChildWnd>();
        ASSERT_TRUE(child->Create("Ansicht", frame.get()));
        Activate(1);
    }
    void TearDown() override
    {
        if (ZRViewInfo::s_hCurrentRC != nullptr)
            Front()->MakeNotCurrent();
        child->SetActiveView(nullptr, FALSE);
        app->SetActiveView(nullptr);
        host.reset();
        child.reset();
        app->m_pMainWnd = nullptr;
        frame.reset();
        app.reset();
        list.Clear(true);
        model->DeleteAll();
        for (auto& view : views)
            view.reset();
        model.reset();
        ZRColorValues::m_Background = background;
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }

    ZRViewInfo* Front() { return views[1].get(); }
    // Makes the view of that index (0 plan, 1 front, 2 axonometric, 3 perspective) the
    // application's active view.
    void Activate(int i)
    {
        child->SetActiveView(nullptr, FALSE);
        host = std::make_unique<HostView>(views[i].get(), &doc);
        child->SetActiveView(host.get(), FALSE);
        app->SetActiveView(host.get());
    }
    ZRObject* Box(const char* name, const ZRPoint3D& min, const ZRPoint3D& max)
    {
        auto* object = new ZRObject(model.get(), nullptr, nullptr, name, true);
        auto* body = new ZRGeoBody(model->GeoLayer());
        body->BuildSolid(ZRCube(min, max));
        body->Update();
        *object->Geo() = body;
        object->Update(true);
        return object;
    }
    // A box whose front view rectangle is the given one (view units), 10 deep.
    ZRObject* BoxInView(ZRViewInfo* vi, const ZRRect& rect)
    {
        const ZRPoint3D a = vi->XFormPointView2World(rect.min, ZRViewInfo::PROJECT_VIEW_PLANE);
        const ZRPoint3D b = vi->XFormPointView2World(rect.max, ZRViewInfo::PROJECT_VIEW_PLANE);
        return Box("box", ZRPoint3D(std::min(a.x, b.x), -5, std::min(a.z, b.z)),
                   ZRPoint3D(std::max(a.x, b.x), 5, std::max(a.z, b.z)));
    }
    ZRPoint2D ViewVector(ZRViewInfo* vi, const ZRPoint3D& v)
    {
        return vi->XFormPointWorld2View(v) - vi->XFormPointWorld2View(ZRPoint3D(0, 0, 0));
    }

    // Clears the picture, shows the overlay and reads the picture back.
    std::array<float, 4 * kPixels * kPixels> Shown(ZRDrawBase& overlay)
    {
        std::array<float, 4 * kPixels * kPixels> pixels{};
        EXPECT_TRUE(Front()->MakeCurrent());
        Front()->InitGLViewport();
        Front()->InitGLProjectionMatrix(0.0);
        Front()->InitGLViewMatrix();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        overlay.Show(Front());
        glFinish();
        glReadPixels(0, 0, kPixels, kPixels, GL_RGBA, GL_FLOAT, pixels.data());
        Front()->MakeNotCurrent();
        return pixels;
    }
    static int Lit(const std::array<float, 4 * kPixels * kPixels>& pixels)
    {
        int n = 0;
        for (int i = 0; i < kPixels * kPixels; ++i)
            n += pixels[size_t(4 * i)] + pixels[size_t(4 * i + 1)] + pixels[size_t(4 * i + 2)] >
                 0.05f;
        return n;
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    ZRColor background;
    SceneDocument doc;
    std::unique_ptr<ZRModel> model;
    ZRDisplayInterface* display = nullptr;
    std::unique_ptr<ZRViewInfo> views[4];
    std::unique_ptr<ZRBaseApplication> app;
    std::unique_ptr<ZRBaseFrameWnd> frame;
    std::unique_ptr<CMDIChildWnd> child;
    std::unique_ptr<HostView> host;
    ZRSelectList list;
};

TEST_F(HighlightOverlayTest, TheSelectionIsDrawnInTheHighlightColourAndAnEmptyListDrawsNothing)
{
    ZRObject* box = Box("box", ZRPoint3D(2, -2, 2), ZRPoint3D(8, 2, 8));
    box->Display(false);

    TestOverlay none(nullptr, false, false, false);
    EXPECT_EQ(Lit(Shown(none)), 0);
    TestOverlay empty(&list, false, false, false);
    EXPECT_EQ(Lit(Shown(empty)), 0);

    list.Append(new ZRObjectSelectNode(box));
    TestOverlay drawn(&list, false, false, false);
    drawn.SetHightlightColor(ZRColor(1.0f, 0.0f, 0.0f, 0.5f));
    const auto pixels = Shown(drawn);
    // The box covers world x and z from 2 to 8: pixels 16 to 5/6 of the picture.
    EXPECT_GT(Lit(pixels), 400);
    const size_t centre = size_t(4 * (32 * kPixels + 32));
    EXPECT_GT(pixels[centre], 0.2f);
    EXPECT_LT(pixels[centre + 1], 0.05f);
    EXPECT_LT(pixels[centre + 2], 0.05f);
    // Outside the box nothing is drawn.
    EXPECT_LT(pixels[size_t(4 * (2 * kPixels + 2))], 0.05f);
    EXPECT_EQ(ZRColorValues::m_ObjectSelected, ZRColorValues::m_DefaultObjectSelected)
        << "the selection colour is the program's again";
}

TEST_F(HighlightOverlayTest, StepLockInAFrontViewMakesTheDistancesToTheEdgesWholeSteps)
{
    ZRViewInfo* front = Front();
    front->SetViewArea(ZRRect(0, 0, 400, 200), false);
    // 23 units from the left edge, 17 above the bottom edge, 200 from the right edge.
    ZRObject* box = BoxInView(front, ZRRect(23, 17, 200, 80));
    list.Append(new ZRObjectSelectNode(box));
    TestOverlay overlay(&list, false, false, false);
    overlay.EnableLockStepSize(true, 10.0);
    EXPECT_TRUE(overlay.IsEnabledLockStepSize());
    ZRPoint3D offset(0, 0, 0);
    overlay.LockStepSize(offset);
    const ZRPoint2D moved = ViewVector(front, offset);
    EXPECT_NEAR(moved.x, -3.0, 1e-6);
    EXPECT_NEAR(moved.y, -7.0, 1e-6);

    // The left edge stays chosen although the right one is nearer now; switching the lock off
    // and on chooses anew (right: 11 units away, moved 1 to the right).
    offset = front->XFormPointView2World(ZRPoint2D(189, 0), ZRViewInfo::PROJECT_VIEW_PLANE) -
             front->XFormPointView2World(ZRPoint2D(0, 0), ZRViewInfo::PROJECT_VIEW_PLANE);
    ZRPoint3D again = offset;
    overlay.LockStepSize(again);
    EXPECT_NEAR(ViewVector(front, again - offset).x, -2.0, 1e-6);
    overlay.EnableLockStepSize(false, 10.0);
    overlay.EnableLockStepSize(true, 10.0);
    ZRPoint3D right = offset;
    overlay.LockStepSize(right);
    EXPECT_NEAR(ViewVector(front, right - offset).x, 1.0, 1e-6);

    // Nothing in axonometric, perspective and plan views.
    for (int kind : {2, 3, 0})
    {
        SCOPED_TRACE(kind);
        Activate(kind);
        ZRPoint3D unchanged(0, 0, 0);
        overlay.LockStepSize(unchanged);
        EXPECT_EQ(unchanged, ZRPoint3D(0, 0, 0));
    }
}

TEST_F(HighlightOverlayTest, CollisionPushOutStopsAfterTenPassesAndLeavesStartingOverlaps)
{
    Box("wall", ZRPoint3D(0, -5, 0), ZRPoint3D(10, 5, 10));
    ZRObject* chair = Box("chair", ZRPoint3D(20, -2, 0), ZRPoint3D(24, 2, 4));
    list.Append(new ZRObjectSelectNode(chair));
    list.CalcExtents();

    // A test that always finds a collision: ten passes, then the overlay gives up.
    TestOverlay stubborn(&list, false, false, true);
    stubborn.alwaysCollide = true;
    ZRModmat placed;
    placed.Identity();
    ZRPoint3D offset(-14, 0, 0);
    stubborn.AvoidCollision(offset, &placed);
    EXPECT_EQ(stubborn.collisionTests, 10);

    // Moved 14 to the left the chair would stand in the wall: it is pushed out again, within
    // the front view's plane.
    TestOverlay real(&list, false, false, true);
    offset = ZRPoint3D(-14, 0, 0);
    real.AvoidCollision(offset);
    EXPECT_NEAR(offset.y, 0.0, 1e-9);
    ZRCube moved(ZRPoint3D(20, -2, 0) + offset, ZRPoint3D(24, 2, 4) + offset);
    const bool clear = moved.min.x >= 10.0 - 1e-6 || moved.max.x <= 1e-6 ||
                       moved.min.z >= 10.0 - 1e-6 || moved.max.z <= 1e-6;
    EXPECT_TRUE(clear) << offset.x << " " << offset.z;

    // A chair that stands in the wall from the start is not pushed away.
    chair->Translate(ZRPoint3D(-14, 0, 0), false, 0, nullptr, true);
    list.CalcExtents();
    TestOverlay overlapping(&list, false, false, true);
    offset = ZRPoint3D(-1, 0, 0);
    overlapping.AvoidCollision(offset);
    EXPECT_EQ(offset, ZRPoint3D(-1, 0, 0));

    // Switched off, nothing is tested.
    TestOverlay off(&list, false, false, false);
    off.AvoidCollision(offset);
    EXPECT_EQ(off.collisionTests, 0);
}

TEST_F(HighlightOverlayTest, KeepInViewPullsObjectsBackIntoThePlanAndFrontViewRectangles)
{
    ZRViewInfo* front = Front();
    front->SetViewArea(ZRRect(0, 0, 400, 200), false);
    ZRObject* box = BoxInView(front, ZRRect(350, 20, 390, 60));
    list.Append(new ZRObjectSelectNode(box));
    TestOverlay overlay(&list, false, true, false);
    // 30 to the right and 10 down: 20 beyond the right edge, the bottom still 10 inside.
    ZRPoint3D offset =
        front->XFormPointView2World(ZRPoint2D(30, -10), ZRViewInfo::PROJECT_VIEW_PLANE) -
        front->XFormPointView2World(ZRPoint2D(0, 0), ZRViewInfo::PROJECT_VIEW_PLANE);
    overlay.KeepInViewRect(offset);
    const ZRPoint2D moved = ViewVector(front, offset);
    EXPECT_NEAR(moved.x, 10.0, 1e-6);
    EXPECT_NEAR(moved.y, -10.0, 1e-6);

    Activate(2);
    ZRPoint3D axono(1000, 0, 0);
    overlay.KeepInViewRect(axono);
    EXPECT_EQ(axono, ZRPoint3D(1000, 0, 0));
}
} // namespace
