// ZRWorkSpaceObject: its stored form with the fronts and cameras beside it, and the older form
// whose fronts and cameras came as records of doubles.
#include "ZRWorkSpaceObject.h"

#include "ZRCameraObject.h"
#include "ZRFastList.h"
#include "ZRFrontObject.h"
#include "ZRGeoEntity.h"
#include "ZRModel.h"
#include "ZRPoint2D.h"
#include "ZRPropertyColl.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Doubles per record of the older form.
constexpr unsigned long kFrontRecordDoubles = 8;
constexpr unsigned long kCameraRecordDoubles = 9;

ZRString Numbered(const char* prefix, int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%d", prefix, i);
    return ZRString(name);
}

// The little-endian double at index i of the bytes.
double DoubleAt(const unsigned char* bytes, unsigned long i)
{
    std::uint64_t bits = 0;
    for (int k = 7; k >= 0; --k)
        bits = (bits << 8) | bytes[i * 8 + unsigned(k)];
    return std::bit_cast<double>(bits);
}

// The stored count, within 0 .. most.
int ClampedCount(int count, int most)
{
    return std::clamp(count, 0, most);
}

// Deletes the collections named prefix and a number (digits only) of at least count.
void DeleteStale(ZRGeoEntity* geo, const char* prefix, int count)
{
    const std::string head(prefix);
    std::vector<ZRString> stale;
    for (ZRPropertyColl* coll : geo->GetPropCollectionList())
    {
        if (!coll)
            continue;
        const std::string name(coll->Name().GetString());
        if (name.size() <= head.size() || name.compare(0, head.size(), head) != 0)
            continue;
        const std::string digits = name.substr(head.size());
        if (digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (std::stoi(digits) >= count)
            stale.push_back(coll->Name());
    }
    for (const ZRString& name : stale)
        geo->DeletePropertyCollection(name);
}
} // namespace

void ZRWorkSpaceObject::SaveProperties()
{
    SaveOwnCollection(CollectionName);
}

void ZRWorkSpaceObject::ReadProperties()
{
    ReadOwnCollection(CollectionName);
}

void ZRWorkSpaceObject::LocalSave(ZRPropertyColl& coll)
{
    ZRGeoEntity* geo = Geo();
    if (geo)
        geo->SetClassName(CollectionName);
    coll.Add("WSVersion", 1);
    coll.Add("WSWorkSize", m_cWorkSize);
    coll.Add("WSConstPln", m_dCPlaneDist);
    coll.Add("WSXAng", m_dAxonoXAngle);
    coll.Add("WSZAng", m_dAxonoZAngle);
    coll.Add("WSName", GetName());
    coll.Add("WSPlanViewID", long(m_nPlanViewID));
    coll.Add("WSAxonoViewID", long(m_nAxonoViewID));
    coll.Add("WSCamPathCyclic", m_bCameraPathCyclic);
    coll.Add("WSTilingOrigin", m_cTilingOrigin);
    const struct
    {
        const char* list;
        const char* countKey;
        const char* prefix;
    } kinds[] = {{FrontList, "WSFrontCount", "Front"}, {CameraList, "WSCamCount", "Camera"}};
    for (const auto& kind : kinds)
    {
        ZRFastList* entries = GetAnnotationList(kind.list);
        if (!entries)
            continue;
        coll.Add(kind.countKey, entries->Count());
        if (!geo)
            continue;
        int i = 0;
        for (ZREntity* e = entries->Head(); e; e = e->next, ++i)
        {
            ZRPropertyColl* own = geo->AddPropCollection(Numbered(kind.prefix, i));
            static_cast<ZRAnnotationObject*>(static_cast<ZRObject*>(e))->LocalSave(*own);
        }
    }
}

void ZRWorkSpaceObject::LocalRead(const ZRPropertyColl& coll, int)
{
    int wsVersion = 0;
    coll.Get("WSVersion", wsVersion);
    if (wsVersion == 0)
    {
        ReadOlderForm(coll);
        EnsureActiveFrontAndCamera();
        return;
    }
    coll.Get("WSWorkSize", m_cWorkSize);
    coll.Get("WSConstPln", m_dCPlaneDist);
    coll.Get("WSXAng", m_dAxonoXAngle);
    coll.Get("WSZAng", m_dAxonoZAngle);
    ZRString name;
    coll.Get("WSName", name);
    long id = 0;
    if (coll.Get("WSPlanViewID", id))
        m_nPlanViewID = int32_t(id);
    if (coll.Get("WSAxonoViewID", id))
        m_nAxonoViewID = int32_t(id);
    coll.Get("WSCamPathCyclic", m_bCameraPathCyclic);
    if (coll.Get("WSTilingOrigin", m_cTilingOrigin))
        m_bTilingOriginSet = true;
    SetName(name);

    ZRGeoEntity* geo = Geo();
    int fronts = 0;
    coll.Get("WSFrontCount", fronts);
    fronts = ClampedCount(fronts, MaxStoredAnnotations);
    int cameras = 0;
    coll.Get("WSCamCount", cameras);
    cameras = ClampedCount(cameras, MaxStoredAnnotations);
    // Each new annotation goes first in its list, so the lists end in stored order.
    for (int i = fronts - 1; i >= 0; --i)
    {
        auto* front = new ZRFrontObject(this, ZRString());
        ZRPropertyColl* own = geo ? geo->FindPropCollection(Numbered("Front", i)) : nullptr;
        if (own)
        {
            int version = 0;
            own->Get("ObjectVersion", version);
            own->Delete("ObjectVersion");
            front->LocalRead(*own, version);
        }
    }
    for (int i = cameras - 1; i >= 0; --i)
    {
        auto* camera = new ZRCameraObject(this);
        ZRPropertyColl* own = geo ? geo->FindPropCollection(Numbered("Camera", i)) : nullptr;
        if (own)
        {
            int version = 0;
            own->Get("ObjectVersion", version);
            own->Delete("ObjectVersion");
            camera->LocalRead(*own, version);
        }
    }
    if (geo)
    {
        DeleteStale(geo, "Front", fronts);
        DeleteStale(geo, "Camera", cameras);
    }
    EnsureActiveFrontAndCamera();
    SetActiveAnnotation(FrontList, ActiveAnnotation(FrontList), false, true, false);
    SetActiveAnnotation(CameraList, ActiveAnnotation(CameraList), false, true, false);
}

void ZRWorkSpaceObject::ReadOlderForm(const ZRPropertyColl& coll)
{
    coll.Get("WorSize", m_cWorkSize);
    coll.Get("ConstPln", m_dCPlaneDist);
    coll.Get("XAng", m_dAxonoXAngle);
    coll.Get("ZAng", m_dAxonoZAngle);
    int fronts = 0;
    int cameras = 0;
    coll.Get("FrontCount", fronts);
    coll.Get("CamCount", cameras);
    // The counts are bounded by the records the byte blocks hold: a count beyond them would
    // read past their end.
    unsigned long size = 0;
    unsigned char* bytes = nullptr;
    if (!coll.Get("FrontData", size, bytes) || !bytes)
        size = 0;
    fronts = ClampedCount(fronts, int(std::min<unsigned long>(size / (kFrontRecordDoubles * 8),
                                                              MaxStoredAnnotations)));
    for (int i = fronts - 1; i >= 0; --i)
    {
        const unsigned long r = static_cast<unsigned long>(i) * kFrontRecordDoubles;
        const ZRPoint3D location(DoubleAt(bytes, r), DoubleAt(bytes, r + 1),
                                 DoubleAt(bytes, r + 2));
        const ZRPoint2D frontSize(DoubleAt(bytes, r + 3), DoubleAt(bytes, r + 4));
        auto* front = new ZRFrontObject(this, location, frontSize, ZRAngle(DoubleAt(bytes, r + 6)),
                                        ZRString());
        front->SetCPlaneDist(DoubleAt(bytes, r + 7));
    }
    size = 0;
    bytes = nullptr;
    if (!coll.Get("CamData", size, bytes) || !bytes)
        size = 0;
    cameras = ClampedCount(cameras, int(std::min<unsigned long>(size / (kCameraRecordDoubles * 8),
                                                                MaxStoredAnnotations)));
    for (int i = cameras - 1; i >= 0; --i)
    {
        const unsigned long r = static_cast<unsigned long>(i) * kCameraRecordDoubles;
        new ZRCameraObject(
            this, ZRPoint3D(DoubleAt(bytes, r), DoubleAt(bytes, r + 1), DoubleAt(bytes, r + 2)),
            DoubleAt(bytes, r + 3), DoubleAt(bytes, r + 4), DoubleAt(bytes, r + 5),
            ZRAngle(DoubleAt(bytes, r + 6)), ZRAngle(DoubleAt(bytes, r + 7)),
            ZRAngle(DoubleAt(bytes, r + 8)));
    }
}

void ZRWorkSpaceObject::EnsureActiveFrontAndCamera()
{
    // The views need an active front and camera; a file without them gets the ones a new
    // scene gets.
    if (CountAnnotation(FrontList) == 0)
    {
        ZRString name = ZRModel::ResourceText(FrontNameResource);
        name += " ";
        name += GetName();
        new ZRFrontObject(this, name);
    }
    if (CountAnnotation(CameraList) == 0)
        new ZRCameraObject(this);
}
