// Scope: point entities: the stored point, extents, copies, the refused transforms, the point
// node and the stream form.
#include "GeoStreamSupport.h"

#include "ZRDisplayInterface.h"
#include "ZRGeoPoint.h"
#include "ZRModmat.h"
#include "ZRPointNode.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(ZRGeoPoint, KeepsItsPointThroughCopiesAndStreams)
{
    const ZRPoint3D p(1, 2, 3);
    ZRGeoPoint point(nullptr, &p, nullptr);
    EXPECT_EQ(point.CalcExtents().min, p);
    EXPECT_EQ(point.CalcExtents().max, p);
    std::unique_ptr<ZRGeoBase> copy(point.Duplicate(nullptr, true));
    std::unique_ptr<ZRGeoBase> empty(point.Duplicate(nullptr, false));
    EXPECT_EQ(static_cast<ZRGeoPoint*>(copy.get())->GetPoint(), p);
    EXPECT_EQ(static_cast<ZRGeoPoint*>(empty.get())->GetPoint(), ZRPoint3D(0, 0, 0));

    ZRModmat move;
    move.Translate(5, 0, 0, false);
    EXPECT_FALSE(point.XForm(move, false));
    EXPECT_EQ(point.GetPoint(), p);

    zr::test::GeoStreamFile file;
    EXPECT_EQ(file.Store(point).size(), 12u + 24);
    ZRGeoPoint back;
    file.Load(back);
    EXPECT_EQ(back.GetPoint(), p);
    EXPECT_EQ(back.CalcExtents().max, p);
}

TEST(ZRGeoPoint, DrawsAPointNode)
{
    ZRDisplayInterface display;
    const ZRPoint3D p(1, 2, 3);
    ZRGeoPoint point(nullptr, &p, nullptr);
    point.Generate(display, nullptr, ZRModmat(), 0.0, nullptr, false);
    auto* node = dynamic_cast<ZRPointNode*>(point.GetDisplayNode());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetPoint(), p);
    EXPECT_EQ(node->RefCount(), 1);
}
} // namespace
