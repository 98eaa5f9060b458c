// The hybrid hidden-line renderer's section lines and caps: where the view's clip planes cut the
// scene's solids, the cut as segments, and the cut faces as triangles that hide what lies
// behind them.
#include "ZRHybridHiddenLineEnumerator.h"

#include "GMath.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "ZRBaseNode.h"
#include "ZRCube.h"
#include "ZRGLTessellator.h"
#include "ZRGroupNode.h"
#include "ZRMaterial.h"
#include "ZRNodeList.h"
#include "ZRPlane.h"
#include "ZRPoint4D.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace
{

// GLU's positive winding rule: the caps of nested contours that run the same way merge.
constexpr unsigned kSectionWindingPositive = 100132;
// Groups nested deeper than this are not walked.
constexpr int kSectionGroupDepth = 64;

// The triangles of a tessellation, as the vertices' data pointers (points in a deque that
// combined vertices join).
class SectionCapSink : public zrgl::TessellatorSink
{
public:
    explicit SectionCapSink(std::deque<ZRPoint3D>& points) : m_points(points) {}
    void Begin(unsigned) override { m_pending = 0; }
    void Vertex(void* data) override
    {
        m_corner[m_pending++] = static_cast<const ZRPoint3D*>(data);
        if (m_pending == 3)
        {
            triangles.push_back({*m_corner[0], *m_corner[1], *m_corner[2]});
            m_pending = 0;
        }
    }
    void End() override { m_pending = 0; }
    void* Combine(const double coords[3], void* const[4], const float[4]) override
    {
        m_points.emplace_back(coords[0], coords[1], coords[2]);
        return &m_points.back();
    }

    struct Triangle
    {
        ZRPoint3D p, q, r;
    };
    std::vector<Triangle> triangles;

private:
    std::deque<ZRPoint3D>& m_points;
    const ZRPoint3D* m_corner[3] = {nullptr, nullptr, nullptr};
    int m_pending = 0;
};

// The plane with a unit normal (a plane without a normal stays as it is).
ZRPlane SectionUnitPlane(const ZRPoint4D& p)
{
    const double length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (length <= 0.0)
        return ZRPlane(p);
    return ZRPlane(p.x / length, p.y / length, p.z / length, p.w / length);
}

ZRPoint3D SectionCross(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return ZRPoint3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// Closed contours chained from directed section segments: a free segment starts one with its
// end point, then the first free segment that starts where the contour ends (within Medium)
// adds its end point, until none does. Contours of two points or fewer are dropped.
std::vector<std::vector<ZRPoint3D>> SectionChainContours(const std::vector<lumo::HLRSegment>& segments)
{
    std::vector<std::vector<ZRPoint3D>> contours;
    std::vector<bool> used(segments.size(), false);
    for (;;)
    {
        std::size_t first = 0;
        while (first < segments.size() && used[first])
            ++first;
        if (first == segments.size())
            break;
        used[first] = true;
        std::vector<ZRPoint3D> contour{segments[first].m_End};
        for (bool extended = true; extended;)
        {
            extended = false;
            for (std::size_t i = 0; i < segments.size(); ++i)
            {
                if (used[i] || (segments[i].m_Start - contour.back()).Length() > GMath::Medium)
                    continue;
                used[i] = true;
                contour.push_back(segments[i].m_End);
                extended = true;
                break;
            }
        }
        if (contour.size() > 2)
            contours.push_back(std::move(contour));
    }
    return contours;
}

} // namespace

void ZRHybridHiddenLineEnumerator::AddSectionsAndCaps(ZRNodeList* list)
{
    if (list == nullptr || m_pViewInfo == nullptr || !m_bClipPlanes ||
        m_pViewInfo->GetClipPlaneCount() == 0)
        return;
    int depth = 0;
    // The placements of the list and of its groups, as the scene's triangles were collected.
    const auto visit = [&](auto& self, ZRBaseNode* node) -> void
    {
        if (node == nullptr || !CheckNodeVisibility(node))
            return;
        if (auto* group = dynamic_cast<ZRGroupNode*>(node))
        {
            if (depth >= kSectionGroupDepth)
                return;
            ++depth;
            for (ZRBaseNode* child : group->GetList())
                self(self, child);
            --depth;
            return;
        }
        auto* placement = dynamic_cast<ZRTransformNode*>(node);
        if (placement == nullptr)
            return;
        if (auto* solid = dynamic_cast<ZRSolidNode*>(placement->RefGeoNode()))
            AddSectionsAndCaps(placement, solid);
    };
    for (ZRBaseNode* node : *list)
        visit(visit, node);
}

void ZRHybridHiddenLineEnumerator::AddSectionsAndCaps(ZRTransformNode* placement,
                                                      ZRSolidNode* solid)
{
    double transparency = 0.0;
    if (const ZRMaterial* material = placement->GetMaterial())
        transparency = material->GetTransparency();
    else if (placement->IsFlag(1))
        return;
    else
        transparency = placement->GetColor().a;
    if (transparency > 0.9995)
        return;

    const ZRCube box = solid->Extents();
    if (box.min.x > box.max.x)
        return;
    ZRPoint3D corners[8];
    for (int c = 0; c < 8; ++c)
    {
        const ZRPoint3D local(c & 1 ? box.max.x : box.min.x, c & 2 ? box.max.y : box.min.y,
                              c & 4 ? box.max.z : box.min.z);
        placement->Mat().XFormPnt(local, corners[c]);
    }

    std::uint8_t flags = 0;
    if (!placement->IsFlag(8))
        flags |= RaytraceTriangle::CastsShadow;
    if (!placement->IsFlag(9))
        flags |= RaytraceTriangle::FlagNine;
    if (CheckNodeVisibility(placement))
        flags |= RaytraceTriangle::Visible;
    if (placement->IsFlag(13))
        flags |= RaytraceTriangle::OwnTexCoords;

    const std::vector<const RaytraceTriangle*>* triangles = nullptr;
    for (unsigned k = 0; k < m_pViewInfo->GetClipPlaneCount(); ++k)
    {
        const ZRPlane plane = SectionUnitPlane(m_pViewInfo->GetClipPlane(k));
        int sum = 0;
        for (const ZRPoint3D& corner : corners)
            sum += plane.Classify(corner, GMath::Tight);
        if (sum == 8 || sum == -8)
            continue;

        if (triangles == nullptr)
        {
            if (!m_bTrianglesGathered)
            {
                // Once per computation, before any cap joins the scene.
                for (const RaytraceTriangle& t : g_sampleTriangles)
                    m_TrianglesByNode[t.owner].push_back(&t);
                m_bTrianglesGathered = true;
            }
            static const std::vector<const RaytraceTriangle*> none;
            const auto found = m_TrianglesByNode.find(placement);
            triangles = found != m_TrianglesByNode.end() ? &found->second : &none;
        }

        m_WorkSegments.clear();
        const ZRPoint3D& np = plane.Normal();
        for (const RaytraceTriangle* t : *triangles)
        {
            ZRPoint4D corner[3] = {ZRPoint4D(t->a.x, t->a.y, t->a.z, 1.0),
                                   ZRPoint4D(t->b.x, t->b.y, t->b.z, 1.0),
                                   ZRPoint4D(t->c.x, t->c.y, t->c.z, 1.0)};
            ZRPoint3D hits[3];
            int count = 0;
            for (int e = 0; e < 3; ++e)
            {
                ZRPoint4D out;
                double parameter = 0.0;
                if (!ClippingPlaneIntersection(corner[e], corner[(e + 1) % 3], plane, out,
                                               parameter))
                    continue;
                const ZRPoint3D p(out.x, out.y, out.z);
                // A corner on the plane is met by both of its edges: counted once, so that
                // the crossing of the opposite edge makes the segment.
                bool known = false;
                for (int h = 0; h < count; ++h)
                    known = known || (hits[h] - p).Length() <= GMath::Medium;
                if (!known)
                    hits[count++] = p;
            }
            if (count < 2)
                continue;
            ZRPoint3D a = hits[0];
            ZRPoint3D b = hits[1];
            if ((b - a) * SectionCross(t->faceNormal, np) <= 0.0)
                std::swap(a, b);
            lumo::HLRSegment& section = m_WorkSegments.emplace_back();
            section.m_Start = a;
            section.m_End = b;
            section.m_nFlags = lumo::HLRSegment::Active;
            AddWorldSegment(a, b, 0, nullptr, true, false);
        }
        if (m_WorkSegments.empty() || !m_bCappingEnable)
            continue;

        const auto contours = SectionChainContours(m_WorkSegments);
        if (contours.empty())
            continue;
        zrgl::Tessellator tessellator;
        if (!tessellator.IsValid())
            continue;
        std::deque<ZRPoint3D> points;
        SectionCapSink sink(points);
        tessellator.SetWindingRule(kSectionWindingPositive);
        tessellator.SetSink(&sink, true);
        tessellator.BeginPolygon();
        for (const auto& contour : contours)
        {
            tessellator.BeginContour();
            for (const ZRPoint3D& p : contour)
            {
                points.push_back(p);
                const double xyz[3] = {p.x, p.y, p.z};
                tessellator.Vertex(xyz, &points.back());
            }
            tessellator.EndContour();
        }
        tessellator.EndPolygon();

        for (const SectionCapSink::Triangle& cap : sink.triangles)
        {
            ZRPoint3D n = SectionCross(cap.q - cap.p, cap.r - cap.p);
            const double length = n.Length();
            if (length > 0.0)
                n /= length;
            // Just inside the kept side, so that the section lines on the plane stay in front.
            const ZRPoint3D shift = n * -GMath::Loose;
            RaytraceTriangle& t = g_sampleTriangles.emplace_back();
            t.owner = placement;
            t.a = cap.p + shift;
            t.b = cap.q + shift;
            t.c = cap.r + shift;
            for (float* normal : {t.normalA, t.normalB, t.normalC})
            {
                normal[0] = static_cast<float>(n.x);
                normal[1] = static_cast<float>(n.y);
                normal[2] = static_cast<float>(n.z);
            }
            t.UpdateFaceNormal();
            t.flags = flags;
            for (const ZRPoint3D* p : {&t.a, &t.b, &t.c})
            {
                m_ptTriangleMin.x = std::min(m_ptTriangleMin.x, p->x);
                m_ptTriangleMin.y = std::min(m_ptTriangleMin.y, p->y);
                m_ptTriangleMin.z = std::min(m_ptTriangleMin.z, p->z);
                m_ptTriangleMax.x = std::max(m_ptTriangleMax.x, p->x);
                m_ptTriangleMax.y = std::max(m_ptTriangleMax.y, p->y);
                m_ptTriangleMax.z = std::max(m_ptTriangleMax.z, p->z);
            }
            g_SpatialGrid.InsertTriangle(&t);
        }
    }
}
