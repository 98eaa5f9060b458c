// Scope: modeless dialogs from XRC layouts (under Xvfb): controls by the layout's numbers with
// their window classes, cancel through the button and the close box, a missing layout.
#include "CButton.h"
#include "CDialog.h"
#include "CProgressCtrl.h"
#include "CStatic.h"
#include "WxTestEnvironment.h"
#include "WxWindowLink.h"
#include "ZRResourceTable.h"

#include <wx/button.h>
#include <wx/dialog.h>

namespace
{
const char kLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="7301">
    <title>Layout</title>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxStaticText" name="501"><label>Text</label></object></object>
      <object class="sizeritem"><object class="wxGauge" name="502"><range>100</range></object></object>
      <object class="sizeritem"><object class="wxButton" name="503"><label>Go</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="wxID_CANCEL"><label>Cancel</label></object></object>
    </object>
  </object>
</resource>)";

const zr::BinaryResource kResources[] = {
    {"DIALOG", 7301, reinterpret_cast<const unsigned char*>(kLayout), sizeof(kLayout) - 1}};
const zr::BinaryResourceRegistration kRegistration("PlatformGuiTests", kResources, 1);

class CountingDialog : public CDialog
{
public:
    int cancels = 0;
    int goes = 0;
    void OnGo() { ++goes; }

protected:
    void OnCancel() override
    {
        ++cancels;
        CDialog::OnCancel();
    }
    DECLARE_MESSAGE_MAP()
};
} // namespace

BEGIN_MESSAGE_MAP(CountingDialog, CDialog)
ON_BN_CLICKED(503, &CountingDialog::OnGo)
END_MESSAGE_MAP()

namespace
{
void Click(CWnd* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->m_pWxWindow->GetId());
    click.SetEventObject(button->m_pWxWindow);
    button->m_pWxWindow->GetEventHandler()->ProcessEvent(click);
}
} // namespace

TEST(CDialog, ControlsHaveTheLayoutsNumbersAndTheirClasses)
{
    CountingDialog dialog;
    ASSERT_TRUE(dialog.Create(7301));
    EXPECT_TRUE(dialog.GetDlgItem(501)->IsKindOf(RUNTIME_CLASS(CStatic)));
    EXPECT_TRUE(dialog.GetDlgItem(502)->IsKindOf(RUNTIME_CLASS(CProgressCtrl)));
    EXPECT_TRUE(dialog.GetDlgItem(503)->IsKindOf(RUNTIME_CLASS(CButton)));
    EXPECT_EQ(dialog.GetDlgItem(503), dialog.GetDlgItem(503));
    EXPECT_EQ(dialog.GetDlgItem(503)->GetParent(), &dialog);
    EXPECT_EQ(dialog.GetDlgItem(999), nullptr);
    Click(dialog.GetDlgItem(503));
    EXPECT_EQ(dialog.goes, 1);
    EXPECT_NE(dialog.m_pWxWindow, nullptr);

    Click(zr::WrapWxWindow(dialog.m_pWxWindow->FindWindow(wxID_CANCEL)));
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(dialog.m_pWxWindow, nullptr);
    EXPECT_FALSE(IsWindow(dialog.m_hWnd));
}

TEST(CDialog, TheCloseBoxCancels)
{
    CountingDialog dialog;
    ASSERT_TRUE(dialog.Create(7301));
    dialog.ShowWindow(SW_SHOW);
    dialog.m_pWxWindow->Close();
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(dialog.m_pWxWindow, nullptr);
}

TEST(CDialog, EscapeCancels)
{
    CountingDialog dialog;
    ASSERT_TRUE(dialog.Create(7301));
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(dialog.m_pWxWindow);
    dialog.m_pWxWindow->GetEventHandler()->ProcessEvent(escape);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(dialog.m_pWxWindow, nullptr);
}

TEST(CDialog, AMissingLayoutMakesNoWindow)
{
    CDialog dialog;
    EXPECT_FALSE(dialog.Create(7399));
    EXPECT_EQ(dialog.m_pWxWindow, nullptr);
}
