// The family base of the solids stretched between a bottom and a top outline, optionally with
// a hole running through: ring, elliptic ring, truncated cone and truncated pyramid.
#pragma once

#include "PrimitiveCreatorBase.h"

class ZRPolygon;

// The outlines exist only while a body is built. The family answers the transfer radius as
// half the diagonal of the concrete creator's box and a full turn as its end angle.
class ZRPRIMITIVE_API ZRPrimitiveCreatorStacked : public ZRPrimitiveCreatorBase
{
public:
    // Half the diagonal of the transfer box.
    void GetTransferElementRadius(double& radius) const override;
    // A full turn, 2π.
    void GetTransferElementEndAngle(double& angle) const override;

protected:
    // A new body in the model's geometry layer: the bottom outline (with the hole cut out when
    // given) swept by the height along +Z (+Y lying) and its top moved onto the top outline,
    // which has as many points in the same order. Edge flags reset, dirty and not generated.
    // Null for a missing model, or (with a level 1 log line) when the solid cannot be built.
    ZRGeoBody* CreateFromStackedContours(ZRModel* model, const ZRPolygon& bottom,
                                         const ZRPolygon& top, const ZRPolygon* hole,
                                         double height);
    // The outlines of a round solid of n segments, the first corner at the angle start and
    // the others following counter-clockwise: the bottom ellipse (bx, by) at 0, the top
    // ellipse (tx, ty) at the height moved by offset along x, and for a wall above 0 the hole,
    // the bottom ellipse shrunk by the wall. Then the body, its entity and the handles: the
    // bottom centre, the top centre and the four bottom corners of the body's box; the object
    // centre half way up. Null (nothing built but the centre) when the kernel refuses.
    ZRGeoEntity* CreateRoundStack(ZRModel* model, int n, double start, double bx, double by,
                                  double tx, double ty, double offset, double wall, double height);
};
