// Scope: property pages as panels (under Xvfb): a dialog layout made a page in a notebook with
// its caption (string or layout title), its controls and data exchange, Enter and Escape left
// to the window around it, and leaving the notebook when it goes; template names of the pack's
// dialog.
#include "CBCGPDialog.h"
#include "CDataExchange.h"
#include "CFrameWnd.h"
#include "CPropertyPage.h"
#include "WxTestEnvironment.h"
#include "WxWindowLink.h"
#include "ZRResourceTable.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const char kPageLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="7351">
    <title>Allgemein</title>
    <style>wxDEFAULT_DIALOG_STYLE</style>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxCheckBox" name="721"><label>Sichtbar</label></object></object>
    </object>
  </object>
</resource>)";
const zr::BinaryResource kResources[] = {
    {"DIALOG", 7351, reinterpret_cast<const unsigned char*>(kPageLayout), sizeof(kPageLayout) - 1}};
const char kCaption[] = "Seite";
const zr::StringResource kStrings[] = {{7352, kCaption}};
const zr::BinaryResourceRegistration kRegistration("PlatformGuiPageTests", kResources, 1);
const zr::StringTableRegistration kStringRegistration("PlatformGuiPageTests", kStrings, 1);

class CheckPage : public CPropertyPage
{
public:
    using CPropertyPage::CPropertyPage;
    int m_check = BST_CHECKED;
    int cancels = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, 721, m_check); }
    void OnCancel() override
    {
        ++cancels;
        CPropertyPage::OnCancel();
    }
};
} // namespace

TEST(CPropertyPage, ALayoutBecomesAPageOfTheNotebook)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Eigenschaften"));
    auto* book = new wxNotebook(frame.m_pWxWindow, wxID_ANY);
    CWnd* bookWnd = zr::WrapWxWindow(book);

    CheckPage titled(7351);
    ASSERT_TRUE(titled.Create(bookWnd));
    EXPECT_STREQ(titled.GetCaption(), "Allgemein") << "the layout's title without a caption id";
    CheckPage captioned("#7351", 7352);
    EXPECT_EQ(captioned.GetTemplateID(), 7351u);
    ASSERT_TRUE(captioned.Create(bookWnd));
    EXPECT_STREQ(captioned.GetCaption(), "Seite");

    ASSERT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->GetPageText(1), "Seite");
    EXPECT_NE(dynamic_cast<wxPanel*>(titled.m_pWxWindow), nullptr);
    auto* box = dynamic_cast<wxCheckBox*>(titled.GetDlgItem(721)->m_pWxWindow);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetValue()) << "OnInitDialog filled the controls";
    box->SetValue(false);
    ASSERT_TRUE(titled.UpdateData(TRUE));
    EXPECT_EQ(titled.m_check, BST_UNCHECKED);

    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(titled.m_pWxWindow);
    titled.m_pWxWindow->GetEventHandler()->ProcessEvent(escape);
    EXPECT_EQ(titled.cancels, 0) << "Escape belongs to the window around the page";
    titled.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    EXPECT_EQ(titled.cancels, 1);
    EXPECT_NE(titled.m_pWxWindow, nullptr) << "a page's Cancel ends nothing";

    ASSERT_TRUE(titled.DestroyWindow());
    EXPECT_EQ(book->GetPageCount(), 1u);
    CheckPage orphan(7351);
    EXPECT_FALSE(orphan.Create(nullptr));
    CheckPage missing(7359);
    EXPECT_FALSE(missing.Create(bookWnd));
    frame.DestroyWindow();
}

TEST(CBCGPDialog, TemplateNamesAreNumbers)
{
    EXPECT_EQ(zr::TemplateIdOfName(MAKEINTRESOURCE(2752)), 2752u);
    EXPECT_EQ(zr::TemplateIdOfName("#2762"), 2762u);
    EXPECT_EQ(zr::TemplateIdOfName("2766"), 2766u);
    for (const char* other : {"IDD_DISTANCE", "#", "", "12a", "99999999"})
        EXPECT_EQ(zr::TemplateIdOfName(other), 0u) << other;
    EXPECT_EQ(zr::TemplateIdOfName(nullptr), 0u);

    CBCGPDialog byName("7351");
    ASSERT_TRUE(byName.Create(7351));
    EXPECT_NE(byName.GetDlgItem(721), nullptr);
    byName.DestroyWindow();
}
