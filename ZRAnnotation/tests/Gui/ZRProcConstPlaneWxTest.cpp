// Scope: the construction-plane tool's bar under Xvfb: the fields it fills on start, a typed
// distance ending the tool, and the spin stepping from the shown value.
#include "FakeSceneDocument.h"

#include "CString.h"
#include "WxTestEnvironment.h"
#include "ZRBaseFrameWnd.h"
#include "ZREvent.h"
#include "ZRProcConstPlane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
const auto* const g_constPlaneToolWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

using zranno::test::FakeSceneDocument;
using zranno::test::SceneTest;

class Tool : public ZRProcConstPlane
{
public:
    using ZRProcConstPlane::ZRProcConstPlane;
    using ZRProcBase::TakeView;
};

class ProcConstPlaneWxTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        frame = std::make_unique<ZRBaseFrameWnd>();
        ASSERT_TRUE(frame->Create("Konstruktionsebene"));
        host->app.m_pMainWnd = frame.get();
        Doc().front->Update(true);
        Doc().workSpace->SetCPlaneDist(Doc().View(FakeSceneDocument::Plan), 70.0);
        tool = std::make_unique<Tool>(Doc().workSpace);
        tool->SetDisplay(IDD_ZR_CONST_PLANE_TOOL, SW_SHOW);
        ASSERT_TRUE(tool->IsDisplayOn());
        tool->TakeView(Doc().Info(FakeSceneDocument::Front));
        tool->Initialize();
        tool->SetState(PROC_STATE_RUNNING);
    }
    void TearDown() override
    {
        tool.reset();
        host->app.m_pMainWnd = &host->window;
        frame->DestroyWindow();
        frame.reset();
        zr::test::Settle(20);
        SceneTest::TearDown();
    }

    double Shown(int id) const
    {
        double value = -1.0;
        EXPECT_TRUE(tool->GetValues(id, &value, PROC_DOUBLE)) << id;
        return value;
    }
    // Replaces the field's text by typing it, so that the field knows it was edited.
    void Type(int id, const char* text)
    {
        CWnd* field = tool->GetDlgItem(id);
        ASSERT_NE(field, nullptr);
        field->SetWindowText("");
        for (const char* c = text; *c != '\0'; ++c)
            field->SendMessage(WM_CHAR, static_cast<unsigned char>(*c), MAKELPARAM(1, 0));
    }

    std::unique_ptr<ZRBaseFrameWnd> frame;
    std::unique_ptr<Tool> tool;
};

TEST_F(ProcConstPlaneWxTest, StartShowsTheDistanceAndTheStep)
{
    for (int id : {IDOK, IDCANCEL, 9, IDC_ZR_CONST_PLANE_RESET, IDC_ZR_CONST_PLANE_SPIN})
        EXPECT_NE(tool->GetDlgItem(id), nullptr) << id;
    EXPECT_DOUBLE_EQ(Shown(IDC_ZR_CONST_PLANE_DISTANCE), 70.0);
    EXPECT_DOUBLE_EQ(Shown(IDC_ZR_INPUT_STEP), tool->GetStep());
}

TEST_F(ProcConstPlaneWxTest, TypedDistanceEndsTheTool)
{
    Type(IDC_ZR_CONST_PLANE_DISTANCE, "42,5");
    EXPECT_TRUE(tool->OnEventNotify(ZREventNotify(IDC_ZR_CONST_PLANE_DISTANCE, 0)));
    EXPECT_DOUBLE_EQ(tool->GetDistance(), 42.5);
    EXPECT_EQ(tool->GetState(), PROC_STATE_CONFIRMED);
    ASSERT_TRUE(tool->StoreDistance());
    EXPECT_DOUBLE_EQ(Doc().workSpace->CPlaneDist(), 42.5);
}

TEST_F(ProcConstPlaneWxTest, SpinStepsFromTheShownValue)
{
    Type(IDC_ZR_INPUT_STEP, "10");
    tool->OnEventNotify(ZREventNotify(ZR_NOTIFY_STEP_ANGLE, 0));
    EXPECT_DOUBLE_EQ(tool->GetStep(), 10.0);
    Type(IDC_ZR_CONST_PLANE_DISTANCE, "100");
    tool->OnEventNotify(ZREventNotify(IDC_ZR_CONST_PLANE_SPIN, 1));
    EXPECT_DOUBLE_EQ(tool->GetDistance(), 90.0);
    EXPECT_DOUBLE_EQ(Shown(IDC_ZR_CONST_PLANE_DISTANCE), 90.0);
    tool->OnEventNotify(ZREventNotify(IDC_ZR_CONST_PLANE_SPIN, -1));
    EXPECT_DOUBLE_EQ(Shown(IDC_ZR_CONST_PLANE_DISTANCE), 100.0);
}
} // namespace
