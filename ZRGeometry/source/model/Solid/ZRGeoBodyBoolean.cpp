// The Boolean of a body with the geometry of another object: refusals, the planar road of two
// single-face bodies, the containment road and the general and lamina roads (aBDYOPBOOLEAN).
// The operation works on copies; this body's shells are replaced only by an accepted result,
// and every solid error raised on the way is caught here, logged, and answered with false.
#include "ZRGeoBody.h"

#include "BoolPolySet.h"
#include "GMath.h"
#include "ZRContour2D.h"
#include "ZRException.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRHalf.h"
#include "ZRLogManager.h"
#include "ZRLoop.h"
#include "ZRModmat.h"
#include "ZRPhdScan.h"
#include "ZRPlane.h"
#include "ZRPolygon.h"
#include "ZRShel.h"
#include "aBDYOPBOOLEAN.h"

#include <memory>

namespace
{
constexpr int BooleanCodeEmpty = 3810;
constexpr int BooleanCodeUnchanged = 3812;

bool BooleanScanClean(const ZRGeoBody& body)
{
    ZRPhdScan scan;
    scan.Init(0);
    body.ScanTopology(scan);
    scan.CalcTotals();
    return scan.totalErrors == 0;
}

std::unique_ptr<ZRGeoBody> BooleanCopy(const ZRGeoBody* body, const ZRModmat& m)
{
    std::unique_ptr<ZRGeoBody> copy(static_cast<ZRGeoBody*>(body->Duplicate(nullptr, true)));
    copy->XForm(m, true);
    copy->SetDirty(true);
    copy->Update();
    return copy;
}
} // namespace

bool ZRGeoBody::Boolean(ZRGeoBase* other, BOOLEANOP op, int& result, const ZRModmat& own,
                        const ZRModmat& others)
{
    // A two-sided body is scanned first; a broken one only passes with a clean scan.
    if (IsTwoSided() || IsBroken())
    {
        const bool clean = BooleanScanClean(*this);
        if (!clean || (IsBroken() && !IsTwoSided()))
            return false;
    }
    bool answer = true;
    if (!other)
        return answer;
    // Another object's geometry entity: its geometry, placed by the entity's own matrix in
    // the frame given.
    if (auto* entity = dynamic_cast<ZRGeoEntity*>(other))
    {
        if (!entity->RefGeo())
            return answer;
        answer =
            Boolean(entity->RefGeo(), op, result, own, ZRModmat(entity->GetTransform() * others));
        SetGenerated(false);
        return answer;
    }
    if (auto* group = dynamic_cast<ZRGeoGroup*>(other))
    {
        for (ZRGeoBase* child = group->FirstGeo(); child && answer && result == 0;
             child = child->NextGeo())
            answer = Boolean(child, op, result, own, others);
    }
    else if (auto* body = dynamic_cast<ZRGeoBody*>(other))
    {
        if (!body->IsBroken())
            answer = BooleanBody(body, op, result, own, others);
        else if (body->IsTwoSided() && BooleanScanClean(*body))
            answer = BooleanBody(body, op, result, own, others);
    }
    else
        answer = false;
    SetGenerated(false);
    return answer;
}

bool ZRGeoBody::BooleanBody(ZRGeoBody* other, BOOLEANOP op, int& result, const ZRModmat& own,
                            const ZRModmat& others)
{
    if (!shels.first || !other->shels.first)
        return false;
    const ZRModmat back(!own);
    try
    {
        std::unique_ptr<ZRGeoBody> a = BooleanCopy(this, own);
        std::unique_ptr<ZRGeoBody> b = BooleanCopy(other, others);

        // Planar road: two single-face bodies clipped in the plane of this body's face.
        if (IsSingleFaceBody() && other->IsSingleFaceBody())
        {
            ZRFace* fa = zr::boolpoly::FirstFace(a.get());
            ZRFace* fb = zr::boolpoly::FirstFace(b.get());
            for (ZRShel* s = b->shels.first; s; s = s->next)
                for (ZRVert* v = s->verts.first; v; v = v->next)
                    fa->plane.Project(v->point, v->point, ZRPoint3D(0, 0, 1));
            a->XForm(back, true);
            b->XForm(back, true);
            a->Update();
            b->Update();
            std::vector<ZRPolygon> polygons;
            bool disjoint = false;
            if (!zr::boolpoly::ClipInPlane(zr::boolpoly::FaceLoops(fa), zr::boolpoly::FaceLoops(fb), op, false,
                                           polygons, disjoint))
                return false;
            DelChildren();
            if (!polygons.empty())
                BuildSingleFaceBody(polygons);
            return true;
        }

        std::unique_ptr<ZRGeoBody> r(static_cast<ZRGeoBody*>(Duplicate(m_pParent, false)));
        r->SetLamina(IsLamina());
        const bool lamina = a->IsLamina() || b->IsLamina();
        bool done = false;
        auto takeB = [&]()
        {
            b->XForm(back, true);
            DelChildren();
            b->MoveChildren(this);
        };
        if (!lamina)
        {
            const short ra = a->Contain(b.get());
            const short rb = b->Contain(a.get());
            const bool aInside = (ra == 1 || ra == 3 || ra == 4) && rb == -1;
            if (ra == -1 && rb == -1)
                result = op == BOOLEANOP_INTERSECTION ? BooleanCodeEmpty : BooleanCodeUnchanged;
            else if (aInside)
            {
                done = true;
                if (op == BOOLEANOP_UNION)
                    takeB();
                else if (op == BOOLEANOP_SUBTRACTION)
                    result = BooleanCodeEmpty;
            }
            else if (ra == -1 && (rb == 1 || rb == 4))
            {
                done = true;
                if (op == BOOLEANOP_INTERSECTION)
                    takeB();
                else if (op == BOOLEANOP_SUBTRACTION)
                {
                    // A cavity: the everted copy of the other body as a shell of its own.
                    b->Evert();
                    b->XForm(back, true);
                    b->MoveChildren(this);
                }
            }
            else if (ra == -1 && rb == 3)
            {
                done = true;
                if (op == BOOLEANOP_INTERSECTION)
                    takeB();
                else if (op == BOOLEANOP_SUBTRACTION)
                    result = BooleanCodeUnchanged;
            }
            else if ((ra == 1 || ra == 5) && rb == 0 && op == BOOLEANOP_SUBTRACTION)
                result = BooleanCodeEmpty;
        }
        bool answer = true;
        if ((result == 0 && !done) || lamina)
        {
            aBDYOPBOOLEAN context;
            const ZREpsilon tol(GMath::Medium);
            int code = 0;
            answer = context.Boolean(a.get(), b.get(), r.get(), op, code, &tol);
            if (answer && code == BooleanCodeEmpty)
                result = code;
            else if (answer)
            {
                r->SetDirty(true);
                r->Update();
                const ZRCube& re = r->CalcExtents();
                const ZRCube& ae = a->CalcExtents();
                const double t = GMath::Medium;
                const bool beyond = re.max.x > ae.max.x + t || re.max.y > ae.max.y + t ||
                                    re.max.z > ae.max.z + t || re.min.x < ae.min.x - t ||
                                    re.min.y < ae.min.y - t || re.min.z < ae.min.z - t;
                // A result of an intersection or a subtraction beyond this body is wrong:
                // the body stays as it was and the operation fails.
                if (!lamina && op != BOOLEANOP_UNION && beyond)
                    answer = false;
                else
                {
                    r->XForm(back, true);
                    DelChildren();
                    r->MoveChildren(this);
                    if (r->IsLamina())
                        SetLamina(true);
                }
            }
        }
        SetDirty(true);
        Update();
        return answer;
    }
    catch (const zr::StructuredException& e)
    {
        if (!ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID))
            throw;
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "%s", ZRException::Get_Report());
        return false;
    }
}
