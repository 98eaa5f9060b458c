// Scope: modal dialogs (under Xvfb): DoModal's nested loop ended by Enter, Escape, the close
// box and EndDialog, the data exchange in both directions with its failure path, the parent
// disabled meanwhile, and WM_QUIT during the loop.
#include "CDataExchange.h"
#include "CDialog.h"
#include "CFrameWnd.h"
#include "WxTestEnvironment.h"
#include "WxWindowLink.h"
#include "ZRResourceTable.h"

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
const char kModalLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="7311">
    <title>Modal</title>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxCheckBox" name="601"><label>Option</label></object></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="602"><value>abc</value></object></object>
      <object class="sizeritem"><object class="wxButton" name="wxID_OK"><label>OK</label></object></object>
    </object>
  </object>
</resource>)";

const zr::BinaryResource kModalResources[] = {{"DIALOG", 7311,
                                               reinterpret_cast<const unsigned char*>(kModalLayout),
                                               sizeof(kModalLayout) - 1}};
const zr::BinaryResourceRegistration kModalRegistration("PlatformGuiModalTests", kModalResources,
                                                        1);

constexpr UINT kScript = WM_USER + 77;

// A dialog whose script runs from inside its modal loop (posted once it is initialised).
class ScriptedDialog : public CDialog
{
public:
    explicit ScriptedDialog(CWnd* parent = nullptr) : CDialog(7311, parent) {}

    std::function<void(ScriptedDialog&)> script;
    int m_check = BST_CHECKED;
    bool refuse = false;
    int exchanges = 0;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        PostMessage(kScript);
        return TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kScript)
        {
            if (script)
                script(*this);
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

    void Key(int code)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = code;
        key.SetEventObject(m_pWxWindow);
        m_pWxWindow->GetEventHandler()->ProcessEvent(key);
    }

    wxCheckBox* Box() { return dynamic_cast<wxCheckBox*>(GetDlgItem(601)->m_pWxWindow); }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        ++exchanges;
        DDX_Check(pDX, 601, m_check);
        pDX->PrepareEditCtrl(602);
        if (pDX->m_bSaveAndValidate && refuse)
            pDX->Fail();
    }
};

void DrainQueue()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
    }
}
} // namespace

TEST(CDialogModal, EnterTakesTheControlsAndEndsWithOk)
{
    ScriptedDialog dialog;
    bool filled = false;
    dialog.script = [&](ScriptedDialog& d)
    {
        filled = d.Box()->GetValue();
        EXPECT_TRUE(d.IsModal());
        d.Box()->SetValue(false);
        d.Key(WXK_RETURN);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(filled) << "OnInitDialog put the member into the check box";
    EXPECT_EQ(dialog.m_check, BST_UNCHECKED);
    EXPECT_EQ(dialog.m_pWxWindow, nullptr);
    EXPECT_FALSE(IsWindow(dialog.m_hWnd));
    EXPECT_FALSE(dialog.IsModal());
}

TEST(CDialogModal, EscapeAndTheCloseBoxCancelWithoutTakingTheControls)
{
    for (bool closeBox : {false, true})
    {
        ScriptedDialog dialog;
        dialog.script = [&](ScriptedDialog& d)
        {
            d.Box()->SetValue(false);
            if (closeBox)
                d.m_pWxWindow->Close();
            else
                d.Key(WXK_ESCAPE);
        };
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << closeBox;
        EXPECT_EQ(dialog.m_check, BST_CHECKED) << closeBox;
    }
}

TEST(CDialogModal, AFailedCheckKeepsTheDialogOpenAndFocusesTheControl)
{
    ScriptedDialog dialog;
    dialog.refuse = true;
    bool stillOpen = false;
    bool editFocused = false;
    dialog.script = [&](ScriptedDialog& d)
    {
        d.Key(WXK_RETURN);
        stillOpen = d.m_pWxWindow != nullptr && d.IsModal();
        editFocused = wxWindow::FindFocus() == d.GetDlgItem(602)->m_pWxWindow;
        EXPECT_FALSE(d.UpdateData(TRUE));
        d.EndDialog(42);
    };
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_TRUE(stillOpen);
    // Under Xvfb without a window manager the focus may stay unset; when it moved, it moved
    // to the failing edit.
    if (wxWindow::FindFocus() != nullptr)
    {
        EXPECT_TRUE(editFocused);
    }
}

TEST(CDialogModal, TheParentIsDisabledWhileTheDialogRuns)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Parent"));
    frame.ShowWindow(SW_SHOW);
    ScriptedDialog dialog(&frame);
    bool parentEnabled = true;
    dialog.script = [&](ScriptedDialog& d)
    {
        parentEnabled = frame.IsWindowEnabled() != FALSE;
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(parentEnabled);
    EXPECT_TRUE(frame.IsWindowEnabled());
    frame.DestroyWindow();
    DrainQueue();
}

TEST(CDialogModal, QuitEndsTheLoopAndIsQueuedAgain)
{
    ScriptedDialog dialog;
    dialog.script = [](ScriptedDialog&) { PostQuitMessage(3); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_EQ(msg.wParam, WPARAM(3));
    DrainQueue();
}

TEST(CDialogModal, AMissingLayoutGivesMinusOne)
{
    CDialog dialog(7398);
    EXPECT_EQ(dialog.DoModal(), -1);
}
