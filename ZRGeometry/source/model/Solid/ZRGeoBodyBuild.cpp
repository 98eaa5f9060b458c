// The builders of ZRGeoBody that make solids: wires, laminas, single faces, boxes, prisms,
// section stacks, slabs and revolutions, with the constructors that run them.
#include "ZRGeoBody.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRModmat.h"
#include "ZRPolygon.h"
#include "ZRShel.h"

#include <algorithm>
#include <cmath>

namespace
{
ZRModmat Translation(const ZRPoint3D& t)
{
    ZRModmat m;
    m.Translate(t, false);
    return m;
}

// Gives the vertices of the swept loop the points of the next section. The loop's ring need
// not start at the section's first point nor run its way: the vertex that came from point k
// of the previous section (now at previous[k] + step) takes point k.
void TakeSection(ZRLoop* loop, std::vector<ZRPoint3D>& previous, const ZRPoint3D& step,
                 const ZRPolygon& section)
{
    const std::vector<ZRHalf*> ring = loop->Halves();
    const size_t n = ring.size();
    if (n < 2 || previous.size() != n || section.QueryNoPnts() < n)
        return;
    auto nearest = [&](const ZRPoint3D& p)
    {
        size_t best = 0;
        double bestD = p.DistSqr(previous[0] + step);
        for (size_t k = 1; k < n; ++k)
        {
            const double d = p.DistSqr(previous[k] + step);
            if (d < bestD)
            {
                bestD = d;
                best = k;
            }
        }
        return best;
    };
    const size_t k0 = nearest(ring[0]->vert->point);
    const ZRPoint3D& p1 = ring[1]->vert->point;
    const bool forward =
        p1.DistSqr(previous[(k0 + 1) % n] + step) <= p1.DistSqr(previous[(k0 + n - 1) % n] + step);
    for (size_t j = 0; j < n; ++j)
    {
        const size_t k = forward ? (k0 + j) % n : (k0 + n - j % n) % n;
        ring[j]->vert->point = section[static_cast<unsigned short>(k)];
    }
    for (size_t k = 0; k < n; ++k)
        previous[k] = section[static_cast<unsigned short>(k)];
}

std::vector<ZRPoint3D> Points(const ZRPolygon& p)
{
    return std::vector<ZRPoint3D>(p.GetData(), p.GetData() + p.QueryNoPnts());
}
} // namespace

ZRGeoBody::ZRGeoBody(ZRGeoBase* parent, const ZRPolygon& polygon)
    : ZRGeoBase(parent), zr::ShellOwner(this)
{
    BuildLamina(polygon);
}

ZRGeoBody::ZRGeoBody(ZRGeoBase* parent, const std::vector<ZRPolygon>& polygons)
    : ZRGeoBase(parent), zr::ShellOwner(this)
{
    if (polygons.size() == 1)
        BuildLamina(polygons[0]);
    else if (polygons.size() > 1)
    {
        std::vector<const ZRPolygon*> ptrs;
        for (const ZRPolygon& p : polygons)
            ptrs.push_back(&p);
        BuildLaminaWithHoles(ptrs);
    }
}

ZRGeoBody::ZRGeoBody(ZRGeoBase* parent, const ZRPolygon& profile, ZRPoint3D reserved,
                     ZRPoint3D axis, ZRPoint3D radial, int segments, double angle,
                     double radialGrowth, double axialGrowth)
    : ZRGeoBase(parent), zr::ShellOwner(this)
{
    BuildSolid(profile, reserved, axis, radial, segments, angle, radialGrowth, axialGrowth);
}

ZRGeoBody::ZRGeoBody(ZRGeoBase* parent, const ZRPoint3D* points, int count, double length,
                     const ZRPoint3D& origin, const ZRPoint3D& direction, bool,
                     ZREdgeFlags lateralFlag, double topRadius, double bottomRadius,
                     double topDeviation, int topSegments, double bottomDeviation,
                     int bottomSegments)
    : ZRGeoBase(parent), zr::ShellOwner(this)
{
    if (!BuildSolid(points, count, length, origin, direction))
        return;
    if (topRadius > 0 || bottomRadius > 0)
        Optimize();
    // The caps are the faces that the cap's first two edges share: the face itself.
    ZRShel* s = shels.last;
    ZRFace* far = s->faces.first;
    ZRFace* near = far ? far->next : nullptr;
    if (topRadius > 0 && far)
        FilletFace(far, topRadius, topDeviation, topSegments);
    if (bottomRadius > 0 && near)
        FilletFace(near, bottomRadius, bottomDeviation, bottomSegments);
    if (lateralFlag != -1)
        ApplyEdgeFlag(lateralFlag, &direction);
}

ZRGeoBody::ZRGeoBody(ZRGeoBase* parent, std::vector<const ZRPolygon*> sections, double* heights,
                     const ZRPoint3D& reserved, double& topRadius, double& bottomRadius,
                     const ZRPoint3D& direction, bool reservedFlag, ZREdgeFlags edgeFlag,
                     double topDeviation, int topSegments, double bottomDeviation,
                     int bottomSegments, bool keepFaces)
    : ZRGeoBase(parent), zr::ShellOwner(this)
{
    if (!BuildSolid(nullptr, sections, heights, reserved, direction, reservedFlag, edgeFlag))
        return;
    FilletCaps(topRadius, bottomRadius, topDeviation, topSegments, bottomDeviation, bottomSegments);
    if (!keepFaces)
        Tile(true);
    OptimizeKeepingCaps();
    if (edgeFlag != -1)
        ApplyEdgeFlag(edgeFlag, nullptr);
}

ZRGeoBody::ZRGeoBody(ZRGeoBase* parent, std::vector<const ZRPolygon*> sections,
                     std::vector<const ZRPolygon*> holes, double* heights, double& topRadius,
                     double& bottomRadius, const ZRPoint3D& direction, bool reservedFlag,
                     ZREdgeFlags edgeFlag, double topDeviation, int topSegments,
                     double bottomDeviation, int bottomSegments, bool keepFaces)
    : ZRGeoBase(parent), zr::ShellOwner(this)
{
    if (!BuildSolidWithHoles(nullptr, sections, holes, heights, direction, reservedFlag, edgeFlag))
        return;
    FilletCaps(topRadius, bottomRadius, topDeviation, topSegments, bottomDeviation, bottomSegments);
    if (!keepFaces)
        Tile(true);
    OptimizeKeepingCaps();
    if (edgeFlag != -1)
        ApplyEdgeFlag(edgeFlag, nullptr);
}

ZRGeoBody::ZRGeoBody(ZRGeoBase* parent, std::vector<const ZRPolygon*> polygons, double thickness,
                     double& topRadius, double& bottomRadius, const ZRPoint3D& direction,
                     bool reservedFlag, ZREdgeFlags edgeFlag, double topDeviation, int topSegments,
                     double bottomDeviation, int bottomSegments)
    : ZRGeoBase(parent), zr::ShellOwner(this)
{
    if (!BuildSolid(nullptr, polygons, thickness, direction, reservedFlag, edgeFlag))
        return;
    if (std::abs(thickness) >= GMath::Tight)
        FilletCaps(topRadius, bottomRadius, topDeviation, topSegments, bottomDeviation,
                   bottomSegments);
    if (edgeFlag != -1)
        ApplyEdgeFlag(edgeFlag, nullptr);
}

void ZRGeoBody::FilletCaps(double& topRadius, double& bottomRadius, double topDeviation,
                           int topSegments, double bottomDeviation, int bottomSegments)
{
    if ((topRadius > 0 && m_topCap) || (bottomRadius > 0 && m_bottomCap))
        OptimizeKeepingCaps();
    auto fillet = [this](ZRFace* cap, double r, double dev, int seg)
    {
        ZRHalf* h = cap->loops.first ? cap->loops.first->firstHalf : nullptr;
        if (!h || !h->edge || !h->next->edge)
            return false;
        return FilletFace(cap, r, dev, seg);
    };
    bool topOk = true;
    if (topRadius > 0 && m_topCap)
        topOk = fillet(m_topCap, topRadius, topDeviation, topSegments);
    if (bottomRadius > 0 && m_bottomCap &&
        !fillet(m_bottomCap, bottomRadius, bottomDeviation, bottomSegments))
        bottomRadius = 0;
    if (!topOk)
        topRadius = 0;
}

void ZRGeoBody::OptimizeKeepingCaps()
{
    // The optimisation works on copies of the shells: the caps are found again by the marks
    // that their copies take with them.
    constexpr unsigned short kTopMark = 14;
    constexpr unsigned short kBottomMark = 15;
    if (m_topCap)
        m_topCap->SetUsrFlag(kTopMark);
    if (m_bottomCap)
        m_bottomCap->SetUsrFlag(kBottomMark);
    Optimize();
    m_topCap = nullptr;
    m_bottomCap = nullptr;
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
        {
            if (f->UsrFlag(kTopMark))
                m_topCap = f;
            if (f->UsrFlag(kBottomMark))
                m_bottomCap = f;
            f->ClearUsrFlag(kTopMark);
            f->ClearUsrFlag(kBottomMark);
        }
}

void ZRGeoBody::ApplyEdgeFlag(ZREdgeFlags flag, const ZRPoint3D* lateralTo)
{
    // Checked once up front so that a bad bit leaves every edge as it was.
    ZRPHDBase::CheckBit(static_cast<unsigned>(flag), 32);
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* e = s->edges.first; e; e = e->next)
        {
            if (lateralTo)
            {
                if (!e->half1 || !e->half2)
                    continue;
                const ZRPoint3D d = e->half1->vert->point - e->half2->vert->point;
                if (std::abs(*lateralTo * d) <= GMath::Loose)
                    continue;
            }
            e->SetEdgeAttrib(flag);
        }
    SetGenerated(false);
}

void ZRGeoBody::FixOrientation(ZRShel* s)
{
    Update();
    if (s->Volume() < 0)
    {
        s->Evert();
        Update();
    }
}

ZRShel* ZRGeoBody::BuildWire(const ZRPolygon& polygon)
{
    const unsigned short n = polygon.QueryNoPnts();
    if (!n)
        return nullptr;
    ZRHalf* h = mvsfh(polygon[0]);
    ZRShel* s = h->pShel();
    for (unsigned short k = 1; k < n; ++k)
        h = s->mevh(h, h, polygon[k]);
    SetDirty(true);
    SetGenerated(false);
    return s;
}

ZRShel* ZRGeoBody::BuildRing(const ZRPolygon& polygon)
{
    if (polygon.QueryNoPnts() < 3)
        return nullptr;
    ZRShel* s = BuildWire(polygon);
    ZRFace* f = s->faces.first;
    s->mefh(s->verts.last->FindHalf(f), s->verts.first->FindHalf(f));
    return s;
}

ZRShel* ZRGeoBody::BuildLamina(const ZRPolygon& polygon)
{
    ZRShel* s = BuildRing(polygon);
    if (!s)
        return nullptr;
    SetTwoSided(true);
    SetLamina(true);
    Update();
    return s;
}

ZRShel* ZRGeoBody::BuildSingleFaceBody(const ZRPolygon& polygon)
{
    return BuildSingleFaceBody(std::vector<ZRPolygon>{polygon});
}

ZRShel* ZRGeoBody::BuildSingleFaceBody(const std::vector<ZRPolygon>& polygons)
{
    if (polygons.empty())
        return nullptr;
    ZRShel* s = new ZRShel(this);
    ZRFace* f = new ZRFace(s);
    for (const ZRPolygon& poly : polygons)
    {
        ZRLoop* l = new ZRLoop(f);
        for (unsigned short k = 0; k < poly.QueryNoPnts(); ++k)
        {
            ZRVert* v = new ZRVert(s, poly[k]);
            ZRHalf* h = new ZRHalf(l, nullptr);
            v->half = h;
            h->vert = v;
        }
    }
    for (ZRVert* v = s->verts.first; v; v = v->next)
    {
        ZREdge* e = new ZREdge(s);
        e->half1 = v->half;
        v->half->edge = e;
    }
    SetTwoSided(true);
    SetDirty(true);
    SetGenerated(false);
    return s;
}

bool ZRGeoBody::BuildSolid(const ZRCube& box)
{
    ZRPoint3D c[8];
    box.Points(c);
    ZRHalf* h = mvsfh(c[0]);
    ZRShel* s = h->pShel();
    for (int k = 1; k < 4; ++k)
        h = s->mevh(h, h, c[k]);
    ZRFace* f = s->faces.first;
    ZRVert* first = s->verts.first;
    ZRVert* last = s->verts.last;
    s->mefh(first->FindHalf(f), last->FindHalf(f));
    const std::vector<ZRHalf*> ring = f->loops.first->Halves();
    ZRVert* firstNew = nullptr;
    ZRVert* prevNew = nullptr;
    for (int j = 0; j < 4; ++j)
    {
        ZRVert* walked = ring[j]->vert;
        ZRHalf* on = j == 0 ? walked->FindHalf(f) : prevNew->FindHalf(f);
        ZRVert* nv = s->mevh(on, on, c[4 + j])->vert;
        if (j == 0)
            firstNew = nv;
        else
            s->mefh(walked->FindHalf(f), nv->FindHalf(f));
        prevNew = nv;
    }
    s->mefh(firstNew->FindHalf(f), prevNew->FindHalf(f));
    SetDirty(true);
    SetGenerated(false);
    return true;
}

ZRShel* ZRGeoBody::BuildSolid(const ZRPoint3D* points, int count, double length,
                              const ZRPoint3D& origin, const ZRPoint3D& direction)
{
    if (!points || count < 3 || direction.LengthSqr() <= GMath::Tight * GMath::Tight ||
        std::abs(length) < GMath::Tight)
        return nullptr;
    ZRHalf* h = mvsfh(points[0] - origin);
    ZRShel* s = h->pShel();
    for (int k = 1; k < count; ++k)
        h = s->mevh(h, h, points[k] - origin);
    ZRFace* f = s->faces.first;
    s->mefh(s->verts.first->FindHalf(f), s->verts.last->FindHalf(f));
    f->Sweep(direction * length);
    FixOrientation(s);
    SetDirty(true);
    SetGenerated(false);
    return s;
}

ZRShel* ZRGeoBody::BuildSolid(ZRGeoBase*, std::vector<const ZRPolygon*> sections, double* heights,
                              const ZRPoint3D&, const ZRPoint3D& direction, bool, ZREdgeFlags)
{
    Init();
    if (sections.empty() || !sections[0] || !heights)
        return nullptr;
    for (const ZRPolygon* p : sections)
        if (!p || p->QueryNoPnts() < 3 || p->QueryNoPnts() != sections[0]->QueryNoPnts())
            return nullptr;
    ZRPolygon copy(*sections[0]);
    ZRShel* s = BuildLamina(copy);
    m_topCap = s->faces.first;
    m_bottomCap = s->faces.last;
    std::vector<ZRPoint3D> previous = Points(copy);
    for (size_t i = 1; i < sections.size(); ++i)
    {
        ZRPolygon lifted(*sections[i]);
        for (unsigned short k = 0; k < lifted.QueryNoPnts(); ++k)
            lifted[k].z += heights[i];
        const ZRPoint3D step = direction * (heights[i] - heights[i - 1]);
        m_topCap->Sweep(Translation(step));
        SetDirty(true);
        TakeSection(m_topCap->loops.first, previous, step, lifted);
        Update();
    }
    SetTwoSided(false);
    SetLamina(false);
    FixOrientation(s);
    SetDirty(true);
    SetGenerated(false);
    return s;
}

ZRShel* ZRGeoBody::BuildSolidWithHoles(ZRGeoBase*, std::vector<const ZRPolygon*> sections,
                                       std::vector<const ZRPolygon*> holes, double* heights,
                                       const ZRPoint3D& direction, bool, ZREdgeFlags)
{
    Init();
    if (sections.empty() || !sections[0] || !heights)
        return nullptr;
    for (const ZRPolygon* p : sections)
        if (!p || p->QueryNoPnts() < 3 || p->QueryNoPnts() != sections[0]->QueryNoPnts())
            return nullptr;
    for (const ZRPolygon* p : holes)
        if (!p || p->QueryNoPnts() < 3)
            return nullptr;
    ZRPolygon outline(*sections[0]);
    std::vector<const ZRPolygon*> all{&outline};
    all.insert(all.end(), holes.begin(), holes.end());
    ZRShel* s = BuildLaminaWithHoles(all);
    if (sections.size() == 2 && std::abs(heights[1]) < GMath::Tight)
    {
        SetLamina(true);
        SetDirty(true);
        SetGenerated(false);
        return s;
    }
    std::vector<ZRPoint3D> previous = Points(outline);
    for (size_t i = 1; i < sections.size(); ++i)
    {
        SetDirty(true);
        Update();
        if (i == 1)
        {
            m_topCap = s->faces.first;
            m_bottomCap = s->faces.first->next;
        }
        const ZRPoint3D step = direction * (heights[i] - heights[i - 1]);
        m_topCap->Sweep(Translation(step));
        SetDirty(true);
        TakeSection(m_topCap->loops.first, previous, step, *sections[i]);
        Update();
    }
    FixOrientation(s);
    SetDirty(true);
    SetGenerated(false);
    return s;
}

ZRShel* ZRGeoBody::BuildSolid(ZRGeoBase*, std::vector<const ZRPolygon*> polygons, double thickness,
                              const ZRPoint3D& direction, bool, ZREdgeFlags)
{
    Init();
    if (polygons.empty())
        return nullptr;
    for (const ZRPolygon* p : polygons)
        if (!p || p->QueryNoPnts() < 3)
            return nullptr;
    const ZRPoint3D step =
        direction == ZRPoint3D(0, 0, 0) ? ZRPoint3D(0, 0, thickness) : direction * thickness;
    ZRShel* s = BuildLaminaWithHoles(polygons);
    if (std::abs(thickness) < GMath::Tight)
        SetLamina(true);
    else
    {
        m_topCap = s->faces.first;
        m_bottomCap = s->faces.last;
        m_topCap->Sweep(Translation(step));
        SetDirty(true);
        FixOrientation(s);
    }
    SetDirty(true);
    SetGenerated(false);
    return s;
}

ZRShel* ZRGeoBody::BuildSolid(const ZRPolygon& profile, ZRPoint3D, ZRPoint3D axis, ZRPoint3D radial,
                              int segments, double angle, double radialGrowth, double axialGrowth)
{
    if (profile.QueryNoPnts() < 3 || axis.LengthSqr() <= GMath::Tight * GMath::Tight ||
        std::abs(angle) < GMath::Tight)
        return nullptr;
    if (radial.LengthSqr() > GMath::Tight * GMath::Tight)
        radial *= 1.0 / radial.Length();
    ZRPolygon work(profile);
    if (angle < 0)
        work.Reverse();
    const bool glue =
        std::abs(360 - std::abs(angle)) < GMath::Loose && radialGrowth == 0 && axialGrowth == 0;
    int n = static_cast<int>(std::trunc(std::abs(segments * angle / 360)));
    n = std::max(n, 1);
    n = std::max(n, 1 - static_cast<int>(std::trunc(angle / -180)));
    ZRModmat r;
    r.Rotate(axis, ZRAngle(angle / n * GMath::Pi / 180), false);

    ZRShel* s = BuildLamina(work);
    ZRFace* fixed = s->faces.first;
    ZRFace* moving = s->faces.last;
    for (int i = 1; i <= n; ++i)
    {
        r.XFormPnt(radial, radial);
        moving->Sweep(r);
        if (radialGrowth != 0 || axialGrowth != 0)
        {
            const ZRModmat stepGrow =
                Translation(radial * (radialGrowth / n) + axis * (axialGrowth / n));
            moving->XForm(stepGrow);
        }
    }
    if (glue)
        s->FaceGlue(moving, fixed, GMath::Tight);
    SetTwoSided(false);
    SetLamina(false);
    Update();
    if (s->Volume() < 0)
    {
        s->Evert();
        Update();
    }
    SetGenerated(false);
    SetDirty(true);
    return s;
}
