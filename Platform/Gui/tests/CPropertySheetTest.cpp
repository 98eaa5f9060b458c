// Scope: property sheets and wizards (under Xvfb): pages made in their order in the book with
// the start page shown, the sheet's button and tab-control ids, OK refused by a page (which
// becomes active) and accepted, Cancel, a wizard's Back, Next and Finish; and menus made from
// MENU resources.
#include "CDataExchange.h"
#include "CMenu.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"

#include <wx/bookctrl.h>
#include <wx/notebook.h>
#include <wx/simplebook.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
const auto* const g_sheetEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const char kFirstPage[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="7361"><title>Erste</title>
    <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxCheckBox" name="731"><label>Eins</label></object></object>
    </object></object>
</resource>)";
const char kSecondPage[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="7362"><title>Zweite</title>
    <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxCheckBox" name="732"><label>Zwei</label></object></object>
    </object></object>
</resource>)";
const char kMenu[] = R"(POPUP "&Datei"
BEGIN
    MENUITEM "Ö&ffnen", 7364
    MENUITEM SEPARATOR
    POPUP "Zuletzt"
    BEGIN
        MENUITEM "leer", 7365, GRAYED
    END
END)";
const zr::BinaryResource kResources[] = {
    {"DIALOG", 7361, reinterpret_cast<const unsigned char*>(kFirstPage), sizeof kFirstPage - 1},
    {"DIALOG", 7362, reinterpret_cast<const unsigned char*>(kSecondPage), sizeof kSecondPage - 1},
    {"MENU", 7363, reinterpret_cast<const unsigned char*>(kMenu), sizeof kMenu - 1}};
const zr::BinaryResourceRegistration kRegistration("PlatformGuiSheetTests", kResources, 3);

std::vector<std::string> g_events;

class Page : public CPropertyPage
{
public:
    Page(UINT id, const char* name) : CPropertyPage(id), m_name(name) {}
    bool refuse = false;

protected:
    BOOL OnInitDialog() override
    {
        g_events.push_back(m_name + " made");
        return CPropertyPage::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        pDX->PrepareCtrl(m_nIDTemplate == 7361 ? 731 : 732);
        if (pDX->m_bSaveAndValidate && refuse)
            pDX->Fail();
    }
    void OnOK() override { g_events.push_back(m_name + " ok"); }
    void OnCancel() override { g_events.push_back(m_name + " cancel"); }

private:
    std::string m_name;
};

constexpr UINT kScript = 0x0400 + 93;
constexpr UINT kGuard = 0x0400 + 94;

class ScriptedSheet : public CPropertySheet
{
public:
    using CPropertySheet::CPropertySheet;
    std::function<void(ScriptedSheet&)> script;

    BOOL OnInitDialog() override
    {
        CPropertySheet::OnInitDialog();
        PostMessage(kScript);
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kScript)
        {
            if (script)
                script(*this);
            // A sheet the script left open ends here, and the test fails.
            PostMessage(kGuard);
            return 0;
        }
        if (message == kGuard)
        {
            ADD_FAILURE() << "the script left the sheet open";
            EndDialog(-2);
            return 0;
        }
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
    void Click(int id) { SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    wxWindow* Own(int id)
    {
        for (wxWindow* child : m_pWxWindow->GetChildren())
            if (child->GetId() == id)
                return child;
        return nullptr;
    }
};
} // namespace

TEST(CPropertySheet, PagesAreMadeInOrderAndOkAsksEachOfThem)
{
    g_events.clear();
    Page first(7361, "first");
    Page second(7362, "second");
    second.refuse = true;
    ScriptedSheet sheet("Eigenschaften", nullptr, 1);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    EXPECT_EQ(sheet.GetActivePage(), &second) << "the start page before the sheet is made";
    sheet.script = [&](ScriptedSheet& s)
    {
        EXPECT_EQ(g_events, (std::vector<std::string>{"first made", "second made"}));
        auto* tabs = reinterpret_cast<CWnd*>(s.SendMessage(PSM_GETTABCONTROL));
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs, s.GetTabControl());
        EXPECT_NE(dynamic_cast<wxNotebook*>(tabs->m_pWxWindow), nullptr);
        EXPECT_EQ(tabs->GetDlgCtrlID(), AFX_IDC_TAB_CONTROL);
        EXPECT_EQ(s.GetActiveIndex(), 1);
        EXPECT_NE(s.Own(IDOK), nullptr);
        EXPECT_NE(s.Own(IDCANCEL), nullptr);
        ASSERT_NE(s.Own(ID_APPLY_NOW), nullptr);
        EXPECT_FALSE(s.Own(ID_APPLY_NOW)->IsEnabled());
        EXPECT_EQ(s.Own(ID_HELP), nullptr) << "no Help without PSH_HASHELP";

        s.SetActivePage(0);
        s.Click(IDOK);
        EXPECT_TRUE(s.IsModal()) << "the second page refused";
        EXPECT_EQ(s.GetActiveIndex(), 1);
        second.refuse = false;
        s.Click(IDOK);
    };
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"first made", "second made", "first ok", "second ok"}));
    EXPECT_EQ(first.m_pWxWindow, nullptr) << "the pages go with the sheet";
}

TEST(CPropertySheet, CancelTellsEveryPage)
{
    g_events.clear();
    Page first(7361, "first");
    ScriptedSheet sheet("Eigenschaften");
    sheet.m_dwSheetFlags |= PSH_HASHELP;
    sheet.AddPage(&first);
    sheet.script = [](ScriptedSheet& s)
    {
        EXPECT_NE(s.Own(ID_HELP), nullptr);
        s.Click(IDCANCEL);
    };
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(g_events, (std::vector<std::string>{"first made", "first cancel"}));
}

TEST(CPropertySheet, AWizardGoesBackAndForthAndFinishes)
{
    g_events.clear();
    Page first(7361, "first");
    Page second(7362, "second");
    ScriptedSheet wizard("Assistent");
    wizard.SetWizardMode();
    wizard.AddPage(&first);
    wizard.AddPage(&second);
    wizard.script = [](ScriptedSheet& s)
    {
        EXPECT_NE(dynamic_cast<wxSimplebook*>(s.GetTabControl()->m_pWxWindow), nullptr);
        EXPECT_EQ(s.Own(IDOK), nullptr);
        EXPECT_FALSE(s.Own(ID_WIZBACK)->IsEnabled());
        EXPECT_TRUE(s.Own(ID_WIZNEXT)->IsEnabled());
        s.Click(ID_WIZNEXT);
        EXPECT_EQ(s.GetActiveIndex(), 1);
        EXPECT_TRUE(s.Own(ID_WIZBACK)->IsEnabled());
        EXPECT_FALSE(s.Own(ID_WIZNEXT)->IsEnabled());
        s.Click(ID_WIZBACK);
        EXPECT_EQ(s.GetActiveIndex(), 0);
        s.Click(ID_WIZFINISH);
    };
    EXPECT_EQ(wizard.DoModal(), IDOK);
    EXPECT_EQ(g_events.back(), "second ok");
}

TEST(CMenu, AMenuResourceGivesPopupsItemsSeparatorsAndGreyedEntries)
{
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenu(7399));
    ASSERT_TRUE(menu.LoadMenu(7363));
    ASSERT_EQ(menu.GetMenuItemCount(), 1u);
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->GetMenuItemCount(), 3u);
    CString text;
    file->GetMenuString(7364, text, MF_BYCOMMAND);
    EXPECT_EQ(std::string(text.GetString()), "Ö&ffnen");
    EXPECT_NE(file->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR, 0u);
    CMenu* recent = file->GetSubMenu(2);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->GetMenuItemID(0), 7365u);
    EXPECT_NE(recent->GetMenuState(7365, MF_BYCOMMAND) & MF_GRAYED, 0u);
}
