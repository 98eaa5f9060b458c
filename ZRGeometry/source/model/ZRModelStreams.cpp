// ZRModel: the model's streams of a project file, saving and loading them, and reading the
// parts of a damaged file that can still be read.
#include "ZRModel.h"

#include "CException.h"
#include "GeoStreamCheck.h"
#include "GeoStreamRead.h"
#include "ZRAngle.h"
#include "ZRArchive.h"
#include "ZRColor.h"
#include "ZRGeoEntity.h"
#include "ZRIOStream.h"
#include "ZRLayer.h"
#include "ZRLogManager.h"
#include "ZRObject.h"
#include "ZRPerformanceTimer.h"
#include "ZRProgressBar.h"
#include "ZRRandom.h"
#include "ZRWinError.h"

#include <ctime>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

namespace
{
constexpr const char* kModelLogSource = "source\\model\\model";
// Texts of the progress bar while loading and storing (string resources of the program).
constexpr unsigned kLoadingText = 3636;
constexpr unsigned kStoringText = 3637;
// The last error that a damaged "\ModelInfo" leaves: invalid function.
constexpr DWORD kInvalidFunction = 1;
// Lighting keys of file versions after this one; the sun angles are dropped for it and older.
constexpr int kLastVersionWithoutLighting = 73;

std::optional<unsigned> s_streamNameSeed;

// The geometry map lives for one save or load, whichever way that ends.
class GeoMapReset
{
public:
    explicit GeoMapReset(std::map<std::string, ZRGeoBase*>& map) : m_map(map) {}
    ~GeoMapReset() { m_map.clear(); }
    GeoMapReset(const GeoMapReset&) = delete;
    GeoMapReset& operator=(const GeoMapReset&) = delete;

private:
    std::map<std::string, ZRGeoBase*>& m_map;
};

ZRString StoragePath(unsigned index)
{
    ZRString path;
    path.Format("\\GlobalVars\\Storage%u", index);
    return path;
}

unsigned long CountObjects(const ZRLayer* layer)
{
    unsigned long n = 0;
    for (ZRObject* object = layer->FirstObj(); object; object = object->NextObj())
        ++n;
    return n;
}

const char* const kSunAngles[] = {"DayLightSunNorthAngle", "DayLightSunAltitudeAngle",
                                  "DayLightSunAzimuthAngle"};
} // namespace

void ZRModel::SetStreamNameSeed(const unsigned* seed)
{
    s_streamNameSeed = seed ? std::optional<unsigned>(*seed) : std::nullopt;
}

void ZRModel::Serialize(ZRArchive&, ZRIOStream&) {}

void ZRModel::StoreLightingKeys()
{
    const ZRDisplayInterface& d = m_cDisplay;
    ZRPropertyColl& p = m_cPrivate;
    if (GetFileVersion() > kLastVersionWithoutLighting)
    {
        p.Add("LightingStudioLightEnable", d.GetModelStudioLightEnable());
        p.Add("LightingVisibleLightEnable", d.GetModelVisibleLightEnable());
        p.Add("LightingExpToneMappingEnable", d.GetModelExpToneMappingEnable());
        p.Add("LightingBloomIntensity", d.GetModelBloomIntensity());
        p.Add("LightingIndirectLight", d.GetModelIndirectLight());
        p.Add("LightingLightAttenuation", d.GetModelLightAttenuation());
        p.Add("LightingAutoExposureEnable", d.GetModelAutoExposureEnable());
        p.Add("LightingExposure", d.GetModelExposure());
        p.Add("DayLightEnable", d.GetModelDayLightEnable());
        p.Add("DayLightIntensity", d.GetModelDayLightIntensity(false));
        p.Add("DayLightColor", d.GetModelDayLightColor(false));
        p.Add("DayLightSunEnable", d.GetModelDayLightSunEnable());
        p.Add("DayLightSunIntensity", d.GetModelDayLightSunIntensity(false));
        p.Add("DayLightSunColor", d.GetModelDayLightSunColor(false));
        p.Add("DayLightSunHaze", d.GetModelDayLightSunHaze());
        p.Add("DayLightSunVisible", d.GetModelDayLightSunVisible());
        p.Add("DayLightSunNorthAngle", d.GetModelDayLightSunNorthAngle());
        p.Add("DayLightSunAltitudeAngle", d.GetModelDayLightSunAltitudeAngle());
        p.Add("DayLightSunAzimuthAngle", d.GetModelDayLightSunAzimuthAngle());
        p.Add("DayLightWhiteBalance", d.GetModelDayLightWhiteBalance());
    }
    else
        for (const char* key : kSunAngles)
            p.Delete(key);
    p.Add("Brightness", d.GetModelBrightness());
    p.Add("Contrast", d.GetModelContrast());
    p.Add("Saturation", d.GetModelSaturation());
    p.Add("LightDimmer", 1.0);
    p.Add("AmbientLight", d.GetModelDayLightIntensity(false));
}

void ZRModel::ApplyLightingKeys()
{
    ZRDisplayInterface& d = m_cDisplay;
    const ZRPropertyColl& p = m_cPrivate;
    auto flag = [&p](const char* key, void (ZRDisplayInterface::*set)(bool), ZRDisplayInterface& to)
    {
        bool v = false;
        if (p.Get(key, v))
            (to.*set)(v);
    };
    auto number = [&p](const char* key, void (ZRDisplayInterface::*set)(double),
                       ZRDisplayInterface& to)
    {
        double v = 0.0;
        if (p.Get(key, v))
            (to.*set)(v);
    };
    auto colour = [&p](const char* key, void (ZRDisplayInterface::*set)(const ZRColor&),
                       ZRDisplayInterface& to)
    {
        ZRColor v;
        if (p.Get(key, v))
            (to.*set)(v);
    };
    auto angle = [&p](const char* key, void (ZRDisplayInterface::*set)(const ZRAngle&),
                      ZRDisplayInterface& to)
    {
        ZRAngle v;
        if (p.Get(key, v))
            (to.*set)(v);
    };
    flag("LightingStudioLightEnable", &ZRDisplayInterface::SetModelStudioLightEnable, d);
    flag("LightingVisibleLightEnable", &ZRDisplayInterface::SetModelVisibleLightEnable, d);
    flag("LightingExpToneMappingEnable", &ZRDisplayInterface::SetModelExpToneMappingEnable, d);
    number("LightingBloomIntensity", &ZRDisplayInterface::SetModelBloomIntensity, d);
    number("LightingIndirectLight", &ZRDisplayInterface::SetModelIndirectLight, d);
    number("LightingLightAttenuation", &ZRDisplayInterface::SetModelLightAttenuation, d);
    flag("LightingAutoExposureEnable", &ZRDisplayInterface::SetModelAutoExposureEnable, d);
    number("LightingExposure", &ZRDisplayInterface::SetModelExposure, d);
    flag("DayLightEnable", &ZRDisplayInterface::SetModelDayLightEnable, d);
    number("DayLightIntensity", &ZRDisplayInterface::SetModelDayLightIntensity, d);
    colour("DayLightColor", &ZRDisplayInterface::SetModelDayLightColor, d);
    flag("DayLightSunEnable", &ZRDisplayInterface::SetModelDayLightSunEnable, d);
    number("DayLightSunIntensity", &ZRDisplayInterface::SetModelDayLightSunIntensity, d);
    colour("DayLightSunColor", &ZRDisplayInterface::SetModelDayLightSunColor, d);
    number("DayLightSunHaze", &ZRDisplayInterface::SetModelDayLightSunHaze, d);
    number("DayLightSunVisible", &ZRDisplayInterface::SetModelDayLightSunVisible, d);
    angle("DayLightSunNorthAngle", &ZRDisplayInterface::SetModelDayLightSunNorthAngle, d);
    angle("DayLightSunAltitudeAngle", &ZRDisplayInterface::SetModelDayLightSunAltitudeAngle, d);
    angle("DayLightSunAzimuthAngle", &ZRDisplayInterface::SetModelDayLightSunAzimuthAngle, d);
    flag("DayLightWhiteBalance", &ZRDisplayInterface::SetModelDayLightWhiteBalance, d);
    number("Brightness", &ZRDisplayInterface::SetModelBrightness, d);
    number("Contrast", &ZRDisplayInterface::SetModelContrast, d);
    number("Saturation", &ZRDisplayInterface::SetModelSaturation, d);
}

void ZRModel::StoreGlobalVars(ZRArchive& archive)
{
    ZRIOStream info("\\GlobalVars\\Info", archive, archive.GetMode());
    info << static_cast<unsigned long>(m_cGlobalVars.size());
    for (unsigned i = 0; i < m_cGlobalVars.size(); ++i)
    {
        ZRIOStream storage(StoragePath(i), archive, archive.GetMode());
        m_cGlobalVars[i]->Serialize(archive, storage);
    }
}

void ZRModel::LoadGlobalVars(ZRArchive& archive)
{
    // Any error ends the global variables quietly; the collections read so far stay.
    try
    {
        DeleteAllGlobalVarProperties();
        ZRIOStream info("\\GlobalVars\\Info", archive, archive.GetMode());
        if (!info.GetStream())
            return;
        unsigned long count = 0;
        info >> count;
        for (unsigned i = 0; i < count; ++i)
        {
            // Opened before its collection is made: a missing stream adds no empty collection.
            ZRIOStream storage(StoragePath(i), archive, archive.GetMode());
            if (!storage.GetStream())
                return;
            m_cGlobalVars.emplace_back(nullptr);
            m_cGlobalVars.back() = new ZRPropertyColl();
            m_cGlobalVars.back()->Serialize(archive, storage);
        }
    }
    catch (const CException&)
    {
    }
    catch (const std::exception&)
    {
    }
}

void ZRModel::StoreLayers(ZRArchive& archive, ZRIOStream& stream, ZRIOStream& entities,
                          ZRProgressBar& bar)
{
    bar.SetRange(0.4, 1.0);
    bar.SetSteps(int(m_cLayers.size()));
    stream << static_cast<unsigned long>(m_cLayers.size());
    for (const auto& [name, layer] : m_cLayers)
    {
        const unsigned long count = CountObjects(layer);
        stream << name << static_cast<int>(count);
        ZRProgressBar objects(ZRString(), int(count), 0.0, 1.0, false, false);
        for (ZRObject* object = layer->FirstObj(); object; object = object->NextObj())
        {
            stream.WriteReference(entities, object->Geo());
            objects.Step(1);
        }
        bar.Step(1);
    }
    if (IsMaterialSave())
        m_cDisplay.GetMaterialServer().Serialize(archive, m_cMaterialStore, IsTextureSave(),
                                                 m_strTextureSavePath);
    for (const auto& entry : m_cLayers)
        for (ZRObject* object = entry.second->FirstObj(); object; object = object->NextObj())
            object->PostSaveObject(true);
}

ZRLayer* ZRModel::LayerForLoading(const ZRString& name)
{
    // Objects of a name that is in the map already join that layer; a second layer of the
    // name would have no owner.
    if (ZRLayer* existing = FindLayer(name))
        return existing;
    auto* layer = new ZRLayer(this, name);
    AddLayer(layer, name, false);
    return layer;
}

void ZRModel::LoadLayers(ZRArchive& archive, ZRIOStream& stream, ZRIOStream& entities,
                         bool recovering, bool& objectsRead, ZRProgressBar* bar,
                         const ZRPerformanceTimer* timer)
{
    // A reference is followed only when it names an entity read into the entity layer: it is
    // compared with those first, so that a reference to anything else in the stream's table
    // (another kind of node, or one that a failed reading left behind) is never used.
    std::unordered_set<const ZRBaseObject*> readEntities;
    for (ZRGeoBase* child = m_cEntLayer.FirstGeo(); child; child = child->NextGeo())
        if (child->IsKindOf(RUNTIME_CLASS(ZRGeoEntity)))
            readEntities.insert(child);

    int layers = 0;
    stream >> layers;
    // A name of at least its length byte and a count each.
    if (layers > 0)
        zr::CheckStreamCount(stream, layers, 5);
    if (bar)
    {
        bar->SetRange(0.1, 1.0);
        bar->SetSteps(layers);
    }
    for (int i = 0; i < layers; ++i)
    {
        ZRString name;
        stream >> name;
        ZRLayer* layer = LayerForLoading(name);
        if (!recovering && timer)
            ZRLogManager::Log(kModelLogSource, __LINE__, ZRLOG_INFO, "Loading Layer %s:\t%lf ms",
                              static_cast<const char*>(name), timer->Elapsedms());
        int count = 0;
        stream >> count;
        if (count > 0)
            zr::CheckStreamCount(stream, count, 2);
        std::unique_ptr<ZRProgressBar> objects;
        if (!recovering)
            objects = std::make_unique<ZRProgressBar>(ZRString(), count, 0.0, 1.0, false, false);
        for (int j = 0; j < count; ++j)
        {
            ZRBaseObject* reference = nullptr;
            stream.ReadReference(entities, reference, !recovering);
            if (!reference || !readEntities.count(reference))
            {
                if (!recovering)
                    zr::ThrowDamaged(stream, CArchiveException::badClass);
                objectsRead = false;
                continue;
            }
            auto* entity = dynamic_cast<ZRGeoEntity*>(reference);
            ZRObject* object = entity->CreateZRObject(this, layer);
            if (object)
            {
                object->ReadProperties();
                if (!recovering)
                    object->MakeCompatible(archive.IsFileVersionValid()
                                               ? archive.GetFileVersion()
                                               : unsigned(CurrentFileVersion));
            }
            if (objects)
                objects->Step(1);
        }
        if (bar)
            bar->Step(1);
    }
}

void ZRModel::Serialize(ZRArchive& archive)
{
    const bool loading = archive.IsLoading() != 0;
    ZRPerformanceTimer timer(1);
    const char* file = archive.GetFileName();
    ZRLogManager::Log(kModelLogSource, __LINE__, ZRLOG_INFO, "Begin serializing of %s : mode: %s", file,
                      loading ? "LOAD" : "STORE");
    GeoMapReset mapReset(m_cGeoMap);

    ZRIOStream info("\\ModelInfo", archive, archive.GetMode());
    ZRModelVersion::Serialize(archive, info);
    if (loading && IsFutureVersion())
        return;

    ZRProgressBar bar(loading ? kLoadingText : kStoringText, 1, 0.0, 0.1, false, false);
    if (loading)
    {
        m_cPrivate.Serialize(archive, info);
        ApplyLightingKeys();
    }
    else
    {
        StoreLightingKeys();
        m_cPrivate.Serialize(archive, info);
    }
    try
    {
        m_cPublic.SerializePropertyStorage(archive);
    }
    catch (const CException&)
    {
    }
    catch (const std::exception&)
    {
    }
    if (loading)
        LoadGlobalVars(archive);
    else
        StoreGlobalVars(archive);
    bar.Step(1);

    if (!loading)
    {
        zr::SRand(s_streamNameSeed ? *s_streamNameSeed : unsigned(std::time(nullptr)));
        // Every shared geometry is written once again; entities are marked by their objects.
        for (ZRGeoBase* geometry = m_cGeoLayer.FirstGeo(); geometry; geometry = geometry->NextGeo())
            geometry->SetDirty(true);
        for (ZRGeoBase* entity = m_cEntLayer.FirstGeo(); entity; entity = entity->NextGeo())
            entity->SetSaveGeoEntity(false);
        m_cMaterialStore.clear();
        info << static_cast<unsigned long>(0);
        bar.SetRange(0.1, 0.2);
        bar.SetSteps(int(m_cLayers.size()));
        for (const auto& entry : m_cLayers)
        {
            ZRProgressBar objects(ZRString(), int(CountObjects(entry.second)), 0.0, 1.0, false,
                                  false);
            for (ZRObject* object = entry.second->FirstObj(); object; object = object->NextObj())
            {
                object->PreSaveObject(true);
                object->SaveProperties();
                object->SetSaveGeoEntity();
                objects.Step(1);
            }
            bar.Step(1);
        }
        bar.SetRange(0.2, 0.4);
    }
    else
    {
        unsigned long reserved = 0;
        info >> reserved;
        m_cDisplay.GetMaterialServer().Serialize(archive, m_cMaterialStore, false,
                                                 m_strTextureSavePath);
    }

    ZRLogManager::Log(kModelLogSource, __LINE__, ZRLOG_INFO,
                      "Before Loading/Storing GDMObjects (ZRGeoEntities+ZRGeoBase):\t%lf ms",
                      timer.Elapsedms());
    ZRIOStream entities("\\GDMObjects", archive, archive.GetMode());
    m_cEntLayer.SerializeFilter(archive, entities);
    ZRLogManager::Log(kModelLogSource, __LINE__, ZRLOG_INFO,
                      "After Loading/Storing GDMObjects (ZRGeoEntities+ZRGeoBase):\t%lf ms",
                      timer.Elapsedms());

    ZRIOStream objects("\\IIMObjects", archive, archive.GetMode());
    if (!loading)
        StoreLayers(archive, objects, entities, bar);
    else
    {
        bool objectsRead = true;
        LoadLayers(archive, objects, entities, false, objectsRead, &bar, &timer);
        // Entities that no layer entry took.
        int discarded = 0;
        for (ZRGeoBase* child = m_cEntLayer.FirstGeo(); child;)
        {
            ZRGeoBase* next = child->NextGeo();
            if (child->RefCount() <= 0)
            {
                delete child;
                ++discarded;
            }
            child = next;
        }
        ZRLogManager::Log(kModelLogSource, __LINE__, ZRLOG_INFO, "Number of discarted Objects %d",
                          discarded);
    }
    ZRLogManager::Log(kModelLogSource, __LINE__, ZRLOG_INFO, "Begin serializing of %s:\t%d ms", file,
                      int(timer.Elapsedms()));
}

bool ZRModel::Recover(ZRArchive& archive, bool& geometryRead, bool& objectsRead)
{
    geometryRead = true;
    objectsRead = true;
    GeoMapReset mapReset(m_cGeoMap);
    try
    {
        ZRIOStream info("\\ModelInfo", archive, archive.GetMode());
        ZRModelVersion::Serialize(archive, info);
        m_cPrivate.Serialize(archive, info);
        unsigned long reserved = 0;
        info >> reserved;
    }
    catch (...)
    {
        SetLastError(kInvalidFunction);
    }
    try
    {
        m_cPublic.SerializePropertyStorage(archive);
    }
    catch (...)
    {
    }
    ZRIOStream entities("\\GDMObjects", archive);
    ZRIOStream objects("\\IIMObjects", archive);
    try
    {
        // A stream that does not open reads as empty.
        entities.BeginStream();
        m_cEntLayer.Serialize(archive, entities);
    }
    catch (...)
    {
        geometryRead = false;
    }
    try
    {
        objects.BeginStream();
        LoadLayers(archive, objects, entities, true, objectsRead, nullptr, nullptr);
    }
    catch (...)
    {
        objectsRead = false;
    }
    if (IsMaterialSave())
        try
        {
            m_cDisplay.GetMaterialServer().Serialize(archive, m_cMaterialStore, IsTextureSave(),
                                                     m_strTextureSavePath);
        }
        catch (...)
        {
        }
    return true;
}
