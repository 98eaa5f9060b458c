// Scope: the elevation dialog run modally under Xvfb: the shown value for bottom and top,
// absolute and relative, the result as the absolute bottom, the relative check box's enabling
// and its stored setting, the picture following the side, the variant's texts, and ending
// with collision detection.
#include "ModalScript.h"
#include "RegistryInfo.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRUnits.h"
#include "Gui/ZRBitmapCtrl.h"
#include "Gui/ZRElevationDlg.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/toplevel.h>

namespace
{
const auto* const g_elevationWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

using ScriptedElevation = zr::test::ModalScript<ZRElevationDlg>;

// Checks a check box as the user's click does before its notification.
void CheckDlgButtonOf(CWnd& dialog, int id, bool on)
{
    auto* box = dynamic_cast<wxCheckBox*>(dialog.GetDlgItem(id)->m_pWxWindow);
    ASSERT_NE(box, nullptr);
    box->SetValue(on);
}

class ZRElevationDlgTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        ZRSetCurrUnit(ZRUnitCM);
    }
    static std::string Title(CWnd& dialog)
    {
        return static_cast<wxTopLevelWindow*>(dialog.m_pWxWindow)->GetTitle().utf8_str().data();
    }
    static void SetRelative(bool on)
    {
        RegistryInfo().SetValue("Velmora\\Settings\\Interaction", "ElevationRelative", on);
    }
    static bool StoredRelative()
    {
        bool on = false;
        RegistryInfo().GetValue("Velmora\\Settings\\Interaction", "ElevationRelative", on, false,
                                false);
        return on;
    }
    // Whether the picture shows the measured edge (red) at the top of the object (row 15)
    // rather than at its bottom (row 36).
    static bool PictureShowsTop(ScriptedElevation& d)
    {
        ZRBitmapDIB* picture = d.GetPicture()->GetBitmap();
        EXPECT_EQ(picture->GetWidth(), 50);
        picture->BeginPixelAccess();
        const RGBQUAD top = *picture->GetPixels(25, 15);
        picture->EndPixelAccess(false);
        return top.rgbRed > 200 && top.rgbGreen < 50;
    }
};
} // namespace

TEST_F(ZRElevationDlgTest, RelativeTopIsShownAndTheResultIsTheAbsoluteBottom)
{
    SetRelative(true);
    ScriptedElevation dialog(false, 100.0, 180.0, 50.0);
    dialog.script = [&](ScriptedElevation& d)
    {
        EXPECT_EQ(d.GetShownElevation(), 50.0);
        EXPECT_EQ(d.Text(1829).rfind("50", 0), 0u) << d.Text(1829);
        EXPECT_TRUE(d.GetDlgItem(2678)->IsWindowEnabled());
        EXPECT_TRUE(dynamic_cast<wxRadioButton*>(d.GetDlgItem(1820)->m_pWxWindow)->GetValue());
        EXPECT_FALSE(PictureShowsTop(d));
        EXPECT_EQ(Title(d), "Höhenlage");
        d.Click(1822);
        EXPECT_EQ(d.GetShownElevation(), 130.0);
        EXPECT_EQ(d.Text(1829).rfind("130", 0), 0u) << d.Text(1829);
        EXPECT_TRUE(PictureShowsTop(d));
        d.Click(1822);
        EXPECT_EQ(d.GetShownElevation(), 130.0) << "the side already chosen changes nothing";
        d.Click(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetElevation(), 100.0);
    EXPECT_TRUE(dialog.IsTop());
    EXPECT_FALSE(dialog.IsCollisionDetect());
    EXPECT_EQ(dialog.GetPicture(), nullptr) << "the picture control went with the window";
}

TEST_F(ZRElevationDlgTest, SwitchingRelativeMovesTheShownValueByTheReference)
{
    SetRelative(false);
    ScriptedElevation dialog(false, 100.0, 180.0, 50.0);
    dialog.script = [&](ScriptedElevation& d)
    {
        EXPECT_EQ(d.GetShownElevation(), 100.0);
        d.Click(1820);
        d.Click(1820);
        EXPECT_EQ(d.GetShownElevation(), 100.0) << "bottom twice changes nothing";
        CheckDlgButtonOf(d, 2678, true);
        d.Click(2678);
        EXPECT_EQ(d.GetShownElevation(), 50.0);
        EXPECT_TRUE(d.IsRelative());
        // An entry typed before the side changes is kept.
        d.Type(1829, "70");
        d.Click(1822);
        EXPECT_EQ(d.GetShownElevation(), 150.0);
        d.Click(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetElevation(), 120.0);
    EXPECT_TRUE(StoredRelative()) << "the choice is kept for the next run";
}

TEST_F(ZRElevationDlgTest, WithoutAReferenceLevelTheRelativeBoxIsDisabled)
{
    SetRelative(false);
    ScriptedElevation dialog(true, 10.0, 20.0, 0.0);
    dialog.script = [&](ScriptedElevation& d)
    {
        EXPECT_FALSE(d.GetDlgItem(2678)->IsWindowEnabled());
        EXPECT_EQ(Title(d), "Höhe über Boden");
        EXPECT_EQ(d.Text(1822), "Oberkante Decke");
        EXPECT_EQ(d.Text(1820), "Unterkante Boden");
        d.Click(IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ZRElevationDlgTest, CollisionDetectionEndsWithOk)
{
    SetRelative(false);
    ScriptedElevation dialog(false, 30.0, 40.0, 0.0);
    dialog.script = [&](ScriptedElevation& d) { d.Click(2677); };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.IsCollisionDetect());
    EXPECT_EQ(dialog.GetElevation(), 30.0);
}
