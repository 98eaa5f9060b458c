// Scope: the processor side of the batched drawing, without GL: which nodes of a pass are
// drawn from the buffers and which are handed back, in what order; the placed vertices and
// normals; strips that keep their winding; matrices GL would not treat as affine; what a
// change of a placement, a colour, a list or a group makes anew; and holes squeezed out.
#include "PlacementBatches.h"

#include "ZRBaseFace.h"
#include "ZRBaseFacet.h"
#include "ZRGroupNode.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRNodeTestSupport.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using zrdisplay::BatchGeometry;
using zrdisplay::BatchPass;
using zrdisplay::PlacementBatches;

// What a pass asked of its sink, one line per call: "ranges 0+36 36+72" or "node N in T".
class Recorder : public zrdisplay::BatchSink
{
public:
    void DrawRanges(const std::vector<int>& firsts, const std::vector<int>& counts,
                    const zrdisplay::BatchLineState&, const ZRColor*) override
    {
        std::string line = "ranges";
        for (size_t i = 0; i < firsts.size(); ++i)
            line += " " + std::to_string(firsts[i]) + "+" + std::to_string(counts[i]);
        calls.push_back(line);
    }
    void DrawNode(ZRBaseNode* node, ZRBaseNode* top) override
    {
        calls.push_back("node " + Name(node) + " in " + Name(top));
    }
    std::string Name(ZRBaseNode* node) const
    {
        for (const auto& [n, name] : names)
            if (n == node)
                return name;
        return "?";
    }

    std::vector<std::pair<ZRBaseNode*, std::string>> names;
    std::vector<std::string> calls;
};

// A placement class of its own: its drawing may differ, so it is never batched.
class OwnPlacement : public ZRTransformNode
{
public:
    using ZRTransformNode::ZRTransformNode;
};

ZRModmat Moved(double x, double y, double z)
{
    return ZRModmat(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1);
}

class PlacementBatchesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_box = zrdisplaytest::BuildBoxNode(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1)).release();
        // Held here as well, so that the box outlives the placements of each test.
        m_box->AddRef();
        m_view.m_eRenderMode = 3;
    }
    void TearDown() override
    {
        m_list.Clear(false);
        m_owned.clear();
        if (m_box->Release() <= 0)
            delete m_box;
    }

    ZRTransformNode* Place(const char* name, const ZRModmat& m = ZRModmat(),
                           ZRBaseReferencedNode* geo = nullptr, bool append = true)
    {
        auto node = std::make_unique<ZRTransformNode>(1u, m, 0.0, geo ? geo : m_box, nullptr,
                                                      ZRColor(0.5f, 0.5f, 0.5f, 0.0f));
        ZRTransformNode* raw = node.get();
        Own(std::move(node), name, append);
        return raw;
    }
    template <class T> T* Own(std::unique_ptr<T> node, const char* name, bool append = true)
    {
        T* raw = node.get();
        m_sink.names.emplace_back(raw, name);
        if (append)
            m_list.Append(raw);
        m_owned.push_back(std::move(node));
        return raw;
    }
    std::vector<ZRBaseNode*> All()
    {
        return std::vector<ZRBaseNode*>(m_list.begin(), m_list.end());
    }
    std::vector<std::string> Walk(const BatchPass& pass, std::vector<ZRBaseNode*> group = {})
    {
        m_sink.calls.clear();
        if (group.empty())
            group = All();
        m_list.Batches().Walk(m_list, group, &m_view, pass, m_sink, ++m_frame);
        return m_sink.calls;
    }
    static BatchPass Faces()
    {
        BatchPass pass;
        pass.geometry = BatchGeometry::Faces;
        pass.normals = true;
        return pass;
    }
    const std::vector<float>& FaceVertices()
    {
        return m_list.Batches().Vertices(BatchGeometry::Faces);
    }

    ZRSolidNode* m_box = nullptr;
    ZRViewInfo m_view;
    ZRNodeList m_list;
    std::vector<std::unique_ptr<ZRBaseNode>> m_owned;
    Recorder m_sink;
    unsigned m_frame = 0;
};

// A box is 6 faces of 2 triangles: 36 indices over 24 vertices (each face's corners shared
// by its two triangles).
constexpr int kBox = 36;
constexpr int kBoxCorners = 24;

TEST_F(PlacementBatchesTest, RunsOfPlacementsAreBatchedAndTheRestHandedBackInOrder)
{
    Place("a");
    auto* group = Own(std::make_unique<ZRGroupNode>(), "g");
    auto* b = new ZRTransformNode(2u, Moved(2, 0, 0), 0.0, m_box, nullptr, ZRColor());
    auto* own = new OwnPlacement(3u, Moved(4, 0, 0), 0.0, m_box, nullptr, ZRColor());
    auto* c = new ZRTransformNode(4u, Moved(6, 0, 0), 0.0, m_box, nullptr, ZRColor());
    for (ZRTransformNode* n : {b, static_cast<ZRTransformNode*>(own), c})
        group->Insert(n);
    m_sink.names.emplace_back(b, "b");
    m_sink.names.emplace_back(own, "own");
    m_sink.names.emplace_back(c, "c");
    Own(std::make_unique<OwnPlacement>(5u, ZRModmat(), 0.0, m_box, nullptr, ZRColor()), "x");
    Place("d", Moved(8, 0, 0));

    EXPECT_EQ((std::vector<std::string>{"ranges 0+72", "node own in g", "ranges 72+36",
                                        "node x in x", "ranges 108+36"}),
              Walk(Faces()));
    EXPECT_EQ(4u, m_list.Batches().LastBatched());
    EXPECT_EQ(4u, m_list.Batches().LastBuilt());

    // Met backwards, a group's placements keep their order; a node the pass does not batch
    // goes its own way whole.
    BatchPass back = Faces();
    back.reverse = true;
    back.canBatch = [group](ZRBaseNode* n) { return n != group; };
    EXPECT_EQ(
        (std::vector<std::string>{"ranges 108+36", "node x in x", "node g in g", "ranges 0+36"}),
        Walk(back));
    EXPECT_EQ(0u, m_list.Batches().LastBuilt());
}

TEST_F(PlacementBatchesTest, AGroupOfOtherNodesIsMetInListOrderAndAStrangerEndsTheSearch)
{
    Place("a");
    Place("b", Moved(2, 0, 0));
    Place("c", Moved(4, 0, 0));
    ZRTransformNode* stranger = Place("s", ZRModmat(), nullptr, false);
    ZRNodeList::iterator it = m_list.begin();
    ZRBaseNode* a = *it++;
    ZRBaseNode* b = *it++;
    ZRBaseNode* c = *it;
    // A pool skips hidden nodes: b is neither drawn nor made.
    EXPECT_EQ((std::vector<std::string>{"ranges 0+72"}), Walk(Faces(), {a, c}));
    EXPECT_EQ(2u, m_list.Batches().LastBuilt());
    // A node of another list: it and all after it go their own way.
    EXPECT_EQ((std::vector<std::string>{"ranges 0+36", "node s in s", "node b in b"}),
              Walk(Faces(), {a, stranger, b}));
}

TEST_F(PlacementBatchesTest, VerticesArePlacedAndNormalsTakeTheInverseTranspose)
{
    // Scaled by 2 along x, then moved: the +x face's normal shrinks to 0.5 (GL, without
    // GL_NORMALIZE, lights with the same vector).
    ZRModmat m(2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1);
    Place("a", m);
    Walk(Faces());
    const std::vector<float>& v = FaceVertices();
    ASSERT_GE(v.size(), static_cast<size_t>(kBoxCorners * 6));
    const std::vector<std::uint32_t>& indices = m_list.Batches().Indices(BatchGeometry::Faces);
    ASSERT_GE(indices.size(), static_cast<size_t>(kBox));
    for (int i = 0; i < kBox; ++i)
        EXPECT_LT(indices[static_cast<size_t>(i)], static_cast<std::uint32_t>(kBoxCorners));
    bool sawPlusX = false;
    for (int i = 0; i < kBoxCorners; ++i)
    {
        const float* p = &v[static_cast<size_t>(i) * 6];
        EXPECT_TRUE(p[0] == 10.0f || p[0] == 12.0f) << i;
        EXPECT_TRUE(p[1] == 20.0f || p[1] == 21.0f) << i;
        EXPECT_TRUE(p[2] == 30.0f || p[2] == 31.0f) << i;
        if (p[3] > 0.0f)
        {
            sawPlusX = true;
            EXPECT_EQ(0.5f, p[3]);
            EXPECT_EQ(12.0f, p[0]);
        }
    }
    EXPECT_TRUE(sawPlusX);
}

TEST_F(PlacementBatchesTest, LinesShareTheirCornersButWireFrameLinesKeepAVertexPerEnd)
{
    Place("a");
    BatchPass edges;
    edges.geometry = BatchGeometry::Edges;
    EXPECT_EQ((std::vector<std::string>{"ranges 0+24"}), Walk(edges));
    const PlacementBatches& batches = m_list.Batches();
    EXPECT_GE(batches.Vertices(BatchGeometry::Edges).size(), 8u * 3);
    EXPECT_LT(*std::max_element(batches.Indices(BatchGeometry::Edges).begin(),
                                batches.Indices(BatchGeometry::Edges).begin() + 24),
              8u);
    // In render mode 0 each edge has the colour of its class.
    m_view.m_eRenderMode = 0;
    edges.geometry = BatchGeometry::WireEdges;
    EXPECT_EQ((std::vector<std::string>{"ranges 0+24"}), Walk(edges));
    EXPECT_GE(batches.Vertices(BatchGeometry::WireEdges).size(), 24u * 3);
    EXPECT_EQ(23u, *std::max_element(batches.Indices(BatchGeometry::WireEdges).begin(),
                                     batches.Indices(BatchGeometry::WireEdges).begin() + 24));
}

TEST_F(PlacementBatchesTest, StripsAndFansBecomeTrianglesOfTheSameWinding)
{
    std::vector<ZRPoint3D> loop{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    ZRSolidNode* square = zrdisplaytest::BuildFaceNode({loop}, ZRPoint3D(0, 0, 1)).release();
    square->AddRef(); // kept over the placements of both cases
    ZRBaseFace* face = square->GetFace(0);
    ASSERT_GE(face->GetNoFacets(), 1);
    for (int k = 1; k < face->GetNoFacets(); ++k)
        face->GetFacet(k)->SetVerts(nullptr, 0);
    // The first facet made a strip over the loop's four corners: 0 1 3 2 gives two
    // counter-clockwise triangles, 0 1 3 and (turned round) 3 1 2; as a fan 0 1 2 3 gives
    // 0 1 2 and 0 2 3.
    ZRBaseFacet* facet = face->GetFacet(0);
    ZRBaseFacetVert* corner[4] = {};
    for (int i = 0; i < face->GetNoFacetVerts(); ++i)
        if (face->GetFacetVert(i)->m_nVertIdx < 4)
            corner[face->GetFacetVert(i)->m_nVertIdx] = face->GetFacetVert(i);
    ASSERT_TRUE(corner[0] && corner[1] && corner[2] && corner[3]);
    struct Case
    {
        unsigned type;
        std::vector<ZRBaseFacetVert*> verts;
    };
    for (const Case& c : {Case{5, {corner[0], corner[1], corner[3], corner[2]}},
                          Case{6, {corner[0], corner[1], corner[2], corner[3]}}})
    {
        facet->m_nType = c.type;
        facet->SetVerts(c.verts.data(), static_cast<unsigned>(c.verts.size()));
        square->DeleteGLCallList(); // the geometry changed
        m_list.Clear(false);
        m_owned.clear();
        Place("square", ZRModmat(), square);
        Walk(Faces());
        const std::vector<float>& v = FaceVertices();
        const std::vector<std::uint32_t>& index = m_list.Batches().Indices(BatchGeometry::Faces);
        ASSERT_GE(index.size(), 6u) << c.type;
        for (size_t t = 0; t < 2; ++t)
        {
            const float* a = &v[index[t * 3] * 6];
            const float* b = &v[index[t * 3 + 1] * 6];
            const float* d = &v[index[t * 3 + 2] * 6];
            const float cross = (b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]);
            EXPECT_GT(cross, 0.0f) << "type " << c.type << " triangle " << t;
        }
    }
    m_list.Clear(false);
    m_owned.clear();
    if (square->Release() <= 0)
        delete square;
}

TEST_F(PlacementBatchesTest, MatricesGLWouldNotTreatAsAffineAreLeftToTheNode)
{
    ZRModmat projective;
    projective.RowPtr(0)[3] = 0.1;
    ZRModmat flat(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    Place("p", projective);
    Place("f", flat);
    Place("ok", Moved(3, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"node p in p", "node f in f", "ranges 0+36"}),
              Walk(Faces()));
}

TEST_F(PlacementBatchesTest, OnlyWhatChangedIsMadeAnew)
{
    ZRTransformNode* a = Place("a");
    Place("b", Moved(2, 0, 0));
    Walk(Faces());
    PlacementBatches& batches = m_list.Batches();
    EXPECT_EQ(2u, batches.LastBuilt());
    EXPECT_EQ(1u, batches.RebuildCount());

    // Nothing changed: nothing made, nothing counted.
    Walk(Faces());
    EXPECT_EQ(0u, batches.LastBuilt());
    EXPECT_EQ(1u, batches.RebuildCount());

    // A new colour is written over the old one; the vertices stay.
    a->SetColor(ZRColor(0.25f, 0.5f, 0.75f, 0.0f));
    Walk(Faces());
    EXPECT_EQ(0u, batches.LastBuilt());
    EXPECT_EQ(2u, batches.RebuildCount());
    EXPECT_EQ(0.25f, batches.Colors(BatchGeometry::Faces)[0]);
    EXPECT_EQ(0.5f, batches.Colors(BatchGeometry::Faces)[kBox * 4]);

    // A moved placement: its vertices only, in their old place.
    *a = ZRTransformNode(1u, Moved(0, 5, 0), 0.0, m_box, nullptr, ZRColor());
    EXPECT_EQ((std::vector<std::string>{"ranges 0+72"}), Walk(Faces()));
    EXPECT_EQ(1u, batches.LastBuilt());
    EXPECT_EQ(3u, batches.RebuildCount());

    // A node added to the list, and one to a group: the others keep their vertices.
    Place("c", Moved(4, 0, 0));
    Walk(Faces());
    EXPECT_EQ(1u, batches.LastBuilt());
    auto* group = Own(std::make_unique<ZRGroupNode>(), "g");
    group->Insert(new ZRTransformNode(9u, Moved(6, 0, 0), 0.0, m_box, nullptr, ZRColor()));
    Walk(Faces());
    EXPECT_EQ(1u, batches.LastBuilt());
    group->Insert(new ZRTransformNode(9u, Moved(8, 0, 0), 0.0, m_box, nullptr, ZRColor()));
    EXPECT_EQ((std::vector<std::string>{"ranges 0+180"}), Walk(Faces()));
    EXPECT_EQ(1u, batches.LastBuilt());

    // The geometry itself changed: every placement of it again.
    m_box->DeleteGLCallList();
    Walk(Faces());
    EXPECT_EQ(5u, batches.LastBuilt());
}

TEST_F(PlacementBatchesTest, HolesLeftByRemovedPlacementsAreSqueezedOut)
{
    std::vector<ZRTransformNode*> placed;
    for (int i = 0; i < 600; ++i)
        placed.push_back(Place("p", Moved(i, 0, 0)));
    Walk(Faces());
    EXPECT_GE(FaceVertices().size(), static_cast<size_t>(600 * kBoxCorners * 6));
    for (int i = 0; i < 500; ++i)
        m_list.Remove(placed[static_cast<size_t>(i)]);
    // The walk that finds the holes squeezes them out before it draws.
    EXPECT_EQ((std::vector<std::string>{"ranges 0+3600"}), Walk(Faces()));
    EXPECT_EQ(static_cast<size_t>(100 * kBoxCorners * 6), FaceVertices().size());
    const std::vector<std::uint32_t>& indices = m_list.Batches().Indices(BatchGeometry::Faces);
    ASSERT_EQ(static_cast<size_t>(100 * kBox), indices.size());
    EXPECT_EQ(static_cast<std::uint32_t>(100 * kBoxCorners - 1),
              *std::max_element(indices.begin(), indices.end()));
    EXPECT_EQ(0u, m_list.Batches().LastBuilt());
}

} // namespace
