// ZRArchive with ZRIOStream: object and class tags, back references, the class stream and
// storing again into a file, class errors, entity records and file versions, flags.
#include "ArchiveTestUtil.h"
#include "CException.h"
#include "ZRArchive.h"
#include "ZREntity.h"
#include "ZRIOStream.h"
#include "ZRStream.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zr::test;

namespace
{
class ArchiveTest : public ::testing::Test
{
protected:
    ~ArchiveTest() override { ArchiveTestNode::DeleteAll(); }

    TempFolder dir;
    std::string file = dir.File("project.t3d");
};

Bytes Word(uint16_t v)
{
    return {uint8_t(v), uint8_t(v >> 8)};
}
Bytes Dword(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}
Bytes LeafRecord()
{
    return Concat({Word(0xFFFF), Word(2), Word(15), Text("ArchiveTestLeaf")});
}
} // namespace

TEST_F(ArchiveTest, ObjectWrittenTwiceIsARecordThenItsNumber)
{
    ArchiveTestLeaf first, second;
    first.number = 7;
    second.number = 8;
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        ZRIOStream s("Objects", archive, 0);
        s << &first << &first << &second << static_cast<ZRBaseObject*>(nullptr);
    }
    // Class 1, first object 2, second object 3 (objects and classes share the numbering).
    EXPECT_EQ(ReadStreamBytes(file, "Objects"),
              Concat({LeafRecord(), Dword(7), Word(2), Word(0x8001), Dword(8), Word(0)}));

    ZRArchive archive(file.c_str(), 9, false, false);
    ZRIOStream s("Objects", archive, 9);
    ZRBaseObject* a = s.ReadObject(RUNTIME_CLASS(ArchiveTestLeaf));
    ZRBaseObject* b = s.ReadObject(nullptr);
    ZRBaseObject* c = s.ReadObject(RUNTIME_CLASS(ZRBaseObject));
    ZRBaseObject* null = reinterpret_cast<ZRBaseObject*>(1);
    s >> null;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(static_cast<ArchiveTestLeaf*>(a)->number, 7);
    EXPECT_EQ(static_cast<ArchiveTestLeaf*>(c)->number, 8);
    EXPECT_EQ(null, nullptr);
    // The stored schema without the versionable bit, asked for once.
    EXPECT_EQ(archive.GetObjectSchema(), 2u);
    EXPECT_EQ(archive.GetObjectSchema(), 0xFFFFFFFFu);
    delete a;
    delete c;
}

TEST_F(ArchiveTest, NumbersFrom0x7FFFUseTheBigTag)
{
    std::vector<std::unique_ptr<ArchiveTestLeaf>> leaves(0x7FFF);
    Bytes tail;
    {
        ZRArchive archive(file.c_str(), 0, true, true);
        ZRIOStream s("Objects", archive, 0);
        for (auto& leaf : leaves)
        {
            leaf = std::make_unique<ArchiveTestLeaf>();
            s << leaf.get();
        }
        s << leaves.front().get() << leaves.back().get();
    }
    const Bytes bytes = ReadStreamBytes(file, "Objects");
    EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), Concat({Word(1), Word(0x7FFF), Dword(0x7FFF)}));

    ZRArchive archive(file.c_str(), 9, false, true);
    ZRIOStream s("Objects", archive, 9);
    std::vector<ZRBaseObject*> read;
    for (size_t i = 0; i < leaves.size(); ++i)
        read.push_back(s.ReadObject(nullptr));
    EXPECT_EQ(s.ReadObject(nullptr), read.front());
    EXPECT_EQ(s.ReadObject(nullptr), read.back());
    for (ZRBaseObject* object : read)
        delete object;
}

TEST_F(ArchiveTest, ClassStreamHoldsTheRecordsAndStoringAgainKeepsTheirNumbers)
{
    ArchiveTestLeaf leaf;
    ArchiveTestNode node;
    node.name = "n";
    {
        ZRArchive archive(file.c_str(), 0, true, true);
        ZRIOStream first("First", archive, 0);
        first << &leaf << &node;
        ZRIOStream second("Sub\\Second", archive, 0);
        second << &node;
    }
    EXPECT_EQ(
        ReadStreamBytes(file, "Classes"),
        Concat({LeafRecord(), Word(0xFFFF), Word(1), Word(15), Text("ArchiveTestNode"), Word(0)}));
    const Bytes second = ReadStreamBytes(file, "Sub\\Second");
    EXPECT_EQ(Bytes(second.begin(), second.begin() + 2), Word(0x8002));

    {
        // Only the node class is used now, and the entity class for the first time.
        ZRArchive archive(file.c_str(), 0, false, true);
        ZRIOStream third("Third", archive, 0);
        ZREntity entity;
        third << &node << &entity;
    }
    const Bytes classes = ReadStreamBytes(file, "Classes");
    const Bytes entityRecord = Concat({Word(0xFFFF), Word(1), Word(8), Text("ZREntity")});
    EXPECT_EQ(Bytes(classes.end() - 16, classes.end()), Concat({entityRecord, Word(0)}));
    const Bytes third = ReadStreamBytes(file, "Third");
    EXPECT_EQ(Bytes(third.begin(), third.begin() + 2), Word(0x8002));

    // Every stream, old and new, reads back with the kept numbers.
    ZRArchive archive(file.c_str(), 9, false, true);
    ZRIOStream in1("First", archive, 9);
    EXPECT_NE(dynamic_cast<ArchiveTestLeaf*>(in1.ReadObject(nullptr)), nullptr);
    EXPECT_NE(dynamic_cast<ArchiveTestNode*>(in1.ReadObject(nullptr)), nullptr);
    ZRIOStream in3("Third", archive, 9);
    EXPECT_NE(dynamic_cast<ArchiveTestNode*>(in3.ReadObject(nullptr)), nullptr);
    ZRBaseObject* entity = in3.ReadObject(RUNTIME_CLASS(ZREntity));
    EXPECT_NE(dynamic_cast<ZREntity*>(entity), nullptr);
    delete entity;
}

TEST_F(ArchiveTest, UnreadableClassListStopsStoringIntoTheFile)
{
    WriteStreams(file,
                 {{"Classes", Concat({Word(0xFFFF), Word(1), Word(5), Text("Bogus"), Word(0)})},
                  {"Data", Text("keep")}});
    const Bytes before = FileBytes(file);
    try
    {
        ZRArchive archive(file.c_str(), 0, false, true);
        FAIL() << "opened";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
        EXPECT_EQ(e.m_strFileName, file);
    }
    EXPECT_EQ(FileBytes(file), before);
}

TEST_F(ArchiveTest, DamagedTagsAndClassesRaiseArchiveErrors)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        int cause;
        const CRuntimeClass* required = nullptr;
    } cases[] = {
        {"unregistered class", Concat({Word(0xFFFF), Word(1), Word(5), Text("Bogus")}),
         CArchiveException::badClass},
        {"name of 64 characters",
         Concat({Word(0xFFFF), Word(1), Word(64), Text(std::string(64, 'a'))}),
         CArchiveException::badClass},
        {"framework class", Concat({Word(0xFFFF), Word(1), Word(7), Text("CObject")}),
         CArchiveException::badClass},
        {"unknown object number", Word(5), CArchiveException::badIndex},
        {"unknown class number", Word(0x8003), CArchiveException::badIndex},
        {"class number naming an object", Concat({LeafRecord(), Dword(1), Word(0x8002)}),
         CArchiveException::badIndex},
        {"object number naming a class", Concat({LeafRecord(), Dword(1), Word(1)}),
         CArchiveException::badIndex},
        {"wrong kind", Concat({LeafRecord(), Dword(1)}), CArchiveException::badClass,
         RUNTIME_CLASS(ArchiveTestNode)},
        {"known object of the wrong kind", Concat({LeafRecord(), Dword(1), Word(2)}),
         CArchiveException::badClass, RUNTIME_CLASS(ArchiveTestLeaf)},
        {"truncated record", Concat({Word(0xFFFF), Word(1), Word(15), Text("Archive")}),
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
    {
        WriteStreams(file, {{"s", c.bytes}});
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream s("s", archive, 9);
        try
        {
            // Reads until the damage: the first object may be sound.
            for (int i = 0; i < 3; ++i)
            {
                s.ReadObject(c.required); // freed by the fixture
                // The second read of the last case asks for a class its object is not of.
                if (c.required == RUNTIME_CLASS(ArchiveTestLeaf))
                    s.ReadObject(RUNTIME_CLASS(ArchiveTestNode));
            }
            FAIL() << c.what;
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
            EXPECT_EQ(e.m_strFileName, file) << c.what;
        }
    }
}

TEST_F(ArchiveTest, ReferencesAcrossStreams)
{
    ArchiveTestLeaf leaf;
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        ZRIOStream objects("Objects", archive, 0);
        ZRIOStream refs("Refs", archive, 0);
        objects << &leaf;
        refs.WriteReference(objects, &leaf);
        refs.WriteReference(objects, nullptr);
    }
    EXPECT_EQ(ReadStreamBytes(file, "Refs"), Concat({Word(0x8002), Word(0x8000)}));

    ZRArchive archive(file.c_str(), 9, false, false);
    ZRIOStream objects("Objects", archive, 9);
    ZRIOStream refs("Refs", archive, 9);
    std::unique_ptr<ZRBaseObject> read(objects.ReadObject(nullptr));
    ZRBaseObject* found = nullptr;
    refs.ReadReference(objects, found, true);
    EXPECT_EQ(found, read.get());
    EXPECT_THROW(refs.ReadReference(objects, found, true), CArchiveException);
}

TEST_F(ArchiveTest, EntityRecordCarriesTheFileVersion)
{
    struct Store
    {
        int archiveVersion;
        uint32_t written;
    } stores[] = {{81, 81}, {-1, 5}, {79, 5}, {80, 80}};
    for (const Store& c : stores)
    {
        ZREntity entity;
        entity.SetFlag(5, true);
        {
            ZRArchive archive(file.c_str(), 0, true, false);
            if (c.archiveVersion != -1)
                archive.SetFileVersion(unsigned(c.archiveVersion));
            ZRIOStream s("e", archive, 0);
            entity.Serialize(archive, s);
        }
        EXPECT_EQ(ReadStreamBytes(file, "e"), Concat({Dword(c.written), Dword(0x22)}))
            << c.archiveVersion;
    }
    struct Load
    {
        uint32_t stored;
        unsigned archiveAfter;
    } loads[] = {{6, 90}, {5, 73}, {79, 73}, {81, 81}, {85, 85}};
    for (const Load& c : loads)
    {
        WriteStreams(file, {{"e", Concat({Dword(c.stored), Dword(0x4)})}});
        ZRArchive archive(file.c_str(), 9, false, false);
        archive.SetFileVersion(90);
        ZRIOStream s("e", archive, 9);
        ZREntity entity;
        entity.Serialize(archive, s);
        EXPECT_EQ(archive.GetFileVersion(), c.archiveAfter) << c.stored;
        EXPECT_EQ(entity.Version(), int(c.stored));
        EXPECT_TRUE(entity.Flag(2));
        EXPECT_FALSE(entity.IsDirty());
    }
}

TEST_F(ArchiveTest, FlagsVersionAndStreamNames)
{
    ZRArchive archive(file.c_str(), 0, true, false);
    EXPECT_FALSE(archive.IsFileVersionValid());
    EXPECT_EQ(archive.GetFileVersion(), 0xFFFFFFFFu);
    archive.SetFlag(31, true);
    EXPECT_TRUE(archive.IsFlag(31));
    EXPECT_THROW(archive.IsFlag(32), std::out_of_range);
    EXPECT_THROW(archive.SetFlag(32, true), std::out_of_range);
    EXPECT_TRUE(archive.IsStoring());
    EXPECT_FALSE(archive.IsByteSwapping() == 0);

    {
        ZRIOStream s("Bitmaps\\pic_BMP", archive, 0);
        s << 1;
    }
    EXPECT_TRUE(archive.IsStream("Bitmaps\\pic", "_BMP"));
    EXPECT_FALSE(archive.IsStream("Bitmaps\\none", "_BMP"));
    ZRString name;
    EXPECT_TRUE(archive.GetUniqueStreamName("Bitmaps\\", name, "BMP"));
    EXPECT_TRUE(name.Right(4) == "_BMP");
    EXPECT_FALSE(archive.IsStream("Bitmaps\\", name));
}

TEST_F(ArchiveTest, NestingDeeperThanTheLimitIsRefused)
{
    // Nodes each holding one child node, far deeper than any project.
    Bytes bytes = Concat({Word(0xFFFF), Word(1), Word(15), Text("ArchiveTestNode")});
    const Bytes body = Concat(
        {Bytes{0}, Dword(0), Dword(0), Dword(0), Dword(0), Dword(0), Dword(0), Dword(0), Word(1)});
    for (int i = 0; i < 5000; ++i)
        bytes = Concat({bytes, body, Word(0x8001)});
    WriteStreams(file, {{"s", bytes}});
    ZRArchive archive(file.c_str(), 9, false, false);
    ZRIOStream s("s", archive, 9);
    EXPECT_THROW(s.ReadObject(nullptr), CArchiveException);
}

TEST_F(ArchiveTest, StoreCutShortByAnExceptionLeavesThePreviousFile)
{
    ArchiveTestLeaf leaf;
    {
        ZRArchive archive(file.c_str(), 0, true, true);
        ZRIOStream s("Objects", archive, 0);
        s << &leaf;
    }
    const Bytes before = FileBytes(file);
    try
    {
        ZRArchive archive(file.c_str(), 0, false, true);
        ZRIOStream s("Objects", archive, 0);
        ZRIOStream more("Sub\\More", archive, 0);
        s << &leaf << ZRString("half");
        more << 1;
        throw std::runtime_error("cut short");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(FileBytes(file), before);
    ZRArchive archive(file.c_str(), 0, false, true);
    archive.Abandon();
    EXPECT_FALSE(archive.Close());
    EXPECT_EQ(FileBytes(file), before);
}
