// The lamina road of the solid Boolean and the in-plane clipping shared with the planar road
// of the body (see aBDYOPBOOLEAN.h and BoolPolySet.h).
#include "aBDYOPBOOLEAN.h"
#include "aBDYOPSPLIT.h"

#include "BoolPolySet.h"
#include "GMath.h"
#include "ZRContour2D.h"
#include "ZRGeoBody.h"
#include "ZRHalf.h"
#include "ZRLine3D.h"
#include "ZRLoop.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPolygon.h"
#include "ZRShel.h"

#include <clipper.hpp>

#include <cmath>
#include <memory>

namespace zr::boolpoly
{
namespace
{
constexpr double LaminaScale = 1e9;

ClipperLib::IntPoint LaminaToInt(const ZRPoint3D& p)
{
    // Truncation toward zero, as the clipper's whole units are laid out.
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(p.x * LaminaScale),
                                static_cast<ClipperLib::cInt>(p.y * LaminaScale));
}

bool LaminaClip(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip,
                ClipperLib::ClipType type, ClipperLib::Paths& solution)
{
    ClipperLib::Clipper c;
    c.AddPaths(subject, ClipperLib::ptSubject, true);
    c.AddPaths(clip, ClipperLib::ptClip, true);
    return c.Execute(type, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
}
} // namespace

bool ClipInPlane(const std::vector<std::vector<ZRPoint3D>>& subject,
                 const std::vector<std::vector<ZRPoint3D>>& clip, BOOLEANOP op, bool needContact,
                 std::vector<ZRPolygon>& out, bool& disjoint)
{
    disjoint = false;
    out.clear();
    if (subject.empty() || subject[0].size() < 3)
        return false;
    ZRPolygon first;
    for (const ZRPoint3D& p : subject[0])
        first.Add(p);
    ZRPlane plane;
    if (!first.QueryPlane(plane))
        return false;
    const ZRModmat frame(plane);
    const ZRModmat inverse(!frame);

    std::vector<ZRPoint3D> sources;
    std::vector<std::vector<ZRPoint3D>> subject2d;
    ClipperLib::Paths subjectPaths, clipPaths;
    for (const auto& loop : subject)
    {
        std::vector<ZRPoint3D> flat;
        ClipperLib::Path path;
        for (const ZRPoint3D& p : loop)
        {
            sources.push_back(p);
            ZRPoint3D q;
            inverse.XFormPnt(p, q);
            q.z = 0.0;
            flat.push_back(q);
            path.push_back(LaminaToInt(q));
        }
        subject2d.push_back(flat);
        subjectPaths.push_back(path);
    }
    bool touching = false;
    for (const auto& loop : clip)
    {
        ClipperLib::Path path;
        ZRPoint3D previous;
        bool hasPrevious = false;
        for (const ZRPoint3D& p : loop)
        {
            sources.push_back(p);
            ZRPoint3D q;
            inverse.XFormPnt(p, q);
            q.z = 0.0;
            bool snapped = false;
            for (const auto& flat : subject2d)
                for (const ZRPoint3D& s : flat)
                    if (!snapped && (s - q).LengthSqr() <= GMath::Medium * GMath::Medium)
                    {
                        q = s;
                        snapped = touching = true;
                    }
            if (!snapped && !touching)
                for (const auto& flat : subject2d)
                    for (size_t i = 0; i < flat.size() && !touching; ++i)
                    {
                        const ZRPoint3D& s0 = flat[i];
                        const ZRPoint3D& s1 = flat[(i + 1) % flat.size()];
                        if (ZRLine3D(s0, s1).IsOnTheLine(q, GMath::Loose))
                            touching = true;
                        else if (hasPrevious && ZRLine3D(previous, q).IsOnTheLine(s0, GMath::Loose))
                            touching = true;
                    }
            previous = q;
            hasPrevious = true;
            path.push_back(LaminaToInt(q));
        }
        clipPaths.push_back(path);
    }

    ClipperLib::ClipType type = ClipperLib::ctUnion;
    if (op == BOOLEANOP_INTERSECTION)
        type = ClipperLib::ctIntersection;
    else if (op == BOOLEANOP_SUBTRACTION)
        type = ClipperLib::ctDifference;
    else if (needContact && !touching)
    {
        ClipperLib::Paths trial;
        if (!LaminaClip(subjectPaths, clipPaths, ClipperLib::ctIntersection, trial))
            return false;
        if (trial.empty())
        {
            disjoint = true;
            return false;
        }
    }
    ClipperLib::Paths solution;
    if (!LaminaClip(subjectPaths, clipPaths, type, solution))
        return false;
    for (const ClipperLib::Path& path : solution)
    {
        ZRPolygon poly;
        for (const ClipperLib::IntPoint& ip : path)
        {
            const ZRPoint3D local(static_cast<double>(ip.X) / LaminaScale,
                                  static_cast<double>(ip.Y) / LaminaScale, 0.0);
            ZRPoint3D p;
            frame.XFormPnt(local, p);
            for (const ZRPoint3D& s : sources)
                if ((s - p).LengthSqr() <= 1e-16)
                {
                    p = s;
                    break;
                }
            poly.Add(p);
        }
        if (poly.QueryNoPnts() >= 3)
            out.push_back(poly);
    }
    return true;
}
std::vector<std::vector<ZRPoint3D>> FaceLoops(ZRFace* f)
{
    std::vector<std::vector<ZRPoint3D>> loops;
    for (ZRLoop* l = f->loops.first; l; l = l->next)
    {
        std::vector<ZRPoint3D> pts;
        for (ZRHalf* h : l->Halves())
            pts.push_back(h->vert->point);
        if (pts.size() >= 3)
            loops.push_back(pts);
    }
    return loops;
}

ZRFace* FirstFace(const ZRGeoBody* body)
{
    for (ZRShel* s = body->shels.first; s; s = s->next)
        if (s->faces.first)
            return s->faces.first;
    return nullptr;
}
} // namespace zr::boolpoly


bool aBDYOPBOOLEAN::laminaBoolean(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r, BOOLEANOP op)
{
    ZREdge::Attribs attribs;
    if (ZRShel* last = a->shels.last; last && last->edges.last)
        attribs = last->edges.last->EdgeAttrib();
    ZRFace* fa = zr::boolpoly::FirstFace(a);
    if (!fa || !zr::boolpoly::FirstFace(b) || (!b->IsLamina() && op == BOOLEANOP_UNION))
        return false;
    a->Update();
    std::unique_ptr<ZRGeoBody> s(sectionLamina(b, fa->plane));
    if (!s)
        return false;
    s->Update();
    std::vector<std::vector<ZRPoint3D>> clip;
    // The first face of each sheet: its second face runs the same loops back.
    for (ZRShel* sh = s->shels.first; sh; sh = sh->next)
        if (sh->faces.first)
        {
            auto loops = zr::boolpoly::FaceLoops(sh->faces.first);
            clip.insert(clip.end(), loops.begin(), loops.end());
        }
    std::vector<ZRPolygon> polygons;
    bool disjoint = false;
    if (!zr::boolpoly::ClipInPlane(zr::boolpoly::FaceLoops(fa), clip, op, true, polygons, disjoint))
        return false;
    r->DelChildren();
    std::vector<const ZRPolygon*> ptrs;
    for (const ZRPolygon& p : polygons)
        ptrs.push_back(&p);
    if (!ptrs.empty())
        r->BuildLaminaMultipleShels(ptrs);
    for (ZRShel* sh = r->shels.first; sh; sh = sh->next)
        for (ZREdge* e = sh->edges.first; e; e = e->next)
            e->SetEdgeAttrib(attribs);
    r->SetLamina(true);
    return true;
}

ZRGeoBody* aBDYOPBOOLEAN::sectionLamina(ZRGeoBody* body, const ZRPlane& plane)
{
    // The section is the plane split's: the faces of the cut lying in the plane.
    return aBDYOPSPLIT::sectionLamina(body, plane);
}
