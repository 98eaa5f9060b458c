// The contour: an ordered ring of knots that it owns.
#pragma once

#include "ZRKernelExport.h"

class ZRKnot;
class ZRModmat;
class ZRModmat2D;

// Owns its knots: destroying the contour destroys them. Copying a contour duplicates its
// knots (the copy owns its own).
class ZRKERNEL_API ZRContour
{
public:
    ZRContour();
    // Duplicates every knot of src in order.
    explicit ZRContour(const ZRContour* src);
    ZRContour(const ZRContour& src);
    ZRContour& operator=(const ZRContour& src);
    virtual ~ZRContour();

    virtual void XForm(const ZRModmat2D& m);
    virtual void XForm(const ZRModmat& m);

    // The number of knots, counted along the list.
    unsigned short NumChildren() const;
    // The knot at index n (from 0); null when there are fewer knots or n is above 32767.
    ZRKnot* NthKnot(unsigned short n) const;
    // Moves every knot in order to the end of c; this contour is left empty.
    void RelinkChildren(ZRContour* c);
    void DelChildren();
    // Appends a duplicate of every knot, in order, to c.
    void DupChildren(ZRContour* c) const;

    ZRKnot* First() const { return first; }
    ZRKnot* Last() const { return last; }
    int Count() const { return count; }

protected:
    friend class ZRKnot;
    // Links the free knot k before `before` (at the end when null); false when k is linked.
    bool Link(ZRKnot* k, ZRKnot* before);
    // Takes k out of the list; the owner pointer stays.
    void Unlink(ZRKnot* k);

    ZRKnot* first = nullptr;
    ZRKnot* last = nullptr;
    int count = 0;
};
