// Scope: the tab control with pages under Xvfb: which pages are shown and what they are told
// when tabs are added and selected (by the program and by the user), disabled tabs, indexes
// outside the tabs, the hover timer, and the tab texts' colours (read back from a memory
// bitmap).
#include "CDC.h"
#include "CException.h"
#include "CFrameWnd.h"
#include "CStatic.h"
#include "WxTestEnvironment.h"
#include "Gui/ZRTabCtrl.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
const auto* const g_tabWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

// A page that records the page messages it gets.
class Page : public CStatic
{
public:
    std::vector<UINT> got;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kTabPageActivated || message == kTabPageDeactivated)
            got.push_back(message);
        return CStatic::WindowProc(message, wParam, lParam);
    }
};

class ZRTabCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Reiter"));
        ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 200}, &frame, 980));
        const char* labels[] = {"Wand", "Boden", "Decke"};
        for (size_t i = 0; i < pages.size(); ++i)
        {
            pages[i] = std::make_unique<Page>();
            ASSERT_TRUE(pages[i]->Create(labels[i], WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 50},
                                         &frame, UINT(981 + i)));
            tabs.AddTab(pages[i].get(), labels[i]);
        }
    }
    void TearDown() override { frame.DestroyWindow(); }

    void ClearRecords()
    {
        for (auto& page : pages)
            page->got.clear();
    }
    bool Visible(int i) const { return pages[size_t(i)]->IsWindowVisible() != FALSE; }

    // The tab drawn into a bitmap: the number of pixels of (or close to) the colour.
    int PixelsOf(int index, COLORREF colour)
    {
        wxBitmap bitmap(80, 24, 24);
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        {
            CDC dc(&memory);
            DRAWITEMSTRUCT draw{};
            draw.CtlType = ODT_TAB;
            draw.itemID = UINT(index);
            draw.hDC = reinterpret_cast<HDC>(&dc);
            draw.rcItem = RECT{0, 0, 80, 24};
            tabs.DrawItem(&draw);
        }
        memory.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        int count = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 80; ++x)
                count += std::abs(image.GetRed(x, y) - GetRValue(colour)) +
                             std::abs(image.GetGreen(x, y) - GetGValue(colour)) +
                             std::abs(image.GetBlue(x, y) - GetBValue(colour)) <
                         120;
        return count;
    }

    CFrameWnd frame;
    ZRTabCtrl tabs;
    std::array<std::unique_ptr<Page>, 3> pages;
};
} // namespace

TEST_F(ZRTabCtrlTest, ThreeTabsShowOnlyTheFirstPage)
{
    EXPECT_NE(tabs.GetStyle() & TCS_OWNERDRAWFIXED, 0u);
    EXPECT_TRUE(Visible(0));
    EXPECT_FALSE(Visible(1));
    EXPECT_FALSE(Visible(2));
    EXPECT_EQ(pages[0]->got, (std::vector<UINT>{kTabPageActivated}));
    EXPECT_EQ(pages[1]->got, (std::vector<UINT>{kTabPageDeactivated}));
    EXPECT_EQ(pages[2]->got, (std::vector<UINT>{kTabPageDeactivated}));
    EXPECT_EQ(pages[1]->m_pWxWindow->GetPosition(), wxPoint(4, 28)) << "at the top-left corner";
    EXPECT_EQ(tabs.GetCurrentTab(), pages[0].get());
}

TEST_F(ZRTabCtrlTest, SelectingMovesThePagesAndTheCurrentTabSendsNothing)
{
    ClearRecords();
    EXPECT_TRUE(tabs.SelectTab(0));
    for (auto& page : pages)
        EXPECT_TRUE(page->got.empty());
    EXPECT_TRUE(tabs.SelectTab(2));
    EXPECT_EQ(pages[0]->got, (std::vector<UINT>{kTabPageDeactivated}));
    EXPECT_EQ(pages[2]->got, (std::vector<UINT>{kTabPageActivated}));
    EXPECT_FALSE(Visible(0));
    EXPECT_TRUE(Visible(2));
    EXPECT_EQ(tabs.GetCurrentTab(), pages[2].get());

    // The user's click on an enabled tab does the same.
    ClearRecords();
    tabs.SelectByUser(1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(pages[2]->got, (std::vector<UINT>{kTabPageDeactivated}));
    EXPECT_EQ(pages[1]->got, (std::vector<UINT>{kTabPageActivated}));
}

TEST_F(ZRTabCtrlTest, ADisabledTabCannotBeSelected)
{
    tabs.EnableTab(2, FALSE);
    EXPECT_FALSE(tabs.IsTabEnabled(2));
    ClearRecords();
    tabs.SelectByUser(2);
    EXPECT_EQ(tabs.GetCurSel(), 0) << "the previous tab stays current";
    EXPECT_TRUE(Visible(0));
    EXPECT_FALSE(Visible(2));
    for (auto& page : pages)
        EXPECT_TRUE(page->got.empty()) << "no page message";
    EXPECT_FALSE(tabs.SelectTab(2));
    EXPECT_EQ(tabs.GetCurSel(), 0);

    EXPECT_THROW(tabs.EnableTab(3, TRUE), CInvalidArgException);
    EXPECT_THROW(tabs.IsTabEnabled(-1), CInvalidArgException);
    EXPECT_THROW(tabs.SelectTab(7), CInvalidArgException);
    EXPECT_THROW(tabs.DeleteTab(3), CInvalidArgException);
    tabs.DeleteTab(0);
    EXPECT_FALSE(tabs.IsTabEnabled(1)) << "the flags follow the tabs";
    EXPECT_TRUE(Visible(0)) << "deleting leaves the page as it is";
    tabs.DeleteAllTabs();
    EXPECT_EQ(tabs.GetCurrentTab(), nullptr);
}

TEST_F(ZRTabCtrlTest, TheHoverTimerRunsOnlyWithAMouseOverColour)
{
    tabs.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
    EXPECT_FALSE(tabs.IsHoverTimerRunning());
    tabs.SetMouseOverColor(RGB(0, 0, 255));
    tabs.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
    EXPECT_TRUE(tabs.IsHoverTimerRunning());
    // A tick with the cursor over no hovered tab stops it.
    tabs.SendMessage(WM_TIMER, ZRTabCtrl::kHoverTimer);
    EXPECT_FALSE(tabs.IsHoverTimerRunning());
    EXPECT_EQ(tabs.GetHoveredTab(), -1);
}

TEST_F(ZRTabCtrlTest, TabTextsTakeTheirColours)
{
    tabs.SetSelectedColor(RGB(0, 0, 255));
    tabs.SetNormalColor(RGB(0, 160, 0));
    tabs.SetDisabledColor(RGB(255, 0, 0));
    tabs.EnableTab(2, FALSE);
    EXPECT_GT(PixelsOf(0, RGB(0, 0, 255)), 3) << "the current tab";
    EXPECT_GT(PixelsOf(1, RGB(0, 160, 0)), 3) << "a normal tab";
    EXPECT_EQ(PixelsOf(1, RGB(0, 0, 255)), 0);
    EXPECT_GT(PixelsOf(2, RGB(255, 0, 0)), 3) << "the disabled tab";
}
