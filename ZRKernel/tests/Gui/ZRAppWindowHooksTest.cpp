// Scope: the document and view hooks on real windows (under Xvfb): the repaint of all views
// of the active document in view order, and nothing without an active child.
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "WxTestEnvironment.h"
#include "ZRAppHooks.h"

#include <string>
#include <vector>

namespace
{
const auto* const g_kernelGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

std::vector<std::string> g_paints;

class PaintRecordingView : public CView
{
public:
    explicit PaintRecordingView(std::string name) : m_name(std::move(name)) {}
    void OnDraw(CDC*) override { g_paints.push_back(m_name); }

private:
    std::string m_name;
};
} // namespace

TEST(AppWindowHooks, UpdateAllViewsRepaintsEveryViewInViewOrder)
{
    CWinApp app("ViewsTest");
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.Create("Frame"));
    app.m_pMainWnd = &frame;
    frame.ShowWindow(SW_SHOW);
    EXPECT_EQ(AfxGetZRDocument(), nullptr);
    AfxZRUpdateAllViews(true);

    CMDIChildWnd child;
    ASSERT_TRUE(child.Create("Child", &frame));
    CDocument document;
    PaintRecordingView second("second");
    PaintRecordingView first("first");
    // The document's order is the order the views joined it, not the order they were made.
    ASSERT_TRUE(second.Create(&child, nullptr));
    ASSERT_TRUE(first.Create(&child, nullptr));
    document.AddView(&first);
    document.AddView(&second);
    child.SetActiveView(&first);
    EXPECT_EQ(AfxGetZRDocument(), &document);

    ASSERT_TRUE(zr::test::WaitFor([] { return g_paints.size() >= 2; }));
    zr::test::Settle();
    g_paints.clear();
    AfxZRUpdateAllViews(true);
    zr::test::WaitFor([] { return g_paints.size() >= 2; });
    EXPECT_EQ(g_paints, (std::vector<std::string>{"first", "second"}));
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}
