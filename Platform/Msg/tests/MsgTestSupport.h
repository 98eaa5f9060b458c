// Shared fixtures of the message tests: a recording window and a queue on a scripted source.
#pragma once

#include "CWnd.h"
#include "MessageQueue.h"
#include "ScriptedMessageSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace msgtest
{
// A window that records every message it handles and on which thread.
class RecordingWnd : public CWnd
{
public:
    struct Call
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::thread::id thread;
    };

    std::vector<Call> calls;
    std::function<LRESULT(UINT, WPARAM, LPARAM)> handler;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        calls.push_back(Call{message, wParam, lParam, std::this_thread::get_id()});
        if (handler)
            return handler(message, wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }

    // The message numbers handled, in order, without WM_CREATE.
    std::vector<UINT> Messages() const
    {
        std::vector<UINT> result;
        for (const Call& call : calls)
        {
            if (call.message != WM_CREATE)
                result.push_back(call.message);
        }
        return result;
    }
};

// Gives the test thread's queue a scripted source with a fake clock; the queue starts and
// ends empty.
class ScriptedQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Drain();
        source = std::make_shared<zr::ScriptedMessageSource>(std::chrono::milliseconds(3000));
        zr::MessageQueue::Current()->SetSource(source);
    }

    void TearDown() override
    {
        Drain();
        zr::MessageQueue::Current()->SetSource(nullptr);
    }

    static void Drain()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
        }
    }

    // Spins (yielding) until the condition holds or two seconds have passed.
    static bool WaitFor(const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::yield();
        }
        return true;
    }

    std::shared_ptr<zr::ScriptedMessageSource> source;
};
} // namespace msgtest
