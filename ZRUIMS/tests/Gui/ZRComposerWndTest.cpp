// Scope: the composer and presentation windows under Xvfb: the composer's tab strip (options,
// images from bitmap 1389), right clicks on and beside its tabs and a tab dragged to another
// place (driven by the toolkit's action simulator), every tab notification reaching the view
// unchanged with the view's answer; the presentation window as a hidden borderless pop-up with
// its updated view, and both windows without a view class.
#include "CCreateContext.h"
#include "CFrameWnd.h"
#include "CStatic.h"
#include "CString.h"
#include "CView.h"
#include "Gui/ZRComposerWnd.h"
#include "Gui/ZRPresentationWnd.h"
#include "WxTestEnvironment.h"
#include "ZRBaseView.h"
#include "ZRLoadTimeState.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const auto* const g_composerEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);
} // namespace

namespace composer
{
// The composer's view: it records the tab notifications with the tab labels in their order at
// the time, and answers each with 40 plus the number of notes.
class PageView : public CView
{
    DECLARE_DYNCREATE(PageView)

public:
    struct Note
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::string order;
        int active;
    };
    std::vector<Note> notes;
    CBCGPTabWnd* tabs = nullptr;

    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == BCGM_CHANGE_ACTIVE_TAB || message == BCGM_ON_CONTEXTMENU_TAB ||
            message == BCGM_ON_MOVE_TAB || message == BCGM_NEW_TAB || message == BCGM_ON_SWAP_TAB)
        {
            std::string order;
            for (int i = 0; tabs != nullptr && i < tabs->GetTabsNum(); ++i)
            {
                CString label;
                tabs->GetTabLabel(i, label);
                order += std::string(label.GetString());
            }
            notes.push_back(
                Note{message, wParam, lParam, order, tabs != nullptr ? tabs->GetActiveTab() : -1});
            return LRESULT(40 + notes.size());
        }
        return CView::WindowProc(message, wParam, lParam);
    }
    std::vector<Note> Of(UINT message) const
    {
        std::vector<Note> of;
        for (const Note& note : notes)
        {
            if (note.message == message)
                of.push_back(note);
        }
        return of;
    }
};
IMPLEMENT_DYNCREATE(PageView, CView)

class ShowView : public ZRBaseView
{
    DECLARE_DYNCREATE(ShowView)

public:
    int initialUpdates = 0;
    void OnInitialUpdate() override
    {
        ++initialUpdates;
        ZRBaseView::OnInitialUpdate();
    }
};
IMPLEMENT_DYNCREATE(ShowView, ZRBaseView)

// Bitmap 1389: three 16-pixel images, magenta where transparent.
std::vector<unsigned char> TabImagesPng()
{
    wxImage image(48, 16);
    image.SetRGB(wxRect(0, 0, 48, 16), 0, 128, 0);
    image.SetRGB(wxRect(0, 0, 4, 4), 255, 0, 255);
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxInitAllImageHandlers();
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

class ZRComposerWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const std::vector<unsigned char> png = TabImagesPng();
        static const zr::BinaryResource images[] = {{"BITMAP", 1389, png.data(), png.size()}};
        static const zr::BinaryResourceRegistration registration("ComposerTests", images, 1);
        ASSERT_TRUE(frame.Create("Planzusammenstellung"));
        frame.m_pWxWindow->SetClientSize(500, 300);
        frame.ShowWindow(SW_SHOW);
        CCreateContext context;
        ASSERT_EQ(composer.Create(&frame, nullptr, &context), 1);
        EXPECT_EQ(context.m_pNewViewClass, RUNTIME_CLASS(PageView));
        view = dynamic_cast<PageView*>(composer.GetActiveView());
        ASSERT_NE(view, nullptr);
        view->tabs = &composer.GetTabWnd();
        composer.m_pWxWindow->SetSize(0, 0, 480, 280);
        for (const char* label : {"A", "B", "C"})
        {
            auto page = std::make_unique<CStatic>();
            ASSERT_TRUE(page->Create(label, WS_CHILD | WS_VISIBLE, RECT{0, 0, 50, 20},
                                     &composer.GetTabWnd(), 200));
            composer.GetTabWnd().AddTab(page.get(), label, 0);
            pages.push_back(std::move(page));
        }
        zr::test::Settle(100);
        view->notes.clear();
    }
    void TearDown() override
    {
        composer.GetTabWnd().RemoveAllTabs();
        pages.clear();
        composer.DestroyWindow();
        frame.DestroyWindow();
        zr::test::Settle(20);
    }

    // A screen point on the tab (-1: beside the tabs, on the strip's tab row).
    wxPoint TabPoint(int tab)
    {
        auto* strip = dynamic_cast<wxAuiNotebook*>(composer.GetTabWnd().m_pWxWindow);
        const wxSize size = strip->GetClientSize();
        for (int y = size.y - 2; y > size.y - 40; y -= 3)
        {
            for (int x = 2; x < size.x / 2; x += 3)
            {
                CPoint at(x, y);
                const int hit = composer.GetTabWnd().GetTabFromPoint(at);
                if (hit < 0 || (tab >= 0 && hit != tab))
                    continue;
                if (tab >= 0)
                    return strip->ClientToScreen(wxPoint(x, y));
                // Beside the tabs: the same row, well right of the three short tabs.
                CPoint beside(size.x * 2 / 3, y);
                EXPECT_LT(composer.GetTabWnd().GetTabFromPoint(beside), 0);
                return strip->ClientToScreen(wxPoint(beside.x, beside.y));
            }
        }
        ADD_FAILURE() << "no point for tab " << tab;
        return wxPoint();
    }

    CFrameWnd frame;
    ZRComposerWnd composer{RUNTIME_CLASS(PageView)};
    PageView* view = nullptr;
    std::vector<std::unique_ptr<CStatic>> pages;
};

TEST_F(ZRComposerWndTest, TheStripLiesAtTheBottomWithItsImagesAndOptions)
{
    CBCGPTabWnd& tabs = composer.GetTabWnd();
    EXPECT_EQ(composer.GetDlgCtrlID(), 0xE904);
    EXPECT_EQ(tabs.GetDlgCtrlID(), 101);
    EXPECT_EQ(tabs.GetParent(), &composer);
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(view->GetParent(), &tabs);
    EXPECT_EQ(tabs.GetLocation(), CBCGPTabWnd::LOCATION_BOTTOM);
    EXPECT_FALSE(tabs.IsTabDetach());
    EXPECT_FALSE(tabs.IsTabDocumentsMenu());
    EXPECT_FALSE(tabs.IsAutoDestroyWindow());
    EXPECT_EQ(tabs.GetImageCount(), 3);
    // The strip follows the window's size.
    composer.m_pWxWindow->SetSize(0, 0, 400, 200);
    zr::test::Settle(50);
    EXPECT_EQ(tabs.m_pWxWindow->GetSize(), composer.m_pWxWindow->GetClientSize());
}

TEST_F(ZRComposerWndTest, ARightClickOnATabActivatesItThenAsksForItsMenu)
{
    wxUIActionSimulator sim;
    sim.MouseMove(TabPoint(2));
    zr::test::Settle(40);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    zr::test::Settle(80);
    const auto menus = view->Of(BCGM_ON_CONTEXTMENU_TAB);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].wParam, 2u);
    EXPECT_EQ(menus[0].lParam, 0);
    EXPECT_EQ(menus[0].active, 2);
    EXPECT_EQ(composer.GetTabWnd().GetActiveTab(), 2);

    view->notes.clear();
    sim.MouseMove(TabPoint(-1));
    zr::test::Settle(40);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    zr::test::Settle(80);
    EXPECT_TRUE(view->Of(BCGM_ON_CONTEXTMENU_TAB).empty());
    EXPECT_EQ(composer.GetTabWnd().GetActiveTab(), 2);
}

TEST_F(ZRComposerWndTest, TheViewHearsOfASwapBeforeTheTabsMove)
{
    const wxPoint from = TabPoint(0);
    const wxPoint to = TabPoint(2);
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    zr::test::Settle(40);
    sim.MouseDown();
    zr::test::Settle(40);
    for (int step = 1; step <= 8; ++step)
    {
        sim.MouseMove(from + (to - from) * step / 8);
        zr::test::Settle(30);
    }
    sim.MouseUp();
    zr::test::Settle(80);
    const auto swaps = view->Of(BCGM_ON_SWAP_TAB);
    ASSERT_FALSE(swaps.empty());
    // The first swap comes while the tabs are still in their first order.
    EXPECT_EQ(swaps.front().order, "ABC");
    EXPECT_EQ(swaps.front().wParam, 0u);
    std::string order;
    for (int i = 0; i < 3; ++i)
    {
        CString label;
        composer.GetTabWnd().GetTabLabel(i, label);
        order += std::string(label.GetString());
    }
    EXPECT_NE(order, "ABC");
    EXPECT_EQ(order.back(), 'A');
}

TEST_F(ZRComposerWndTest, EveryTabNotificationReachesTheViewUnchanged)
{
    const UINT messages[] = {BCGM_CHANGE_ACTIVE_TAB, BCGM_ON_CONTEXTMENU_TAB, BCGM_ON_MOVE_TAB,
                             BCGM_NEW_TAB, BCGM_ON_SWAP_TAB};
    LPARAM lParam = 1000;
    for (const UINT message : messages)
    {
        const std::size_t before = view->notes.size();
        const LRESULT answer = composer.SendMessage(message, WPARAM(message % 7), ++lParam);
        ASSERT_EQ(view->notes.size(), before + 1);
        EXPECT_EQ(view->notes.back().message, message);
        EXPECT_EQ(view->notes.back().wParam, WPARAM(message % 7));
        EXPECT_EQ(view->notes.back().lParam, lParam);
        EXPECT_EQ(answer, LRESULT(40 + view->notes.size()));
    }
}

TEST(ZRPresentationWndTest, ABorderlessPopUpWithItsUpdatedView)
{
    CFrameWnd owner;
    ASSERT_TRUE(owner.Create("Szene"));
    ZRPresentationWnd presentation(RUNTIME_CLASS(ShowView));
    CCreateContext context;
    ASSERT_EQ(presentation.Create(&owner, nullptr, &context), 1);
    auto* window = dynamic_cast<wxFrame*>(presentation.m_pWxWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsTopLevel());
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(window->GetParent(), owner.m_pWxWindow);
    EXPECT_TRUE(window->HasFlag(wxBORDER_NONE));
    EXPECT_EQ(presentation.GetStyle(), DWORD(WS_POPUP | MDIS_ALLCHILDSTYLES));
    auto* view = dynamic_cast<ShowView*>(presentation.GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_NE(view->GetStyle() & WS_BORDER, 0u);
    EXPECT_EQ(view->GetParent(), &presentation);
    presentation.DestroyWindow();
    owner.DestroyWindow();
    zr::test::Settle(20);
}

TEST(ZRPresentationWndTest, WithoutAViewClassBothWindowsAreMadeEmpty)
{
    CFrameWnd owner;
    ASSERT_TRUE(owner.Create("Szene"));
    ZRPresentationWnd presentation(nullptr);
    ASSERT_EQ(presentation.Create(&owner, nullptr, nullptr), 1);
    EXPECT_EQ(presentation.GetView(), nullptr);
    ZRComposerWnd composer(nullptr);
    ASSERT_EQ(composer.Create(&owner, nullptr, nullptr), 1);
    EXPECT_EQ(composer.GetActiveView(), nullptr);
    EXPECT_NE(composer.GetTabWnd().m_pWxWindow, nullptr);
    composer.DestroyWindow();
    presentation.DestroyWindow();
    owner.DestroyWindow();
    zr::test::Settle(20);
}
} // namespace composer
