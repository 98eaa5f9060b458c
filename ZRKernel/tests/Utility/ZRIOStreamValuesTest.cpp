// Scope: the stream forms of the kernel's value types and their registry forms (colours,
// points, angles) with defaults and write-back.
#include "ArchiveTestUtil.h"
#include "CException.h"
#include "TestRegistryStore.h"
#include "ZRAngle.h"
#include "ZRArchive.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint4D.h"
#include "ZRRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

using zr::test::Bytes;

namespace
{
class StreamValues : public ::testing::Test
{
protected:
    Bytes Written(const std::function<void(ZRIOStream&)>& write)
    {
        {
            ZRArchive archive(file.c_str(), 0, true, false);
            ZRIOStream stream("s", archive, 0);
            write(stream);
        }
        return zr::test::ReadStreamBytes(file, "s");
    }
    void ReadFrom(const Bytes& bytes, const std::function<void(ZRIOStream&)>& read)
    {
        zr::test::WriteStreams(file, {{"s", bytes}});
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("s", archive, 9);
        read(stream);
    }

    zr::test::TempFolder dir;
    std::string file = dir.File("values.t3d");
};

Bytes Doubles(std::initializer_list<double> values)
{
    Bytes bytes;
    for (double v : values)
    {
        unsigned char b[8];
        std::memcpy(b, &v, 8);
        bytes.insert(bytes.end(), b, b + 8);
    }
    return bytes;
}
} // namespace

TEST_F(StreamValues, LayoutsAndRoundTrip)
{
    ZRPoint2D p2(1, 2);
    ZRPoint3D p3(3, 4, 5);
    ZRPoint4D p4(6, 7, 8, 9);
    ZRRect rect;
    rect.min = ZRPoint2D(-1, -2);
    rect.max = ZRPoint2D(10, 20);
    ZRPlane plane(0.0, 0.0, 2.0, -3.0); // not a unit normal: read back as stored
    ZRCube cube;
    cube.min = ZRPoint3D(0, 1, 2);
    cube.max = ZRPoint3D(3, 4, 5);
    Bytes bytes = Written([&](ZRIOStream& s) { s << p2 << p3 << p4 << rect << plane << cube; });
    EXPECT_EQ(Doubles({1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2, 10, 20, 0, 0, 2, -3, 0, 1, 2, 3, 4, 5}),
              bytes);

    ZRPoint2D q2;
    ZRPoint3D q3;
    ZRPoint4D q4;
    ZRRect r;
    ZRPlane pl;
    ZRCube c;
    ReadFrom(bytes, [&](ZRIOStream& s) { s >> q2 >> q3 >> q4 >> r >> pl >> c; });
    EXPECT_EQ(p2, q2);
    EXPECT_EQ(p3, q3);
    EXPECT_EQ(p4, q4);
    EXPECT_EQ(rect.max, r.max);
    EXPECT_EQ(-3.0, pl[3]);
    EXPECT_EQ(2.0, pl[2]);
    EXPECT_EQ(cube.max, c.max);
    EXPECT_EQ(cube.min, c.min);
}

TEST_F(StreamValues, MatrixIsBitForBit)
{
    ZRModmat m;
    m.Rotate(ZRAngle(0.3), 2, false);
    m.Translate(1.0 / 3.0, -7.25, 1e-300, true);
    Bytes bytes = Written([&](ZRIOStream& s) { s << m; });
    ASSERT_EQ(128u, bytes.size());
    double first;
    std::memcpy(&first, bytes.data(), 8);
    EXPECT_EQ(m.RowPtr(0)[0], first);
    ZRModmat back;
    ReadFrom(bytes, [&](ZRIOStream& s) { s >> back; });
    EXPECT_EQ(0, std::memcmp(m.RowPtr(0), back.RowPtr(0), 32));
    for (unsigned short r = 0; r < 4; ++r)
        EXPECT_EQ(0, std::memcmp(m.RowPtr(r), back.RowPtr(r), 32)) << r;
}

TEST_F(StreamValues, ColourWord)
{
    Bytes bytes = Written([](ZRIOStream& s) { s << ZRColor(1.0f, 0.5f, 0.0f, 1.0f); });
    EXPECT_EQ((Bytes{0xFF, 0x80, 0x00, 0xFF}), bytes);
    ZRColor half(0.0f, 0.0f, 0.0f, 0.5f);
    bytes = Written([&](ZRIOStream& s) { s << half; });
    ZRColor back;
    ReadFrom(bytes, [&](ZRIOStream& s) { s >> back; });
    EXPECT_EQ(128.0f / 255.0f, back.a);
    EXPECT_THROW(ReadFrom(Bytes{1, 2}, [&](ZRIOStream& s) { s >> back; }), CArchiveException);
}

class RegistryValues : public zr::test::RegistryStoreTest
{
protected:
    RegistryInfo registry;
    const char* key = "Velmora\\Settings\\Display";
};

TEST_F(RegistryValues, ColourKeepsAlpha)
{
    ZRColor c(1.0f, 0.5f, 0.0f, 0.5f);
    ASSERT_TRUE(registry.SetValue(key, "Back", c));
    unsigned int word = 0;
    EXPECT_TRUE(registry.GetValue(key, "Back", word, 0u, false));
    EXPECT_EQ(0x800080FFu, word);
    ZRColor back;
    EXPECT_TRUE(registry.GetValue(key, "Back", back, ZRCOLOR_BLACK, false));
    EXPECT_EQ(128.0f / 255.0f, back.a);
    EXPECT_EQ(0x800080FFul, back.RGBQuad());

    EXPECT_FALSE(registry.GetValue(key, "Missing", back, ZRCOLOR_RED, false));
    EXPECT_EQ(ZRCOLOR_RED, back);
    EXPECT_TRUE(registry.GetValue(key, "Missing", back, ZRCOLOR_BLUE, true));
    EXPECT_TRUE(registry.GetValue(key, "Missing", word, 0u, false));
    EXPECT_EQ(0x00FF0000u, word);
}

TEST_F(RegistryValues, PointsAndAngles)
{
    ASSERT_TRUE(registry.SetValue(key, "P", ZRPoint2D(1.5, -2)));
    CString text;
    registry.GetValue(key, "P", text, "", false);
    EXPECT_STREQ("1.500000;-2.000000;0.000000", text);
    ZRPoint2D p2;
    EXPECT_TRUE(registry.GetValue(key, "P", p2, ZRPoint2D(), false));
    EXPECT_EQ(ZRPoint2D(1.5, -2), p2);
    ZRPoint3D p3;
    EXPECT_TRUE(registry.GetValue(key, "P", p3, ZRPoint3D(), false));
    EXPECT_EQ(ZRPoint3D(1.5, -2, 0), p3);

    registry.SetValue(key, "Short", "1;2");
    EXPECT_FALSE(registry.GetValue(key, "Short", p3, ZRPoint3D(7, 8, 9), false));
    EXPECT_EQ(ZRPoint3D(7, 8, 9), p3);
    registry.SetValue(key, "Comma", "1,5;2;3,25");
    EXPECT_TRUE(registry.GetValue(key, "Comma", p3, ZRPoint3D(), false));
    EXPECT_EQ(ZRPoint3D(1.5, 2, 3.25), p3);

    EXPECT_TRUE(registry.GetValue(key, "New", p3, ZRPoint3D(1, 2, 3), true));
    registry.GetValue(key, "New", text, "", false);
    EXPECT_STREQ("1.000000;2.000000;3.000000", text);

    ASSERT_TRUE(registry.SetValue(key, "A", ZRAngle(-7.5)));
    registry.GetValue(key, "A", text, "", false);
    EXPECT_STREQ("-7.5000000000", text);
    ZRAngle a;
    EXPECT_TRUE(registry.GetValue(key, "A", a, ZRAngle(), false));
    EXPECT_EQ(-7.5, a.Rad());
    registry.SetValue(key, "A", "0,25");
    EXPECT_TRUE(registry.GetValue(key, "A", a, ZRAngle(), false));
    EXPECT_EQ(0.25, a.Rad());
}
