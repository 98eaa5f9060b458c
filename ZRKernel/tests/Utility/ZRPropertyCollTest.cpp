// Scope: ZRPropertyColl's entries by name without regard to case, typed access, renaming,
// iteration order, comparison, copies, the byte-block and project-file forms with damaged
// input; ZRMemBuffer.
#include "ArchiveTestUtil.h"
#include "CrossCheck.h"
#include "CArchive.h"
#include "CException.h"
#include "CMemFile.h"
#include "COleDateTime.h"
#include "OleApi.h"
#include "PropertySet.h"
#include "ZRAngle.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRColor.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRProperty.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
using zr::test::Bytes;
using zr::test::Text;

Bytes Buffer(const ZRPropertyColl& c)
{
    unsigned char* data = nullptr;
    unsigned int size = 0;
    EXPECT_TRUE(c.StoreToBuffer(data, size));
    Bytes bytes(data, data + size);
    std::free(data);
    return bytes;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::vector<std::string> Names(const ZRPropertyColl& c)
{
    std::vector<std::string> names;
    for (auto it = c.EnumProperties(); *it; ++it)
        names.emplace_back(it.Name().GetString());
    return names;
}
} // namespace

TEST(ZRPropertyColl, NamesIgnoreCaseAndKeepFirstSpelling)
{
    ZRPropertyColl c;
    EXPECT_STREQ("Standard", c.Name());
    EXPECT_STREQ("Standard", ZRPropertyColl("").Name());
    EXPECT_TRUE(c.Add("Width", long(5)));
    long w = 0;
    EXPECT_TRUE(c.Get("WIDTH", w));
    EXPECT_EQ(5, w);
    EXPECT_TRUE(c.Add("width", long(7)));
    EXPECT_EQ(1, c.Count());
    EXPECT_EQ(std::vector<std::string>{"Width"}, Names(c));
    EXPECT_TRUE(c.Get("Width", w));
    EXPECT_EQ(7, w);

    EXPECT_TRUE(c.Add("Depth", 2.5));
    EXPECT_FALSE(c.Add("Depth", int(3)));
    double d = 0;
    EXPECT_TRUE(c.Get("Depth", d));
    EXPECT_EQ(2.5, d);
    int i = -1;
    EXPECT_FALSE(c.Get("Depth", i));
    EXPECT_FALSE(c.Get("Missing", d));
    EXPECT_EQ(-1, i);

    EXPECT_TRUE(c.Add(100, int(12)));
    EXPECT_TRUE(c.Get("100", i));
    EXPECT_EQ(12, i);
    EXPECT_TRUE(c.Add("Name", "text"));
    ZRString s;
    EXPECT_TRUE(c.Get("name", s));
    EXPECT_STREQ("text", s);
}

TEST(ZRPropertyColl, TypedValues)
{
    ZRPropertyColl c;
    unsigned char bytes[] = {1, 2, 3};
    c.Add("Colour", ZRColor(1.0f, 0.5f, 0.0f, 1.0f));
    c.Add("Angle", ZRAngle(-M_PI / 2));
    c.Add("P", ZRPoint3D(1, 2, 3));
    c.Add("Q", ZRPoint2D(4, 5));
    c.Add("When", COleDateTime(2024, 1, 2, 0, 0, 0));
    c.Add("Blob", 3ul, bytes);
    ZRColor colour;
    ASSERT_TRUE(c.Get("colour", colour));
    EXPECT_EQ(0xFF0080FFul, colour.RGBQuad());
    ZRAngle a;
    ASSERT_TRUE(c.Get("angle", a));
    EXPECT_NEAR(3 * M_PI / 2, a.Rad(), 1e-12);
    ZRPoint3D p;
    ASSERT_TRUE(c.Get("p", p));
    EXPECT_EQ(ZRPoint3D(1, 2, 3), p);
    EXPECT_TRUE(c.Add("P", ZRPoint3D(7, 8, 9)));
    c.Get("p", p);
    EXPECT_EQ(ZRPoint3D(7, 8, 9), p);
    COleDateTime when;
    ASSERT_TRUE(c.Get("when", when));
    EXPECT_EQ(2024, when.GetYear());

    unsigned long n = 0;
    unsigned char* own = nullptr;
    ASSERT_TRUE(c.Get("blob", n, own));
    EXPECT_EQ(3u, n);
    unsigned char other[] = {9};
    EXPECT_TRUE(c.Add("Blob", 1ul, other));
    unsigned char* now = nullptr;
    c.Get("blob", n, now);
    EXPECT_EQ(1u, n);
    EXPECT_EQ(9, now[0]);
    ZRProperty whole;
    EXPECT_TRUE(c.Get("Q", whole));
    EXPECT_EQ(ZRProperty(ZRPoint2D(4, 5)), whole);
}

TEST(ZRPropertyColl, RenameAndDelete)
{
    ZRPropertyColl c;
    c.Add("Width", long(5));
    c.Add("Depth", long(6));
    EXPECT_FALSE(c.RenameProperty("Width", "WIDTH"));
    EXPECT_TRUE(c.RenameProperty("Width", "Width"));
    EXPECT_FALSE(c.RenameProperty("Width", "depth"));
    EXPECT_FALSE(c.RenameProperty("Nothing", "Other"));
    EXPECT_FALSE(c.RenameProperty("", "Other"));
    EXPECT_TRUE(c.RenameProperty("Width", "Height"));
    long v = 0;
    EXPECT_FALSE(c.HasProperty("Width"));
    EXPECT_TRUE(c.Get("HEIGHT", v));
    EXPECT_EQ(5, v);
    EXPECT_TRUE(c.Delete("height"));
    EXPECT_FALSE(c.Delete("height"));
    EXPECT_EQ(1, c.Count());
    c.DeleteAll();
    EXPECT_EQ(0, c.Count());
}

TEST(ZRPropertyColl, IterationIsDescendingWithoutCase)
{
    ZRPropertyColl c;
    c.Add("beta", int(2));
    c.Add("Alpha", int(1));
    c.Add("Gamma", int(3));
    c.Add("_x", int(4));
    EXPECT_EQ((std::vector<std::string>{"Gamma", "beta", "Alpha", "_x"}), Names(c));

    auto it = c.EnumProperties();
    ++it;
    EXPECT_STREQ("beta", it.Name());
    --it;
    EXPECT_STREQ("Gamma", it.Name());
    --it;
    EXPECT_EQ(nullptr, *it);
    EXPECT_TRUE(it.Name().IsEmpty());
    EXPECT_TRUE(it == nullptr);
}

TEST(ZRPropertyColl, ComparisonAndCopies)
{
    ZRPropertyColl a("Set"), b("Set");
    a.Add("X", 1.0);
    a.Add("Y", "y");
    b.Add("y", "y");
    b.Add("x", 1.0);
    EXPECT_EQ(a, b);
    b.Add("X", 2.0);
    EXPECT_NE(a, b);
    EXPECT_NE(a, ZRPropertyColl("set"));

    ZRPropertyColl c(a);
    EXPECT_EQ(a, c);
    c.Add("X", 5.0);
    double x = 0;
    a.Get("X", x);
    EXPECT_EQ(1.0, x);

    a = a;
    EXPECT_EQ(2, a.Count());
    a.Get("X", x);
    EXPECT_EQ(1.0, x);

    std::unique_ptr<ZRPropertyColl> d(a.Duplicate());
    EXPECT_EQ(a, *d);
}

TEST(ZRPropertyColl, AddPropertyObjects)
{
    ZRPropertyColl c;
    ZRProperty stack(int(4));
    EXPECT_TRUE(c.Add("A", &stack, true, false));
    ZRProperty* owned = new ZRProperty(int(5));
    EXPECT_TRUE(c.Add("A", owned, false, true));
    int v = 0;
    c.Get("A", v);
    EXPECT_EQ(5, v);
    // The same object under two names is destroyed once.
    EXPECT_TRUE(c.Add("B", owned, false, true));
    EXPECT_TRUE(c.Delete("A"));
    EXPECT_TRUE(c.Get("B", v));
}

TEST(ZRPropertyColl, ByteBlockLayout)
{
    ZRPropertyColl c;
    c.Add("Width", long(5));
    EXPECT_EQ(Cat({{8},
                   Text("Standard"),
                   {1, 0, 0, 0, 5},
                   Text("Width"),
                   {0xFF, 0xFF, 1, 0, 10, 0},
                   Text("ZRProperty"),
                   {4, 0, 0, 0, 5, 0, 0, 0}}),
              Buffer(c));

    c.Add("Height", long(6));
    Bytes two = Buffer(c);
    // The second property names its class by index.
    Bytes tail = Cat({Text("Height"), {0x01, 0x80, 4, 0, 0, 0, 6, 0, 0, 0}});
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), two.rbegin()));
}

TEST(ZRPropertyColl, ByteBlockRoundTrip)
{
    ZRPropertyColl c("Wall");
    unsigned char bytes[] = {1, 2};
    c.Add("Width", long(5));
    c.Add("Name", "Gr\xC3\xBCn");
    c.Add("Blob", 2ul, bytes);
    c.Add("Pos", ZRPoint3D(1, 2, 3));
    Bytes data = Buffer(c);

    ZRPropertyColl back;
    back.Add("Other", int(1));
    back.Add("Width", int(1));
    ASSERT_TRUE(back.LoadFromBuffer(data.data(), unsigned(data.size())));
    EXPECT_STREQ("Wall", back.Name());
    EXPECT_EQ(5, back.Count());
    back.Delete("Other");
    EXPECT_EQ(c, back);

    EXPECT_FALSE(back.LoadFromBuffer(nullptr, 4));
    EXPECT_FALSE(back.LoadFromBuffer(data.data(), 0));
}

TEST(ZRPropertyColl, DamagedByteBlocks)
{
    ZRPropertyColl c;
    c.Add("Width", long(5));
    Bytes good = Buffer(c);
    for (size_t cut = 1; cut < good.size(); ++cut)
    {
        ZRPropertyColl back;
        EXPECT_FALSE(back.LoadFromBuffer(good.data(), unsigned(cut))) << cut;
    }
    // A count far beyond the data.
    Bytes count = Cat({{1, 'S', 0xFF, 0xFF, 0xFF, 0x7F}});
    ZRPropertyColl back;
    EXPECT_FALSE(back.LoadFromBuffer(count.data(), unsigned(count.size())));

    // Two entries naming the same object: each gets its own.
    Bytes shared = Cat({{1, 'S', 2, 0, 0, 0, 1, 'a', 0xFF, 0xFF, 1, 0, 10, 0},
                        Text("ZRProperty"),
                        {4, 0, 0, 0, 5, 0, 0, 0, 1, 'b', 2, 0}});
    ZRPropertyColl two;
    ASSERT_TRUE(two.LoadFromBuffer(shared.data(), unsigned(shared.size())));
    long a = 0, b = 0;
    EXPECT_TRUE(two.Get("a", a) && two.Get("b", b));
    EXPECT_EQ(5, b);
    EXPECT_TRUE(two.Delete("a"));
    EXPECT_TRUE(two.Get("b", b));

    // The same name twice refers to the later object.
    Bytes twice = Cat({{1, 'S', 3, 0, 0, 0, 1, 'a', 0xFF, 0xFF, 1, 0, 10, 0},
                       Text("ZRProperty"),
                       {4, 0, 0, 0, 5, 0, 0, 0, 1, 'A', 0x01, 0x80, 4, 0, 0, 0, 6, 0, 0, 0},
                       {1, 'b', 2, 0}});
    ZRPropertyColl three;
    ASSERT_TRUE(three.LoadFromBuffer(twice.data(), unsigned(twice.size())));
    EXPECT_TRUE(three.Get("a", a));
    EXPECT_EQ(6, a);
    EXPECT_TRUE(three.Get("b", b));
    EXPECT_EQ(5, b);
}

TEST(ZRMemBuffer, HoldsWithoutOwning)
{
    unsigned char* block = new unsigned char[2]{1, 2};
    ZRMemBuffer a(block, 2);
    ZRMemBuffer b = a;
    EXPECT_EQ(block, b.GetBuffer());
    b.Copy(a, false);
    EXPECT_NE(block, b.GetBuffer());
    EXPECT_EQ(2u, b.GetSize());
    EXPECT_EQ(2, b.GetBuffer()[1]);
    a.Delete();
    EXPECT_EQ(nullptr, a.GetBuffer());
    b.Set(nullptr, 0, true);
    EXPECT_EQ(0u, b.GetSize());
}

namespace
{
class PropertyCollStream : public ::testing::Test
{
protected:
    template <class F> zr::test::Bytes Written(F write)
    {
        {
            ZRArchive archive(file.c_str(), 0, true, false);
            ZRIOStream stream("s", archive, 0);
            write(archive, stream);
        }
        return zr::test::ReadStreamBytes(file, "s");
    }
    template <class F> void ReadFrom(const zr::test::Bytes& bytes, F read)
    {
        zr::test::WriteStreams(file, {{"s", bytes}});
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("s", archive, 9);
        read(archive, stream);
    }

    zr::test::TempFolder dir;
    std::string file = dir.File("props.t3d");
};
} // namespace

TEST_F(PropertyCollStream, LayoutMatchesTheByteBlock)
{
    ZRPropertyColl c;
    c.Add("Width", long(5));
    zr::test::Bytes bytes =
        Written([&](ZRArchive& archive, ZRIOStream& stream) { c.Serialize(archive, stream); });
    EXPECT_EQ(Buffer(c), bytes);
}

TEST_F(PropertyCollStream, RoundTripKeepsOtherNames)
{
    ZRPropertyColl c("Wall");
    unsigned char blob[] = {7, 8, 9};
    c.Add("Width", long(5));
    c.Add("Name", "Gr\xC3\xBCn");
    c.Add("Blob", 3ul, blob);
    c.Add("Pos", ZRPoint2D(1, 2));
    c.Add("Tint", ZRColor(0.5f, 0.25f, 1.0f, 0.5f));
    c.Add("Flag", true);
    c.Add("When", COleDateTime(2020, 5, 6, 7, 8, 9));
    zr::test::Bytes bytes =
        Written([&](ZRArchive& archive, ZRIOStream& stream) { c.Serialize(archive, stream); });

    ZRPropertyColl back;
    back.Add("Other", int(3));
    back.Add("Width", 1.0);
    ReadFrom(bytes,
             [&](ZRArchive& archive, ZRIOStream& stream) { back.Serialize(archive, stream); });
    EXPECT_STREQ("Wall", back.Name());
    EXPECT_TRUE(back.HasProperty("Other"));
    back.Delete("Other");
    EXPECT_EQ(c, back);
}

TEST_F(PropertyCollStream, ChangedValuesAreWrittenAgain)
{
    // The same property objects written twice to one stream, with a value changed in between
    // (as when a save hook fills one collection per object): both values must come back.
    ZRPropertyColl c;
    c.Add("Width", long(5));
    zr::test::Bytes bytes = Written(
        [&](ZRArchive& archive, ZRIOStream& stream)
        {
            c.Serialize(archive, stream);
            c.Add("Width", long(7));
            c.Serialize(archive, stream);
        });
    ZRPropertyColl first, second;
    ReadFrom(bytes,
             [&](ZRArchive& archive, ZRIOStream& stream)
             {
                 first.Serialize(archive, stream);
                 second.Serialize(archive, stream);
             });
    long w1 = 0, w2 = 0;
    EXPECT_TRUE(first.Get("Width", w1));
    EXPECT_TRUE(second.Get("Width", w2));
    EXPECT_EQ(5, w1);
    EXPECT_EQ(7, w2);
}

TEST_F(PropertyCollStream, BackReferencesAndDamage)
{
    using zr::test::Concat;
    using zr::test::Text;
    // Entry b refers back to the object of entry a; a repeats and replaces its object.
    zr::test::Bytes shared = Concat({{1, 'S', 3, 0, 0, 0, 1, 'a', 0xFF, 0xFF, 1, 0, 10, 0},
                                     Text("ZRProperty"),
                                     {4, 0, 0, 0, 5, 0, 0, 0},
                                     {1, 'A', 0x01, 0x80, 4, 0, 0, 0, 6, 0, 0, 0},
                                     {1, 'b', 2, 0}});
    ZRPropertyColl c;
    ReadFrom(shared, [&](ZRArchive& archive, ZRIOStream& stream) { c.Serialize(archive, stream); });
    long a = 0, b = 0;
    EXPECT_TRUE(c.Get("a", a) && c.Get("b", b));
    EXPECT_EQ(6, a);
    EXPECT_EQ(5, b);
    EXPECT_TRUE(c.Delete("b"));

    zr::test::Bytes cut = Concat({{1, 'S', 1, 0, 0, 0, 1, 'a', 0xFF, 0xFF, 1, 0, 10, 0},
                                  Text("ZRProperty"),
                                  {22, 0, 0, 0, 0xFF, 0xFF, 0, 0, 1}});
    ZRPropertyColl d;
    EXPECT_THROW(ReadFrom(cut, [&](ZRArchive& archive, ZRIOStream& stream)
                          { d.Serialize(archive, stream); }),
                 CArchiveException);
}

TEST_F(PropertyCollStream, ColourSerializesFourFloats)
{
    ZRColor c(1.0f, 0.5f, 0.0f, 2.0f);
    zr::test::Bytes bytes =
        Written([&](ZRArchive& archive, ZRIOStream& stream) { c.Serialize(archive, stream); });
    EXPECT_EQ((zr::test::Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40}), bytes);
    ZRColor back;
    ReadFrom(bytes,
             [&](ZRArchive& archive, ZRIOStream& stream) { back.Serialize(archive, stream); });
    EXPECT_EQ(c, back);
}

namespace
{
class DocumentProperties : public ::testing::Test
{
protected:
    void Store(ZRPropertyColl& c)
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        c.SerializePropertyStorage(archive);
    }
    void Load(ZRPropertyColl& c)
    {
        ZRArchive archive(file.c_str(), 9, false, false);
        c.SerializePropertyStorage(archive);
    }

    zr::test::TempFolder dir;
    std::string file = dir.File("doc.t3d");
};
} // namespace

TEST_F(DocumentProperties, RoundTripOfTheVariantTypes)
{
    ZRPropertyColl c("Project");
    c.Add("Width", long(5));
    c.Add("Count", int(70000));
    c.Add("Title", "K\xC3\xBC"
                   "che");
    c.Add("Scale", 0.5);
    c.Add("Done", true);
    c.Add("Tint", ZRColor(1.0f, 0.0f, 0.0f, 0.0f));
    c.Add("Where", ZRPoint3D(1, 2, 3));
    Store(c);

    ZRPropertyColl back;
    back.Add("Kept", int(1));
    back.Add("Width", "text");
    Load(back);
    EXPECT_STREQ("Project", back.Name());
    long w = 0, count = 0;
    EXPECT_TRUE(back.Get("Width", w));
    EXPECT_EQ(5, w);
    EXPECT_TRUE(back.Get("COUNT", count));
    EXPECT_EQ(70000, count);
    ZRString title;
    EXPECT_TRUE(back.Get("Title", title));
    EXPECT_STREQ("K\xC3\xBC"
                 "che",
                 title);
    bool done = false;
    EXPECT_TRUE(back.Get("Done", done) && done);
    EXPECT_TRUE(back.HasProperty("Kept"));
    EXPECT_FALSE(back.HasProperty("Tint"));
    EXPECT_FALSE(back.HasProperty("Where"));
}

TEST_F(DocumentProperties, ColourIsLeftOut)
{
    ZRPropertyColl c;
    c.Add("Colour", ZRColor());
    c.Add("Length", long(12));
    Store(c);
    ZRPropertyColl back;
    Load(back);
    EXPECT_EQ(1, back.Count());
    EXPECT_TRUE(back.HasProperty("Length"));
    EXPECT_STREQ("Standard", back.Name());

    const std::string out = dir.File("dump.txt");
    ASSERT_EQ(0, zr::test::RunScript("props_dump.py",
                                     {file, "\005DocumentSummaryInformation", "1", out}));
    EXPECT_EQ("0\tStandard\t\n2\tLength\t12\n", zr::test::FileText(out));
}

TEST_F(DocumentProperties, MissingSetFails)
{
    ZRPropertyColl c;
    c.Add("X", 1.0);
    {
        ZRArchive archive(file.c_str(), 0, true, false);
    }
    ZRPropertyColl back;
    try
    {
        Load(back);
        FAIL() << "no exception";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(CArchiveException::genericException, e.m_cause);
    }
}
