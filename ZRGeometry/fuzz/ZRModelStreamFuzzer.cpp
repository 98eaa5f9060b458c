// libFuzzer target of the geometry, solid and model readers: after a first byte that chooses
// the reader, arbitrary bytes split into the streams of a project file (class list, records,
// geometry streams), read through the project archive.
#include "CException.h"
#include "FuzzScratch.h"
#include "RegistryInfo.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRPhdScan.h"
#include "Solid/ZRShel.h"
#include "Solid/ZRTexCoord.h"
#include "ZRArchive.h"
#include "ZRCube.h"
#include "ZRGeoCircle.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRGeoLine.h"
#include "ZRIOStream.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRPolygon.h"
#include "ZRPropertyColl.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The streams of one input follow one another behind this marker.
const std::string kMarker = "--GEOSEG--";
constexpr size_t kMaxGeometryStreams = 8;

const std::string& Folder()
{
    static const std::string folder = zr::fuzz::MakeScratchFolder("zrmodelfuzz");
    return folder;
}

const std::string& File()
{
    static const std::string file = Folder() + "/project.t3d";
    return file;
}

// The readers, by the first byte's remainder; its quotient picks the file version claimed.
enum Reader
{
    LayerWithClasses,
    LayerInline,
    Solid,
    Model,
    ReaderCount
};

// The stream names of a reader's segments, in order; the geometry streams follow.
std::vector<std::string> Names(Reader reader)
{
    switch (reader)
    {
    case LayerWithClasses:
        return {"Classes", "S"};
    case LayerInline:
    case Solid:
        return {"S"};
    default:
        return {"Classes", "\\ModelInfo", "\\GDMObjects", "\\IIMObjects"};
    }
}

bool UsesClassStream(Reader reader)
{
    return reader == LayerWithClasses || reader == Model;
}

std::vector<std::string> Split(const std::string& input)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;)
    {
        const size_t at = input.find(kMarker, from);
        parts.push_back(input.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return parts;
        from = at + kMarker.size();
    }
}

std::string Join(const std::vector<std::string>& parts)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? kMarker : std::string()) + parts[i];
    return out;
}

std::string GeometryStream(size_t index)
{
    return "\\Geometries\\" + std::to_string(index + 1);
}

void WriteRaw(ZRArchive& archive, const std::string& name, const std::string& bytes)
{
    ZRIOStream stream(ZRString(name.c_str()), archive, 0);
    if (!bytes.empty())
        stream.Write(bytes.data(), unsigned(bytes.size()));
}

std::string ReadRaw(ZRArchive& archive, const std::string& name)
{
    ZRIOStream stream(ZRString(name.c_str()), archive, archive.GetMode());
    std::string bytes(size_t(stream.GetLength()), '\0');
    if (!bytes.empty())
        stream.Read(bytes.data(), unsigned(bytes.size()));
    return bytes;
}

std::unique_ptr<ZRModel> FreshModel()
{
    auto model = std::make_unique<ZRModel>();
    model->Initialize(nullptr);
    return model;
}

// What is read is used as geometry is: copied, scanned and dropped with its model.
void Exercise(ZRGeoLayer& layer)
{
    ZRGeoGroup copies;
    for (ZRGeoBase* node = layer.FirstGeo(); node; node = node->NextGeo())
        node->Duplicate(&copies, true);
}

void Read(Reader reader, unsigned fileVersion)
{
    const bool classes = UsesClassStream(reader);
    if (reader == Model)
    {
        {
            auto model = FreshModel();
            ZRArchive archive(File().c_str(), 9, false, classes);
            bool geometry = false, objects = false;
            model->Recover(archive, geometry, objects);
        }
        auto model = FreshModel();
        ZRArchive archive(File().c_str(), 9, false, classes);
        model->Serialize(archive);
        return;
    }
    ZRArchive archive(File().c_str(), 9, false, classes);
    archive.SetFileVersion(fileVersion);
    ZRIOStream stream("S", archive, 9);
    if (reader == Solid)
    {
        ZRGeoBody body(static_cast<ZREntity*>(nullptr));
        body.Serialize(archive, stream);
        ZRPhdScan scan;
        body.ScanTopology(scan);
        body.Volume();
        ZRGeoBody copy(nullptr, &body);
        return;
    }
    auto model = FreshModel();
    model->EntLayer()->Serialize(archive, stream);
    Exercise(*model->EntLayer());
}

// A scene of boxes (two sharing one body, one with texture coordinates), a sheet, a group, a
// line and a circle, whose geometry streams are named "1", "2" ... in object order.
std::unique_ptr<ZRModel> Scene()
{
    auto model = FreshModel();
    auto box = [&model](const char* name, double x, ZRObject* parent)
    {
        auto* object = new ZRObject(model.get(), parent, nullptr, name, true);
        auto* body = new ZRGeoBody(model->GeoLayer());
        body->BuildSolid(ZRCube(ZRPoint3D(x, 0, 0), ZRPoint3D(x + 1, 2, 3)));
        body->Update();
        *object->Geo() = body;
        object->Update(true);
        return object;
    };
    ZRObject* a = box("A", 0, nullptr);
    ZRShel* s = static_cast<ZRGeoBody*>(a->Geo()->RefGeo())->shels.first;
    auto* t = new ZRTexCoord(s, ZRPoint2D(0.5, 0.25));
    for (ZRHalf* h : s->faces.first->loops.first->Halves())
    {
        h->texCoord = t;
        t->half = h;
    }
    auto* b = new ZRObject(model.get(), nullptr, nullptr, "B", true);
    *b->Geo() = a->Geo()->RefGeo();
    b->Geo()->AddHandle(ZRPoint3D(1, 1, 1), "corner");
    b->Geo()->AddPropCollection("Custom")->Add("Width", 3.5);
    auto* sheet = new ZRObject(model.get(), nullptr, nullptr, "Sheet", true);
    auto* lamina = new ZRGeoBody(model->GeoLayer());
    ZRPolygon triangle;
    triangle.Add(ZRPoint3D(0, 0, 0));
    triangle.Add(ZRPoint3D(1, 0, 0));
    triangle.Add(ZRPoint3D(0, 1, 0));
    lamina->BuildSingleFaceBody(triangle);
    *sheet->Geo() = lamina;
    auto* group = new ZRObject(model.get(), nullptr, nullptr, "G", true);
    *group->Geo() = new ZRGeoGroup(model->GeoLayer());
    box("G1", 5, group);
    group->Update(true);
    auto* walls = new ZRLayer(model.get(), "Walls");
    model->AddLayer(walls, "Walls", false);
    const ZRPoint3D points[3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    *(new ZRObject(model.get(), walls, nullptr, "Line", true))->Geo() =
        new ZRGeoLine(model->GeoLayer(), 3, points, false);
    bool ok = true;
    auto* circle = new ZRGeoCircle(model->GeoLayer(), &points[0], 2.0, 0, 0, true, &ok);
    *(new ZRObject(model.get(), walls, nullptr, "Circle", true))->Geo() = circle;
    ZRPropertyColl vars("Vars");
    vars.Add("Height", 2.5);
    model->SetGlobalVarProperties(&vars);

    size_t next = 0;
    for (ZRModel::LayerIterator layer = model->EnumLayers(); *layer; ++layer)
        for (ZRModel::TreeIterator it(*layer, false); *it; ++it)
        {
            ZRGeoBase* geometry = it->Geo() ? it->Geo()->RefGeo() : nullptr;
            if (geometry && !geometry->IsUserGroup() && geometry->StreamName().IsEmpty())
                geometry->SetStreamName(std::to_string(++next).c_str());
        }
    return model;
}

void WriteSeed(const std::string& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
    {
        std::fprintf(stderr, "cannot write the seed %s/%s\n", folder.c_str(), name.c_str());
        std::exit(1);
    }
}

// Records of the writers, each behind its first byte.
void WriteSeeds(const std::string& folder)
{
    auto model = Scene();
    {
        ZRArchive archive(File().c_str(), 0, true, true);
        model->Serialize(archive);
        archive.Close();
    }
    std::vector<std::string> geometries;
    std::string layer, classes, info, entities, objects;
    {
        ZRArchive archive(File().c_str(), 9, false, true);
        for (size_t i = 0; i < kMaxGeometryStreams && archive.IsStream(GeometryStream(i).c_str(), "");
             ++i)
            geometries.push_back(ReadRaw(archive, GeometryStream(i)));
        info = ReadRaw(archive, "\\ModelInfo");
        entities = ReadRaw(archive, "\\GDMObjects");
        objects = ReadRaw(archive, "\\IIMObjects");
    }
    {
        ZRArchive archive(File().c_str(), 9, false, false);
        classes = ReadRaw(archive, "Classes");
    }
    auto with = [&geometries](std::vector<std::string> parts)
    {
        parts.insert(parts.end(), geometries.begin(), geometries.end());
        return Join(parts);
    };
    WriteSeed(folder, "layer-classes", std::string(1, char(LayerWithClasses)) +
                                           with({classes, entities}));
    WriteSeed(folder, "model", std::string(1, char(Model)) +
                                   with({classes, info, entities, objects}));

    // The entity layer and a body written inline, without class stream.
    for (ZRGeoBase* e = model->EntLayer()->FirstGeo(); e; e = e->NextGeo())
        e->SetSaveGeoEntity(true);
    {
        ZRArchive archive(File().c_str(), 0, true, false);
        archive.SetFileVersion(81);
        ZRIOStream stream("S", archive, 0);
        model->EntLayer()->SerializeFilter(archive, stream);
    }
    {
        ZRArchive archive(File().c_str(), 9, false, false);
        layer = ReadRaw(archive, "S");
    }
    WriteSeed(folder, "layer-inline", std::string(1, char(LayerInline)) + layer);
    auto* body = static_cast<ZRGeoBody*>(model->FindLayer("Default")->FirstObj()->Geo()->RefGeo());
    for (unsigned version : {81u, 79u})
    {
        {
            ZRArchive archive(File().c_str(), 0, true, false);
            archive.SetFileVersion(version);
            ZRIOStream stream("S", archive, 0);
            body->Serialize(archive, stream);
        }
        ZRArchive archive(File().c_str(), 9, false, false);
        const char first = char(Solid + (version == 81 ? 0 : ReaderCount));
        WriteSeed(folder, "solid-" + std::to_string(version),
                  std::string(1, first) + ReadRaw(archive, "S"));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Settings go to a store of the scratch folder, never to the user's.
    ::setenv("ZR_REGISTRY", (Folder() + "/registry.db").c_str(), 1);
    RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
    const char* seeds = std::getenv("ZR_FUZZ_SEEDS");
    if (seeds && *seeds)
    {
        std::error_code ec;
        std::filesystem::create_directories(seeds, ec);
        WriteSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const auto reader = Reader(data[0] % ReaderCount);
    const unsigned version = (data[0] / ReaderCount) % 2 ? 79u : 81u;
    const std::vector<std::string> parts =
        Split(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    const std::vector<std::string> names = Names(reader);
    try
    {
        ZRArchive archive(File().c_str(), 0, true, false);
        for (size_t i = 0; i < parts.size() && i < names.size() + kMaxGeometryStreams; ++i)
            WriteRaw(archive, i < names.size() ? names[i] : GeometryStream(i - names.size()),
                     parts[i]);
        archive.Close();
    }
    catch (const CException&)
    {
        return 0;
    }
    try
    {
        Read(reader, version);
    }
    catch (const CException&)
    {
        // A damaged stream raises the archive's error: the reader's answer to bad bytes.
    }
    return 0;
}
