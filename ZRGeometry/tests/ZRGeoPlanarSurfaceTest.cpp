// Scope: planar surface entities: the kind and the four integers through the stream and into
// the node, the block that reading always makes, and copies.
#include "GeoStreamSupport.h"

#include "ZRDisplayInterface.h"
#include "ZRGeoPlanarSurface.h"
#include "ZRModmat.h"
#include "ZRPlanarSurfaceNode.h"
#include "ZRSpline.h"

#include <gtest/gtest.h>

#include <memory>

using zr::test::Bytes;

namespace
{
TEST(ZRGeoPlanarSurface, TheFourIntegersRoundTripAsSixteenBytes)
{
    ZRPoint3D corners[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    int four[4] = {1, 2, 3, 4};
    ZRGeoPlanarSurface surface(nullptr, 2, 2, four, corners, 7);
    zr::test::GeoStreamFile file;
    const Bytes bytes = file.Store(surface);
    ASSERT_EQ(bytes.size(), 12u + 6 + 16 + 4 * 24);
    EXPECT_EQ(Bytes(bytes.begin() + 18, bytes.begin() + 34),
              (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
    ZRGeoPlanarSurface back;
    file.Load(back);
    EXPECT_EQ(back.Kind(), 7);
    ASSERT_NE(back.Integers(), nullptr);
    EXPECT_EQ(*back.Integers(), (ZRGeoPlanarSurface::Block{1, 2, 3, 4}));
    EXPECT_EQ(back.Grid()->QueryPoints()[3], corners[3]);

    // Without a block zeros are written, and reading makes a block of them.
    ZRGeoPlanarSurface bare(nullptr, 2, 2, nullptr, corners, 0);
    EXPECT_EQ(bare.Integers(), nullptr);
    file.Write(bare);
    ZRGeoPlanarSurface zeros;
    file.Load(zeros);
    ASSERT_NE(zeros.Integers(), nullptr);
    EXPECT_EQ(*zeros.Integers(), (ZRGeoPlanarSurface::Block{0, 0, 0, 0}));

    std::unique_ptr<ZRGeoBase> copy(surface.Duplicate(nullptr, true));
    EXPECT_EQ(*static_cast<ZRGeoPlanarSurface*>(copy.get())->Integers(), *surface.Integers());
}

TEST(ZRGeoPlanarSurface, DrawsAPlanarSurfaceNode)
{
    ZRDisplayInterface display;
    ZRPoint3D corners[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    int four[4] = {1, 0, 1, 0};
    ZRGeoPlanarSurface surface(nullptr, 2, 2, four, corners, 3);
    surface.Generate(display, nullptr, ZRModmat(), 0.0, nullptr, false);
    auto* node = dynamic_cast<ZRPlanarSurfaceNode*>(surface.GetDisplayNode());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Closure(), 3);
    EXPECT_TRUE(node->HasEdgeVisibility());
    EXPECT_EQ(node->GetKnots(), (std::vector<float>{0, 0, 0, 0, 1, 1, 1, 1}));
}
} // namespace
