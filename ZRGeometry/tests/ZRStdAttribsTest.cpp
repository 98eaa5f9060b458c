// Standard attributes: defaults, angle getters with their settings, assignment, the stream
// record by schema, and the object identifier checked against libuuid.
#include "ZRStdAttribs.h"

#include "RegistryInfo.h"
#include "TempFolder.h"
#include "TestRegistryStore.h"
#include "ZRArchive.h"
#include "ZRColor.h"
#include "ZRIOStream.h"
#include "ZRPoint3D.h"

#include <gtest/gtest.h>
#include <uuid.h>

#include <cstdio>

using ZRStdAttribsTest = zr::test::RegistryStoreTest;

TEST_F(ZRStdAttribsTest, NewRecordHasDefaultsWithoutStoredProperties)
{
    ZRStdAttribs attribs;
    EXPECT_EQ(attribs.Count(), 0);
    EXPECT_FLOAT_EQ(attribs.LineWidth(), 1.0f);
    EXPECT_EQ(attribs.LineColor(), ZRColorValues::m_Foreground);
    EXPECT_FALSE(attribs.HasUUID());
    EXPECT_EQ(attribs.GetUUID(), GUID());
    EXPECT_EQ(attribs.ClassName(), ZRString("ZRObject"));
    EXPECT_TRUE(attribs.DllName().IsEmpty());
    EXPECT_FALSE(attribs.ExtentsOriginal().IsSet());
    EXPECT_EQ(attribs.ZRPropertyColl::Name(), ZRString("Standard"));
    EXPECT_EQ(attribs.RefCount(), 0);
}

TEST_F(ZRStdAttribsTest, StoredAnglesAboveHalfTurnLoseOneTurn)
{
    struct Case
    {
        double stored;
        double read;
    } cases[] = {{270.0, -90.0}, {600.0, 240.0}, {180.0, 180.0}, {-70.0, -70.0}};
    for (const Case& c : cases)
    {
        ZRStdAttribs attribs;
        attribs.SetAutoBitmapXAngle(c.stored);
        attribs.SetAutoBitmapZAngle(c.stored);
        EXPECT_DOUBLE_EQ(attribs.AutoBitmapXAngle(), c.read) << c.stored;
        EXPECT_DOUBLE_EQ(attribs.AutoBitmapZAngle(), c.read) << c.stored;
    }
}

TEST_F(ZRStdAttribsTest, MissingAnglesComeFromSettingsAndAreWrittenBack)
{
    ZRStdAttribs attribs;
    EXPECT_DOUBLE_EQ(attribs.AutoBitmapZAngle(), 30.0);
    EXPECT_DOUBLE_EQ(attribs.AutoBitmapXAngle(), -70.0);
    EXPECT_EQ(attribs.AutoBitmapMode(), 0);
    RegistryInfo registry;
    double z = 0.0;
    ASSERT_TRUE(registry.GetValue("Velmora\\Settings\\Browsers\\ObjectSave\\View", "z-angle", z,
                                  -1.0, false));
    EXPECT_DOUBLE_EQ(z, 30.0);

    // A changed setting is what records without their own angle report.
    registry.SetValue("Velmora\\Settings\\Browsers\\ObjectSave\\View", "x-angle", 200.0);
    EXPECT_DOUBLE_EQ(attribs.AutoBitmapXAngle(), -160.0);
}

TEST_F(ZRStdAttribsTest, AssignmentCopiesContentButKeepsReferenceCount)
{
    ZRStdAttribs source(ZRString("Chair"));
    source.SetDllName("ZRWall8.dll");
    source.SetArticleNo("A-1");
    source.SetExtentsOriginal(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 2, 3)));
    source.AddRef();
    ZRStdAttribs target;
    target.AddRef();
    target.AddRef();
    target.AddRef();
    target = source;
    EXPECT_EQ(target.RefCount(), 3);
    EXPECT_EQ(target.Name(), ZRString("Chair"));
    EXPECT_EQ(target.DllName(), ZRString("ZRWall8.dll"));
    EXPECT_EQ(target.ArticleNo(), ZRString("A-1"));
    EXPECT_DOUBLE_EQ(target.ExtentsOriginal().max.z, 3.0);
    ZRStdAttribs copy(source);
    EXPECT_EQ(copy.RefCount(), 0);
    EXPECT_EQ(copy.ArticleNo(), ZRString("A-1"));
}

// A record written with its box reads back equal; one of schema 2 has no box, so the bytes
// after the twelve texts are the collection's.
TEST_F(ZRStdAttribsTest, RecordReadsBackAndSchemaTwoHasNoBox)
{
    zr::test::TempFolder folder;
    const std::string file = folder.File("attribs.bin");
    ZRStdAttribs written("Chair");
    written.SetDllName("ZRPrimitive.dll");
    written.SetClassName("ZRMPrimitive");
    written.SetFamilyIndexName("A");
    written.SetExtentsOriginal(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(40, 50, 90)));
    written.SetManufacturerName("Tavrimo");
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        ZRIOStream full("Full", archive, 0);
        written.Serialize(archive, full);
        ZRIOStream old("Old", archive, 0);
        ZRString texts[12] = {"Old"};
        for (const ZRString& text : texts)
            old << text;
        ZRPropertyColl properties;
        properties.Add("Manufacturer", "Tavrimo");
        properties.Serialize(archive, old);
    }
    ZRArchive archive(file.c_str(), 9, false, false);
    ZRStdAttribs full;
    {
        ZRIOStream in("Full", archive, 9);
        archive.SetObjectSchema(3);
        full.Serialize(archive, in);
        EXPECT_EQ(in.GetRemaining(), 0u);
    }
    EXPECT_EQ(full.Name(), ZRString("Chair"));
    EXPECT_EQ(full.DllName(), ZRString("ZRPrimitive.dll"));
    EXPECT_EQ(full.ClassName(), ZRString("ZRMPrimitive"));
    EXPECT_EQ(full.FamilyIndexName(), ZRString("A"));
    EXPECT_EQ(full.ExtentsOriginal().max, ZRPoint3D(40, 50, 90));
    EXPECT_EQ(full.ManufacturerName(), ZRString("Tavrimo"));

    ZRStdAttribs old;
    ZRIOStream in("Old", archive, 9);
    archive.SetObjectSchema(2);
    old.Serialize(archive, in);
    EXPECT_EQ(in.GetRemaining(), 0u);
    EXPECT_EQ(old.Name(), ZRString("Old"));
    EXPECT_FALSE(old.ExtentsOriginal().IsSet());
    EXPECT_EQ(old.ManufacturerName(), ZRString("Tavrimo"));
}

TEST_F(ZRStdAttribsTest, ClearUuidWithoutOneChangesNothing)
{
    ZRStdAttribs attribs;
    attribs.SetLayer("Walls");
    attribs.ClearUUID();
    EXPECT_EQ(attribs.Count(), 1);
    EXPECT_EQ(attribs.Layer(), ZRString("Walls"));
}

TEST_F(ZRStdAttribsTest, StoredUuidBytesMatchLibuuidTextInStandardOrder)
{
    ZRStdAttribs attribs;
    ASSERT_TRUE(attribs.GenUUID());
    ASSERT_TRUE(attribs.HasUUID());
    unsigned long length = 0;
    unsigned char* stored = nullptr;
    ASSERT_TRUE(attribs.Get("UUID", length, stored));
    ASSERT_EQ(length, 16u);

    // The stored form keeps Data1, Data2 and Data3 little-endian; the standard order is
    // big-endian for them.
    uuid_t standard;
    const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 16; ++i)
        standard[i] = stored[order[i]];
    char expected[37];
    uuid_unparse_lower(standard, expected);
    EXPECT_EQ(uuid_type(standard), UUID_TYPE_DCE_TIME);

    const GUID id = attribs.GetUUID();
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", id.Data1,
                  id.Data2, id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3],
                  id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
    EXPECT_STREQ(text, expected);

    // Identifiers made one after another differ.
    ZRStdAttribs other;
    ASSERT_TRUE(other.GenUUID());
    EXPECT_NE(other.GetUUID(), id);
    attribs.ClearUUID();
    EXPECT_FALSE(attribs.HasUUID());
}
