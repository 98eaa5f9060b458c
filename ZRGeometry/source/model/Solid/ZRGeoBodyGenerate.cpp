// Display generation of solid bodies: the solid node built element by element through the
// display interface, the smoothed vertex normals and the visibility tests of line drawings.
#include "ZRGeoBody.h"

#include "DisplayHandles.h"
#include "GMath.h"
#include "ZRBaseGeoNode.h"
#include "ZRDisplayInterface.h"
#include "ZREnumHalf.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRObject.h"
#include "ZRShel.h"

namespace
{
// Node flags a body sets: drawn without back-face culling, drawn as a lamina, and (read
// back) edges lying on other solids' edges.
constexpr long kNodeTwoSided = 16;
constexpr long kNodeLamina = 21;
constexpr long kNodeEdgeOnEdge = 17;
// System flag of an edge that a line drawing pass has visited.
constexpr unsigned kVisitedMark = 1;
// Faces whose normals are closer than this (about 36.2 degrees) share a smoothed normal.
constexpr double kSmoothCosine = 0.807;
// The walk round a vertex gives up after this many steps (a broken fan).
constexpr int kMaxFanSteps = 1000;

ZRPoint3D UnitOrSame(ZRPoint3D v)
{
    v.Unitize();
    return v;
}
} // namespace

void ZRGeoBody::Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat&, double,
                         ZRObject* object, bool)
{
    Index();
    ZRBaseGeoNode* node =
        display.GLBeginSolid(zrdisplay::DisplayHandles::Acquire(object), layer, false);
    display.GLBeginVertList();
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZRVert* v = s->verts.first; v; v = v->next)
            v->Generate(display);
    display.GLEndVertList();
    display.GLBeginFaceList();
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
            f->Generate(display);
    display.GLEndFaceList();
    display.GLBeginEdgeList();
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* e = s->edges.first; e; e = e->next)
            e->Generate(display);
    display.GLEndEdgeList();
    display.GLEndSolid();

    if (node)
    {
        if (IsTwoSided() || IsBroken())
            node->SetFlag(kNodeTwoSided, true);
        if (IsLamina())
            node->SetFlag(kNodeLamina, true);
    }
    // Without a node the old one goes too, and the next display pass tries again.
    if (node != m_pDisplayNode)
        SetDisplayNode(node);
    if (node && !node->IsFlag(kNodeEdgeOnEdge))
        SetGenerated(true);
}

void ZRVert::Generate(ZRDisplayInterface& display)
{
    display.GLAddVertex(point, id, nullptr);
}

void ZRFace::Generate(ZRDisplayInterface& display)
{
    ZRPoint3D normal = plane.Normal();
    ZRFaceInfo info(id, 0xFFFFFFFFu, &normal);
    display.GLBeginFace(&info);
    const bool smooth = ZRDisplayInterface::m_bSmoothShading;
    for (ZRLoop* l = loops.first; l; l = l->next)
    {
        display.GLBeginLoop();
        ZRHalf* h = l->firstHalf;
        if (h)
            do
            {
                if (h->vert)
                {
                    const ZRPoint2D uv = h->texCoord ? h->texCoord->uv : ZRPoint2D(0.0, 0.0);
                    const ZRPoint3D n = smooth ? h->VertNormal() : ZRPoint3D();
                    ZRFacetVertInfo corner(&uv, smooth ? &n : nullptr);
                    display.GLAddVertex(h->vert->id, &corner);
                }
                h = h->next;
            } while (h && h != l->firstHalf);
        display.GLEndLoop();
    }
    display.GLEndFace();
}

void ZREdge::Generate(ZRDisplayInterface& display)
{
    auto usable = [](const ZRHalf* h) { return h && h->vert && h->loop; };
    const unsigned bits = static_cast<unsigned>(attribs.to_ulong());
    unsigned v1 = 0, v2 = 0, f1 = 0, f2 = 0;
    if (half1 && half2)
    {
        if (!usable(half1) || !usable(half2) || !half1->loop->face || !half2->loop->face)
            return;
        v1 = half1->vert->id;
        v2 = half2->vert->id;
        f1 = half1->loop->face->id;
        f2 = half2->loop->face->id;
    }
    else if (half1)
    {
        if (!usable(half1) || !half1->prev || !half1->prev->vert || !half1->loop->face)
            return;
        v1 = half1->vert->id;
        v2 = half1->prev->vert->id;
        f1 = half1->loop->face->id;
        f2 = 0xFFFFFFFFu;
    }
    else if (half2)
    {
        if (!usable(half2) || !half2->next || !half2->next->vert || !half2->loop->face)
            return;
        v1 = half2->next->vert->id;
        v2 = half2->vert->id;
        f1 = 0xFFFFFFFFu;
        f2 = half2->loop->face->id;
    }
    else
        return;
    ZREdgeInfo info(id, v1, v2, f1, f2, static_cast<int>(bits));
    display.GLAddEdge(&info);
}

ZRPoint3D ZRHalf::VertNormal() const
{
    const ZRFace* own = ZRHalf::FaceOf(this);
    const ZRPoint3D n0 = own ? own->plane.Normal() : ZRPoint3D();
    if (!edge)
        return n0;
    const ZRVert* v = vert;
    ZRPoint3D sum = n0;
    const ZRHalf* h = this;
    for (int steps = 0;; ++steps)
    {
        const ZRHalf* c = h->NextHalfCycle();
        if (c == h || c == this)
            return UnitOrSame(sum);
        // A walk that leaves the vertex or does not close: an open or broken corner.
        if (!c || c->vert != v || steps >= kMaxFanSteps)
            return n0;
        if (const ZRFace* f = ZRHalf::FaceOf(c))
            if (f->plane.Normal() * n0 > kSmoothCosine)
                sum += f->plane.Normal();
        if (!c->edge)
            return UnitOrSame(sum);
        h = c;
    }
}

ZRPoint3D ZRHalf::SurfNormal() const
{
    const ZRFace* own = ZRHalf::FaceOf(this);
    const ZRPoint3D n0 = own ? own->plane.Normal() : ZRPoint3D();
    const ZRHalf* after = next;
    if (!edge || !after || !after->edge ||
        (!edge->IsEdgeProfile() && !after->edge->IsEdgeProfile()))
        return n0;
    auto normalOf = [](const ZRHalf* h)
    {
        const ZRFace* f = ZRHalf::FaceOf(h);
        return f ? f->plane.Normal() : ZRPoint3D();
    };

    // Forward round the vertex across the smooth edges.
    ZRPoint3D sum(0.0, 0.0, 0.0);
    bool stopped = false;
    const ZRHalf* previous = nullptr;
    ZRHalf* c = nullptr;
    ZREnumHalf forward(this, false, true);
    while (forward.Enumerate(c))
    {
        if (c == previous)
            return n0;
        previous = c;
        if (c == this || !c->edge)
        {
            sum = n0;
            continue;
        }
        const ZRPoint3D n = normalOf(c);
        if (!c->edge->IsEdgeProfile() || n * n0 < 0)
        {
            stopped = true;
            break;
        }
        sum += n;
    }
    if (!stopped && c == this)
        return UnitOrSame(sum);

    // Backward from the start, keeping what the forward walk gathered.
    ZREnumHalf backward(this, false, false);
    while (backward.Enumerate(c))
    {
        if (c != this)
        {
            const ZRPoint3D n = normalOf(c);
            if (n * n0 < 0)
                break;
            sum += n;
        }
        if (!c->edge || !c->edge->IsEdgeProfile())
            break;
    }
    return UnitOrSame(sum);
}

short ZRFace::FacingClass(const ZRModmat& m, bool zPlane) const
{
    const double z = zPlane ? this->zPlane.Normal().z : m.XFormZ(plane.Normal()) - m[3][2];
    if (z > GMath::Tight)
        return 1;
    if (z < -GMath::Tight)
        return -1;
    return 0;
}

bool ZRFace::IsBackPlane(const ZRModmat& m, bool zPlane) const
{
    return FacingClass(m, zPlane) != 1;
}

bool ZREdge::IsSilouhette(const ZRModmat& m, bool zPlane) const
{
    const ZRFace* a = ZRHalf::FaceOf(half1);
    const ZRFace* b = ZRHalf::FaceOf(half2);
    if (!a || !b)
        return true;
    return a->FacingClass(m, zPlane) != b->FacingClass(m, zPlane);
}

bool ZREdge::IsVisible(const ZRModmat* m, bool zPlane)
{
    if (sysFlags[kVisitedMark])
        return false;
    sysFlags.set(kVisitedMark);
    if (!IsEdgeProfile())
        return true;
    return !m || IsSilouhette(*m, zPlane);
}
