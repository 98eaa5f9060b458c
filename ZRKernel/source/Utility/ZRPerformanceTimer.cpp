// The stopwatch on the high-resolution counter that times operations.
#include "ZRPerformanceTimer.h"

#include <ctime>

int64_t ZRPerformanceTimer::m_Freq = 0;
int64_t ZRPerformanceTimer::m_Adjust = 0;

namespace
{
// Readings are offset far above zero: a running timer keeps a positive start value even when
// hours are added to it shortly after the machine started, and the state stays unambiguous.
constexpr int64_t CounterBase = int64_t(1) << 61;

int64_t ReadCounter()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return CounterBase + int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int64_t CounterFrequency()
{
    timespec res;
    if (clock_getres(CLOCK_MONOTONIC, &res) != 0)
        return 1;
    return 1000000000;
}
} // namespace

ZRPerformanceTimer::ZRPerformanceTimer(int start) : m_start(0)
{
    if (m_Freq == 0)
        Calibrate();
    if (start)
        Start(1);
}

ZRPerformanceTimer::ZRPerformanceTimer(Uncalibrated) : m_start(0) {}

ZRPerformanceTimer::ZRPerformanceTimer(const ZRPerformanceTimer& other) : m_start(0)
{
    Copy(other);
}

ZRPerformanceTimer& ZRPerformanceTimer::operator=(const ZRPerformanceTimer& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

ZRPerformanceTimer::~ZRPerformanceTimer() = default;

void ZRPerformanceTimer::Calibrate()
{
    m_Freq = CounterFrequency();
    m_Adjust = 0;
    ZRPerformanceTimer probe{Uncalibrated()};
    probe.Start(1);
    probe.Stop();
    m_Adjust = probe.m_start;
}

void ZRPerformanceTimer::Copy(const ZRPerformanceTimer& other)
{
    other.Lock();
    Lock();
    m_start = other.m_start;
    Unlock();
    other.Unlock();
}

void ZRPerformanceTimer::Start(int reset)
{
    const int64_t now = ReadCounter();
    Lock();
    if (reset == 0 && m_start < 0)
        m_start += now;
    else
        m_start = now;
    Unlock();
}

void ZRPerformanceTimer::Stop()
{
    Lock();
    if (m_start > 0)
    {
        const int64_t v = m_start - ReadCounter();
        // Take off what a start and stop cost; shorter measurements count as nothing.
        m_start = v < m_Adjust ? v - m_Adjust : 0;
    }
    Unlock();
}

int ZRPerformanceTimer::IsRunning() const
{
    Lock();
    const int running = m_start > 0;
    Unlock();
    return running;
}

int64_t ZRPerformanceTimer::StoppedValue() const
{
    ZRPerformanceTimer copy(*this);
    copy.Stop();
    return copy.m_start;
}

double ZRPerformanceTimer::Elapsed() const
{
    return double(-StoppedValue()) / double(m_Freq);
}

double ZRPerformanceTimer::Elapsedms() const
{
    return double(-StoppedValue()) * 1000.0 / double(m_Freq);
}

double ZRPerformanceTimer::Elapsedus() const
{
    return double(-StoppedValue()) * 1000000.0 / double(m_Freq);
}

int ZRPerformanceTimer::IsSupported()
{
    return m_Freq >= 2;
}

double ZRPerformanceTimer::Resolution()
{
    return 1.0 / double(m_Freq);
}

double ZRPerformanceTimer::Resolutionms()
{
    return 1000.0 / double(m_Freq);
}

double ZRPerformanceTimer::Resolutionus()
{
    return 1000000.0 / double(m_Freq);
}

void ZRPerformanceTimer::AddTicks(int64_t ticks)
{
    Lock();
    const bool running = m_start > 0;
    m_start -= ticks;
    // Taking more time from a stopped timer than it holds leaves it stopped at zero rather
    // than turning its value positive, which would read as running.
    if (!running && m_start > 0)
        m_start = 0;
    Unlock();
}

ZRPerformanceTimer& ZRPerformanceTimer::operator+=(const ZRPerformanceTimer& other)
{
    AddTicks(-other.StoppedValue());
    return *this;
}

ZRPerformanceTimer& ZRPerformanceTimer::operator-=(const ZRPerformanceTimer& other)
{
    AddTicks(other.StoppedValue());
    return *this;
}

ZRPerformanceTimer ZRPerformanceTimer::operator+(const ZRPerformanceTimer& other) const
{
    ZRPerformanceTimer t(*this);
    t += other;
    return t;
}

ZRPerformanceTimer ZRPerformanceTimer::operator-(const ZRPerformanceTimer& other) const
{
    ZRPerformanceTimer t(*this);
    t -= other;
    return t;
}

ZRPerformanceTimer& ZRPerformanceTimer::operator+=(double seconds)
{
    AddTicks(int64_t(double(m_Freq) * seconds));
    return *this;
}

ZRPerformanceTimer& ZRPerformanceTimer::operator-=(double seconds)
{
    AddTicks(-int64_t(double(m_Freq) * seconds));
    return *this;
}

ZRPerformanceTimer ZRPerformanceTimer::operator+(double seconds) const
{
    ZRPerformanceTimer t(*this);
    t += seconds;
    return t;
}

ZRPerformanceTimer ZRPerformanceTimer::operator-(double seconds) const
{
    ZRPerformanceTimer t(*this);
    t -= seconds;
    return t;
}

int ZRPerformanceTimer::operator<(const ZRPerformanceTimer& other) const
{
    ZRPerformanceTimer a(*this);
    ZRPerformanceTimer b(other);
    // Of two running timers the one that started later has run for less time.
    if (a.m_start > 0 && b.m_start > 0)
        return a.m_start > b.m_start;
    return a.StoppedValue() > b.StoppedValue();
}

int ZRPerformanceTimer::operator>(const ZRPerformanceTimer& other) const
{
    ZRPerformanceTimer a(*this);
    ZRPerformanceTimer b(other);
    if (a.m_start > 0 && b.m_start > 0)
        return a.m_start < b.m_start;
    return a.StoppedValue() < b.StoppedValue();
}

int ZRPerformanceTimer::operator<=(const ZRPerformanceTimer& other) const
{
    return !(*this > other);
}

int ZRPerformanceTimer::operator>=(const ZRPerformanceTimer& other) const
{
    return !(*this < other);
}

int ZRPerformanceTimer::operator<(double seconds) const
{
    return StoppedValue() > -int64_t(double(m_Freq) * seconds);
}

int ZRPerformanceTimer::operator>(double seconds) const
{
    return StoppedValue() < -int64_t(double(m_Freq) * seconds);
}

int ZRPerformanceTimer::operator<=(double seconds) const
{
    return !(*this > seconds);
}

int ZRPerformanceTimer::operator>=(double seconds) const
{
    return !(*this < seconds);
}
