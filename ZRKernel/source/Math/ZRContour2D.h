// The closed plane contour of straight knots: area, containment, clean-up, cutting by a line
// and Boolean operations.
#pragma once

#include "GMath.h"
#include "ZRContour.h"
#include "ZRKernelExport.h"
#include "ZRPoint2D.h"

#include <memory>
#include <vector>

class ZRKnot2D;
class ZRLine2D;
class ZRPolygon2D;
class ZRRect;
template <class T> class ZRPointArray;
class ZRPoint3D;

// 0 union, 1 intersection, 2 subtraction (first operand minus second).
enum BOOLEANOP : int
{
    BOOLEANOP_UNION = 0,
    BOOLEANOP_INTERSECTION = 1,
    BOOLEANOP_SUBTRACTION = 2
};

// The knots are ZRKnot2DLin knots (ZRKnot2DClp knots while and after a clipping); edges run
// between consecutive knots and from the last knot back to the first. A contour is
// counter-clockwise when its signed area is positive.
class ZRKERNEL_API ZRContour2D : public ZRContour
{
public:
    ZRContour2D();
    // Duplicates src's knots (each becomes a ZRKnot2DLin).
    explicit ZRContour2D(const ZRContour2D* src);
    ZRContour2D(const ZRContour2D& src);
    ZRContour2D& operator=(const ZRContour2D& src);
    // The four corners of the ordered rectangle, counter-clockwise from its minimum.
    explicit ZRContour2D(const ZRRect& r);
    explicit ZRContour2D(const ZRPolygon2D& p);
    explicit ZRContour2D(const ZRPointArray<ZRPoint2D>& points);
    // x and y of each point.
    explicit ZRContour2D(const ZRPointArray<ZRPoint3D>& points);
    // The band along a -> b, left wide on the left of the direction, right on its right.
    ZRContour2D(const ZRPoint2D& a, const ZRPoint2D& b, double left, double right);
    // An empty contour; the arguments are not used.
    ZRContour2D(const ZRPoint2D& a, const ZRPoint2D& b, double width);
    ~ZRContour2D() override;

    virtual ZRContour* Duplicate() const;
    // Appends a visible ZRKnot2DLin.
    virtual ZRKnot2D* CreateKnot2Lin(const ZRPoint2D& p, void* cargo);
    ZRKnot2D* FirstKnot2() const;

    // Signed area, positive when counter-clockwise; 0 when empty.
    double Area() const;
    // Makes the contour counter-clockwise (reverses when the area is below -Tight).
    void Order();
    // Reverses the orientation; each knot keeps its visible flag and cargo and still ends the
    // same segment, now run the other way.
    void ReverseOrient();
    // Position of p: 0 within tol of an edge, else 1 inside, -1 outside (and for an empty
    // contour).
    CONTAINMENT Contain(const ZRPoint2D& p, double tol) const;
    // The common position of all of other's knots, 0 when they differ or other is empty. Only
    // knots are tested, not the edges between them.
    CONTAINMENT Contain(const ZRContour2D* other, double tol) const;
    // The position of other's first knot.
    CONTAINMENT ContainOpt(const ZRContour2D* other, double tol) const;
    // Removes knots that lie within tol of their circular successor.
    void MaximizeVertex(double tol);
    // Removes knots that make no corner (within tol of a neighbour or on the line through
    // them, doubled triangle area within tol).
    void MaximizeEdge(double tol);
    // 1 when the contour lies on the left of the line, -1 when none of it does, 0 when it
    // lies on both sides.
    short OneSide(const ZRLine2D& line) const;

    // The part on the left of the line into out (emptied first); the knots along the cut get
    // cargo. Only one closed piece is returned: the one that begins at the first crossing where
    // the contour enters the left side. False when nothing of the contour lies on the left.
    // Cleans and orders this contour and leaves the crossing knots in it.
    bool Clip(const ZRLine2D& line, void* cargo, ZRContour2D* out);
    // The Boolean combination of this contour and other into out (emptied first). Both
    // operands are cleaned, oriented and receive the knots of their proper crossings. Contours
    // that touch at vertices or share edge runs are combined as they stand: shared runs are
    // kept once or dropped, nothing is moved. When the result falls into several loops (pieces
    // of an intersection or subtraction, holes of a union, contours that touch only at
    // points), out receives the loop of the largest area and `further` (when given) the
    // others, holes clockwise; without `further` the other loops are dropped. A hole that
    // touches the outline stays in the outline's loop. inside (when given) is set when a
    // subtracted contour lies inside this one without touching it (out stays empty: the
    // result would have a hole). An operand that cleans to fewer than three knots has no area:
    // the union gives the other operand, the intersection nothing and the subtraction this
    // contour. False when the operation gives no contour: an operand without knots, a union of
    // two operands without area, or a union of contours that neither touch nor contain each
    // other.
    bool Clip(ZRContour2D* other, ZRContour2D* out, BOOLEANOP op, bool* inside,
              std::vector<std::unique_ptr<ZRContour2D>>* further = nullptr);
    // The crossing and tracing step of the line cut.
    bool ClipHelper(const ZRLine2D& line, void* cargo, ZRContour2D* out);
    // The crossing and tracing step of the Boolean operations; crossed tells whether the
    // contours cross or touch.
    bool ClipHelper(ZRContour2D* other, ZRContour2D* out, BOOLEANOP op, bool& crossed,
                    std::vector<std::unique_ptr<ZRContour2D>>* further = nullptr);

    // Empties points, then appends (x, y, 0) of every knot in order.
    void CopyTo(ZRPointArray<ZRPoint3D>& points) const;
};
