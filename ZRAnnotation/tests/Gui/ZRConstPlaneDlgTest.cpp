// Scope: the construction-plane dialog under Xvfb: the field starts at the value, the zero
// button puts 0 into it, OK takes the field and Cancel keeps the value.
#include "FakeSceneDocument.h"

#include "CString.h"
#include "WxTestEnvironment.h"
#include "Gui/ZRConstPlaneDlg.h"
#include "ZRUnits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
const auto* const g_constPlaneDlgWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

using zranno::test::SceneTest;
} // namespace

namespace
{
constexpr UINT kScriptMessage = WM_USER + 91;
constexpr UINT kGuardMessage = WM_USER + 92;

// The dialog with a script that runs inside its modal loop once it is initialised.
class ScriptedDialog : public ZRConstPlaneDlg
{
public:
    using ZRConstPlaneDlg::ZRConstPlaneDlg;
    std::function<void(ScriptedDialog&)> script;

    BOOL OnInitDialog() override
    {
        ZRConstPlaneDlg::OnInitDialog();
        PostMessage(kScriptMessage);
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kScriptMessage)
        {
            if (script)
                script(*this);
            // A dialog the script left open ends here, and the test fails.
            PostMessage(kGuardMessage);
            return 0;
        }
        if (message == kGuardMessage)
        {
            ADD_FAILURE() << "the script left the dialog open";
            EndDialog(-2);
            return 0;
        }
        return ZRConstPlaneDlg::WindowProc(message, wParam, lParam);
    }
    void Click(int id) { SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    std::string Text(int id)
    {
        CString text;
        GetDlgItem(id)->GetWindowText(text);
        return text.GetString();
    }
};

using ConstPlaneDlgTest = SceneTest;

TEST_F(ConstPlaneDlgTest, ResetPutsZeroAndOkTakesIt)
{
    ZRSetCurrUnit(ZRUnitCM);
    ScriptedDialog dialog;
    dialog.m_dValue = 85.0;
    dialog.script = [](ScriptedDialog& d)
    {
        EXPECT_EQ(d.Text(ZRConstPlaneDlg::kDistanceField).rfind("85", 0), 0u)
            << d.Text(ZRConstPlaneDlg::kDistanceField);
        d.Click(ZRConstPlaneDlg::kResetButton);
        EXPECT_EQ(d.Text(ZRConstPlaneDlg::kDistanceField).rfind("0", 0), 0u)
            << d.Text(ZRConstPlaneDlg::kDistanceField);
        d.Click(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_dValue, 0.0);
}

TEST_F(ConstPlaneDlgTest, CancelKeepsTheValue)
{
    ScriptedDialog dialog;
    dialog.m_dValue = 85.0;
    dialog.script = [](ScriptedDialog& d)
    {
        d.Click(ZRConstPlaneDlg::kResetButton);
        d.Click(IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dialog.m_dValue, 85.0);
}
} // namespace
