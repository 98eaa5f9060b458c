// Scope: the colour buttons' shared table: the start values, choosing a cell and a colour from
// elsewhere (which cell it takes and how the ranks move), reset, the profile round trip and
// its failures, the archive's 100 bytes, and where the popup opens.
#include "CArchive.h"
#include "CException.h"
#include "CMemFile.h"
#include "CWinApp.h"
#include "ColorTable.h"
#include "TestRegistryStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using zr::ColorTable;

std::vector<BYTE> Ranks()
{
    return std::vector<BYTE>(ColorTable::ranks, ColorTable::ranks + ColorTable::kCells);
}
std::vector<COLORREF> Colors()
{
    return std::vector<COLORREF>(ColorTable::colors, ColorTable::colors + ColorTable::kCells);
}

const std::vector<BYTE> kResetRanks = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19,
                                       20, 18, 16, 14, 12, 10, 8,  6,  4,  2};

// A profile in a fresh store, below "Software\TavrimoCAD\Velmora".
class ColorTableTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        zr::test::RegistryStoreTest::SetUp();
        app.SetRegistryKey("TavrimoCAD");
        app.SetProfileName("Velmora");
        ColorTable::Reset();
    }

    CWinApp app{"Test"};
};
} // namespace

TEST(ColorTableStart, TheTableStartsWithItsOwnColoursAndTheResetRanks)
{
    // Only this test may see the table before any other test changed it.
    EXPECT_EQ(ColorTable::colors[0], RGB(154, 154, 154));
    EXPECT_EQ(ColorTable::colors[19], RGB(250, 250, 250));
    EXPECT_EQ(Ranks(), kResetRanks);
    ColorTable::Reset();
    EXPECT_EQ(ColorTable::colors[0], RGB(0, 0, 0));
    EXPECT_EQ(ColorTable::colors[10], RGB(255, 251, 240));
    EXPECT_EQ(ColorTable::colors[19], RGB(255, 255, 255));
}

TEST_F(ColorTableTest, ChoosingMovesTheCellToTheFrontAndKeepsAPermutation)
{
    ColorTable::Choose(0);
    EXPECT_EQ(Ranks(), kResetRanks) << "the cell of rank 1 changes no rank";
    ColorTable::Choose(19); // rank 2
    EXPECT_EQ(ColorTable::ranks[19], 1);
    EXPECT_EQ(ColorTable::ranks[0], 2);
    EXPECT_EQ(ColorTable::ranks[1], 3) << "ranks behind the chosen one stay";
    ColorTable::Choose(10); // rank 20
    EXPECT_EQ(ColorTable::ranks[10], 1);
    EXPECT_TRUE(ColorTable::IsRankPermutation(ColorTable::ranks));
    ColorTable::Choose(20);
    ColorTable::Choose(-1);
    EXPECT_TRUE(ColorTable::IsRankPermutation(ColorTable::ranks));
}

TEST_F(ColorTableTest, AColourFromElsewhereTakesItsCellOrTheLeastRecentOne)
{
    EXPECT_EQ(ColorTable::TakeColor(RGB(0, 0, 128)), 4) << "a colour the table holds";
    EXPECT_EQ(ColorTable::colors[10], RGB(255, 251, 240)) << "nothing replaced";
    EXPECT_EQ(ColorTable::ranks[4], 1);

    ColorTable::Reset();
    EXPECT_EQ(ColorTable::TakeColor(RGB(12, 34, 56)), 10) << "after Reset cell 10 has rank 20";
    EXPECT_EQ(ColorTable::colors[10], RGB(12, 34, 56));
    EXPECT_EQ(ColorTable::ranks[10], 1);
    EXPECT_EQ(ColorTable::ranks[9], 20) << "the next one to go";
}

TEST_F(ColorTableTest, TheProfileKeepsColoursAndRanks)
{
    EXPECT_EQ(ColorTable::Load(), 0) << "nothing stored";
    EXPECT_EQ(ColorTable::colors[0], RGB(0, 0, 0)) << "the reserved colours, not the start table";
    ColorTable::TakeColor(RGB(1, 2, 3));
    ColorTable::Choose(5);
    const std::vector<COLORREF> colors = Colors();
    const std::vector<BYTE> ranks = Ranks();
    EXPECT_EQ(ColorTable::Store(), 1);
    ColorTable::Reset();
    EXPECT_EQ(ColorTable::Load(), 1);
    EXPECT_EQ(Colors(), colors);
    EXPECT_EQ(Ranks(), ranks);

    // Damaged entries count as missing.
    BYTE badRanks[20] = {};
    std::fill(badRanks, badRanks + 20, BYTE(3));
    ASSERT_TRUE(app.WriteProfileBinary("ColorData", "MRU", badRanks, 20));
    EXPECT_EQ(ColorTable::Load(), 0);
    EXPECT_EQ(Ranks(), kResetRanks);
    ASSERT_TRUE(app.WriteProfileBinary("ColorData", "MRU", ranks.data(), 19));
    EXPECT_EQ(ColorTable::Load(), 0);
}

TEST_F(ColorTableTest, TheArchiveHoldsTheHundredBytes)
{
    ColorTable::TakeColor(RGB(0x11, 0x22, 0x33));
    const std::vector<COLORREF> colors = Colors();
    const std::vector<BYTE> ranks = Ranks();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ColorTable::Serialize(ar);
        ar.Close();
    }
    ASSERT_EQ(file.GetLength(), 100u);
    file.SeekToBegin();
    std::vector<BYTE> bytes(100);
    ASSERT_EQ(file.Read(bytes.data(), 100), 100u);
    EXPECT_EQ(bytes[40], 0x11) << "cell 10's colour word, red first";
    EXPECT_EQ(bytes[42], 0x33);
    EXPECT_EQ(bytes[90], 1) << "cell 10's rank";

    ColorTable::Reset();
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        ColorTable::Serialize(ar);
    }
    EXPECT_EQ(Colors(), colors);
    EXPECT_EQ(Ranks(), ranks);

    // Ranks that are no permutation are refused and leave the table.
    bytes[80] = 20;
    CMemFile damaged(bytes.data(), 100);
    CArchive ar(&damaged, CArchive::load);
    EXPECT_THROW(ColorTable::Serialize(ar), CArchiveException);
    EXPECT_EQ(Ranks(), ranks);
}

TEST(ColorPopupOrigin, ThePopupOpensBelowOrAboveAndStaysOnTheScreen)
{
    const CSize screen(1000, 800);
    const CSize popup(120, 100);
    struct Case
    {
        CRect button;
        CPoint expected;
    };
    const Case cases[] = {
        {CRect(100, 100, 160, 122), CPoint(100, 122)}, // below
        {CRect(100, 690, 160, 712), CPoint(100, 590)}, // above: it would pass the bottom
        {CRect(950, 100, 990, 122), CPoint(880, 122)}, // moved left by the overhang
        {CRect(950, 700, 990, 722), CPoint(880, 600)}, // both
    };
    for (const Case& c : cases)
    {
        const CPoint at = zr::ColorPopupOrigin(c.button, popup, screen);
        EXPECT_EQ(at.x, c.expected.x) << c.button.left << "," << c.button.top;
        EXPECT_EQ(at.y, c.expected.y) << c.button.left << "," << c.button.top;
    }
}
