// Scope: the window-free rules of the file dialogs - folders cut at either separator, file
// types from filters and extensions, completed export names, the rectangle text, the window
// kept on the screen and the options button's place.
#include "ZRFileDialogRules.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr const char* kImages = "Bitmap|*.bmp|JPEG|*.jpg|";

std::string S(const ZRString& text)
{
    return text.GetString();
}
} // namespace

TEST(ZRFileDialogRulesTest, FoldersAreCutAtTheLastSeparatorOfEitherKind)
{
    struct Case
    {
        const char* path;
        bool cut;
        const char* folder;
    };
    const Case cases[] = {
        {"C:\\Data\\Plans\\", true, "C:\\Data\\Plans"},
        {"C:\\Data\\Plans", true, "C:\\Data"},
        {"/home/anna/Plans/", true, "/home/anna/Plans"},
        {"/home/anna/Plans", true, "/home/anna"},
        {"C:\\Data/plan.dxf", true, "C:\\Data"},
        {"plan.dxf", false, "unchanged"},
    };
    for (const Case& c : cases)
    {
        ZRString folder = "unchanged";
        EXPECT_EQ(zr::CutAtLastSeparator(c.path, folder), c.cut) << c.path;
        EXPECT_EQ(S(folder), c.folder) << c.path;
    }
}

TEST(ZRFileDialogRulesTest, FileTypesFromFiltersAndExtensions)
{
    EXPECT_EQ(S(zr::FilterPatternAt(kImages, 2)), "*.jpg");
    EXPECT_EQ(S(zr::FilterPatternAt(kImages, 0)), "");
    EXPECT_EQ(S(zr::FilterPatternAt(kImages, 3)), "");
    EXPECT_EQ(S(zr::FilterPatternAt("Only a description", 1)), "");

    EXPECT_EQ(zr::FilterIndexOfExtension(kImages, "JPG"), 2);
    EXPECT_EQ(zr::FilterIndexOfExtension(kImages, "png"), -1);
    EXPECT_EQ(zr::UniqueFilterIndexOfExtension(kImages, "bmp"), 1);
    // Two patterns with one extension leave the type as it was.
    EXPECT_EQ(zr::UniqueFilterIndexOfExtension("Plan|*.dxf|Old plan|*.dxf|", "dxf"), 0);
    EXPECT_EQ(zr::UniqueFilterIndexOfExtension(kImages, ""), 0);
}

TEST(ZRFileDialogRulesTest, ExportNamesAreCompletedFromTheCurrentType)
{
    struct Case
    {
        const char* typed;
        int typeBefore;
        const char* name;
        int typeAfter;
    };
    const Case cases[] = {
        {"/data/view", 2, "/data/view.jpg", 2},
        {"/data/view.bmp", 2, "/data/view.bmp", 1},
        {"/data/view.BMP", 2, "/data/view.BMP", 1},
        // An extension no pattern knows is replaced; a dot in a folder name is no extension.
        {"/data/view.png", 1, "/data/view.bmp", 1},
        {"/data.old/view", 1, "/data.old/view.bmp", 1},
        {"C:\\Data\\view", 2, "C:\\Data\\view.jpg", 2},
        // A type without a pattern leaves the name alone.
        {"/data/view", 5, "/data/view", 5},
    };
    for (const Case& c : cases)
    {
        int type = c.typeBefore;
        EXPECT_EQ(S(zr::CompleteExportName(c.typed, kImages, type)), c.name) << c.typed;
        EXPECT_EQ(type, c.typeAfter) << c.typed;
    }
    // A long name is kept whole.
    const std::string longName = "/data/" + std::string(400, 'x');
    int type = 2;
    EXPECT_EQ(S(zr::CompleteExportName(longName.c_str(), kImages, type)), longName + ".jpg");
}

TEST(ZRFileDialogRulesTest, RectangleTextsNeedFourParts)
{
    RECT rect{};
    EXPECT_TRUE(zr::ParseRectangleText("10;20;610;520", rect));
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.bottom, 520);
    EXPECT_TRUE(zr::ParseRectangleText("a;-5;;7x", rect));
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, -5);
    EXPECT_EQ(rect.right, 0);
    EXPECT_EQ(rect.bottom, 7);
    rect = RECT{1, 2, 3, 4};
    for (const char* bad : {"", "1;2;3", "1;2;3;4;5"})
    {
        EXPECT_FALSE(zr::ParseRectangleText(bad, rect)) << bad;
        EXPECT_EQ(rect.left, 1);
    }
    EXPECT_EQ(S(zr::FormatRectangleText(RECT{-3, 4, 500, 600})), "-3;4;500;600");
}

TEST(ZRFileDialogRulesTest, ARememberedWindowIsKeptOnTheScreen)
{
    const SIZE screen{1920, 1080};
    struct Case
    {
        RECT remembered;
        POINT expected;
    };
    const Case cases[] = {
        {{100, 100, 700, 600}, {100, 100}},
        // Beyond the right edge: shifted left by the overlap.
        {{1500, 100, 2100, 600}, {1320, 100}},
        {{100, 800, 700, 1300}, {100, 580}},
        {{-50, -20, 550, 480}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        const POINT at = zr::KeepOnScreen(c.remembered, screen);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

TEST(ZRFileDialogRulesTest, TheOptionsButtonSitsLeftOfCancel)
{
    const RECT fileNameBox{80, 300, 400, 322};
    const RECT cancel{420, 330, 495, 353};
    const zr::OptionsButtonPlace place = zr::PlaceOptionsButton(fileNameBox, cancel);
    EXPECT_EQ(place.boxWidth, 2 * 420 - 495 - 80 - 8);
    EXPECT_EQ(place.button.left, 420 - 75 - 4);
    EXPECT_EQ(place.button.right - place.button.left, 75);
    EXPECT_EQ(place.button.top, 330);
    EXPECT_EQ(place.button.bottom, 353);
    // The boxes end 8 pixels before one button width left of Cancel, 4 before the button.
    EXPECT_EQ(fileNameBox.left + place.boxWidth, cancel.left - 75 - 8);
}
