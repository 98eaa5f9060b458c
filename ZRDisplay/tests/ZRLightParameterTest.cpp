// Scope: light settings: defaults, reading and writing the property collection, Replace, the
// dialog data that merges several lights, configuration updates and the spot-profile list.
#include "ZRLightParameter.h"

#include "ZRLightParameterDialogData.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

namespace
{

TEST(ZRLightParameter, SaveAndReadBack)
{
    ZRLightParameter p;
    p.m_bOn = false;
    p.m_nType = 6;
    p.m_cColor = ZRColor(1.0f, 0.5f, 0.25f, 0.0f);
    p.m_dIntensity = 80.0;
    p.m_dVisible = 12.5;
    p.m_bShadow = false;
    p.m_dSpotAngle = 40.0;
    p.m_dSpotFocus = 20.0;
    p.m_dSpotAttenuation = 3.0;
    p.m_nSpotType = 9;
    ZRPropertyColl coll;
    p.LocalSave(coll);
    EXPECT_EQ(coll.Count(), 10);
    int type = 0;
    EXPECT_TRUE(coll.Get("LightType", type));
    bool on = true;
    EXPECT_TRUE(coll.Get("LightOn", on));
    ZRLightParameter q;
    q.LocalRead(coll, 0);
    EXPECT_FALSE(q.m_bOn);
    EXPECT_EQ(q.m_nType, 6);
    // The collection keeps colours as 8-bit channels.
    EXPECT_EQ(static_cast<unsigned long>(q.m_cColor), static_cast<unsigned long>(p.m_cColor));
    EXPECT_EQ(q.m_dIntensity, 80.0);
    EXPECT_EQ(q.m_dVisible, 12.5);
    EXPECT_FALSE(q.m_bShadow);
    EXPECT_EQ(q.m_dSpotAngle, 40.0);
    EXPECT_EQ(q.m_dSpotFocus, 20.0);
    EXPECT_EQ(q.m_dSpotAttenuation, 3.0);
    EXPECT_EQ(q.m_nSpotType, 9);
}

TEST(ZRLightParameter, MissingKeysOnRead)
{
    struct Case
    {
        int storedType; // -1: no "LightType"
        int type;
        double visible;
    };
    const Case cases[] = {{6, 6, 50.0}, {4, 4, 0.0}, {1, 1, 50.0}, {2, 2, 50.0},
                          {3, 3, 50.0}, {5, 5, 0.0}, {-1, 0, 0.0}};
    for (const Case& c : cases)
    {
        ZRPropertyColl coll;
        if (c.storedType >= 0)
            coll.Add("LightType", c.storedType);
        ZRLightParameter p;
        p.m_nType = 7;
        p.m_dIntensity = 33.0;
        p.LocalRead(coll, 0);
        EXPECT_EQ(p.m_nType, c.type) << c.storedType;
        EXPECT_EQ(p.m_dVisible, c.visible) << c.storedType;
        EXPECT_EQ(p.m_dIntensity, 33.0) << "a missing key leaves the field";
    }
}

TEST(ZRLightParameter, ReplaceKeepsTheTypeAndSpotFieldsOfOtherTypes)
{
    ZRLightParameter spot;
    spot.m_nType = 1;
    spot.m_dSpotAngle = 60.0;
    spot.m_dIntensity = 10.0;
    ZRLightParameter target;
    target.m_nType = 1;
    target.Replace(spot);
    EXPECT_EQ(target.m_dSpotAngle, 60.0);
    EXPECT_EQ(target.m_dIntensity, 10.0);
    ZRLightParameter point;
    point.m_nType = 4;
    point.Replace(spot);
    EXPECT_EQ(point.m_nType, 4);
    EXPECT_EQ(point.m_dSpotAngle, 30.0);
    EXPECT_EQ(point.m_dIntensity, 10.0);
}

TEST(ZRLightParameterDialogData, MergingClearsOnlyTheFlagsOfDifferingFields)
{
    ZRLightParameterDialogData data;
    EXPECT_FALSE(data.m_bInitialized);
    ZRLightParameter first;
    first.m_dIntensity = 70.0;
    ZRLightParameter second;
    second.m_dIntensity = 90.0;
    second.m_dSpotAngle = 30.0 + 1e-12; // within 1e-11: the same
    data.UpdateConfiguration(first);
    EXPECT_TRUE(data.m_bInitialized);
    data.UpdateConfiguration(second);
    EXPECT_FALSE(data.m_bSameIntensity);
    EXPECT_EQ(data.m_dIntensity, 70.0);
    EXPECT_TRUE(data.m_bSameOn && data.m_bSameType && data.m_bSameColor && data.m_bSameVisible &&
                data.m_bSameShadow && data.m_bSameSpotAngle && data.m_bSameSpotFocus &&
                data.m_bSameSpotAttenuation && data.m_bSameSpotType);
}

TEST(ZRLightParameter, UpdateConfigurationTakesFlaggedDifferences)
{
    ZRLightParameterDialogData data;
    data.m_dIntensity = 50.0;
    data.m_cColor = ZRColor(1.0f, 0.0f, 0.0f, 0.0f);
    data.m_bSameColor = false;
    ZRLightParameter p;
    EXPECT_TRUE(p.UpdateConfiguration(data, true));
    EXPECT_EQ(p.m_dIntensity, 100.0) << "check only changes nothing";
    EXPECT_TRUE(p.UpdateConfiguration(data, false));
    EXPECT_EQ(p.m_dIntensity, 50.0);
    EXPECT_EQ(p.m_cColor, ZRColor(1.0f, 1.0f, 1.0f, 0.0f)) << "unflagged field kept";
    EXPECT_FALSE(p.UpdateConfiguration(data, false));
}

TEST(ZRLightParameterDialogData, SpotProfileListOrder)
{
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(ZRLightParameterDialogData::GetIndexFromSpotType(
                      ZRLightParameterDialogData::GetSpotTypeFromIndex(i)),
                  i);
    EXPECT_EQ(ZRLightParameterDialogData::GetSpotTypeFromIndex(1), 7);
    EXPECT_EQ(ZRLightParameterDialogData::GetSpotTypeFromIndex(6), 1);
    EXPECT_EQ(ZRLightParameterDialogData::GetSpotTypeFromIndex(11), 0);
    EXPECT_EQ(ZRLightParameterDialogData::GetSpotTypeFromIndex(0), 0);
    EXPECT_EQ(ZRLightParameterDialogData::GetIndexFromSpotType(11), 0);
}

TEST(ZRLightParameterDialogData, AssignmentFromParametersResetsTheFlags)
{
    ZRLightParameterDialogData data;
    data.m_bSameShadow = false;
    ZRLightParameter p;
    p.m_nSpotType = 4;
    data = p;
    EXPECT_TRUE(data.m_bSameShadow);
    EXPECT_EQ(data.m_nSpotType, 4);
}

} // namespace
