// Scope: the report list with cursors on the list control without a window: the default
// comparison, quicksort by cell text (against std::stable_sort), the header built from and
// saved to its description and the settings, row tips, nested redraw suspension, owned item
// records, cursors and their refusal when invalid.
#include "ZRListCtrlEx.h"

#include "GuiTypes.h"
#include "RegistryInfo.h"
#include "TestRegistryStore.h"
#include "ZRItemInfo.h"
#include "ZRListCursor.h"
#include "ZRListDisplayInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{
using ZRListCtrlExTest = zr::test::RegistryStoreTest;

// A record that counts the live ones.
struct CountedInfo : ZRItemInfo
{
    static int alive;
    int id;
    explicit CountedInfo(int n) : id(n) { ++alive; }
    ~CountedInfo() override { --alive; }
};
int CountedInfo::alive = 0;

// Records the redraw switches the list sends its control.
class RecordingList : public ZRListCtrlEx
{
public:
    std::vector<WPARAM> redraws;
    RecordingList() { m_dwStyle = LVS_REPORT; }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETREDRAW)
            redraws.push_back(wParam);
        return ZRListCtrlEx::DefWindowProc(message, wParam, lParam);
    }
};

// Columns "A", "B", ... and one row per text; column 1 holds "r<index>", the record's id is
// the index.
void Fill(ZRListCtrlEx& list, int columns, const std::vector<std::string>& texts)
{
    for (int c = 0; c < columns; ++c)
        list.AddColumnEx(std::string(1, char('A' + c)).c_str(), c, 50);
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        ZRListCursor row = list.Add(texts[i].c_str(), -1, new CountedInfo(int(i)));
        if (columns > 1)
            row.AddSub(("r" + std::to_string(i)).c_str());
    }
}

std::vector<std::string> Column(ZRListCtrlEx& list, int column)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetItemCount(); ++i)
        texts.emplace_back(list.GetSubItemText(i, column).GetString());
    return texts;
}

int RecordId(ZRListCtrlEx& list, int row)
{
    return static_cast<CountedInfo*>(list.GetItemInfo(row))->id;
}

void ClickColumn(ZRListCtrlEx& list, int physical)
{
    NMLISTVIEW info{};
    info.hdr.code = LVN_COLUMNCLICK;
    info.iItem = -1;
    info.iSubItem = physical;
    LRESULT answer = 0;
    list.WindowProc(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<WPARAM>(&answer),
                    reinterpret_cast<LPARAM>(&info));
}

std::string Stored(const char* key, const char* name)
{
    CString text;
    if (!RegistryInfo().GetValue(key, name, text, "<missing>", false))
        return "<missing>";
    return text.GetString();
}

int StoredNumber(const char* key, const char* name)
{
    int value = -99;
    RegistryInfo().GetValue(key, name, value, -99, false);
    return value;
}

TEST(ZRListCtrlExCompareTest, NumbersAndTexts)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"10", "9", 1}, {"-2.5", "9", -1},  {"9", "10", -1},   {"1,5", "1", 0},
        {"+3", "3", 0}, {"abc", "ABC", 0},  {"9", "a", -1},    {"b", "A", 1},
        {"", "0", -1},  {"1.5", "1.50", 0}, {"a1", "a10", -1}, {"-", "0", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZRListCtrlEx::CompareItems(c.a, c.b, 0, 0, 0, 1), c.expected)
            << c.a << " vs " << c.b;
}

TEST_F(ZRListCtrlExTest, SortsNumbersAscendingAndDescendingWithWholeRows)
{
    RecordingList list;
    Fill(list, 2, {"10", "9", "-2.5"});
    ZRListCursor(0, &list).Select(TRUE);
    EXPECT_TRUE(list.SortTextItems(0, 1));
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"-2.5", "9", "10"}));
    // Cells, records and states travel with their rows.
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"r2", "r1", "r0"}));
    EXPECT_EQ(RecordId(list, 0), 2);
    EXPECT_EQ(RecordId(list, 2), 0);
    EXPECT_TRUE(ZRListCursor(2, &list).IsSelected());
    EXPECT_FALSE(ZRListCursor(0, &list).IsSelected());

    EXPECT_TRUE(list.SortTextItems(0, 0));
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"10", "9", "-2.5"}));
    list.DeleteAllItems();
    EXPECT_EQ(CountedInfo::alive, 0);
}

TEST_F(ZRListCtrlExTest, SortInGroupViewKeepsGroupsAndSortsWithinThem)
{
    RecordingList list;
    ZRListDisplayInfo info("A:50:1:0;B:50:1:1;");
    info.SetSortColumn(0, 1);
    list.SetHeader(&info);
    const std::vector<std::string> texts = {"d", "c", "b", "a", "e"};
    const int groups[] = {1, 2, 1, 2, 1};
    Fill(list, 0, texts);
    for (int i = 0; i < 5; ++i)
    {
        LVITEM item{};
        item.mask = LVIF_GROUPID;
        item.iItem = i;
        item.iGroupId = groups[i];
        list.WindowProc(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
        ZRListCursor(i, &list).SetText(1, ("r" + std::to_string(i)).c_str());
    }
    ZRListCursor(0, &list).Select(TRUE);
    list.WindowProc(LVM_ENABLEGROUPVIEW, TRUE, 0);
    ASSERT_EQ(list.Sort(), 1);
    EXPECT_TRUE(list.IsGroupViewEnabled());
    std::vector<std::string> group1;
    std::vector<std::string> group2;
    for (int i = 0; i < 5; ++i)
    {
        LVITEM item{};
        item.mask = LVIF_GROUPID;
        item.iItem = i;
        ASSERT_TRUE(list.WindowProc(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)));
        const std::string text = list.GetSubItemText(i, 0).GetString();
        const int original = RecordId(list, i);
        // Group, second cell and record still belong to the row's text.
        EXPECT_EQ(item.iGroupId, groups[original]) << text;
        EXPECT_EQ(texts[original], text);
        EXPECT_EQ(list.GetSubItemText(i, 1), ("r" + std::to_string(original)).c_str());
        (item.iGroupId == 1 ? group1 : group2).push_back(text);
    }
    EXPECT_EQ(group1, (std::vector<std::string>{"b", "d", "e"}));
    EXPECT_EQ(group2, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(ZRListCursor(3, &list).IsSelected());
    EXPECT_EQ(CountedInfo::alive, 5);
    list.DeleteAllItems();
}

TEST_F(ZRListCtrlExTest, RefusedSortsMoveNothing)
{
    RecordingList list;
    Fill(list, 2, {"b", "a"});
    EXPECT_FALSE(list.SortTextItems(2, 1));
    EXPECT_FALSE(list.SortTextItems(-1, 1));
    EXPECT_FALSE(list.SortTextItems(0, 1, 1, 1));
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"b", "a"}));
    list.DeleteItem(1);
    EXPECT_FALSE(list.SortTextItems(0, 1));
    // Texts equal but for case are never exchanged.
    list.Add("B", -1, new CountedInfo(7));
    EXPECT_TRUE(list.SortTextItems(0, 1));
    EXPECT_EQ(RecordId(list, 0), 0);
    list.DeleteAllItems();
}

TEST_F(ZRListCtrlExTest, SortAgreesWithStableSortOverRandomTables)
{
    std::mt19937 random(94);
    const char* pieces[] = {"10", "9", "-2.5", "1,5", "abc", "ABC", "Abd", "", "+7", "0.25", "x9"};
    for (int round = 0; round < 20; ++round)
    {
        std::vector<std::string> texts;
        const int rows = 2 + static_cast<int>(random() % 40);
        for (int i = 0; i < rows; ++i)
            texts.emplace_back(pieces[random() % std::size(pieces)]);
        const bool ascending = round % 2 == 0;
        RecordingList list;
        Fill(list, 2, texts);
        if (round % 4 < 2)
        {
            ASSERT_TRUE(list.SortTextItems(0, ascending ? 1 : 0));
        }
        else
        {
            ZRListDisplayInfo info("A:50:1:0;B:50:1:1;");
            info.SetSortColumn(0, ascending ? 1 : 0);
            list.SetHeader(&info);
            Fill(list, 0, texts);
            for (int i = 0; i < rows; ++i)
                ZRListCursor(i, &list).SetText(1, ("r" + std::to_string(i)).c_str());
            ASSERT_EQ(list.Sort(), 1);
        }
        // Expected: the rows stably sorted by the same comparison.
        std::vector<int> expected(rows);
        for (int i = 0; i < rows; ++i)
            expected[i] = i;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b)
                         {
                             const int c = ZRListCtrlEx::CompareItems(texts[a].c_str(),
                                                                      texts[b].c_str(), 0, 0, 0, 1);
                             return ascending ? c < 0 : c > 0;
                         });
        std::vector<int> got;
        for (int i = 0; i < rows; ++i)
        {
            const std::string tag = list.GetSubItemText(i, 1).GetString();
            got.push_back(std::stoi(tag.substr(1)));
            // Every row keeps its own cells together.
            EXPECT_EQ(list.GetSubItemText(i, 0).GetString(), texts[got.back()]);
        }
        // Equal up to the order of rows that compare equal.
        for (int i = 0; i < rows; ++i)
            EXPECT_EQ(ZRListCtrlEx::CompareItems(texts[got[i]].c_str(), texts[expected[i]].c_str(),
                                                 0, 0, 0, 1),
                      0)
                << "round " << round << " row " << i;
        std::vector<int> sortedGot = got;
        std::sort(sortedGot.begin(), sortedGot.end());
        for (int i = 0; i < rows; ++i)
            ASSERT_EQ(sortedGot[i], i);
        list.DeleteAllItems();
    }
    EXPECT_EQ(CountedInfo::alive, 0);
}

// A comparison of the description replaces the default one.
int ByLength(const ZRString& a, const ZRString& b, std::intptr_t, std::intptr_t, int32_t, int32_t)
{
    return a.GetLength() - b.GetLength();
}

TEST_F(ZRListCtrlExTest, DescriptionSortFunctionIsUsed)
{
    RecordingList list;
    ZRListDisplayInfo info("A:50:1:0;");
    info.SetSortFunc(&ByLength);
    info.SetSortColumn(0, 1);
    list.SetHeader(&info);
    Fill(list, 0, {"ccc", "a", "bb"});
    EXPECT_EQ(list.Sort(), 1);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"a", "bb", "ccc"}));
    // Sort suspends drawing once and resumes it.
    EXPECT_EQ(list.redraws, (std::vector<WPARAM>{FALSE, TRUE}));
    RecordingList bare;
    EXPECT_EQ(bare.Sort(), 0);
    list.DeleteAllItems();
}

TEST_F(ZRListCtrlExTest, HeaderFromDescriptionAndClicksSaved)
{
    constexpr const char* kKey = "Velmora\\Settings\\Browsers\\Objects";
    ZRListDisplayInfo info;
    info.Init("Name:0:1:0;Size:80:1:1;Note:60:0:2;", "1", -1, 1);
    info.ReadDisplayInfo("Objects");
    RecordingList list;
    list.SetBaseKey("Velmora\\Settings\\Browsers");
    list.SetHeader(&info);
    ASSERT_EQ(list.GetColumnCount(), 3);
    // Width 0 with a four-letter name: 4 * 6 + 25.
    EXPECT_EQ(list.WindowProc(LVM_GETCOLUMNWIDTH, 0, 0), 49);
    EXPECT_EQ(list.WindowProc(LVM_GETCOLUMNWIDTH, 1, 0), 80);
    EXPECT_FALSE(list.IsColumnVisible(2));
    // Column 0 cannot be hidden in a list that is not owner-drawn.
    ZRString name;
    EXPECT_TRUE(list.GetColumnName(2, name));
    EXPECT_STREQ(name.GetString(), "Note");

    Fill(list, 0, {"b", "c", "a"});
    ClickColumn(list, 0);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(StoredNumber(kKey, "SortColumn"), 0);
    EXPECT_EQ(StoredNumber(kKey, "Ascending"), 1);
    ClickColumn(list, 0);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(StoredNumber(kKey, "SortColumn"), 0);
    EXPECT_EQ(StoredNumber(kKey, "Ascending"), 0);
    EXPECT_NE(Stored(kKey, "HeaderInfo"), "<missing>");
    EXPECT_EQ(info.GetSortColumn(), 0);
    EXPECT_EQ(info.GetAscending(), 0);
    EXPECT_EQ(info.GetWidth(0), 49);
    EXPECT_EQ(info.GetWidth(2), 0);
    EXPECT_EQ(info.GetShow(2), 0);

    // A new list over the stored layout comes back sorted descending on column 0, with the
    // hidden column still hidden and a width changed by the user.
    list.WindowProc(LVM_SETCOLUMNWIDTH, 1, 120);
    NMHEADER track{};
    track.hdr.code = HDN_ENDTRACK;
    list.WindowProc(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&track));
    list.ShowColumn(2, TRUE);
    RecordingList again;
    again.SetBaseKey("Velmora\\Settings\\Browsers");
    ZRListDisplayInfo reread;
    reread.Init("Name:0:1:0;Size:80:1:1;Note:60:0:2;", "1", -1, 1);
    ASSERT_TRUE(reread.ReadDisplayInfo("Objects"));
    // The description hides the column, the stored layout shows it: restoring shows it
    // without writing a half-restored layout back.
    reread.SetShow(0, 2);
    const std::string storedLayout = Stored(kKey, "HeaderInfo");
    again.SetHeader(&reread);
    EXPECT_EQ(Stored(kKey, "HeaderInfo"), storedLayout);
    EXPECT_EQ(reread.GetShow(2), 0);
    EXPECT_EQ(again.GetSortColumn(), -1);
    EXPECT_TRUE(again.IsColumnVisible(2));
    EXPECT_EQ(again.WindowProc(LVM_GETCOLUMNWIDTH, 1, 0), 120);
    list.DeleteAllItems();
}

TEST_F(ZRListCtrlExTest, ToolTipListsVisibleCellsWithTheirHeaders)
{
    RecordingList list;
    list.AddColumnEx("Name", 0, 50);
    list.AddColumnEx("12345678", 1, 50);
    list.AddColumnEx("Description", 2, 50);
    list.AddColumnEx("Hidden", 3, 50);
    list.EnableColumnHiding(3, TRUE);
    ZRListCursor row = list.Add("Chair");
    row.AddSub("");
    row.AddSub("Oak");
    row.AddSub("x");
    list.ShowColumn(3, FALSE);
    EXPECT_STREQ(list.GetToolTip(0).GetString(), "Name:\t\tChair\nDescription:\tOak\n");
}

TEST_F(ZRListCtrlExTest, RedrawSuspensionNests)
{
    RecordingList list;
    list.SetRedraw(0);
    list.SetRedraw(0);
    list.SetRedraw(1);
    EXPECT_EQ(list.redraws, (std::vector<WPARAM>{FALSE}));
    list.SetRedraw(1);
    EXPECT_EQ(list.redraws, (std::vector<WPARAM>{FALSE, TRUE}));
    // An unmatched (1) turns drawing on and leaves the count at 0.
    list.SetRedraw(1);
    EXPECT_EQ(list.GetRedrawLock(), 0);
    list.SetRedraw(0);
    EXPECT_EQ(list.redraws.back(), WPARAM(FALSE));
}

TEST_F(ZRListCtrlExTest, AutoDeleteOwnsRecords)
{
    {
        RecordingList list;
        Fill(list, 1, {"a", "b", "c"});
        list.SetAutoDeleteItems(false);
        std::vector<ZRItemInfo*> records = {list.GetItemInfo(0), list.GetItemInfo(1),
                                            list.GetItemInfo(2)};
        EXPECT_TRUE(list.DeleteAllItems());
        EXPECT_EQ(list.GetItemCount(), 0);
        EXPECT_EQ(CountedInfo::alive, 3);
        for (ZRItemInfo* record : records)
            delete record;
    }
    RecordingList list;
    Fill(list, 1, {"a", "b", "c"});
    ZRListCursor(1, &list).Delete();
    EXPECT_EQ(CountedInfo::alive, 2);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(CountedInfo::alive, 0);
}

TEST_F(ZRListCtrlExTest, CursorsFillAndWalkRows)
{
    RecordingList list;
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    for (int c = 0; c < 4; ++c)
        list.AddColumnEx(std::string(1, char('A' + c)).c_str(), c, 40);
    ZRListCursor row = list.Add("x", 3);
    EXPECT_EQ(row.Set("a", -1, nullptr), 1);
    row.AddSub("b");
    row.AddSub("c");
    row.AddSub("d");
    EXPECT_EQ(row.GetImageIndex(), 3);
    EXPECT_EQ(row.GetText(3), "d");
    row.Set("a2", 5, nullptr);
    row.AddSub("b2");
    EXPECT_EQ(row.GetText(1), "b2");
    EXPECT_EQ(row.GetText(2), "c");
    EXPECT_EQ(row.GetImageIndex(), 5);

    row.SetCheck(TRUE);
    EXPECT_EQ(row.GetState(LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    EXPECT_EQ(row.GetCheck(), 1);
    row.SetCheck(FALSE);
    EXPECT_EQ(row.GetCheck(), 0);

    CountedInfo* record = new CountedInfo(1);
    ZRListCursor second = list.Insert(0, "first", -1, record);
    EXPECT_EQ(second.GetIndex(), 0);
    EXPECT_EQ(list.FindByData(record), ZRListCursor(0, &list));
    CountedInfo stranger(9);
    EXPECT_FALSE(list.FindByData(&stranger).IsValid());
    EXPECT_EQ(ZRListCursor(1, &list).GetText(0), "a2");

    std::vector<int> walked;
    for (POSITION pos = list.GetFirstPosition(); pos != nullptr;)
        walked.push_back(list.GetNext(pos).GetIndex());
    EXPECT_EQ(walked, (std::vector<int>{0, 1}));
    EXPECT_EQ(list.GetFirstSelected().GetIndex(), -1);
    EXPECT_EQ(list.GetFirstSelectedPosition(), nullptr);
    list.SelectAll(TRUE);
    walked.clear();
    for (POSITION pos = list.GetFirstSelectedPosition(); pos != nullptr;)
        walked.push_back(list.GetNextSelected(pos).GetIndex());
    EXPECT_EQ(walked, (std::vector<int>{0, 1}));
    list.DropHighlightAll(TRUE);
    EXPECT_TRUE(ZRListCursor(1, &list).IsDropHighlighted());

    // Copying columns wants lists of the same column count.
    RecordingList narrow;
    narrow.AddColumnEx("A", 0, 40);
    ZRListCursor other = narrow.Add("n");
    EXPECT_FALSE(other.CopyColumns(row));
    EXPECT_FALSE(row.CopyColumns(other));
    EXPECT_TRUE(ZRListCursor(0, &list).CopyColumns(ZRListCursor(1, &list)));
    EXPECT_EQ(ZRListCursor(0, &list).GetText(1), "b2");
    list.DeleteAllItems();
}

TEST_F(ZRListCtrlExTest, InvalidCursorsRefuseEverything)
{
    RecordingList list;
    list.AddColumnEx("A", 0, 40);
    list.Add("a");
    for (const ZRListCursor& constCursor : {ZRListCursor(), ZRListCursor(-1, &list)})
    {
        ZRListCursor cursor = constCursor;
        EXPECT_FALSE(cursor.IsValidItem());
        EXPECT_EQ(cursor.Set("x", 1, nullptr), 0);
        EXPECT_EQ(cursor.AddSub("x"), 0);
        EXPECT_FALSE(cursor.SetText(0, "x"));
        EXPECT_TRUE(cursor.GetText(0).IsEmpty());
        EXPECT_EQ(cursor.GetImageIndex(), -1);
        EXPECT_EQ(cursor.GetDataPtr(), nullptr);
        EXPECT_FALSE(cursor.Select(TRUE));
        EXPECT_FALSE(cursor.IsSelected());
        EXPECT_FALSE(cursor.GetCheck());
        EXPECT_EQ(cursor.GetState(0xFFFF), 0u);
        RECT rect{};
        EXPECT_FALSE(cursor.GetItemRect(&rect, LVIR_BOUNDS));
        EXPECT_EQ(cursor.Delete(), 0);
        EXPECT_FALSE(cursor.CopyColumns(ZRListCursor(0, &list)));
    }
    EXPECT_EQ(ZRListCursor().GetColumnCount(), 0);
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetSubItemText(0, 0), "a");
}
} // namespace
