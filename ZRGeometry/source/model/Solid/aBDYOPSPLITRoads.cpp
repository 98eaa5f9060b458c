// The lamina road and the open-body road of the plane split.
#include "aBDYOPSPLIT.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRFace.h"
#include "ZRGeoBody.h"
#include "ZRGeoFactoryExtended.h"
#include "ZRHalf.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRLoop.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPolygon.h"
#include "ZRShel.h"
#include "ZRTexCoord.h"
#include "ZRVert.h"

#include <clipper.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace
{
// Positions equal when x and y differ by less than the tight tolerance and z exactly.
struct ClipPointLess
{
    bool operator()(const ZRPoint3D& a, const ZRPoint3D& b) const
    {
        if (std::abs(a.x - b.x) >= GMath::Tight)
            return a.x < b.x;
        if (std::abs(a.y - b.y) >= GMath::Tight)
            return a.y < b.y;
        return a.z < b.z;
    }
};

struct ClipUvLess
{
    bool operator()(const ZRPoint2D& a, const ZRPoint2D& b) const
    {
        if (std::abs(a.x - b.x) >= GMath::Tight)
            return a.x < b.x;
        return a.y < b.y;
    }
};

short ClipSide(const ZRPlane& plane, const ZRPoint3D& p)
{
    return GMath::Sign(plane.Distance(p), GMath::Tight);
}

// The point where the segment from p to q meets the plane, with its texture coordinate
// interpolated by the distance from p.
bool ClipCut(const ZRPlane& plane, const ZRPoint3D& p, const ZRPoint2D& uvp, const ZRPoint3D& q,
             const ZRPoint2D& uvq, ZRPoint3D& out, ZRPoint2D& uvOut)
{
    if (!GMath::Intersect(plane, ZRLine3D(p, q), out, GMath::Tight))
        return false;
    const double length = p.Dist(q);
    const double t = length > 0.0 ? p.Dist(out) / length : 0.0;
    uvOut = ZRLine2D(uvp, uvq).Interpolate(t);
    return true;
}

// The plane mapped by m (points x of the plane go to m x).
ZRPlane MapPlane(const ZRPlane& plane, const ZRModmat& m)
{
    ZRPlane unit = plane;
    unit.Unitize(GMath::Tight);
    const ZRPoint3D n = unit.Normal();
    const ZRPoint3D p0 = n * -unit.Depth();
    ZRPoint3D u = std::abs(n.x) < 0.9 ? ZRPoint3D(1, 0, 0) : ZRPoint3D(0, 1, 0);
    u = GMath::CrossUnit(n, u);
    const ZRPoint3D v = GMath::Cross(n, u);
    ZRPoint3D a = p0, b = p0 + u, c = p0 + v, d = p0 + n;
    for (ZRPoint3D* q : {&a, &b, &c, &d})
        m.XFormPnt(*q, *q);
    ZRPlane out(a, b, c);
    out.Unitize(GMath::Tight);
    if (out.Distance(d) < 0)
        out.Set(-out.Normal().x, -out.Normal().y, -out.Normal().z, -out.Depth());
    return out;
}

// The lamina's material clipped by the polygon in the lamina's plane (intersection or
// difference), even-odd on both sides, at a scale of 1e9 in the plane's frame; every result
// point within 1e-8 of a source point becomes that point. Null when nothing is left.
ZRGeoBody* ClipLaminaByPolygon(ZRGeoBody* lamina, const ZRPolygon& clip, bool intersect)
{
    ZRFace* face = lamina->shels.first->faces.first;
    ZRPolygon outline;
    face->loops.first->LoopToPolygon(&outline);
    ZRPlane plane;
    if (!outline.QueryPlane(plane))
        return nullptr;
    ZRModmat frame;
    frame.Set(plane);
    const ZRModmat inverse(!frame);
    std::vector<ZRPoint3D> sources;
    auto toPath = [&](const ZRPolygon& poly)
    {
        ClipperLib::Path path;
        for (unsigned short i = 0; i < poly.QueryNoPnts(); ++i)
        {
            sources.push_back(poly[i]);
            ZRPoint3D q;
            inverse.XFormPnt(poly[i], q);
            path.emplace_back(static_cast<ClipperLib::cInt>(q.x * 1e9),
                              static_cast<ClipperLib::cInt>(q.y * 1e9));
        }
        return path;
    };
    ClipperLib::Clipper clipper;
    // A sheet's material is its first face; the second face is the same outline run back.
    for (ZRShel* s = lamina->shels.first; s; s = s->next)
        if (ZRFace* f = s->faces.first)
            for (ZRLoop* l = f->loops.first; l; l = l->next)
            {
                ZRPolygon poly;
                l->LoopToPolygon(&poly);
                clipper.AddPath(toPath(poly), ClipperLib::ptSubject, true);
            }
    clipper.AddPath(toPath(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    if (!clipper.Execute(intersect ? ClipperLib::ctIntersection : ClipperLib::ctDifference,
                         solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
        return nullptr;
    std::vector<ZRPolygon> polygons;
    for (const ClipperLib::Path& path : solution)
    {
        ZRPolygon poly;
        for (const ClipperLib::IntPoint& ip : path)
        {
            ZRPoint3D q(static_cast<double>(ip.X) / 1e9, static_cast<double>(ip.Y) / 1e9, 0.0);
            frame.XFormPnt(q, q);
            for (const ZRPoint3D& src : sources)
                if (src.DistSqr(q) <= 1e-16)
                {
                    q = src;
                    break;
                }
            poly.Add(q);
        }
        if (poly.QueryNoPnts() >= 3)
            polygons.push_back(poly);
    }
    if (polygons.empty())
        return nullptr;
    auto* out = static_cast<ZRGeoBody*>(lamina->Duplicate(nullptr, true));
    while (ZRShel* s = out->shels.first)
        delete s;
    std::vector<const ZRPolygon*> ptrs;
    for (const ZRPolygon& p : polygons)
        ptrs.push_back(&p);
    out->BuildLaminaMultipleShels(ptrs);
    out->SetLamina(true);
    out->Update();
    return out;
}
} // namespace

bool aBDYOPSPLIT::splitLamina(ZRGeoBody* body, ZRGeoBody** out1, ZRGeoBody** out2,
                              const ZRPlane& plane)
{
    if (!body || !body->shels.first || !body->shels.first->faces.first ||
        !body->shels.first->faces.first->loops.first)
        return true;
    ZRPolygon polygon;
    body->shels.first->faces.first->loops.first->LoopToPolygon(&polygon);
    ZRPlane own;
    if (!polygon.QueryPlane(own))
        return true;
    ZRModmat frame;
    frame.Set(own);
    const ZRModmat inverse(!frame);
    polygon.XForm(inverse);
    const ZRPlane cut = MapPlane(plane, inverse);
    ZRCube box;
    box.Set();
    polygon.QueryExtents(box);
    ZRPoint3D corners[8];
    box.Points(corners);
    ZRPolygon half;
    bool crosses = false;
    for (int k = 0; k < 4; ++k)
    {
        if (cut.Distance(corners[k]) > 0.0)
            half.Add(corners[k]);
        const ZRLine3D side(corners[k], corners[k + 1]);
        ZRPoint3D p;
        if (GMath::Intersect(cut, side, p, GMath::Loose) && side.IsOnTheLine(p, GMath::Tight))
        {
            half.Add(p);
            crosses = true;
        }
    }
    if (crosses)
    {
        half.XForm(frame);
        ZRGeoBody* positive = ClipLaminaByPolygon(body, half, true);
        ZRGeoBody* negative = ClipLaminaByPolygon(body, half, false);
        if (out1)
            *out1 = positive;
        else
            delete positive;
        if (out2)
            *out2 = negative;
        else
            delete negative;
        return true;
    }
    ZRGeoBody** target = half.QueryNoPnts() > 0 ? out1 : out2;
    if (target)
        *target = static_cast<ZRGeoBody*>(body->Duplicate(nullptr, true));
    return true;
}

bool aBDYOPSPLIT::clipOpenBody(ZRGeoBody* body, ZRGeoBody** out, const ZRPlane& plane, int a)
{
    ZRGeoFactoryExtended factory;
    auto* result = new ZRGeoBody(static_cast<ZREntity*>(nullptr));
    factory.BeginGeoBody(result);
    factory.ClearEdgeRelatedData();
    factory.ClearFaceIndexMap();
    factory.BeginShel(nullptr);
    std::map<ZRPoint3D, unsigned, ClipPointLess> vertIndex;
    std::map<ZRPoint2D, unsigned, ClipUvLess> uvIndex;
    std::vector<std::pair<std::vector<unsigned>, unsigned>> rings;
    unsigned faceCount = 0;
    for (ZRShel* s = body->shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
        {
            bool made = false;
            for (ZRLoop* l = f->loops.first; l; l = l->next)
            {
                std::vector<ZRPoint3D> pts;
                std::vector<ZRPoint2D> uvs;
                for (ZRHalf* h : l->Halves())
                {
                    pts.push_back(h->vert->point);
                    uvs.push_back(h->texCoord ? h->texCoord->uv : ZRPoint2D(0, 0));
                }
                const size_t n = pts.size();
                std::vector<ZRPoint3D> kept;
                std::vector<ZRPoint2D> keptUv;
                for (size_t i = 0; i < n; ++i)
                {
                    const size_t ip = (i + n - 1) % n, in = (i + 1) % n;
                    if (ClipSide(plane, pts[i]) != a)
                    {
                        kept.push_back(pts[i]);
                        keptUv.push_back(uvs[i]);
                        continue;
                    }
                    ZRPoint3D p;
                    ZRPoint2D uv;
                    if (ClipSide(plane, pts[ip]) == -a &&
                        ClipCut(plane, pts[i], uvs[i], pts[ip], uvs[ip], p, uv))
                    {
                        kept.push_back(p);
                        keptUv.push_back(uv);
                    }
                    if (ClipSide(plane, pts[in]) == -a &&
                        ClipCut(plane, pts[i], uvs[i], pts[in], uvs[in], p, uv))
                    {
                        kept.push_back(p);
                        keptUv.push_back(uv);
                    }
                }
                // Fewer than three points bound nothing.
                if (kept.size() < 3)
                    continue;
                if (!made)
                {
                    factory.BeginFace(nullptr);
                    made = true;
                }
                factory.BeginLoop(nullptr);
                std::vector<unsigned> ring;
                for (size_t i = 0; i < kept.size(); ++i)
                {
                    auto vi = vertIndex.find(kept[i]);
                    if (vi == vertIndex.end())
                    {
                        factory.AddVert(kept[i]);
                        vi = vertIndex
                                 .emplace(kept[i], static_cast<unsigned>(factory.VertCount() - 1))
                                 .first;
                    }
                    else
                        factory.AddVert(vi->second);
                    ring.push_back(vi->second);
                    auto ti = uvIndex.find(keptUv[i]);
                    if (ti == uvIndex.end())
                    {
                        factory.AddTexCoord(keptUv[i]);
                        uvIndex.emplace(keptUv[i],
                                        static_cast<unsigned>(factory.TexCoordCount() - 1));
                    }
                    else
                        factory.AddTexCoord(ti->second);
                }
                factory.EndLoop();
                rings.emplace_back(std::move(ring), faceCount);
            }
            if (made)
            {
                factory.AddFaceInMap(faceCount, factory.CurrentFace());
                factory.EndFace();
                ++faceCount;
            }
        }
    for (const auto& [ring, face] : rings)
        for (size_t i = 0; i < ring.size(); ++i)
            factory.AddEdgeRecord(static_cast<int>(ring[i]),
                                  static_cast<int>(ring[(i + 1) % ring.size()]),
                                  static_cast<int>(face));
    factory.AddEdgesFromCollectedGroupInfo(ZRAngle(62.0 * std::numbers::pi / 180.0));
    factory.EndShel();
    factory.EndGeoBody();
    if (out)
        *out = result;
    else
        delete result;
    return true;
}

ZRGeoBody* aBDYOPSPLIT::sectionLamina(ZRGeoBody* body, const ZRPlane& plane)
{
    // The copies are working bodies of the caller: they join no group.
    if (body->IsLamina())
        return new ZRGeoBody(static_cast<ZREntity*>(nullptr), body);
    ZRPlane unit = plane;
    if (!unit.Unitize(GMath::Tight))
        return nullptr;
    aBDYOPSPLIT context;
    std::unique_ptr<ZRGeoBody> copy(new ZRGeoBody(static_cast<ZREntity*>(nullptr), body));
    std::unique_ptr<ZRGeoBody> work(new ZRGeoBody(static_cast<ZREntity*>(nullptr), body));
    ZRGeoBody* first = nullptr;
    ZRGeoBody* second = nullptr;
    std::vector<ZRPolygon> polygons;
    if (context.split(work.get(), &first, &second, unit))
    {
        std::unique_ptr<ZRGeoBody> p1(first), p2(second);
        for (ZRGeoBody* part : {first, second})
            if (part)
            {
                part->SetGenerated(false);
                part->Update();
            }
        ZRGeoBody* part = second ? second : first;
        const double loose2 = GMath::Loose * GMath::Loose;
        const ZRPoint3D n = unit.Normal();
        for (ZRShel* s = part ? part->shels.first : nullptr; s; s = s->next)
            for (ZRFace* f = s->faces.first; f; f = f->next)
            {
                ZRPlane fp = f->plane;
                fp.Unitize(GMath::Tight);
                const bool same = std::abs(fp.Depth() - unit.Depth()) < GMath::Loose &&
                                  fp.Normal().DistSqr(n) <= loose2;
                const bool opposite = std::abs(fp.Depth() + unit.Depth()) < GMath::Loose &&
                                      fp.Normal().DistSqr(-n) <= loose2;
                if (!same && !opposite)
                    continue;
                for (ZRLoop* l = f->loops.first; l; l = l->next)
                {
                    ZRPolygon poly;
                    l->LoopToPolygon(&poly);
                    polygons.push_back(poly);
                }
            }
    }
    if (polygons.empty())
        return nullptr;
    while (ZRShel* s = copy->shels.first)
        delete s;
    std::vector<const ZRPolygon*> ptrs;
    for (const ZRPolygon& p : polygons)
        ptrs.push_back(&p);
    copy->BuildLaminaWithHoles(ptrs);
    copy->SetLamina(true);
    copy->Update();
    return copy.release();
}
