// ZRGeoEntity: construction and sharing, placement, extents, cut and combine, display and the
// scene objects an entity creates.
#include "ZRGeoEntity.h"

#include "Solid/ZRGeoBody.h"
#include "Solid/ZRShel.h"
#include "ZRObject.h"

#include "GeoSceneLink.h"
#include "ZRAngle.h"
#include "ZRGeoGroup.h"
#include "ZRHandleCollection.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRPropertyColl.h"
#include "ZRStdAttribs.h"

IMPLEMENT_SERIAL(ZRGeoEntity, ZRGeoBase, VERSIONABLE_SCHEMA | 1)

ZRStdAttribs ZRGeoEntity::sDefStdAttribs(ZRString("Object"));

namespace
{
void ReleaseGeo(ZRGeoBase* geometry)
{
    if (geometry && geometry->Release() <= 0)
        delete geometry;
}

bool IsIdentity(const ZRModmat& m)
{
    return m == ZRModmat();
}
} // namespace

ZRGeoEntity::ZRGeoEntity() : ZRGeoEntity(static_cast<ZREntity*>(nullptr)) {}

ZRGeoEntity::ZRGeoEntity(ZREntity* parent) : ZRGeoBase(parent)
{
    SetStdAttribs(&sDefStdAttribs);
    SetAutoBitmap(true);
}

ZRGeoEntity::ZRGeoEntity(ZRGeoBase* parent, ZRGeoBase* geometry, ZRPoint3D location)
    : ZRGeoEntity(static_cast<ZREntity*>(parent))
{
    SetRefGeo(geometry);
    m_pPlacement = new ZRModmat();
    m_pPlacement->Translate(location, false);
    CalcExtents();
}

ZRGeoEntity::ZRGeoEntity(ZREntity* parent, const ZRGeoEntity* other) : ZRGeoBase(parent, other)
{
    SetStdAttribs(&sDefStdAttribs);
    if (!other)
    {
        SetAutoBitmap(true);
        return;
    }
    SetRefGeo(other->m_pRefGeo);
    if (other->m_pPlacement)
        m_pPlacement = new ZRModmat(*other->m_pPlacement);
    m_dPolygonOffset = other->m_dPolygonOffset;
    SetStdAttribs(other->m_pStdAttribs);
    m_strMaterialName = other->m_strMaterialName;
    m_pMaterial = other->m_pMaterial;
    if (m_pMaterial)
        m_pMaterial->AddRef();
    m_cColor = other->m_cColor;
    m_bUseMaterial = other->m_bUseMaterial;
    SetHandleCollection(other->m_pHandles);
    m_cInsertPoint = other->m_cInsertPoint;
    for (ZRPropertyColl* coll : other->m_cPropColls)
        if (coll)
            m_cPropColls.push_back(coll->Duplicate());
    Update();
}

ZRGeoEntity::~ZRGeoEntity()
{
    delete m_pPlacement;
    m_pPlacement = nullptr;
    DeletePropColls();
    DropMaterial();
    SetHandleCollection(nullptr);
    // The default record is only released, never deleted.
    if (m_pStdAttribs && m_pStdAttribs->Release() <= 0 && m_pStdAttribs != &sDefStdAttribs)
        delete m_pStdAttribs;
    m_pStdAttribs = nullptr;
    SetRefGeo(nullptr);
}

ZRGeoEntity& ZRGeoEntity::operator=(const ZRGeoEntity& other)
{
    if (this != &other)
        SetRefGeo(other.m_pRefGeo);
    Update();
    return *this;
}

ZRGeoEntity& ZRGeoEntity::operator=(ZRGeoBase* geometry)
{
    SetRefGeo(geometry);
    Update();
    return *this;
}

void ZRGeoEntity::SetRefGeo(ZRGeoBase* geometry)
{
    if (geometry == m_pRefGeo)
        return;
    if (geometry)
        geometry->AddRef();
    ReleaseGeo(m_pRefGeo);
    m_pRefGeo = geometry;
}

void ZRGeoEntity::CopyAttribs(const ZRGeoEntity* other)
{
    if (!other || other == this)
        return;
    SetStdAttribs(other->m_pStdAttribs);
    m_flags = other->m_flags;
    SetHandleCollection(other->m_pHandles);
    DropMaterial();
    m_strMaterialName = other->m_strMaterialName;
    m_pMaterial = other->m_pMaterial;
    if (m_pMaterial)
        m_pMaterial->AddRef();
    m_cColor = other->m_cColor;
    m_bUseMaterial = other->m_bUseMaterial;
    m_dPolygonOffset = other->m_dPolygonOffset;
    DeletePropColls();
    for (ZRPropertyColl* coll : other->m_cPropColls)
        if (coll)
            m_cPropColls.push_back(coll->Duplicate());
}

void ZRGeoEntity::DeletePropColls()
{
    for (ZRPropertyColl* coll : m_cPropColls)
        delete coll;
    m_cPropColls.clear();
}

int ZRGeoEntity::_GetSize() const
{
    return m_pPlacement ? int(sizeof(ZRModmat)) : 0;
}

int ZRGeoEntity::GetSize() const
{
    return _GetSize() + int(sizeof(ZRGeoEntity));
}

void ZRGeoEntity::SetDirty(bool dirty)
{
    // What changes with an entity is what it refers to; the geometry decides what is rewritten.
    if (dirty && m_pRefGeo)
        m_pRefGeo->SetDirty(true);
}

ZRGeoBase* ZRGeoEntity::Duplicate(ZREntity* parent, bool deep) const
{
    if (!parent)
        parent = m_pParent;
    return deep ? new ZRGeoEntity(parent, this) : new ZRGeoEntity(parent);
}

ZRGeoBase* ZRGeoEntity::FindGeo(const ZRString& name, bool flag) const
{
    if (name == m_pStdAttribs->Name())
        return const_cast<ZRGeoEntity*>(this);
    return m_pRefGeo ? m_pRefGeo->FindGeo(name, flag) : nullptr;
}

ZRObject* ZRGeoEntity::CreateZRObject(ZRModel* model, ZREntity* parent)
{
    zr::GeoSceneLink& link = zr::GeoSceneLink::Get();
    ZRObject* object = link.CreateObject(this, model, parent);
    if (!object)
        return nullptr;
    if (!IsGroupNotEditable() && m_pRefGeo)
        m_pRefGeo->CreateZRObject(model, link.AsEntity(object));
    link.UpdateObject(object);
    return object;
}

bool ZRGeoEntity::IsUserGroup() const
{
    return m_pRefGeo && m_pRefGeo->IsUserGroup();
}

const ZRCube& ZRGeoEntity::CalcExtents()
{
    if (m_pRefGeo)
    {
        m_cExtents = m_pRefGeo->Extents();
        if (m_pPlacement && m_cExtents.IsSet())
            m_cExtents.XForm(*m_pPlacement);
    }
    else
        m_cExtents = ZRCube();
    // The first extents an object gets are kept as its original size. An empty box would
    // change nothing, so a shared record is not copied for it.
    if (!m_pStdAttribs->ExtentsOriginal().IsSet() && m_cExtents.IsSet())
    {
        DuplicateStdAttribs();
        m_pStdAttribs->SetExtentsOriginal(m_cExtents);
    }
    return m_cExtents;
}

void ZRGeoEntity::ResetStreamName()
{
    m_strStreamName.Empty();
    if (m_pRefGeo)
        m_pRefGeo->ResetStreamName();
}

const ZRModmat& ZRGeoEntity::GetTransform() const
{
    static const ZRModmat identity;
    return m_pPlacement ? *m_pPlacement : identity;
}

ZRModmat ZRGeoEntity::Transformation() const
{
    return m_pPlacement ? *m_pPlacement : ZRModmat();
}

void ZRGeoEntity::StoreTransform(const ZRModmat& m)
{
    if (IsIdentity(m))
    {
        delete m_pPlacement;
        m_pPlacement = nullptr;
        return;
    }
    if (m_pPlacement)
        *m_pPlacement = m;
    else
        m_pPlacement = new ZRModmat(m);
}

void ZRGeoEntity::SetTransform(const ZRModmat& m)
{
    StoreTransform(m);
    Update();
}

void ZRGeoEntity::SetLocation(const ZRPoint3D& p)
{
    if (!m_pPlacement)
        m_pPlacement = new ZRModmat();
    double* row = m_pPlacement->RowPtr(3);
    row[0] = p.x;
    row[1] = p.y;
    row[2] = p.z;
}

ZRPoint3D ZRGeoEntity::GetLocation() const
{
    if (!m_pPlacement)
        return ZRPoint3D();
    const double* row = m_pPlacement->RowPtr(3);
    return ZRPoint3D(row[0], row[1], row[2]);
}

bool ZRGeoEntity::GetXFormComponent(ZRModmat& scale, ZRModmat& rest, ZRPoint3D& location) const
{
    if (!m_pPlacement)
        return false;
    double s[3];
    m_pPlacement->GetScaleInfo(s);
    scale.Scale(s[0], s[1], s[2], false);
    rest.Scale(1.0 / s[0], 1.0 / s[1], 1.0 / s[2], false);
    rest = ZRModmat(rest * *m_pPlacement);
    location = GetLocation();
    return true;
}

bool ZRGeoEntity::XForm(const ZRModmat& m, bool)
{
    StoreTransform(ZRModmat(Transformation() * m));
    Update();
    return true;
}

bool ZRGeoEntity::XForm(const ZRModmat& m, bool keepScale, int count, ZRGeoEntity** copies, bool)
{
    ZRModmat a = Transformation();
    ZRModmat u;
    bool split = false;
    if (keepScale)
    {
        ZRModmat scale;
        ZRModmat rest;
        ZRPoint3D location;
        if (GetXFormComponent(scale, rest, location))
        {
            a = scale;
            u = rest;
            split = true;
        }
    }
    if (count > 0 && !copies)
        return false;
    for (int k = 0; k < count; ++k)
        if (!copies[k])
            copies[k] = static_cast<ZRGeoEntity*>(Duplicate(m_pParent, true));
    int k = 0;
    do
    {
        ZRGeoEntity* target = count > 0 ? copies[k] : this;
        a = ZRModmat(a * m);
        target->StoreTransform(split ? ZRModmat(a * u) : a);
        target->Update();
        ++k;
    } while (k < count);
    return true;
}

bool ZRGeoEntity::Translate(const ZRPoint3D& delta, bool keepScale, int count, ZRGeoEntity** copies,
                            bool flag)
{
    return XForm(ZRModmat(delta, MATRIX_TYPE(0)), keepScale, count, copies, flag);
}

bool ZRGeoEntity::Translate(double dx, double dy, double dz, bool keepScale, int count,
                            ZRGeoEntity** copies, bool flag)
{
    return XForm(ZRModmat(dx, dy, dz, MATRIX_TYPE(0)), keepScale, count, copies, flag);
}

bool ZRGeoEntity::Rotate(ZRAngle angle, const ZRPoint3D& axis, ZRPoint3D* centre, bool keepScale,
                         int count, ZRGeoEntity** copies, bool flag)
{
    ZRModmat m;
    if (centre)
        m.Rotate(*centre, axis, angle, false);
    else
        m.Rotate(axis, angle, false);
    return XForm(m, keepScale, count, copies, flag);
}

bool ZRGeoEntity::Rotate(double ax, double ay, double az, ZRPoint3D*, bool keepScale, int count,
                         ZRGeoEntity** copies, bool flag)
{
    return XForm(ZRModmat(ax, ay, az, MATRIX_TYPE(1)), keepScale, count, copies, flag);
}

bool ZRGeoEntity::Scale(const ZRPoint3D& factors, ZRPoint3D* centre, bool keepScale, bool flag)
{
    return Scale(factors.x, factors.y, factors.z, centre, keepScale, flag);
}

bool ZRGeoEntity::Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool keepScale,
                        bool flag)
{
    ZRModmat m;
    if (centre)
        m.Scale(*centre, sx, sy, sz, false);
    else
        m.Scale(sx, sy, sz, false);
    return XForm(m, keepScale, 0, nullptr, flag);
}

void ZRGeoEntity::ExtentsPCS(ZRCube& box)
{
    if (m_pRefGeo)
        box = m_pRefGeo->Extents();
    else
        box.Reset();
    ZRModmat scale;
    ZRModmat rest;
    ZRPoint3D location;
    if (GetXFormComponent(scale, rest, location))
    {
        scale.XFormPnt(box.min, box.min);
        scale.XFormPnt(box.max, box.max);
    }
}

bool ZRGeoEntity::Boolean(ZRGeoBase* other, BOOLEANOP op, int& result, const ZRModmat& own,
                          const ZRModmat& others)
{
    if (IsPureVirtual() || !m_pRefGeo)
        return true;
    const bool answer =
        m_pRefGeo->Boolean(other, op, result, ZRModmat(Transformation() * own), others);
    Update();
    return answer;
}

bool ZRGeoEntity::Mirror(const ZRPlane& plane, ZRModmat& m, int flag)
{
    if (IsPureVirtual())
        return true;
    ZRModmat placed(Transformation() * m);
    const bool answer = m_pRefGeo ? m_pRefGeo->Mirror(plane, placed, flag) : true;
    Update();
    return answer;
}

bool ZRGeoEntity::Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m)
{
    if (IsPureVirtual())
        return true;
    ZRModmat placed(Transformation() * m);
    if (m_pRefGeo)
        m_pRefGeo->Stretch(plane, delta, placed);
    Update();
    return true;
}

bool ZRGeoEntity::Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
                        const ZRModmat& m)
{
    if (IsPureVirtual() || !m_pRefGeo)
        return true;
    ZRGeoBase* a = nullptr;
    ZRGeoBase* b = nullptr;
    const bool answer = m_pRefGeo->Split(plane, a, b, side, ZRModmat(Transformation() * m));
    if (!answer)
        return false;
    auto part = [this](ZRGeoBase* geometry)
    {
        auto* entity = static_cast<ZRGeoEntity*>(Duplicate(nullptr, true));
        *entity = geometry;
        return entity;
    };
    if (a)
        first = part(a);
    if (b)
        second = part(b);
    return answer;
}

void ZRGeoEntity::Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m,
                           double offset, ZRObject* object, bool force)
{
    if (IsVirtual() || IsPureVirtual())
        return;
    const ZRModmat placed(Transformation() * m);
    const double totalOffset = m_dPolygonOffset + offset;
    zr::GeoSceneLink& link = zr::GeoSceneLink::Get();
    if (m_pRefGeo)
    {
        if (!m_pRefGeo->IsGenerated() || force)
            m_pRefGeo->Generate(display, layer, placed, totalOffset, object, force);
        ZRBaseReferencedNode* shape = m_pRefGeo->GetDisplayNode();
        if (shape && object)
        {
            ZRBaseNode* node =
                link.CreateTransform(display, object, placed, totalOffset, shape,
                                     link.ObjectMaterial(object), link.ObjectColor(object), layer);
            if (node)
                link.InsertIntoObjectGroup(object, node);
        }
    }
    if (object && m_pHandles)
        m_pHandles->Generate(display, layer, placed, 0.0, object, false);
}

bool ZRGeoEntity::IsVirtual() const
{
    return m_flags.test(FlagVirtual);
}

bool ZRGeoEntity::IsPureVirtual() const
{
    return m_flags.test(FlagPureVirtual);
}

bool ZRGeoEntity::IsNotExtending() const
{
    return m_flags.test(FlagNotExtending);
}

bool ZRGeoEntity::IsNotDragable() const
{
    return m_flags.test(FlagNotDragable);
}

bool ZRGeoEntity::IsNotSelectable() const
{
    return m_flags.test(FlagNotSelectable);
}

bool ZRGeoEntity::IsRenderFlag(unsigned short bit)
{
    return Flag(bit);
}

bool ZRGeoEntity::IsNoCollisionDetect() const
{
    return m_flags.test(FlagNoCollisionDetect);
}

bool ZRGeoEntity::SplitMultipleShelsIntoObjects(ZRObject* object)
{
    if (!m_pRefGeo)
        return false;
    if (auto* group = dynamic_cast<ZRGeoGroup*>(m_pRefGeo))
    {
        for (ZRGeoBase* child = group->FirstGeo(); child; child = child->NextGeo())
            if (auto* entity = dynamic_cast<ZRGeoEntity*>(child))
                entity->SplitMultipleShelsIntoObjects(nullptr);
        return true;
    }
    auto* body = dynamic_cast<ZRGeoBody*>(m_pRefGeo);
    if (!body || !body->shels.first || !body->shels.first->next)
        return false;
    // One member entity per shell, each with a body of its own that takes the shell over.
    auto* group = new ZRGeoGroup(body->ParentEnt());
    group->InitModel(body->Model());
    ZRGeoBody copy(nullptr, body);
    while (ZRShel* shell = copy.shels.first)
    {
        auto* entity = static_cast<ZRGeoEntity*>(Duplicate(group, false));
        entity->CopyAttribs(this);
        auto* part = static_cast<ZRGeoBody*>(body->Duplicate(body->ParentEnt(), false));
        shell->Relink(part);
        part->SetDirty(true);
        part->Update();
        part->SetLamina(body->IsLamina());
        *entity = part;
        entity->Update();
    }
    group->Update();
    *this = group;
    Update();
    m_dPolygonOffset = 0.0;
    if (object)
        group->CreateZRObject(object->Model(), object);
    return true;
}
