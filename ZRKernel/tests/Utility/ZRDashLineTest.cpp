// Scope: the device-context calls of dashed lines and the standard patterns.
#include "CPoint.h"
#include "ZRDashLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class Recorder : public zr::LineCanvas
{
public:
    void MoveTo(int x, int y) override { calls.push_back("M" + Pt(x, y)); }
    void LineTo(int x, int y) override { calls.push_back("L" + Pt(x, y)); }
    static std::string Pt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    std::vector<std::string> calls;
};
using Calls = std::vector<std::string>;
} // namespace

TEST(ZRDashLine, DashEndsOnLastStep)
{
    Recorder dc;
    unsigned pattern[] = {4, 2};
    ZRDashLine line(dc, pattern, 2);
    line.MoveTo(CPoint(0, 0));
    line.LineTo(CPoint(10, 0));
    EXPECT_EQ((Calls{"M0,0", "L4,0", "M6,0", "L10,0"}), dc.calls);
}

TEST(ZRDashLine, PatternContinuesRoundCorners)
{
    Recorder dc;
    unsigned pattern[] = {4, 2};
    ZRDashLine line(dc, pattern, 2);
    line.MoveTo(0, 0);
    line.LineTo(3, 0);  // 3 of the first dash, partial dash drawn
    line.LineTo(3, -3); // 1 more finishes it, gap of 2 ends at (3,-3)
    line.LineTo(0, -3); // next dash: 3 of 4, partial dash drawn
    EXPECT_EQ((Calls{"M0,0", "L3,0", "L3,-1", "M3,-3", "L0,-3"}), dc.calls);
}

TEST(ZRDashLine, DiagonalStepsTheMinorAxis)
{
    Recorder dc;
    unsigned pattern[] = {2, 2};
    ZRDashLine line(dc, pattern, 2);
    line.MoveTo(0, 0);
    line.LineTo(-2, 4);
    EXPECT_EQ((Calls{"M0,0", "L-1,2", "M-2,4"}), dc.calls);
}

TEST(ZRDashLine, LineToCurrentPoint)
{
    Recorder dc;
    unsigned pattern[] = {2, 2};
    ZRDashLine line(dc, pattern, 2);
    line.MoveTo(5, 5);
    line.LineTo(5, 5); // even position: one LineTo
    line.LineTo(7, 5); // ends the dash: now in a gap
    line.LineTo(7, 5); // odd position: nothing
    EXPECT_EQ((Calls{"M5,5", "L5,5", "L7,5"}), dc.calls);
}

TEST(ZRDashLine, EmptyPatternDrawsSolid)
{
    Recorder dc;
    ZRDashLine line(dc, nullptr, 0);
    line.MoveTo(1, 1);
    line.LineTo(9, 4);
    line.LineTo(0, 0);
    EXPECT_EQ((Calls{"M1,1", "L9,4", "L0,0"}), dc.calls);
}

TEST(ZRDashLine, ZeroEntryCountsAsOnePixel)
{
    Recorder dc;
    unsigned pattern[] = {0, 1};
    ZRDashLine line(dc, pattern, 2);
    line.MoveTo(0, 0);
    line.LineTo(3, 0);
    EXPECT_EQ((Calls{"M0,0", "L1,0", "M2,0", "L3,0"}), dc.calls);
}

TEST(ZRDashLine, StandardPatterns)
{
    struct Case
    {
        bool fine;
        unsigned unit, style;
        std::vector<unsigned> expected;
    };
    for (const Case& c : std::vector<Case>{
             {false, 3, 0, {}},
             {false, 3, 8, {9, 6, 3, 6}},
             {true, 3, 1, {6, 6}},
             {true, 3, 7, {1, 12}},
             {false, 2, 4, {6, 2, 2, 2, 2, 2}},
             {false, 1, 12, {3, 2, 1, 2, 1, 2, 1, 2}},
         })
    {
        unsigned out[8] = {};
        unsigned n = ZRDashLine::GetPattern(out, c.fine, c.unit, c.style);
        EXPECT_EQ(c.expected, std::vector<unsigned>(out, out + n)) << c.style;
    }
}
