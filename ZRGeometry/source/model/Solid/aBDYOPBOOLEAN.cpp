// The general road of the solid Boolean (see aBDYOPBOOLEAN.h).
#include "aBDYOPBOOLEAN.h"

#include "BoolPolySet.h"
#include "GMath.h"
#include "ZRContour2D.h"
#include "ZRException.h"
#include "ZRGeoBody.h"
#include "ZREdge.h"
#include "ZRFace.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRPhdScan.h"
#include "ZRVert.h"
#include "ZRShel.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <mutex>
#include <vector>

namespace
{
// Errors that tell a fixed buffer was too small: the operation fails with them.
bool BoolIsLimitReport(const char* report)
{
    if (!report)
        return false;
    for (const char* text : {"Buffer overflow", "Too many wide sectors"})
        if (std::strstr(report, text))
            return true;
    return false;
}

// A result of the null-edge phases is taken when its shells scan clean, are closed when the
// operands were, and its volume is possible for the operation.
bool BoolPhasesResultSound(ZRGeoBody& r, double va, double vb, BOOLEANOP op, bool open)
{
    if (!r.shels.first)
        return false;
    ZRPhdScan scan;
    scan.Init(0);
    r.ScanTopology(scan);
    scan.CalcTotals();
    if (scan.totalErrors != 0 || (!open && scan.freeHalfEdges != 0))
        return false;
    if (open)
        return true;
    for (ZRShel* s = r.shels.first; s; s = s->next)
    {
        long f = 0, e = 0, v = 0, rings = 0;
        for (ZRFace* x = s->faces.first; x; x = x->next)
        {
            ++f;
            rings += static_cast<long>(x->loops.count) - 1;
        }
        for (ZREdge* x = s->edges.first; x; x = x->next)
            ++e;
        for (ZRVert* x = s->verts.first; x; x = x->next)
            ++v;
        // One shell: v - e + f = 2 (1 - genus) + rings; an odd or too large sum is broken.
        const long g2 = 2 - (v - e + f - rings);
        if (g2 < 0 || g2 % 2 != 0)
            return false;
    }
    r.SetDirty(true);
    r.Update();
    const double vr = r.Volume();
    // Every shell encloses material and every face is flat.
    const double slack = 1e-9 * (std::fabs(va) + std::fabs(vb)) + 1e-12;
    for (ZRShel* s = r.shels.first; s; s = s->next)
    {
        if (std::fabs(s->Volume()) <= slack)
            return false;
        for (ZRFace* f = s->faces.first; f; f = f->next)
            for (ZRLoop* l = f->loops.first; l; l = l->next)
                for (ZRHalf* h : l->Halves())
                    if (std::fabs(f->plane.Distance(h->vert->point)) > GMath::Medium)
                        return false;
        // Parts that only touch at a point or along an edge are separate shells: a shell
        // with two vertices at one point, or two edges between the same vertices, joins them.
        std::vector<const ZRVert*> verts;
        for (ZRVert* v = s->verts.first; v; v = v->next)
            verts.push_back(v);
        std::sort(verts.begin(), verts.end(), [](const ZRVert* x, const ZRVert* y)
                  { return x->point.x < y->point.x; });
        for (size_t i = 0; i < verts.size(); ++i)
            for (size_t j = i + 1;
                 j < verts.size() && verts[j]->point.x - verts[i]->point.x <= GMath::Medium; ++j)
                if ((verts[j]->point - verts[i]->point).Length() <= GMath::Medium)
                    return false;
        std::set<std::pair<const ZRVert*, const ZRVert*>> ends;
        for (ZREdge* e = s->edges.first; e; e = e->next)
        {
            if (!e->half1 || !e->half2)
                continue;
            const ZRVert* p = e->half1->vert;
            const ZRVert* q = e->half2->vert;
            if (!ends.insert({std::min(p, q, std::less<const ZRVert*>()),
                              std::max(p, q, std::less<const ZRVert*>())})
                     .second)
                return false;
        }
    }
    switch (op)
    {
    case BOOLEANOP_UNION:
        return vr >= std::max(va, vb) - slack && vr <= va + vb + slack;
    case BOOLEANOP_INTERSECTION:
        return vr > slack && vr <= std::min(va, vb) + slack;
    default:
        return vr > slack && vr <= va + slack && vr >= va - vb - slack;
    }
}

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

    const bool haveTolerance = tol != nullptr;
    if (tol)
        tolerance = *tol;
    // The null-edge phases work on copies of the copies: when they cannot resolve the
    // configuration, the operands are still whole for space partitioning. Open operands take
    // the phases too; the checks of an open result look at its topology only.
    {
        std::unique_ptr<ZRGeoBody> wa(static_cast<ZRGeoBody*>(a->Duplicate(nullptr, true)));
        std::unique_ptr<ZRGeoBody> wb(static_cast<ZRGeoBody*>(b->Duplicate(nullptr, true)));
        std::unique_ptr<ZRGeoBody> wr(static_cast<ZRGeoBody*>(r->Duplicate(nullptr, false)));
        wa->SetDirty(true);
        wa->Update();
        wb->SetDirty(true);
        wb->Update();
        const double va = wa->Volume();
        const double vb = wb->Volume();
        bool ok = false;
        std::string reason;
        refA = a;
        refB = b;
        try
        {
            ok = solidBoolean(wa.get(), wb.get(), wr.get(), op);
        }
        catch (const zr::StructuredException& e)
        {
            if (!ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID))
                throw;
            if (limitReached || BoolIsLimitReport(ZRException::Get_Report()))
                throw;
            ok = false;
            // The report's last line is the message.
            reason = ZRException::Get_Report();
            while (!reason.empty() && reason.back() == '\n')
                reason.pop_back();
            if (const size_t nl = reason.rfind('\n'); nl != std::string::npos)
                reason.erase(0, nl + 1);
        }
        const bool sound = ok && BoolPhasesResultSound(*wr, va, vb, op, firstOpen || secondOpen);
        countRun(sound, ok ? "unsound result" : (reason.empty() ? "no result" : reason));
        if (sound)
        {
            r->DelChildren();
            wr->MoveChildren(r);
            r->SetDirty(true);
            r->Update();
            usedPhases = true;
            return true;
        }
    }
    return spaceBoolean(a, b, r, op, code, haveTolerance);
}

namespace
{
std::mutex& BoolTallyMutex()
{
    static std::mutex m;
    return m;
}
aBDYOPBOOLEAN::Tally& BoolTallyData()
{
    static aBDYOPBOOLEAN::Tally t;
    return t;
}
} // namespace

void aBDYOPBOOLEAN::countRun(bool taken, const std::string& reason)
{
    std::lock_guard<std::mutex> lock(BoolTallyMutex());
    Tally& t = BoolTallyData();
    ++t.runs;
    if (taken)
        ++t.taken;
    else
        ++t.fallbacks[reason];
}

aBDYOPBOOLEAN::Tally aBDYOPBOOLEAN::GetTally()
{
    std::lock_guard<std::mutex> lock(BoolTallyMutex());
    return BoolTallyData();
}

void aBDYOPBOOLEAN::ResetTally()
{
    std::lock_guard<std::mutex> lock(BoolTallyMutex());
    BoolTallyData() = Tally{};
}

bool aBDYOPBOOLEAN::solidBoolean(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r, BOOLEANOP op)
{
    operation = op;
    if (op == BOOLEANOP_UNION)
    {
        a->Evert();
        b->Evert();
    }
    else if (op == BOOLEANOP_SUBTRACTION)
        b->Evert();
    a->ClearAllUsrFlags();
    b->ClearAllUsrFlags();
    a->SetDirty(true);
    b->SetDirty(true);
    a->Update();
    b->Update();
    extents.Update(a->CalcExtents());
    extents.Update(b->CalcExtents());
    ZRShel* sa = a->Coalesce();
    ZRShel* sb = b->Coalesce();
    if (!sa || !sb)
        return false;
    firstOpen = sa->IsOpen();
    secondOpen = sb->IsOpen();
    if (!generate(sa, sb))
        return false;
    classify();
    connect(sa, sb);
    finish(a, b, r);
    if (op == BOOLEANOP_UNION)
    {
        r->Evert();
        a->Evert();
        b->Evert();
    }
    r->Optimize();
    r->SetDirty(true);
    r->Update();
    return true;
}

bool aBDYOPBOOLEAN::spaceBoolean(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r, BOOLEANOP op,
                                 int& code, bool haveTolerance)
{
    operation = op;
    a->ClearAllUsrFlags();
    b->ClearAllUsrFlags();
    a->SetDirty(true);
    b->SetDirty(true);
    a->Update();
    b->Update();
    extents.Update(a->CalcExtents());
    extents.Update(b->CalcExtents());
    if (!haveTolerance)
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
