// Scope: ZRPerformanceTimer: start, stop and resume, elapsed times, arithmetic with timers and
// seconds, and comparisons.
#include "ZRPerformanceTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
void SleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A stopped timer holding the given seconds.
ZRPerformanceTimer Holding(double seconds)
{
    ZRPerformanceTimer t;
    t += seconds;
    return t;
}
} // namespace

TEST(ZRPerformanceTimer, FreshTimerIsStoppedAtZero)
{
    ZRPerformanceTimer t;
    EXPECT_EQ(0, t.IsRunning());
    EXPECT_EQ(0.0, t.Elapsed());
    EXPECT_NE(0, ZRPerformanceTimer::IsSupported());
    EXPECT_GT(ZRPerformanceTimer::Resolutionus(), 0.0);
    EXPECT_DOUBLE_EQ(ZRPerformanceTimer::Resolution() * 1000.0, ZRPerformanceTimer::Resolutionms());
    t.Stop();
    EXPECT_EQ(0.0, t.Elapsed());
}

TEST(ZRPerformanceTimer, StartStopResumeAndRestart)
{
    ZRPerformanceTimer t(1);
    EXPECT_NE(0, t.IsRunning());
    SleepMs(100);
    t.Stop();
    EXPECT_EQ(0, t.IsRunning());
    const double first = t.Elapsedms();
    EXPECT_GE(first, 99.0);
    EXPECT_LT(first, 2000.0);
    SleepMs(30);
    EXPECT_EQ(first, t.Elapsedms()); // stopped: no time passes

    t.Start(0);
    SleepMs(50);
    t.Stop();
    EXPECT_GE(t.Elapsedms(), first + 49.0);
    EXPECT_LT(t.Elapsedms(), first + 2000.0);

    t.Start(1);
    t.Stop();
    EXPECT_LT(t.Elapsedms(), 40.0);
}

TEST(ZRPerformanceTimer, ElapsedDoesNotStopARunningTimer)
{
    ZRPerformanceTimer t(1);
    const double a = t.Elapsedus();
    SleepMs(2);
    const double b = t.Elapsedus();
    EXPECT_GT(b, a);
    EXPECT_NE(0, t.IsRunning());
    EXPECT_NEAR(t.Elapsed() * 1000.0, t.Elapsedms(), 1.0);
}

TEST(ZRPerformanceTimer, ArithmeticWithSeconds)
{
    ZRPerformanceTimer t = Holding(1.0);
    t += 2.5;
    EXPECT_DOUBLE_EQ(3.5, t.Elapsed());
    const ZRPerformanceTimer less = t - 0.5;
    EXPECT_DOUBLE_EQ(3.0, less.Elapsed());
    EXPECT_DOUBLE_EQ(3.5, t.Elapsed());
    EXPECT_DOUBLE_EQ(4.0, (t + 0.5).Elapsed());
    EXPECT_EQ(0, t.IsRunning());

    // Taking away more than a stopped timer holds leaves it stopped at zero.
    t -= 10.0;
    EXPECT_EQ(0, t.IsRunning());
    EXPECT_EQ(0.0, t.Elapsed());

    // A running timer takes added time while it keeps running.
    ZRPerformanceTimer r(1);
    r += 3600.0;
    EXPECT_NE(0, r.IsRunning());
    EXPECT_NEAR(3600.0, r.Elapsed(), 1.0);
}

TEST(ZRPerformanceTimer, ArithmeticWithTimers)
{
    ZRPerformanceTimer a = Holding(2.0);
    const ZRPerformanceTimer b = Holding(0.75);
    EXPECT_DOUBLE_EQ(2.75, (a + b).Elapsed());
    EXPECT_DOUBLE_EQ(1.25, (a - b).Elapsed());
    a -= b;
    EXPECT_DOUBLE_EQ(1.25, a.Elapsed());
    a += b;
    EXPECT_DOUBLE_EQ(2.0, a.Elapsed());
    // A running operand contributes the time it has so far.
    ZRPerformanceTimer running(1);
    SleepMs(20);
    a += running;
    EXPECT_GE(a.Elapsed(), 2.019);
    EXPECT_NE(0, running.IsRunning());
}

TEST(ZRPerformanceTimer, Comparisons)
{
    const ZRPerformanceTimer one = Holding(1.0);
    const ZRPerformanceTimer two = Holding(2.0);
    EXPECT_TRUE(one < two);
    EXPECT_TRUE(two > one);
    EXPECT_FALSE(one > two);
    EXPECT_TRUE(one <= one);
    EXPECT_TRUE(one >= one);
    EXPECT_FALSE(one < one);
    EXPECT_TRUE(one < 1.5);
    EXPECT_TRUE(one > 0.5);
    EXPECT_TRUE(one <= 1.0);
    EXPECT_TRUE(one >= 1.0);
    EXPECT_FALSE(one > 1.0);

    ZRPerformanceTimer earlier(1);
    SleepMs(5);
    ZRPerformanceTimer later(1);
    EXPECT_TRUE(earlier > later);
    EXPECT_TRUE(later < earlier);
    EXPECT_TRUE(earlier > one - 1.0);
}
