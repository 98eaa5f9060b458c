// Scope: the parameter records of all primitive types: segmentation settings with write-back,
// the segment suggestion, comparing and merging records, and their property-collection form.
#include "PrimitiveParameterExtrusion.h"
#include "PrimitiveParameterRing.h"
#include "PrimitiveParameterSingleTip.h"
#include "PrimitiveParameterSweep.h"

#include "RegistryInfo.h"
#include "TestRegistryStore.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Seg = ZRPrimitiveParameterSegmentation;

class PrimitiveParameterTest : public zr::test::RegistryStoreTest
{
protected:
    static void Set(const char* name, int value)
    {
        RegistryInfo().SetValue(Seg::SettingsKey, name, value);
    }
    static void Set(const char* name, double value)
    {
        RegistryInfo().SetValue(Seg::SettingsKey, name, value);
    }
    // The suggestions of the records that propose one, by type name.
    static std::vector<std::pair<std::string, int>> Suggestions()
    {
        return {{"cylinder", ZRPrimitiveParameterCylinder().m_nSegments},
                {"cone", ZRPrimitiveParameterCone().m_nSegments},
                {"channel", ZRPrimitiveParameterChannel().m_nSegments},
                {"truncated cone", ZRPrimitiveParameterTruncatedCone().m_nSegments},
                {"circle segment", ZRPrimitiveParameterCircleSegment().m_nSegments},
                {"ellipse", ZRPrimitiveParameterEllipse().m_nSegments},
                {"elliptic ring", ZRPrimitiveParameterEllipticRing().m_nSegments}};
    }
};

TEST_F(PrimitiveParameterTest, MissingSettingsGiveDefaultsAndAreWrittenBack)
{
    RegistryInfo registry;
    int stored = 0;
    ASSERT_FALSE(registry.GetValue(Seg::SettingsKey, "MinSegments", stored, -1, false));

    EXPECT_EQ(Seg::GetMinSegments(), 6);
    EXPECT_EQ(Seg::GetMaxSegments(), 32000);
    EXPECT_DOUBLE_EQ(Seg::GetMaximalSegmentlength(), 5.0);

    int minimum = 0, maximum = 0;
    double length = 0.0;
    EXPECT_TRUE(registry.GetValue(Seg::SettingsKey, "MinSegments", minimum, -1, false));
    EXPECT_TRUE(registry.GetValue(Seg::SettingsKey, "MaxSegments", maximum, -1, false));
    EXPECT_TRUE(registry.GetValue(Seg::SettingsKey, "MaxSegmentLength", length, -1.0, false));
    EXPECT_EQ(minimum, 6);
    EXPECT_EQ(maximum, 32000);
    EXPECT_DOUBLE_EQ(length, 5.0);
}

TEST_F(PrimitiveParameterTest, DefaultRecordsProposeSegmentsFromTheirPerimeter)
{
    const std::vector<std::pair<std::string, int>> expected = {
        {"cylinder", 63},       {"cone", 63},    {"channel", 63},      {"truncated cone", 63},
        {"circle segment", 32}, {"ellipse", 97}, {"elliptic ring", 97}};
    EXPECT_EQ(Suggestions(), expected);
    EXPECT_NEAR(ZRPrimitiveParameterEllipse().GetPerimeter(), 484.42, 0.005);
    EXPECT_NEAR(ZRPrimitiveParameterEllipticRing().GetPerimeter(), 484.42, 0.005);
    // The stacked-ring types start at 32 whatever the settings.
    Set("MaxSegmentLength", 1000.0);
    EXPECT_EQ(ZRPrimitiveParameterSphere().m_nSegments, 32);
    EXPECT_EQ(ZRPrimitiveParameterEllipsoid().m_nSegments, 32);
    EXPECT_EQ(ZRPrimitiveParameterParaboloid().m_nSegments, 32);
    EXPECT_EQ(ZRPrimitiveParameterHyperboloid().m_nSegments, 32);
}

TEST_F(PrimitiveParameterTest, SuggestionFollowsTheSettings)
{
    struct Case
    {
        const char* name;
        int minimum;
        int maximum;
        double length;
        int cylinder;      // perimeter 314.16
        int circleSegment; // perimeter 157.08
    } cases[] = {
        {"long segments give the minimum", 6, 32000, 1000.0, 6, 6},
        {"a raised minimum", 40, 32000, 5.0, 63, 40},
        {"a lowered maximum", 6, 50, 5.0, 50, 32},
        {"minimum above maximum: a count below the minimum gives the minimum", 100, 50, 5.0, 100,
         100},
        {"minimum above maximum: any other count above the maximum gives the maximum", 100, 50, 1.0,
         50, 50},
        {"a stored length of 0 asks for the most segments", 6, 2000, 0.0, 2000, 2000},
        {"a negative length gives the minimum", 6, 2000, -5.0, 6, 6},
    };
    for (const Case& c : cases)
    {
        Set("MinSegments", c.minimum);
        Set("MaxSegments", c.maximum);
        Set("MaxSegmentLength", c.length);
        ZRPrimitiveParameterCylinder cylinder;
        ZRPrimitiveParameterCircleSegment segment;
        EXPECT_EQ(cylinder.GetSegmentationSuggestion(), c.cylinder) << c.name;
        EXPECT_EQ(cylinder.m_nSegments, c.cylinder) << c.name;
        EXPECT_EQ(segment.GetSegmentationSuggestion(), c.circleSegment) << c.name;
    }
}

TEST_F(PrimitiveParameterTest, BoundsTravelWithTheRecord)
{
    ZRPrimitiveParameterCircleSegment segment;
    EXPECT_EQ(segment.GetLowerSegmentBound(), 2);
    EXPECT_EQ(ZRPrimitiveParameterCylinder().GetLowerSegmentBound(), 6);
    EXPECT_EQ(ZRPrimitiveParameterChannel().GetLowerSegmentBound(), 6);
    EXPECT_EQ(ZRPrimitiveParameterCone().GetLowerSegmentBound(), 3);
    ZRPrimitiveParameterCircleSegment copy;
    copy = segment;
    EXPECT_EQ(copy.GetLowerSegmentBound(), 2);
    EXPECT_EQ(copy.GetUpperSegmentBound(), 32000);
}

TEST_F(PrimitiveParameterTest, FirstConfigurationCopiesTheOtherRecordWithAllFlagsSet)
{
    ZRPrimitiveParameterCone source;
    source.m_dRadius = 12.0;
    source.m_dOffset = -3.0;
    source.m_nSegments = 7;
    source.m_bRadiusDefined = false;

    ZRPrimitiveParameterCone record;
    record.m_bHeightDefined = false;
    ASSERT_FALSE(record.IsInitialized());
    EXPECT_FALSE(record.UpdateConfiguration(source, false));
    EXPECT_TRUE(record.IsInitialized());
    EXPECT_DOUBLE_EQ(record.m_dRadius, 12.0);
    EXPECT_DOUBLE_EQ(record.m_dOffset, -3.0);
    EXPECT_EQ(record.m_nSegments, 7);
    for (const auto& f : ZRPrimitiveParameterCone::Fields())
        EXPECT_TRUE(record.*f.defined) << f.key;
}

TEST_F(PrimitiveParameterTest, ConfigurationTakesDefinedDifferencesAndTestOnlyNeverWrites)
{
    ZRPrimitiveParameterPyramid record;
    record.m_bInitialized = true;
    ZRPrimitiveParameterPyramid other;
    other.m_dWidth = 10.0; // defined, differs
    other.m_dDepth = 20.0; // not defined: ignored
    other.m_bDepthDefined = false;
    other.m_dOffsetY = 5.0; // defined, differs

    ZRPrimitiveParameterPyramid before = record;
    EXPECT_TRUE(record.UpdateConfiguration(other, true));
    for (const auto& f : ZRPrimitiveParameterPyramid::Fields())
        EXPECT_EQ(record.*f.value, before.*f.value) << f.key;

    EXPECT_TRUE(record.UpdateConfiguration(other, false));
    EXPECT_DOUBLE_EQ(record.m_dWidth, 10.0);
    EXPECT_DOUBLE_EQ(record.m_dDepth, 100.0);
    EXPECT_DOUBLE_EQ(record.m_dOffsetY, 5.0);
    // Now equal: nothing left to change.
    EXPECT_FALSE(record.UpdateConfiguration(other, true));
    EXPECT_FALSE(record.UpdateConfiguration(other, false));
}

TEST_F(PrimitiveParameterTest, ValuesWithinTheTightToleranceAreEqual)
{
    struct Case
    {
        double delta;
        bool differs;
    } cases[] = {{0.0, false}, {1e-12, false}, {1e-11, true}, {-1e-11, true}, {1.0, true}};
    for (const Case& c : cases)
    {
        ZRPrimitiveParameterCuboid record;
        record.m_bInitialized = true;
        record.m_dWidth = 0.0;
        ZRPrimitiveParameterCuboid other = record;
        other.m_dWidth = c.delta;
        EXPECT_EQ(record.UpdateConfiguration(other, true), c.differs) << c.delta;
        record.UpdateDefined(other);
        EXPECT_EQ(record.m_bWidthDefined, !c.differs) << c.delta;
        EXPECT_TRUE(record.m_bHeightDefined);
    }
    // Segment counts are compared as numbers too.
    ZRPrimitiveParameterCylinder a, b;
    b.m_nSegments = a.m_nSegments + 1;
    a.UpdateDefined(a);
    EXPECT_TRUE(a.m_bSegmentsDefined);
    a.UpdateDefined(b);
    EXPECT_FALSE(a.m_bSegmentsDefined);
}

TEST_F(PrimitiveParameterTest, UpdateDefinedOnlyEverClearsFlags)
{
    ZRPrimitiveParameterTruncatedCone first, second, third;
    second.m_dHeight = 50.0;
    third.m_dOffset = 1.0;
    first.UpdateDefined(second);
    EXPECT_FALSE(first.m_bHeightDefined);
    // The third record shares the height with the first one: the cleared flag stays cleared.
    third.m_dHeight = first.m_dHeight;
    first.UpdateDefined(third);
    EXPECT_FALSE(first.m_bHeightDefined);
    EXPECT_FALSE(first.m_bOffsetDefined);
    EXPECT_TRUE(first.m_bRadiusTopDefined);
    first.Init();
    EXPECT_TRUE(first.m_bHeightDefined);
    EXPECT_FALSE(first.IsInitialized());
}

// Every record, through its value table: saved values come back, kept types are checked.
template <class Record> class PrimitiveRecordPersistenceTest : public PrimitiveParameterTest
{
};

using AllRecords = ::testing::Types<
    ZRPrimitiveParameterCuboid, ZRPrimitiveParameterCylinder, ZRPrimitiveParameterCone,
    ZRPrimitiveParameterTruncatedCone, ZRPrimitiveParameterTetrahedron, ZRPrimitiveParameterPyramid,
    ZRPrimitiveParameterTruncatedPyramid, ZRPrimitiveParameterTriangleRightangled,
    ZRPrimitiveParameterCircleSegment, ZRPrimitiveParameterSphere, ZRPrimitiveParameterEllipsoid,
    ZRPrimitiveParameterParaboloid, ZRPrimitiveParameterHyperboloid, ZRPrimitiveParameterChannel,
    ZRPrimitiveParameterTriangleGeneral, ZRPrimitiveParameterEllipse,
    ZRPrimitiveParameterEllipticRing>;
TYPED_TEST_SUITE(PrimitiveRecordPersistenceTest, AllRecords);

TYPED_TEST(PrimitiveRecordPersistenceTest, RoundTripsThroughAPropertyCollection)
{
    TypeParam record;
    int k = 0;
    for (const auto& f : TypeParam::Fields())
    {
        ++k;
        if (f.value)
            record.*f.value = 10.25 * k;
        else
            record.*f.count = 1000 + k;
    }
    ZRPropertyColl coll("ZRPrimitiveObject");
    record.LocalSave(coll);

    TypeParam read;
    read.LocalRead(coll, 0);
    for (const auto& f : TypeParam::Fields())
    {
        if (f.value)
        {
            EXPECT_EQ(read.*f.value, record.*f.value) << f.key;
            double stored = 0.0;
            EXPECT_TRUE(coll.Get(f.key, stored)) << f.key << " is a double";
        }
        else
        {
            EXPECT_EQ(read.*f.count, record.*f.count) << f.key;
            int stored = 0;
            EXPECT_TRUE(coll.Get(f.key, stored)) << f.key << " is an int";
        }
    }
}

TYPED_TEST(PrimitiveRecordPersistenceTest, MissingOrMistypedKeysLeaveTheirValues)
{
    const TypeParam defaults;
    ZRPropertyColl coll("ZRPrimitiveObject");
    // Every key stored with the other type.
    for (const auto& f : TypeParam::Fields())
        if (f.value)
            coll.Add(f.key, 7);
        else
            coll.Add(f.key, 7.0);
    TypeParam read;
    read.LocalRead(coll, 0);
    read.LocalRead(ZRPropertyColl("Empty"), 0);
    for (const auto& f : TypeParam::Fields())
        if (f.value)
            EXPECT_EQ(read.*f.value, defaults.*f.value) << f.key;
        else
            EXPECT_EQ(read.*f.count, defaults.*f.count) << f.key;
}

} // namespace
