// The knots of a contour: the abstract knot, the plane knot, the straight plane knot and the
// crossing knot of a clipping.
#pragma once

#include "ZRFastListItem.h"
#include "ZRKernelExport.h"
#include "ZRPoint2D.h"

class ZRContour;
class ZRContour2D;
class ZRLine2D;
class ZRModmat;
class ZRModmat2D;
class ZRKnot2DClp;

// An element of a contour's ring. The knot carries its own links and its owner, so it can
// unlink itself, move to another contour without copying and answer its neighbours. Copies
// are free knots: copying a knot copies its values, never its links or its owner.
class ZRKERNEL_API ZRKnot : public ZRFastListItem<ZRKnot>
{
public:
    // A free knot.
    ZRKnot();
    // Appended at the end of c when c is not null.
    explicit ZRKnot(ZRContour* c);
    ZRKnot(const ZRKnot& k);
    ZRKnot& operator=(const ZRKnot& k);
    // Unlinks the knot from its owner first.
    virtual ~ZRKnot();

    // A new knot of the same values appended to c.
    virtual ZRKnot* Duplicate(ZRContour* c) const = 0;
    virtual void XForm(const ZRModmat2D& m);
    virtual void XForm(const ZRModmat& m) = 0;
    // The knot as a crossing knot of a clipping, null for every other kind: the Booleans ask
    // this of every knot, and a virtual call costs far less than a cast.
    virtual ZRKnot2DClp* AsClipKnot() { return nullptr; }

    // Moves the knot from its owner into c before the knot before (at the end when before is
    // null); c becomes the owner.
    void Relink(ZRContour* c, ZRKnot* before);
    // The neighbours around the ring of the owner.
    ZRKnot* NextKnotCirc() const;
    ZRKnot* PrevKnotCirc() const;
    ZRContour* Owner() const { return owner; }

protected:
    friend class ZRContour;
    ZRContour* owner = nullptr;
};

// A knot with a point, a visible flag and an opaque cargo that contour operations carry along
// (the kernel never dereferences it).
class ZRKERNEL_API ZRKnot2D : public ZRKnot
{
public:
    explicit ZRKnot2D(ZRContour2D* c);
    ZRKnot2D(ZRContour2D* c, const ZRKnot2D* src);
    ZRKnot2D(ZRContour2D* c, const ZRPoint2D& p, void* cargo, bool visible);
    ZRKnot2D(const ZRKnot2D& k) = default;
    ZRKnot2D& operator=(const ZRKnot2D& k) = default;
    ~ZRKnot2D() override;

    const ZRPoint2D& Pnt() const { return point; }
    ZRPoint2D& wPnt() { return point; }
    bool Vis() const { return visible; }
    bool& wVis() { return visible; }
    void* Cargo() const { return cargo; }
    void*& wCargo() { return cargo; }
    ZRContour2D* pContour2() const;
    ZRKnot2D* NextKnot2() const;
    ZRKnot2D* NextKnot2Circ() const;
    ZRKnot2D* PrevKnot2Circ() const;

    // The plan part of the placement: (x m00 + y m10 + m30, x m01 + y m11 + m31).
    void XForm(const ZRModmat& m) override;
    void XForm(const ZRModmat2D& m) override;
    // The point at t on the piece that ends at this knot.
    virtual ZRPoint2D QueryPosition(double t) const = 0;
    // The unit direction at t of the piece that ends at this knot.
    virtual ZRPoint2D QueryTangent(double t) const = 0;
    // m becomes the frame of a profile standing at the knot: local x to the tangent turned a
    // quarter turn clockwise, local y up, local z against the tangent, origin at the point.
    void QueryPosition(double t, ZRModmat& m) const;

protected:
    bool visible = true;
    ZRPoint2D point;
    void* cargo = nullptr;
};

// A knot whose piece is the straight segment from the previous knot.
class ZRKERNEL_API ZRKnot2DLin : public ZRKnot2D
{
public:
    explicit ZRKnot2DLin(ZRContour2D* c);
    ZRKnot2DLin(ZRContour2D* c, const ZRKnot2DLin* src);
    // Visible.
    ZRKnot2DLin(ZRContour2D* c, const ZRPoint2D& p, void* cargo);
    ZRKnot2DLin(const ZRKnot2DLin& k) = default;
    ZRKnot2DLin& operator=(const ZRKnot2DLin& k) = default;
    ~ZRKnot2DLin() override;

    // A ZRKnot2DLin with the same point, visible flag and cargo appended to c.
    ZRKnot* Duplicate(ZRContour* c) const override;
    // From the circular previous knot's point to this knot's point.
    void QueryLine(ZRLine2D& line) const;
    using ZRKnot2D::QueryPosition;
    // P + (Q - P) t per coordinate, a coordinate copied from P when Q and P agree in it within
    // Tight; t is not limited to [0, 1].
    ZRPoint2D QueryPosition(double t) const override;
    // The unit direction from the plain previous knot ((0, 0) for the first knot); at t = 1
    // the bisector with the following piece's direction.
    ZRPoint2D QueryTangent(double t) const override;
};

// A straight knot marking a crossing of two contours being clipped.
class ZRKERNEL_API ZRKnot2DClp : public ZRKnot2DLin
{
public:
    // Visible, no partner, both flags false.
    ZRKnot2DClp(ZRContour2D* c, const ZRPoint2D& p, void* cargo);
    ZRKnot2DClp(const ZRKnot2DClp& k) = default;
    ZRKnot2DClp& operator=(const ZRKnot2DClp& k) = default;
    // Clears the partner's link back to this knot before unlinking.
    ~ZRKnot2DClp() override;
    ZRKnot2DClp* AsClipKnot() override { return this; }

    // The knot at the same crossing in the other contour.
    ZRKnot2DClp* partner = nullptr;
    bool entry = false;
    bool visited = false;
};
