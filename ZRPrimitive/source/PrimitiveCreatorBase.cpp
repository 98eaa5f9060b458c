// The common base of the primitive creators: handles, orientation, persistence of the base
// keys, the checks every build runs first and the wrapping of a solid into an entity.
#include "PrimitiveCreatorBase.h"

#include "GMath.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRGeoBody.h"
#include "ZRExtent3D.h"
#include "ZRGeoEntity.h"
#include "ZRLogManager.h"
#include "ZRModel.h"
#include "ZRPropertyColl.h"
#include "ZRResourceTable.h"

#include <cmath>
#include <string>

ZRPrimitiveCreatorBase::ZRPrimitiveCreatorBase() : m_strTypename(LoadTypename(TypenameResource)) {}

ZRPrimitiveCreatorBase::~ZRPrimitiveCreatorBase() = default;

void ZRPrimitiveCreatorBase::LocalSave(ZRPropertyColl& coll) const
{
    coll.Add("Orientation", static_cast<int>(m_eOrientation));
    coll.Add("HandleIndex", m_nHandleIndex);
}

void ZRPrimitiveCreatorBase::LocalRead(const ZRPropertyColl& coll, int /*version*/)
{
    int orientation = PRIMITIVE_STANDING;
    coll.Get("Orientation", orientation);
    m_eOrientation = static_cast<EPrimitiveOrientation>(orientation);
    coll.Get("HandleIndex", m_nHandleIndex);
}

void ZRPrimitiveCreatorBase::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (source)
        SetHandleIndex(source->GetHandleIndex());
}

void ZRPrimitiveCreatorBase::InitByExtents(const ZRExtent3D&, bool) {}

bool ZRPrimitiveCreatorBase::AreAllEdgesVisible() const
{
    return false;
}

ZRPoint3D ZRPrimitiveCreatorBase::GetHandle(int index) const
{
    if (index < 0 || index >= m_nHandleCount)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "GetHandle requested for handle %i of %i handles.", index,
                          m_nHandleCount);
        return GMath::Origin;
    }
    return m_aHandles[static_cast<size_t>(index)];
}

void ZRPrimitiveCreatorBase::SetHandleIndex(int index)
{
    if (index >= 0 && index < m_nHandleCount)
        m_nHandleIndex = index;
}

void ZRPrimitiveCreatorBase::ClearHandles()
{
    m_nHandleCount = 0;
}

void ZRPrimitiveCreatorBase::InsertHandle(ZRPoint3D p)
{
    if (static_cast<size_t>(m_nHandleCount) < m_aHandles.size())
        m_aHandles[static_cast<size_t>(m_nHandleCount)] = p;
    else
        m_aHandles.push_back(p);
    ++m_nHandleCount;
}

void ZRPrimitiveCreatorBase::InsertBoundingBoxBottomAsHandles(const ZRExtent3D& box)
{
    if (m_eOrientation == PRIMITIVE_LYING)
    {
        InsertHandle(ZRPoint3D(box.min.x, 0.0, box.min.z));
        InsertHandle(ZRPoint3D(box.max.x, 0.0, box.min.z));
        InsertHandle(ZRPoint3D(box.max.x, 0.0, box.max.z));
        InsertHandle(ZRPoint3D(box.min.x, 0.0, box.max.z));
        return;
    }
    InsertHandle(ZRPoint3D(box.min.x, box.min.y, 0.0));
    InsertHandle(ZRPoint3D(box.max.x, box.min.y, 0.0));
    InsertHandle(ZRPoint3D(box.max.x, box.max.y, 0.0));
    InsertHandle(ZRPoint3D(box.min.x, box.max.y, 0.0));
}

void ZRPrimitiveCreatorBase::AddHandlesToEntity(ZRGeoEntity* entity) const
{
    if (!entity)
        return;
    for (int i = 0; i < m_nHandleCount; ++i)
        entity->AddHandle(m_aHandles[static_cast<size_t>(i)], nullptr);
}

ZRPoint3D ZRPrimitiveCreatorBase::OrientationBasedTransform(ZRPoint3D p) const
{
    if (m_eOrientation == PRIMITIVE_LYING)
        return ZRPoint3D(p.x, p.z, p.y);
    return p;
}

void ZRPrimitiveCreatorBase::SetEdgeFlag(ZRGeoBody* body, ZREdgeFlags flag)
{
    if (body)
        body->SetEdgeFlag(~0u, flag);
}

ZRGeoEntity* ZRPrimitiveCreatorBase::CreateEntityFromGeoBody(ZRModel* model, ZRGeoBody* body)
{
    if (!model || !body)
        return nullptr;
    return new ZRGeoEntity(model->EntLayer(), body, GMath::Origin);
}

ZRString ZRPrimitiveCreatorBase::LoadTypename(unsigned resource)
{
    // The library's own table: the program's resources may use the same numbers for other
    // texts.
    std::string text;
    if (!zr::FindModuleStringResource("ZRPrimitive", resource, text))
        return ZRString();
    return ZRString(text.c_str());
}

void ZRPrimitiveCreatorBase::InitType(EPrimitiveType type, unsigned typenameResource,
                                      int reservedHandles)
{
    m_eType = type;
    m_strTypename = LoadTypename(typenameResource);
    m_aHandles.assign(static_cast<size_t>(reservedHandles), ZRPoint3D());
    m_nHandleCount = reservedHandles;
}
