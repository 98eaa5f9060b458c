// ZRGeoEntity: the entity record, and the streams of its own in which shared geometry is
// written once.
#include "ZRGeoEntity.h"

#include "CException.h"
#include "GeoStreamCheck.h"
#include "GeoStreamRead.h"
#include "ZRArchive.h"
#include "ZRHandleCollection.h"
#include "ZRIOStream.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRPropertyColl.h"
#include "ZRStdAttribs.h"

#include <cstdint>
#include <memory>

namespace
{
const char* const kGeometryPrefix = "\\Geometries\\";

// How an entity record holds its geometry.
enum GeometryKind : unsigned char
{
    InRecord = 0,
    OwnStream = 1,
    NoGeometry = 2
};

ZRString GeometryPath(const ZRString& name)
{
    return ZRString(kGeometryPrefix) + name;
}
} // namespace

void ZRGeoEntity::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
    {
        ZRGeoBase::Serialize(archive, stream);
        if (!stream.GetStream())
            return;
        const bool newLayout = zr::IsNewGeoLayout(archive);
        stream << static_cast<unsigned char>(m_pPlacement ? 1 : 0);
        if (m_pPlacement)
            stream << *m_pPlacement;
        if (newLayout)
            stream << m_dPolygonOffset;
        stream.WriteObject(m_pStdAttribs);
        stream << m_strMaterialName;
        // An empty name names no material to carry along.
        if (m_pModel && !m_strMaterialName.IsEmpty())
            m_pModel->AddMaterialToStore(m_strMaterialName);
        stream << m_cColor << m_bUseMaterial;
        stream.WriteObject(m_pHandles);
        stream << m_cInsertPoint;
        if (!m_pRefGeo)
            stream << static_cast<unsigned char>(NoGeometry);
        else if (m_pRefGeo->IsUserGroup() || !archive.IsUsingClassStream())
        {
            stream << static_cast<unsigned char>(InRecord);
            stream.WriteObject(m_pRefGeo);
        }
        else
        {
            stream << static_cast<unsigned char>(OwnStream);
            StoreRefGeo(archive);
            m_strStreamName = m_pRefGeo->StreamName();
            stream << m_strStreamName;
        }
        stream << static_cast<unsigned long>(m_cPropColls.size());
        for (const ZRPropertyColl* coll : m_cPropColls)
            stream.WriteObject(coll);
        return;
    }

    zr::GeoReadScope scope(stream, this);
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    // The header just read set the archive's file version for the rest of the record.
    const bool newLayout = zr::IsNewGeoLayout(archive);
    unsigned char placed = 0;
    stream >> placed;
    delete m_pPlacement;
    m_pPlacement = nullptr;
    if (placed)
    {
        // Kept even when it is the identity, so that the record is written back as it was.
        auto m = std::make_unique<ZRModmat>();
        stream >> *m;
        m_pPlacement = m.release();
    }
    if (newLayout)
        stream >> m_dPolygonOffset;

    // Records are held by the entity before they read themselves: whatever a damaged stream
    // does to their reading, they have an owner.
    bool created = false;
    unsigned schema = 0;
    auto* attribs = static_cast<ZRStdAttribs*>(
        stream.ReadCreateObject(RUNTIME_CLASS(ZRStdAttribs), created, schema));
    SetStdAttribs(attribs);
    if (attribs && created)
    {
        archive.SetObjectSchema(schema);
        attribs->Serialize(archive, stream);
    }

    stream >> m_strMaterialName;
    ZRColor colour;
    stream >> colour;
    // Old records of entity versions before 4 stored opaque as a full alpha byte.
    if (!newLayout && m_nVersion < 4 && colour.a == 1.0f)
        colour.a = 0.0f;
    m_cColor = colour;
    if (newLayout || m_nVersion > 1)
        stream >> m_bUseMaterial;

    auto* handles = static_cast<ZRHandleCollection*>(
        stream.ReadCreateObject(RUNTIME_CLASS(ZRHandleCollection), created, schema));
    SetHandleCollection(handles);
    if (handles && created)
    {
        archive.SetObjectSchema(schema);
        handles->Serialize(archive, stream);
    }
    stream >> m_cInsertPoint;

    unsigned char kind = NoGeometry;
    stream >> kind;
    if (kind == InRecord)
    {
        auto* geometry = static_cast<ZRGeoBase*>(
            stream.ReadCreateObject(RUNTIME_CLASS(ZRGeoBase), created, schema));
        if (geometry && created)
        {
            geometry->InitModel(m_pModel);
            // The geometry layer's own box is never used: it is not recomputed per node.
            if (m_pModel)
                m_pModel->GeoLayer()->Insert(geometry, nullptr, false);
            SetRefGeo(geometry);
            archive.SetObjectSchema(schema);
            geometry->Serialize(archive, stream);
        }
        else if (geometry)
        {
            // Geometry read before in this stream is shared. Only geometry that an entity holds
            // from the model's geometry layer (or from no parent at all) is shared that way;
            // a node of a group, or one whose record is still being read, would make the
            // geometry part of itself.
            const ZREntity* holder = m_pModel ? m_pModel->GeoLayer() : nullptr;
            if (zr::GeoReadScope::IsOpen(geometry) || geometry->ParentEnt() != holder)
                zr::ThrowDamaged(stream, CArchiveException::badIndex);
            SetRefGeo(geometry);
        }
        else
            SetRefGeo(nullptr);
    }
    else if (kind == OwnStream)
    {
        ZRString name;
        stream >> name;
        m_strStreamName = name;
        LoadRefGeo(archive, name);
    }
    else
        SetRefGeo(nullptr);

    unsigned long count = 0;
    stream >> count;
    zr::CheckStreamCount(stream, int64_t(count), 2);
    for (unsigned long i = 0; i < count; ++i)
    {
        auto* coll = static_cast<ZRPropertyColl*>(
            stream.ReadCreateObject(RUNTIME_CLASS(ZRPropertyColl), created, schema));
        if (!coll)
            continue;
        if (!created)
        {
            // Collections belong to one entity: one named again gets a copy.
            m_cPropColls.push_back(coll->Duplicate());
            continue;
        }
        m_cPropColls.push_back(coll);
        archive.SetObjectSchema(schema);
        coll->Serialize(archive, stream);
    }

    Update();
    if (!archive.IsFlag(0))
        SetupMaterial();
}

void ZRGeoEntity::StoreRefGeo(ZRArchive& archive)
{
    ZRGeoBase* geometry = m_pRefGeo;
    if (!geometry)
        return;
    bool write = geometry->IsDirty() || geometry->StreamName().IsEmpty();
    // A name that another geometry of this save was written under is no longer this one's:
    // writing under it would overwrite the other geometry's stream.
    if (m_pModel && !geometry->StreamName().IsEmpty())
    {
        const ZRGeoBase* owner = m_pModel->FindGeoInMap(GeometryPath(geometry->StreamName()));
        if (owner && owner != geometry)
        {
            geometry->SetStreamName(ZRString());
            write = true;
        }
    }
    if (!write)
        return;
    if (geometry->StreamName().IsEmpty())
    {
        ZRString name;
        archive.GetUniqueStreamName(ZRString(kGeometryPrefix), name, ZRString());
        geometry->SetStreamName(name);
    }
    const ZRString path = GeometryPath(geometry->StreamName());
    {
        ZRIOStream own(path, archive, archive.GetMode());
        own.WriteObject(geometry);
    }
    geometry->SetDirty(false);
    if (m_pModel)
        m_pModel->AddGeoToMap(geometry, path);
}

ZRGeoBase* ZRGeoEntity::LoadRefGeo(ZRArchive& archive, const ZRString& name)
{
    if (m_pModel)
        if (ZRGeoBase* mapped = m_pModel->FindGeoInMap(name))
        {
            SetRefGeo(mapped);
            return mapped;
        }
    ZRGeoBase* geometry = nullptr;
    // An open stream is shared by whoever opens it again: a stream that names itself would be
    // read from the middle of its own reading.
    zr::GeoStreamLoadScope loading(name);
    try
    {
        ZRIOStream own(GeometryPath(name), archive, archive.GetMode());
        bool created = false;
        unsigned schema = 0;
        geometry = static_cast<ZRGeoBase*>(
            own.ReadCreateObject(RUNTIME_CLASS(ZRGeoBase), created, schema));
        if (!geometry)
            return nullptr;
        if (!created)
            zr::ThrowDamaged(own, CArchiveException::badIndex);
        geometry->InitModel(m_pModel);
        if (m_pModel)
            m_pModel->GeoLayer()->Insert(geometry, nullptr, false);
        SetRefGeo(geometry);
        archive.SetObjectSchema(schema);
        geometry->Serialize(archive, own);
        if (m_pModel)
            m_pModel->AddGeoToMap(geometry, name);
    }
    catch (const COleException&)
    {
        // What was read stays, unmapped; a stream that could not be opened leaves none.
    }
    SetRefGeo(geometry);
    return geometry;
}
