// Scope: the model's streams of a project file: what "\IIMObjects" and "\ModelInfo" hold, files
// of later and older versions, global variables, materials, objects of plug-ins that are not
// installed, recovery of a damaged file, and the round trip of a whole scene, checked with
// olefile.
#include "ModelTestSupport.h"

#include "ByteHelpers.h"
#include "CException.h"
#include "CrossCheck.h"
#include "LogCapture.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRShel.h"
#include "TempFolder.h"
#include "ZRAngle.h"
#include "ZRArchive.h"
#include "ZRGeoCircle.h"
#include "ZRGeoLine.h"
#include "ZRIOStream.h"
#include "ZRLayer.h"
#include "ZRModmat.h"
#include "ZRPolygon.h"
#include "ZRPropertyColl.h"
#include "ZRStdAttribs.h"
#include "ZRWinError.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using zr::test::Bytes;

namespace
{

constexpr unsigned kSeed = 4711;

void Save(ZRModel& model, const std::string& path)
{
    ZRModel::SetStreamNameSeed(&kSeed);
    {
        ZRArchive archive(path.c_str(), 0, true, true);
        model.Serialize(archive);
        EXPECT_TRUE(archive.Close());
    }
    ZRModel::SetStreamNameSeed(nullptr);
}

std::unique_ptr<ZRModel> Load(const std::string& path)
{
    auto model = std::make_unique<ZRModel>();
    model->Initialize(nullptr);
    ZRArchive archive(path.c_str(), 9, false, true);
    model->Serialize(archive);
    return model;
}

Bytes StreamBytes(const std::string& path, const char* name)
{
    ZRArchive archive(path.c_str(), 9, false, true);
    ZRIOStream stream(name, archive, 9);
    Bytes bytes(size_t(stream.GetLength()));
    if (!bytes.empty())
        stream.Read(bytes.data(), unsigned(bytes.size()));
    return bytes;
}

// Replaces (or, with null bytes, deletes) one stream of an existing project file.
void Rewrite(const std::string& path, const char* name, const Bytes* bytes)
{
    ZRArchive archive(path.c_str(), 0, false, true);
    if (!bytes)
        archive.DeleteStream(name);
    else
    {
        ZRIOStream stream(name, archive, 0);
        if (!bytes->empty())
            stream.Write(bytes->data(), unsigned(bytes->size()));
    }
    EXPECT_TRUE(archive.Close());
}

// Every stream of a compound file as olefile reads it: path (storages joined by '/') to bytes
// in hex.
std::map<std::string, std::string> OlefileStreams(const std::string& path)
{
    int status = -1;
    const std::string out = zr::test::RunProgram(
        {zr::test::Python(), "-c",
         "import sys, olefile\n"
         "ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
         "for e in ole.listdir(streams=True, storages=False):\n"
         "    print('/'.join(e) + '\\t' + ole.openstream(e).read().hex())\n",
         path},
        status);
    EXPECT_EQ(status, 0);
    std::map<std::string, std::string> streams;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos)
            streams[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return streams;
}

std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", v);
    return text;
}

// What a scene holds, line by line: layers in order, each object of the tree with its class,
// library and class names, placement, the kind and measure of its geometry and the edge
// attributes of a solid.
void Describe(const ZRObject* object, int depth, std::vector<std::string>& out)
{
    std::string line(size_t(depth) * 2, ' ');
    line += std::string(static_cast<const char*>(object->GetName())) + " [" +
            object->GetRuntimeClass()->m_lpszClassName + "]";
    const ZRGeoEntity* entity = object->Geo();
    line += " " + std::string(static_cast<const char*>(entity->DllName())) + "/" +
            static_cast<const char*>(entity->ClassName());
    const ZRModmat m = entity->Transformation();
    for (unsigned short r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            line += " " + Number(m.RowPtr(r)[c]);
    if (const ZRGeoBase* geometry = entity->RefGeo())
    {
        line += std::string(" ") + geometry->GetRuntimeClass()->m_lpszClassName;
        if (const auto* body = dynamic_cast<const ZRGeoBody*>(geometry))
        {
            line += " volume " + Number(body->Volume());
            for (const ZRShel* s = body->shels.first; s; s = s->next)
                for (const ZREdge* e = s->edges.first; e; e = e->next)
                    line += " " + std::to_string(e->attribs.to_ulong());
        }
        line += " box " + Number(geometry->Extents().min.x) + " " +
                Number(geometry->Extents().max.x) + " " + Number(geometry->Extents().max.z);
    }
    out.push_back(line);
    for (const ZRObject* child = object->FirstChild(); child; child = child->NextObj())
        Describe(child, depth + 1, out);
}

std::vector<std::string> Describe(ZRModel& model)
{
    std::vector<std::string> out;
    for (ZRModel::LayerIterator layer = model.EnumLayers(); *layer; ++layer)
    {
        out.push_back("layer " + std::string(static_cast<const char*>(layer->Name())));
        for (const ZRObject* object = layer->FirstObj(); object; object = object->NextObj())
            Describe(object, 1, out);
    }
    for (unsigned i = 0; i < model.GetGlobalVarPropertiesCount(); ++i)
    {
        const ZRPropertyColl* coll = model.GetGlobalVarProperties(i);
        out.push_back("vars " + std::string(static_cast<const char*>(coll->Name())) + " " +
                      std::to_string(coll->Count()));
    }
    return out;
}

ZRObject* FindObject(ZRModel& model, const char* name)
{
    for (ZRModel::LayerIterator layer = model.EnumLayers(); *layer; ++layer)
        for (ZRModel::TreeIterator it(*layer, false); *it; ++it)
            if (it->GetName() == ZRString(name))
                return *it;
    return nullptr;
}

class ZRModelStreamTest : public zr::test::ModelTest
{
protected:
    ZRObject* InLayer(ZRLayer* layer, const char* name, ZRGeoBase* geometry)
    {
        auto* object = new ZRObject(model.get(), layer, nullptr, name, true);
        *object->Geo() = geometry;
        object->Update(true);
        return object;
    }

    // Boxes (two sharing one body), a prism, a revolution, a group of two boxes, a line and a
    // circle in a second layer, an object of a plug-in that is not installed, and two sets of
    // global variables.
    void BuildScene()
    {
        ZRObject* a = Box("Box A", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 2, 3));
        ZRObject* b = Leaf("Box B");
        *b->Geo() = a->Geo()->RefGeo();
        b->Translate(ZRPoint3D(10, 0, 0), false, 0, nullptr, true);
        ZRObject* c = Box("Box C", ZRPoint3D(0, 0, 5), ZRPoint3D(2, 2, 7));
        static_cast<ZRGeoBody*>(c->Geo()->RefGeo())->SetEdgeFlag(3u, ZREdgeProfile);
        c->Rotate(ZRAngle(0.5), ZRPoint3D(0, 0, 1), nullptr, false, 0, nullptr, true);

        const ZRPoint3D triangle[3] = {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}};
        InLayer(nullptr, "Prism",
                new ZRGeoBody(model->GeoLayer(), triangle, 3, 2.0, ZRPoint3D(),
                              ZRPoint3D(0, 0, 1), false, ZREdgeProfile, 0, 0, 0, 0, 0, 0));
        ZRPolygon profile;
        for (const ZRPoint3D& p : {ZRPoint3D(1, 0, 0), ZRPoint3D(2, 0, 0), ZRPoint3D(2, 0, 1),
                                   ZRPoint3D(1, 0, 1)})
            profile.Add(p);
        InLayer(nullptr, "Ring",
                new ZRGeoBody(model->GeoLayer(), profile, ZRPoint3D(), ZRPoint3D(0, 0, 1),
                              ZRPoint3D(1, 0, 0), 12, 360, 0, 0));

        ZRObject* group = Group("Group");
        Box("Child 1", ZRPoint3D(20, 0, 0), ZRPoint3D(21, 1, 1), group);
        Box("Child 2", ZRPoint3D(22, 0, 0), ZRPoint3D(23, 1, 1), group);
        group->Update(true);

        auto* walls = new ZRLayer(model.get(), "Walls");
        model->AddLayer(walls, "Walls", false);
        const ZRPoint3D polyline[3] = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}};
        InLayer(walls, "Line", new ZRGeoLine(model->GeoLayer(), 3, polyline, false));
        bool ok = true;
        const ZRPoint3D centre;
        InLayer(walls, "Circle", new ZRGeoCircle(model->GeoLayer(), &centre, 2.5, 0, 0, true, &ok));

        ZRObject* missing = Leaf("Missing");
        missing->Geo()->SetDllName("ZRMissing.dll");
        missing->Geo()->SetClassName("ZRMissingThing");

        ZRPropertyColl vars("Room");
        vars.Add("Height", 2.5);
        vars.Add("Name", "K\xC3\xBC" "che");
        model->SetGlobalVarProperties(&vars);
        ZRPropertyColl more("Counts");
        more.Add("Doors", 2);
        model->SetGlobalVarProperties(&more);
    }

    zr::test::TempFolder folder;
};

} // namespace

TEST_F(ZRModelStreamTest, ASceneSavedLoadedAndSavedAgainGivesTheSameStreams)
{
    BuildScene();
    const std::string first = folder.File("first.t3d");
    const std::string second = folder.File("second.t3d");
    Save(*model, first);

    auto loaded = Load(first);
    EXPECT_EQ(Describe(*loaded), Describe(*model));
    // The shared body is one node again.
    ZRObject* a = FindObject(*loaded, "Box A");
    ZRObject* b = FindObject(*loaded, "Box B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Geo()->RefGeo(), b->Geo()->RefGeo());
    EXPECT_EQ(a->Geo()->RefGeo()->RefCount(), 2);
    // The object of the missing plug-in is a plain object that keeps its names.
    ZRObject* missing = FindObject(*loaded, "Missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetRuntimeClass(), RUNTIME_CLASS(ZRObject));
    EXPECT_EQ(missing->Geo()->DllName(), ZRString("ZRMissing.dll"));
    EXPECT_EQ(missing->Geo()->ClassName(), ZRString("ZRMissingThing"));
    EXPECT_EQ(loaded->GetFileVersion(), 81);

    Save(*loaded, second);
    const auto streams = OlefileStreams(first);
    EXPECT_EQ(OlefileStreams(second), streams);
    // The names the model's streams have in the file.
    for (const char* name : {"ModelInfo", "GDMObjects", "IIMObjects", "Classes",
                             "GlobalVars/Info", "GlobalVars/Storage0", "GlobalVars/Storage1"})
        EXPECT_EQ(streams.count(name), 1u) << name;
    EXPECT_EQ(streams.count("GlobalVars/Storage2"), 0u);
    EXPECT_EQ(streams.count("Materials"), 0u);
    // One geometry stream per shared body and curve (the group stays in its entity).
    int geometries = 0;
    for (const auto& entry : streams)
        geometries += entry.first.rfind("Geometries/", 0) == 0;
    EXPECT_EQ(geometries, 8);
    // Our reader sees the bytes olefile sees.
    for (const char* name : {"ModelInfo", "GDMObjects", "IIMObjects"})
        EXPECT_EQ(zr::test::ToHex(StreamBytes(first, (std::string("\\") + name).c_str())),
                  streams.at(name))
            << name;
}

TEST_F(ZRModelStreamTest, DefaultLayerAloneIsOneLayerOfNoObjects)
{
    const std::string path = folder.File("empty.t3d");
    Save(*model, path);
    Bytes expect = {1, 0, 0, 0, 7};
    for (char c : std::string("Default"))
        expect.push_back(uint8_t(c));
    expect.insert(expect.end(), {0, 0, 0, 0});
    EXPECT_EQ(StreamBytes(path, "\\IIMObjects"), expect);
    // Materials are written only when the model saves them.
    ZRArchive archive(path.c_str(), 9, false, true);
    EXPECT_FALSE(archive.IsStream("\\Materials", ""));
}

TEST_F(ZRModelStreamTest, LayersAreWrittenInNameOrder)
{
    for (const char* name : {"B", "A"})
    {
        auto* layer = new ZRLayer(model.get(), name);
        model->AddLayer(layer, name, false);
        new ZRObject(model.get(), layer, nullptr, name, true);
    }
    const std::string path = folder.File("layers.t3d");
    Save(*model, path);
    const Bytes bytes = StreamBytes(path, "\\IIMObjects");
    ASSERT_GE(bytes.size(), 20u);
    EXPECT_EQ(bytes[0], 3);
    // Count 3, then "A" with one object first.
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 6), (Bytes{1, 'A'}));
    EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.begin() + 14), (Bytes{1, 'B'}));
    auto loaded = Load(path);
    std::vector<std::string> names;
    for (ZRModel::LayerIterator layer = loaded->EnumLayers(); *layer; ++layer)
        names.push_back(std::string(static_cast<const char*>(layer->Name())) + ":" +
                        std::to_string(layer->CountObj()));
    EXPECT_EQ(names, (std::vector<std::string>{"A:1", "B:1", "Default:0"}));
}

TEST_F(ZRModelStreamTest, AFileOfALaterVersionStopsAfterTheFlagWord)
{
    BuildScene();
    model->SetFileVersion(82);
    model->SetMaterialSave(true);
    const std::string path = folder.File("later.t3d");
    Save(*model, path);
    auto loaded = Load(path);
    EXPECT_TRUE(loaded->IsFutureVersion());
    EXPECT_EQ(loaded->GetFileVersion(), 82);
    EXPECT_TRUE(loaded->IsMaterialSave());
    EXPECT_EQ(loaded->GetGlobalVarPropertiesCount(), 0u);
    EXPECT_EQ(Describe(*loaded), (std::vector<std::string>{"layer Default"}));
    EXPECT_EQ(loaded->GetPrivateProperties().Count(), 0);
}

TEST_F(ZRModelStreamTest, OlderVersionsDropTheSunAnglesAndKeepTheOtherLightingKeys)
{
    ZRPropertyColl& p = model->GetPrivateProperties();
    p.Add("DayLightSunNorthAngle", ZRAngle(1.0));
    p.Add("DayLightSunAltitudeAngle", ZRAngle(0.5));
    p.Add("DayLightSunAzimuthAngle", ZRAngle(0.25));
    p.Add("LightingExposure", 7.5);
    model->DisplayInterface()->SetModelExposure(2.0);
    model->DisplayInterface()->SetModelBrightness(0.125);
    model->DisplayInterface()->SetModelDayLightIntensity(0.75);
    model->SetFileVersion(73);
    const std::string path = folder.File("old.t3d");
    Save(*model, path);

    ZRArchive archive(path.c_str(), 9, false, true);
    ZRIOStream info("\\ModelInfo", archive, 9);
    int version = 0;
    unsigned long flags = 0;
    info >> version >> flags;
    EXPECT_EQ(version, 73);
    ZRPropertyColl stored;
    stored.Serialize(archive, info);
    double v = 0;
    for (const char* key : {"DayLightSunNorthAngle", "DayLightSunAltitudeAngle",
                            "DayLightSunAzimuthAngle", "LightingStudioLightEnable", "DayLightColor"})
        EXPECT_FALSE(stored.HasProperty(key)) << key;
    EXPECT_TRUE(stored.Get("LightingExposure", v));
    EXPECT_EQ(v, 7.5);
    EXPECT_TRUE(stored.Get("Brightness", v));
    EXPECT_EQ(v, 0.125);
    EXPECT_TRUE(stored.HasProperty("Contrast"));
    EXPECT_TRUE(stored.HasProperty("Saturation"));
    EXPECT_TRUE(stored.Get("LightDimmer", v));
    EXPECT_EQ(v, 1.0);
    EXPECT_TRUE(stored.Get("AmbientLight", v));
    EXPECT_EQ(v, 0.75);
}

TEST_F(ZRModelStreamTest, LightingKeysOfTheCurrentVersionComeBackIntoTheDisplay)
{
    ZRDisplayInterface* d = model->DisplayInterface();
    d->SetModelExposure(2.0);
    d->SetModelDayLightSunEnable(true);
    // Colours of whole bytes: properties keep a colour as its four bytes.
    d->SetModelDayLightColor(ZRColor(1.0f, 0.0f, 1.0f, 0.0f));
    d->SetModelDayLightSunAltitudeAngle(ZRAngle(0.5));
    d->SetModelSaturation(0.3);
    const std::string path = folder.File("light.t3d");
    Save(*model, path);
    auto loaded = Load(path);
    ZRDisplayInterface* l = loaded->DisplayInterface();
    EXPECT_EQ(l->GetModelExposure(), 2.0);
    EXPECT_TRUE(l->GetModelDayLightSunEnable());
    EXPECT_EQ(l->GetModelDayLightColor(false), ZRColor(1.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_DOUBLE_EQ(l->GetModelDayLightSunAltitudeAngle().Rad(), 0.5);
    EXPECT_EQ(l->GetModelSaturation(), 0.3);
}

TEST_F(ZRModelStreamTest, AFileWithoutGlobalVariablesLoadsWithNone)
{
    BuildScene();
    const std::string path = folder.File("novars.t3d");
    Save(*model, path);
    Rewrite(path, "\\GlobalVars\\Info", nullptr);
    auto loaded = Load(path);
    EXPECT_EQ(loaded->GetGlobalVarPropertiesCount(), 0u);
    EXPECT_NE(FindObject(*loaded, "Box A"), nullptr);

    // A count beyond the stored collections keeps those that exist.
    Save(*model, path);
    Rewrite(path, "\\GlobalVars\\Storage1", nullptr);
    loaded = Load(path);
    ASSERT_EQ(loaded->GetGlobalVarPropertiesCount(), 1u);
    EXPECT_EQ(loaded->GetGlobalVarProperties(0u)->Name(), ZRString("Room"));
}

TEST_F(ZRModelStreamTest, LoadingLogsItsStepsAndTheDiscardedEntities)
{
    zr::test::LogCapture log;
    Box("Box", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    const std::string path = folder.File("log.t3d");
    Save(*model, path);
    Load(path);
    EXPECT_EQ(log.Count("Begin serializing of " + path + " : mode: STORE"), 1);
    EXPECT_EQ(log.Count("Begin serializing of " + path + " : mode: LOAD"), 1);
    EXPECT_EQ(log.Count("Loading Layer Default:\t"), 1);
    EXPECT_EQ(log.Count("Number of discarted Objects 0", "INFO"), 1);
    // Ten lines from the model's source ("source\model\model" is logged by its last part).
    EXPECT_EQ(log.Count("File: model "), 10);
}

TEST_F(ZRModelStreamTest, ReferencesThatNameNoEntityAreArchiveErrors)
{
    Box("Box", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    const std::string path = folder.File("badref.t3d");
    Save(*model, path);
    Bytes objects = StreamBytes(path, "\\IIMObjects");
    // Count 1, "Default", count 1, then the reference: entry 1 of "\GDMObjects" is the box's
    // entity, entry 2 its attributes (no entity); entry 9999 does not exist.
    ASSERT_EQ(objects.size(), 4u + 8 + 4 + 2);
    EXPECT_EQ(objects[16] | (objects[17] << 8), 0x8000 | 1);
    for (uint16_t tag : {uint16_t(0x8000 | 2), uint16_t(0x8000 | 9999)})
    {
        SCOPED_TRACE(tag);
        objects[16] = uint8_t(tag);
        objects[17] = uint8_t(tag >> 8);
        Rewrite(path, "\\IIMObjects", &objects);
        auto fresh = std::make_unique<ZRModel>();
        fresh->Initialize(nullptr);
        ZRArchive archive(path.c_str(), 9, false, true);
        EXPECT_THROW(fresh->Serialize(archive), CArchiveException);
        bool geometry = false, read = true;
        auto recovered = std::make_unique<ZRModel>();
        recovered->Initialize(nullptr);
        ZRArchive again(path.c_str(), 9, false, true);
        EXPECT_TRUE(recovered->Recover(again, geometry, read));
        EXPECT_TRUE(geometry);
        EXPECT_FALSE(read);
        EXPECT_EQ(recovered->FindLayer("Default")->CountObj(), 0u);
    }
}

TEST_F(ZRModelStreamTest, RecoverReadsWhatADamagedFileStillHolds)
{
    BuildScene();
    const std::string path = folder.File("damaged.t3d");
    Save(*model, path);
    const Bytes entities = StreamBytes(path, "\\GDMObjects");
    struct Case
    {
        const char* what;
        size_t keep; // bytes of "\GDMObjects" kept; all for a stream that is deleted
        bool deleted;
    } cases[] = {
        {"entities cut in the middle", entities.size() / 2, false},
        {"entities cut after the header", 16, false},
        {"no entity stream", 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Save(*model, path);
        const Bytes cut(entities.begin(), entities.begin() + std::ptrdiff_t(c.keep));
        Rewrite(path, "\\GDMObjects", c.deleted ? nullptr : &cut);
        {
            auto fresh = std::make_unique<ZRModel>();
            fresh->Initialize(nullptr);
            ZRArchive archive(path.c_str(), 9, false, true);
            EXPECT_ANY_THROW(fresh->Serialize(archive));
        }
        auto recovered = std::make_unique<ZRModel>();
        recovered->Initialize(nullptr);
        ZRArchive archive(path.c_str(), 9, false, true);
        bool geometry = true, objects = true;
        EXPECT_TRUE(recovered->Recover(archive, geometry, objects));
        EXPECT_EQ(geometry, c.deleted);
        EXPECT_FALSE(objects);
        // The objects whose entities were read come back.
        const unsigned rebuilt = recovered->FindLayer("Default")->CountObj();
        if (c.keep == entities.size() / 2)
        {
            EXPECT_GT(rebuilt, 0u);
            EXPECT_LT(rebuilt, model->FindLayer("Default")->CountObj());
            EXPECT_NE(FindObject(*recovered, "Box A"), nullptr);
        }
        else
            EXPECT_EQ(rebuilt, 0u);
    }

    // A damaged "\ModelInfo" is reported as the last error and the rest is read.
    Save(*model, path);
    const Bytes info = StreamBytes(path, "\\ModelInfo");
    const Bytes shortInfo(info.begin(), info.begin() + 10);
    Rewrite(path, "\\ModelInfo", &shortInfo);
    SetLastError(0);
    auto recovered = std::make_unique<ZRModel>();
    recovered->Initialize(nullptr);
    ZRArchive archive(path.c_str(), 9, false, true);
    bool geometry = false, objects = false;
    EXPECT_TRUE(recovered->Recover(archive, geometry, objects));
    EXPECT_EQ(GetLastError(), 1u);
    EXPECT_TRUE(geometry);
    EXPECT_TRUE(objects);
    // Recovering reads no global variables.
    EXPECT_EQ(recovered->GetGlobalVarPropertiesCount(), 0u);
    EXPECT_EQ(Describe(*recovered).size(), Describe(*model).size() - 2);
}
