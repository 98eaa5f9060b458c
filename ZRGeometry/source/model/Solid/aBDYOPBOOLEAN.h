// aBDYOPBOOLEAN, the context of one solid Boolean: the general road on two solids and the
// lamina road in a lamina's plane. The body's Boolean (ZRGeoBody::Boolean) builds one on its
// stack for each operation, so no two operations share any state.
//
// The general road works on the copies A' and B' the body hands it and builds the result in
// R; it never touches the caller's bodies. Open-shell rules come first; then the tiled
// boundaries of both operands are combined by space partitioning (BoolPolySet.h), the pieces
// are welded into shells, and the shells are cleaned (coplanar faces merged, collinear edges
// joined) and split into connected shells. The lamina road clips the loops of the lamina
// against the section of the other operand in the lamina's plane with the polygon clipper, in
// the plane's own frame at a scale of 1e9, and snaps the result back onto source vertices.
#pragma once

#include "ZRCube.h"
#include "ZREpsilon.h"
#include "ZRGeometryExport.h"

class ZRGeoBody;
class ZRPlane;
enum BOOLEANOP : int;

class ZRGEOMETRY_API aBDYOPBOOLEAN
{
public:
    aBDYOPBOOLEAN() = default;
    aBDYOPBOOLEAN(const aBDYOPBOOLEAN&) = delete;
    aBDYOPBOOLEAN& operator=(const aBDYOPBOOLEAN&) = delete;

    // R := A op B for the copies A and B. Solid errors raised here (open-shell rules, failed
    // Euler steps) reach the caller, which discards the copies.
    bool Boolean(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r, BOOLEANOP op, int& code,
                 const ZREpsilon* tol);
    bool laminaBoolean(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r, BOOLEANOP op);
    // A lamina of body's boundary in the plane: a copy of a lamina, the section of a solid
    // (its material in the plane); null when nothing of the body lies in the plane.
    static ZRGeoBody* sectionLamina(ZRGeoBody* body, const ZRPlane& plane);

    ZRCube extents;
    ZREpsilon tolerance;
    int operation = 0;
    bool firstOpen = false;
    bool secondOpen = false;
};
