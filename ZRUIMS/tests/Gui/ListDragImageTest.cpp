// Scope: drag pictures of list rows under Xvfb: one picture of the selected rows of both list
// classes (green where no row is, the state image cut off) and row images drawn from one
// list's images into another's through the cursors.
#include "CFrameWnd.h"
#include "CImageList.h"
#include "CListCtrlEx.h"
#include "CListCursor.h"
#include "InputApi.h"
#include "WxTestEnvironment.h"
#include "ZRListCtrlEx.h"
#include "ZRListCursor.h"

#include <wx/image.h>
#include <wx/imaglist.h>

#include <memory>

namespace
{
const ::testing::Environment* const g_wx =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

// An image list of one or more single-coloured square pictures.
std::unique_ptr<CImageList> Pictures(int size, std::initializer_list<wxColour> colours)
{
    auto list = std::make_unique<CImageList>();
    list->Create(size, size, ILC_COLOR24, 0, 1);
    for (const wxColour& colour : colours)
    {
        wxImage image(size, size);
        image.SetRGB(wxRect(0, 0, size, size), colour.Red(), colour.Green(), colour.Blue());
        list->GetWxImageList()->Add(wxBitmap(image));
    }
    return list;
}

wxColour PixelOf(CImageList& list, int image, int x, int y)
{
    const wxImage pixels = list.GetWxImageList()->GetBitmap(image).ConvertToImage();
    return wxColour(pixels.GetRed(x, y), pixels.GetGreen(x, y), pixels.GetBlue(x, y));
}

RECT Bounds(CListCtrl& list, int row)
{
    RECT rect{LVIR_BOUNDS, 0, 0, 0};
    list.WindowProc(LVM_GETITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&rect));
    return rect;
}

class ListDragImageTest : public ::testing::Test
{
protected:
    CFrameWnd frame;
    CListCtrlEx plain;
    CListCtrlEx other;
    ZRListCtrlEx described;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Drag"));
        frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(
            plain.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 300, 200}, &frame, 1));
        ASSERT_TRUE(
            other.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 210, 300, 400}, &frame, 2));
        ASSERT_TRUE(described.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{310, 0, 610, 200},
                                     &frame, 3));
        for (CListCtrlEx* list : {&plain, &other})
        {
            list->AddColumnEx("Name", 0, 120);
            list->AddColumnEx("Size", 1, 60);
            for (const char* text : {"Chair", "Table", "Lamp"})
                list->Add(text, 0, 1);
        }
        described.AddColumnEx("Name", 0, 120);
        for (const char* text : {"Chair", "Table", "Lamp"})
            described.Add(text, -1);
        zr::test::Settle(100);
    }
    void TearDown() override { frame.DestroyWindow(); }
};

TEST_F(ListDragImageTest, SelectedRowsMakeOnePictureWithGreenBetweenThem)
{
    EXPECT_EQ(plain.CreateDragImageEx(nullptr, ILC_COLOR24), nullptr);
    plain.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    plain.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    const RECT first = Bounds(plain, 0);
    const RECT last = Bounds(plain, 2);
    ASSERT_GT(last.bottom, first.bottom);

    POINT hotSpot{0, 0};
    std::unique_ptr<CImageList> picture(plain.CreateDragImageEx(&hotSpot, ILC_COLOR24));
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetImageCount(), 1);
    int cx = 0;
    int cy = 0;
    picture->GetIconSize(&cx, &cy);
    EXPECT_EQ(cx, first.right - first.left);
    EXPECT_EQ(cy, last.bottom - first.top);

    // The unselected middle row is the transparent green, the selected ones are drawn.
    const wxImage pixels = picture->GetWxImageList()->GetBitmap(0).ConvertToImage();
    const int middle = (Bounds(plain, 1).top + Bounds(plain, 1).bottom) / 2 - first.top;
    EXPECT_TRUE(pixels.IsTransparent(cx / 2, middle));
    EXPECT_FALSE(pixels.IsTransparent(cx / 2, (first.bottom - first.top) / 2));
    EXPECT_FALSE(pixels.IsTransparent(cx / 2, cy - 2));

    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    ScreenToClient(plain.GetSafeHwnd(), &cursor);
    EXPECT_EQ(hotSpot.x, cursor.x - first.left);
    EXPECT_EQ(hotSpot.y, cursor.y - first.top);
}

TEST_F(ListDragImageTest, TheStateImageWidthIsCutFromEachRow)
{
    std::unique_ptr<CImageList> states = Pictures(12, {*wxBLUE, *wxBLUE});
    described.SetImageList(states.get(), LVSIL_STATE);
    described.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    const RECT row = Bounds(described, 1);
    std::unique_ptr<CImageList> picture(described.CreateDragImageEx(nullptr, ILC_COLOR24));
    ASSERT_NE(picture, nullptr);
    int cx = 0;
    int cy = 0;
    picture->GetIconSize(&cx, &cy);
    EXPECT_EQ(cx, row.right - row.left - 12);
    EXPECT_EQ(cy, row.bottom - row.top);
    described.SetImageList(nullptr, LVSIL_STATE);
}

TEST_F(ListDragImageTest, CursorsCopyRowPicturesBetweenListsAndWithinOne)
{
    std::unique_ptr<CImageList> small = Pictures(16, {*wxRED, *wxBLUE});
    std::unique_ptr<CImageList> large = Pictures(32, {*wxRED, *wxBLUE});
    std::unique_ptr<CImageList> otherSmall = Pictures(8, {*wxGREEN});
    std::unique_ptr<CImageList> otherLarge = Pictures(32, {*wxGREEN});

    CListCursor source(0, &plain);
    CListCursor target(0, &other);
    // Without small image lists nothing is copied.
    EXPECT_FALSE(target.CopyImage(source));

    plain.SetImageList(small.get(), LVSIL_SMALL);
    plain.SetImageList(large.get(), LVSIL_NORMAL);
    other.SetImageList(otherSmall.get(), LVSIL_SMALL);
    other.SetImageList(otherLarge.get(), LVSIL_NORMAL);
    EXPECT_TRUE(target.CopyImage(source));
    EXPECT_EQ(PixelOf(*otherSmall, 0, 4, 4), *wxRED);
    EXPECT_EQ(PixelOf(*otherLarge, 0, 20, 20), *wxRED);
    int cx = 0;
    otherSmall->GetIconSize(&cx, nullptr);
    EXPECT_EQ(cx, 8);
    EXPECT_EQ(target.GetImageIndex(), 0);

    // Within one list the source slot is copied over the row's own.
    CListCursor second(1, &plain);
    second.SetImageIndex(1);
    EXPECT_TRUE(source.CopyImage(second));
    EXPECT_EQ(PixelOf(*small, 0, 4, 4), *wxBLUE);
    EXPECT_EQ(PixelOf(*large, 0, 4, 4), *wxBLUE);

    // No image, no row or no list: false and nothing drawn.
    second.SetImageIndex(-1);
    EXPECT_FALSE(source.CopyImage(second));
    EXPECT_FALSE(CListCursor().CopyImage(source));
    EXPECT_FALSE(target.CopyImage(CListCursor(-1, &plain)));

    plain.SetImageList(nullptr, LVSIL_SMALL);
    plain.SetImageList(nullptr, LVSIL_NORMAL);
    other.SetImageList(nullptr, LVSIL_SMALL);
    other.SetImageList(nullptr, LVSIL_NORMAL);
}

TEST_F(ListDragImageTest, DescribedListCursorsCopyPicturesAndMakeRowPictures)
{
    std::unique_ptr<CImageList> small = Pictures(16, {*wxRED, *wxBLUE});
    described.SetImageList(small.get(), LVSIL_SMALL);
    ZRListCursor first(0, &described);
    ZRListCursor second(1, &described);
    EXPECT_FALSE(first.CopyImage(second)); // the rows have no image yet
    first.SetImageIndex(0);
    second.SetImageIndex(1);
    EXPECT_TRUE(first.CopyImage(second));
    EXPECT_EQ(PixelOf(*small, 0, 2, 2), *wxBLUE);
    EXPECT_FALSE(ZRListCursor().CopyImage(second));

    POINT corner{-1, -1};
    std::unique_ptr<CImageList> row(second.CreateDragImage(&corner));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(corner.y, Bounds(described, 1).top);
    EXPECT_EQ(ZRListCursor().CreateDragImage(nullptr), nullptr);
    described.SetImageList(nullptr, LVSIL_SMALL);
}
} // namespace
