// Scope: the camera path's sampling: control cameras and curve cases per segment on open and
// cyclic paths, the straight two-camera path, a single camera, the sample count, and the
// samples against the uniform Catmull-Rom basis evaluated directly.
#include "FakeSceneDocument.h"

#include "ZRDrawCameraPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using zranno::test::SceneTest;

// The uniform Catmull-Rom point (tension one half) between p1 and p2.
ZRPoint3D CatmullRom(const ZRPoint3D& p0, const ZRPoint3D& p1, const ZRPoint3D& p2,
                     const ZRPoint3D& p3, double t)
{
    const double t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0 + (p2 - p0) * t + (p0 * 2.0 - p1 * 5.0 + p2 * 4.0 - p3) * t2 +
            (p1 * 3.0 - p0 - p2 * 3.0 + p3) * t3) *
           0.5;
}

void ExpectNear(const ZRPoint3D& got, const ZRPoint3D& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    EXPECT_NEAR(got.z, want.z, 1e-9) << what;
}

TEST(DrawCameraPathControlTest, ControlCamerasAndCasesPerSegment)
{
    const struct
    {
        int count, segment;
        bool cyclic;
        std::vector<int> indices;
        ZRCurveCatmull::ECase curveCase;
    } cases[] = {
        {3, 1, false, {0, 1, 2}, ZRCurveCatmull::eAfter},
        {3, 2, false, {0, 1, 2}, ZRCurveCatmull::eBefore},
        {2, 1, false, {0, 1}, ZRCurveCatmull::eNone},
        {4, 2, false, {0, 1, 2, 3}, ZRCurveCatmull::eBoth},
        {3, 0, true, {1, 2, 0, 1}, ZRCurveCatmull::eBoth},
        {3, 1, true, {2, 0, 1, 2}, ZRCurveCatmull::eBoth},
        {3, 3, true, {1, 2, 0, 1}, ZRCurveCatmull::eBoth},
        {0, 1, true, {}, ZRCurveCatmull::eNone},
    };
    for (const auto& c : cases)
    {
        int indices[4] = {-1, -1, -1, -1};
        ZRCurveCatmull::ECase curveCase = ZRCurveCatmull::ECase(-1);
        const int n =
            ZRDrawCameraPath::ControlCameras(c.count, c.segment, c.cyclic, indices, curveCase);
        const std::string what = std::to_string(c.count) + (c.cyclic ? " cyclic " : " open ") +
                                 std::to_string(c.segment);
        EXPECT_EQ(std::vector<int>(indices, indices + n), c.indices) << what;
        EXPECT_EQ(curveCase, c.curveCase) << what;
    }
}

class DrawCameraPathTest : public SceneTest
{
protected:
    // Cameras of the fixture's work space at the given eye points.
    std::vector<ZRCameraObject*> Cameras(const std::vector<ZRPoint3D>& eyes)
    {
        std::vector<ZRCameraObject*> cameras;
        for (const ZRPoint3D& eye : eyes)
        {
            auto* camera = new ZRCameraObject(Doc().workSpace);
            camera->SetEyePoint(eye);
            cameras.push_back(camera);
        }
        return cameras;
    }
};

TEST_F(DrawCameraPathTest, TwoCamerasOnAnOpenPathRunStraight)
{
    ZRDrawCameraPath path;
    path.Calculate(Cameras({ZRPoint3D(0, 0, 100), ZRPoint3D(300, 400, 100)}), false);
    ASSERT_EQ(path.CurvePoints().size(), 100u);
    ASSERT_EQ(path.CameraPoints().size(), 2u);
    ExpectNear(path.CameraPoints()[0], ZRPoint3D(0, 0, 100), "first");
    ExpectNear(path.CameraPoints()[1], ZRPoint3D(300, 400, 100), "last");
    for (const ZRPoint3D& p : path.CurvePoints())
        EXPECT_NEAR(p.x * 4.0 - p.y * 3.0, 0.0, 1e-9);
    ASSERT_EQ(path.MidPoints().size(), 1u);
    ExpectNear(path.MidPoints()[0], ZRPoint3D(150, 200, 100), "middle");
    ExpectNear(path.MidTangents()[0], ZRPoint3D(0.6, 0.8, 0), "direction");
}

TEST_F(DrawCameraPathTest, EmptyAndSingleCameraPaths)
{
    ZRDrawCameraPath path;
    path.Calculate({}, false);
    EXPECT_TRUE(path.CurvePoints().empty());
    EXPECT_TRUE(path.CameraPoints().empty());

    path.Calculate(Cameras({ZRPoint3D(10, 20, 30)}), false);
    EXPECT_TRUE(path.CurvePoints().empty());
    EXPECT_TRUE(path.MidPoints().empty());
    ASSERT_EQ(path.CameraPoints().size(), 1u);
    EXPECT_EQ(path.CameraPoints()[0], ZRPoint3D(10, 20, 30));
    EXPECT_EQ(path.CameraTangents()[0], ZRPoint3D(1, 0, 0));
}

TEST_F(DrawCameraPathTest, CyclicPathSamplesTheUniformCatmullRomBasis)
{
    const std::vector<ZRPoint3D> eyes = {ZRPoint3D(0, 0, 100), ZRPoint3D(500, 0, 120),
                                         ZRPoint3D(250, 400, 90)};
    ZRDrawCameraPath path;
    path.Calculate(Cameras(eyes), true);
    ASSERT_EQ(path.CurvePoints().size(), 300u);
    ASSERT_EQ(path.MidPoints().size(), 3u);
    ASSERT_EQ(path.CameraPoints().size(), 3u);
    // Segment k runs from camera k - 1 to camera k with neighbours k - 2 and k + 1.
    for (int k = 1; k <= 3; ++k)
    {
        const ZRPoint3D& p0 = eyes[size_t((k + 1) % 3)];
        const ZRPoint3D& p1 = eyes[size_t((k - 1) % 3)];
        const ZRPoint3D& p2 = eyes[size_t(k % 3)];
        const ZRPoint3D& p3 = eyes[size_t((k + 1) % 3)];
        for (int i : {0, 1, 37, 50, 99})
        {
            double t = 0.0;
            for (int step = 0; step < i; ++step)
                t += 0.01;
            ExpectNear(path.CurvePoints()[size_t((k - 1) * 100 + i)], CatmullRom(p0, p1, p2, p3, t),
                       "segment " + std::to_string(k) + " sample " + std::to_string(i));
        }
        ExpectNear(path.MidPoints()[size_t(k - 1)], CatmullRom(p0, p1, p2, p3, 0.5),
                   "middle " + std::to_string(k));
        ExpectNear(path.CameraPoints()[size_t(k - 1)], p1, "camera " + std::to_string(k));
    }
}

TEST_F(DrawCameraPathTest, OpenPathEndsWithItsLastCamera)
{
    const std::vector<ZRPoint3D> eyes = {ZRPoint3D(0, 0, 100), ZRPoint3D(500, 0, 100),
                                         ZRPoint3D(500, 400, 100)};
    ZRDrawCameraPath path;
    path.Calculate(Cameras(eyes), false);
    EXPECT_EQ(path.CurvePoints().size(), 200u);
    ASSERT_EQ(path.CameraPoints().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        ExpectNear(path.CameraPoints()[i], eyes[i], "camera " + std::to_string(i));
    EXPECT_EQ(path.CameraTangents().size(), 3u);
}
} // namespace
