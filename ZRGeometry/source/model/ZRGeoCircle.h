// ZRGeoCircle, the geometry node of a full circle tessellated about the node's origin.
#pragma once

#include "ZRGeoBase.h"
#include "ZRGeometryExport.h"
#include "ZRPolyLine3D.h"

class ZRGeoLayer;

// The polyline lies in the plane z = 0 about the node's origin; the entity places it. Only the
// radius is stored: reading rebuilds the polyline from it, so transforms of the points last
// until the next load.
class ZRGEOMETRY_API ZRGeoCircle : public ZRGeoBase
{
    DECLARE_SERIAL(ZRGeoCircle)

public:
    // A sweep at least this long counts as a full turn when a polyline's closed flag is
    // decided (a sweep of exactly 2 pi does not).
    static constexpr double kFullTurn = 6.2857142856;
    // The segments of every circle, arc and ellipse polyline (18; 37 points round a circle).
    static constexpr int kSegments = 18;

    ZRGeoCircle();
    explicit ZRGeoCircle(ZREntity* parent);
    // The node part, the radius and every polyline.
    ZRGeoCircle(ZREntity* parent, const ZRGeoCircle* source);
    // The full circle of the radius, closed as given; ok cleared (the circle built all the
    // same) for a radius of 0 or less. The layer, centre, a and b are not used.
    ZRGeoCircle(ZRGeoLayer* layer, const ZRPoint3D* centre, double radius, double a, double b,
                bool closed, bool* ok);
    // The circle through three points (its radius; the polyline about the node's origin); ok
    // cleared and nothing built for collinear or coincident points.
    ZRGeoCircle(ZRGeoLayer* layer, const ZRPoint3D* points, bool closed, bool* ok);
    ~ZRGeoCircle() override;

    using ZREntity::Serialize;
    // The node prefix and the radius; reading rebuilds the closed full circle.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;
    // The empty box grown by every point.
    const ZRCube& CalcExtents() override;
    // The points move, the radius stays.
    bool XForm(const ZRModmat& m, bool flag) override;
    // The pieces are lines holding the cut polylines (a circle piece has no radius of its own).
    bool Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
               const ZRModmat& m) override;
    bool Mirror(const ZRPlane& plane, ZRModmat& m, int flag) override;
    bool Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m) override;
    // One loose-line node of the points in the node's own coordinates.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  ZRObject* object, bool force) override;

    double GetRadius() const { return m_dRadius; }
    // Sets the radius only; the polyline stays.
    void SetRadius(double radius) { m_dRadius = radius; }
    // Stores the radius and appends a full circle, closed when b - a reaches a full turn.
    void AddCircle(const ZRPoint3D& centre, double radius, double a, double b);
    // The centre of the circle through the three points (in their plane).
    static ZRPoint3D GetCenter(const ZRPoint3D* points);
    // Whether the three points lie on one line (or two coincide).
    static bool IsDegenerate(const ZRPoint3D* points);
    const Polyline3DListType& LineList() const { return m_cLines; }

protected:
    int _GetSize() const override;
    // Appends the full circle of the radius about the origin.
    void AppendCircle(double radius, bool closed);

    Polyline3DListType m_cLines;
    double m_dRadius = 0.0;
};
