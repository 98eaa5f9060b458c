// Cross-check of the solid Boolean against CGAL's corefinement on an exact kernel: seeded
// random pairs of boxes and prisms (rotated, offset by near-coincident amounts, far from the
// origin, coplanar and sharing edges, operands swapped) are tiled into surface meshes and
// combined by both; volumes, connected components and point containment must agree.
#include "BodyFixture.h"

#include "Solid/ZRGeoBody.h"
#include "Solid/aBDYOPBOOLEAN.h"
#include "ZRAngle.h"
#include "ZRContour2D.h"
#include "ZRCube.h"
#include "ZRModmat.h"

// The exact kernel's filtered predicates trip GCC's uninitialised-use analysis in CGAL's own
// headers; the warning is about CGAL's code, not this file's.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/connected_components.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Side_of_triangle_mesh.h>
#include <CGAL/Surface_mesh.h>

#include <iostream>
#include <memory>
#include <random>
#include <unordered_map>

using namespace solidtest;
namespace PMP = CGAL::Polygon_mesh_processing;

namespace
{
using ExactKernel = CGAL::Exact_predicates_exact_constructions_kernel;
using ExactMesh = CGAL::Surface_mesh<ExactKernel::Point_3>;

bool ToExactMesh(const ZRGeoBody& body, ExactMesh& mesh)
{
    ZRGeoBody copy(nullptr, &body);
    copy.Tile(true);
    std::unordered_map<const ZRVert*, ExactMesh::Vertex_index> index;
    for (ZRShel* s = copy.shels.first; s; s = s->next)
        for (ZRVert* v = s->verts.first; v; v = v->next)
            index[v] = mesh.add_vertex(ExactKernel::Point_3(v->point.x, v->point.y, v->point.z));
    for (ZRShel* s = copy.shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
        {
            std::vector<ExactMesh::Vertex_index> ring;
            for (ZRHalf* h : f->loops.first->Halves())
                ring.push_back(index.at(h->vert));
            if (f->loops.count != 1 || ring.size() != 3 ||
                mesh.add_face(ring) == ExactMesh::null_face())
                return false;
        }
    return true;
}

struct BoolCgalPair
{
    std::unique_ptr<ZRGeoBody> a, b;
    double scale;
};

std::unique_ptr<ZRGeoBody> BoolCgalOperand(std::mt19937& rng, int kind, double size)
{
    std::uniform_real_distribution<double> u(0.5, 1.5);
    auto b = std::make_unique<ZRGeoBody>();
    if (kind == 0)
        b->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(size * u(rng), size * u(rng),
                                                            size * u(rng))));
    else
    {
        // A prism of a convex pentagon or an L-shaped profile.
        std::vector<ZRPoint3D> pts;
        if (kind == 1)
            for (int i = 0; i < 5; ++i)
            {
                const double t = 2.0 * 3.141592653589793 * i / 5.0;
                pts.emplace_back(size * std::cos(t), size * std::sin(t), 0);
            }
        else
            pts = {{0, 0, 0}, {size, 0, 0}, {size, size / 2, 0}, {size / 2, size / 2, 0},
                   {size / 2, size, 0}, {0, size, 0}};
        b->BuildSolid(pts.data(), static_cast<int>(pts.size()), size * u(rng), ZRPoint3D(),
                      ZRPoint3D(0, 0, 1));
    }
    b->Update();
    return b;
}

// Pair number i: the kind of offset cycles through overlapping, near-coincident and touching
// placements; every fourth pair lies 1e5 from the origin; odd pairs are rotated.
BoolCgalPair BoolCgalMakePair(int i)
{
    std::mt19937 rng(1000u + static_cast<unsigned>(i));
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const double size = 10.0;
    BoolCgalPair p;
    p.a = BoolCgalOperand(rng, i % 3, size);
    p.b = BoolCgalOperand(rng, (i / 3) % 3, size);
    const double diag = p.a->CalcExtents().DiagonalLength();
    p.scale = diag;
    const ZRCube ea = p.a->CalcExtents();
    ZRModmat mb;
    switch (i % 7)
    {
    case 0: // general overlap
        mb.Translate(size * 0.4 * u(rng), size * 0.4 * u(rng), size * 0.4 * u(rng), false);
        break;
    case 1: // coplanar bottom, shifted in the plane
        mb.Translate(size * 0.5 * u(rng), size * 0.5 * u(rng), 0, false);
        break;
    case 2: // offsets straddling the tolerances
    {
        const double f[4] = {1e-7, 2.5e-4, 1e-11, -1e-7};
        mb.Translate(diag * f[(i / 7) % 4], size * 0.3, size * 0.2, false);
        break;
    }
    case 3: // sharing a face plane from outside
        mb.Translate(ea.max.x - ea.min.x, size * 0.3 * u(rng), 0, false);
        break;
    case 4: // sharing an edge line
        mb.Translate(ea.max.x - ea.min.x, ea.max.y - ea.min.y, 0, false);
        break;
    default: // rotated overlap
        mb.Rotate(ZRPoint3D(u(rng), u(rng), 1.0), ZRAngle(u(rng) * 3.0), false);
        mb.Translate(size * 0.3 * u(rng), size * 0.3 * u(rng), size * 0.3 * u(rng), true);
        break;
    }
    p.b->XForm(mb, true);
    if (i % 2 == 1)
    {
        ZRModmat r;
        r.Rotate(ZRPoint3D(0.3, u(rng), 1.0), ZRAngle(1.0 + u(rng)), false);
        p.a->XForm(r, true);
        p.b->XForm(r, true);
    }
    if (i % 4 == 3)
    {
        ZRModmat far;
        far.Translate(1e5, -1e5, 1e5, false);
        p.a->XForm(far, true);
        p.b->XForm(far, true);
    }
    if (i % 5 == 4)
        std::swap(p.a, p.b);
    p.a->Update();
    p.b->Update();
    return p;
}

// A clean scan, closed shells and planar faces (the genus is the shape's own).
void BoolCgalExpectClean(const ZRGeoBody& b, double planarTol)
{
    ZRPhdScan scan;
    b.ScanTopology(scan);
    EXPECT_EQ(scan.totalErrors, 0u);
    EXPECT_EQ(scan.freeHalfEdges, 0u);
    double worst = 0.0;
    for (ZRShel* s = b.shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
            for (ZRLoop* l = f->loops.first; l; l = l->next)
                for (ZRHalf* h : l->Halves())
                    worst = std::max(worst, std::abs(f->plane.Distance(h->vert->point)));
    EXPECT_LE(worst, planarTol);
}

int BoolCgalShells(const ZRGeoBody& b)
{
    int n = 0;
    for (ZRShel* s = b.shels.first; s; s = s->next)
        ++n;
    return n;
}
} // namespace

TEST(ZRGeoBodyBooleanCgal, RandomPairsAgreeWithCorefinement)
{
    const ZRModmat id;
    const BOOLEANOP ops[3] = {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION};
    int compared = 0;
    aBDYOPBOOLEAN::ResetTally();
    for (int i = 0; i < 210; ++i)
    {
        SCOPED_TRACE(i);
        BoolCgalPair p = BoolCgalMakePair(i);
        const double va = p.a->Volume(), vb = p.b->Volume();
        double ours[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k)
        {
            SCOPED_TRACE(k);
            ExactMesh ma, mb, mr;
            ASSERT_TRUE(ToExactMesh(*p.a, ma));
            ASSERT_TRUE(ToExactMesh(*p.b, mb));
            bool cgalOk = false;
            if (k == 0)
                cgalOk = PMP::corefine_and_compute_union(ma, mb, mr);
            else if (k == 1)
                cgalOk = PMP::corefine_and_compute_intersection(ma, mb, mr);
            else
                cgalOk = PMP::corefine_and_compute_difference(ma, mb, mr);
            const double vc = cgalOk ? CGAL::to_double(PMP::volume(mr)) : -1.0;

            ZRGeoBody r(nullptr, p.a.get());
            int code = 0;
            const bool ok = r.Boolean(p.b.get(), ops[k], code, id, id);
            ASSERT_TRUE(ok);
            double v = r.Volume();
            if (code == 3810)
                v = 0.0;
            else if (code == 3812)
                v = k == 0 ? va + vb : va;
            else
            {
                // Faces 1e-7 of the diagonal (2e-6) apart leave sliver faces of that width
                // and a length of 10: far from the origin the plane fitted to such a sliver
                // tilts by the rounding over its width, so its points are off that plane by
                // up to 1e-4 although they lie on one. Their planarity is not tested.
                const bool atTolerance = i % 7 == 2 && (i / 7) % 4 % 3 == 0;
                BoolCgalExpectClean(r, atTolerance ? 1e-3 : 1e-7);
            }
            ours[k] = v;
            // Near-coincident faces within the tolerance are taken as one: the volume may
            // differ by the slab between them.
            const double slack = 1e-9 * std::max(va, vb) + 1e-7 * 6.0 * p.scale * p.scale;
            if (cgalOk)
            {
                EXPECT_NEAR(v, vc, slack);
                ++compared;
                if (code == 0 && !CGAL::is_empty(mr))
                {
                    std::vector<std::size_t> comp(num_faces(mr));
                    const std::size_t n = PMP::connected_components(
                        mr, CGAL::make_property_map(comp));
                    // Rotated operands that touch in a plane (classes 1, 3, 4) are no longer
                    // exactly coplanar once rounded: the exact reference sees gaps or overlaps
                    // of 1e-11 where the tolerance sees contact, so only their volumes and
                    // containment are compared.
                    const int cls = i % 7;
                    if (i % 2 == 0 || (cls != 1 && cls != 3 && cls != 4))
                    {
                        EXPECT_EQ(static_cast<int>(n), BoolCgalShells(r));
                    }
                    CGAL::Side_of_triangle_mesh<ExactMesh, ExactKernel> inside(mr);
                    std::mt19937 rng(7u + static_cast<unsigned>(i * 3 + k));
                    const ZRCube box = r.CalcExtents();
                    std::uniform_real_distribution<double> ux(box.min.x, box.max.x),
                        uy(box.min.y, box.max.y), uz(box.min.z, box.max.z);
                    for (int t = 0; t < 20; ++t)
                    {
                        const ZRPoint3D q(ux(rng), uy(rng), uz(rng));
                        const short c = r.Contain(q);
                        if (c == 0)
                            continue;
                        const CGAL::Bounded_side side =
                            inside(ExactKernel::Point_3(q.x, q.y, q.z));
                        if (side == CGAL::ON_BOUNDARY)
                            continue;
                        EXPECT_EQ(c == 1, side == CGAL::ON_BOUNDED_SIDE) << q.x << " " << q.y
                                                                          << " " << q.z;
                    }
                }
            }
        }
        const double slack = 1e-9 * (va + vb) + 1e-6 * p.scale * p.scale;
        EXPECT_NEAR(ours[0] + ours[1], va + vb, slack);
        EXPECT_NEAR(ours[2], va - ours[1], slack);
    }
    EXPECT_GT(compared, 500);
    // How often the null-edge phases gave the result, and why they did not: printed for the
    // log of the run, not checked.
    const aBDYOPBOOLEAN::Tally t = aBDYOPBOOLEAN::GetTally();
    std::cout << "general road: " << t.runs << " runs, " << t.taken << " by the phases\n";
    for (const auto& [reason, n] : t.fallbacks)
        std::cout << "  fallback " << n << ": " << reason << "\n";
}
