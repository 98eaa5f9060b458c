// The processor side of the batched drawing: the structure read from a node list, the
// placements transformed into world coordinates, their colours, and the walk of a pass.
#include "PlacementBatches.h"

#include "NodeDrawState.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRBaseFacet.h"
#include "ZRDisplayInterface.h"
#include "ZRGroupNode.h"
#include "ZRLooseLineNode.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

namespace zrdisplay
{

namespace
{

// The tessellator's primitives, as GL numbers them.
constexpr unsigned kTriangles = 4;
constexpr unsigned kTriangleStrip = 5;
constexpr unsigned kTriangleFan = 6;

// Groups nested deeper are left to their own drawing.
constexpr int kMaxGroupDepth = 32;

// Holes are squeezed out once they hold this many vertices and half as many as are in use.
constexpr size_t kCompactWaste = 4096;

template <class T> bool IsExactly(const ZRBaseNode* node)
{
    return node != nullptr && typeid(*node) == typeid(T);
}

// The placement on the processor: positions by the matrix, normals by the inverse transpose
// of its 3 x 3 part (unnormalised, as GL transforms normals without GL_NORMALIZE).
class Placing
{
public:
    // False for a matrix GL would not treat as an affine map (projective column, or singular).
    bool Set(const ZRModmat& m)
    {
        for (unsigned short r = 0; r < 4; ++r)
        {
            const double* row = m.RowPtr(r);
            for (int c = 0; c < 4; ++c)
                a[r][c] = row[c];
        }
        if (a[0][3] != 0.0 || a[1][3] != 0.0 || a[2][3] != 0.0 || a[3][3] != 1.0)
            return false;
        // Cofactors of the 3 x 3 part over its determinant: the inverse transpose.
        double c[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
            {
                const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
                const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
                c[i][j] = a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1];
            }
        const double det = a[0][0] * c[0][0] + a[0][1] * c[0][1] + a[0][2] * c[0][2];
        if (!std::isfinite(det) || det == 0.0)
            return false;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                n[i][j] = c[i][j] / det;
        return true;
    }
    void Point(const ZRPoint3D& p, std::vector<float>& out) const
    {
        out.push_back(static_cast<float>(p.x * a[0][0] + p.y * a[1][0] + p.z * a[2][0] + a[3][0]));
        out.push_back(static_cast<float>(p.x * a[0][1] + p.y * a[1][1] + p.z * a[2][1] + a[3][1]));
        out.push_back(static_cast<float>(p.x * a[0][2] + p.y * a[1][2] + p.z * a[2][2] + a[3][2]));
    }
    void Normal(const float* v, std::vector<float>& out) const
    {
        const double x = v[0], y = v[1], z = v[2];
        out.push_back(static_cast<float>(x * n[0][0] + y * n[1][0] + z * n[2][0]));
        out.push_back(static_cast<float>(x * n[0][1] + y * n[1][1] + z * n[2][1]));
        out.push_back(static_cast<float>(x * n[0][2] + y * n[1][2] + z * n[2][2]));
    }

private:
    double a[4][4] = {};
    double n[3][3] = {};
};

// Vertices made once and named by index: a vertex met again with the same key (a corner of
// the node with the same normal, within one face or one node's lines) is used again.
class IndexedVertices
{
public:
    explicit IndexedVertices(std::vector<std::uint32_t>& indices) : m_indices(indices) {}
    // A new scope of sharing (the next face).
    void Forget() { m_seen.clear(); }
    // The index of the vertex of corner (normal may be null) made with make when it is new.
    template <class Make> void Use(unsigned corner, const float* normal, const Make& make)
    {
        auto [it, fresh] = m_seen.try_emplace(corner);
        for (std::uint32_t i : it->second)
            if (normal == nullptr || std::equal(normal, normal + 3, m_normals.begin() + i * 3))
            {
                m_indices.push_back(i);
                return;
            }
        const auto index = static_cast<std::uint32_t>(m_count++);
        it->second.push_back(index);
        if (normal != nullptr)
            m_normals.insert(m_normals.end(), normal, normal + 3);
        else
            m_normals.insert(m_normals.end(), 3, 0.0f);
        make();
        m_indices.push_back(index);
    }

private:
    std::vector<std::uint32_t>& m_indices;
    std::unordered_map<unsigned, std::vector<std::uint32_t>> m_seen;
    std::vector<float> m_normals;
    size_t m_count = 0;
};

// The triangles of the solid's faces as its face drawing gives them to GL: the placed
// position and normal of each vertex, the corners of a face shared by its triangles, and
// three indices per triangle. False when a facet is no triangle list, fan or strip, names a
// vertex the node lacks, or (smooth shading) starts without a normal of its own.
bool FaceVertices(const Placing& placing, const ZRSolidNode& solid, bool smooth,
                  std::vector<float>& out, std::vector<std::uint32_t>& indices)
{
    const unsigned vertexCount = solid.GetNoVerts();
    const ZRPoint3Df* normals = solid.GetNormArr();
    float normal[3] = {0.0f, 0.0f, 0.0f};
    bool haveNormal = false;
    IndexedVertices made(indices);
    std::vector<const ZRBaseFacetVert*> verts;
    std::vector<std::array<float, 3>> vertexNormals;
    unsigned faceCount = 0;
    ZRBaseFace** faces = solid.GetFaceArray(faceCount);
    for (unsigned f = 0; f < faceCount; ++f)
    {
        const ZRBaseFace* face = faces[f];
        made.Forget();
        if (!smooth)
        {
            const ZRPoint3D& fn = face->GetNormal();
            normal[0] = static_cast<float>(fn.x);
            normal[1] = static_cast<float>(fn.y);
            normal[2] = static_cast<float>(fn.z);
            haveNormal = true;
        }
        for (int k = 0; k < face->GetNoFacets(); ++k)
        {
            const ZRBaseFacet* facet = face->GetFacet(k);
            if (facet->m_nType != kTriangles && facet->m_nType != kTriangleStrip &&
                facet->m_nType != kTriangleFan)
                return false;
            verts.clear();
            vertexNormals.clear();
            for (unsigned v = 0; v < facet->m_nNoVerts; ++v)
            {
                const ZRBaseFacetVert* fv = facet->m_ppVerts[v];
                if (fv->m_nVertIdx >= vertexCount)
                    return false;
                // GL keeps the current normal until a vertex brings its own.
                if (smooth && fv->m_nNormalIdx < solid.GetNoNormals())
                {
                    normal[0] = normals[fv->m_nNormalIdx].x;
                    normal[1] = normals[fv->m_nNormalIdx].y;
                    normal[2] = normals[fv->m_nNormalIdx].z;
                    haveNormal = true;
                }
                if (!haveNormal)
                    return false;
                verts.push_back(fv);
                vertexNormals.push_back({normal[0], normal[1], normal[2]});
            }
            const auto emit = [&](size_t i)
            {
                const float* n = vertexNormals[i].data();
                const unsigned corner = verts[i]->m_nVertIdx;
                made.Use(corner, n,
                         [&]
                         {
                             placing.Point(*solid.GetVert(corner), out);
                             placing.Normal(n, out);
                         });
            };
            const size_t count = verts.size();
            if (facet->m_nType == kTriangles)
            {
                for (size_t i = 0; i + 2 < count; i += 3)
                    emit(i), emit(i + 1), emit(i + 2);
            }
            else if (facet->m_nType == kTriangleFan)
            {
                for (size_t i = 1; i + 1 < count; ++i)
                    emit(0), emit(i), emit(i + 1);
            }
            else
            {
                // Every other triangle of a strip turns round, so that all keep the winding.
                for (size_t i = 0; i + 2 < count; ++i)
                {
                    if (i % 2 == 0)
                        emit(i), emit(i + 1), emit(i + 2);
                    else
                        emit(i + 1), emit(i), emit(i + 2);
                }
            }
        }
    }
    return true;
}

// The edges a geometry node draws as lines in one of the edge geometries, in its order.
// Styled (render mode other than 0): through the edge display list every edge that is not
// invisible, else also not those hidden under another solid's edge; nodes with profile or
// edge-on-edge edges (solids) or profile lines (loose lines drawn by the visibility rule)
// are refused, since whether they show depends on the eye. Wire frame: every edge.
bool EdgeList(const ZRBaseGeoNode& node, ZRBaseEdge* const* edges, unsigned count, bool solid,
              BatchGeometry geometry, bool fromList, std::vector<const ZRBaseEdge*>& out)
{
    const unsigned vertexCount = node.GetNoVerts();
    for (unsigned i = 0; i < count; ++i)
    {
        const ZRBaseEdge* edge = edges[i];
        if (edge->Vert1Idx() >= vertexCount || edge->Vert2Idx() >= vertexCount)
            return false;
        if (geometry == BatchGeometry::WireEdges)
        {
            out.push_back(edge);
            continue;
        }
        if (solid)
        {
            if (edge->IsProfileEdge() || edge->IsEdgeOnEdge())
                return false;
            if (edge->IsInvisibleEdge() || (!fromList && edge->IsEdgeOnEdgeInVisible()))
                continue;
            out.push_back(edge);
            continue;
        }
        if (fromList)
        {
            out.push_back(edge);
            continue;
        }
        if (edge->IsInvisibleEdge())
            continue;
        if (edge->IsProfileEdge())
            return false;
        out.push_back(edge);
    }
    return true;
}

void SetKey(float key[4], const ZRColor& color)
{
    key[0] = color.r;
    key[1] = color.g;
    key[2] = color.b;
    key[3] = color.a;
}

bool SameKey(const float key[4], const ZRColor& color)
{
    return key[0] == color.r && key[1] == color.g && key[2] == color.b && key[3] == color.a;
}

// The style colours are written opaque: the styles that would blend are never batched.
ZRColor Opaque(ZRColor color)
{
    color.a = 1.0f;
    return color;
}

// Widens the changed range lo..hi by n items from first.
void Mark(size_t& lo, size_t& hi, size_t first, size_t n)
{
    if (lo == hi)
        lo = hi = first;
    lo = std::min(lo, first);
    hi = std::max(hi, first + n);
}

void ReadClassColors(float out[4][4])
{
    const ZRColor* colors[4] = {&ZRColorValues::m_EdgeInvisible, &ZRColorValues::m_EdgeProfile,
                                &ZRColorValues::m_EdgeOnEdge, &ZRColorValues::m_Foreground};
    for (int i = 0; i < 4; ++i)
        SetKey(out[i], Opaque(*colors[i]));
}

} // namespace

PlacementBatches::PlacementBatches() : m_stores(3) {}

int PlacementBatches::FloatsPerVertex(BatchGeometry geometry)
{
    return geometry == BatchGeometry::Faces ? 6 : 3;
}

const std::vector<float>& PlacementBatches::Vertices(BatchGeometry geometry) const
{
    return m_stores[static_cast<int>(geometry)].vertices;
}

const std::vector<float>& PlacementBatches::Colors(BatchGeometry geometry, int colorSet) const
{
    static const std::vector<float> none;
    const Store& store = m_stores[static_cast<int>(geometry)];
    if (colorSet < 0 || static_cast<size_t>(colorSet) >= store.colorSets.size())
        return none;
    return store.colorSets[static_cast<size_t>(colorSet)].values;
}

PlacementBatches::ColorStore& PlacementBatches::ColorSet(BatchGeometry geometry, int colorSet)
{
    Store& store = m_stores[static_cast<int>(geometry)];
    const auto index = static_cast<size_t>(colorSet < 0 ? 0 : colorSet);
    if (store.colorSets.size() <= index)
        store.colorSets.resize(index + 1);
    // As long as the vertices' room, as every set is.
    ColorStore& set = store.colorSets[index];
    const size_t room = store.vertices.size() / static_cast<size_t>(FloatsPerVertex(geometry)) * 4;
    if (set.values.size() < room)
        set.values.resize(room);
    return set;
}

const std::vector<std::uint32_t>& PlacementBatches::Indices(BatchGeometry geometry) const
{
    return m_stores[static_cast<int>(geometry)].indices;
}

bool PlacementBatches::StructureValid(const ZRNodeList& list) const
{
    if (m_lists.empty() || m_lists.front().first != &list)
        return false;
    // In the order read: a group taken out of its parent shows there first, before its own
    // (perhaps deleted) list would be read.
    for (const auto& [nodes, stamp] : m_lists)
        if (nodes->ChangeStamp() != stamp)
            return false;
    return true;
}

void PlacementBatches::FlattenGroup(ZRNodeList& children)
{
    // Depth first, as the group draws its children.
    struct Frame
    {
        ZRNodeList* list;
        ZRNodeList::iterator it;
    };
    std::vector<Frame> stack{{&children, children.begin()}};
    m_lists.emplace_back(&children, children.ChangeStamp());
    while (!stack.empty())
    {
        Frame& frame = stack.back();
        if (frame.it == frame.list->end())
        {
            stack.pop_back();
            continue;
        }
        ZRBaseNode* child = *frame.it++;
        if (child == nullptr)
            continue;
        if (IsExactly<ZRGroupNode>(child) && stack.size() < kMaxGroupDepth)
        {
            ZRNodeList& inner = static_cast<ZRGroupNode*>(child)->GetList();
            m_lists.emplace_back(&inner, inner.ChangeStamp());
            stack.push_back({&inner, inner.begin()});
            continue;
        }
        Entry entry;
        entry.node = child;
        if (IsExactly<ZRTransformNode>(child))
            entry.placement = static_cast<ZRTransformNode*>(child);
        m_entries.push_back(entry);
    }
}

void PlacementBatches::Flatten(ZRNodeList& list)
{
    std::vector<Entry> old;
    old.swap(m_entries);
    m_tops.clear();
    m_lists.clear();
    m_lists.emplace_back(&list, list.ChangeStamp());
    for (ZRBaseNode* node : list)
    {
        if (node == nullptr)
            continue;
        Top top;
        top.node = node;
        top.firstEntry = static_cast<unsigned>(m_entries.size());
        if (IsExactly<ZRTransformNode>(node))
        {
            Entry entry;
            entry.node = node;
            entry.placement = static_cast<ZRTransformNode*>(node);
            m_entries.push_back(entry);
            top.batchable = true;
        }
        else if (IsExactly<ZRGroupNode>(node))
        {
            FlattenGroup(static_cast<ZRGroupNode*>(node)->GetList());
            top.batchable = true;
        }
        top.entryCount = static_cast<unsigned>(m_entries.size()) - top.firstEntry;
        m_tops.push_back(top);
    }

    // Placements still listed keep their place in the buffers; the stamps tell later whether
    // what is there is still theirs.
    std::unordered_map<const ZRBaseNode*, std::vector<size_t>> byNode;
    for (size_t i = old.size(); i-- > 0;)
        if (old[i].placement != nullptr)
            byNode[old[i].node].push_back(i);
    std::vector<bool> reused(old.size(), false);
    for (Entry& entry : m_entries)
    {
        if (entry.placement == nullptr)
            continue;
        auto found = byNode.find(entry.node);
        if (found == byNode.end() || found->second.empty())
            continue;
        const size_t i = found->second.back();
        found->second.pop_back();
        std::copy(std::begin(old[i].slots), std::end(old[i].slots), std::begin(entry.slots));
        reused[i] = true;
    }
    for (size_t i = 0; i < old.size(); ++i)
        if (!reused[i])
            for (int g = 0; g < 3; ++g)
            {
                m_stores[g].waste += static_cast<size_t>(old[i].slots[g].room);
                m_stores[g].indexWaste += static_cast<size_t>(old[i].slots[g].indexRoom);
            }
}

void PlacementBatches::CheckSettings(BatchGeometry geometry)
{
    if (geometry != BatchGeometry::WireEdges)
        return;
    Store& store = m_stores[static_cast<int>(geometry)];
    float now[4][4];
    ReadClassColors(now);
    if (std::equal(&now[0][0], &now[0][0] + 16, &store.classColors[0][0]))
        return;
    std::copy(&now[0][0], &now[0][0] + 16, &store.classColors[0][0]);
    const int g = static_cast<int>(geometry);
    for (Entry& entry : m_entries)
        if (!entry.slots[g].colors.empty())
            entry.slots[g].colors[0].valid = false;
}

void PlacementBatches::Compact(Store& store, BatchGeometry geometry)
{
    const bool vertexHoles = store.waste >= kCompactWaste && store.waste * 2 >= store.used;
    const bool indexHoles =
        store.indexWaste >= kCompactWaste && store.indexWaste * 2 >= store.indexUsed;
    if (!vertexHoles && !indexHoles)
        return;
    const int g = static_cast<int>(geometry);
    const size_t fpv = static_cast<size_t>(FloatsPerVertex(geometry));
    std::vector<float> vertices;
    std::vector<std::vector<float>> colors(store.colorSets.size());
    std::vector<std::uint32_t> indices;
    size_t used = 0;
    for (Entry& entry : m_entries)
    {
        Slot& slot = entry.slots[g];
        if (slot.room == 0 && slot.indexRoom == 0)
            continue;
        const size_t from = static_cast<size_t>(slot.first);
        const size_t n = static_cast<size_t>(slot.count);
        vertices.insert(vertices.end(), store.vertices.begin() + from * fpv,
                        store.vertices.begin() + (from + n) * fpv);
        for (size_t c = 0; c < colors.size(); ++c)
            colors[c].insert(colors[c].end(), store.colorSets[c].values.begin() + from * 4,
                             store.colorSets[c].values.begin() + (from + n) * 4);
        // Indices name vertices by their place in the store: they move with them.
        const size_t indexFrom = static_cast<size_t>(slot.indexFirst);
        slot.indexFirst = static_cast<int>(indices.size());
        for (size_t i = 0; i < static_cast<size_t>(slot.indexCount); ++i)
            indices.push_back(store.indices[indexFrom + i] - static_cast<std::uint32_t>(from) +
                              static_cast<std::uint32_t>(used));
        slot.indexRoom = slot.indexCount;
        slot.first = static_cast<int>(used);
        slot.room = slot.count;
        used += n;
    }
    store.vertices.swap(vertices);
    for (size_t c = 0; c < colors.size(); ++c)
    {
        ColorStore& set = store.colorSets[c];
        set.values.swap(colors[c]);
        set.lo = 0;
        set.hi = used;
    }
    store.indices.swap(indices);
    store.used = used;
    store.indexUsed = store.indices.size();
    store.waste = store.indexWaste = 0;
    store.dirtyLo = store.indexLo = 0;
    store.dirtyHi = used;
    store.indexHi = store.indexUsed;
    m_bRebuiltThisWalk = true;
}

bool PlacementBatches::Build(Entry& entry, BatchGeometry geometry, ZRViewInfo*)
{
    const int g = static_cast<int>(geometry);
    Slot& slot = entry.slots[g];
    ZRTransformNode* placement = entry.placement;
    ZRBaseReferencedNode* geo = placement->RefGeoNode();
    const bool solid = IsExactly<ZRSolidNode>(geo);
    const bool smooth = NodeDrawState::SmoothShading();
    // Faces follow the shading setting, the styled edges the edge display lists.
    const bool variant = geometry == BatchGeometry::Faces
                             ? smooth
                             : static_cast<const ZRBaseGeoNode*>(geo)->DrawsFromEdgeList();
    if (slot.state != Slot::State::Unknown && slot.placementStamp == placement->ChangeStamp() &&
        slot.geometry == geo && slot.geometryStamp == geo->ChangeStamp() && slot.variant == variant)
        return slot.state == Slot::State::Built;

    slot.placementStamp = placement->ChangeStamp();
    slot.geometry = geo;
    slot.geometryStamp = geo->ChangeStamp();
    slot.variant = variant;
    for (ColorKey& key : slot.colors)
        key.valid = false;
    slot.count = 0;
    slot.indexCount = 0;
    m_bRebuiltThisWalk = true;
    ++m_nLastBuilt;

    static std::vector<float> made;
    static std::vector<std::uint32_t> madeIndices;
    made.clear();
    madeIndices.clear();
    Placing placing;
    bool ok = placing.Set(placement->Mat());
    if (ok && geometry == BatchGeometry::Faces)
    {
        ok = solid && FaceVertices(placing, *static_cast<const ZRSolidNode*>(geo), smooth, made,
                                   madeIndices);
    }
    else if (ok)
    {
        const auto* node = static_cast<const ZRBaseGeoNode*>(geo);
        unsigned count = 0;
        ZRBaseEdge** edges = solid ? static_cast<const ZRSolidNode*>(geo)->GetEdgeArray(count)
                                   : static_cast<const ZRLooseLineNode*>(geo)->GetEdgeArray(count);
        static std::vector<const ZRBaseEdge*> drawn;
        drawn.clear();
        ok = EdgeList(*node, edges, count, solid, geometry, variant, drawn);
        // Lines share the node's corners; wire-frame lines keep a vertex per end, since each
        // edge takes the colour of its class.
        IndexedVertices corners(madeIndices);
        for (const ZRBaseEdge* edge : drawn)
            for (unsigned corner : {edge->Vert1Idx(), edge->Vert2Idx()})
            {
                if (geometry == BatchGeometry::WireEdges)
                {
                    madeIndices.push_back(static_cast<std::uint32_t>(made.size() / 3));
                    placing.Point(*node->GetVert(corner), made);
                }
                else
                    corners.Use(corner, nullptr,
                                [&] { placing.Point(*node->GetVert(corner), made); });
            }
    }
    if (!ok)
    {
        slot.state = Slot::State::Refused;
        return false;
    }

    Store& store = m_stores[g];
    const size_t fpv = static_cast<size_t>(FloatsPerVertex(geometry));
    const size_t n = made.size() / fpv;
    if (n > static_cast<size_t>(slot.room))
    {
        store.waste += static_cast<size_t>(slot.room);
        slot.first = static_cast<int>(store.used);
        slot.room = static_cast<int>(n);
        store.used += n;
        if (store.vertices.size() < store.used * fpv)
        {
            // Grown by half again, so that placements added one by one do not copy the
            // whole store each time.
            const size_t room = std::max(store.used, store.vertices.size() / fpv * 3 / 2);
            store.vertices.resize(room * fpv);
            for (ColorStore& set : store.colorSets)
                set.values.resize(room * 4);
        }
    }
    const size_t ni = madeIndices.size();
    if (ni > static_cast<size_t>(slot.indexRoom))
    {
        store.indexWaste += static_cast<size_t>(slot.indexRoom);
        slot.indexFirst = static_cast<int>(store.indexUsed);
        slot.indexRoom = static_cast<int>(ni);
        store.indexUsed += ni;
        if (store.indices.size() < store.indexUsed)
            store.indices.resize(std::max(store.indexUsed, store.indices.size() * 3 / 2));
    }
    const size_t first = static_cast<size_t>(slot.first);
    std::copy(made.begin(), made.end(), store.vertices.begin() + first * fpv);
    const size_t indexFirst = static_cast<size_t>(slot.indexFirst);
    for (size_t i = 0; i < ni; ++i)
        store.indices[indexFirst + i] = madeIndices[i] + static_cast<std::uint32_t>(first);
    slot.count = static_cast<int>(n);
    slot.indexCount = static_cast<int>(ni);
    slot.state = Slot::State::Built;
    Mark(store.dirtyLo, store.dirtyHi, first, n);
    Mark(store.indexLo, store.indexHi, indexFirst, ni);
    return true;
}

void PlacementBatches::WriteColors(Entry& entry, BatchGeometry geometry, int colorSet,
                                   const ZRColor& color)
{
    const int g = static_cast<int>(geometry);
    Slot& slot = entry.slots[g];
    ColorStore& set = ColorSet(geometry, colorSet);
    const size_t first = static_cast<size_t>(slot.first);
    const size_t n = static_cast<size_t>(slot.count);
    float* out = set.values.data() + first * 4;
    const auto* solid = IsExactly<ZRSolidNode>(slot.geometry)
                            ? static_cast<const ZRSolidNode*>(slot.geometry)
                            : nullptr;
    if (geometry == BatchGeometry::WireEdges && solid != nullptr)
    {
        // Each edge in the colour of its class; the wire geometry holds every edge in order.
        unsigned count = 0;
        ZRBaseEdge** edges = solid->GetEdgeArray(count);
        for (unsigned i = 0; i < count && (i * 2 + 1) < n; ++i)
        {
            const ZRColor& c = edges[i]->ClassColor();
            for (int end = 0; end < 2; ++end, out += 4)
            {
                out[0] = c.r;
                out[1] = c.g;
                out[2] = c.b;
                out[3] = 1.0f;
            }
        }
    }
    else
    {
        for (size_t i = 0; i < n; ++i, out += 4)
        {
            out[0] = color.r;
            out[1] = color.g;
            out[2] = color.b;
            out[3] = color.a;
        }
    }
    const auto index = static_cast<size_t>(colorSet);
    if (slot.colors.size() <= index)
        slot.colors.resize(index + 1);
    SetKey(slot.colors[index].rgba, color);
    slot.colors[index].valid = true;
    Mark(set.lo, set.hi, first, n);
    m_bRebuiltThisWalk = true;
}

void PlacementBatches::Walk(ZRNodeList& list, const std::vector<ZRBaseNode*>& group,
                            ZRViewInfo* view, const BatchPass& pass, BatchSink& sink,
                            unsigned frame)
{
    m_nLastBatched = 0;
    m_nLastBuilt = 0;
    m_bRebuiltThisWalk = false;
    if (!StructureValid(list))
        Flatten(list);
    const BatchGeometry geometry = pass.geometry;
    const int g = static_cast<int>(geometry);
    Store& store = m_stores[g];
    const int colorSet = pass.colorSet > 0 ? pass.colorSet : 0;
    CheckSettings(geometry);
    Compact(store, geometry);

    std::vector<int> firsts;
    std::vector<int> counts;
    BatchLineState lines;
    ZRColor uniform;
    bool haveUniform = false;
    const auto flush = [&]
    {
        if (firsts.empty())
            return;
        sink.DrawRanges(firsts, counts, lines,
                        pass.colors == BatchPass::Colors::Uniform ? &uniform : nullptr);
        firsts.clear();
        counts.clear();
    };
    const auto leave = [&](ZRBaseNode* node, ZRBaseNode* top)
    {
        flush();
        sink.DrawNode(node, top);
    };

    const long topCount = static_cast<long>(m_tops.size());
    const long step = pass.reverse ? -1 : 1;
    long cursor = pass.reverse ? topCount - 1 : 0;
    bool lost = false;
    const size_t groupSize = group.size();
    for (size_t k = 0; k < groupSize; ++k)
    {
        ZRBaseNode* node = group[pass.reverse ? groupSize - 1 - k : k];
        if (node == nullptr)
            continue;
        // The group holds the list's nodes in its order: the next match is the node's place.
        long found = -1;
        for (long i = cursor; !lost && i >= 0 && i < topCount; i += step)
            if (m_tops[static_cast<size_t>(i)].node == node)
            {
                found = i;
                break;
            }
        if (found < 0)
        {
            // Not of this list after all: the rest goes its own way, without searching again.
            lost = true;
            leave(node, node);
            continue;
        }
        cursor = found + step;
        const Top& top = m_tops[static_cast<size_t>(found)];
        if (!top.batchable || (pass.canBatch && !pass.canBatch(node)))
        {
            leave(node, node);
            continue;
        }
        for (unsigned e = top.firstEntry; e < top.firstEntry + top.entryCount; ++e)
        {
            Entry& entry = m_entries[e];
            if (entry.placement == nullptr)
            {
                leave(entry.node, node);
                continue;
            }
            ZRBaseReferencedNode* geo = entry.placement->RefGeoNode();
            if (geo == nullptr)
                continue; // a placement of nothing draws nothing
            const bool solid = IsExactly<ZRSolidNode>(geo);
            const bool loose = IsExactly<ZRLooseLineNode>(geo);
            if ((!solid && !loose) || (pass.keepOwn && pass.keepOwn(entry.placement)))
            {
                leave(entry.node, node);
                continue;
            }
            ZRColor color;
            StyleKind kind = StyleKind::None;
            BatchLineState lineState;
            if (geometry == BatchGeometry::Faces && pass.placementColor)
            {
                if (!solid)
                    continue;
                const BatchChoice choice = pass.placementColor(entry.placement, color);
                if (choice == BatchChoice::Skip)
                    continue;
                kind = choice == BatchChoice::Batch && !ZRDisplayInterface::m_bHiLight
                           ? StyleKind::Plain
                           : StyleKind::Special;
            }
            else if (geometry == BatchGeometry::Faces)
            {
                FaceStyle style;
                if (!solid ||
                    !static_cast<ZRSolidNode*>(geo)->GetFaceStyle(view, entry.placement, style))
                    continue; // loose lines have no faces; some placements draw none
                kind = ZRDisplayInterface::m_bHiLight ? StyleKind::Special : style.Kind();
                color = Opaque(style.color);
            }
            else
            {
                EdgeStyle style;
                if (solid)
                    static_cast<ZRSolidNode*>(geo)->GetEdgeStyle(view, entry.placement, style);
                else
                    static_cast<ZRLooseLineNode*>(geo)->GetEdgeStyle(view, entry.placement, style);
                kind = ZRDisplayInterface::m_bHiLight ? StyleKind::Special : style.Kind();
                // Wire-frame colours by class belong to solids in render mode 0 only.
                if (style.classColors != (geometry == BatchGeometry::WireEdges && solid))
                    kind = StyleKind::Special;
                color = Opaque(style.color);
                lineState.width = style.width;
                if (style.HasStipple())
                {
                    lineState.stippleFactor = style.stippleFactor;
                    lineState.stipplePattern = style.stipplePattern;
                }
            }
            if (kind == StyleKind::Special || !Build(entry, geometry, view))
            {
                leave(entry.node, node);
                continue;
            }
            Slot& slot = entry.slots[g];
            if (slot.indexCount == 0)
                continue;
            if (pass.colors == BatchPass::Colors::PerVertex)
            {
                const auto set = static_cast<size_t>(colorSet);
                if (slot.colors.size() <= set || !slot.colors[set].valid ||
                    !SameKey(slot.colors[set].rgba, color))
                    WriteColors(entry, geometry, colorSet, color);
            }
            else if (pass.colors == BatchPass::Colors::Uniform)
            {
                if (!haveUniform || uniform != color)
                {
                    flush();
                    uniform = color;
                    haveUniform = true;
                }
            }
            if (lineState != lines)
            {
                flush();
                lines = lineState;
            }
            ++m_nLastBatched;
            ++m_nBatchedTotal;
            if (!firsts.empty() && firsts.back() + counts.back() == slot.indexFirst)
                counts.back() += slot.indexCount;
            else
            {
                firsts.push_back(slot.indexFirst);
                counts.push_back(slot.indexCount);
            }
        }
    }
    flush();
    if (m_bRebuiltThisWalk && frame != m_nLastRebuildFrame)
    {
        ++m_nRebuilds;
        m_nLastRebuildFrame = frame;
    }
}

} // namespace zrdisplay
