// Scope: the older list control with cursors on the list control without a window: the
// case-insensitive sort and its refusals, automatic widths, row tips, records owned or not,
// searches by database index and rows copied into containers and inserted again.
#include "CListCtrlEx.h"

#include "CItemInfo.h"
#include "CListCursor.h"
#include "CListCursorContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct CountedItem : CItemInfo
{
    static int alive;
    explicit CountedItem(int id) : CItemInfo(id) { ++alive; }
    CountedItem(const CountedItem& other) : CItemInfo(other) { ++alive; }
    ~CountedItem() override { --alive; }
    CItemInfo* Copy() const override { return new CountedItem(*this); }
};
int CountedItem::alive = 0;

// Columns "Name" and "Size"; rows with the texts, "s<index>" and record id = index.
void Fill(CListCtrlEx& list, const std::vector<std::string>& names)
{
    list.AddColumnEx("Name", 0, 80);
    list.AddColumnEx("Size", 1, 40);
    for (std::size_t i = 0; i < names.size(); ++i)
        list.Add(names[i].c_str(), -1, new CountedItem(int(i)))
            .AddSub(("s" + std::to_string(i)).c_str());
}

std::vector<std::string> Names(CListCtrlEx& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.GetItemCount(); ++i)
        names.emplace_back(list.GetItemText(i, 0).GetString());
    return names;
}

TEST(CListCtrlExTest, SortsWithoutRegardToCase)
{
    CListCtrlEx list;
    Fill(list, {"pear", "Apple", "fig", "apple", "Banana"});
    EXPECT_TRUE(list.SortTextItems(0, TRUE));
    const std::vector<std::string> names = Names(list);
    EXPECT_EQ(names[2], "Banana");
    EXPECT_EQ(names[3], "fig");
    EXPECT_EQ(names[4], "pear");
    // Rows carry their other cells and records along.
    for (int i = 0; i < list.GetItemCount(); ++i)
        EXPECT_EQ(list.GetItemText(i, 1),
                  ("s" + std::to_string(list.GetItemInfo(i)->GetID())).c_str());
    EXPECT_TRUE(list.SortTextItems(0, FALSE));
    EXPECT_EQ(Names(list)[0], "pear");
    list.DeleteAllItems();
    EXPECT_EQ(CountedItem::alive, 0);
}

TEST(CListCtrlExTest, RefusesBadColumnsAndSingleRows)
{
    CListCtrlEx list;
    Fill(list, {"b", "a"});
    EXPECT_FALSE(list.SortTextItems(2, TRUE));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "a"}));
    list.DeleteItem(1);
    EXPECT_FALSE(list.SortTextItems(0, TRUE));
    // Texts that differ only in case stay where they are.
    list.Add("B", -1, new CountedItem(5));
    EXPECT_TRUE(list.SortTextItems(0, TRUE));
    EXPECT_TRUE(list.SortTextItems(0, FALSE));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "B"}));
    list.DeleteAllItems();
}

TEST(CListCtrlExTest, AutoSizeGivesAtLeastTenPixels)
{
    CListCtrlEx list;
    list.AddColumnEx("", 0, 80);
    list.AddColumnEx("B", 1, 80);
    list.AutoSizeColumns(0);
    EXPECT_EQ(list.Send(LVM_GETCOLUMNWIDTH, 0), 10);
    list.AutoSizeColumns(-1, 33);
    EXPECT_EQ(list.Send(LVM_GETCOLUMNWIDTH, 0), 33);
    EXPECT_EQ(list.Send(LVM_GETCOLUMNWIDTH, 1), 33);
}

TEST(CListCtrlExTest, RowTipsAreAskedWithRowPlusOne)
{
    CListCtrlEx list;
    Fill(list, {"Chair"});
    CString text;
    EXPECT_FALSE(list.GetRowTipText(0, text));
    EXPECT_FALSE(list.GetRowTipText(2, text));
    ASSERT_TRUE(list.GetRowTipText(1, text));
    EXPECT_STREQ(text.GetString(), "Name:  Chair\nSize:  s0");
    NMTTDISPINFO info{};
    LRESULT result = 1;
    EXPECT_TRUE(list.OnToolTipText(1, &info.hdr, &result));
    EXPECT_STREQ(info.lpszText, "Name:  Chair\nSize:  s0");
    EXPECT_EQ(result, 0);
    // The wide request gets the same text in wide characters, non-ASCII ones included.
    list.SetItemText(0, 0, "Stuhl \xC3\xA4 \xF0\x9F\xAA\x91");
    NMTTDISPINFOW wide{};
    wide.hdr.code = TTN_GETDISPINFOW;
    result = 1;
    EXPECT_TRUE(list.OnToolTipText(1, &wide.hdr, &result));
    ASSERT_NE(wide.lpszText, nullptr);
    EXPECT_EQ(std::wstring(wide.lpszText), L"Name:  Stuhl \u00E4 \U0001FA91\nSize:  s0");
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(list.OnToolTipText(0, &wide.hdr, &result));
    list.DeleteAllItems();
}

TEST(CListCtrlExTest, RecordsOwnedOnlyWithAutoDelete)
{
    CListCtrlEx list;
    EXPECT_EQ(list.FindByData(0), CListCursor());
    EXPECT_EQ(list.FindByData(0).GetSubItem(), 0);
    Fill(list, {"a", "b"});
    CListCursor(1, &list).SetData(77);
    EXPECT_EQ(list.FindByData(77).GetIndex(), 1);
    EXPECT_EQ(list.FindByData(77).GetID(), 1);
    EXPECT_FALSE(list.FindByData(78).IsValid());
    list.SetAutoDeleteItemInfo(false);
    CItemInfo* first = list.GetItemInfo(0);
    CItemInfo* second = list.GetItemInfo(1);
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(CountedItem::alive, 2);
    delete first;
    delete second;
    list.SetAutoDeleteItemInfo(true);
    Fill(list, {"c"});
    EXPECT_EQ(CListCursor(0, &list).Delete(), 1);
    EXPECT_EQ(CountedItem::alive, 0);
}

TEST(CListCtrlExTest, RowCopiedIntoContainerComesBackWhole)
{
    CListCtrlEx list;
    Fill(list, {"a", "b"});
    CListCursor source(1, &list);
    source.SetImageIndex(4);
    source.SetState(INDEXTOSTATEIMAGEMASK(2) | LVIS_CUT, 0xFFFF);
    source.SetData(12);
    CListCursorContainer container(source);
    ASSERT_EQ(container.m_texts.GetSize(), 2);
    const CListCursor copy = list.Insert(0, container);
    EXPECT_EQ(copy.GetIndex(), 0);
    EXPECT_EQ(copy.GetSubItem(), 1);
    EXPECT_EQ(copy.GetText(0), "b");
    EXPECT_EQ(copy.GetText(1), "s1");
    EXPECT_EQ(copy.GetImageIndex(), 4);
    EXPECT_EQ(copy.GetState(0xFFFF), INDEXTOSTATEIMAGEMASK(2) | LVIS_CUT);
    // A copy of the record, not the container's own.
    ASSERT_NE(copy.GetDataPtr(), nullptr);
    EXPECT_NE(copy.GetDataPtr(), container.m_pInfo);
    EXPECT_NE(copy.GetDataPtr(), CListCursor(2, &list).GetDataPtr());
    EXPECT_EQ(copy.GetData(), 12u);
    EXPECT_EQ(copy.GetID(), 1);

    CListCursorContainer empty;
    CListCursor none;
    EXPECT_EQ(empty.Copy(none), 0);
    EXPECT_EQ(list.Add(empty).GetIndex(), -1);
    EXPECT_EQ(list.GetItemCount(), 3);
    list.DeleteAllItems();
}
} // namespace
