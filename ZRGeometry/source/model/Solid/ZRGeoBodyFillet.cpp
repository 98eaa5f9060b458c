// Rounding and bevelling of solid bodies: selected edges one by one, and the whole outline of
// a face as a rounded band of steps or a bevel.
#include "ZRGeoBody.h"

#include "CEdgeCollector.h"
#include "GMath.h"
#include "SolidMessages.h"
#include "ZRAngle.h"
#include "ZRHalf.h"
#include "ZRLine3D.h"
#include "ZRLoop.h"
#include "ZRPlane.h"
#include "ZRPolygon.h"
#include "ZRShel.h"

#include <algorithm>
#include <cmath>

namespace
{
// A deviation from this value on asks for the given number of segments as it is.
constexpr double kNoDeviation = 100000000.0;
// The most steps a rounded band gets, whatever the deviation (as ZREdge::CheckDist caps).
constexpr int kMaxSteps = 10000;
// User flag that marks the edges a rounding was asked for while it works on them.
constexpr unsigned short kChosenMark = 15;

ZRFace* NeighbourFace(const ZRHalf* h)
{
    const ZRHalf* o = h ? h->OtherHalf() : nullptr;
    return o && o != h ? ZRHalf::FaceOf(o) : nullptr;
}

// Where the edge that leaves the start vertex of h sideways (the one after h's partner)
// meets the plane, strictly inside that edge; false when it does not.
bool LowerCorner(const ZRHalf* h, const ZRPlane& plane, ZRPoint3D& at)
{
    const ZRHalf* o = h->OtherHalf();
    if (!o || o == h || !o->next || !o->next->edge || !o->next->vert || !h->prev || !h->prev->vert)
        return false;
    const ZREdge* side = o->next->edge;
    if (!side->half1 || !side->half2)
        return false;
    const ZRLine3D line(o->next->vert->point, h->prev->vert->point);
    if (!GMath::Intersect(plane, line, at, GMath::Tight))
        return false;
    return line.Contain(at, GMath::Tight) == 0;
}

// The edges the rounding was asked for carry the mark while they live; a rounding never
// reaches an edge that an earlier one in the same call destroyed.
bool IsChosenEdge(const zr::OwnerList<ZRShel>& shels, const ZREdge* e)
{
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* x = s->edges.first; x; x = x->next)
            if (x == e)
                return x->usrFlags[kChosenMark];
    return false;
}

// The half-edge of the loop whose vertex lies exactly at p, or null.
ZRHalf* HalfAt(const ZRLoop* l, const ZRPoint3D& p)
{
    for (ZRHalf* h : l->Halves())
        if (h->vert && h->vert->point.x == p.x && h->vert->point.y == p.y &&
            h->vert->point.z == p.z)
            return h;
    return nullptr;
}

// A moved-in outline is usable when it is valid and every edge still runs the way it ran in
// the outline it came from: an inset beyond the middle of the face turns edges round without
// making them cross.
bool IsUsableOutline(const ZRPolygon& p, const ZRPolygon& from)
{
    const unsigned short n = p.QueryNoPnts();
    if (p.Validate() != 0 || n != from.QueryNoPnts())
        return false;
    for (unsigned short i = 0; i < n; ++i)
    {
        const unsigned short k = static_cast<unsigned short>((i + 1) % n);
        if ((p[k] - p[i]) * (from[k] - from[i]) <= 0.0)
            return false;
    }
    return true;
}

void MarkChosen(const std::vector<ZREdge*>& edges, bool on)
{
    for (ZREdge* e : edges)
        e->usrFlags.set(kChosenMark, on);
}

// The face operations' inputs: the loop's half-edges, the angles to the neighbouring faces.
struct BandPlan
{
    std::vector<ZRHalf*> ring;
    std::vector<double> theta;
    double maxAngle = 0.0;
};

bool PlanBand(ZRFace* face, BandPlan& plan)
{
    ZRLoop* l = face->loops.first;
    if (!l)
        return false;
    plan.ring = l->Halves();
    if (plan.ring.size() < 3)
        return false;
    for (ZRHalf* h : plan.ring)
    {
        const ZRFace* across = NeighbourFace(h);
        if (!across)
            return false;
        const double t = ZRAngle::Ang(face->plane, across->plane).Rad();
        plan.theta.push_back(t);
        plan.maxAngle = std::max(plan.maxAngle, t);
    }
    return true;
}
} // namespace

bool ZRGeoBody::ChamferEdges(double d1, double d2, unsigned* edges, int count, bool wholeFace)
{
    SetGenerated(false);
    if (wholeFace)
        return ChamferFace(d1, d2, edges, count);
    CEdgeCollector collector;
    std::vector<ZREdge*> selected;
    ZRFace* common = nullptr;
    if (!SelectEdges(edges, count, collector, selected, &common))
        return false;
    MarkChosen(selected, true);
    bool ok = true;
    while (ok && !collector.IsEmpty())
    {
        auto [face, list] = collector.Largest();
        if (!list || list->empty())
            break;
        const std::vector<CEdgeCollector::Entry> entries(list->begin(), list->end());
        const int n = static_cast<int>(entries.size());
        std::vector<double> keys(n);
        std::vector<int> order(n);
        for (int k = 0; k < n; ++k)
        {
            order[k] = k;
            const ZREdge* e = entries[k].edge;
            const ZRFace* a = IsChosenEdge(shels, e) ? ZRHalf::FaceOf(e->half1) : nullptr;
            const ZRFace* b = a ? ZRHalf::FaceOf(e->half2) : nullptr;
            keys[k] = b ? std::sin(ZRAngle::Ang(a->plane, b->plane).Rad()) : 0.0;
        }
        SortEdgeIndex(n, keys.data(), order.data());
        for (int k = 0; k < n && ok; ++k)
        {
            const CEdgeCollector::Entry& entry = entries[order[k]];
            ok = IsChosenEdge(shels, entry.edge) && entry.edge->Chamfer(d1, d2, entry.side != 0);
        }
        collector.RemoveFace(list);
    }
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* e = s->edges.first; e; e = e->next)
            e->usrFlags.reset(kChosenMark);
    Update();
    SetGenerated(false);
    if (!ok)
        zr::solidmsg::Show(zr::solidmsg::kEdgeChamferFailed);
    return ok;
}

bool ZRGeoBody::FilletEdges(double radius, double deviation, int segments, unsigned* edges,
                            int count, int mode)
{
    SetGenerated(false);
    if (mode == 1)
        return FilletFace(radius, deviation, segments, edges, count);
    CEdgeCollector collector;
    std::vector<ZREdge*> selected;
    ZRFace* common = nullptr;
    if (!SelectEdges(edges, count, collector, selected, &common))
        return false;
    MarkChosen(selected, true);
    int n = segments + 1;
    bool ok = true;
    while (ok && !collector.IsEmpty())
    {
        auto [face, list] = collector.Largest();
        if (!list || list->empty())
            break;
        const std::vector<CEdgeCollector::Entry> entries(list->begin(), list->end());
        for (const CEdgeCollector::Entry& entry : entries)
            if (IsChosenEdge(shels, entry.edge))
                n = std::max(n, entry.edge->CheckDist(radius, n, deviation));
        // Each edge gives way to the facet edge that the next cut of its rounding starts from.
        std::vector<ZREdge*> current;
        for (size_t k = 0; k < entries.size() && ok; ++k)
        {
            ZREdge* out = nullptr;
            ok = IsChosenEdge(shels, entries[k].edge) &&
                 entries[k].edge->Fillet(radius, n, &out, entries[k].side != 0) && out;
            if (ok)
            {
                out->usrFlags.set(kChosenMark);
                current.push_back(out);
            }
        }
        for (int k = n - 1; k >= 2 && ok; --k)
            for (ZREdge*& e : current)
            {
                ZREdge* out = nullptr;
                ok = IsChosenEdge(shels, e) && e->Fillet(radius, k, &out, true) && out;
                if (!ok)
                    break;
                out->usrFlags.set(kChosenMark);
                e = out;
            }
        collector.RemoveFace(list);
    }
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* e = s->edges.first; e; e = e->next)
            e->usrFlags.reset(kChosenMark);
    Update();
    SetGenerated(false);
    if (!ok)
        zr::solidmsg::Show(zr::solidmsg::kEdgeFilletFailed);
    return ok;
}

bool ZRGeoBody::FilletFace(double radius, double deviation, int segments, unsigned* edges,
                           int count)
{
    SetGenerated(false);
    CEdgeCollector collector;
    std::vector<ZREdge*> selected;
    ZRFace* common = nullptr;
    if (!SelectEdges(edges, count, collector, selected, &common))
        return false;
    if (!common)
    {
        zr::solidmsg::Show(zr::solidmsg::kSelectionError);
        return false;
    }
    return FilletFace(common, radius, deviation, segments);
}

bool ZRGeoBody::FilletFace(ZRFace* face, double radius, double deviation, int segments)
{
    SetGenerated(false);
    if (!face || !face->shel || face->shel->body != static_cast<zr::ShellOwner*>(this))
        return false;
    auto refuse = []
    {
        zr::solidmsg::Show(zr::solidmsg::kFaceFilletFailed);
        return false;
    };
    // A deviation of 0 or less could never be met: the adaption below would not end.
    if (!(radius > 0.0) || !(deviation > 0.0))
        return refuse();
    UpdatePlanes();
    BandPlan plan;
    if (!PlanBand(face, plan))
        return refuse();
    const std::vector<ZRHalf*>& ring = plan.ring;
    const size_t m = ring.size();
    const double r = radius;
    const double A = plan.maxAngle;

    int s = std::max(segments, 2) - 1;
    if (deviation < kNoDeviation)
    {
        double v = 0.0;
        do
        {
            v = r * (std::cos(((s - 1.0) / s) * A) - std::cos(A));
            ++s;
        } while (v > deviation && s < kMaxSteps);
    }
    s = std::min(s, kMaxSteps);

    const double w = r * (1.0 - std::cos(A));
    ZRPlane lowered(face->plane.Normal(), face->plane.Depth() + w);
    std::vector<ZRPoint3D> corners(m);
    for (size_t k = 0; k < m; ++k)
        if (!LowerCorner(ring[k], lowered, corners[k]))
            return refuse();

    std::vector<double> depth(s);
    for (int k = 0; k < s; ++k)
        depth[k] = r * (std::cos(((s - k - 1.0) / s) * A) - std::cos((double(s - k) / s) * A));
    // Insets of level j (1 to s) per half-edge, in ring order; E carries the straight
    // continuation along a neighbouring face that meets the face at less than A.
    std::vector<double> straight(m, 0.0);
    auto insets = [&](int j, std::vector<double>& b)
    {
        double below = 0.0;
        for (int k = j; k < s; ++k)
            below += depth[k];
        const double phi = ZRAngle().ArcCos((r - below) / r).Rad();
        b.resize(m);
        for (size_t h = 0; h < m; ++h)
        {
            const double t = plan.theta[h];
            if (phi < t)
                b[h] = std::tan(GMath::Halfpi - t) * w + std::tan(t / 2.0) * r - r * std::sin(phi);
            else
            {
                b[h] = straight[h] + std::tan(GMath::Halfpi - t) * depth[j - 1];
                straight[h] = b[h];
            }
        }
    };
    const ZRPoint3D normal = face->plane.Normal();
    // Level j's outline: the lowered outline raised by the first j + 1 step depths and moved
    // in by the insets. Polygon edge i runs from the vertex of ring[i] to that of ring[i + 1],
    // which is the half-edge ring[i + 1].
    auto level = [&](const ZRPolygon& base, double raised, const std::vector<double>& b)
    {
        ZRPolygon p(base);
        for (unsigned short i = 0; i < p.QueryNoPnts(); ++i)
            p[i] += normal * raised;
        std::vector<double> dists(m);
        for (size_t i = 0; i < m; ++i)
            dists[i] = b[(i + 1) % m];
        p.Offset(dists.data(), &normal);
        return p;
    };

    ZRLoop* loop = face->loops.first;
    loop->firstHalf = ring[0];
    ZRPolygon saved;
    loop->LoopToPolygon(&saved);
    for (size_t k = 0; k < m; ++k)
        ring[k]->prev->vert->point = corners[k];
    ZRPolygon base;
    loop->LoopToPolygon(&base);

    // Every level is checked before the first sweep; the levels are made again for the
    // sweeps rather than held (a fine deviation gives thousands of them).
    std::vector<double> b;
    double raised = 0.0;
    for (int j = 0; j < s; ++j)
    {
        raised += depth[j];
        insets(j + 1, b);
        if (!IsUsableOutline(level(base, raised, b), base))
        {
            loop->PolygonToLoop(&saved);
            return refuse();
        }
    }

    std::fill(straight.begin(), straight.end(), 0.0);
    raised = 0.0;
    for (int j = 0; j < s; ++j)
    {
        raised += depth[j];
        insets(j + 1, b);
        const ZRPolygon p = level(base, raised, b);
        loop->Sweep(p);
        // The ring starts again at the vertex of the polygon's first point, so that the next
        // level's points go to the vertices they were made for.
        if (ZRHalf* first = HalfAt(loop, p[0]))
            loop->firstHalf = first;
        ZRHalf* h = loop->firstHalf;
        for (size_t i = 0; i < m; ++i)
        {
            ZRHalf* o = h->OtherHalf();
            if (o && o->next && o->next->next && o->next->next->edge)
                o->next->next->edge->SetEdgeAttrib(ZREdgeProfile);
            h = h->next;
            o = h->OtherHalf();
            if (o && o->next && o->next->edge)
                o->next->edge->SetEdgeAttrib(ZREdgeProfile);
        }
    }
    ZRHalf* h = loop->firstHalf;
    for (size_t i = 0; i < m; ++i, h = h->next)
        if (h->edge)
            h->edge->SetEdgeAttrib(ZREdgeProfile);
    Update();
    SetDirty(true);
    SetGenerated(false);
    return true;
}

bool ZRGeoBody::ChamferFace(double inset, double depth, unsigned* edges, int count)
{
    SetGenerated(false);
    CEdgeCollector collector;
    std::vector<ZREdge*> selected;
    ZRFace* face = nullptr;
    if (!SelectEdges(edges, count, collector, selected, &face))
        return false;
    if (!face || !face->loops.first)
    {
        zr::solidmsg::Show(zr::solidmsg::kSelectionError);
        return false;
    }
    UpdatePlanes();
    ZRLoop* loop = face->loops.first;
    const std::vector<ZRHalf*> ring = loop->Halves();
    const ZRPoint3D normal = face->plane.Normal();
    ZRPolygon original;
    loop->LoopToPolygon(&original);
    ZRPolygon outline(original);
    if (!outline.Offset(inset, &normal) || !IsUsableOutline(outline, original))
    {
        zr::solidmsg::Show(zr::solidmsg::kChamferOutline);
        return false;
    }
    const ZRPlane lowered(normal, face->plane.Depth() + depth);
    std::vector<ZRPoint3D> corners(ring.size());
    for (size_t k = 0; k < ring.size(); ++k)
        if (!LowerCorner(ring[k], lowered, corners[k]))
        {
            zr::solidmsg::Show(zr::solidmsg::kChamferOutsideEdge);
            return false;
        }
    for (size_t k = 0; k < ring.size(); ++k)
        ring[k]->prev->vert->point = corners[k];
    loop->Sweep(outline);
    Update();
    SetEdgeFlag(ZRAngle().SetDeg(30.0, false), ZREdgeProfile);
    SetDirty(true);
    return true;
}
