// Scope: spline surface entities: the order and knots handed to the node by grid size, copies,
// extents and the stream form with damaged grids.
#include "GeoStreamSupport.h"

#include "CException.h"
#include "ZRDisplayInterface.h"
#include "ZRGeoSplineSurface.h"
#include "ZRModmat.h"
#include "ZRSpline.h"
#include "ZRSplineSurfaceNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using zr::test::Bytes;

namespace
{
std::vector<ZRPoint3D> Grid(short rows, short columns)
{
    std::vector<ZRPoint3D> pts;
    for (short r = 0; r < rows; ++r)
        for (short c = 0; c < columns; ++c)
            pts.emplace_back(c, r, r * c);
    return pts;
}

TEST(ZRGeoSplineSurface, OrderAndKnotsFollowTheGridSize)
{
    ZRDisplayInterface display;
    struct Case
    {
        short rows, columns, order;
    } cases[] = {{2, 5, 2}, {5, 2, 2}, {3, 3, 3}};
    for (const Case& c : cases)
    {
        std::vector<ZRPoint3D> pts = Grid(c.rows, c.columns);
        ZRGeoSplineSurface surface(nullptr, c.rows, c.columns, pts.data());
        surface.Generate(display, nullptr, ZRModmat(), 0.0, nullptr, false);
        auto* node = dynamic_cast<ZRSplineSurfaceNode*>(surface.GetDisplayNode());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Degree(), c.order);
        EXPECT_EQ(node->Rows(), c.rows);
        EXPECT_EQ(node->Columns(), c.columns);
        EXPECT_EQ(node->GetKnots(), (std::vector<float>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(node->GetPoints().size(), pts.size() * 3);
    }
}

TEST(ZRGeoSplineSurface, StreamsAndCopiesKeepTheGrid)
{
    std::vector<ZRPoint3D> pts = Grid(2, 3);
    ZRGeoSplineSurface surface(nullptr, 2, 3, pts.data());
    EXPECT_EQ(surface.CalcExtents().max, ZRPoint3D(2, 1, 2));
    EXPECT_FALSE(surface.XForm(ZRModmat(), false));
    std::unique_ptr<ZRGeoBase> copy(surface.Duplicate(nullptr, true));
    EXPECT_EQ(static_cast<ZRGeoSplineSurface*>(copy.get())->Grid()->QueryPoints()[5], pts[5]);

    zr::test::GeoStreamFile file;
    const Bytes bytes = file.Store(surface);
    EXPECT_EQ(bytes.size(), 12u + 4 + 6 * 24);
    ZRGeoSplineSurface back;
    file.Load(back);
    ASSERT_NE(back.Grid(), nullptr);
    EXPECT_EQ(back.Grid()->QueryNu(), 2);
    EXPECT_EQ(back.Grid()->QueryNv(), 3);
    EXPECT_EQ(back.Grid()->QueryPoints()[4], pts[4]);

    struct Case
    {
        const char* what;
        uint8_t rowsLow, rowsHigh;
        int cause;
    } cases[] = {
        {"negative rows", 0xFE, 0xFF, CArchiveException::genericException},
        {"rows beyond the bytes", 0x00, 0x40, CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
    {
        Bytes damaged = bytes;
        damaged[12] = c.rowsLow;
        damaged[13] = c.rowsHigh;
        file.Put(damaged);
        ZRGeoSplineSurface broken(nullptr, 2, 3, pts.data());
        try
        {
            file.Load(broken);
            ADD_FAILURE() << c.what;
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
        }
        EXPECT_EQ(broken.Grid(), nullptr) << c.what;
    }
}
} // namespace
