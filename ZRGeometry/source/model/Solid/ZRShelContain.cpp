// Containment of points, segments and shells in a shell, and of points and bodies in a body:
// the ray-crossing tests with pseudo-random directions.
#include "ZRShel.h"

#include "FaceBoxTree.h"
#include "GMath.h"
#include "ShellOwner.h"
#include "ZRException.h"
#include "ZRHalf.h"
#include "ZRLine3D.h"
#include "ZRLoop.h"

#include <cmath>
#include <vector>

namespace
{
// The diagonal of the shell's box; computed from the vertices when the box was never set.
double ShellDiagonal(const ZRShel* s)
{
    if (s->extents.IsSet())
        return s->extents.DiagonalLength();
    ZRCube box;
    for (ZRVert* v = s->verts.first; v; v = v->next)
        box.Update(v->point);
    return box.IsSet() ? box.DiagonalLength() : 0.0;
}

// A pseudo-random direction from the kernel's generator, of the given length.
ZRPoint3D RandomRay(double length)
{
    ZRPoint3D dir = ZRPoint3D::RandPoint3();
    dir.Project(length);
    return dir;
}

bool OnFace(short c)
{
    return c == 1 || c == 0;
}
} // namespace

short ZRShel::RayTest(const ZRPoint3D& point, const ZRPoint3D& to, double tol, ZREdge** edgeOut,
                      ZRVert** vertOut, const zr::FaceBoxTree* tree) const
{
    const ZRLine3D seg(point, to);
    int crossings = 0;
    // The faces in list order: all of them, or those of the tree the segment may meet.
    thread_local std::vector<uint32_t> candidates;
    if (tree)
        tree->Query(point, to, candidates);
    size_t next = 0;
    ZRFace* f = tree ? nullptr : faces.first;
    uint32_t position = 0;
    for (;;)
    {
        if (tree)
        {
            if (next == candidates.size())
                break;
            position = candidates[next++];
            f = tree->Face(position);
        }
        else if (!f)
            break;
        ZRFace* const face = f;
        if (!tree)
            f = f->next;
        auto faceContain = [&](const ZRPoint3D& p)
        {
            return tree ? tree->Contain(position, p, tol, edgeOut, vertOut)
                        : face->Contain(p, tol, edgeOut, vertOut);
        };
        ZRPoint3D x;
        if (GMath::Intersect(face->plane, seg, x, tol))
        {
            const short a = seg.Contain(x, tol);
            if (std::fabs(face->plane.Distance(point)) <= GMath::Medium &&
                OnFace(faceContain(point)))
                return 0;
            if (a == 0)
            {
                const short c = faceContain(x);
                if (c == 1)
                    ++crossings;
                else if (c == 0)
                    return 99;
            }
            else if (a == 1 && OnFace(faceContain(point)))
                return 0;
        }
        else if (std::fabs(face->plane.Distance(point)) <= GMath::Tight &&
                 OnFace(faceContain(point)))
            return 0;
    }
    return (crossings % 2) ? 1 : -1;
}

CONTAINMENT ZRShel::Contain(const ZRPoint3D& point, double tol, ZREdge** edgeOut,
                            ZRVert** vertOut) const
{
    return Contain(point, tol, edgeOut, vertOut, nullptr);
}

CONTAINMENT ZRShel::Contain(const ZRPoint3D& point, double tol, ZREdge** edgeOut,
                            ZRVert** vertOut, const zr::FaceBoxTree* tree) const
{
    const double length = 10.0 * ShellDiagonal(this);
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        const short r = RayTest(point, point + RandomRay(length), tol, edgeOut, vertOut, tree);
        if (r != 99)
            return r;
    }
    // Every ray met a face boundary: an undecidable point counts as touching.
    return 0;
}

short ZRShel::Contain(const ZRPoint3D& from, const ZRPoint3D& to, double tol, ZREdge** edgeOut,
                      ZRVert** vertOut, const zr::FaceBoxTree* tree) const
{
    return RayTest(from, to, tol, edgeOut, vertOut, tree);
}

namespace
{
// CheckONClassification with the face's point test given.
template <class FaceContain>
bool CheckOn(const ZRLine3D& segment, const ZRFace* face, ZRPoint3D& hit, FaceContain contain)
{
    const double tol = GMath::Tight;
    ZRPoint3D x;
    if (GMath::Intersect(face->plane, segment, x, tol))
    {
        hit = x;
        if (segment.Contain(x, tol) != 0)
            return false;
        return OnFace(contain(x, tol));
    }
    const short a = contain(segment.start, tol);
    const short b = contain(segment.end, tol);
    const double da = face->plane.Distance(segment.start);
    const double db = face->plane.Distance(segment.end);
    const bool inA = da >= 0.0 && da <= tol;
    const bool inB = db >= 0.0 && db <= tol;
    if ((a == 1 && inA) || (b == 1 && inB))
        return true;
    return a == 0 && b == 0 && inA && inB;
}
} // namespace

bool ZRShel::CheckONClassification(const ZRLine3D& segment, ZRFace* face, ZRPoint3D& hit)
{
    return CheckOn(segment, face, hit, [face](const ZRPoint3D& p, double tol)
                   { return face->Contain(p, tol, nullptr, nullptr); });
}

CONTAINMENT ZRShel::Contain(ZRShel* other, bool noReverse)
{
    int inside = 0;
    int outside = 0;
    std::vector<ZRVert*> touching;
    // Each vertex's rays and each edge are tested only against the faces of the other shell
    // whose boxes they meet; the boxes are grown far beyond the tests' tolerances.
    const double margin = 100.0 * GMath::Medium;
    const zr::FaceBoxTree otherFaces(*other, margin);
    for (ZRVert* v = verts.first; v; v = v->next)
    {
        const short r = other->Contain(v->point, GMath::Tight, nullptr, nullptr, &otherFaces);
        if (r == 1)
            ++inside;
        else if (r == -1)
            ++outside;
        else
            touching.push_back(v);
    }
    if (body && other->body && body->IsLamina() && other->body->IsLamina())
        return 0;
    if (inside > 0)
    {
        if (outside > 0)
            return 0;
        if (touching.empty())
            return 1;
        if (touching.size() == 1)
            return 3;
        if (touching.size() == 2)
        {
            for (ZRHalf* h : touching[0]->Fan())
            {
                ZRHalf* o = h->edge ? h->OtherHalf() : h;
                if (o && o->vert == touching[1])
                    return 4;
            }
            return 3;
        }
        for (ZRVert* v : touching)
            for (ZRHalf* h : v->Fan())
            {
                const ZRPoint3D c = h->loop->face->extents.Center();
                if (other->Contain(c, GMath::Tight, nullptr, nullptr, &otherFaces) != 1)
                    return 5;
            }
        return 4;
    }
    if (touching.empty() && !noReverse)
    {
        const CONTAINMENT r = other->Contain(this, true);
        if (r == 1 || r == 3 || r == 4)
            return -1;
    }
    ZRPoint3D hit;
    std::vector<uint32_t> candidates;
    for (ZREdge* e = edges.first; e; e = e->next)
    {
        if (!e->half1 || !e->half2)
            continue;
        const ZRLine3D seg(e->half1->vert->point, e->half2->vert->point);
        otherFaces.Query(seg.start, seg.end, candidates);
        for (const uint32_t c : candidates)
            if (CheckOn(seg, otherFaces.Face(c), hit, [&](const ZRPoint3D& p, double tol)
                        { return otherFaces.Contain(c, p, tol, nullptr, nullptr); }))
                return 0;
    }
    const zr::FaceBoxTree ownFaces(*this, margin);
    for (ZREdge* e = other->edges.first; e; e = e->next)
    {
        if (!e->half1 || !e->half2)
            continue;
        const ZRLine3D seg(e->half1->vert->point, e->half2->vert->point);
        ownFaces.Query(seg.start, seg.end, candidates);
        for (const uint32_t c : candidates)
            if (CheckOn(seg, ownFaces.Face(c), hit, [&](const ZRPoint3D& p, double tol)
                        { return ownFaces.Contain(c, p, tol, nullptr, nullptr); }))
                return 0;
    }
    return -1;
}

short ZRShel::ContainOpt(ZRShel* other)
{
    if (!other->verts.first)
        CTX_SOLID_INTERNAL.Signal("ZRShel::containOpt - Shel contains no vertices.");
    return Contain(other->verts.first->point, GMath::Tight, nullptr, nullptr);
}

namespace zr
{
short ShellOwner::Contain(const ZRPoint3D& point) const
{
    return Contain(point, std::vector<const FaceBoxTree*>());
}

short ShellOwner::Contain(const ZRPoint3D& point, const std::vector<const FaceBoxTree*>& trees) const
{
    if (!shels.first)
        return -1;
    int holding = 0;
    size_t index = 0;
    for (ZRShel* s = shels.first; s; s = s->next, ++index)
    {
        const FaceBoxTree* tree = index < trees.size() ? trees[index] : nullptr;
        const double length = 10.0 * ShellDiagonal(s);
        bool decided = false;
        for (int attempt = 0; attempt < 20 && !decided; ++attempt)
        {
            const short r = s->Contain(point, point + RandomRay(length), GMath::Tight, nullptr,
                                       nullptr, tree);
            if (r == 0)
                return 0;
            if (r == 1)
                ++holding;
            decided = r != 99;
        }
        if (!decided)
            return 0;
    }
    return (holding % 2) ? 1 : -1;
}

short ShellOwner::Contain(ShellOwner* other) const
{
    // Without a shell on either side nothing lies inside anything.
    if (!shels.first || !other->shels.first)
        return -1;
    short r = shels.first->Contain(other->shels.first, false);
    auto combine = [&r](short a)
    {
        if (r == 1 || r == 3 || r == 4)
        {
            if (a == 5)
                r = 5;
            else if (a == 0 || a == -1)
                r = 0;
        }
        else if (r == -1 && a != -1)
            r = 0;
    };
    for (ZRShel* o = other->shels.first->next; o && r != 0; o = o->next)
        combine(shels.first->Contain(o, false));
    for (ZRShel* s = shels.first->next; s && r != 0; s = s->next)
        for (ZRShel* o = other->shels.first; o && r != 0; o = o->next)
            combine(s->Contain(o, false));
    return r;
}
} // namespace zr
