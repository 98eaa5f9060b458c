// ZRDashLine: dashed lines by Bresenham stepping, and the standard dash patterns.
#include "ZRDashLine.h"

#include "CPoint.h"

#include <cstdlib>

zr::LineCanvas::~LineCanvas() = default;

ZRDashLine::ZRDashLine(zr::LineCanvas& dc, const unsigned* pattern, unsigned count) : m_dc(&dc)
{
    SetPattern(pattern, count);
}

ZRDashLine::~ZRDashLine()
{
    delete[] m_pattern;
    delete m_ownedCanvas;
}

void ZRDashLine::SetPattern(const unsigned* pattern, unsigned count)
{
    delete[] m_pattern;
    m_pattern = nullptr;
    m_count = pattern ? count : 0;
    if (m_count)
    {
        m_pattern = new unsigned[m_count];
        // An entry of 0 would never run out while stepping; one pixel is the shortest dash.
        for (unsigned i = 0; i < m_count; ++i)
            m_pattern[i] = pattern[i] ? pattern[i] : 1;
    }
    Reset();
}

void ZRDashLine::Reset()
{
    m_position = 0;
    if (m_count)
        m_remaining = m_pattern[0];
}

void ZRDashLine::MoveTo(int x, int y)
{
    Reset();
    m_x = x;
    m_y = y;
    m_dc->MoveTo(x, y);
}

void ZRDashLine::MoveTo(const POINT& p)
{
    MoveTo(int(p.x), int(p.y));
}

void ZRDashLine::LineTo(const POINT& p)
{
    LineTo(int(p.x), int(p.y));
}

void ZRDashLine::LineTo(int x, int y)
{
    if (!m_count)
    {
        m_dc->LineTo(x, y);
        m_x = x;
        m_y = y;
        return;
    }
    Bresenham(x, y);
}

void ZRDashLine::Bresenham(long x, long y)
{
    long dx = x - m_x;
    long dy = y - m_y;
    bool xMajor = std::labs(dx) >= std::labs(dy);
    long n = xMajor ? std::labs(dx) : std::labs(dy);
    long m = xMajor ? std::labs(dy) : std::labs(dx);
    int sx = dx >= 0 ? 1 : -1;
    int sy = dy >= 0 ? 1 : -1;
    int& major = xMajor ? m_x : m_y;
    int& minor = xMajor ? m_y : m_x;
    int majorStep = xMajor ? sx : sy;
    int minorStep = xMajor ? sy : sx;

    long e = n;
    for (long i = 0; i < n; ++i)
    {
        e -= m;
        if (e <= 0)
        {
            minor += minorStep;
            e += n;
        }
        major += majorStep;
        if (--m_remaining == 0)
        {
            m_position = (m_position + 1) % m_count;
            m_remaining = m_pattern[m_position];
            // An odd position means the entry that just ended was a dash.
            if (m_position % 2)
                m_dc->LineTo(m_x, m_y);
            else
                m_dc->MoveTo(m_x, m_y);
            if (i == n - 1)
                return;
        }
    }
    if (m_position % 2 == 0)
        m_dc->LineTo(m_x, m_y);
}

unsigned ZRDashLine::GetPattern(unsigned* out, bool fine, unsigned unit, unsigned style)
{
    unsigned dash = fine ? 2 * unit : 3 * unit;
    unsigned gap = fine ? 2 * unit : unit;
    unsigned dot = fine ? 1 : unit;
    if (style >= 6)
        gap *= 2;
    unsigned kind = style >= 10 ? 5 : (style >= 6 ? style - 5 : style);
    unsigned count = 0;
    auto put = [&](unsigned v) { out[count++] = v; };
    switch (kind)
    {
    case 0:
        break;
    case 1:
        put(dash), put(gap);
        break;
    case 2:
        put(dot), put(gap);
        break;
    default:
        put(dash), put(gap);
        for (unsigned dots = kind - 2; dots > 0; --dots)
            put(dot), put(gap);
        break;
    }
    return count;
}
