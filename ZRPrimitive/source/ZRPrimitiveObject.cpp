// ZRPrimitiveObject: the type table, building and rebuilding the object tree, persistence,
// scaling, stretching and replacing by re-sizing the creator.
#include "ZRPrimitiveObject.h"

#include "GMath.h"
#include "PrimitiveCreatorChannel.h"
#include "PrimitiveCreatorCircleSegment.h"
#include "PrimitiveCreatorCone.h"
#include "PrimitiveCreatorCuboid.h"
#include "PrimitiveCreatorCylinder.h"
#include "PrimitiveCreatorEllipse.h"
#include "PrimitiveCreatorParaboloid.h"
#include "PrimitiveCreatorPyramid.h"
#include "PrimitiveCreatorSphere.h"
#include "PrimitiveCreatorTetrahedron.h"
#include "PrimitiveCreatorTriangleGeneral.h"
#include "PrimitiveCreatorTriangleRightangled.h"
#include "PrimitiveCreatorTruncatedCone.h"
#include "GdiBitmaps.h"
#include "ZRAngle.h"
#include "ZRAppWindowHooks.h"
#include "ZRBitmapLoading.h"
#include "ZRCube.h"
#include "ZREditInfo.h"
#include "ZRExtent3D.h"
#include "ZRGeoEntity.h"
#include "ZRLogManager.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPropertyColl.h"

#include <cmath>
#include <limits>
#include <new>

IMPLEMENT_SERIAL(ZRPrimitiveObject, ZRObject, VERSIONABLE_SCHEMA | 1)

namespace
{
// The edges of a curved body whose faces meet flatter than this show no line after the first
// build, and after a rebuild those flatter than the second.
constexpr double CreateEdgeAngle = 62.0;
constexpr double UpdateEdgeAngle = 30.0;
// Removing the children is reported to the root as this edit, as a change.
constexpr int RemoveChildrenOperation = 37;
} // namespace

ZRPrimitiveObject::ZRPrimitiveObject() = default;

ZRPrimitiveObject::ZRPrimitiveObject(ZREntity* parent) : ZRObject(parent) {}

ZRPrimitiveObject::ZRPrimitiveObject(ZREntity* parent, const ZRPrimitiveObject* source)
    : ZRObject(parent, source)
{
    if (!source)
        return;
    m_ePrimitiveGroup = source->m_ePrimitiveGroup;
    if (source->m_pCreator)
    {
        m_pCreator = NewCreator(source->m_pCreator->GetType());
        if (m_pCreator)
            m_pCreator->CopyValues(source->m_pCreator.get());
    }
}

ZRPrimitiveObject::ZRPrimitiveObject(ZRModel* model, ZREntity* parent)
    : ZRObject(model, parent, nullptr, nullptr, true)
{
}

ZRPrimitiveObject::~ZRPrimitiveObject() = default;

EPrimitiveGroup ZRPrimitiveObject::GroupOfType(EPrimitiveType type)
{
    static const EPrimitiveGroup groups[] = {
        PRIMITIVE_GROUP_NONE,           PRIMITIVE_GROUP_CUBOID,      PRIMITIVE_GROUP_CYLINDER,
        PRIMITIVE_GROUP_CONE,           PRIMITIVE_GROUP_CONE,        PRIMITIVE_GROUP_TETRAHEDRON,
        PRIMITIVE_GROUP_PYRAMID,        PRIMITIVE_GROUP_PYRAMID,     PRIMITIVE_GROUP_TRIANGLE,
        PRIMITIVE_GROUP_CIRCLE_SEGMENT, PRIMITIVE_GROUP_SPHERE,      PRIMITIVE_GROUP_ELLIPSOID,
        PRIMITIVE_GROUP_PARABOLOID,     PRIMITIVE_GROUP_HYPERBOLOID, PRIMITIVE_GROUP_CYLINDER,
        PRIMITIVE_GROUP_TRIANGLE,       PRIMITIVE_GROUP_ELLIPSE,     PRIMITIVE_GROUP_ELLIPSE,
    };
    if (type < PRIMITIVE_NONE || type > PRIMITIVE_ELLIPTIC_RING)
        return PRIMITIVE_GROUP_NONE;
    return groups[type];
}

std::unique_ptr<ZRPrimitiveCreatorBase> ZRPrimitiveObject::NewCreator(EPrimitiveType type)
{
    switch (type)
    {
    case PRIMITIVE_CUBOID:
        return std::make_unique<ZRPrimitiveCreatorCuboid>();
    case PRIMITIVE_CYLINDER:
        return std::make_unique<ZRPrimitiveCreatorCylinder>();
    case PRIMITIVE_CONE:
        return std::make_unique<ZRPrimitiveCreatorCone>();
    case PRIMITIVE_TRUNCATED_CONE:
        return std::make_unique<ZRPrimitiveCreatorTruncatedCone>();
    case PRIMITIVE_TETRAHEDRON:
        return std::make_unique<ZRPrimitiveCreatorTetrahedron>();
    case PRIMITIVE_PYRAMID:
        return std::make_unique<ZRPrimitiveCreatorPyramid>();
    case PRIMITIVE_TRUNCATED_PYRAMID:
        return std::make_unique<ZRPrimitiveCreatorTruncatedPyramid>();
    case PRIMITIVE_TRIANGLE_RIGHTANGLED:
        return std::make_unique<ZRPrimitiveCreatorTriangleRightangled>();
    case PRIMITIVE_CIRCLE_SEGMENT:
        return std::make_unique<ZRPrimitiveCreatorCircleSegment>();
    case PRIMITIVE_SPHERE:
        return std::make_unique<ZRPrimitiveCreatorSphere>();
    case PRIMITIVE_ELLIPSOID:
        return std::make_unique<ZRPrimitiveCreatorEllipsoid>();
    case PRIMITIVE_PARABOLOID:
        return std::make_unique<ZRPrimitiveCreatorParaboloid>();
    case PRIMITIVE_HYPERBOLOID:
        return std::make_unique<ZRPrimitiveCreatorHyperboloid>();
    case PRIMITIVE_CHANNEL:
        return std::make_unique<ZRPrimitiveCreatorChannel>();
    case PRIMITIVE_TRIANGLE_GENERAL:
        return std::make_unique<ZRPrimitiveCreatorTriangleGeneral>();
    case PRIMITIVE_ELLIPSE:
        return std::make_unique<ZRPrimitiveCreatorEllipse>();
    case PRIMITIVE_ELLIPTIC_RING:
        return std::make_unique<ZRPrimitiveCreatorEllipticRing>();
    default:
        return nullptr;
    }
}

void ZRPrimitiveObject::InitCreator(EPrimitiveType type)
{
    if (type < PRIMITIVE_NONE || type > PRIMITIVE_ELLIPTIC_RING)
        return;
    m_pCreator = NewCreator(type);
    m_ePrimitiveGroup = GroupOfType(type);
}

EPrimitiveType ZRPrimitiveObject::GetPrimitiveType() const
{
    return m_pCreator ? m_pCreator->GetType() : PRIMITIVE_NONE;
}

bool ZRPrimitiveObject::CreatePrimitive()
{
    if (!m_pCreator)
        return false;
    // A second build would add a second carrier and body.
    if (FirstChild())
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "CreatePrimitive requested for a primitive that is built already.");
        return false;
    }
    return BuildPrimitive(true, true);
}

bool ZRPrimitiveObject::UpdatePrimitive(bool redraw)
{
    if (!m_pCreator)
        return false;
    return BuildPrimitive(false, redraw);
}

bool ZRPrimitiveObject::BuildPrimitive(bool first, bool redraw)
{
    ZRModel* model = Model();
    ZRGeoEntity* entity = m_pCreator->CreatePrimitive(model);
    if (!entity)
        return false;
    const ZRString material = GetMaterial();
    ZRObject* body = entity->CreateZRObject(model, nullptr);
    if (!body)
        return false;
    if (first)
    {
        MakeGroup(GMath::Origin, GMath::UnitZ, ZRAngle(0.0), nullptr, 0);
        MakeUserGroup(false);
    }
    body->SetMaterialName(material, true);
    if (!first)
        RemoveChildrenAndCopyAttributes(body);

    auto* carrierEntity = new ZRGeoEntity(model->EntLayer(), nullptr, GMath::Origin);
    auto* carrier = new ZRObject(model, nullptr, carrierEntity, nullptr, true);
    carrier->MakeGroup(GMath::Origin, GMath::UnitZ, ZRAngle(0.0), nullptr, 0);
    carrier->MakeUserGroup(false);
    AddToGroup(carrier, !first, nullptr);
    carrier->AddToGroup(body, true, nullptr);
    for (unsigned i = 0; i < m_pCreator->GetNumberOfHandles(); ++i)
        carrier->AddHandle(m_pCreator->GetHandle(static_cast<int>(i)), nullptr);
    const ZRPoint3D handle = m_pCreator->GetHandle(m_pCreator->GetHandleIndex());
    carrier->Translate(-handle, !first, 0, nullptr, true);

    if (!m_pCreator->AreAllEdgesVisible())
        SetEdgeFlag(ZRAngle((first ? CreateEdgeAngle : UpdateEdgeAngle) * GMath::Rad_per_Deg),
                    ZREdgeFlags(1));

    if (first || redraw)
    {
        Root()->Update(true);
        Root()->Display(false);
    }
    if (first)
    {
        if (ZRGeoEntity* geo = Geo())
        {
            geo->SetClassName(ZRString("ZRPrimitiveObject"));
            geo->SetDllName(ZRString(LibraryName));
        }
    }
    else if (redraw)
        AfxZRUpdateAllViews(true);
    return true;
}

bool ZRPrimitiveObject::RemoveChildren()
{
    return RemoveChildrenHelper(nullptr);
}

bool ZRPrimitiveObject::RemoveChildrenAndCopyAttributes(ZRObject* target)
{
    return RemoveChildrenHelper(target);
}

bool ZRPrimitiveObject::RemoveChildrenHelper(ZRObject* target)
{
    if (!FirstChild())
        return false;
    while (ZRObject* child = FirstChild())
    {
        if (target && target->Geo())
            if (ZRObject* grandChild = child->FirstChild())
                if (grandChild->Geo())
                    target->Geo()->CopyAttribs(grandChild->Geo());
        RemoveFromGroup(child, true);
        delete child;
    }
    ZRObject* root = Root();
    root->Update(true);
    root->Display(false);
    ZREditInfo info(RemoveChildrenOperation, ZRUNDO_CHANGED);
    root->PostNotifyParent(info, this);
    root->PostNotifyChild(info, this);
    return true;
}

ZRString ZRPrimitiveObject::GetMaterial() const
{
    ZRString material = Geo() ? Geo()->MaterialName() : ZRString();
    for (ZRModel::TreeIterator it(const_cast<ZRPrimitiveObject*>(this), false); *it; ++it)
        if (!it->FirstChild())
        {
            if (it->Geo())
                material = it->Geo()->MaterialName();
            break;
        }
    return material;
}

int ZRPrimitiveObject::_GetSize() const
{
    return ZRObject::_GetSize();
}

int ZRPrimitiveObject::GetSize() const
{
    return _GetSize() + int(sizeof(ZRPrimitiveObject));
}

ZREntity* ZRPrimitiveObject::Duplicate(ZREntity* parent, bool deep) const
{
    if (!parent)
        parent = ParentEnt();
    try
    {
        if (deep)
            return new ZRPrimitiveObject(parent, this);
        return new ZRPrimitiveObject(parent);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void ZRPrimitiveObject::SaveProperties()
{
    ZRObject::SaveProperties();
    ZRGeoEntity* geo = Geo();
    if (!geo)
        return;
    ZRPropertyColl* coll = geo->AddPropCollection(CollectionName);
    coll->Add("ObjectVersion", 0);
    LocalSave(*coll);
}

void ZRPrimitiveObject::ReadProperties()
{
    ZRObject::ReadProperties();
    ZRGeoEntity* geo = Geo();
    ZRPropertyColl* coll = geo ? geo->FindPropCollection(CollectionName) : nullptr;
    if (!coll)
        return;
    int version = 0;
    coll->Get("ObjectVersion", version);
    LocalRead(*coll, version);
}

void ZRPrimitiveObject::LocalSave(ZRPropertyColl& coll) const
{
    if (!m_pCreator)
        return;
    coll.Add("PrimitiveGroup", static_cast<int>(m_ePrimitiveGroup));
    coll.Add("PrimitiveType", static_cast<int>(m_pCreator->GetType()));
    m_pCreator->LocalSave(coll);
}

void ZRPrimitiveObject::LocalRead(const ZRPropertyColl& coll, int version)
{
    int group = 0;
    int type = 0;
    coll.Get("PrimitiveGroup", group);
    coll.Get("PrimitiveType", type);
    m_ePrimitiveGroup = static_cast<EPrimitiveGroup>(group);
    InitCreator(static_cast<EPrimitiveType>(type));
    if (m_pCreator)
        m_pCreator->LocalRead(coll, version);
}

bool ZRPrimitiveObject::Scale(double sx, double sy, double sz, const ZRPoint3D* centre, bool,
                              bool)
{
    if (!m_pCreator)
        return false;
    const ZRModmat inverse(!GetTotalTransform());
    ZRPoint3D local;
    inverse.XFormPnt(centre ? *centre : GMath::Origin, local);
    ZRModmat scaling;
    scaling.Identity();
    scaling.Scale(local, sx, sy, sz, false);

    ZRCube box;
    if (!ExtentsPCS(box))
        return false;
    box.XForm(scaling);
    ZRPoint3D origin;
    scaling.XFormPnt(GMath::Origin, origin);

    const ZRModmat placement = GetTransform();
    SetTransform(ZRModmat().Identity(), false);
    m_pCreator->InitByExtents(ZRExtent3D(box), false);
    UpdatePrimitive(true);
    SetTransform(placement, false);
    Update(true);
    Translate(origin, true, 0, nullptr, true);
    return true;
}

ZRObject* ZRPrimitiveObject::DoReplace(ZRObject* other, bool&)
{
    if (!other || !m_pCreator)
        return nullptr;
    ZRCube box;
    other->ExtentsPCS(box);
    ZRString material;
    if (ZRObject* child = other->FirstChild())
        if (child->Geo())
            material = child->Geo()->MaterialName();
    m_pCreator->InitByExtents(ZRExtent3D(box), false);
    SetMaterialName(material, true);
    UpdatePrimitive(true);
    return this;
}

ZRObjectAction ZRPrimitiveObject::GetMenuStatus(unsigned command)
{
    switch (command)
    {
    case 32821:
    case 32822:
    case 32823:
    case 32827:
    case 32831:
    case 32835:
        return ZRObjectAction(3);
    default:
        return ZRObjectAction(5);
    }
}

bool ZRPrimitiveObject::GetIntelligenceIcon(CBitmap& bitmap, ZRString&, bool& flag, bool)
{
    int width = 0;
    int height = 0;
    HBITMAP loaded = ZRLoadBitmap(IconResource, width, height);
    if (!loaded)
        return false;
    bitmap.DeleteObject();
    bitmap.Attach(loaded);
    flag = false;
    return true;
}

void ZRPrimitiveObject::StretchBbox(ZRCube& box, const ZRPlane& plane, double distance)
{
    const ZRPoint3D move = plane.Normal() * distance;
    // The running bounds start at infinity, so that boxes of any size come out right.
    const double inf = std::numeric_limits<double>::infinity();
    ZRPoint3D lo(inf, inf, inf);
    ZRPoint3D hi(-inf, -inf, -inf);
    for (int i = 0; i < 8; ++i)
    {
        ZRPoint3D p((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                    (i & 4) ? box.max.z : box.min.z);
        if (plane.Distance(p) >= -GMath::Tight)
            p = p + move;
        lo = ZRPoint3D(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = ZRPoint3D(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    box.min = lo;
    box.max = hi;
}

ZRPoint3D ZRPrimitiveObject::CalculateStretchTranslation(ZRPoint3D p, const ZRCube& oldBox,
                                                         const ZRCube& newBox)
{
    auto axis = [](double v, double oldMin, double oldMax, double newMin, double newMax)
    {
        const double size = oldMax - oldMin;
        const double s = std::abs(size) > GMath::Tight ? (v - oldMin) / size : 0.0;
        return (1.0 - s) * newMin + s * newMax - v;
    };
    return ZRPoint3D(axis(p.x, oldBox.min.x, oldBox.max.x, newBox.min.x, newBox.max.x),
                     axis(p.y, oldBox.min.y, oldBox.max.y, newBox.min.y, newBox.max.y),
                     axis(p.z, oldBox.min.z, oldBox.max.z, newBox.min.z, newBox.max.z));
}

bool ZRPrimitiveObject::StretchHelper(const ZRPlane& plane, ZRPoint3D offset, bool)
{
    if (!m_pCreator)
        return false;
    ZRPlane local(plane);
    local.XForm(ZRModmat(!GetTotalTransform()));
    ZRCube box;
    if (!ExtentsPCS(box))
        return false;
    int side = 0;
    if (GMath::Intersect(box, local, side, 0.0))
        side = 0;
    if (side == -1)
        return false;
    if (side == 1)
    {
        Translate(offset, false, 0, nullptr, true);
        return true;
    }

    const double distance = plane.Normal() * offset;
    Update(true);
    ZRCube oldBox;
    ExtentsGeo(oldBox);
    ZRCube stretched(oldBox);
    StretchBbox(stretched, local, distance);
    if (std::abs(stretched.SizeX() - oldBox.SizeX()) < GMath::Tight &&
        std::abs(stretched.SizeY() - oldBox.SizeY()) < GMath::Tight &&
        std::abs(stretched.SizeZ() - oldBox.SizeZ()) < GMath::Tight)
        return false;
    m_pCreator->InitByExtents(ZRExtent3D(stretched), true);
    UpdatePrimitive(false);
    Update(true);
    Translate(CalculateStretchTranslation(GMath::Origin, oldBox, stretched), true, 0, nullptr,
              true);
    Root()->Update(true);
    Root()->Display(false);
    AfxZRUpdateAllViews(true);
    return true;
}
