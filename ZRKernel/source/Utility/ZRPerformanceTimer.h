// The stopwatch on the high-resolution counter that times operations.
#pragma once

#include "ZRKernelExport.h"

#include <cstdint>

// One signed tick count holds the state: above 0 the timer runs and the value is the counter
// reading at which it (effectively) started; 0 or below it is stopped and the value is minus
// the ticks accumulated. Stop takes off the measured cost of one start and stop. Lock and
// Unlock do nothing here; a subclass that implements them makes a timer safe for threads.
class ZRKERNEL_API ZRPerformanceTimer
{
public:
    // Starts the timer when start is nonzero. The first timer of the process calibrates the
    // class; build it on one thread before others run.
    explicit ZRPerformanceTimer(int start = 0);
    ZRPerformanceTimer(const ZRPerformanceTimer& other);
    ZRPerformanceTimer& operator=(const ZRPerformanceTimer& other);
    virtual ~ZRPerformanceTimer();

    // reset 0 resumes a stopped timer with its time kept; otherwise timing begins anew now.
    void Start(int reset = 0);
    // Stopping a stopped timer changes nothing.
    void Stop();
    int IsRunning() const;

    // Elapsed time so far; a running timer keeps running.
    double Elapsed() const;
    double Elapsedms() const;
    double Elapsedus() const;

    // Nonzero when the counter has at least two ticks a second.
    static int IsSupported();
    // The duration of one tick.
    static double Resolution();
    static double Resolutionms();
    static double Resolutionus();

    // The other timer's elapsed time (taken now when it runs) added or subtracted.
    ZRPerformanceTimer& operator+=(const ZRPerformanceTimer& other);
    ZRPerformanceTimer& operator-=(const ZRPerformanceTimer& other);
    ZRPerformanceTimer operator+(const ZRPerformanceTimer& other) const;
    ZRPerformanceTimer operator-(const ZRPerformanceTimer& other) const;
    // Seconds added or subtracted, running or not. A stopped timer never goes below zero.
    ZRPerformanceTimer& operator+=(double seconds);
    ZRPerformanceTimer& operator-=(double seconds);
    ZRPerformanceTimer operator+(double seconds) const;
    ZRPerformanceTimer operator-(double seconds) const;

    // Comparisons of elapsed times, with another timer or with seconds.
    int operator<(const ZRPerformanceTimer& other) const;
    int operator>(const ZRPerformanceTimer& other) const;
    int operator<=(const ZRPerformanceTimer& other) const;
    int operator>=(const ZRPerformanceTimer& other) const;
    int operator<(double seconds) const;
    int operator>(double seconds) const;
    int operator<=(double seconds) const;
    int operator>=(double seconds) const;

protected:
    virtual void Lock() const {}
    virtual void Unlock() const {}
    // Copies the start value under both timers' locks.
    void Copy(const ZRPerformanceTimer& other);

    // Counter ticks a second (0 before the first timer, 1 without a high-resolution counter).
    static int64_t m_Freq;
    // Minus the ticks an immediate start and stop measures; never positive.
    static int64_t m_Adjust;

private:
    struct Uncalibrated
    {
    };
    explicit ZRPerformanceTimer(Uncalibrated);
    static void Calibrate();
    // The start value of a stopped copy: minus the elapsed ticks.
    int64_t StoppedValue() const;
    // Adds ticks of elapsed time (negative: takes them away).
    void AddTicks(int64_t ticks);

    int64_t m_start;
};
