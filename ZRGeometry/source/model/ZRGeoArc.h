// ZRGeoArc, the geometry node of a circular arc tessellated about the node's origin.
#pragma once

#include "ZRAngle.h"
#include "ZRGeoCircle.h"

// The radius and the start and end angles (radians) are stored; the polyline runs in 18 equal
// steps from the start angle to the end angle in the plane z = 0 about the node's origin.
class ZRGEOMETRY_API ZRGeoArc : public ZRGeoCircle
{
    DECLARE_SERIAL(ZRGeoArc)

public:
    ZRGeoArc();
    explicit ZRGeoArc(ZREntity* parent);
    // The circle part and both angles.
    ZRGeoArc(ZREntity* parent, const ZRGeoArc* source);
    // Radius and angles as given; ok cleared and nothing built for a radius of 0 or less or
    // equal angles. The layer and centre are not used.
    ZRGeoArc(ZRGeoLayer* layer, const ZRPoint3D* centre, double radius, double start, double end,
             bool closed, bool* ok);
    // The open arc from p to q spanning the angle: side 1 has its centre left of the directed
    // chord (seen from +z, for an angle below pi), side -1 right of it, any other side at the
    // origin. ok cleared (the arc built all the same) for a radius of 0 or p equal to q.
    ZRGeoArc(ZRGeoLayer* layer, ZRPoint3D* p, ZRPoint3D* q, ZRAngle angle, short side, bool* ok);
    // The open arc through three points, from the first to the third; ok cleared and nothing
    // built for collinear or coincident points.
    ZRGeoArc(ZRGeoLayer* layer, const ZRPoint3D* points, bool closed, bool* ok);
    // About the centre from points[0] towards points[1] in the plane of the normal; the
    // polyline starts on the node's x axis. ok cleared and nothing built when the points
    // coincide or lie on a line with the centre.
    ZRGeoArc(ZRGeoLayer* layer, const ZRPoint3D* centre, const ZRPoint3D* points,
             const ZRPoint3D& normal, bool* ok);
    ~ZRGeoArc() override;

    using ZREntity::Serialize;
    // The node prefix, radius, start and end; reading rebuilds the arc, closed when it spans a
    // full turn.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;

    // Stores the values and appends the arc, closed when end - start reaches a full turn.
    void AddArc(const ZRPoint3D& centre, double radius, double start, double end);
    using ZRGeoCircle::GetCenter;
    // The centre of the arc of the stored radius from p to q spanning the angle (z = 0).
    ZRPoint3D GetCenter(ZRPoint3D p, ZRPoint3D q, ZRAngle angle, short side) const;
    double GetStartAngle() const { return m_dStart; }
    double GetEndAngle() const { return m_dEnd; }

protected:
    // The circle's polylines are counted twice, once for each of the two classes.
    int _GetSize() const override;

private:
    void AppendArc(double start, double end, bool closed);

    double m_dStart = 0.0;
    double m_dEnd = 0.0;
};
