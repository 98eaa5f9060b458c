// Scope: list layouts - the header text parsed and compacted, the column accessors and sort
// column, the copy forms, and reading and writing a browser's layout in the settings.
#include "ZRListDisplayInfo.h"

#include "CString.h"
#include "RegistryInfo.h"
#include "TestRegistryStore.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using ZRListDisplayInfoTest = zr::test::RegistryStoreTest;

constexpr const char* kKey = "Velmora\\Settings\\Browsers\\Objects";

std::string Columns(const ZRListDisplayInfo& info)
{
    std::string text;
    for (int i = 0; i < info.Size(); ++i)
        text += std::string(info.GetName(i).GetString()) + "/" + std::to_string(info.GetWidth(i)) +
                "/" + std::to_string(info.GetShow(i)) + "/" + std::to_string(info.GetOrder(i)) +
                "|";
    return text;
}

std::string Stored(const char* valueName)
{
    CString text;
    if (!RegistryInfo().GetValue(kKey, valueName, text, "<missing>", false))
        return "<missing>";
    return text.GetString();
}

int StoredNumber(const char* valueName)
{
    int value = -99;
    RegistryInfo().GetValue(kKey, valueName, value, -99, false);
    return value;
}

int CompareNothing(const ZRString&, const ZRString&, std::intptr_t, std::intptr_t, int32_t, int32_t)
{
    return 0;
}
} // namespace

TEST(ZRListDisplayInfoText, ParsesRecordsAndCompactsThemBack)
{
    struct Case
    {
        const char* header;
        const char* columns;
        const char* compact;
    };
    const Case cases[] = {
        {"Name:120:1:0;Size:60:0:1; Date:80:1:2", "Name/120/1/0|Size/60/0/1|Date/80/1/2|",
         "Name:120:1:0;Size:60:0:1;Date:80:1:2;"},
        // A record without colon, and missing or malformed numbers, read as 0.
        {"Title", "Title/0/0/0|", "Title:0:0:0;"},
        {"A:12x:junk:;B::-3", "A/12/0/0|B/0/-3/0|", "A:12:0:0;B:0:-3:0;"},
        {"Big:99999999999:1:0;", "Big/2147483647/1/0|", "Big:2147483647:1:0;"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        ZRListDisplayInfo info(c.header);
        EXPECT_EQ(Columns(info), c.columns) << c.header;
        info.Compact();
        EXPECT_EQ(std::string(info.GetString().GetString()), c.compact) << c.header;
    }
}

TEST(ZRListDisplayInfoText, AccessorsOutOfRangeAndSortColumn)
{
    ZRListDisplayInfo info("Name:120:1:0;Size:60:0:2");
    EXPECT_EQ(std::string(info.GetName(2).GetString()), "");
    EXPECT_EQ(info.GetWidth(-1), -2);
    EXPECT_EQ(info.GetShow(5), 0);
    EXPECT_EQ(info.GetOrder(2), -2);
    info.SetWidth(300, 2);
    info.SetName("X", -1);
    info.SetShow(1, 1);
    EXPECT_EQ(Columns(info), "Name/120/1/0|Size/60/1/2|");

    EXPECT_EQ(info.GetIndex(2), 1);
    EXPECT_EQ(info.GetIndex(1), -1);

    EXPECT_EQ(info.SetSortColumn("Size", 0), 1);
    EXPECT_EQ(info.GetSortColumn(), 1);
    EXPECT_EQ(info.GetAscending(), 0);
    // Case counts; an unknown name clears the sort column and keeps the direction.
    EXPECT_EQ(info.SetSortColumn("size", 1), 0);
    EXPECT_EQ(info.GetSortColumn(), -1);
    EXPECT_EQ(info.GetAscending(), 0);
    EXPECT_EQ(info.SetSortColumn(2, 1), 0);
    EXPECT_EQ(info.GetSortColumn(), -1);
    EXPECT_EQ(info.GetAscending(), 1);

    // An appended column with order -1 goes last; the text follows at the next Compact.
    info.AddField("Date", 80, 1, -1);
    EXPECT_EQ(info.GetOrder(2), 2);
    EXPECT_EQ(std::string(info.GetString().GetString()), "Name:120:1:0;Size:60:0:2");
    info.RemoveAll();
    EXPECT_EQ(info.Size(), 0);
    EXPECT_EQ(std::string(info.GetString().GetString()), "Name:120:1:0;Size:60:0:2");
}

TEST(ZRListDisplayInfoText, CopyFormsTakeWhatTheyShould)
{
    ZRListDisplayInfo source;
    source.Init("A:10:1:0", "v2", 0, 0);
    source.AddField("B", 20, 1, -1);
    source.SetSortFunc(&CompareNothing);

    const ZRListDisplayInfo copy(source);
    EXPECT_EQ(Columns(copy), "A/10/1/0|B/20/1/1|");
    EXPECT_EQ(std::string(copy.GetVersion().GetString()), "v2");
    EXPECT_EQ(copy.GetSortFunc(), &CompareNothing);

    ZRListDisplayInfo fromPointer(&source);
    EXPECT_EQ(Columns(fromPointer), "A/10/1/0|B/20/1/1|");
    EXPECT_EQ(std::string(source.GetString().GetString()), "A:10:1:0;B:20:1:1;");
    EXPECT_EQ(fromPointer.GetSortFunc(), &CompareNothing);
    EXPECT_EQ(std::string(fromPointer.GetVersion().GetString()), "");
    EXPECT_EQ(fromPointer.GetAscending(), 0);

    ZRListDisplayInfo assigned;
    assigned.Init("Z:1:1:0", "v9", -1, 1);
    assigned = source;
    EXPECT_EQ(Columns(assigned), "A/10/1/0|B/20/1/1|");
    EXPECT_EQ(assigned.GetSortColumn(), 0);
    EXPECT_EQ(std::string(assigned.GetVersion().GetString()), "v9");
    EXPECT_EQ(assigned.GetSortFunc(), nullptr);
}

TEST(ZRListDisplayInfoText, InitLoadsTheDefaultFromAStringResource)
{
    static const zr::StringResource strings[] = {{61234, "Name:100:1:0;Type:50:1:1;"}};
    const zr::StringTableRegistration registration("ZRListDisplayInfoTest", strings, 1);
    ZRListDisplayInfo info;
    EXPECT_EQ(info.Init(61234u, "1", 1, 0), 1);
    EXPECT_EQ(Columns(info), "Name/100/1/0|Type/50/1/1|");
    EXPECT_EQ(info.GetSortColumn(), 1);
}

TEST_F(ZRListDisplayInfoTest, FirstReadWritesTheDefaultsBackAndALaterReadTakesTheStoredLayout)
{
    ZRListDisplayInfo info;
    info.Init("Name:120:1:0;Size:60:1:1;", "3", 1, 0);
    // Nothing stored: the empty version differs, so the defaults stay.
    EXPECT_FALSE(info.ReadDisplayInfo("Objects"));
    EXPECT_EQ(Stored("Version"), "");
    EXPECT_EQ(info.WriteDisplayInfo(""), 1);
    EXPECT_EQ(Stored("Version"), "3");
    EXPECT_EQ(Stored("Header"), "Name:120:1:0;Size:60:1:1;");
    EXPECT_EQ(StoredNumber("SortColumn"), 1);
    EXPECT_EQ(StoredNumber("Ascending"), 0);

    RegistryInfo().SetValue(kKey, "Header", "Size:90:1:0;Name:200:0:1;");
    RegistryInfo().SetValue(kKey, "SortColumn", 0);
    RegistryInfo().DeleteValue(kKey, "Ascending");
    ZRListDisplayInfo again;
    again.Init("Name:120:1:0;Size:60:1:1;", "3", 1, 0);
    EXPECT_TRUE(again.ReadDisplayInfo("Objects"));
    EXPECT_EQ(Columns(again), "Size/90/1/0|Name/200/0/1|");
    EXPECT_EQ(again.GetSortColumn(), 0);
    EXPECT_EQ(again.GetAscending(), 1);
    EXPECT_EQ(StoredNumber("Ascending"), 1);
}

TEST_F(ZRListDisplayInfoTest, AVersionMismatchDeletesTheListStateAndKeepsTheColumns)
{
    RegistryInfo().SetValue(kKey, "Version", "2");
    RegistryInfo().SetValue(kKey, "Header", "Old:1:1:0;");
    RegistryInfo().SetValue(kKey, "HeaderInfo", "state");
    ZRListDisplayInfo info;
    info.Init("Name:120:1:0;", "3", -1, 1);
    EXPECT_FALSE(info.ReadDisplayInfo("Objects"));
    EXPECT_EQ(Columns(info), "Name/120/1/0|");
    EXPECT_EQ(Stored("HeaderInfo"), "<missing>");
    EXPECT_EQ(Stored("Header"), "Old:1:1:0;");
}

TEST_F(ZRListDisplayInfoTest, ALayoutWithoutColumnsWritesNothing)
{
    ZRListDisplayInfo info;
    info.Init("", "1", -1, 1);
    EXPECT_EQ(info.WriteDisplayInfo("Velmora\\Settings\\Browsers\\Objects"), 1);
    EXPECT_FALSE(RegistryInfo().ExistKey(kKey));
    // A given key is taken as it stands.
    info.AddField("Name", 0, 1, -1);
    EXPECT_EQ(info.WriteDisplayInfo("Velmora\\Settings\\Browsers\\Objects"), 1);
    EXPECT_EQ(Stored("Header"), "Name:0:1:0;");
}
