// Test helpers of the solid topology: shells built with Euler operators and element counts.
#pragma once

#include "Solid/ShellOwner.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"

#include <vector>

namespace solidtest
{
// The numbers of vertices, edges, faces and loops of a shell.
struct Counts
{
    int v = 0, e = 0, f = 0, l = 0;
    bool operator==(const Counts& o) const { return v == o.v && e == o.e && f == o.f && l == o.l; }
};

inline Counts Count(const ZRShel* s)
{
    Counts c;
    c.v = s->verts.count;
    c.e = s->edges.count;
    c.f = s->faces.count;
    for (ZRFace* f = s->faces.first; f; f = f->next)
        c.l += f->loops.count;
    return c;
}

// A closed two-faced polygon: returns the face whose loop runs through pts in order (its
// normal points to the side from which pts run counter-clockwise); the other face runs back.
inline ZRFace* BuildLamina(zr::ShellOwner& body, const std::vector<ZRPoint3D>& pts)
{
    ZRHalf* h0 = body.mvsfh(pts[0]);
    ZRShel* s = h0->pShel();
    ZRHalf* h = h0;
    for (size_t i = 1; i < pts.size(); ++i)
        h = s->mevh(h, h, pts[i]);
    return s->mefh(h, h0)->loop->face;
}

// A hole in face f through pts (listed counter-clockwise seen from f's front), as a wire
// closed by mefh: the loop left in f runs against it; the plug face is returned.
inline ZRFace* AddHole(ZRShel* s, ZRFace* f, const std::vector<ZRPoint3D>& pts)
{
    ZRLoop* l = s->mlv(f, pts[0]);
    ZRHalf* h0 = l->firstHalf;
    ZRHalf* h = h0;
    for (size_t i = 1; i < pts.size(); ++i)
        h = s->mevh(h, h, pts[i]);
    return s->mefh(h, h0)->loop->face;
}

// The prism over pts (counter-clockwise seen from +z) up to the given height, built with
// mvsf, mev and mef; planes and extents are up to date.
inline ZRShel* BuildPrism(zr::ShellOwner& body, const std::vector<ZRPoint3D>& pts, double height)
{
    ZRFace* top = BuildLamina(body, pts);
    ZRShel* s = top->shel;
    const ZRPoint3D up(0, 0, height);
    std::vector<ZRVert*> base, lifted;
    for (const ZRPoint3D& p : pts)
        base.push_back(s->FindVert(p));
    for (ZRVert* v : base)
    {
        ZRVert* q = nullptr;
        ZREdge* e = s->mev(top, v, v->point + up);
        q = e->half1->vert == v ? e->half2->vert : e->half1->vert;
        lifted.push_back(q);
    }
    for (size_t i = 0; i < lifted.size(); ++i)
        s->mef(top, lifted[(i + 1) % lifted.size()], lifted[i]);
    s->UpdatePlanes();
    s->CalcExtents();
    return s;
}

inline std::vector<ZRPoint3D> Square(double x0, double y0, double z, double side)
{
    return {ZRPoint3D(x0, y0, z), ZRPoint3D(x0 + side, y0, z), ZRPoint3D(x0 + side, y0 + side, z),
            ZRPoint3D(x0, y0 + side, z)};
}

inline ZRShel* BuildBox(zr::ShellOwner& body, double x0, double y0, double z0, double side)
{
    return BuildPrism(body, Square(x0, y0, z0, side), side);
}

// The face of s whose plane normal is n (after UpdatePlanes).
inline ZRFace* FaceWithNormal(ZRShel* s, const ZRPoint3D& n)
{
    for (ZRFace* f = s->faces.first; f; f = f->next)
        if (f->plane.Normal().Dist(n) < 1e-9)
            return f;
    return nullptr;
}

// The edge of s between the vertices at a and b.
inline ZREdge* EdgeBetween(ZRShel* s, const ZRPoint3D& a, const ZRPoint3D& b)
{
    for (ZREdge* e = s->edges.first; e; e = e->next)
    {
        const ZRPoint3D& p = e->half1->vert->point;
        const ZRPoint3D& q = e->half2->vert->point;
        if ((p.Dist(a) < 1e-9 && q.Dist(b) < 1e-9) || (p.Dist(b) < 1e-9 && q.Dist(a) < 1e-9))
            return e;
    }
    return nullptr;
}
} // namespace solidtest

#include "StructuredException.h"
#include "ZRException.h"

#include <string>

namespace solidtest
{
// Runs f and returns the message it raised on ctx (or a context below it); "" when f raised
// nothing. A raise on another context escapes.
template <class F> std::string Raised(const ZRException& ctx, F f)
{
    try
    {
        f();
    }
    catch (const zr::StructuredException& e)
    {
        if (ZRException::ExceptionFilter(e.Pointers(), &ctx) != EXCEPTION_EXECUTE_HANDLER)
            throw;
        const std::string report = ZRException::Get_Report();
        const size_t cut = report.rfind('\n');
        return cut == std::string::npos ? report : report.substr(cut + 1);
    }
    return "";
}
} // namespace solidtest
