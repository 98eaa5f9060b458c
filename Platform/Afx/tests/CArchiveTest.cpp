// Scope: CArchive's byte layout of numbers, counted strings and object records over a memory
// file, and its errors on damaged input; CMemFile's growth, attach and detach.
#include "CArchive.h"

#include "ByteHelpers.h"
#include "CException.h"
#include "CMemFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class ArchivedPoint : public CObject
{
    DECLARE_SERIAL(ArchivedPoint)
public:
    int x = 0;
    UINT schemaSeen = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << x;
        else
        {
            schemaSeen = ar.GetObjectSchema();
            ar >> x;
        }
    }
};

class FixedSchema : public CObject
{
    DECLARE_SERIAL(FixedSchema)
};

class Unrelated : public CObject
{
    DECLARE_SERIAL(Unrelated)
};

namespace
{
using zr::test::Bytes;
using zr::test::Text;

Bytes Contents(CMemFile& file)
{
    ULONGLONG n = file.GetLength();
    BYTE* block = file.Detach();
    Bytes bytes(block, block + n);
    std::free(block);
    return bytes;
}

template <class F> Bytes Store(F write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return Contents(file);
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    return zr::test::Concat(parts);
}

int LoadCause(Bytes bytes, void (*read)(CArchive&))
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try
    {
        read(ar);
    }
    catch (const CArchiveException& e)
    {
        return e.m_cause;
    }
    return -1;
}
} // namespace

IMPLEMENT_SERIAL(ArchivedPoint, CObject, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(FixedSchema, CObject, 2)
IMPLEMENT_SERIAL(Unrelated, CObject, 1)

TEST(CArchive, NumbersAreLittleEndian)
{
    Bytes bytes = Store(
        [](CArchive& ar) {
            ar << BYTE(0xAB) << WORD(0x1234) << DWORD(0x89ABCDEF) << int(-2) << 1.0f << 2.0 << true;
        });
    EXPECT_EQ((Bytes{0xAB, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF, 0x00,
                     0x00, 0x80, 0x3F, 0,    0,    0,    0,    0,    0,    0,    0x40, 0x01}),
              bytes);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    BYTE b;
    WORD w;
    DWORD d;
    int i;
    float f;
    double g;
    bool t;
    ar >> b >> w >> d >> i >> f >> g >> t;
    EXPECT_EQ(0xAB, b);
    EXPECT_EQ(0x1234, w);
    EXPECT_EQ(0x89ABCDEFu, d);
    EXPECT_EQ(-2, i);
    EXPECT_EQ(1.0f, f);
    EXPECT_EQ(2.0, g);
    EXPECT_TRUE(t);
    EXPECT_THROW(ar >> b, CArchiveException);
}

TEST(CArchive, CountedStringLengths)
{
    struct Case
    {
        int length;
        Bytes prefix;
    };
    for (const Case& c : std::vector<Case>{{0, {0x00}},
                                           {254, {0xFE}},
                                           {255, {0xFF, 0xFF, 0x00}},
                                           {300, {0xFF, 0x2C, 0x01}},
                                           {0xFFFD, {0xFF, 0xFD, 0xFF}},
                                           {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}},
                                           {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 1, 0}}})
    {
        CString text('x', c.length);
        Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(c.prefix.size() + c.length, bytes.size()) << c.length;
        EXPECT_EQ(c.prefix, Bytes(bytes.begin(), bytes.begin() + c.prefix.size())) << c.length;
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        CString back;
        ar >> back;
        EXPECT_EQ(text, back) << c.length;
    }
}

TEST(CArchive, StringsAreWindows1252OnFile)
{
    Bytes bytes = Store([](CArchive& ar) { ar << CString("Gr\xC3\xBC\xC3\x9F"); });
    EXPECT_EQ((Bytes{4, 'G', 'r', 0xFC, 0xDF}), bytes);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_STREQ("Gr\xC3\xBC\xC3\x9F", back);
}

TEST(CArchive, ReadsTheWideStringForm)
{
    Bytes bytes{0xFF, 0xFE, 0xFF, 3, 'a', 0, 0xAC, 0x20, 'z', 0};
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_STREQ("a\xE2\x82\xAC"
                 "z",
                 back);
}

TEST(CArchive, StringLongerThanTheFileIsRefused)
{
    auto read = [](CArchive& ar)
    {
        CString s;
        ar >> s;
    };
    EXPECT_EQ(CArchiveException::endOfFile, LoadCause(Bytes{5, 'a', 'b'}, read));
    EXPECT_EQ(CArchiveException::endOfFile,
              LoadCause(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}, read));
    EXPECT_EQ(CArchiveException::endOfFile, LoadCause(Bytes{0xFF, 0xFE, 0xFF, 2, 'a', 0}, read));
}

TEST(CArchive, ObjectRecordsWithClassAndBackReferences)
{
    ArchivedPoint a, b;
    a.x = 7;
    b.x = 9;
    Bytes bytes = Store([&](CArchive& ar) { ar << &a << &b << &a << (CObject*)nullptr; });
    EXPECT_EQ(Cat({{0xFF, 0xFF, 0x03, 0x00, 13, 0x00},
                   Text("ArchivedPoint"),
                   {7, 0, 0, 0},
                   {0x01, 0x80, 9, 0, 0, 0},
                   {0x02, 0x00},
                   {0x00, 0x00}}),
              bytes);

    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ArchivedPoint *p1, *p2, *p3, *p4;
    ar >> p1 >> p2 >> p3 >> p4;
    std::unique_ptr<ArchivedPoint> own1(p1), own2(p2);
    EXPECT_EQ(7, p1->x);
    EXPECT_EQ(3u, p1->schemaSeen);
    EXPECT_EQ(9, p2->x);
    EXPECT_EQ(p1, p3);
    EXPECT_EQ(nullptr, p4);
    EXPECT_EQ(UINT(-1), ar.GetObjectSchema());
}

TEST(CArchive, VersionableClassReadsOtherSchemas)
{
    Bytes bytes = Cat({{0xFF, 0xFF, 0x01, 0x00, 13, 0x00}, Text("ArchivedPoint"), {4, 0, 0, 0}});
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> p(ar.ReadObject(RUNTIME_CLASS(ArchivedPoint)));
    EXPECT_EQ(1u, static_cast<ArchivedPoint*>(p.get())->schemaSeen);
}

TEST(CArchive, DamagedObjectRecords)
{
    auto readPoint = [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(ArchivedPoint)); };
    // Unknown class name.
    EXPECT_EQ(CArchiveException::badClass,
              LoadCause(Cat({{0xFF, 0xFF, 1, 0, 4, 0}, Text("Nope")}), readPoint));
    // A class that is not the one asked for.
    EXPECT_EQ(CArchiveException::badClass,
              LoadCause(Cat({{0xFF, 0xFF, 1, 0, 9, 0}, Text("Unrelated")}), readPoint));
    // A fixed schema that differs.
    EXPECT_EQ(CArchiveException::badSchema,
              LoadCause(Cat({{0xFF, 0xFF, 1, 0, 11, 0}, Text("FixedSchema")}),
                        [](CArchive& ar) { delete ar.ReadObject(nullptr); }));
    // References to numbers not read yet.
    EXPECT_EQ(CArchiveException::badIndex, LoadCause(Bytes{0x05, 0x00}, readPoint));
    EXPECT_EQ(CArchiveException::badIndex, LoadCause(Bytes{0x01, 0x80}, readPoint));
    // A class name cut short, and an object whose data is cut short.
    EXPECT_EQ(CArchiveException::endOfFile,
              LoadCause(Cat({{0xFF, 0xFF, 3, 0, 13, 0}, Text("Archived")}), readPoint));
    EXPECT_EQ(
        CArchiveException::endOfFile,
        LoadCause(Cat({{0xFF, 0xFF, 3, 0, 13, 0}, Text("ArchivedPoint"), {1, 0}}), readPoint));
}

TEST(CArchive, DirectionIsChecked)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    BYTE b;
    EXPECT_THROW(ar >> b, CArchiveException);
}

TEST(CMemFile, GrowsSeeksAndDetaches)
{
    CMemFile file(16);
    file.Write("abcdef", 6);
    EXPECT_EQ(6u, file.GetLength());
    file.Seek(10, CFile::begin);
    file.Write("z", 1);
    EXPECT_EQ(11u, file.GetLength());
    file.SeekToBegin();
    char back[11];
    EXPECT_EQ(11u, file.Read(back, 20));
    EXPECT_EQ(0, std::memcmp("abcdef\0\0\0\0z", back, 11));
    EXPECT_EQ(0u, file.Read(back, 1));
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
    BYTE* block = file.Detach();
    EXPECT_EQ(0u, file.GetLength());
    std::free(block);
}

TEST(CMemFile, AttachedBytesStayTheCallers)
{
    BYTE bytes[4] = {1, 2, 3, 4};
    {
        CMemFile file(bytes, 4);
        BYTE b[4];
        EXPECT_EQ(4u, file.Read(b, 4));
        file.SeekToBegin();
        file.Write("\x09", 1);
        EXPECT_THROW(file.Write("12345", 5), CMemoryException);
    }
    EXPECT_EQ(9, bytes[0]);
}
