// ZRGeoEllipse, the geometry node of an axis-aligned ellipse or elliptic arc about the node's
// origin.
#pragma once

#include "ZRGeoBase.h"
#include "ZRGeometryExport.h"
#include "ZRPolyLine3D.h"

class ZRGeoLayer;

// The semi-axes run along the node's x (a) and y (b) axes. Only a and b are stored: reading
// rebuilds the closed full ellipse.
class ZRGEOMETRY_API ZRGeoEllipse : public ZRGeoBase
{
    DECLARE_SERIAL(ZRGeoEllipse)

public:
    ZRGeoEllipse();
    explicit ZRGeoEllipse(ZREntity* parent);
    // The node part, every polyline, both semi-axes and both angles.
    ZRGeoEllipse(ZREntity* parent, const ZRGeoEllipse* source);
    // The ellipse from start to end, closed as given; ok cleared (built all the same) when a
    // semi-axis is 0 or less. The layer and centre are not used.
    ZRGeoEllipse(ZRGeoLayer* layer, const ZRPoint3D* centre, double a, double b, double start,
                 double end, bool closed, bool* ok);
    // Under the layer: a is the length of the axis offset in x and y, b = a * ratio; then as
    // above.
    ZRGeoEllipse(ZRGeoLayer* layer, const ZRPoint3D* centre, const ZRPoint3D* axis, double ratio,
                 double start, double end, bool closed, bool* ok);
    // The ellipse whose major axis runs from points[0] to points[1], its minor semi-axis from
    // the third point; ok cleared and nothing built when the third point lies beyond the ends
    // of the major axis or on its line, or a semi-axis comes out 0 or less.
    ZRGeoEllipse(ZRGeoLayer* layer, const ZRPoint3D* points, bool closed, bool* ok);
    // The full ellipse with the unit axis: a the distance of point along it, b the distance
    // of point from it; the angles 0 and 2 pi - 2.5e-4.
    ZRGeoEllipse(ZRGeoLayer* layer, const ZRPoint3D* centre, const ZRPoint3D* point, ZRPoint3D axis,
                 bool closed, bool* ok);
    ~ZRGeoEllipse() override;

    using ZREntity::Serialize;
    // The node prefix, a and b; reading rebuilds the closed full ellipse.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;
    const ZRCube& CalcExtents() override;
    bool XForm(const ZRModmat& m, bool flag) override;
    // The pieces are lines holding the cut polylines.
    bool Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
               const ZRModmat& m) override;
    bool Mirror(const ZRPlane& plane, ZRModmat& m, int flag) override;
    bool Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m) override;
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  ZRObject* object, bool force) override;

    // a = length of the axis, b = a * ratio; appends the closed full ellipse and stores the
    // angles as given.
    void AddEllipse(const ZRPoint3D& centre, const ZRPoint3D& axis, double ratio, double start,
                    double end);
    void RemoveAll();
    double GetMajor() const { return m_dA; }
    double GetMinor() const { return m_dB; }
    double GetStartAngle() const { return m_dStart; }
    double GetEndAngle() const { return m_dEnd; }
    const Polyline3DListType& LineList() const { return m_cLines; }

protected:
    int _GetSize() const override;

private:
    void AppendEllipse(double start, double end, bool closed);

    Polyline3DListType m_cLines;
    double m_dA = 0.0;
    double m_dB = 0.0;
    double m_dStart = 0.0;
    double m_dEnd = 0.0;
};
