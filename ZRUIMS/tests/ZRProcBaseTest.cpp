// Scope: the tool base: mask and allowed views, ending with Enter, Escape and notifications
// in a modal run, the command table, status texts and the overlay list.
#include "ProcTestFakes.h"
#include "ZRDrawBase.h"

#include <gtest/gtest.h>

namespace
{
using zr::test::ProcFixture;
using zr::test::RecordingTool;
using zr::test::TestDocument;
using zr::test::TestView;
using zr::test::TestViewInfo;

class ZRProcBaseTest : public ProcFixture
{
};

TEST_F(ZRProcBaseTest, NewToolAllowsPlanFrontAxonoButNotPerspective)
{
    ZRProcBase tool;
    EXPECT_EQ(tool.GetState(), 0);
    EXPECT_EQ(tool.GetProcAllowedViews(), 0x1C000u);
    CWnd wnd;
    const ZRRect px(0, 0, 100, 100);
    TestViewInfo plan(&wnd, ZRViewInfo::VIEW_PLAN, px, px);
    TestViewInfo front(&wnd, ZRViewInfo::VIEW_FRONT, px, px);
    TestViewInfo axono(&wnd, ZRViewInfo::VIEW_AXONO, px, px);
    TestViewInfo persp(&wnd, ZRViewInfo::VIEW_PERSP, px, px);
    EXPECT_TRUE(tool.IsProcViewAllowed(&plan));
    EXPECT_TRUE(tool.IsProcViewAllowed(&front));
    EXPECT_TRUE(tool.IsProcViewAllowed(&axono));
    EXPECT_FALSE(tool.IsProcViewAllowed(&persp));
    EXPECT_FALSE(tool.IsProcViewAllowed(static_cast<ZRViewInfo*>(nullptr)));
    EXPECT_FALSE(tool.IsProcViewAllowed(static_cast<ZRBaseView*>(nullptr)));

    tool.EnableMaskState(PROC_MASK_FOLLOW_MOUSE | PROC_MASK_SNAP_TOOLBAR | 0x1);
    tool.SetProcAllowedViews(PROC_VIEW_PERSP);
    EXPECT_EQ(tool.GetProcAllowedViews(), UINT(PROC_VIEW_PERSP));
    EXPECT_TRUE(tool.GetMaskState(PROC_MASK_FOLLOW_MOUSE));
    EXPECT_TRUE(tool.GetMaskState(PROC_MASK_SNAP_TOOLBAR));
    EXPECT_TRUE(tool.GetMaskState(0x1));
    EXPECT_TRUE(tool.IsProcViewAllowed(&persp));
    EXPECT_FALSE(tool.IsProcViewAllowed(&plan));
    tool.DisableMaskState(0x1);
    EXPECT_FALSE(tool.GetMaskState(0x1));
}

// Each case: the key or notification that reaches a modal run, its final state and result.
TEST_F(ZRProcBaseTest, ModalRunEndsOnEnterEscapeAndNotifications)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 200, 100});
    struct Case
    {
        UINT message;
        WPARAM wParam;
        short state;
        bool result;
    };
    const Case cases[] = {{WM_CHAR, 13, PROC_STATE_CONFIRMED, true},
                          {WM_CHAR, 27, PROC_STATE_CANCELLED, false},
                          {WM_RBUTTONDOWN, MK_RBUTTON, PROC_STATE_CONFIRMED, true}};
    uint64_t t = source->Now();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        ZRProcBase tool;
        source->Script(t += 10, view->GetSafeHwnd(), c.message, c.wParam, 1);
        EXPECT_EQ(tool.Execute(), c.result);
        EXPECT_EQ(tool.GetState(), c.state);
        EXPECT_EQ(Manager().GetActiveProc(), nullptr);
    }
}

TEST_F(ZRProcBaseTest, NotificationsOfTheBase)
{
    ZRProcBase tool;
    tool.SetState(PROC_STATE_RUNNING);
    EXPECT_TRUE(tool.OnEventNotify(ZREventNotify(65, 0)));
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);
    EXPECT_FALSE(tool.OnEventNotify(ZREventNotify(2168, 0)));
    EXPECT_TRUE(tool.OnEventNotify(ZREventNotify(9, 0)));
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);
    EXPECT_TRUE(tool.OnEventNotify(ZREventNotify(67, 0)));
    EXPECT_EQ(tool.GetState(), PROC_STATE_CANCELLED);
    // Not running: accepted, but the state stays.
    EXPECT_TRUE(tool.OnEventNotify(ZREventNotify(1, 0)));
    EXPECT_EQ(tool.GetState(), PROC_STATE_CANCELLED);
    tool.SetState(PROC_STATE_RUNNING);
    EXPECT_TRUE(tool.OnEventNotify(ZREventNotify(66, 0)));
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    EXPECT_FALSE(tool.OnEventChar(ZREventChar('a', 1, 0)));
}

TEST_F(ZRProcBaseTest, AHandlerThatCancelsEndsTheModalRun)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 200, 100});
    RecordingTool tool;
    tool.onEvent = [&tool](const ZREvent&)
    {
        tool.SetState(PROC_STATE_CANCELLED);
        return true;
    };
    source->Script(source->Now() + 5, view->GetSafeHwnd(), WM_KEYDOWN, 'X', 1);
    source->Script(source->Now() + 6, view->GetSafeHwnd(), WM_KEYDOWN, 'Y', 1);
    EXPECT_FALSE(tool.Execute());
    EXPECT_EQ(tool.events, std::vector<std::string>{"keydown"});
}

TEST_F(ZRProcBaseTest, CommandTable)
{
    ZRProcBase tool;
    for (UINT id : {32900u, 32901u, 32902u, 32770u, 33622u, 0xE100u, 0xE10Cu, 0xE801u})
        EXPECT_TRUE(tool.GetMenuStatus(id)) << id;
    for (UINT id : {32899u, 32890u, 32771u, 0xE105u, 0xE802u, 3610u})
        EXPECT_FALSE(tool.GetMenuStatus(id)) << id;
    for (UINT id : {32862u, 32867u, 32872u, 32874u})
    {
        EXPECT_FALSE(tool.GetMenuStatus(id)) << id;
        tool.EnableMaskState(PROC_MASK_SNAP_TOOLBAR);
        EXPECT_TRUE(tool.GetMenuStatus(id)) << id;
        tool.DisableMaskState(PROC_MASK_SNAP_TOOLBAR);
    }
    EXPECT_FALSE(tool.GetMenuStatus(32873));

    // 33049: accepted without an active document and for a document that is no editor.
    EXPECT_TRUE(tool.GetMenuStatus(33049));
    TestDocument doc;
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 10, 10});
    doc.AddView(view);
    view->m_pDocument = &doc;
    frame->SetActiveView(view);
    EXPECT_TRUE(tool.GetMenuStatus(33049));
    doc.editor = true;
    EXPECT_FALSE(tool.GetMenuStatus(33049));
    frame->SetActiveView(nullptr);
    view->m_pDocument = nullptr;
    doc.RemoveView(view);
}

TEST_F(ZRProcBaseTest, StatusTextsRefreshTheMainWindow)
{
    ZRProcBase tool;
    CString text;
    EXPECT_FALSE(tool.GetMessageString(text, 0));
    UINT ids[] = {100, 101};
    tool.SetMessageList(2, ids, true);
    EXPECT_EQ(frame->PromptRequests(), 1);
    EXPECT_TRUE(tool.GetMessageString(text, 1));
    EXPECT_FALSE(tool.GetMessageString(text, 2));
    EXPECT_EQ(Manager().GetMessageString(text, 0), 0);
    tool.Create();
    EXPECT_EQ(Manager().GetMessageString(text, 0), 1);
    tool.SetMessageList(0, nullptr, false);
    EXPECT_FALSE(tool.GetMessageString(text, 0));
    tool.Terminate();
}

struct Overlay : ZRDrawBase
{
    Overlay(bool managed, unsigned flags, int* deleted, std::vector<Overlay*>* shown)
        : m_managed(managed), m_deleted(deleted), m_shown(shown)
    {
        m_nViewFlags = flags;
    }
    ~Overlay() override { ++*m_deleted; }
    bool IsManaged() const override { return m_managed; }
    bool Show(ZRViewInfo*) override
    {
        m_shown->push_back(this);
        return true;
    }
    bool m_managed;
    int* m_deleted;
    std::vector<Overlay*>* m_shown;
};

TEST_F(ZRProcBaseTest, OverlayListOrderRemovalAndDrawing)
{
    TestView* plan = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 10, 10});
    TestView* front = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 20, 10, 30});
    int deleted = 0;
    std::vector<Overlay*> shown;
    auto* tool = new RecordingTool;
    tool->TakeView(plan->ViewInfo());
    Overlay a(false, PROC_VIEW_PLAN, &deleted, &shown);
    auto* managed = new Overlay(true, PROC_VIEW_ACTIVE, &deleted, &shown);
    auto* kept = new Overlay(true, PROC_VIEW_FRONT | PROC_VIEW_PLAN, &deleted, &shown);
    tool->AddDrawObject(&a);
    tool->AddDrawObject(managed);
    tool->AddDrawObject(kept);
    tool->AddDrawObject(&a);
    tool->AddDrawObject(nullptr);
    EXPECT_EQ(tool->GetDrawObjects(), (std::list<ZRDrawBase*>{managed, kept, &a}));

    tool->DrawSynchronously(plan);
    EXPECT_EQ(shown, (std::vector<Overlay*>{managed, kept, &a}));
    shown.clear();
    tool->DrawSynchronously(front);
    EXPECT_EQ(shown, (std::vector<Overlay*>{kept}));

    ZRDrawBase* ref = managed;
    tool->RemoveDrawObject(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(deleted, 1);
    ZRDrawBase* plain = &a;
    tool->RemoveDrawObject(plain);
    EXPECT_EQ(plain, &a);
    EXPECT_FALSE(tool->IsDrawObjectActive(&a));
    EXPECT_TRUE(tool->IsDrawObjectActive(kept));
    delete tool; // deletes the managed overlay still listed
    EXPECT_EQ(deleted, 2);
}

TEST_F(ZRProcBaseTest, InvalidateAndCursorAreAppliedOnce)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 10, 10});
    RecordingTool tool;
    tool.TakeView(view->ViewInfo());
    EXPECT_EQ(tool.GetView(), view);
    tool.Invalidate(PROC_VIEW_PLAN);
    tool.Invalidate(PROC_VIEW_FRONT);
    EXPECT_TRUE(tool.IsInvalidatePending());
    EXPECT_EQ(tool.GetInvalidateFlags(), UINT(PROC_VIEW_FRONT));
    tool.FinalizeInvalidate();
    EXPECT_FALSE(tool.IsInvalidatePending());
    const HICON cursor = reinterpret_cast<HICON>(0x55);
    tool.SetCursor(cursor);
    tool.FinalizeCursor();
    EXPECT_EQ(view->GetCurrentCursor(), cursor);
    tool.SetCursor(nullptr);
    tool.FinalizeCursor();
    EXPECT_EQ(view->GetCurrentCursor(), nullptr);
}
} // namespace

namespace
{
class ZRProcCaptionTest : public zr::test::ProcFixture
{
};

// The library's own strings serve as prompt strings: one with a line feed, one without.
TEST_F(ZRProcCaptionTest, CaptionIsTheShortNameAfterTheLineFeed)
{
    ZRProcBase tool;
    EXPECT_EQ(CString(tool.GetCaptureFromOperationID(3945)), CString("%s"));
    EXPECT_TRUE(tool.GetCaptureFromOperationID(3518).IsEmpty());
    EXPECT_TRUE(tool.GetCaptureFromOperationID(1).IsEmpty());
    tool.SetCaption(3945);
    EXPECT_EQ(CString(tool.GetCaption()), CString("%s"));
    tool.SetCaption(ZRString("Punkt"));
    EXPECT_EQ(CString(tool.GetCaption()), CString("Punkt"));
}
} // namespace
