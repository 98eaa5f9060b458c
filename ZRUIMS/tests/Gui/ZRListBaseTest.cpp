// Scope: the list engine on the wx list view under Xvfb (columns shown by the data view, sort
// arrows, the tinted sort column, check boxes) and owner-drawn rows painted into a memory
// context with their pixels read back (focus frame, underline in the hot colour).
#include "CDC.h"
#include "CFrameWnd.h"
#include "CListCtrl.h"
#include "CRect.h"
#include "GdiWx.h"
#include "ListViewFake.h"
#include "WxTestEnvironment.h"
#include "ZRListBase.h"

#include <wx/dataview.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>
#include <string>

namespace
{
const ::testing::Environment* const g_wx =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

// A list control whose messages go through the engine first, as the report lists do.
class EngineList : public CListCtrl, public ZRListBase
{
public:
    EngineList() { m_pWnd = this; }
    ~EngineList() override { OnDeleteAllItems(0, 0); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (HandleListMessage(message, wParam, lParam, &result))
            return result;
        return CListCtrl::WindowProc(message, wParam, lParam);
    }
};

class ListWindowTest : public ::testing::Test
{
protected:
    CFrameWnd frame;
    EngineList list;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Lists"));
        frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 300), &frame, 100));
        list.InsertColumn(0, "A", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "B", LVCFMT_LEFT, 60);
        list.InsertColumn(2, "C", LVCFMT_LEFT, 80);
        for (int i = 0; i < 3; ++i)
        {
            const std::string n = std::to_string(i);
            list.InsertItem(i, (n + "A").c_str(), 100 + i);
            list.SetItemText(i, 1, (n + "B").c_str());
            list.SetItemText(i, 2, (n + "C").c_str());
        }
        zr::test::Settle(100);
    }
    void TearDown() override { frame.DestroyWindow(); }

    wxDataViewVirtualListModel* Model()
    {
        return static_cast<wxDataViewVirtualListModel*>(list.GetDataViewCtrl()->GetModel());
    }
    std::string Value(int row, int physical)
    {
        wxVariant value;
        Model()->GetValueByRow(value, static_cast<unsigned int>(row),
                               static_cast<unsigned int>(physical));
        return value.GetString().utf8_string();
    }
    wxDataViewColumn* ColumnTitled(const char* title)
    {
        wxDataViewCtrl* ctrl = list.GetDataViewCtrl();
        for (unsigned int k = 0; k < ctrl->GetColumnCount(); ++k)
        {
            if (ctrl->GetColumn(k)->GetTitle() == title)
                return ctrl->GetColumn(k);
        }
        return nullptr;
    }
};
} // namespace

TEST_F(ListWindowTest, HiddenColumnComesBackWithItsNewTextAndPlace)
{
    EXPECT_STREQ(list.GetDisplayedColumns(), "A|B|C");
    EXPECT_EQ(Value(1, 1), "1B");
    list.EnableColumnHiding(1, TRUE);
    list.ShowColumn(1, FALSE);
    EXPECT_STREQ(list.GetDisplayedColumns(), "A|C");
    EXPECT_EQ(Value(1, 1), "1C") << "physical column 1 is now C";
    list.SetItemText(1, 1, "Türen");
    EXPECT_STREQ(list.GetItemText(1, 1), "Türen");
    list.ShowColumn(1, TRUE);
    EXPECT_STREQ(list.GetDisplayedColumns(), "A|B|C");
    EXPECT_EQ(Value(1, 1), "Türen");
    EXPECT_EQ(list.SendMessage(LVM_GETCOLUMNWIDTH, 1), 60);
}

TEST_F(ListWindowTest, SortArrowAndTintReachTheDataView)
{
    list.EnableSortIcon(TRUE, 2);
    wxDataViewColumn* b = ColumnTitled("B");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsSortKey());
    EXPECT_TRUE(b->IsSortOrderAscending());

    NMLISTVIEW click{};
    click.hdr.code = LVN_COLUMNCLICK;
    click.iSubItem = 1;
    list.Notify(&click.hdr);
    EXPECT_EQ(list.GetSortColumn(), -2);
    b = ColumnTitled("B");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->IsSortOrderAscending());
    EXPECT_EQ(Value(0, 0), "0A") << "the rows keep their order; the owner sorts";

    list.ColorSortColumn(TRUE, 0);
    wxDataViewItemAttr attr;
    ASSERT_TRUE(Model()->GetAttrByRow(0, 1, attr));
    EXPECT_EQ(zr::FromWxColour(attr.GetBackgroundColour()), list.GetSortColor());
    wxDataViewItemAttr plain;
    EXPECT_FALSE(Model()->GetAttrByRow(0, 2, plain));
}

TEST_F(ListWindowTest, CheckBoxOfASelectedItemChangesTheSelection)
{
    list.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    zr::test::Settle(200);

    wxVariant checked;
    checked << wxDataViewCheckIconText("0A", wxBitmapBundle(), wxCHK_CHECKED);
    ASSERT_TRUE(Model()->SetValueByRow(checked, 0, 0));
    EXPECT_EQ((list.GetItemState(0, LVIS_STATEIMAGEMASK) >> 12), 2u);
    EXPECT_EQ((list.GetItemState(1, LVIS_STATEIMAGEMASK) >> 12), 1u);
    EXPECT_EQ((list.GetItemState(2, LVIS_STATEIMAGEMASK) >> 12), 2u);
    ASSERT_TRUE(Model()->SetValueByRow(checked, 1, 0));
    EXPECT_EQ((list.GetItemState(1, LVIS_STATEIMAGEMASK) >> 12), 2u);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
}

namespace
{
// Owner-drawn rows painted into a 200 x 20 bitmap, white before.
class PaintedList : public zr::test::FakeList
{
public:
    PaintedList() : FakeList(LVS_REPORT | LVS_OWNERDRAWFIXED)
    {
        InsertColumn(0, "Name", 100);
        InsertColumn(1, "Size", 60);
        InsertItem(0, "Chairs and tables", 1);
        SetItemText(0, 1, "40");
    }

    wxImage Paint()
    {
        wxBitmap bitmap(200, 20, 24);
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        CDC dc(&memory);
        DRAWITEMSTRUCT draw{};
        draw.itemID = 0;
        draw.hDC = reinterpret_cast<HDC>(&dc);
        Send(WM_REFLECT_BASE + WM_DRAWITEM, 0, &draw);
        memory.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
};

bool Dark(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 200;
}

// A pixel drawn in the colour or blended from it with the white background (the underline is
// one antialiased pixel line): its channels lean the colour's way.
bool Near(const wxImage& image, int x, int y, COLORREF colour)
{
    const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
    if (r + g + b > 3 * 250)
        return false;
    const int cr = GetRValue(colour), cg = GetGValue(colour), cb = GetBValue(colour);
    // Compare the channel order of the pixel with that of the colour.
    auto sign = [](int v) { return v > 12 ? 1 : v < -12 ? -1 : 0; };
    return sign(b - r) == sign(cb - cr) && sign(g - r) == sign(cg - cr) &&
           sign(b - g) == sign(cb - cg) && (sign(cb - cr) != 0 || sign(cg - cr) != 0);
}
} // namespace

TEST(ListPaintTest, FocusFrameFollowsTheLabelToTheFrontColumn)
{
    PaintedList list;
    list.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
    list.items[0].state |= LVIS_FOCUSED | INDEXTOSTATEIMAGEMASK(1);
    list.Send(WM_SETFOCUS);
    int order[] = {1, 0};
    ASSERT_TRUE(list.Send(LVM_SETCOLUMNORDERARRAY, 2, order));
    ASSERT_EQ(list.KeepLabelLeft(TRUE), 1);

    const wxImage image = list.Paint();
    // The frame runs round the label area of the Size column (x 20 to 59) only.
    int inFront = 0;
    for (int x = 20; x < 60; ++x)
        inFront += Dark(image, x, 0) ? 1 : 0;
    int elsewhere = 0;
    for (int x = 62; x < 200; ++x)
        elsewhere += Dark(image, x, 0) ? 1 : 0;
    EXPECT_GE(inFront, 10);
    EXPECT_EQ(elsewhere, 0);
}

TEST(ListPaintTest, TwoClickActivationUnderlinesTheSelectedLabelInTheHotColour)
{
    PaintedList list;
    list.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_TWOCLICKACTIVATE);
    list.Select(0, true);
    const wxImage image = list.Paint();

    // The underline: a run of pixels in the hot colour along one row of the label column.
    int longest = 0;
    for (int y = 0; y < 20; ++y)
    {
        int run = 0;
        for (int x = 0; x < 100; ++x)
        {
            run = Near(image, x, y, list.GetHotColor()) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GE(longest, 40);

    list.Select(0, false);
    const wxImage plain = list.Paint();
    int hot = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            hot += Near(plain, x, y, list.GetHotColor()) ? 1 : 0;
    EXPECT_EQ(hot, 0);
}

namespace
{
// An owner-drawn list that records the texts its rows draw.
class DrawnList : public EngineList
{
public:
    std::vector<std::string> texts;

    void DrawSubItemText(CDC* dc, LVITEM* item, LVCOLUMN* column, RECT* rect) override
    {
        texts.push_back(item->pszText);
        ZRListBase::DrawSubItemText(dc, item, column, rect);
    }
};
} // namespace

TEST(ListPaintTest, OwnerDrawnCellsPaintTheRowThroughTheOwner)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Drawn"));
    DrawnList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED,
                            CRect(0, 0, 300, 200), &frame, 101));
    list.InsertColumn(0, "A", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "B", LVCFMT_LEFT, 60);
    list.InsertItem(0, "Chairs", 1);
    list.SetItemText(0, 1, "40");

    wxDataViewColumn* b = list.GetDataViewCtrl()->GetColumn(1);
    ASSERT_NE(b, nullptr);
    wxDataViewRenderer* renderer = b->GetRenderer();
    ASSERT_TRUE(renderer->IsCustomRenderer());
    wxBitmap bitmap(60, 20, 24);
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    renderer->SetValue(wxVariant(0L));
    static_cast<wxDataViewCustomRenderer*>(renderer)->Render(wxRect(0, 0, 60, 20), &memory, 0);
    memory.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();

    EXPECT_EQ(list.texts, (std::vector<std::string>{"Chairs", "40"}));
    // "40" starts 6 pixels into the cell; the label of column A lies left of it, clipped away.
    int dark = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            dark += Dark(image, x, y) ? 1 : 0;
    EXPECT_GT(dark, 5);
    int leftMargin = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 5; ++x)
            leftMargin += Dark(image, x, y) ? 1 : 0;
    EXPECT_EQ(leftMargin, 0);
    frame.DestroyWindow();
}
