// Scope: timer tasks on the scripted message source: starting, suspending, changing the
// interval, the timer map's null entries and a task that stops itself.
#include "ScriptedTimerFixture.h"
#include "ZRScheduledTask.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class CountingTask : public ZRScheduledTask
{
public:
    CountingTask(unsigned int interval, bool start) : ZRScheduledTask(interval, start) {}
    void PerformTask() override
    {
        ++ticks;
        if (stopAfter && ticks >= stopAfter)
            Suspend();
    }
    int ticks = 0;
    int stopAfter = 0;
};

class ZRScheduledTaskTest : public ::testing::Test
{
protected:
    zr::test::ScriptedTimerFixture pump;
};

// The id a running task is mapped under.
UINT_PTR MappedId(const ZRScheduledTask* task)
{
    for (const auto& [id, mapped] : ZRScheduledTask::m_mTimerMap)
    {
        if (mapped == task)
            return id;
    }
    return 0;
}
} // namespace

TEST_F(ZRScheduledTaskTest, ATaskMadeWithoutStartNeverTicksUntilResumed)
{
    CountingTask task(100, false);
    EXPECT_FALSE(task.IsRunning());
    pump.AdvanceAndPump(1000);
    EXPECT_EQ(0, task.ticks);

    task.Resume();
    EXPECT_TRUE(task.IsRunning());
    pump.AdvanceAndPump(100);
    pump.AdvanceAndPump(100);
    EXPECT_EQ(2, task.ticks);
}

TEST_F(ZRScheduledTaskTest, SetIntervalWithTheCurrentValueChangesNothing)
{
    CountingTask suspended(100, false);
    suspended.SetInterval(100);
    EXPECT_FALSE(suspended.IsRunning()) << "the same value does not start a suspended task";

    CountingTask running(100, true);
    const UINT_PTR id = MappedId(&running);
    ASSERT_NE(0u, id);
    pump.AdvanceAndPump(60);
    running.SetInterval(100);
    EXPECT_EQ(id, MappedId(&running)) << "the timer was not replaced";
    pump.AdvanceAndPump(40);
    EXPECT_EQ(1, running.ticks) << "the period kept running from the start";
}

TEST_F(ZRScheduledTaskTest, ANewIntervalStartsASuspendedTaskAndReplacesARunningTimer)
{
    CountingTask task(100, false);
    task.SetInterval(250);
    EXPECT_TRUE(task.IsRunning());
    EXPECT_EQ(250u, task.GetInterval());
    pump.AdvanceAndPump(249);
    EXPECT_EQ(0, task.ticks);
    pump.AdvanceAndPump(1);
    EXPECT_EQ(1, task.ticks);

    const UINT_PTR old = MappedId(&task);
    task.SetInterval(50);
    EXPECT_NE(old, MappedId(&task));
    EXPECT_EQ(nullptr, ZRScheduledTask::m_mTimerMap[old]) << "the old id stays, mapped to null";
    pump.AdvanceAndPump(50);
    EXPECT_EQ(2, task.ticks) << "one tick stream, at the new interval";
}

TEST_F(ZRScheduledTaskTest, ResumeOnARunningTaskKeepsOneTickStream)
{
    CountingTask task(100, true);
    pump.AdvanceAndPump(80);
    task.Resume();
    pump.AdvanceAndPump(20);
    EXPECT_EQ(0, task.ticks) << "the replaced timer's tick does not come";
    pump.AdvanceAndPump(80);
    EXPECT_EQ(1, task.ticks);

    task.Suspend();
    task.Suspend();
    EXPECT_FALSE(task.IsRunning());
    pump.AdvanceAndPump(500);
    EXPECT_EQ(1, task.ticks);
}

TEST_F(ZRScheduledTaskTest, ATickForAnIdMappedToNullCallsNothing)
{
    CountingTask task(100, true);
    const UINT_PTR id = MappedId(&task);
    task.Suspend();
    ASSERT_EQ(nullptr, ZRScheduledTask::m_mTimerMap[id]);
    ZRScheduledTask::TimerProc(nullptr, WM_TIMER, id, 0);
    ZRScheduledTask::TimerProc(nullptr, WM_TIMER, UINT_PTR(-7), 0);
    EXPECT_EQ(0, task.ticks);
    EXPECT_EQ(nullptr, ZRScheduledTask::m_mTimerMap[UINT_PTR(-7)]) << "a missing id maps to null";
}

TEST_F(ZRScheduledTaskTest, DestroyingARunningTaskStopsItsTicks)
{
    auto task = std::make_unique<CountingTask>(100, true);
    const UINT_PTR id = MappedId(task.get());
    pump.AdvanceAndPump(100);
    EXPECT_EQ(1, task->ticks);
    pump.source->Advance(100); // a tick is due but not yet dispatched
    task.reset();
    EXPECT_EQ(nullptr, ZRScheduledTask::m_mTimerMap[id]);
    EXPECT_EQ(0, pump.AdvanceAndPump(1000)) << "the killed timer's tick is gone";
}

TEST_F(ZRScheduledTaskTest, ATaskStopsItselfFromItsOwnTick)
{
    CountingTask task(100, true);
    task.stopAfter = 2;
    for (int i = 0; i < 5; ++i)
        pump.AdvanceAndPump(100);
    EXPECT_EQ(2, task.ticks);
    EXPECT_FALSE(task.IsRunning());
}
