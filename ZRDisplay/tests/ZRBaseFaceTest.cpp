// Faces: tessellation of loops with holes and crossings, areas, copies and texture mapping.
#include "ZRBaseFace.h"

#include "ZRBaseFacet.h"
#include "ZRCube.h"
#include "ZRMaterial.h"
#include "ZRNodeInfo.h"
#include "ZRNodeTestSupport.h"
#include "ZRPoint2D.h"
#include "ZRSolidNode.h"

#include <gtest/gtest.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <random>

namespace
{

using zrdisplaytest::BuildFaceNode;
using zrdisplaytest::Loop;

constexpr unsigned kTriangles = 4; // GL_TRIANGLES

const ZRPoint3D kUp(0, 0, 1);

double TriangleArea(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c)
{
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
}

// Sum of the triangle areas of the node's face; every facet must be a list of triangles.
double TessellatedArea(const ZRSolidNode& node, std::vector<ZRPoint3D>* centroids = nullptr)
{
    const ZRBaseFace* face = node.GetFace(0);
    double sum = 0;
    for (int f = 0; f < face->GetNoFacets(); ++f)
    {
        const ZRBaseFacet* facet = face->GetFacet(f);
        EXPECT_EQ(facet->m_nType, kTriangles);
        EXPECT_EQ(facet->m_nNoVerts % 3, 0u);
        for (unsigned k = 0; k + 2 < facet->m_nNoVerts; k += 3)
        {
            const ZRPoint3D& a = *node.GetVert(facet->m_ppVerts[k]->m_nVertIdx);
            const ZRPoint3D& b = *node.GetVert(facet->m_ppVerts[k + 1]->m_nVertIdx);
            const ZRPoint3D& c = *node.GetVert(facet->m_ppVerts[k + 2]->m_nVertIdx);
            sum += TriangleArea(a, b, c);
            if (centroids)
                centroids->push_back((a + b + c) / 3.0);
        }
    }
    return sum;
}

Loop Square(double x0, double y0, double x1, double y1, bool counterClockwise)
{
    Loop loop = {ZRPoint3D(x0, y0, 0), ZRPoint3D(x1, y0, 0), ZRPoint3D(x1, y1, 0),
                 ZRPoint3D(x0, y1, 0)};
    if (!counterClockwise)
        std::reverse(loop.begin(), loop.end());
    return loop;
}

TEST(ZRBaseFace, SquareWithHoleInEitherOrientation)
{
    for (bool innerCcw : {true, false})
    {
        auto node = BuildFaceNode({Square(0, 0, 10, 10, true), Square(2, 3, 6, 8, innerCcw)}, kUp);
        std::vector<ZRPoint3D> centroids;
        EXPECT_NEAR(TessellatedArea(*node, &centroids), 100.0 - 20.0, 1e-9) << innerCcw;
        ASSERT_FALSE(centroids.empty());
        for (const ZRPoint3D& c : centroids)
            EXPECT_FALSE(c.x > 2 && c.x < 6 && c.y > 3 && c.y < 8) << c.x << " " << c.y;
        const ZRBaseFace* face = node->GetFace(0);
        // No crossings: the facet vertices are the added ones.
        EXPECT_EQ(face->GetNoFacetVerts(), 8);
        EXPECT_EQ(node->GetNoVerts(), 8u);
        // The area and extents are the outer loop's.
        EXPECT_NEAR(face->GetArea(), 100.0, 1e-9);
        EXPECT_EQ(face->GetExtents().max.x, 10.0);
        const int* loops = face->GetLoopIndices();
        int expected[] = {0, 1, 2, 3, -1, 4, 5, 6, 7, -1, -1};
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(loops[i], expected[i]) << i;
        EXPECT_EQ(face->Key(), 7u);
        EXPECT_EQ(face->GetNormal().z, 1.0);
    }
}

TEST(ZRBaseFace, CrossingLoopsAddCombinedVertices)
{
    auto node = BuildFaceNode({Square(0, 0, 4, 4, true), Square(2, 2, 6, 6, true)}, kUp);
    const ZRBaseFace* face = node->GetFace(0);
    EXPECT_EQ(face->GetNoFacetVerts(), 8 + 2);
    ASSERT_EQ(node->GetNoVerts(), 10u);
    // The new points are where the edges cross.
    for (unsigned i = 8; i < 10; ++i)
    {
        const ZRPoint3D& p = *node->GetVert(i);
        EXPECT_TRUE((p.x == 4 && p.y == 2) || (p.x == 2 && p.y == 4)) << p.x << " " << p.y;
    }
    // Odd winding: the overlap is left open.
    EXPECT_NEAR(TessellatedArea(*node), 16.0 + 16.0 - 2 * 4.0, 1e-9);
    // Combined vertices carry a normal and a texture coordinate entry of their own.
    EXPECT_EQ(node->GetNoNormals(), 2u);
    EXPECT_EQ(node->GetNoTexCoords(), 2u);
}

TEST(ZRBaseFace, VertexInfoFillsTheNormalAndTexturePools)
{
    ZRSolidNode node;
    node.BeginNode();
    for (const ZRPoint3D& p : Square(0, 0, 1, 1, true))
        node.AddVert(p);
    node.EndVertList();
    node.BeginFaceList();
    ZRFaceInfo info(1, 2, &kUp);
    auto* face = new ZRBaseFace(&node, &info);
    node.AddFace(face);
    face->BeginFace();
    face->BeginLoop();
    ZRPoint2D uv(0.5, 0.25);
    ZRPoint3D n(0, 0, 1);
    ZRFacetVertInfo both(&uv, &n);
    ZRFacetVertInfo none;
    face->AddVert(0, &both);
    face->AddVert(1, &none);
    face->AddVert(2, nullptr);
    face->AddVert(3, &both);
    face->AddVert(99, &both); // not in the buffer: left out
    face->EndLoop();
    face->EndFace();
    node.EndFaceList();
    node.EndNode();
    EXPECT_EQ(face->GetNoFacetVerts(), 4);
    EXPECT_EQ(node.GetNoNormals(), 2u);
    EXPECT_EQ(node.GetNoTexCoords(), 2u);
    EXPECT_EQ(face->GetFacetVert(0)->m_nTexCoordIdx, 0u);
    EXPECT_EQ(face->GetFacetVert(1)->m_nTexCoordIdx, ZRBaseFacetVert::NoIndex);
    EXPECT_EQ(face->GetFacetVert(3)->m_nNormalIdx, 1u);
    EXPECT_EQ(face->Info(), 2u);
    ZRPoint3D origin(9, 9, 9);
    EXPECT_TRUE(node.GetFaceOrigin(0, origin));
    EXPECT_EQ(origin.z, 0.0);
    EXPECT_FALSE(node.GetFaceOrigin(0xFFFFFFFFu, origin));
    ZRPoint3D normal;
    EXPECT_TRUE(node.GetFaceNormal(0, normal));
    EXPECT_EQ(normal.z, 1.0);
}

TEST(ZRBaseFace, CopiedSolidKeepsItsOwnFacesAndFirstLoop)
{
    auto node = BuildFaceNode({Square(0, 0, 10, 10, true), Square(2, 2, 4, 4, false)}, kUp);
    ZRSolidNode copy(node.get());
    ASSERT_EQ(copy.GetNoFaces(), 1u);
    const ZRBaseFace* original = node->GetFace(0);
    const ZRBaseFace* face = copy.GetFace(0);
    EXPECT_NE(face, original);
    EXPECT_EQ(face->Node(), &copy);
    EXPECT_EQ(face->GetNoFacets(), original->GetNoFacets());
    EXPECT_EQ(face->GetNoFacetVerts(), original->GetNoFacetVerts());
    // Facets point at the copy's own facet vertices.
    for (int f = 0; f < face->GetNoFacets(); ++f)
        for (unsigned k = 0; k < face->GetFacet(f)->m_nNoVerts; ++k)
        {
            const ZRBaseFacetVert* v = face->GetFacet(f)->m_ppVerts[k];
            bool own = false;
            for (int i = 0; i < face->GetNoFacetVerts(); ++i)
                own = own || face->GetFacetVert(i) == v;
            EXPECT_TRUE(own);
        }
    const int* loops = face->GetLoopIndices();
    EXPECT_EQ(loops[3], 3);
    EXPECT_EQ(loops[4], -1);
    EXPECT_NEAR(TessellatedArea(copy), 96.0, 1e-9);
    node.reset();
    EXPECT_NEAR(copy.GetFace(0)->GetArea(), 100.0, 1e-9);
}

// Random star-shaped loops that overlap one another freely: by the odd winding rule the face
// is the set of points inside an odd number of loops, which is what Clipper's even-odd union
// gives. Coordinates are integers so that Clipper reads them exactly.
TEST(ZRBaseFace, RandomLoopsAgreeWithClipper)
{
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr double kScale = 1e6;
    int roundsWithCrossings = 0;
    for (int round = 0; round < 40; ++round)
    {
        std::vector<Loop> loops;
        ClipperLib::Paths paths;
        int count = 1 + round % 4;
        for (int l = 0; l < count; ++l)
        {
            double cx = l == 0 ? 0 : std::round(unit(random) * 600 - 300);
            double cy = l == 0 ? 0 : std::round(unit(random) * 600 - 300);
            double radius = l == 0 ? 1000 : 150 + 300 * unit(random);
            int n = 3 + static_cast<int>(unit(random) * 12);
            std::vector<double> angles;
            for (int i = 0; i < n; ++i)
                angles.push_back(unit(random) * 2 * M_PI);
            std::sort(angles.begin(), angles.end());
            Loop loop;
            ClipperLib::Path path;
            for (double a : angles)
            {
                double r = radius * (0.3 + 0.7 * unit(random));
                double x = std::round(cx + r * std::cos(a));
                double y = std::round(cy + r * std::sin(a));
                if (!loop.empty() && loop.back().x == x && loop.back().y == y)
                    continue;
                loop.emplace_back(x, y, 0);
                path.emplace_back(static_cast<ClipperLib::cInt>(x * kScale),
                                  static_cast<ClipperLib::cInt>(y * kScale));
            }
            if (l % 2)
                std::reverse(loop.begin(), loop.end());
            loops.push_back(loop);
            paths.push_back(path);
        }
        ClipperLib::Clipper clipper;
        clipper.AddPaths(paths, ClipperLib::ptSubject, true);
        ClipperLib::Paths solution;
        ASSERT_TRUE(clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftEvenOdd,
                                    ClipperLib::pftEvenOdd));
        double reference = 0;
        for (const auto& p : solution)
            reference += ClipperLib::Area(p);
        reference /= kScale * kScale;

        auto node = BuildFaceNode(loops, kUp);
        double area = TessellatedArea(*node);
        EXPECT_NEAR(area, reference, 1e-6 * reference + 1e-6) << "round " << round;
        size_t added = 0;
        for (const Loop& loop : loops)
            added += loop.size();
        if (node->GetNoVerts() > added)
            ++roundsWithCrossings;
    }
    // The loops must really cross, or the combine step goes untested.
    EXPECT_GT(roundsWithCrossings, 10);
}

TEST(ZRBaseFace, MappingSizesDropTheSmallestEdge)
{
    struct Case
    {
        ZRPoint3D size;
        double u, v;
    } cases[] = {
        {ZRPoint3D(2, 5, 3), 5, 3}, {ZRPoint3D(4, 1, 3), 4, 3}, {ZRPoint3D(4, 4, 1), 4, 4},
        {ZRPoint3D(2, 2, 2), 2, 2}, {ZRPoint3D(1, 2, 3), 2, 3}, {ZRPoint3D(3, 2, 1), 3, 2},
    };
    for (const Case& c : cases)
    {
        ZRCube box(ZRPoint3D(1, 1, 1), ZRPoint3D(1, 1, 1) + c.size);
        double u = 0, v = 0;
        ZRBaseFace::ComputeAutomaticMappingFactors(box, u, v);
        EXPECT_EQ(u, c.u) << c.size.x << c.size.y << c.size.z;
        EXPECT_EQ(v, c.v) << c.size.x << c.size.y << c.size.z;
    }
    // A cube keeps (dx, dy) even when dz differs by nothing.
    ZRCube cube(ZRPoint3D(0, 0, 0), ZRPoint3D(7, 7, 7));
    double u = 0, v = 0;
    ZRBaseFace::ComputeAutomaticMappingFactors(cube, u, v);
    EXPECT_EQ(u, 7.0);
    EXPECT_EQ(v, 7.0);
}

TEST(ZRBaseFace, AutomaticMappingDropsTheDominantAxis)
{
    const ZRPoint3D p(2, 3, 7);
    struct Case
    {
        ZRPoint3D normal;
        double u, v;
    } cases[] = {
        {ZRPoint3D(0, 0, 1), 2, 3},      {ZRPoint3D(0, 1, 0), 2, 7}, {ZRPoint3D(1, 1, 0), 3, 7},
        {ZRPoint3D(0, -1, 0), 2, 7},     {ZRPoint3D(1, 0, 1), 3, 7}, {ZRPoint3D(0, 1, 1), 2, 7},
        {ZRPoint3D(-1, 0.5, 0.5), 3, 7},
    };
    for (const Case& c : cases)
    {
        ZRPoint2D uv;
        ZRBaseFace::ComputeAutomaticMapping(uv, p, c.normal, nullptr, 4, 5);
        EXPECT_EQ(uv.x, c.u) << c.normal.x << " " << c.normal.y << " " << c.normal.z;
        EXPECT_EQ(uv.y, c.v) << c.normal.x << " " << c.normal.y << " " << c.normal.z;
    }
    // A material that fits to extents scales by the sizes; a mirrored one turns u round.
    ZRMaterial material;
    ZRPoint2D uv;
    ZRBaseFace::ComputeAutomaticMapping(uv, p, ZRPoint3D(0, 0, 1), &material, 4, 5);
    EXPECT_EQ(uv.x, 2.0);
    material.SetFitToExtents(true);
    ZRBaseFace::ComputeAutomaticMapping(uv, p, ZRPoint3D(0, 0, 1), &material, 4, 5);
    EXPECT_DOUBLE_EQ(uv.x, 0.5);
    EXPECT_DOUBLE_EQ(uv.y, 0.6);
    material.SetMirror(true);
    ZRBaseFace::ComputeAutomaticMapping(uv, p, ZRPoint3D(0, 0, 1), &material, 4, 5);
    EXPECT_DOUBLE_EQ(uv.x, -0.5);
    EXPECT_DOUBLE_EQ(uv.y, 0.6);
}

} // namespace
