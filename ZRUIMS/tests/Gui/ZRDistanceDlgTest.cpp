// Scope: the value dialogs for lengths and names, run modally under Xvfb: titles and labels,
// the distance's range, the two distances that must both be positive (a refused entry keeps
// the dialog open with the range message), the option check box, and the name's round trip.
#include "ModalScript.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "ZRUnits.h"
#include "Gui/ZRDistanceDlg.h"
#include "Gui/ZRDoubleDistanceDlg.h"
#include "Gui/ZRNameDlg.h"

#include <wx/checkbox.h>
#include <wx/toplevel.h>

namespace
{
const auto* const g_valueDialogsWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const zr::StringResource kTexts[] = {{29961, "Versatz"}, {29962, "Versatz der Kante:"}};
const zr::StringTableRegistration g_texts("ZRValueDialogTests", kTexts, 2);

class ZRDistanceDlgTest : public zr::test::UimsFixture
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
};
} // namespace

TEST_F(ZRDistanceDlgTest, TheDistanceRefusesMoreThan10000AndTakesMinus10000)
{
    zr::test::ModalScript<ZRDistanceDlg> dialog(29961, 29962, 25.0);
    dialog.script = [&](auto& d)
    {
        EXPECT_EQ(Title(d), "Versatz");
        EXPECT_EQ(d.Text(2269), "Versatz der Kante:");
        EXPECT_EQ(d.Text(1829).rfind("25", 0), 0u) << d.Text(1829);
        d.Type(1829, "10000.5");
        d.Click(IDOK);
        EXPECT_EQ(Boxes().size(), 1u) << "the range is shown and the dialog stays";
        d.Type(1829, "-10000");
        d.Click(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_dDistance, -10000.0);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(ZRDistanceDlgTest, WithoutTextIdsTheLayoutsTextsStay)
{
    zr::test::ModalScript<ZRDistanceDlg> dialog(UINT(-1), UINT(-1), 3.0);
    dialog.script = [&](auto& d)
    {
        EXPECT_EQ(Title(d), "Abstand");
        EXPECT_EQ(d.Text(2269), "Abstand:");
        d.Click(IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_dDistance, 3.0);
}

TEST_F(ZRDistanceDlgTest, BothDistancesMustBePositiveAndTheOptionIsRead)
{
    zr::test::ModalScript<ZRDoubleDistanceDlg> dialog(5.0, 2.0, "Fase", "Erste", "Zweite");
    dialog.m_bOptionEnabled = true;
    dialog.m_nOptionCheckedAtStart = 1;
    dialog.script = [&](auto& d)
    {
        EXPECT_EQ(Title(d), "Fase");
        EXPECT_EQ(d.Text(2271), "Zweite");
        auto* option = dynamic_cast<wxCheckBox*>(d.GetDlgItem(1468)->m_pWxWindow);
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->IsEnabled());
        EXPECT_TRUE(option->GetValue());
        d.Type(2699, "0");
        d.Click(IDOK);
        EXPECT_EQ(Boxes().size(), 1u) << "a second distance of 0 is refused";
        d.Type(2699, "3");
        d.Type(2689, "0");
        d.Click(IDOK);
        EXPECT_EQ(Boxes().size(), 2u) << "a first distance of 0 is refused";
        d.Type(2689, "4");
        d.Click(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_dFirst, 4.0);
    EXPECT_EQ(dialog.m_dSecond, 3.0);
    EXPECT_TRUE(dialog.m_bOptionChecked);
    EXPECT_EQ(dialog.m_pOptionCheck, nullptr) << "held only while the dialog runs";
}

TEST_F(ZRDistanceDlgTest, TheOptionStaysDisabledUnlessTheCallerEnablesIt)
{
    zr::test::ModalScript<ZRDoubleDistanceDlg> dialog(1.0, 1.0, "", "", "");
    dialog.script = [&](auto& d)
    {
        EXPECT_FALSE(d.GetDlgItem(1468)->IsWindowEnabled());
        EXPECT_EQ(d.Text(2270), "Erster Abstand:") << "empty labels leave the layout's";
        d.Click(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.m_bOptionChecked);
}

TEST_F(ZRDistanceDlgTest, TheNameComesBackAsTyped)
{
    zr::test::ModalScript<ZRNameDlg> dialog(ZRString("Wand 1"), 29961, UINT(-1));
    dialog.script = [&](auto& d)
    {
        EXPECT_EQ(d.Text(2090), "Wand 1");
        EXPECT_EQ(d.Text(2269), "Name:");
        d.GetDlgItem(2090)->SetWindowText("Außenwand Süd");
        d.Click(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(dialog.m_strName, "Außenwand Süd");
}
