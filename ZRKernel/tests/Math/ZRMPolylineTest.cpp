// Scope: the multi-element polyline's data model: defaults, knot numbering, checked setters,
// element predicates, copies with owner links and cloned records, and the archive form.
#include "../Utility/ArchiveTestUtil.h"
#include "MPolylineTestUtil.h"

#include "CException.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ZRMPolylineTestScope
{

using namespace zr::test;

TEST(ZRMPolyline, DefaultsAndKnotNumbering)
{
    ZRMPolyline p;
    EXPECT_EQ(0, p.GetNumKnots());
    EXPECT_FALSE(p.IsClosed());
    EXPECT_EQ(ZRPoint3D(), p.GetStartPoint());

    ZRMPolylineElement e;
    EXPECT_EQ(POLYLINE_ELEMENTTYPE_LINE, e.GetType());
    EXPECT_EQ(1, e.GetNSeg());
    EXPECT_EQ(0.0, e.GetBulge());
    EXPECT_EQ(0, e.GetExtraPar());
    EXPECT_EQ(nullptr, e.GetElementData());
    EXPECT_EQ(-1, e.GetIndex());
    EXPECT_EQ(ZRPoint3D(), e.GetPrevPoint()); // no owner: the origin

    p = MakePolyline({1, 2, 3}, {{{4, 5, 6}}, {{7, 8, 9}}});
    EXPECT_EQ(ZRPoint3D(1, 2, 3), p.GetKnot(-1));
    EXPECT_EQ(ZRPoint3D(1, 2, 3), p.GetPrevPoint(0));
    EXPECT_EQ(ZRPoint3D(4, 5, 6), p.GetPrevPoint(1));
    EXPECT_EQ(ZRPoint3D(7, 8, 9), p.GetKnot(1));
    p.GetStartPointRef().x = 10;
    EXPECT_EQ(ZRPoint3D(10, 2, 3), p.GetElement(0).GetPrevPoint());
}

TEST(ZRMPolyline, SettersRefuseIndicesOutsideTheElements)
{
    ZRMPolyline p = MakePolyline({}, {{{1, 0, 0}}, {{2, 0, 0}}});
    for (int bad : {2, -1, 100})
    {
        EXPECT_FALSE(p.SetType(bad, Arc));
        EXPECT_FALSE(p.SetNSeg(bad, 5));
        EXPECT_FALSE(p.SetKnot(bad, {9, 9, 9}));
        EXPECT_FALSE(p.SetBulge(bad, 0.5));
        EXPECT_FALSE(p.SetStiff(bad, 0.5));
        EXPECT_FALSE(p.SetExtraPar(bad, 7));
        auto data = std::make_unique<CountedData>(1);
        EXPECT_FALSE(p.SetElementData(bad, data.get()));
    }
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(Line, p.GetType(i));
        EXPECT_EQ(1, p.GetNSeg(i));
        EXPECT_EQ(0.0, p.GetBulge(i));
        EXPECT_EQ(0, p.GetExtraPar(i));
        EXPECT_EQ(nullptr, p.GetElementData(i));
    }
    EXPECT_EQ(ZRPoint3D(2, 0, 0), p.GetKnot(1));

    EXPECT_TRUE(p.SetStiff(1, 0.25));
    EXPECT_EQ(0.25, p.GetBulge(1)); // stiffness and bulge are one field
    EXPECT_TRUE(p.SetKnot(1, {3, 0, 0}));
    EXPECT_EQ(ZRPoint3D(3, 0, 0), p.GetHelpKnot(1));
}

TEST(ZRMPolylineElement, Predicates)
{
    struct Case
    {
        int type;
        int nseg;
        double bulge;
        bool line, arc, spline;
    } cases[] = {
        {2, 1, 0.5, true, true, false},     // an arc of one segment is drawn straight
        {2, 8, 0.0, true, true, false},     // and so is an arc without bulge
        {2, 8, 0.5, false, true, false},    //
        {0, 4, 0.5, false, false, true},    // a line with segments and stiffness is a spline
        {0, 4, 1e-12, false, false, false}, // a stiffness below 1e-11 is none
        {1, 1, 0.5, true, false, false},    //
        {1, 10, -0.3, false, false, true},  //
        {1, 0, 0.5, false, false, false},   //
        {5, 1, 0.5, true, false, false},    // an unknown type of one segment
        {-1, 1, 0.0, false, false, false},
    };
    for (const Case& c : cases)
    {
        ZRMPolylineElement e;
        e.SetType(EPolylineType(c.type));
        e.SetNSeg(c.nseg);
        e.SetBulge(c.bulge);
        EXPECT_EQ(c.line, e.IsLine()) << c.type << " " << c.nseg << " " << c.bulge;
        EXPECT_EQ(c.arc, e.IsArc()) << c.type << " " << c.nseg << " " << c.bulge;
        EXPECT_EQ(c.spline, e.IsSpline()) << c.type << " " << c.nseg << " " << c.bulge;
    }
}

TEST(ZRMPolylineElement, RecordOwnership)
{
    CountedData::alive = 0;
    {
        ZRMPolylineElement a;
        a.SetElementData(new CountedData(1));
        a.SetElementData(new CountedData(2)); // the first record is deleted
        EXPECT_EQ(1, CountedData::alive);

        ZRMPolylineElement b(a);
        ASSERT_NE(nullptr, b.GetElementData());
        EXPECT_NE(a.GetElementData(), b.GetElementData());
        EXPECT_EQ(&a, CountedData::clonedFrom);
        EXPECT_EQ(2, CountedData::alive);

        ZRMPolylineElement c;
        c.SetElementData(new CountedData(3));
        c = a; // deletes c's own record, clones a's
        EXPECT_EQ(2, static_cast<CountedData*>(c.GetElementData())->value);
        EXPECT_EQ(3, CountedData::alive);

        // Init lets the element's own record go; Init(source) clones the source's.
        c.Init(a);
        EXPECT_EQ(3, CountedData::alive);
        c.Init(c);
        EXPECT_EQ(2, static_cast<CountedData*>(c.GetElementData())->value);
        c.Init();
        EXPECT_EQ(nullptr, c.GetElementData());
        EXPECT_EQ(2, CountedData::alive);
    }
    EXPECT_EQ(0, CountedData::alive);
}

TEST(ZRMPolyline, CopyClonesRecordsAndRelinksOwners)
{
    CountedData::alive = 0;
    {
        ZRMPolyline b;
        {
            ZRMPolyline a = MakePolyline({1, 1, 0}, {{{2, 0, 0}}, {{3, 0, 0}, Arc, 0.5, 4}}, true);
            a.SetExtraPar(1, 42);
            a.SetElementData(1, new CountedData(7));
            b = a;
            EXPECT_EQ(2, CountedData::alive);
            EXPECT_EQ(&a.GetElement(1), CountedData::clonedFrom);
            EXPECT_NE(a.GetElementData(1), b.GetElementData(1));
        }
        EXPECT_EQ(1, CountedData::alive);
        ASSERT_EQ(2, b.GetNumKnots());
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(i, b.GetElement(i).GetIndex());
        EXPECT_TRUE(b.IsClosed());
        EXPECT_EQ(ZRPoint3D(1, 1, 0), b.GetElement(0).GetPrevPoint());
        EXPECT_EQ(Arc, b.GetType(1));
        EXPECT_EQ(0.5, b.GetBulge(1));
        EXPECT_EQ(4, b.GetNSeg(1));
        EXPECT_EQ(42, b.GetExtraPar(1));
        EXPECT_EQ(7, static_cast<CountedData*>(b.GetElementData(1))->value);

        // Polylines kept in a growing vector keep their links.
        std::vector<ZRMPolyline> list;
        for (int i = 0; i < 20; ++i)
            list.push_back(b);
        for (const ZRMPolyline& p : list)
            EXPECT_EQ(1, p.GetElement(1).GetIndex());
    }
    EXPECT_EQ(0, CountedData::alive);
}

TEST(ZRMPolyline, InitFromEmptyCopiesStartPointAndFlag)
{
    ZRMPolyline source;
    source.SetStartPoint({4, 5, 6});
    source.SetClosed(true);
    ZRMPolyline target = MakePolyline({}, {{{1, 0, 0}}});
    target.Init(source);
    EXPECT_EQ(0, target.GetNumKnots());
    EXPECT_EQ(ZRPoint3D(4, 5, 6), target.GetStartPoint());
    EXPECT_TRUE(target.IsClosed());
}

namespace
{
class MPolylineArchiveTest : public ::testing::Test
{
protected:
    void Write(const ZRMPolyline& p)
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        ZRIOStream stream("Contour", archive, 0);
        stream << p;
    }
    void Read(ZRMPolyline& p)
    {
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("Contour", archive, 9);
        stream >> p;
    }

    TempFolder dir;
    std::string file = dir.File("contour.t3d");
};
} // namespace

TEST_F(MPolylineArchiveTest, RoundTripIsEqualElementByElement)
{
    ZRMPolyline p = MakePolyline({1.5, -2, 0.25},
                                 {{{10, 0, 1}, Line},
                                  {{10, 10, 2}, Arc, -0.4142, 8},
                                  {{0, 10, 3}, Spline, 0.7, 12},
                                  {{1.5, -2, 0.25}, Line, 0.3, 1}},
                                 true);
    p.SetExtraPar(2, -17);
    p.SetElementData(1, new CountedData(5));
    Write(p);

    ZRMPolyline back = MakePolyline({}, {{{9, 9, 9}}});
    Read(back);
    ASSERT_EQ(p.GetNumKnots(), back.GetNumKnots());
    EXPECT_EQ(p.GetStartPoint(), back.GetStartPoint());
    EXPECT_EQ(p.IsClosed(), back.IsClosed());
    for (int i = 0; i < p.GetNumKnots(); ++i)
    {
        EXPECT_EQ(p.GetType(i), back.GetType(i)) << i;
        EXPECT_EQ(p.GetNSeg(i), back.GetNSeg(i)) << i;
        EXPECT_EQ(p.GetKnot(i), back.GetKnot(i)) << i;
        EXPECT_EQ(p.GetBulge(i), back.GetBulge(i)) << i;
        EXPECT_EQ(p.GetExtraPar(i), back.GetExtraPar(i)) << i;
        EXPECT_EQ(nullptr, back.GetElementData(i)) << i; // records stay with their owners
        EXPECT_EQ(i, back.GetElement(i).GetIndex()) << i;
    }
    EXPECT_DOUBLE_EQ(p.CalcLength(), back.CalcLength());
}

TEST_F(MPolylineArchiveTest, DamagedRecordsAreRefusedAndLeaveThePolylineAlone)
{
    ZRMPolyline p = MakePolyline({}, {{{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}});
    Write(p);
    const Bytes bytes = ReadStreamBytes(file, "Contour");
    // Version 4, start point 24, flags 2, then the 16-bit count.
    const size_t countAt = 4 + 24 + 2;
    ASSERT_EQ(countAt + 2 + 3 * 44, bytes.size());

    struct Case
    {
        const char* what;
        Bytes data;
        int cause;
    } cases[] = {
        {"count beyond the bytes", bytes, CArchiveException::endOfFile},
        {"cut short", Bytes(bytes.begin(), bytes.end() - 10), CArchiveException::endOfFile},
        {"unknown version", bytes, CArchiveException::badSchema},
    };
    cases[0].data[countAt] = 0xF0;
    cases[0].data[countAt + 1] = 0x7F;
    cases[2].data[0] = 2;
    for (const Case& c : cases)
    {
        WriteStreams(file, {{"Contour", c.data}});
        ZRMPolyline target = MakePolyline({5, 5, 5}, {{{6, 6, 6}}});
        try
        {
            Read(target);
            ADD_FAILURE() << c.what;
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(c.cause, e.m_cause) << c.what;
        }
        ASSERT_EQ(1, target.GetNumKnots()) << c.what;
        EXPECT_EQ(ZRPoint3D(6, 6, 6), target.GetKnot(0)) << c.what;
        EXPECT_EQ(ZRPoint3D(5, 5, 5), target.GetStartPoint()) << c.what;
    }
}
} // namespace ZRMPolylineTestScope
