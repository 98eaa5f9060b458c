// The box tree of a shell's faces: built by splitting at the median of the box centres,
// queried with segments.
#include "FaceBoxTree.h"

#include "ZRFace.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRShel.h"
#include "ZRVert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zr
{
namespace
{
constexpr uint32_t kLeafSize = 4;
}

FaceBoxTree::FaceBoxTree(const ZRShel& shell, double margin)
{
    std::vector<double> centres;
    for (ZRFace* f = shell.faces.first; f; f = f->next)
    {
        Box box;
        for (int k = 0; k < 3; ++k)
        {
            box.lo[k] = std::numeric_limits<double>::infinity();
            box.hi[k] = -std::numeric_limits<double>::infinity();
        }
        bool any = false;
        for (ZRLoop* l = f->loops.first; l; l = l->next)
        {
            ZRHalf* h = l->firstHalf;
            if (!h)
                continue;
            do
            {
                const ZRPoint3D& p = h->vert->point;
                const double c[3] = {p.x, p.y, p.z};
                for (int k = 0; k < 3; ++k)
                {
                    box.lo[k] = std::min(box.lo[k], c[k]);
                    box.hi[k] = std::max(box.hi[k], c[k]);
                }
                any = true;
                h = h->next;
            } while (h && h != l->firstHalf);
        }
        const uint32_t index = uint32_t(m_faces.size());
        m_faces.push_back(f);
        std::vector<std::unique_ptr<LoopSlabs>> slabs;
        bool anySlabs = false;
        for (ZRLoop* l = f->loops.first; l; l = l->next)
        {
            auto loopSlabs = std::make_unique<LoopSlabs>(*l, margin);
            anySlabs = anySlabs || loopSlabs->Usable();
            slabs.push_back(loopSlabs->Usable() ? std::move(loopSlabs) : nullptr);
        }
        if (!anySlabs)
            slabs.clear();
        m_slabs.push_back(std::move(slabs));
        if (!any)
        {
            m_always.push_back(index);
            m_boxes.push_back(Box{});
            continue;
        }
        double size = 0.0;
        for (int k = 0; k < 3; ++k)
            size = std::max({size, std::fabs(box.lo[k]), std::fabs(box.hi[k])});
        const double grow = margin + 1e-12 * size;
        for (int k = 0; k < 3; ++k)
        {
            box.lo[k] -= grow;
            box.hi[k] += grow;
            centres.push_back(0.5 * (box.lo[k] + box.hi[k]));
        }
        m_boxes.push_back(box);
        m_order.push_back(index);
    }
    // The centres by face position, three to a face.
    std::vector<double> byFace(m_faces.size() * 3, 0.0);
    for (size_t i = 0; i < m_order.size(); ++i)
        for (int k = 0; k < 3; ++k)
            byFace[size_t(m_order[i]) * 3 + size_t(k)] = centres[i * 3 + size_t(k)];
    if (!m_order.empty())
    {
        m_nodes.reserve(2 * m_order.size() / kLeafSize + 2);
        Build(0, uint32_t(m_order.size()), byFace);
    }
}

uint32_t FaceBoxTree::Build(uint32_t begin, uint32_t end, const std::vector<double>& centres)
{
    const uint32_t self = uint32_t(m_nodes.size());
    m_nodes.push_back(Node{});
    Box box;
    double clo[3], chi[3];
    for (int k = 0; k < 3; ++k)
    {
        box.lo[k] = clo[k] = std::numeric_limits<double>::infinity();
        box.hi[k] = chi[k] = -std::numeric_limits<double>::infinity();
    }
    for (uint32_t i = begin; i < end; ++i)
    {
        const Box& b = m_boxes[m_order[i]];
        for (int k = 0; k < 3; ++k)
        {
            box.lo[k] = std::min(box.lo[k], b.lo[k]);
            box.hi[k] = std::max(box.hi[k], b.hi[k]);
            const double c = centres[size_t(m_order[i]) * 3 + size_t(k)];
            clo[k] = std::min(clo[k], c);
            chi[k] = std::max(chi[k], c);
        }
    }
    m_nodes[self].box = box;
    if (end - begin <= kLeafSize)
    {
        m_nodes[self].first = begin;
        m_nodes[self].count = end - begin;
        return self;
    }
    int axis = 0;
    for (int k = 1; k < 3; ++k)
        if (chi[k] - clo[k] > chi[axis] - clo[axis])
            axis = k;
    const uint32_t mid = begin + (end - begin) / 2;
    std::nth_element(m_order.begin() + begin, m_order.begin() + mid, m_order.begin() + end,
                     [&](uint32_t x, uint32_t y)
                     {
                         return centres[size_t(x) * 3 + size_t(axis)] <
                                centres[size_t(y) * 3 + size_t(axis)];
                     });
    const uint32_t left = Build(begin, mid, centres);
    const uint32_t right = Build(mid, end, centres);
    m_nodes[self].left = left;
    m_nodes[self].right = right;
    return self;
}

short FaceBoxTree::Contain(uint32_t position, const ZRPoint3D& point, double tol, ZREdge** edgeOut,
                           ZRVert** vertOut) const
{
    const ZRFace* f = m_faces[position];
    const std::vector<std::unique_ptr<LoopSlabs>>& slabs = m_slabs[position];
    if (slabs.empty())
        return f->Contain(point, tol, edgeOut, vertOut);
    // As ZRFace::Contain, with the polygon test of a large loop taken over its slabs; a point
    // on a loop's outline is left to the loop itself, which finds the edge or vertex.
    const double rayEnd = 10.0 * f->extents.DiagonalLength();
    int inside = 0;
    size_t k = 0;
    for (ZRLoop* l = f->loops.first; l; l = l->next, ++k)
    {
        short r = 0;
        if (!(k < slabs.size() && slabs[k] && slabs[k]->PolygonContain(point, tol, r)) || r == 0)
            r = l->Contain(point, rayEnd, tol, edgeOut, vertOut);
        if (r == 0)
            return 0;
        if (r == 1)
            ++inside;
    }
    return (inside % 2) ? 1 : -1;
}

bool FaceBoxTree::Meets(const Box& box, const ZRPoint3D& a, const ZRPoint3D& d)
{
    const double start[3] = {a.x, a.y, a.z};
    const double dir[3] = {d.x, d.y, d.z};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int k = 0; k < 3; ++k)
    {
        if (dir[k] == 0.0)
        {
            if (start[k] < box.lo[k] || start[k] > box.hi[k])
                return false;
            continue;
        }
        double ta = (box.lo[k] - start[k]) / dir[k];
        double tb = (box.hi[k] - start[k]) / dir[k];
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1)
            return false;
    }
    return true;
}

void FaceBoxTree::Query(const ZRPoint3D& a, const ZRPoint3D& b, std::vector<uint32_t>& out) const
{
    out.assign(m_always.begin(), m_always.end());
    if (!m_nodes.empty())
    {
        const ZRPoint3D d = b - a;
        uint32_t stack[128];
        int top = 0;
        stack[top++] = 0;
        while (top > 0)
        {
            const Node& node = m_nodes[stack[--top]];
            if (!Meets(node.box, a, d))
                continue;
            if (node.count > 0)
            {
                for (uint32_t i = node.first; i < node.first + node.count; ++i)
                    if (Meets(m_boxes[m_order[i]], a, d))
                        out.push_back(m_order[i]);
                continue;
            }
            stack[top++] = node.left;
            stack[top++] = node.right;
        }
    }
    std::sort(out.begin(), out.end());
}

} // namespace zr
