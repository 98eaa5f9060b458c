// Scope: the document base: which overlays it draws into which view and the view-type bits a
// collecting view gathers, its overlay list's ownership, the defaults of its hooks, and the
// rectangle zoom commands driven by scripted mouse input (with margin, clipped, cancelled).
#include "ProcTestFakes.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRDrawBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using zr::test::ProcFixture;
using zr::test::TestDocument;
using zr::test::TestView;

// An overlay that notes where it is drawn and when it goes.
struct NamedOverlay : ZRDrawBase
{
    NamedOverlay(std::string name, unsigned flags, bool managed, int* deleted,
                 std::vector<std::string>* shown)
        : m_name(std::move(name)), m_managed(managed), m_deleted(deleted), m_shown(shown)
    {
        m_nViewFlags = flags;
    }
    ~NamedOverlay() override
    {
        if (m_deleted != nullptr)
            ++*m_deleted;
    }
    bool IsManaged() const override { return m_managed; }
    bool Show(ZRViewInfo*) override
    {
        m_shown->push_back(m_name);
        return true;
    }
    std::string m_name;
    bool m_managed;
    int* m_deleted;
    std::vector<std::string>* m_shown;
};

class ZRBaseDocumentTest : public ProcFixture
{
protected:
    void SetUp() override
    {
        ProcFixture::SetUp();
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        previousAnimation = ZRViewInfo::s_eAnimationMode;
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_OFF;
    }
    void TearDown() override
    {
        ZRViewInfo::s_eAnimationMode = previousAnimation;
        ProcFixture::TearDown();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }
    // A view of the document at the desktop rectangle, 10 view units per pixel.
    TestView* AddDocView(ZRViewInfo::EViewType type, const RECT& screen)
    {
        const double w = double(screen.right - screen.left);
        const double h = double(screen.bottom - screen.top);
        auto view =
            std::make_unique<TestView>(type, ZRRect(0, 0, w, h), ZRRect(0, 0, w * 10.0, h * 10.0));
        view->Make(frame.get(), &doc);
        input->Place(view->GetSafeHwnd(), screen, frame->GetSafeHwnd());
        views.push_back(std::move(view));
        return views.back().get();
    }
    void Script(CWnd* view, UINT message, int x, int y, WPARAM keys = 0)
    {
        source->Script(at += 10, view->GetSafeHwnd(), message, keys, MAKELPARAM(x, y));
    }

    TestDocument doc;
    std::unique_ptr<zr::test::SettingsStore> store;
    ZRViewInfo::EAnimationMode previousAnimation = ZRViewInfo::ANIMATION_ADAPTIVE;
    uint64_t at = 0;
};

void ExpectArea(const ZRRect& r, double x0, double y0, double x1, double y1)
{
    EXPECT_NEAR(r.min.x, x0, 1e-9);
    EXPECT_NEAR(r.min.y, y0, 1e-9);
    EXPECT_NEAR(r.max.x, x1, 1e-9);
    EXPECT_NEAR(r.max.y, y1, 1e-9);
}

TEST_F(ZRBaseDocumentTest, OverlaysShowInTheViewsOfTheirBitsAndCollectingGathersThemAll)
{
    TestView* plan = AddDocView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 50});
    TestView* front = AddDocView(ZRViewInfo::VIEW_FRONT, RECT{0, 100, 100, 150});
    TestView* axono = AddDocView(ZRViewInfo::VIEW_AXONO, RECT{0, 200, 100, 250});
    TestView* persp = AddDocView(ZRViewInfo::VIEW_PERSP, RECT{0, 300, 100, 350});
    std::vector<std::string> shown;
    NamedOverlay overlays[] = {{"plan", 0x10000, false, nullptr, &shown},
                               {"front", 0x8000, false, nullptr, &shown},
                               {"axono", 0x4000, false, nullptr, &shown},
                               {"persp", 0x2000, false, nullptr, &shown},
                               {"active", 0x20000, false, nullptr, &shown},
                               {"plan+front", 0x18000, false, nullptr, &shown}};
    for (NamedOverlay& overlay : overlays)
        doc.AddDrawObject(&overlay);
    app->SetActiveView(front);

    struct Case
    {
        TestView* view;
        std::vector<std::string> expected;
    };
    const Case cases[] = {{plan, {"plan", "plan+front"}},
                          {front, {"front", "active", "plan+front"}},
                          {axono, {"axono"}},
                          {persp, {"persp"}}};
    for (const Case& c : cases)
    {
        shown.clear();
        doc.DrawSynchronously(c.view);
        EXPECT_EQ(shown, c.expected) << c.view->GetViewType();
    }

    // A collecting view gathers the type bits of every overlay, drawn or not, and not the
    // active-only bit.
    doc.RemoveDrawObject(&overlays[2]);
    doc.RemoveDrawObject(&overlays[3]);
    persp->ViewInfo()->SetCollectingOverlayTypes(true);
    shown.clear();
    doc.DrawSynchronously(persp);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(persp->ViewInfo()->GetCollectedOverlayTypes(), 0x18000u);
    // Switching collecting on again starts a new mask.
    persp->ViewInfo()->SetCollectingOverlayTypes(true);
    EXPECT_EQ(persp->ViewInfo()->GetCollectedOverlayTypes(), 0u);
    plan->ViewInfo()->SetCollectingOverlayTypes(false);
    doc.DrawSynchronously(plan);
    EXPECT_EQ(plan->ViewInfo()->GetCollectedOverlayTypes(), 0u);

    // A view without view information (no document) gets nothing.
    TestView bare(ZRViewInfo::VIEW_PLAN);
    bare.Create(nullptr, nullptr);
    bare.OnInitialUpdate();
    ASSERT_EQ(bare.ViewInfo(), nullptr);
    shown.clear();
    doc.DrawSynchronously(&bare);
    doc.DrawSynchronously(nullptr);
    EXPECT_TRUE(shown.empty());
    for (NamedOverlay& overlay : overlays)
        doc.RemoveDrawObject(&overlay);
}

TEST_F(ZRBaseDocumentTest, TheOverlayListKeepsOneEntryAndDeletesManagedOverlays)
{
    int deleted = 0;
    std::vector<std::string> shown;
    NamedOverlay kept("kept", 0x10000, false, &deleted, &shown);
    {
        TestDocument owner;
        auto* managed = new NamedOverlay("managed", 0x10000, true, &deleted, &shown);
        auto* lasting = new NamedOverlay("lasting", 0x10000, true, &deleted, &shown);
        owner.AddDrawObject(&kept);
        owner.AddDrawObject(managed);
        owner.AddDrawObject(lasting);
        owner.AddDrawObject(&kept);
        owner.AddDrawObject(nullptr);
        EXPECT_EQ(owner.GetDrawObjects(), (std::list<ZRDrawBase*>{managed, lasting, &kept}));

        // An unmanaged overlay leaves the list only; the caller's pointer stays.
        ZRDrawBase* pointer = &kept;
        owner.RemoveDrawObject(pointer);
        EXPECT_EQ(pointer, &kept);
        EXPECT_FALSE(owner.IsDrawObjectActive(&kept));
        EXPECT_EQ(deleted, 0);
        // A managed one is deleted and the pointer cleared.
        ZRDrawBase* owned = managed;
        owner.RemoveDrawObject(owned);
        EXPECT_EQ(owned, nullptr);
        EXPECT_EQ(deleted, 1);
        owner.AddDrawObject(&kept);
    }
    // The document deletes the managed overlays still listed, not the others.
    EXPECT_EQ(deleted, 2);
}

TEST_F(ZRBaseDocumentTest, HooksAnswerNoAndTheZoomCommandsAreAlwaysEnabled)
{
    ZRString a, b, c;
    ZRRect rect;
    EXPECT_FALSE(doc.IsCommandEnabled(1));
    EXPECT_EQ(doc.DisplayInterface(), nullptr);
    EXPECT_EQ(doc.SideView(), nullptr);
    EXPECT_FALSE(doc.GetWorkSpaceViewRect(nullptr, rect));
    EXPECT_FALSE(doc.ObjectLoadDlg(a, b, c));
    EXPECT_EQ(doc.GetSelectionType(), ESelectionType(0));
    EXPECT_EQ(doc.GetEditObject(), nullptr);
    EXPECT_FALSE(doc.IsClosing());
    EXPECT_EQ(doc.GetDrawGrid(), nullptr);
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.IsKindOf(RUNTIME_CLASS(ZRBaseDocument)));
    for (UINT id : {32903u, 32923u})
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_bEnabled = FALSE;
        EXPECT_TRUE(doc.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr));
        EXPECT_TRUE(ui.m_bEnabled);
        AFX_CMDHANDLERINFO handler;
        EXPECT_TRUE(doc.OnCmdMsg(id, CN_COMMAND, nullptr, &handler));
    }
}

TEST_F(ZRBaseDocumentTest, ADraggedRectangleZoomsTheActiveViewWithMarginOrClipped)
{
    // 200 x 100 pixels showing 2000 x 1000: the press (10, 10) is the view point (100, 900),
    // the release (60, 40) the point (600, 600).
    TestView* view = AddDocView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 200, 100});
    view->SetActive();
    ASSERT_EQ(app->GetActiveView(), view);
    ZRViewInfo* vi = view->ViewInfo();
    const ZRRect start(0, 0, 2000, 1000);
    auto drag = [&](UINT command)
    {
        vi->SetViewArea(start, false);
        at = source->Now();
        Script(view, WM_MOUSEMOVE, 10, 10);
        Script(view, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
        Script(view, WM_MOUSEMOVE, 40, 30, MK_LBUTTON);
        Script(view, WM_MOUSEMOVE, 60, 40, MK_LBUTTON);
        Script(view, WM_LBUTTONUP, 60, 40);
        frame->messages.clear();
        AFX_CMDHANDLERINFO* noQuery = nullptr;
        EXPECT_TRUE(doc.OnCmdMsg(command, CN_COMMAND, nullptr, noQuery));
        EXPECT_TRUE(Manager().GetProcList().empty());
    };

    // Zoom window: 5 % margin on each side ("ZoomFactor" written), fitted to the window.
    drag(32903);
    ExpectArea(vi->GetViewArea(), 20, 585, 680, 915);
    EXPECT_FALSE(vi->IsClipped());
    EXPECT_TRUE(view->IsZoomApplied());
    EXPECT_GE(frame->PromptRequests(), 1);
    double factor = 0.0;
    RegistryInfo registry;
    EXPECT_TRUE(registry.GetValue("Velmora\\Settings\\Display", "ZoomFactor", factor, -1.0, false));
    EXPECT_EQ(factor, 0.05);
    ExpectArea(view->GetStoredZoom(), 0, 0, 2000, 1000);

    // Clipped zoom: no margin; the rectangle's pixels in the new area are the scissor area.
    drag(32923);
    ExpectArea(vi->GetViewArea(), 50, 600, 650, 900);
    EXPECT_TRUE(vi->IsClipped());
    EXPECT_TRUE(vi->IsScissorEnabled());
    ExpectArea(vi->GetClipRect(), 100, 600, 600, 900);
    ExpectArea(vi->GetScissorArea(), 100, 600, 600, 900);
    ExpectArea(vi->m_cScissorRect, 200.0 * 50 / 600, 0, 200.0 * 550 / 600, 100);

    // Cancelled with Escape: no view changes.
    vi->SetViewArea(start, false);
    at = source->Now();
    Script(view, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    source->Script(at += 10, view->GetSafeHwnd(), WM_CHAR, VK_ESCAPE, 1);
    doc.OnZoomWindow();
    ExpectArea(vi->GetViewArea(), 0, 0, 2000, 1000);
    EXPECT_TRUE(Manager().GetProcList().empty());
}
} // namespace
