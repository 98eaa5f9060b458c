// Scope: the library's name dialog run modally under Xvfb: the template's texts kept for an
// empty title and prompt, the caller's texts (also from string resources), and the name's
// round trip.
#include "ModalScript.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "Gui/ZRNameDialog.h"

#include <wx/toplevel.h>

#include <string>

namespace
{
const auto* const g_nameWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const zr::StringResource kNameTexts[] = {{29981, "Ebene"}, {29982, "Name der Ebene:"}};
const zr::StringTableRegistration g_nameTexts("ZRNameDialogTests", kNameTexts, 2);

std::string Title(CWnd& dialog)
{
    return static_cast<wxTopLevelWindow*>(dialog.m_pWxWindow)->GetTitle().utf8_str().data();
}

using ZRNameDialogTest = zr::test::UimsFixture;
using Dialog = zr::test::ModalScript<ZRNameDialog>;
} // namespace

TEST_F(ZRNameDialogTest, EmptyTitleAndPromptKeepTheTemplatesTexts)
{
    Dialog dialog;
    dialog.script = [](Dialog& d)
    {
        EXPECT_EQ(Title(d), "Name");
        EXPECT_EQ(d.Text(2091), "Bitte einen Namen eingeben:");
        EXPECT_EQ(d.Text(2090), "");
        d.Click(IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ZRNameDialogTest, TheCallersTextsAndTheNameGoInAndTheNameComesBack)
{
    Dialog dialog("Kamera", "Name der Kamera:");
    dialog.SetName("Blick 1");
    dialog.script = [](Dialog& d)
    {
        EXPECT_EQ(Title(d), "Kamera");
        EXPECT_EQ(d.Text(2091), "Name der Kamera:");
        EXPECT_EQ(d.Text(2090), "Blick 1");
        d.Type(2090, "Blick 2");
        d.Click(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetName()), "Blick 2");

    Dialog fromResources(29981u, 29982u);
    fromResources.script = [](Dialog& d)
    {
        EXPECT_EQ(Title(d), "Ebene");
        EXPECT_EQ(d.Text(2091), "Name der Ebene:");
        d.Click(IDCANCEL);
    };
    fromResources.DoModal();
    EXPECT_TRUE(fromResources.GetName().IsEmpty()) << "Cancel keeps the name";
}
