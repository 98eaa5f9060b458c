// One element of the multi-element polyline, its type and its caller-defined data record.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint3D.h"

#include <vector>

class ZRArc;
class ZRLine2D;
class ZRMPolyline;
class ZRMPolylineElement;
class ZRPlane;
class ZRPoint2D;
class ZRPolyline;

// The kind of an element; the names are also the constants that scripts see.
enum EPolylineType : int
{
    POLYLINE_ELEMENTTYPE_LINE = 0,
    POLYLINE_ELEMENTTYPE_SPLINE = 1,
    POLYLINE_ELEMENTTYPE_ARC = 2
};

// Base of the records that callers attach to elements. An element owns its record; copying an
// element clones the record through Clone.
class ZRKERNEL_API ZRMPolylineElementData
{
public:
    ZRMPolylineElementData() = default;
    ZRMPolylineElementData(const ZRMPolylineElementData&) {}
    ZRMPolylineElementData& operator=(const ZRMPolylineElementData&) { return *this; }
    virtual ~ZRMPolylineElementData();
    // A new heap copy of this record; source is the element whose record is copied.
    virtual ZRMPolylineElementData* Clone(const ZRMPolylineElement& source) const = 0;
};

// An element runs from its previous point (the knot before it, or the polyline's start point)
// to its knot. It is a straight line, an arc of the given bulge (tan(sweep / 4), positive
// counter-clockwise seen from +z; z changes linearly) or a cubic spline piece whose end
// tangents are scaled by the stiffness, which shares the bulge's field. The element finds its
// neighbours through its owner, so an element stored in a polyline must name that polyline.
class ZRKERNEL_API ZRMPolylineElement
{
public:
    explicit ZRMPolylineElement(ZRMPolyline* owner = nullptr);
    // Copies every field and the owner; the source's record is cloned.
    ZRMPolylineElement(const ZRMPolylineElement& source);
    // Takes over the source's record.
    ZRMPolylineElement(ZRMPolylineElement&& source) noexcept;
    virtual ~ZRMPolylineElement();
    // Deletes this element's record, then copies as the copy constructor does.
    virtual ZRMPolylineElement& operator=(const ZRMPolylineElement& source);
    ZRMPolylineElement& operator=(ZRMPolylineElement&& source) noexcept;

    // Every field to its default, no owner, no record (the old record is deleted).
    void Init();
    // Copies as the copy constructor does; the old record is deleted.
    void Init(const ZRMPolylineElement& source);

    EPolylineType GetType() const { return m_eType; }
    void SetType(EPolylineType type) { m_eType = type; }
    int GetNSeg() const { return m_iNSeg; }
    void SetNSeg(int n) { m_iNSeg = n; }
    const ZRPoint3D& GetKnot() const { return m_Knot; }
    ZRPoint3D GetHelpKnot() const { return m_Knot; }
    void SetKnot(const ZRPoint3D& knot) { m_Knot = knot; }
    double GetBulge() const { return m_dBulge; }
    void SetBulge(double bulge) { m_dBulge = bulge; }
    double GetStiff() const { return m_dBulge; }
    void SetStiff(double stiff) { m_dBulge = stiff; }
    int GetExtraPar() const { return m_iExtraPar; }
    void SetExtraPar(int value) { m_iExtraPar = value; }
    // Still owned by the element.
    ZRMPolylineElementData* GetElementData() const { return m_pElementData; }
    // Deletes the old record and takes ownership of the new one (null allowed).
    void SetElementData(ZRMPolylineElementData* data);
    void SetPolyline(ZRMPolyline* owner) { m_pPolyline = owner; }

    // Position in the owner's element list; -1 without owner or when not found there.
    int GetIndex() const;

    // Type 2.
    bool IsArc() const;
    // Any type >= 0 with one segment or a bulge of exactly 0.
    bool IsLine() const;
    // Type 0 or 1 with at least two segments and |bulge| >= 1e-11.
    bool IsSpline() const;

    // Geometry. All of it lives in the XY plane except where z is said to be carried along.

    // The knot before this element in its owner, or the owner's start point.
    ZRPoint3D GetPrevPoint() const;
    // Empties out and appends the element's points: the spline approximation for types 0 and
    // 1, the arc approximation for type 2 (with extrema: also the arc's axis-extreme points),
    // nothing for other types. tangents, when given, is emptied and receives one tangent per
    // point of a spline approximation.
    void GetPolyline(ZRPolyline* out, std::vector<ZRPoint3D>* tangents, bool extrema) const;
    // Unit direction of travel at the knot, z 0; (0, 1, 0) for an unknown type.
    ZRPoint3D GetTangent() const;
    // Unit direction at the previous point pointing away from the element, z 0.
    ZRPoint3D GetPrevTangent() const;
    // Up to two crossings of the element's approximation (arcs with at least 100 segments)
    // with the plane; the flags and the int are not used.
    short Intersect3D(const ZRPlane& plane, ZRPoint3D& first, ZRPoint3D& second, bool, bool,
                      int) const;
    // Crossings with a plan line (0, 1 or 2); spline elements have none.
    short Intersect(const ZRLine2D& line, ZRPoint2D& first, ZRPoint2D& second, bool lineBounded,
                    bool elementBounded) const;
    // Crossings with a plan arc or circle (0, 1 or 2); spline elements have none.
    short Intersect(const ZRArc& arc, ZRPoint2D& first, ZRPoint2D& second, bool arcBounded,
                    bool elementBounded) const;
    // Length when the element starts at prev.
    double CalcLength(const ZRPoint3D& prev) const;
    // Length of the rest of the element from point to the knot; 0 when point is not on it.
    double CalcSection(const ZRPoint3D& prev, ZRPoint3D point) const;
    // The point at path distance dist from prev (lines extrapolate); false beyond an arc's or
    // a spline's length.
    bool InterpolatePosition(const ZRPoint3D& prev, ZRPoint3D& out, double dist) const;

protected:
    EPolylineType m_eType;
    int m_iNSeg;
    ZRPoint3D m_Knot;
    double m_dBulge;
    ZRMPolyline* m_pPolyline;
    int m_iExtraPar;
    ZRMPolylineElementData* m_pElementData;

private:
    friend class ZRMPolyline;

    // The geometry with the place in a polyline given: owner may be null and index -1 for an
    // element on its own.
    ZRPoint3D PrevPointIn(const ZRMPolyline* owner, int index) const;
    // Appends the approximation; arcs get at least minArcSegments segments.
    void AppendApproximation(const ZRMPolyline* owner, int index, ZRPolyline& out,
                             std::vector<ZRPoint3D>* tangents, bool extrema,
                             int minArcSegments) const;
    void AppendSpline(const ZRMPolyline* owner, int index, ZRPolyline& out,
                      std::vector<ZRPoint3D>* tangents) const;
    ZRPoint3D TangentIn(const ZRMPolyline* owner, int index) const;
    ZRPoint3D PrevTangentIn(const ZRMPolyline* owner, int index) const;
    // An arc whose bulge is too small to define a circle; it is handled as its chord.
    bool IsFlatArc() const;
};
