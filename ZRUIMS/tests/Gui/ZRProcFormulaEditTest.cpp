// Scope: the formula edit field and the formula editor under Xvfb: typing (the comma), the
// check on leaving (plain sums, expressions over variables, empty text, errors, Escape and
// Cancel), the data exchange, the tooltip, the variables menu, the formula editor opened from
// the field, and the recent formulas after OK.
#include "CDialog.h"
#include "CMenu.h"
#include "CString.h"
#include "InputApi.h"
#include "ModalScript.h"
#include "RegistryInfo.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "WxWindowLink.h"
#include "ZRFormula.h"
#include "ZRFormulaEvaluator.h"
#include "ZRRecentFormulas.h"
#include "ZRResourceTable.h"
#include "ZRUnits.h"
#include "ZRUpdateExchangeRules.h"
#include "Gui/ZRFormulaEditDlg.h"
#include "Gui/ZRProcFormulaEdit.h"

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <string>
#include <vector>

namespace
{
const auto* const g_formulaWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const char kFormulaHost[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="1100"><title>Formeln</title>
    <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxTextCtrl" name="1101"><size>200,-1</size></object></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="1102"/></object>
      <object class="sizeritem"><object class="wxButton" name="2"><label>Abbrechen</label></object></object>
    </object></object>
</resource>)";
const zr::BinaryResource kFormulaHostResource{
    "DIALOG", 1100, reinterpret_cast<const unsigned char*>(kFormulaHost), sizeof kFormulaHost - 1};
const zr::BinaryResourceRegistration g_formulaHost("ZRProcFormulaEditTests", &kFormulaHostResource,
                                                   1);

// The menu the field shows, as the popup handler sees it, and the command to answer.
CMenu* g_shownMenu = nullptr;
std::vector<std::string> g_variableItems;
bool g_placeholderGreyed = false;
UINT_PTR g_menuAnswer = 0;
UINT_PTR AnswerMenu(const CMenu& menu, UINT)
{
    g_variableItems.clear();
    g_placeholderGreyed = false;
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i)
        if (CMenu* sub = menu.GetSubMenu(int(i)))
        {
            for (const CMenu::Entry& entry : sub->GetEntries())
                g_variableItems.push_back(entry.text);
            g_placeholderGreyed = (sub->GetEntries().at(0).flags & MF_GRAYED) != 0;
            break;
        }
    g_shownMenu = const_cast<CMenu*>(&menu);
    return g_menuAnswer;
}

class ZRProcFormulaEditTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        ZRSetCurrUnit(ZRUnitCM);
        ZRSetCurrPrecision(2);
        ASSERT_TRUE(host.Create(1100));
        field = new ZRProcFormulaEdit;
        ASSERT_TRUE(zr::SubclassDlgItem(field, 1101, &host));
        other = host.GetDlgItem(1102);
        cancel = host.GetDlgItem(IDCANCEL);
        width.SetValue(80.0);
        evaluator.RegisterFormula(&width, true, "WIDTH", -1);
        evaluator.RegisterFormula(&height, true, "HEIGHT", -1);
        evaluator.RegisterFormula(&bound, true, "DEPTH", -1);
        evaluator.RegisterFormula(&unnamed, true, "", -1);
        bound.SetValue(10.0);
        field->SetValue(&bound, true);
    }
    void TearDown() override
    {
        zr::SetPopupMenuHandler(nullptr);
        host.DestroyWindow();
        zr::test::Settle(20);
        zr::test::UimsFixture::TearDown();
    }

    std::string Text() const
    {
        CString text;
        field->GetWindowText(text);
        return text.GetString();
    }
    void Type(const char* chars)
    {
        field->SetWindowText("");
        for (const char* c = chars; *c != '\0'; ++c)
            field->SendMessage(WM_CHAR, static_cast<unsigned char>(*c), MAKELPARAM(1, 0));
    }
    void Leave(CWnd* to)
    {
        field->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(to->GetSafeHwnd()), 0);
    }

    CDialog host{1100u};
    ZRProcFormulaEdit* field = nullptr;
    CWnd* other = nullptr;
    CWnd* cancel = nullptr;
    ZRFormulaEvaluator evaluator;
    ZRFormula width;
    ZRFormula height;
    ZRFormula bound;
    ZRFormula unnamed;
};
} // namespace

TEST_F(ZRProcFormulaEditTest, ACommaTypedBecomesAPeriod)
{
    Type("12,5");
    EXPECT_EQ(Text(), "12.5");
}

TEST_F(ZRProcFormulaEditTest, LeavingEvaluatesSumsAndKeepsExpressionsOverVariables)
{
    EXPECT_EQ(Text(), "10.00");
    Type("100+20");
    Leave(other);
    EXPECT_EQ(Text(), "120.00");
    EXPECT_TRUE(bound.GetExpression().IsEmpty());
    EXPECT_DOUBLE_EQ(bound.GetValue(), 120.0);
    EXPECT_EQ(std::string(field->GetLastText()), "120.00");

    Type("WIDTH/2");
    Leave(other);
    EXPECT_EQ(Text(), "WIDTH / 2");
    EXPECT_EQ(std::string(bound.GetExpression()), "WIDTH / 2");
    EXPECT_DOUBLE_EQ(bound.GetValue(), 40.0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ZRProcFormulaEditTest, AnErrorIsReportedOnLeavingButNotAfterEscapeOrTowardCancel)
{
    Type("WIDTH+");
    Leave(other);
    ASSERT_EQ(Boxes().size(), 1u);
    CString lead;
    lead.LoadString(3220);
    EXPECT_EQ(Boxes()[0].text.rfind(lead.GetString(), 0), 0u) << Boxes()[0].text;
    EXPECT_NE(Boxes()[0].text.find("--> "), std::string::npos);
    EXPECT_EQ(Text(), "10.00") << "back to the last accepted text";
    EXPECT_EQ(field->GetErrorId(), -2);
    EXPECT_DOUBLE_EQ(bound.GetValue(), 10.0);

    // Escape, then a click elsewhere: nothing is reported.
    Type("WIDTH+");
    field->SendMessage(WM_KEYDOWN, VK_ESCAPE, MAKELPARAM(1, 0));
    EXPECT_EQ(field->GetErrorId(), -2);
    Leave(other);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(field->GetErrorId(), -1);

    // Leaving for Cancel does not check either.
    Type("WIDTH+");
    Leave(cancel);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(ZRProcFormulaEditTest, TheExchangeBindsShowsAndReadsTheFormula)
{
    ZRFormula formula;
    evaluator.RegisterFormula(&formula, true, "", -1);
    formula.SetExpression("WIDTH*2", ZRUnitCM);
    {
        CDataExchange load(&host, FALSE);
        DDX_FormulaEdit(&load, 1101, formula);
    }
    EXPECT_EQ(field->GetFormula(), &formula);
    EXPECT_EQ(Text(), "WIDTH*2");

    // An empty text: not valid, the formula as it was; the exchange does not fail.
    field->SetWindowText("");
    bool valid = true;
    {
        CDataExchange save(&host, TRUE);
        DDX_UpdateFormulaControl(&save, 1101, formula, valid);
    }
    EXPECT_FALSE(valid);
    EXPECT_EQ(std::string(formula.GetExpression()), "WIDTH*2");

    // A formula loaded as not valid shows the marker and loses its expression.
    {
        CDataExchange load(&host, FALSE);
        DDX_UpdateFormulaControl(&load, 1101, formula, valid);
    }
    EXPECT_EQ(Text(), std::string(zr::UndefinedMarker()));
    EXPECT_TRUE(formula.GetExpression().IsEmpty());

    // A broken text is reported; saving still goes on.
    field->SetWindowText("WIDTH*");
    valid = false;
    {
        CDataExchange save(&host, TRUE);
        DDX_UpdateFormulaControl(&save, 1101, formula, valid);
    }
    EXPECT_EQ(Boxes().size(), 1u);

    {
        CDataExchange clear(&host, FALSE);
        DDX_ClearFormulaEdit(&clear, 1101);
    }
    EXPECT_EQ(field->GetFormula(), nullptr);
    EXPECT_EQ(Text(), "");
}

TEST_F(ZRProcFormulaEditTest, TheTooltipShowsTheValueWithTheName)
{
    EXPECT_EQ(std::string(field->OnTooltipText()),
              std::string(ZRString(3217, "DEPTH", "10.00 cm")));
    field->SetValue(nullptr, true);
    EXPECT_TRUE(field->OnTooltipText().IsEmpty());
}

TEST_F(ZRProcFormulaEditTest, TheVariablesMenuListsTheOtherNamedFormulasAndInsertsOne)
{
    zr::SetPopupMenuHandler(&AnswerMenu);
    g_menuAnswer = ZRProcFormulaEdit::kFirstVariableCommand + 1;
    Type("2*");
    field->OnContextMenu(field, CPoint(-1, -1));
    ASSERT_EQ(g_variableItems.size(), 2u) << "neither DEPTH itself nor the unnamed formula";
    EXPECT_EQ(g_variableItems[0], "WIDTH\t");
    EXPECT_EQ(g_variableItems[1], "HEIGHT\t");
    EXPECT_EQ(Text(), "2* HEIGHT ");

    // Alone in its evaluator the formula gets the greyed placeholder.
    ZRFormulaEvaluator lonely;
    ZRFormula alone;
    lonely.RegisterFormula(&alone, false, "ONLY", -1);
    field->SetValue(&alone, true);
    g_menuAnswer = 0;
    field->OnContextMenu(field, CPoint(-1, -1));
    ASSERT_EQ(g_variableItems.size(), 1u);
    EXPECT_TRUE(g_placeholderGreyed);
    field->SetValue(&bound, true);
}

TEST_F(ZRProcFormulaEditTest, F2OpensTheEditorWithTheFieldHighlighted)
{
    bool seen = false;
    wxTheApp->CallAfter(
        [&]
        {
            // Inside the editor's modal run.
            EXPECT_TRUE(ZRProcFormulaEdit::m_bInsideEditor);
            EXPECT_TRUE(field->IsHilite());
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<ZRFormulaEditDlg*>(zr::WndFromWx(top)))
                {
                    seen = true;
                    CWnd* inner = dialog->GetDlgItem(1869);
                    CString text;
                    inner->GetWindowText(text);
                    EXPECT_EQ(std::string(text.GetString()), "WIDTH * 4")
                        << "checked before the editor opens";
                    inner->SetWindowText("HEIGHT+1");
                    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                }
        });
    Type("WIDTH*4");
    field->SendMessage(WM_KEYDOWN, 0x71, MAKELPARAM(1, 0));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(ZRProcFormulaEdit::m_bInsideEditor);
    EXPECT_FALSE(field->IsHilite());
    EXPECT_EQ(std::string(bound.GetExpression()), "HEIGHT + 1");
    EXPECT_EQ(Text(), "HEIGHT + 1");
}

TEST_F(ZRProcFormulaEditTest, AfterOkTheRecentListStartsWithTheNewFormulaOnce)
{
    RegistryInfo().SetValue(zr::kRecentFormulaKey, "Formula0", "WIDTH + 1");
    RegistryInfo().SetValue(zr::kRecentFormulaKey, "Formula1", "HEIGHT * 3");
    zr::test::ModalScript<ZRFormulaEditDlg> editor(&bound, true);
    editor.script = [&](auto& d)
    {
        EXPECT_EQ(d.GetRecentList().GetCount(), 2);
        EXPECT_EQ(d.Text(1869), "10.00");
        // The take-over button puts the chosen formula into the field.
        d.GetRecentList().SetCurSel(1);
        d.Click(1872);
        EXPECT_EQ(d.Text(1869), "HEIGHT * 3");
        // OK with the focus still in the field: the field's text is what is remembered.
        d.Click(IDOK);
    };
    EXPECT_EQ(editor.DoModal(), IDOK);
    EXPECT_TRUE(editor.IsValid());
    EXPECT_EQ(std::string(bound.GetExpression()), "HEIGHT * 3");
    std::vector<std::string> stored;
    for (const ZRString& formula : zr::ReadRecentFormulas())
        stored.emplace_back(formula.GetString());
    EXPECT_EQ(stored, (std::vector<std::string>{"HEIGHT * 3", "WIDTH + 1"}));
    CString size;
    RegistryInfo().GetValue("Velmora\\Settings\\Dialogs", "FormulaEditDlg", size, "<missing>",
                            false);
    EXPECT_NE(std::string(size.GetString()), "<missing>") << "the editor keeps its size";
}

TEST_F(ZRProcFormulaEditTest, CancelInTheEditorGivesTheFormulaBack)
{
    bound.SetExpression("WIDTH*2", ZRUnitCM);
    zr::test::ModalScript<ZRFormulaEditDlg> editor(&bound, true);
    editor.script = [&](auto& d)
    {
        // The field takes the new text as soon as it is left.
        d.Type(1869, "HEIGHT*9");
        CWnd* inner = d.GetDlgItem(1869);
        inner->SendMessage(WM_KILLFOCUS,
                           reinterpret_cast<WPARAM>(d.GetDlgItem(1870)->GetSafeHwnd()), 0);
        EXPECT_EQ(std::string(bound.GetExpression()), "HEIGHT * 9");
        d.Click(IDCANCEL);
    };
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_EQ(std::string(bound.GetExpression()), "WIDTH*2");
    EXPECT_DOUBLE_EQ(bound.GetValue(), 160.0);
    EXPECT_TRUE(zr::ReadRecentFormulas().empty()) << "Cancel writes no recent formula";
}
