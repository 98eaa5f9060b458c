// Test fakes of the tool framework: an application, a main frame and views without windows of
// the toolkit, on a scripted message queue, that record what the tools ask of them.
#pragma once

#include "InputApi.h"
#include "InputBackend.h"
#include "MessageQueue.h"
#include "MsgApi.h"
#include "ScriptedMessageSource.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseView.h"
#include "ZRDisplayInterface.h"
#include "ZRProcBase.h"
#include "ZRProcEventFactory.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace zr::test
{
// A view state without GL and without a window of its own: it draws into the given view's
// window, with the type, pixel area and view area given.
class TestViewInfo : public ZRViewInfo
{
public:
    TestViewInfo(CWnd* wnd, EViewType type, const ZRRect& screen, const ZRRect& viewArea)
    {
        m_pWnd = wnd;
        m_eViewType = type;
        m_cScreenArea = screen;
        m_cTotalScreenArea = screen;
        if (type == VIEW_PERSP)
        {
            m_dNear = 10.0;
            m_dFar = 10000.0;
        }
        SetViewArea(viewArea, false);
    }
};

// A document that may be an object-editor document.
class TestDocument : public ZRBaseDocument
{
public:
    bool editor = false;
    bool IsEditorDoc() override { return editor; }
};

// A view with a handle and a windowless view state; with a frame it is one of its views. A view
// made without a document shows one of its own (views without a document have no view state).
class TestView : public ZRBaseView
{
public:
    TestView(ZRViewInfo::EViewType type, const ZRRect& screen = ZRRect(0, 0, 200, 100),
             const ZRRect& viewArea = ZRRect(0, 0, 2000, 1000))
        : m_screen(screen), m_viewArea(viewArea)
    {
        SetViewType(type);
    }

    // Makes the handle (and in a frame with a toolkit window, the window) and the view state
    // with its factory.
    void Make(CFrameWnd* frame = nullptr, CDocument* doc = nullptr)
    {
        Create(frame, doc != nullptr ? doc : &m_ownDocument);
        OnInitialUpdate();
    }

    std::vector<UINT> messages;
    std::function<void(UINT)> onMessage;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back(message);
        if (onMessage)
            onMessage(message);
        return ZRBaseView::WindowProc(message, wParam, lParam);
    }

protected:
    ZRViewInfo* CreateViewInfo() override
    {
        return new TestViewInfo(this, m_eViewType, m_screen, m_viewArea);
    }
    // Perspective views take input only while a tool wants it, as the program's do.
    ZRProcViewEventFactory* CreateEventFactory() override
    {
        if (m_eViewType == ZRViewInfo::VIEW_PERSP)
            return new ZRProcPerspViewEventFactory(m_pViewInfo);
        return ZRBaseView::CreateEventFactory();
    }

private:
    ZRRect m_screen;
    ZRRect m_viewArea;
    TestDocument m_ownDocument;
};

// A main frame that records the messages posted and sent to it and the tool-pane calls.
class TestFrame : public ZRBaseFrameWnd
{
public:
    struct Message
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Message> messages;
    std::vector<CWnd*> dialogBarCalls;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back(Message{message, wParam, lParam});
        return ZRBaseFrameWnd::WindowProc(message, wParam, lParam);
    }

    void UpdateDialogBar(CWnd* bar) override
    {
        dialogBarCalls.push_back(bar);
        ZRBaseFrameWnd::UpdateDialogBar(bar);
    }

    // How often the status bar was asked for the idle prompt (0x362 with 0xE001).
    int PromptRequests() const
    {
        int n = 0;
        for (const Message& m : messages)
            n += m.message == WM_SETMESSAGESTRING && m.wParam == 0xE001;
        return n;
    }
};

// The application: records its idle counts and the messages offered to PreTranslateMessage,
// and takes those that take() accepts. Idle work continues while the count is below
// idleRounds.
class TestApp : public ZRBaseApplication
{
public:
    std::vector<LONG> idleCounts;
    std::vector<MSG> preTranslated;
    std::function<bool(const MSG&)> take;
    LONG idleRounds = 0;
    std::function<void(LONG)> onIdle;

    BOOL OnIdle(LONG lCount) override
    {
        idleCounts.push_back(lCount);
        if (onIdle)
            onIdle(lCount);
        return lCount < idleRounds;
    }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        preTranslated.push_back(*pMsg);
        return take && take(*pMsg);
    }
};

// A tool that records the events it gets and may run a script on each.
class RecordingTool : public ZRProcBase
{
public:
    std::vector<std::string> events;
    std::function<bool(const ZREvent&)> onEvent;
    int suspends = 0;
    int resumes = 0;
    ZRBaseView* resumedWith = nullptr;

    bool Record(const char* kind, const ZREvent& e)
    {
        events.push_back(kind);
        return onEvent ? onEvent(e) : false;
    }
    bool OnEventExit(const ZREventExit& e) override
    {
        return Record("exit", e) || ZRProcBase::OnEventExit(e);
    }
    bool OnEventKeyDown(const ZREventKeyDown& e) override { return Record("keydown", e); }
    bool OnEventChar(const ZREventChar& e) override
    {
        return Record("char", e) || ZRProcBase::OnEventChar(e);
    }
    bool OnEventLBDown(const ZREventLBDown& e) override
    {
        ZRProcBase::OnEventLBDown(e);
        return Record("lbdown", e);
    }
    bool OnEventNotify(const ZREventNotify& e) override
    {
        return Record("notify", e) || ZRProcBase::OnEventNotify(e);
    }
    bool OnEventMouseMove(const ZREventMouseMove& e) override { return Record("move", e); }
    bool OnEventMouseWheel(const ZREventMouseWheel& e) override { return Record("wheel", e); }
    bool OnEventDraw(const ZREventDraw& e) override { return Record("draw", e); }
    bool Suspend() override
    {
        ++suspends;
        return ZRProcBase::Suspend();
    }
    bool Resume(ZRBaseView* view) override
    {
        ++resumes;
        resumedWith = view;
        return ZRProcBase::Resume(view);
    }
    using ZRProcBase::TakeView;
};

// The fixture of tool tests: a scripted queue, a fresh scripted input backend, the test
// application with its main frame (a handle, no toolkit window) and no GL.
class ProcFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZRDisplayInterface::m_bHardwareAcceleration = false;
        Drain();
        source = std::make_shared<zr::ScriptedMessageSource>(std::chrono::milliseconds(2000));
        zr::MessageQueue::Current()->SetSource(source);
        input = std::make_shared<zr::ScriptedInput>();
        zr::InputBackend::Install(input);
        app = std::make_unique<TestApp>();
        frame = std::make_unique<TestFrame>();
        frame->CreateHandle();
        app->m_pMainWnd = frame.get();
    }

    void TearDown() override
    {
        app->GetProcManager().FlushEventQueue();
        views.clear();
        app->m_pMainWnd = nullptr;
        frame.reset();
        app.reset();
        Drain();
        zr::InputBackend::Install(nullptr);
        zr::MessageQueue::Current()->SetSource(nullptr);
        ZRDisplayInterface::m_bHardwareAcceleration = true;
    }

    static void Drain()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
        }
    }

    // A view of the frame placed at the desktop rectangle.
    TestView* AddView(ZRViewInfo::EViewType type, const RECT& screen)
    {
        auto view =
            std::make_unique<TestView>(type, ZRRect(0, 0, double(screen.right - screen.left),
                                                    double(screen.bottom - screen.top)));
        view->Make(frame.get(), nullptr);
        input->Place(view->GetSafeHwnd(), screen, frame->GetSafeHwnd());
        views.push_back(std::move(view));
        return views.back().get();
    }

    ZRProcManager& Manager() { return app->GetProcManager(); }

    std::shared_ptr<zr::ScriptedMessageSource> source;
    std::shared_ptr<zr::ScriptedInput> input;
    std::unique_ptr<TestApp> app;
    std::unique_ptr<TestFrame> frame;
    std::vector<std::unique_ptr<TestView>> views;
};
} // namespace zr::test
