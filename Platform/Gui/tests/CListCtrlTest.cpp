// Scope: the list control's own answers to cell texts, searches, automatic widths and the
// redraw switch and the drag picture of a row (under Xvfb, on a shown control).
#include "CFrameWnd.h"
#include "CImageList.h"
#include "CListCtrl.h"
#include "WxTestEnvironment.h"

#include <wx/dataview.h>
#include <wx/image.h>
#include <wx/imaglist.h>

#include <memory>

namespace
{
const auto* const g_wxListEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class CListCtrlTest : public ::testing::Test
{
protected:
    CFrameWnd frame;
    std::unique_ptr<CListCtrl> list;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Liste"));
        list = std::make_unique<CListCtrl>();
        ASSERT_TRUE(
            list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 300, 200}, &frame, 701));
        list->InsertColumn(0, "Name", LVCFMT_LEFT, 80);
        list->InsertColumn(1, "", LVCFMT_LEFT, 80);
        list->InsertItem(0, "Chair", 10);
        list->InsertItem(1, "Chest", 11);
        list->InsertItem(2, "table", 12);
    }
    void TearDown() override
    {
        list.reset();
        frame.DestroyWindow();
    }
    int Find(UINT flags, const char* text, LPARAM data, int after = -1)
    {
        LVFINDINFO find{};
        find.flags = flags;
        find.psz = text;
        find.lParam = data;
        return static_cast<int>(
            list->SendMessage(LVM_FINDITEM, WPARAM(after), reinterpret_cast<LPARAM>(&find)));
    }
};

TEST_F(CListCtrlTest, SetItemTextWritesOneCell)
{
    EXPECT_TRUE(list->SetItemText(1, 1, "oak"));
    EXPECT_EQ(list->GetItemText(1, 1), "oak");
    EXPECT_EQ(list->GetDisplayText(1, 1), "oak");
    EXPECT_FALSE(list->SetItemText(3, 1, "x"));
    EXPECT_FALSE(list->SetItemText(0, 2, "x"));
}

TEST_F(CListCtrlTest, FindItemByDataAndLabel)
{
    struct Case
    {
        UINT flags;
        const char* text;
        LPARAM data;
        int after;
        int expected;
    };
    const Case cases[] = {
        {LVFI_PARAM, nullptr, 11, -1, 1},
        {LVFI_PARAM, nullptr, 11, 1, -1},
        {LVFI_PARAM | LVFI_WRAP, nullptr, 11, 1, 1},
        {LVFI_STRING, "TABLE", 0, -1, 2},
        {LVFI_STRING, "Ch", 0, -1, -1},
        {LVFI_PARTIAL, "ch", 0, -1, 0},
        {LVFI_PARTIAL, "ch", 0, 0, 1},
        {LVFI_PARTIAL | LVFI_WRAP, "cha", 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find(c.flags, c.text, c.data, c.after), c.expected)
            << (c.text != nullptr ? c.text : "param") << " after " << c.after;
}

TEST_F(CListCtrlTest, AutoSizeByContentsOrHeader)
{
    list->SendMessage(LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE_USEHEADER);
    const int header = static_cast<int>(list->SendMessage(LVM_GETCOLUMNWIDTH, 0));
    EXPECT_GT(header, 12);
    // An empty header has no width of its own.
    list->SendMessage(LVM_SETCOLUMNWIDTH, 1, LVSCW_AUTOSIZE_USEHEADER);
    EXPECT_EQ(list->SendMessage(LVM_GETCOLUMNWIDTH, 1), 0);
    list->DeleteAllItems();
    list->SendMessage(LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE);
    EXPECT_EQ(list->SendMessage(LVM_GETCOLUMNWIDTH, 0), 0);
}

TEST_F(CListCtrlTest, SetRedrawFreezesTheToolkitControl)
{
    wxDataViewCtrl* ctrl = list->GetDataViewCtrl();
    ASSERT_NE(ctrl, nullptr);
    list->SendMessage(WM_SETREDRAW, FALSE);
    EXPECT_TRUE(ctrl->IsFrozen());
    // A second switch-off does not freeze twice: one switch-on thaws.
    list->SendMessage(WM_SETREDRAW, FALSE);
    list->SendMessage(WM_SETREDRAW, TRUE);
    EXPECT_FALSE(ctrl->IsFrozen());
}
TEST_F(CListCtrlTest, DragImageOfARowShowsItsIconAtItsPlace)
{
    CImageList icons;
    ASSERT_TRUE(icons.Create(16, 16, ILC_COLOR24, 0, 1));
    wxImage red(16, 16);
    red.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 0);
    icons.GetWxImageList()->Add(wxBitmap(red));
    list->SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(&icons));
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = 1;
    item.iImage = 0;
    list->SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
    frame.ShowWindow(SW_SHOW);
    zr::test::Settle(100);

    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    ASSERT_TRUE(list->SendMessage(LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&bounds)));
    RECT icon{LVIR_ICON, 0, 0, 0};
    ASSERT_TRUE(list->SendMessage(LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&icon)));
    POINT corner{-1, -1};
    std::unique_ptr<CImageList> picture(list->CreateDragImage(1, &corner));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(corner.x, bounds.left);
    EXPECT_EQ(corner.y, bounds.top);
    int cx = 0;
    int cy = 0;
    picture->GetIconSize(&cx, &cy);
    EXPECT_EQ(cx, bounds.right - bounds.left);
    EXPECT_EQ(cy, bounds.bottom - bounds.top);
    ASSERT_EQ(picture->GetImageCount(), 1);
    const wxImage pixels = picture->GetWxImageList()->GetBitmap(0).ConvertToImage();
    const int x = icon.left - bounds.left + 8;
    const int y = (icon.top + icon.bottom) / 2 - bounds.top;
    EXPECT_EQ(pixels.GetRed(x, y), 255);
    EXPECT_EQ(pixels.GetGreen(x, y), 0);

    // Rows that are not there have no picture.
    EXPECT_EQ(list->CreateDragImage(3, nullptr), nullptr);
    EXPECT_EQ(list->CreateDragImage(-1, nullptr), nullptr);
    list->SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, 0);
}
} // namespace
