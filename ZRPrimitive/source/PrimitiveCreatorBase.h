// The creator of a primitive solid: the transfer interface through which a creator of one type
// takes comparable sizes from another, and the common base with orientation, handle points,
// type and the helpers that turn a solid into a geometry entity.
#pragma once

#include "PrimitiveTypes.h"
#include "ZRPoint3D.h"
#include "ZRPrimitiveExport.h"
#include "ZRString.h"

#include <vector>

class ZRExtent3D;
class ZRGeoBody;
class ZRGeoEntity;
class ZRModel;
class ZRPropertyColl;
enum ZREdgeFlags : int;

// What every creator tells of itself in neutral terms, in centimetres and in the standing frame
// whatever its orientation: the box (width x, height z, depth y), the radius of the sphere
// round the box, the radii and sizes of the bottom and top faces, a suggested inner radius,
// the segment count, the angle swept round the axis in radians (2π for a closed body) and the
// offset of the apex or top face from the centre of the base.
class ZRPRIMITIVE_API ZRPrimitiveCreatorTransferInterface
{
public:
    virtual void GetTransferElementRadius(double& radius) const = 0;
    virtual void GetTransferElementSegments(int& segments) const = 0;
    virtual void GetTransferElementExtents(double& width, double& height, double& depth) const = 0;
    virtual void GetTransferElementRadiusTop(double& radius) const = 0;
    virtual void GetTransferElementRadiusBottom(double& radius) const = 0;
    virtual void GetTransferElementRadiusInner(double& radius) const = 0;
    virtual void GetTransferElementOffsetTop(double& x, double& y) const = 0;
    virtual void GetTransferElementEndAngle(double& angle) const = 0;
    virtual void GetTransferElementExtentsTop(double& width, double& depth) const = 0;
    virtual void GetTransferElementExtentsBottom(double& width, double& depth) const = 0;

protected:
    ~ZRPrimitiveCreatorTransferInterface() = default;
};

// The per-type part of a primitive: its dimensions (the concrete creator's public parameter
// record, which scripts write directly), the solid it builds and the handle points of that
// solid, the candidate insert points in the type's order. The handle index names the handle
// that becomes the primitive's origin. A creator is copied with all its fields.
class ZRPRIMITIVE_API ZRPrimitiveCreatorBase : public ZRPrimitiveCreatorTransferInterface
{
public:
    // The name of the base type, until a concrete creator loads its own.
    static constexpr unsigned TypenameResource = 12836;

    // Standing, no handles, handle index 0, type 0, the base type name, centre at the origin.
    ZRPrimitiveCreatorBase();
    ZRPrimitiveCreatorBase(const ZRPrimitiveCreatorBase&) = default;
    ZRPrimitiveCreatorBase& operator=(const ZRPrimitiveCreatorBase&) = default;
    virtual ~ZRPrimitiveCreatorBase();

    // A new geometry entity below the model's entity layer holding the solid, with the handles
    // and the object centre replaced; null, with a level 2 log line and nothing changed, for a
    // missing model, a segment count outside the type's bounds or dimensions that make no
    // solid (zero, negative or not finite lengths and the like).
    virtual ZRGeoEntity* CreatePrimitive(ZRModel* model) = 0;
    // "Orientation" and "HandleIndex" (ints); the concrete creators add their record's keys.
    virtual void LocalSave(ZRPropertyColl& coll) const;
    // "Orientation" (standing when missing) and "HandleIndex" (unchanged when missing).
    virtual void LocalRead(const ZRPropertyColl& coll, int version);
    // Takes the source's handle index when it is a valid index here; a null source changes
    // nothing. The concrete creators then take the comparable sizes through the transfer
    // interface.
    virtual void CopyValues(ZRPrimitiveCreatorBase* source);
    // Derives the dimensions from a box (scaling, stretching, replacing); the base does nothing.
    virtual void InitByExtents(const ZRExtent3D& box, bool keep);
    // True for the flat-faced types, whose edges all show; false lets the primitive smooth the
    // edges of a curved body by angle.
    virtual bool AreAllEdgesVisible() const;

    EPrimitiveType GetType() const { return m_eType; }
    ZRString GetTypename() const { return m_strTypename; }
    EPrimitiveOrientation GetOrientation() const { return m_eOrientation; }
    // Stored as given.
    void SetOrientation(EPrimitiveOrientation orientation) { m_eOrientation = orientation; }
    unsigned GetNumberOfHandles() const { return static_cast<unsigned>(m_nHandleCount); }
    // The handle of that index; an index outside the handles gives the origin and a level 2
    // log line.
    ZRPoint3D GetHandle(int index) const;
    int GetHandleIndex() const { return m_nHandleIndex; }
    // Ignored unless 0 <= index < the number of handles.
    void SetHandleIndex(int index);
    // The centre of the body in the creator's own coordinates, set by CreatePrimitive.
    ZRPoint3D GetObjectCenter() const { return m_cObjectCenter; }

protected:
    // The count to 0; the points stay in the array and are overwritten by later insertions.
    void ClearHandles();
    // Writes the point at the position of the count (appending when the array is full) and
    // counts it.
    void InsertHandle(ZRPoint3D p);
    // The four corners of the box's base, at z = 0 standing ((min x, min y), (max x, min y),
    // (max x, max y), (min x, max y)) and at y = 0 lying ((min x, min z), (max x, min z),
    // (max x, max z), (min x, max z)).
    void InsertBoundingBoxBottomAsHandles(const ZRExtent3D& box);
    // The handles 0 to count - 1, in order and without names.
    void AddHandlesToEntity(ZRGeoEntity* entity) const;
    // The point as it is when standing, with y and z exchanged when lying.
    ZRPoint3D OrientationBasedTransform(ZRPoint3D p) const;
    // The flag on every edge of the body after their flags are reset; -1 only resets.
    static void SetEdgeFlag(ZRGeoBody* body, ZREdgeFlags flag);
    // A new entity below the model's entity layer holding the body, inserted at the origin.
    static ZRGeoEntity* CreateEntityFromGeoBody(ZRModel* model, ZRGeoBody* body);
    // The text of one of this library's string resources (empty when it has none).
    static ZRString LoadTypename(unsigned resource);
    // Sets up a concrete creator: its type, its type name and the number of handles it
    // reserves (all at the origin until the first build).
    void InitType(EPrimitiveType type, unsigned typenameResource, int reservedHandles);

    EPrimitiveOrientation m_eOrientation = PRIMITIVE_STANDING;
    std::vector<ZRPoint3D> m_aHandles;
    int m_nHandleCount = 0;
    int m_nHandleIndex = 0;
    ZRString m_strTypename;
    EPrimitiveType m_eType = PRIMITIVE_NONE;
    ZRPoint3D m_cObjectCenter;
};
