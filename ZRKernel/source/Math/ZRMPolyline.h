// The multi-element polyline: the contour of walls, floors, boards, profiles and spline paths.
#pragma once

#include "LargeBlockAllocator.h"
#include "ZRKernelExport.h"
#include "ZRMPolylineElement.h"
#include "ZRPoint3D.h"

#include <vector>

enum BOOLEANOP : int;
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
    // Importers build polylines of millions of elements knot by knot: the list's large
    // blocks take huge pages.
    using ElementList = std::vector<ZRMPolylineElement, zr::LargeBlockAllocator<ZRMPolylineElement>>;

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

    // Spline elimination and arc fitting.

    // Replaces every spline element by arcs and lines that follow it with matching tangents
    // (only lines for a contour that is not flat). nseg is the segment count of the new arcs,
    // -1 for the built-in counts; keepExtra passes the spline's extra parameter on. True when
    // there was a spline element.
    bool EliminateSplines(int nseg, bool keepExtra);
    // Replaces runs of at least minCount equal segments turning by equal angles between
    // minAngle and maxAngle degrees by arcs; a closed ring of such segments becomes a circle of
    // two semicircles. Returns the number of arcs made.
    int ConvertToArcs(double minAngle, double maxAngle, double angleTol, double lengthTol,
                      int minCount, double maxLength);

    // Sawing and splitting. Splines are eliminated and knots inserted at the crossings in this
    // polyline; the open pieces are appended to the vectors.

    // Cuts at the crossings with the saw line. tol, point, flag, op and code belong to the
    // callers' saw interface and are not used. False when there is no crossing, or when a
    // closed contour is crossed once at no knot after its first.
    bool Saw(const ZRMPolyline& saw, std::vector<ZRMPolyline>& pieces, double tol,
             const ZRPoint3D& point, bool flag, BOOLEANOP op, int& code);
    // Cuts where the contour pierces the plane; pieces on the negative side go to negative,
    // all others to positive.
    bool Split3D(const ZRPlane& plane, std::vector<ZRMPolyline>& positive,
                 std::vector<ZRMPolyline>& negative);
    // The same cut in plan along the line in which the plane meets z = 0; a piece that first
    // leaves that line on its right goes to negative.
    bool Split(const ZRPlane& plane, std::vector<ZRMPolyline>& positive,
               std::vector<ZRMPolyline>& negative);

    // Offset.

    // Builds into the empty result the parallel contour at the distance (positive to the left
    // of the direction of travel), or at one distance per element (n + 1 values for a closed
    // polyline, the last unused). Splines are eliminated in this polyline first, and arcs
    // whose offset collapses become straight elements here. Every point of the result has
    // height 0. False for an empty polyline or a non-empty result, a distance list of the
    // wrong length, a collapsing circle or corners that cannot be joined.
    bool Offset(double distance, ZRMPolyline& result, bool keepExtra,
                std::vector<double>* distances);

    // Self-intersections.

    // Keeps the closed loop between the last pair of crossing elements, closed at the
    // crossing; crossings within tol of the knot that two neighbours share do not count.
    // Always true.
    bool RemoveSelfIntersections(double tol);

    // Corner rounding. The corner at index i (0 <= i <= n - 2) is knot i; -2, and n - 1 on a
    // closed polyline, is the closing corner at the start point.

    // Whether both elements at the corner are lines or arcs.
    bool CanRound(int index) const;
    // Replaces the corner by a tangent arc of the radius; nothing for an index naming no
    // corner.
    void Round(int index, double radius);
    // The fillets, for elements a and b meeting at P1 (P0 the start of a, P2 the end of b).
    bool RoundLine(double radius, int index, int a, int b, ZRPoint3D P0, ZRPoint3D P1,
                   ZRPoint3D P2);
    bool RoundArc(double radius, int a, int b, ZRPoint3D P0, ZRPoint3D P1, ZRPoint3D P2);
    bool RoundLineArc(double radius, int a, int b, ZRPoint3D P0, ZRPoint3D P1, ZRPoint3D P2);
    bool RoundArcLine(double radius, int a, int b, ZRPoint3D P0, ZRPoint3D P1, ZRPoint3D P2);
    // Gives element index the next of the four arcs of its radius through its end points.
    void NextAlt(int index);

protected:
    ElementList m_vElements;
    ZRPoint3D m_StartPoint;
    bool m_bClosed;
    // Which of the two arcs through the same end points NextAlt produces next.
    bool m_bAltArc;

private:
    friend class ZRMPolylineElement;

    // EliminateSplines; origin, when given, receives for every new element the index of the
    // element it was made from.
    bool EliminateSplines(int nseg, bool keepExtra, std::vector<int>* origin);
    // Appends a copy of the element owned by this polyline (no other owner link is touched).
    void AppendElement(const ZRMPolylineElement& element);
    // Makes a default element of this polyline at the index (appended for an index outside
    // 0 .. count) and gives its index.
    int PlaceElement(int index);
    // The corner designated by index: the elements a and b meeting there and P0, P1, P2.
    bool Corner(int index, int& a, int& b, ZRPoint3D& p0, ZRPoint3D& p1, ZRPoint3D& p2) const;
    // Places a fillet of the circle centre between the knots of the element before it and the
    // fillet element, turning the way that leaves the element before without a kink.
    void SetFilletBulge(int fillet, const ZRPoint2D& center);
    friend ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRMPolyline& polyline);
    friend ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRMPolyline& polyline);
};

// The archive form: version 1, start point, closed and alternative-arc flags, element count,
// then per element type, segment count, knot, bulge and extra parameter. Element records stay
// with their owners and are not stored. Reading raises the archive error on a damaged or
// unknown record and leaves the polyline unchanged then.
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRMPolyline& polyline);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRMPolyline& polyline);
