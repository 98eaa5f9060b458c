// Tests of the list engine against a recording fake of the list view: hidden columns keep their
// cells, widths and places, the sort column follows deletions and clicks, the header menu, the
// layout image and its settings text, searches by lParam, the sort tint, check boxes, label
// tips and the owner-drawn rows.
#include "ListViewFake.h"

#include "CDC.h"
#include "CException.h"
#include "CMenu.h"
#include "RegistryInfo.h"
#include "TestRegistryStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using zr::test::FakeList;

namespace
{
// A list of the given columns ("A", "B", ...) of width 100, 50, 70, ... and items whose cell
// texts are "<item><column>" ("0A", "0B", ...), lParam 1000 + item.
std::unique_ptr<FakeList> MakeList(int columns, int items, DWORD style = LVS_REPORT)
{
    auto list = std::make_unique<FakeList>(style);
    const int widths[] = {100, 50, 70, 80, 90, 60, 40};
    for (int c = 0; c < columns; ++c)
    {
        const std::string name(1, char('A' + c));
        list->InsertColumn(c, name.c_str(), widths[c]);
    }
    for (int i = 0; i < items; ++i)
    {
        list->InsertItem(i, (std::to_string(i) + "A").c_str(), 1000 + i);
        for (int c = 1; c < columns; ++c)
            list->SetItemText(i, c, (std::to_string(i) + char('A' + c)).c_str());
    }
    return list;
}

std::string Hex(const BYTE* data, UINT size)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (UINT i = 0; i < size; ++i)
    {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 15];
    }
    return text;
}
} // namespace

TEST(ZRListBaseTest, HiddenColumnKeepsItsCellsWidthAndPlace)
{
    auto list = MakeList(3, 2);
    list->EnableColumnHiding(1, TRUE);
    int order[] = {1, 0, 2};
    ASSERT_TRUE(list->Send(LVM_SETCOLUMNORDERARRAY, 3, order));
    list->Send(LVM_SETCOLUMNWIDTH, 1, 55);

    list->ShowColumn(1, FALSE);
    EXPECT_EQ(list->columns.size(), 2u);
    EXPECT_EQ(list->HeaderTexts(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(list->Send(LVM_GETCOLUMNWIDTH, 1), 0);
    ASSERT_TRUE(list->SetItemText(1, 1, "Grüße"));

    // The hidden cell answers from the engine's copy, cut without splitting the "ü".
    char buffer[8] = {};
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = 1;
    item.iSubItem = 1;
    item.pszText = buffer;
    item.cchTextMax = 4;
    ASSERT_TRUE(list->Send(LVM_GETITEM, 0, &item));
    EXPECT_STREQ(buffer, "Gr");
    EXPECT_EQ(item.lParam, 1001);
    EXPECT_EQ(list->ItemText(1, 1), "Grüße");

    LVCOLUMN column{};
    char title[8] = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_ORDER;
    column.pszText = title;
    column.cchTextMax = sizeof title;
    ASSERT_TRUE(list->Send(LVM_GETCOLUMN, 1, &column));
    EXPECT_STREQ(title, "B");
    EXPECT_EQ(column.cx, 55);
    EXPECT_EQ(column.iOrder, 0);

    list->ShowColumn(1, TRUE);
    EXPECT_EQ(list->HeaderTexts(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(list->Send(LVM_GETCOLUMNWIDTH, 1), 55);
    EXPECT_EQ(list->Shown(1, 1), "Grüße");
    EXPECT_EQ(list->Shown(0, 1), "0B");
    EXPECT_EQ(list->Shown(1, 2), "1C");
}

TEST(ZRListBaseTest, DisabledColumnIsNeverShownAndKeepsTheUsersChoice)
{
    auto list = MakeList(3, 1);
    list->EnableColumnHiding(2, TRUE);
    list->EnableColumn(2, FALSE);
    EXPECT_EQ(list->columns.size(), 2u);
    EXPECT_TRUE(list->IsColumnVisible(2));
    list->ShowColumn(2, TRUE);
    EXPECT_EQ(list->columns.size(), 2u);
    list->EnableColumn(2, TRUE);
    EXPECT_EQ(list->HeaderTexts(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(list->Shown(0, 2), "0C");
    EXPECT_THROW(list->ShowColumn(3, TRUE), CInvalidArgException);
    EXPECT_THROW(list->IsColumnEnabled(-1), CInvalidArgException);
}

TEST(ZRListBaseTest, SortColumnFollowsDeletionsAndClicks)
{
    auto list = MakeList(4, 1);
    list->EnableSortIcon(TRUE, 3); // column 2 ascending
    EXPECT_EQ(list->header.formats[2] & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTUP);

    ASSERT_TRUE(list->Send(LVM_DELETECOLUMN, 0));
    EXPECT_EQ(list->GetSortColumn(), 2) << "the same column, one place left";
    ASSERT_TRUE(list->Send(LVM_DELETECOLUMN, 1));
    EXPECT_EQ(list->GetSortColumn(), 0) << "the sort column itself was deleted";

    auto clicked = [&](int physical)
    {
        NMLISTVIEW click{};
        click.hdr.code = LVN_COLUMNCLICK;
        click.iSubItem = physical;
        EXPECT_FALSE(list->Send(WM_REFLECT_BASE + WM_NOTIFY, 0, &click))
            << "the parent hears of the click too";
    };
    clicked(1);
    EXPECT_EQ(list->GetSortColumn(), 2);
    clicked(1);
    EXPECT_EQ(list->GetSortColumn(), -2);
    EXPECT_EQ(list->header.formats[1] & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTDOWN);
    clicked(0);
    EXPECT_EQ(list->GetSortColumn(), 1);
    EXPECT_EQ(list->header.formats[0] & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTUP);
    EXPECT_EQ(list->header.formats[1] & (HDF_SORTUP | HDF_SORTDOWN), 0);

    // Inserting before the sort column keeps it on the same column, direction included.
    list->SetSortColumn(-2);
    list->InsertColumn(0, "N", 30);
    EXPECT_EQ(list->GetSortColumn(), -3);
}

TEST(ZRListBaseTest, ColumnZeroIsHideableOnlyWhenOwnerDrawn)
{
    auto plain = MakeList(2, 0);
    plain->EnableColumnHiding(0, TRUE);
    plain->ShowColumn(0, FALSE);
    EXPECT_EQ(plain->columns.size(), 2u);

    auto drawn = MakeList(2, 0, LVS_REPORT | LVS_OWNERDRAWFIXED);
    drawn->EnableColumnHiding(0, TRUE);
    drawn->ShowColumn(0, FALSE);
    EXPECT_EQ(drawn->HeaderTexts(), (std::vector<std::string>{"B"}));
    drawn->EnableColumnHiding(0, FALSE);
    EXPECT_EQ(drawn->HeaderTexts(), (std::vector<std::string>{"A", "B"}))
        << "a column that may no longer be hidden comes back";
}

TEST(ZRListBaseTest, HeaderMenuListsEnabledColumnsAndGreysFixedOnes)
{
    auto list = MakeList(4, 0);
    POINT at{10, 10};
    list->OnContextMenu(&list->header, at);
    EXPECT_FALSE(list->WasHeaderMenuShown()) << "no hideable column, no menu";

    list->EnableColumnHiding(1, TRUE);
    list->EnableColumnHiding(3, TRUE);
    list->ShowColumn(3, FALSE);
    list->EnableColumn(2, FALSE);
    int order[] = {3, 0, 1, 2};
    ASSERT_TRUE(list->Send(LVM_SETCOLUMNORDERARRAY, 4, order));

    CMenu menu;
    menu.CreatePopupMenu();
    list->BuildHeaderMenu(menu);
    const std::vector<CMenu::Entry>& entries = menu.GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "D");
    EXPECT_EQ(entries[0].flags, MF_STRING);
    EXPECT_EQ(entries[1].text, "A");
    EXPECT_EQ(entries[1].flags, MF_CHECKED | MF_GRAYED);
    EXPECT_EQ(entries[2].text, "B");
    EXPECT_EQ(entries[2].flags, MF_CHECKED);
    EXPECT_EQ(entries[2].id, ZRListBase::HEADER_MENU_FIRST_ID + 1);

    // Choosing an entry toggles its column.
    list->OnContextMenu(&list->header, at);
    EXPECT_TRUE(list->WasHeaderMenuShown());
    EXPECT_EQ(list->Send(WM_COMMAND, MAKEWPARAM(ZRListBase::HEADER_MENU_FIRST_ID + 3, 0), 0),
              TRUE);
    EXPECT_TRUE(list->IsColumnVisible(3));
    EXPECT_EQ(list->HeaderTexts(), (std::vector<std::string>{"D", "A", "B"}));
    // Other menus' commands, small ones that look like column indexes included, and ids of
    // the range beyond the columns pass the list untouched.
    for (const UINT id : {0u, 1u, 3u, 4u, 33000u, ZRListBase::HEADER_MENU_FIRST_ID + 4})
    {
        EXPECT_FALSE(list->OnCommand(MAKEWPARAM(id, 0), 0)) << id;
        EXPECT_FALSE(list->Send(WM_COMMAND, MAKEWPARAM(id, 0), 0)) << id;
    }
    EXPECT_TRUE(list->IsColumnVisible(1));
    EXPECT_TRUE(list->IsColumnVisible(3));
}

TEST(ZRListBaseTest, LayoutImageBytesAndRoundTrip)
{
    auto list = MakeList(2, 1);
    list->EnableColumnHiding(1, TRUE);
    list->Send(LVM_SETCOLUMNWIDTH, 1, 50);
    int order[] = {1, 0};
    list->Send(LVM_SETCOLUMNORDERARRAY, 2, order);
    list->ShowColumn(1, FALSE);
    list->SetSortColumn(1);

    BYTE* data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(list->GetState(&data, &size));
    std::unique_ptr<BYTE[]> owned(data);
    EXPECT_EQ(Hex(data, size), "0200000001000000016400000001000000003200000000000000");

    // Another list is brought to the same layout.
    auto other = MakeList(2, 1);
    other->EnableColumnHiding(1, TRUE);
    ASSERT_EQ(other->SetState(data, size), 1);
    EXPECT_EQ(other->GetSortColumn(), 1);
    EXPECT_FALSE(other->IsColumnVisible(1));
    EXPECT_EQ(other->GetOrder(0), 1);
    EXPECT_EQ(other->GetOrder(1), 0);
    other->ShowColumn(1, TRUE);
    EXPECT_EQ(other->HeaderTexts(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(other->Send(LVM_GETCOLUMNWIDTH, 1), 50);
}

TEST(ZRListBaseTest, LayoutImageOfAnotherShapeIsRefused)
{
    auto five = MakeList(5, 0);
    BYTE* data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(five->GetState(&data, &size));
    std::unique_ptr<BYTE[]> owned(data);

    auto six = MakeList(6, 0);
    six->SetSortColumn(2);
    EXPECT_EQ(six->SetState(data, size), 0);
    EXPECT_EQ(six->GetSortColumn(), 2);
    EXPECT_EQ(six->Send(LVM_GETCOLUMNWIDTH, 0), 100);

    BYTE* good = nullptr;
    ASSERT_TRUE(six->GetState(&good, &size));
    std::unique_ptr<BYTE[]> ownedGood(good);
    good[4] = 7; // sort column 7 of 6
    EXPECT_EQ(six->SetState(good, size), 0);
    good[4] = 0;
    good[8 + 5] = 1; // two columns at order 1
    EXPECT_EQ(six->SetState(good, size), 0);
    EXPECT_EQ(six->SetState(good, size - 1), 0);
}

class ZRListBaseSettingsTest : public zr::test::RegistryStoreTest
{
};

TEST_F(ZRListBaseSettingsTest, LayoutIsKeptAsHexadecimalText)
{
    auto list = MakeList(2, 0);
    list->EnableColumnHiding(1, TRUE);
    list->Send(LVM_SETCOLUMNWIDTH, 1, 50);
    int order[] = {1, 0};
    list->Send(LVM_SETCOLUMNORDERARRAY, 2, order);
    list->ShowColumn(1, FALSE);
    list->SetSortColumn(1);
    ASSERT_TRUE(list->SaveState("Velmora\\Settings", "Browsers\\Objects", "HeaderInfo"));

    RegistryInfo registry;
    CString text;
    ASSERT_TRUE(
        registry.GetValue("Velmora\\Settings\\Browsers\\Objects", "HeaderInfo", text, "", false));
    EXPECT_STREQ(text, "0200000001000000016400000001000000003200000000000000");

    auto restored = MakeList(2, 0);
    restored->EnableColumnHiding(1, TRUE);
    EXPECT_EQ(restored->RestoreState("Velmora\\Settings", "Browsers\\Objects", "HeaderInfo"), 1);
    EXPECT_FALSE(restored->IsColumnVisible(1));
    EXPECT_EQ(restored->GetOrder(1), 0);
    EXPECT_EQ(restored->RestoreState("Velmora\\Settings", "Browsers\\None", "HeaderInfo"), 0);
}

TEST(ZRListBaseTest, FindItemByParamWrapsOnlyWhenAsked)
{
    auto list = MakeList(1, 5);
    LVFINDINFO find{};
    find.flags = LVFI_PARAM;
    find.lParam = 1001;
    EXPECT_EQ(list->Send(LVM_FINDITEM, 2, &find), -1);
    find.flags = LVFI_PARAM | LVFI_WRAP;
    EXPECT_EQ(list->Send(LVM_FINDITEM, 2, &find), 1);
    find.lParam = 1004;
    EXPECT_EQ(list->Send(LVM_FINDITEM, static_cast<WPARAM>(-1), &find), 4);
    find.lParam = 42;
    EXPECT_EQ(list->Send(LVM_FINDITEM, 2, &find), -1);
}

TEST(ZRListBaseTest, SortItemsComparesTheApplicationsData)
{
    auto list = MakeList(2, 3);
    auto descending = [](LPARAM a, LPARAM b, LPARAM sign) -> int
    { return static_cast<int>((a - b) * sign); };
    ASSERT_TRUE(
        list->Send(LVM_SORTITEMS, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(+descending)));
    EXPECT_EQ(list->ItemText(0, 1), "2B");
    EXPECT_EQ(list->ItemText(2, 0), "0A");
}

TEST(ZRListBaseTest, SortTintFromTheBackground)
{
    struct Case
    {
        COLORREF background;
        COLORREF tint;
    };
    const Case cases[] = {{RGB(255, 255, 255), RGB(247, 247, 247)},
                          {RGB(200, 100, 240), RGB(220, 110, 255)},
                          {RGB(241, 241, 240), RGB(255, 255, 255)},
                          {RGB(0, 10, 231), RGB(0, 11, 254)}};
    for (const Case& c : cases)
    {
        auto list = MakeList(2, 0);
        list->bkColor = c.background;
        list->ColorSortColumn(TRUE, 1);
        EXPECT_EQ(list->GetSortColor(), c.tint) << std::hex << c.background;
    }
    // A new background is followed while the tint is on.
    auto list = MakeList(2, 0);
    list->ColorSortColumn(TRUE, 1);
    list->Send(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(RGB(200, 100, 240)));
    EXPECT_EQ(list->GetSortColor(), RGB(220, 110, 255));
}

TEST(ZRListBaseTest, CustomDrawTintsTheSortColumnCells)
{
    auto list = MakeList(3, 1);
    list->ColorSortColumn(TRUE, 2);
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    draw.iSubItem = 1;
    LRESULT answer = 0;
    ASSERT_TRUE(list->Send(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<WPARAM>(&answer), &draw));
    EXPECT_EQ(draw.clrTextBk, RGB(247, 247, 247));
    EXPECT_EQ(answer, CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT);
    draw.iSubItem = 2;
    list->Send(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<WPARAM>(&answer), &draw);
    EXPECT_EQ(draw.clrTextBk, RGB(255, 255, 255));
}

TEST(ZRListBaseTest, CheckBoxClickFollowsTheSelection)
{
    auto list = MakeList(2, 4);
    list->Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    for (auto& item : list->items)
        item.state |= INDEXTOSTATEIMAGEMASK(1);
    list->Select(0, true);
    list->Select(2, true);
    list->Select(3, true);

    // The state icon lies 4 pixels in from the label column's left edge.
    const POINT box = list->CellPoint(2, 0, 8);
    list->Send(WM_LBUTTONDOWN, 0, MAKELPARAM(box.x, box.y));
    EXPECT_EQ(list->CheckState(0), 2);
    EXPECT_EQ(list->CheckState(1), 1);
    EXPECT_EQ(list->CheckState(2), 2);
    EXPECT_EQ(list->CheckState(3), 2);
    EXPECT_EQ(std::count(list->calls.begin(), list->calls.end(), UINT(WM_LBUTTONDOWN)), 0)
        << "the control does not see the click";

    const POINT single = list->CellPoint(1, 0, 8);
    list->Send(WM_LBUTTONDOWN, 0, MAKELPARAM(single.x, single.y));
    EXPECT_EQ(list->CheckState(1), 2);
    EXPECT_EQ(list->CheckState(0), 2);
    EXPECT_FALSE(list->items[1].state & LVIS_SELECTED) << "the selection is left alone";

    // A click on the label goes to the control.
    const POINT label = list->CellPoint(1, 0, 40);
    list->Send(WM_LBUTTONDOWN, 0, MAKELPARAM(label.x, label.y));
    EXPECT_EQ(std::count(list->calls.begin(), list->calls.end(), UINT(WM_LBUTTONDOWN)), 1);
    EXPECT_EQ(list->CheckState(1), 2);
}

TEST(ZRListBaseTest, LabelTipOnlyForCutLabels)
{
    auto list = std::make_unique<FakeList>();
    list->InsertColumn(0, "Name", 60);
    list->InsertColumn(1, "Size", 60);
    list->InsertItem(0, "A long name of a family", 1); // 23 characters: 161 pixels
    list->InsertItem(1, "Short", 2);                   // 35 pixels
    list->Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_LABELTIP, LVS_EX_LABELTIP);

    const POINT cut = list->CellPoint(0, 0, 20);
    list->Send(WM_MOUSEMOVE, 0, MAKELPARAM(cut.x, cut.y));
    EXPECT_STREQ(list->GetTipText(), "A long name of a family");
    NMTTDISPINFO tip{};
    tip.hdr.code = TTN_GETDISPINFO;
    list->Send(WM_NOTIFY, 0, &tip);
    EXPECT_STREQ(tip.lpszText, "A long name of a family");

    const POINT fits = list->CellPoint(1, 0, 20);
    list->Send(WM_MOUSEMOVE, 0, MAKELPARAM(fits.x, fits.y));
    EXPECT_STREQ(list->GetTipText(), "");

    list->Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_LABELTIP, 0);
    list->Send(WM_MOUSEMOVE, 0, MAKELPARAM(cut.x, cut.y));
    EXPECT_STREQ(list->GetTipText(), "");
}

namespace
{
// An owner-drawn list that records what its drawing hooks are given.
class RecordingList : public FakeList
{
public:
    struct Text
    {
        std::string text;
        RECT rect;
        BOOL underlined;
        COLORREF colour;
    };
    std::vector<RECT> stateIcons;
    std::vector<RECT> smallIcons;
    std::vector<Text> texts;

    RecordingList() : FakeList(LVS_REPORT | LVS_OWNERDRAWFIXED) {}

    void DrawSmallIcon(CDC*, LVITEM*, RECT* rect) override { smallIcons.push_back(*rect); }
    void DrawStateIcon(CDC*, LVITEM* item, RECT* rect) override
    {
        if ((item->state >> 12) & 15)
            stateIcons.push_back(*rect);
    }
    void DrawSubItemText(CDC* dc, LVITEM* item, LVCOLUMN*, RECT* rect) override
    {
        LOGFONTA lf{};
        const BOOL underlined = dc->GetCurrentFont() != nullptr &&
                                dc->GetCurrentFont()->GetLogFont(&lf) && lf.lfUnderline;
        texts.push_back(Text{item->pszText, *rect, underlined, dc->GetTextColor()});
    }

    void Draw(int item)
    {
        CDC dc;
        DRAWITEMSTRUCT draw{};
        draw.itemID = static_cast<UINT>(item);
        draw.hDC = reinterpret_cast<HDC>(&dc);
        Send(WM_REFLECT_BASE + WM_DRAWITEM, 0, &draw);
    }
};
} // namespace

TEST(ZRListBaseTest, TwoClickActivationUnderlinesTheSelectionInTheHotColour)
{
    RecordingList list;
    list.InsertColumn(0, "Name", 100);
    list.InsertColumn(1, "Size", 60);
    list.InsertItem(0, "Chair", 1);
    list.SetItemText(0, 1, "40");
    list.InsertItem(1, "Table", 2);
    list.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_TWOCLICKACTIVATE);
    list.Select(0, true);

    list.Draw(0);
    ASSERT_EQ(list.texts.size(), 2u);
    EXPECT_EQ(list.texts[0].text, "Chair");
    EXPECT_TRUE(list.texts[0].underlined);
    EXPECT_EQ(list.texts[0].colour, list.GetHotColor());
    EXPECT_FALSE(list.texts[1].underlined) << "only the label column without full-row select";

    list.texts.clear();
    list.Draw(1);
    ASSERT_EQ(list.texts.size(), 2u);
    EXPECT_FALSE(list.texts[0].underlined);
    EXPECT_NE(list.texts[0].colour, list.GetHotColor());
}

TEST(ZRListBaseTest, KeepLabelLeftDrawsTheIconsInTheFrontColumn)
{
    RecordingList list;
    list.InsertColumn(0, "Name", 100);
    list.InsertColumn(1, "Size", 60);
    list.InsertItem(0, "Chair", 1);
    list.SetItemText(0, 1, "40");
    list.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
    list.items[0].state |= INDEXTOSTATEIMAGEMASK(2);
    int order[] = {1, 0};
    ASSERT_TRUE(list.Send(LVM_SETCOLUMNORDERARRAY, 2, order));

    EXPECT_EQ(list.KeepLabelLeft(TRUE), 1);
    list.Draw(0);
    ASSERT_EQ(list.stateIcons.size(), 1u);
    EXPECT_EQ(list.stateIcons[0].left, 4) << "in the Size column, now at the front";
    ASSERT_EQ(list.texts.size(), 2u);
    EXPECT_EQ(list.texts[0].text, "40");
    EXPECT_EQ(list.texts[0].rect.left, 4 + 16 + 2);
    EXPECT_EQ(list.texts[1].text, "Chair");
    EXPECT_EQ(list.texts[1].rect.left, 60 + 6);

    // The check box of the front column answers the hit test.
    LVHITTESTINFO hit{};
    hit.pt = POINT{8, 10};
    EXPECT_EQ(list.Send(LVM_HITTEST, 0, &hit), 0);
    EXPECT_EQ(hit.flags, LVHT_ONITEMSTATEICON);
    hit.pt = POINT{70, 10};
    list.Send(LVM_SUBITEMHITTEST, 0, &hit);
    EXPECT_EQ(hit.flags, LVHT_ONITEM);
    EXPECT_EQ(hit.iSubItem, 0);

    FakeList plain;
    EXPECT_EQ(plain.KeepLabelLeft(TRUE), 0) << "only owner-drawn lists";
}
