// The general road of the solid Boolean (see aBDYOPBOOLEAN.h).
#include "aBDYOPBOOLEAN.h"

#include "BoolPolySet.h"
#include "GMath.h"
#include "ZRContour2D.h"
#include "ZRException.h"
#include "ZRGeoBody.h"
#include "ZRShel.h"

namespace
{
bool BodyIsOpen(const ZRGeoBody* body)
{
    for (ZRShel* s = body->shels.first; s; s = s->next)
        if (s->IsOpen())
            return true;
    return false;
}
} // namespace

bool aBDYOPBOOLEAN::Boolean(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r, BOOLEANOP op, int& code,
                            const ZREpsilon* tol)
{
    if (a->IsLamina())
        return laminaBoolean(a, b, r, op);
    if (b->IsLamina())
        return false;

    firstOpen = BodyIsOpen(a);
    secondOpen = BodyIsOpen(b);
    if (firstOpen && secondOpen && op == BOOLEANOP_INTERSECTION)
        CTX_SOLID_RECOVERABLE.Signal(
            "aBDYOPBOOLEAN::Boolean - Intersection of two open shells is not possible.");
    if ((firstOpen || secondOpen) && op == BOOLEANOP_UNION)
        CTX_SOLID_RECOVERABLE.Signal(
            "aBDYOPBOOLEAN::Boolean - Addition of open shell(s) is not supported.");

    operation = op;
    a->ClearAllUsrFlags();
    b->ClearAllUsrFlags();
    a->SetDirty(true);
    b->SetDirty(true);
    a->Update();
    b->Update();
    extents.Update(a->CalcExtents());
    extents.Update(b->CalcExtents());
    if (tol)
        tolerance = *tol;
    else
        tolerance.Set(extents);
    const double t = tolerance.tolerance > 0.0 ? tolerance.tolerance : GMath::Medium;

    const zr::boolpoly::PolySet pa = zr::boolpoly::FromBody(*a);
    const zr::boolpoly::PolySet pb = zr::boolpoly::FromBody(*b);
    if (pa.empty() || pb.empty())
        return false;
    // An open first operand keeps only its own pieces (the other's close nothing of it); an
    // open second operand of a subtraction is cut away from the first and its pieces inside
    // close the cut.
    const zr::boolpoly::PolySet result = zr::boolpoly::Combine(pa, pb, op, t, firstOpen);
    r->DelChildren();
    if (result.empty())
    {
        code = 3810;
        return true;
    }
    zr::boolpoly::Build(*r, result, t);
    r->Optimize();
    r->SetDirty(true);
    r->Update();
    return true;
}
