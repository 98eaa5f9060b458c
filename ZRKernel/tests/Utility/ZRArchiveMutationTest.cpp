// The archive reader against a few thousand damaged project files: mutated stream contents and
// mutated compound files must give framework errors, never a crash, a hang or another error.
#include "ArchiveTestUtil.h"
#include "CException.h"
#include "PlatformLog.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace zr::test;

namespace
{
void DiscardLog(const std::string&) {}

// Writes the reference project: a tree of nodes and leaves with back references, and a
// stream of references into it.
void WriteProject(const std::string& file)
{
    std::vector<std::unique_ptr<ZRBaseObject>> owned;
    auto* root = new ArchiveTestNode;
    owned.emplace_back(root);
    root->name = "Raum Größe";
    for (int i = 0; i < 6; ++i)
    {
        auto* child = new ArchiveTestNode;
        owned.emplace_back(child);
        child->name.Format("child %d", i);
        child->value = i;
        child->weight = i * 0.5;
        for (int j = 0; j < 3; ++j)
        {
            auto* leaf = new ArchiveTestLeaf;
            owned.emplace_back(leaf);
            leaf->number = i * 10 + j;
            child->children.push_back(leaf);
        }
        child->partner = root;
        root->children.push_back(child);
    }
    ZRArchive archive(file.c_str(), 0, true, true);
    ZRIOStream objects("Objects", archive, 0);
    objects << root;
    ZRIOStream refs("Refs", archive, 0);
    for (auto& object : owned)
        refs.WriteReference(objects, object.get());
    refs << ZRString(std::string(300, 'x').c_str());
    refs.WriteCount(70000);
}

// Reads everything the reference project holds; framework errors end the reading. True when
// everything was read.
bool ReadProject(const std::string& file)
{
    bool complete = false;
    try
    {
        ZRArchive archive(file.c_str(), 9, false, true);
        ZRIOStream objects("Objects", archive, 9);
        for (int i = 0; i < 100 && objects.GetRemaining() > 0; ++i)
            objects.ReadObject(nullptr);
        ZRIOStream refs("Refs", archive, 9);
        ZRBaseObject* object = nullptr;
        for (int i = 0; i < 25; ++i)
            refs.ReadReference(objects, object, false);
        ZRString text;
        refs >> text;
        complete = refs.ReadCount() == 70000;
    }
    catch (const CException&)
    {
    }
    ArchiveTestNode::DeleteAll();
    return complete;
}

void Mutate(Bytes& bytes, std::mt19937& random)
{
    if (bytes.empty())
        return;
    const int ops = 1 + int(random() % 3);
    for (int op = 0; op < ops && !bytes.empty(); ++op)
    {
        const size_t at = random() % bytes.size();
        switch (random() % 6)
        {
        case 0:
            bytes[at] ^= uint8_t(1u << (random() % 8));
            break;
        case 1:
        {
            static const uint8_t values[] = {0x00, 0xFF, 0x7F, 0x80, 0xFE, 0x01};
            bytes[at] = values[random() % 6];
            break;
        }
        case 2:
            bytes.resize(at);
            break;
        case 3:
            bytes[at] = uint8_t(random());
            break;
        case 4:
        {
            const size_t n = std::min<size_t>(1 + random() % 16, bytes.size() - at);
            bytes.insert(bytes.begin() + long(at), bytes.begin() + long(at),
                         bytes.begin() + long(at + n));
            break;
        }
        default:
            bytes.erase(bytes.begin() + long(at));
            break;
        }
    }
}
} // namespace

TEST(ArchiveMutationTest, DamagedFilesGiveFrameworkErrorsOnly)
{
    TempFolder dir;
    const std::string reference = dir.File("reference.t3d");
    const std::string damaged = dir.File("damaged.t3d");
    WriteProject(reference);
    const std::vector<std::pair<std::string, Bytes>> streams = {
        {"Classes", ReadStreamBytes(reference, "Classes")},
        {"Objects", ReadStreamBytes(reference, "Objects")},
        {"Refs", ReadStreamBytes(reference, "Refs")},
    };
    const Bytes whole = FileBytes(reference);

    // The reference itself reads without error.
    {
        ZRArchive archive(reference.c_str(), 9, false, true);
        ZRIOStream objects("Objects", archive, 9);
        auto* root = dynamic_cast<ArchiveTestNode*>(objects.ReadObject(nullptr));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->children.size(), 6u);
        EXPECT_EQ(root->name, ZRString("Raum Größe"));
        ArchiveTestNode::DeleteAll();
    }
    EXPECT_TRUE(ReadProject(reference));

    zr::SetPlatformLogSink(DiscardLog);
    std::mt19937 random(20261217);
    const auto start = std::chrono::steady_clock::now();
    int runs = 0;
    int complete = 0;
    for (; runs < 3000; ++runs)
    {
        if (runs % 6 == 5)
        {
            // The compound file itself damaged.
            Bytes bytes = whole;
            Mutate(bytes, random);
            WriteFileBytes(damaged, bytes);
        }
        else
        {
            auto mutated = streams;
            Mutate(mutated[runs % 3].second, random);
            WriteStreams(damaged, mutated);
        }
        try
        {
            complete += ReadProject(damaged) ? 1 : 0;
        }
        catch (const std::exception& e)
        {
            zr::SetPlatformLogSink(nullptr);
            FAIL() << "run " << runs << ": " << e.what();
        }
    }
    zr::SetPlatformLogSink(nullptr);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("runs", runs);
    // Some damage lies where nothing checks it (inside texts and numbers).
    EXPECT_GT(complete, 0);
    EXPECT_LT(complete, runs / 2);
    EXPECT_LT(seconds, 60.0);
}
