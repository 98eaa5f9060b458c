// Scope: the font preview combo under Xvfb - every installed family listed once against
// fontconfig's own list, the TrueType mark, preview fonts per style, the samples' column in
// the list and in the field, and both data exchanges with the undefined marker.
#include "CDataExchange.h"
#include "CFrameWnd.h"
#include "CrossCheck.h"
#include "WxTestEnvironment.h"
#include "ZRUpdateExchangeRules.h"
#include "Gui/ZRFontPreviewCombo.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <map>
#include <sstream>
#include <string>

namespace
{
const auto* const g_fontComboWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kCombo = 3301;

class ZRFontPreviewComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Schrift"));
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, RECT{10, 10, 300, 40},
                                 &frame, kCombo));
    }
    void TearDown() override { frame.DestroyWindow(); }

    std::map<std::string, int> Listed() const
    {
        std::map<std::string, int> listed;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString text;
            combo.GetLBText(i, text);
            ++listed[text.GetString()];
        }
        return listed;
    }
    int IndexOf(const char* face) const
    {
        return combo.FindStringExact(-1, face);
    }
    std::string Selected() const
    {
        CString text;
        if (combo.GetCurSel() != CB_ERR)
            combo.GetLBText(combo.GetCurSel(), text);
        return text.GetString();
    }

    // The leftmost column where the item drawn alone shows the sample's red (right of the
    // TrueType mark, which has red too).
    int SampleColumn(int item, bool inControl)
    {
        wxBitmap bitmap(600, 24, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        combo.DrawItem(dc, wxRect(0, 0, 600, 24), item, inControl, false);
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        for (int x = 21; x < image.GetWidth(); ++x)
            for (int y = 0; y < image.GetHeight(); ++y)
                if (image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 110 &&
                    image.GetBlue(x, y) < 110)
                    return x;
        return -1;
    }

    CFrameWnd frame;
    ZRFontPreviewCombo combo;
};
} // namespace

TEST_F(ZRFontPreviewComboTest, EveryInstalledFamilyIsListedOnce)
{
    combo.Init();
    int status = -1;
    const std::string families =
        zr::test::RunProgram({"/usr/bin/fc-list", ":", "family"}, status);
    ASSERT_EQ(status, 0);
    const std::map<std::string, int> listed = Listed();
    std::istringstream lines(families);
    std::string line;
    int checked = 0;
    while (std::getline(lines, line))
    {
        // A font may give several family names; its first is the one every list shows.
        const std::string family = line.substr(0, line.find(','));
        if (family.empty())
            continue;
        const auto found = listed.find(family);
        EXPECT_TRUE(found != listed.end() && found->second == 1) << family;
        ++checked;
    }
    EXPECT_GT(checked, 0);
    for (const auto& [face, count] : listed)
        EXPECT_EQ(count, 1) << face;
    EXPECT_EQ(combo.GetCurSel(), 0);

    // DejaVu Sans is a TrueType font of the build machine (tools/install-deps).
    const int dejaVu = IndexOf("DejaVu Sans");
    ASSERT_NE(dejaVu, CB_ERR);
    EXPECT_EQ(combo.GetItemData(dejaVu) & ZRFontPreviewCombo::kTrueTypeFont,
              ZRFontPreviewCombo::kTrueTypeFont);
    EXPECT_EQ(combo.GetFontCount(), combo.GetCount());
    EXPECT_EQ(combo.MeasureItem(dejaVu), 20);

    // The style without previews makes no fonts; an unchanged value rebuilds nothing.
    combo.SetPreviewStyle(ZRFontPreviewCombo::NAME_GUI_FONT, true);
    EXPECT_EQ(combo.GetFontCount(), 0);
    EXPECT_EQ(combo.GetCount(), int(listed.size()));
    combo.SetFontHeight(24, false);
    EXPECT_EQ(combo.GetFontHeight(), 24);
    EXPECT_EQ(combo.MeasureItem(0), 28);
}

TEST_F(ZRFontPreviewComboTest, SamplesFormOneColumnInTheListAndFollowTheNameInTheField)
{
    combo.Init();
    combo.m_sampleColor = 0x0000FF; // red
    const int shortName = IndexOf("Sans");
    const int longName = IndexOf("DejaVu Sans Mono");
    ASSERT_NE(shortName, CB_ERR);
    ASSERT_NE(longName, CB_ERR);
    combo.OnDropdown();
    EXPECT_GT(combo.GetDropDownWidth(), 35);

    const int listShort = SampleColumn(shortName, false);
    const int listLong = SampleColumn(longName, false);
    ASSERT_GT(listShort, 0);
    EXPECT_NEAR(listShort, listLong, 3);
    const int fieldShort = SampleColumn(shortName, true);
    const int fieldLong = SampleColumn(longName, true);
    EXPECT_LT(fieldShort, listShort);
    EXPECT_LT(fieldShort, fieldLong);
}

TEST_F(ZRFontPreviewComboTest, ExchangingAFaceName)
{
    combo.Init();
    CString face = "dejavu sans m";
    CDataExchange load(&frame, FALSE);
    DDX_FontPreviewCombo(&load, kCombo, face);
    EXPECT_EQ(Selected(), "DejaVu Sans Mono");

    face = "No Such Face";
    combo.SetCurSel(3);
    DDX_FontPreviewCombo(&load, kCombo, face);
    EXPECT_EQ(combo.GetCurSel(), 0);

    CDataExchange save(&frame, TRUE);
    DDX_FontPreviewCombo(&save, kCombo, face);
    EXPECT_EQ(std::string(face.GetString()), Selected());
    combo.SetCurSel(-1);
    DDX_FontPreviewCombo(&save, kCombo, face);
    EXPECT_EQ(std::string(face.GetString()), "");
}

TEST_F(ZRFontPreviewComboTest, AnUndefinedFaceShowsTheMarkerFirst)
{
    combo.Init();
    const int count = combo.GetCount();
    const std::string marker = zr::UndefinedMarker().GetString();
    CString face = "DejaVu Sans";
    bool defined = false;
    CDataExchange load(&frame, FALSE);
    DDX_UpdateFontPreviewCombo(&load, kCombo, face, defined);
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(Selected(), marker);
    EXPECT_EQ(combo.GetCount(), count + 1);
    // Loading again finds the marker instead of adding it twice.
    DDX_UpdateFontPreviewCombo(&load, kCombo, face, defined);
    EXPECT_EQ(combo.GetCount(), count + 1);

    CDataExchange save(&frame, TRUE);
    defined = true;
    DDX_UpdateFontPreviewCombo(&save, kCombo, face, defined);
    EXPECT_FALSE(defined);
    EXPECT_EQ(std::string(face.GetString()), marker);

    // A defined face that is not installed is added and selected.
    face = "Missing Face";
    defined = true;
    DDX_UpdateFontPreviewCombo(&load, kCombo, face, defined);
    EXPECT_EQ(Selected(), "Missing Face");
    defined = false;
    DDX_UpdateFontPreviewCombo(&save, kCombo, face, defined);
    EXPECT_TRUE(defined);
    EXPECT_EQ(std::string(face.GetString()), "Missing Face");

    // Without a selection the name is emptied and the flag stays.
    combo.SetCurSel(-1);
    DDX_UpdateFontPreviewCombo(&save, kCombo, face, defined);
    EXPECT_EQ(std::string(face.GetString()), "");
    EXPECT_TRUE(defined);
}
