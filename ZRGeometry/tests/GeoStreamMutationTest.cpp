// Scope: the geometry and model readers on a few thousand damaged streams: records written by
// the writers (entity layers with and without class stream, solids, whole model files), each
// mutated a few bytes at a time by a seeded generator, and read back. The readers must answer
// with an archive error or a result, never crash, hang or leak (the address sanitizer build of
// this test checks the last two).
#include "ByteHelpers.h"
#include "ModelTestSupport.h"

#include "CException.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRPhdScan.h"
#include "Solid/ZRShel.h"
#include "Solid/ZRTexCoord.h"
#include "TempFolder.h"
#include "ZRArchive.h"
#include "ZRGeoCircle.h"
#include "ZRGeoLine.h"
#include "ZRIOStream.h"
#include "ZRLayer.h"
#include "ZRPolygon.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using zr::test::Bytes;

namespace
{

Bytes ReadStream(ZRArchive& archive, const char* name)
{
    ZRIOStream stream(name, archive, archive.GetMode());
    Bytes bytes(size_t(stream.GetLength()));
    if (!bytes.empty())
        stream.Read(bytes.data(), unsigned(bytes.size()));
    return bytes;
}

void WriteStream(ZRArchive& archive, const std::string& name, const Bytes& bytes)
{
    ZRIOStream stream(ZRString(name.c_str()), archive, archive.GetMode());
    if (!bytes.empty())
        stream.Write(bytes.data(), unsigned(bytes.size()));
}

// One to four changes: a byte set to a random, small or extreme value, a run of bytes
// repeated or removed, or the end cut off.
Bytes Mutate(Bytes b, std::mt19937& random)
{
    auto pick = [&random](size_t n) { return n ? size_t(random() % n) : 0; };
    const int changes = 1 + int(random() % 4);
    for (int i = 0; i < changes && !b.empty(); ++i)
    {
        const size_t at = pick(b.size());
        switch (random() % 6)
        {
        case 0:
            b[at] = uint8_t(random());
            break;
        case 1:
            b[at] = uint8_t(random() % 4);
            break;
        case 2:
            b[at] = 0xFF;
            break;
        case 3:
        {
            const size_t n = 1 + pick(std::min<size_t>(64, b.size() - at));
            b.insert(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at),
                     b.begin() + std::ptrdiff_t(at + n));
            break;
        }
        case 4:
        {
            const size_t n = 1 + pick(std::min<size_t>(64, b.size() - at));
            b.erase(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + n));
            break;
        }
        default:
            b.resize(at);
            break;
        }
    }
    return b;
}

class GeoStreamMutationTest : public zr::test::ModelTest
{
protected:
    // Boxes (two sharing a body, one with texture coordinates), a lamina, a group of two
    // boxes, a line and a circle in a second layer, handles and property collections.
    void BuildScene()
    {
        ZRObject* a = Box("A", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 2, 3));
        ZRObject* b = Leaf("B");
        *b->Geo() = a->Geo()->RefGeo();
        b->Translate(ZRPoint3D(5, 0, 0), false, 0, nullptr, true);
        b->Geo()->AddHandle(ZRPoint3D(1, 1, 1), "corner");
        b->Geo()->AddHandle(ZRPoint3D(2, 1, 1), nullptr);
        b->Geo()->AddPropCollection("Custom")->Add("Width", 3.5);
        auto* body = static_cast<ZRGeoBody*>(a->Geo()->RefGeo());
        ZRShel* s = body->shels.first;
        auto* t = new ZRTexCoord(s, ZRPoint2D(0.5, 0.5));
        for (ZRHalf* h : s->faces.first->loops.first->Halves())
        {
            h->texCoord = t;
            t->half = h;
        }
        ZRObject* sheet = Leaf("Sheet");
        auto* lamina = new ZRGeoBody(model->GeoLayer());
        ZRPolygon square;
        for (const ZRPoint3D& p : {ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(1, 1, 0)})
            square.Add(p);
        lamina->BuildSingleFaceBody(square);
        *sheet->Geo() = lamina;
        ZRObject* group = Group("G");
        Box("G1", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), group);
        Box("G2", ZRPoint3D(2, 0, 0), ZRPoint3D(3, 1, 1), group);
        auto* walls = new ZRLayer(model.get(), "Walls");
        model->AddLayer(walls, "Walls", false);
        const ZRPoint3D points[3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
        *(new ZRObject(model.get(), walls, nullptr, "Line", true))->Geo() =
            new ZRGeoLine(model->GeoLayer(), 3, points, false);
        bool ok = true;
        *(new ZRObject(model.get(), walls, nullptr, "Circle", true))->Geo() =
            new ZRGeoCircle(model->GeoLayer(), &points[1], 1.5, 0, 0, true, &ok);
        ZRPropertyColl vars("Vars");
        vars.Add("Height", 2.5);
        model->SetGlobalVarProperties(&vars);
    }

    void Save(const std::string& path)
    {
        const unsigned seed = 99;
        ZRModel::SetStreamNameSeed(&seed);
        {
            ZRArchive archive(path.c_str(), 0, true, true);
            model->Serialize(archive);
            ASSERT_TRUE(archive.Close());
        }
        ZRModel::SetStreamNameSeed(nullptr);
    }

    std::unique_ptr<ZRModel> Fresh()
    {
        auto fresh = std::make_unique<ZRModel>();
        fresh->Initialize(nullptr);
        return fresh;
    }

    zr::test::TempFolder folder;
    std::mt19937 random{20240611u};
};

} // namespace

// The entity layer's record (in "\GDMObjects") mutated, with the file's class stream and
// geometry streams intact, and the same layer written inline without a class stream.
TEST_F(GeoStreamMutationTest, EntityLayersOfDamagedStreamsReadOrFail)
{
    BuildScene();
    const std::string project = folder.File("project.t3d");
    Save(project);
    Bytes entities;
    {
        ZRArchive archive(project.c_str(), 9, false, true);
        entities = ReadStream(archive, "\\GDMObjects");
    }
    const std::string inlineFile = folder.File("inline.t3d");
    Bytes inlineEntities;
    {
        for (ZRGeoBase* e = model->EntLayer()->FirstGeo(); e; e = e->NextGeo())
            e->SetSaveGeoEntity(true);
        ZRArchive archive(inlineFile.c_str(), 0, true, false);
        archive.SetFileVersion(81);
        ZRIOStream stream("S", archive, 0);
        model->EntLayer()->SerializeFilter(archive, stream);
    }
    {
        ZRArchive archive(inlineFile.c_str(), 9, false, false);
        inlineEntities = ReadStream(archive, "S");
    }

    constexpr int kPerFile = 1000;
    int failed = 0, read = 0;
    for (const bool classStream : {true, false})
    {
        const std::string& path = classStream ? project : inlineFile;
        const Bytes& seed = classStream ? entities : inlineEntities;
        {
            ZRArchive archive(path.c_str(), 0, false, classStream);
            for (int i = 0; i < kPerFile; ++i)
                WriteStream(archive, "M" + std::to_string(i), Mutate(seed, random));
            ASSERT_TRUE(archive.Close());
        }
        ZRArchive archive(path.c_str(), 9, false, classStream);
        for (int i = 0; i < kPerFile; ++i)
        {
            auto fresh = Fresh();
            ZRIOStream stream(ZRString(("M" + std::to_string(i)).c_str()), archive, 9);
            try
            {
                fresh->EntLayer()->Serialize(archive, stream);
                ++read;
                // What was read copies and goes like any geometry.
                ZRGeoGroup copies;
                for (ZRGeoBase* e = fresh->EntLayer()->FirstGeo(); e; e = e->NextGeo())
                    e->Duplicate(&copies, true);
            }
            catch (const CException&)
            {
                ++failed;
            }
            fresh->FlushGeoMap();
        }
    }
    // Both answers occur: the mutations reach past the record's checks and into them.
    EXPECT_GT(failed, 100);
    EXPECT_GT(read, 100);
}

TEST_F(GeoStreamMutationTest, SolidsOfDamagedStreamsReadOrFail)
{
    ZRGeoBody box(static_cast<ZREntity*>(nullptr));
    box.BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1)));
    box.Update();
    ZRShel* s = box.shels.first;
    for (ZRFace* f = s->faces.first; f; f = f->next)
        for (ZRHalf* h : f->loops.first->Halves())
        {
            h->texCoord = new ZRTexCoord(s, ZRPoint2D(h->vert->point.x, h->vert->point.y));
            h->texCoord->half = h;
        }
    const std::string path = folder.File("solids.t3d");
    Bytes seeds[2];
    {
        ZRArchive archive(path.c_str(), 0, true, false);
        for (unsigned version : {81u, 79u})
        {
            archive.SetFileVersion(version);
            ZRIOStream stream(version == 81 ? "S81" : "S79", archive, 0);
            box.Serialize(archive, stream);
        }
    }
    {
        ZRArchive archive(path.c_str(), 9, false, false);
        seeds[0] = ReadStream(archive, "S81");
        seeds[1] = ReadStream(archive, "S79");
    }
    constexpr int kCount = 1000;
    {
        ZRArchive archive(path.c_str(), 0, false, false);
        for (int i = 0; i < kCount; ++i)
            WriteStream(archive, "M" + std::to_string(i), Mutate(seeds[i % 2], random));
        ASSERT_TRUE(archive.Close());
    }
    int read = 0, failed = 0;
    ZRArchive archive(path.c_str(), 9, false, false);
    for (int i = 0; i < kCount; ++i)
    {
        ZRGeoBody back(static_cast<ZREntity*>(nullptr));
        ZRIOStream stream(ZRString(("M" + std::to_string(i)).c_str()), archive, 9);
        try
        {
            back.Serialize(archive, stream);
            ++read;
            // A body read from damaged bytes, broken or not, still answers these.
            ZRPhdScan scan;
            back.ScanTopology(scan);
            back.Volume();
            back.SurfaceArea();
            ZRGeoBody copy(nullptr, &back);
        }
        catch (const CException&)
        {
            ++failed;
            EXPECT_EQ(back.shels.count, 0);
        }
    }
    EXPECT_GT(failed, 100);
    EXPECT_GT(read, 20);
}

// Whole files with "\GDMObjects" or "\IIMObjects" damaged: loading fails or succeeds, and
// recovering always answers.
TEST_F(GeoStreamMutationTest, ModelsOfDamagedFilesLoadOrFailAndRecoverAnswers)
{
    BuildScene();
    const std::string path = folder.File("model.t3d");
    Save(path);
    Bytes streams[2];
    {
        ZRArchive archive(path.c_str(), 9, false, true);
        streams[0] = ReadStream(archive, "\\GDMObjects");
        streams[1] = ReadStream(archive, "\\IIMObjects");
    }
    const char* names[2] = {"\\GDMObjects", "\\IIMObjects"};
    int loaded = 0;
    for (int i = 0; i < 200; ++i)
    {
        const int which = i % 2;
        {
            ZRArchive archive(path.c_str(), 0, false, true);
            WriteStream(archive, names[which], Mutate(streams[which], random));
            ASSERT_TRUE(archive.Close());
        }
        {
            auto fresh = Fresh();
            ZRArchive archive(path.c_str(), 9, false, true);
            try
            {
                fresh->Serialize(archive);
                ++loaded;
            }
            catch (const CException&)
            {
            }
        }
        {
            auto fresh = Fresh();
            ZRArchive archive(path.c_str(), 9, false, true);
            bool geometry = false, objects = false;
            EXPECT_TRUE(fresh->Recover(archive, geometry, objects));
        }
        {
            ZRArchive restore(path.c_str(), 0, false, true);
            WriteStream(restore, names[which], streams[which]);
            ASSERT_TRUE(restore.Close());
        }
    }
    EXPECT_GT(loaded, 10);
}
