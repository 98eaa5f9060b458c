// ZRMBaseWallObject: construction, the stored version and the neutral answers of the wall
// interface.
#include "ZRMBaseWallObject.h"

#include "ZRGeoEntity.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRPropertyColl.h"

#include <new>

IMPLEMENT_SERIAL(ZRMBaseWallObject, ZRObject, VERSIONABLE_SCHEMA | 1)

ZRMBaseWallObject::ZRMBaseWallObject() = default;

ZRMBaseWallObject::ZRMBaseWallObject(ZREntity* parent) : ZRObject(parent) {}

ZRMBaseWallObject::ZRMBaseWallObject(ZREntity* parent, const ZRMBaseWallObject* source)
    : ZRObject(parent, source)
{
}

ZRMBaseWallObject::ZRMBaseWallObject(ZRModel* model)
    : ZRObject(model, model ? model->CurrentLayer() : nullptr, nullptr, nullptr, true)
{
}

ZRMBaseWallObject::~ZRMBaseWallObject() = default;

ZRMBaseWallObject& ZRMBaseWallObject::operator=(const ZRMBaseWallObject& other)
{
    ZRObject::operator=(other);
    tilingAreasOutdated = other.tilingAreasOutdated;
    return *this;
}

int ZRMBaseWallObject::_GetSize() const
{
    return ZRObject::_GetSize();
}

int ZRMBaseWallObject::GetSize() const
{
    return _GetSize() + int(sizeof(ZRMBaseWallObject));
}

ZREntity* ZRMBaseWallObject::Duplicate(ZREntity* parent, bool copyData) const
{
    if (!parent)
        parent = ParentEnt();
    try
    {
        if (copyData)
            return new ZRMBaseWallObject(parent, this);
        return new ZRMBaseWallObject(parent);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void ZRMBaseWallObject::SaveProperties()
{
    ZRObject::SaveProperties();
    if (ZRGeoEntity* geo = Geo())
        geo->AddPropCollection(CollectionName)->Add("ObjectVersion", 0);
}

void ZRMBaseWallObject::ReadProperties()
{
    ZRObject::ReadProperties();
    if (ZRGeoEntity* geo = Geo())
        if (ZRPropertyColl* coll = geo->FindPropCollection(CollectionName))
        {
            int version = 0;
            coll->Get("ObjectVersion", version);
        }
}

bool ZRMBaseWallObject::IsRound()
{
    return false;
}

bool ZRMBaseWallObject::RebuildWall(bool, bool, bool)
{
    return false;
}

ZRPoint3D ZRMBaseWallObject::AddHoleObj(ZRMHoleObject*, ZRPoint3D, bool, bool)
{
    return ZRPoint3D();
}

ZRPoint3D ZRMBaseWallObject::UpdateHoleObj(ZRMHoleObject*, ZRPoint3D, bool)
{
    return ZRPoint3D();
}

bool ZRMBaseWallObject::RemoveHoleObj(ZRMHoleObject*)
{
    return false;
}

bool ZRMBaseWallObject::IsOpenInside()
{
    return false;
}

void ZRMBaseWallObject::UpdateTilingAreas(bool) {}

void ZRMBaseWallObject::DeleteAllOpens() {}

void ZRMBaseWallObject::UpdateRoofOpens(bool, double) {}

void ZRMBaseWallObject::RebuildAll(bool, bool, bool) {}

bool ZRMBaseWallObject::IsNormalWall()
{
    return true;
}

bool ZRMBaseWallObject::IsRoof()
{
    return false;
}

bool ZRMBaseWallObject::IsBaseWall()
{
    return false;
}

ZRString ZRMBaseWallObject::GetId()
{
    return ZRString();
}

double ZRMBaseWallObject::GetLength()
{
    return 0.0;
}

double ZRMBaseWallObject::GetHeight()
{
    return 0.0;
}

double ZRMBaseWallObject::GetElevation()
{
    return 0.0;
}

double ZRMBaseWallObject::Thick()
{
    return 0.0;
}

ZRAngle ZRMBaseWallObject::GetAngle()
{
    return ZRAngle(0.0);
}

ZRPoint3D ZRMBaseWallObject::GetStart()
{
    return ZRPoint3D();
}

ZRPoint3D ZRMBaseWallObject::GetEnd()
{
    return ZRPoint3D();
}

int ZRMBaseWallObject::GetVersion()
{
    return 0;
}

ZRFrontObject* ZRMBaseWallObject::FindFront(int)
{
    return nullptr;
}

ZRMBaseWallObject* ZRMBaseWallObject::FindRoof()
{
    return nullptr;
}

ZRMBaseWallObject* ZRMBaseWallObject::FindBaseWall()
{
    return nullptr;
}

ZRString ZRMBaseWallObject::GetFrontName(int)
{
    return ZRString();
}

ZRString ZRMBaseWallObject::GetFrontInternalName(int)
{
    return ZRString();
}

void ZRMBaseWallObject::SetWallGeo4Hole(int&, ZRObject**) {}

void ZRMBaseWallObject::RebuildGeoUsingClones(bool) {}

void ZRMBaseWallObject::RebuildTilleUsingClones(int) {}

void ZRMBaseWallObject::RebuildRoof() {}

bool ZRMBaseWallObject::IsRight()
{
    return true;
}

ZRObject* ZRMBaseWallObject::UpdateTopHatchLamina(ZRString)
{
    return nullptr;
}

ZRObject* ZRMBaseWallObject::CreateToolObject(ZRMHoleObject*, bool)
{
    return nullptr;
}

const ZRCube& ZRMBaseWallObject::WallExtents(bool cached)
{
    return Extents(cached);
}

bool ZRMBaseWallObject::GetPLoc(ZRPoint3D* const, ZRPoint3D* const)
{
    return false;
}

int ZRMBaseWallObject::GetInsertCondition()
{
    return 0;
}

void ZRMBaseWallObject::LocalSave(ZRPropertyColl&) {}

void ZRMBaseWallObject::LocalRead(const ZRPropertyColl&, int) {}
