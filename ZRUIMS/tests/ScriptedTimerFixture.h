// Test helper: the test thread's message queue on a scripted source with a fake clock, and a
// pump that dispatches what is due (timer ticks call their timer functions).
#pragma once

#include "MessageQueue.h"
#include "MsgApi.h"
#include "ScriptedMessageSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace zr::test
{
class ScriptedTimerFixture
{
public:
    ScriptedTimerFixture()
    {
        Drain();
        source = std::make_shared<zr::ScriptedMessageSource>(std::chrono::milliseconds(3000));
        zr::MessageQueue::Current()->SetSource(source);
    }
    ~ScriptedTimerFixture()
    {
        Drain();
        zr::MessageQueue::Current()->SetSource(nullptr);
    }

    // Moves the clock and dispatches every message that is then waiting; returns how many.
    int AdvanceAndPump(uint64_t milliseconds)
    {
        source->Advance(milliseconds);
        int handled = 0;
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            DispatchMessage(&msg);
            ++handled;
        }
        return handled;
    }

    static void Drain()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
        }
    }

    std::shared_ptr<zr::ScriptedMessageSource> source;
};
} // namespace zr::test
