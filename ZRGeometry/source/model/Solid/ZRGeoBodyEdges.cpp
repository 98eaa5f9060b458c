// Edge attributes of solid bodies: flags set by index, end points, plane and angle, the whole
// set, and the choice of the edges that a rounding works on.
#include "ZRGeoBody.h"

#include "CEdgeCollector.h"
#include "GMath.h"
#include "ZRAngle.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "SolidMessages.h"
#include "ZRShel.h"

#include <cmath>

namespace
{
constexpr unsigned kAllEdges = 0xFFFFFFFFu;

// The flag's bit is checked before any edge changes.
void CheckFlag(ZREdgeFlags bit)
{
    if (bit >= 0)
        ZRPHDBase::CheckBit(static_cast<unsigned>(bit), 32);
}
} // namespace

void ZRGeoBody::SetEdgeFlag(unsigned index, ZREdgeFlags bit)
{
    CheckFlag(bit);
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* e = s->edges.first; e; e = e->next)
            if (index == kAllEdges || e->id == index)
            {
                e->SetEdgeAttrib(static_cast<int>(bit));
                if (index != kAllEdges)
                {
                    SetGenerated(false);
                    return;
                }
            }
    SetGenerated(false);
}

void ZRGeoBody::SetEdgeFlag(const ZRPoint3D& a, const ZRPoint3D& b, const ZRModmat& m,
                            ZREdgeFlags bit, double tolerance, bool firstOnly)
{
    CheckFlag(bit);
    const double t2 = tolerance * tolerance;
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* e = s->edges.first; e; e = e->next)
        {
            if (!e->half1 || !e->half2)
                continue;
            ZRPoint3D u, v;
            m.XFormPnt(e->half1->vert->point, u);
            m.XFormPnt(e->half2->vert->point, v);
            if ((u.DistSqr(a) <= t2 && v.DistSqr(b) <= t2) ||
                (u.DistSqr(b) <= t2 && v.DistSqr(a) <= t2))
            {
                e->SetEdgeAttrib(static_cast<int>(bit));
                SetGenerated(false);
                if (firstOnly)
                    return;
            }
        }
}

void ZRGeoBody::SetEdgeFlag(const ZRPlane& plane, const ZRModmat& m, ZREdgeFlags bit)
{
    CheckFlag(bit);
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* e = s->edges.first; e; e = e->next)
        {
            if (!e->half1 || !e->half2)
                continue;
            ZRPoint3D u, v;
            m.XFormPnt(e->half1->vert->point, u);
            m.XFormPnt(e->half2->vert->point, v);
            if (std::abs(plane.Distance(u)) < GMath::Loose &&
                std::abs(plane.Distance(v)) < GMath::Loose)
                e->SetEdgeAttrib(static_cast<int>(bit));
        }
    SetGenerated(false);
}

void ZRGeoBody::SetEdgeFlag(const ZRAngle& threshold, ZREdgeFlags bit)
{
    CheckFlag(bit);
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* e = s->edges.first; e; e = e->next)
        {
            const ZRFace* f1 = ZRHalf::FaceOf(e->half1);
            const ZRFace* f2 = ZRHalf::FaceOf(e->half2);
            if (!f1 || !f2)
                continue;
            const double dot = f1->plane.Normal() * f2->plane.Normal();
            double angle;
            if (dot > 1.0)
                angle = 0.0;
            else if (dot < -1.0)
                angle = GMath::Pi;
            else if (dot == 0.0)
                angle = GMath::Halfpi;
            else
                angle = std::acos(dot);
            if (angle < threshold.Rad())
                e->SetEdgeAttrib(static_cast<int>(bit));
        }
    SetGenerated(false);
}

void ZRGeoBody::SetEdgeAttrib(const std::bitset<32>& attribs)
{
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* e = s->edges.first; e; e = e->next)
            e->SetEdgeAttrib(attribs);
    SetGenerated(false);
}

bool ZRGeoBody::CalcEdgeAttrib(std::bitset<32>& attribs) const
{
    for (ZRShel* s = shels.last; s; s = s->prev)
        if (s->edges.last)
        {
            attribs = s->edges.last->attribs;
            break;
        }
    return true;
}

bool ZRGeoBody::SelectEdges(const unsigned* edges, int count, CEdgeCollector& collector,
                            std::vector<ZREdge*>& selected, ZRFace** common)
{
    *common = nullptr;
    // The list grows with the selection: index -1 takes every edge of the body. An edge
    // named twice is taken once, so that no rounding reaches an edge it already replaced.
    auto take = [&](ZREdge* e)
    {
        for (ZREdge* known : selected)
            if (known == e)
                return;
        collector.Add(e, e->half1, 0);
        collector.Add(e, e->half2, 1);
        selected.push_back(e);
    };
    for (int i = 0; edges && i < count; ++i)
    {
        const unsigned index = edges[i];
        bool found = false;
        for (ZRShel* s = shels.first; s && !found; s = s->next)
            for (ZREdge* e = s->edges.first; e; e = e->next)
                if (index == kAllEdges || e->id == index)
                {
                    take(e);
                    if (index != kAllEdges)
                    {
                        found = true;
                        break;
                    }
                }
    }
    if (selected.size() < 2)
        return true;
    ZRFace* f1 = ZRHalf::FaceOf(selected[0]->half1);
    ZRFace* f2 = ZRHalf::FaceOf(selected[0]->half2);
    ZRFace* g1 = ZRHalf::FaceOf(selected[1]->half1);
    ZRFace* g2 = ZRHalf::FaceOf(selected[1]->half2);
    ZRFace* face = nullptr;
    if (f1 && f1 == g1)
        face = g1;
    else if (f2 && f2 == g2)
        face = g2;
    else if (f2 && f2 == g1)
        face = g1;
    else if (f1 && f1 == g2)
        face = g2;
    for (size_t k = 2; face && k < selected.size(); ++k)
        if (ZRHalf::FaceOf(selected[k]->half1) != face &&
            ZRHalf::FaceOf(selected[k]->half2) != face)
            face = nullptr;
    if (!face)
    {
        zr::solidmsg::Show(zr::solidmsg::kSelectionError);
        return false;
    }
    *common = face;
    return true;
}

void ZRGeoBody::SortEdgeIndex(int count, double* keys, int* indices)
{
    for (int pass = count - 1; pass >= 1; --pass)
        for (int i = 0; i < pass; ++i)
            if (keys[i + 1] > keys[i])
            {
                std::swap(keys[i], keys[i + 1]);
                std::swap(indices[i], indices[i + 1]);
            }
}
