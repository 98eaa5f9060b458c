// ZRMBaseWallObject, the common base of the wall objects: the wall interface that openings,
// dormers, tiling areas, the placement tool and scripts use, with neutral defaults.
#pragma once

#include "ZRAngle.h"
#include "ZRAnnotationExport.h"
#include "ZRObject.h"
#include "ZRPoint3D.h"
#include "ZRString.h"

class ZRCube;
class ZRFrontObject;
class ZRMHoleObject;
class ZRModel;
class ZRPropertyColl;

// The base holds no wall geometry: every query answers a neutral value (false, 0, the origin,
// the empty string or null), except IsNormalWall and IsRight, which answer true. The wall
// classes override the operations. tilingAreasOutdated tells a wall that its tiling areas must
// be recomputed at the next UpdateTilingAreas(false); it is not stored.
class ZRANNOTATION_API ZRMBaseWallObject : public ZRObject
{
    DECLARE_SERIAL(ZRMBaseWallObject)

public:
    static constexpr const char* CollectionName = "ZRMBaseWallObject";

    ZRMBaseWallObject();
    explicit ZRMBaseWallObject(ZREntity* parent);
    ZRMBaseWallObject(ZREntity* parent, const ZRMBaseWallObject* source);
    // A new wall in the model's current layer with a copy of its template entity.
    explicit ZRMBaseWallObject(ZRModel* model);
    ~ZRMBaseWallObject() override;
    ZRMBaseWallObject(const ZRMBaseWallObject&) = delete;
    ZRMBaseWallObject& operator=(const ZRMBaseWallObject& other);

    int GetSize() const override;
    using ZRObject::Duplicate;
    // A plain ZRMBaseWallObject under parent (this object's parent entity when null).
    ZREntity* Duplicate(ZREntity* parent, bool copyData) const override;
    // ZRObject's, then "ObjectVersion" 0 in the collection "ZRMBaseWallObject".
    void SaveProperties() override;
    void ReadProperties() override;

    // The wall interface, in slot order.
    virtual bool IsRound();
    virtual bool RebuildWall(bool, bool, bool);
    // Where the opening now sits; the base inserts nothing and answers the origin.
    virtual ZRPoint3D AddHoleObj(ZRMHoleObject* hole, ZRPoint3D point, bool, bool);
    virtual ZRPoint3D UpdateHoleObj(ZRMHoleObject* hole, ZRPoint3D point, bool);
    virtual bool RemoveHoleObj(ZRMHoleObject* hole);
    virtual bool IsOpenInside();
    virtual void UpdateTilingAreas(bool always);
    virtual void DeleteAllOpens();
    virtual void UpdateRoofOpens(bool, double);
    virtual void RebuildAll(bool, bool, bool);
    virtual bool IsNormalWall();
    virtual bool IsRoof();
    virtual bool IsBaseWall();
    virtual ZRString GetId();
    virtual double GetLength();
    virtual double GetHeight();
    virtual double GetElevation();
    virtual double Thick();
    virtual ZRAngle GetAngle();
    virtual ZRPoint3D GetStart();
    virtual ZRPoint3D GetEnd();
    virtual int GetVersion();
    virtual ZRFrontObject* FindFront(int side);
    virtual ZRMBaseWallObject* FindRoof();
    virtual ZRMBaseWallObject* FindBaseWall();
    virtual ZRString GetFrontName(int side);
    virtual ZRString GetFrontInternalName(int side);
    // Fills the caller's buffer of wall geometry objects; the base leaves count unchanged.
    virtual void SetWallGeo4Hole(int& count, ZRObject** objects);
    virtual void RebuildGeoUsingClones(bool);
    virtual void RebuildTilleUsingClones(int);
    virtual void RebuildRoof();
    virtual bool IsRight();
    virtual ZRObject* UpdateTopHatchLamina(ZRString hatch);
    virtual ZRObject* CreateToolObject(ZRMHoleObject* hole, bool);
    // The base: ZRObject::Extents with the same argument.
    virtual const ZRCube& WallExtents(bool cached);
    // The wall's reference points in its own frame, two sets on its two faces; callers give
    // room for eight points per set (the automatic hiding reads the first of the first set and
    // the first two of the second).
    virtual bool GetPLoc(ZRPoint3D* const first, ZRPoint3D* const second);
    virtual int GetInsertCondition();
    virtual void LocalSave(ZRPropertyColl& coll);
    virtual void LocalRead(const ZRPropertyColl& coll, int version);

    bool tilingAreasOutdated = false;

protected:
    int _GetSize() const override;
};
