// The multi-element polyline: the contour of walls, floors, boards, profiles and spline paths.
#pragma once

#include "ZRKernelExport.h"
#include "ZRMPolylineElement.h"
#include "ZRPoint3D.h"

#include <vector>

class ZRIOStream;
class ZRLine2D;
class ZRModmat;
class ZRPlane;
class ZRPoint2D;
class ZRPolyline;

// A start point followed by elements; element i ends at knot i and starts at knot i - 1, or at
// the start point for i = 0, so n elements give n + 1 points. Knot -1 is the start point. A
// closed polyline carries an explicit closing element whose knot is the start point; its
// geometry then wraps around (element n - 1 comes before element 0). Every element stored here
// names this polyline as its owner.
//
// Contour operations (ClockSign, CheckInsert, the tangents) work in the XY plane.
class ZRKERNEL_API ZRMPolyline
{
public:
    // Empty, start point at the origin, open.
    ZRMPolyline();
    ZRMPolyline(const ZRMPolyline& source);
    ZRMPolyline(ZRMPolyline&& source) noexcept;
    ~ZRMPolyline();
    // An exact copy: elements (records cloned), start point and flags.
    ZRMPolyline& operator=(const ZRMPolyline& source);
    ZRMPolyline& operator=(ZRMPolyline&& source) noexcept;
    void Init(const ZRMPolyline& source);

    // Points every element's owner at this polyline.
    void InitElements();

    int GetNumKnots() const { return int(m_vElements.size()); }
    bool IsClosed() const { return m_bClosed; }
    // The flag only; ClosePolyline and OpenPolyline add and remove the closing element.
    void SetClosed(bool closed) { m_bClosed = closed; }
    ZRPoint3D GetStartPoint() const { return m_StartPoint; }
    void SetStartPoint(const ZRPoint3D& point) { m_StartPoint = point; }
    ZRPoint3D& GetStartPointRef() { return m_StartPoint; }

    // Element access; the index is not checked.
    ZRMPolylineElement& GetElement(int index) { return m_vElements[size_t(index)]; }
    const ZRMPolylineElement& GetElement(int index) const { return m_vElements[size_t(index)]; }

    // Setters: false and nothing changed when index is not an element's index.
    bool SetType(int index, EPolylineType type);
    bool SetNSeg(int index, int n);
    bool SetKnot(int index, ZRPoint3D knot);
    bool SetBulge(int index, double bulge);
    bool SetStiff(int index, double stiff);
    bool SetExtraPar(int index, int value);
    // Deletes the element's old record and takes ownership of the new one.
    bool SetElementData(int index, ZRMPolylineElementData* data);

    // Getters: the index is not checked.
    EPolylineType GetType(int index) const { return GetElement(index).GetType(); }
    int GetNSeg(int index) const { return GetElement(index).GetNSeg(); }
    double GetBulge(int index) const { return GetElement(index).GetBulge(); }
    double GetStiff(int index) const { return GetElement(index).GetStiff(); }
    int GetExtraPar(int index) const { return GetElement(index).GetExtraPar(); }
    ZRMPolylineElementData* GetElementData(int index) const
    {
        return GetElement(index).GetElementData();
    }
    ZRPoint3D GetHelpKnot(int index) const { return GetElement(index).GetKnot(); }
    bool IsLine(int index) const { return GetElement(index).IsLine(); }
    bool IsArc(int index) const { return GetElement(index).IsArc(); }
    // Index -1 gives the start point.
    const ZRPoint3D& GetKnot(int index) const
    {
        return index == -1 ? m_StartPoint : GetElement(index).GetKnot();
    }
    // The start point for element 0, else knot index - 1.
    const ZRPoint3D& GetPrevPoint(int index) const { return GetKnot(index - 1); }
    // The element's unit tangents at its knot and (pointing backwards) at its previous point.
    ZRPoint3D GetTangent(int index) const;
    ZRPoint3D GetPrevTangent(int index) const;

    // Transforms and classification.

    // Every knot and the start point as row vectors times m; bulges stay as they are.
    void XForm(const ZRModmat& m);
    // Reflection in the plane (unit normal expected); arcs change their turning direction.
    void Mirror(const ZRPlane& plane);
    // 1 when the first point of the approximation off the directed line lies on its left, -1
    // on its right, 0 when every point lies on it.
    short ClockSign(const ZRLine2D& line);
    // 1 all points on the positive side or on the plane, -1 on the negative side, -2 on both,
    // 0 all in the plane.
    short Contain(const ZRPlane& plane);

    // Adding, inserting and removing knots.

    // Appends (index < 0; the result is the new last index) or inserts before index an
    // element with that knot and type, one segment, bulge 0 and the record, which is handed
    // over: the stored element gets a clone and the record passed in is deleted.
    int AddKnot(const ZRPoint3D& knot, EPolylineType type, int index, ZRMPolylineElementData* data);
    // Sets the element's owner to this polyline and stores a copy as above.
    int AddKnot(ZRMPolylineElement& element, int index);
    // Splits element index at the point (carried onto an arc); the new element comes before
    // the old one. Returns index; an index that names no element changes nothing.
    int SubdivideKnot(ZRPoint3D point, int index);
    // Splits element index at prev + t (knot - prev).
    int SubdivideKnot(int index, double t);
    // The element that a knot at the plan point would split (within tol), or -1; a point
    // within tol of an existing knot or of the start point gives -1.
    int CheckInsert(ZRPoint2D point, double tol) const;
    // CheckInsert, then splits the element found at (x, y, 0); its index or -1.
    int InsertKnot(ZRPoint2D point, double tol);
    // Removes element index and its knot; an index that names no element changes nothing.
    void RemoveKnot(int index);

    // Opening and closing.

    // Sets the flag and, when the last knot lies farther than 2.5e-4 from the start point,
    // appends a line to it: a copy of element 0 (extra parameter, bulge field and record)
    // with one segment. Nothing when already closed or empty.
    void ClosePolyline();
    // Removes the last element of a closed polyline and clears the flag.
    void OpenPolyline();

    // Whole-contour edits.

    // Reverses the direction of travel; arcs change the sign of their bulge.
    void Reverse();
    // Closed polylines only: element i moves to index (i + k) mod n, the start point follows.
    bool Shift(int k);

    // Queries.

    // Every knot within 2.5e-4 of the height of knot 0 (the start point is not compared).
    bool Is2D() const;
    // Two elements of equal segment counts whose bulges are both 1 or both -1 (within 1e-6).
    bool IsCircle() const;
    bool HasSplines() const;
    // Empties out and appends the approximation of all elements; points within 2.5e-4 of the
    // point before are left out.
    void GetPolyline(ZRPolyline& out, bool extrema) const;
    // Unit direction in which the contour leaves its start point; (0, 0, 0) when empty.
    ZRPoint3D GetStartTangent() const;
    // Sum of the element lengths.
    double CalcLength() const;

protected:
    std::vector<ZRMPolylineElement> m_vElements;
    ZRPoint3D m_StartPoint;
    bool m_bClosed;
    // Which of the two arcs through the same end points NextAlt produces next.
    bool m_bAltArc;

private:
    friend class ZRMPolylineElement;
    friend ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRMPolyline& polyline);
    friend ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRMPolyline& polyline);
};

// The archive form: version 1, start point, closed and alternative-arc flags, element count,
// then per element type, segment count, knot, bulge and extra parameter. Element records stay
// with their owners and are not stored. Reading raises the archive error on a damaged or
// unknown record and leaves the polyline unchanged then.
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRMPolyline& polyline);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRMPolyline& polyline);
