// ZRGeoLine, the geometry node of arbitrary 3D polylines (outlines and imported lines).
#pragma once

#include "ZRGeoBase.h"
#include "ZRGeometryExport.h"
#include "ZRPolyLine3D.h"

#include <memory>

class ZRGeoLayer;

// The polylines are in the node's own coordinates and kept exactly through every stream round
// trip. A polyline is collected point by point between PolyLineStart and PolyLineEnd.
class ZRGEOMETRY_API ZRGeoLine : public ZRGeoBase
{
    DECLARE_SERIAL(ZRGeoLine)

public:
    ZRGeoLine();
    explicit ZRGeoLine(ZREntity* parent);
    // The node part as ZRGeoBase copies it, then every polyline; no pending polyline.
    ZRGeoLine(ZREntity* parent, const ZRGeoLine* source);
    // Under the layer, with one polyline of the points (none for n = 0).
    ZRGeoLine(ZRGeoLayer* layer, int n, const ZRPoint3D* points, bool closed);
    // Without parent (the layer is not used): one polyline of the points minus origin, also
    // for n = 0.
    ZRGeoLine(ZRGeoLayer* layer, int n, const ZRPoint3D* points, const ZRPoint3D* origin,
              bool closed);
    ~ZRGeoLine() override;

    using ZREntity::Serialize;
    // The node prefix, then the polylines (Polyline3DListType::Write). Reading empties the
    // line first, so a damaged record leaves it empty while the stream error passes on.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;
    // The zero box without polylines, else the box of every point.
    const ZRCube& CalcExtents() override;
    bool XForm(const ZRModmat& m, bool flag) override;
    bool Scale(const ZRPoint3D& factors, ZRPoint3D* centre, bool flag) override;
    bool Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool flag) override;
    using ZRGeoBase::Rotate;
    using ZRGeoBase::Translate;
    // New lines under this line's parent: first the part on the plane's positive side, second
    // the negative part (m places the points); side > 0 drops the first, side < 0 the second.
    bool Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
               const ZRModmat& m) override;
    bool Mirror(const ZRPlane& plane, ZRModmat& m, int flag) override;
    bool Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m) override;
    // One loose-line node of the points as stored (the placement is the transform node's).
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  ZRObject* object, bool force) override;

    void AddLine(const ZRPoint3D& p, const ZRPoint3D& q);
    // Nothing for n = 0.
    void AddPolyLine(int n, const ZRPoint3D* points, bool closed);
    // A new pending polyline, replacing one still pending.
    void PolyLineStart();
    // Appends to the pending polyline (started first when there is none); true.
    bool AddPoint(const ZRPoint3D& p);
    // Closes the pending polyline into the list (an empty one when none was started).
    void PolyLineEnd(bool closed);
    // The polyline being collected, or null.
    const ZRPolyLine3D* PendingPolyLine() const { return m_pPending.get(); }
    void RemoveAll();
    const Polyline3DListType& LineList() const { return m_cLines; }

    // The split of polylines that lines, circles, arcs and ellipses share: new lines under
    // parent holding the parts on the two sides; side > 0 drops the first, side < 0 the
    // second. Always true.
    static bool SplitPolylines(const Polyline3DListType& lines, ZREntity* parent,
                               const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second,
                               int side, const ZRModmat& m);

protected:
    int _GetSize() const override;

private:
    Polyline3DListType m_cLines;
    std::unique_ptr<ZRPolyLine3D> m_pPending;
};
