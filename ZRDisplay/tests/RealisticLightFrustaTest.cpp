// Scope: the shadow cameras of the realistic lights and the light share of an antialiasing
// pass: the shares of 10 lights over 6 passes and over one, the half space the turned cube
// covers, the whole space of the six axis frusta, single frusta and directional boxes.
#include "RealisticLightFrusta.h"

#include "SamplingRoutines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace zrdisplay;

// Whether the point lies inside the frustum's camera (normalised device cube), as the light
// programs test it.
bool Inside(const LightFrustum& frustum, const ZRPoint3D& p)
{
    double m[16];
    LightFrustumMatrix(frustum, ZRPoint3D(0, 0, 0), 1000.0, m);
    double clip[4] = {0, 0, 0, 0};
    const double in[4] = {p.x, p.y, p.z, 1.0};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            clip[c] += in[r] * m[r * 4 + c];
    if (clip[3] <= 0.0)
        return false;
    for (int i = 0; i < 3; ++i)
        if (std::abs(clip[i] / clip[3]) > 1.0)
            return false;
    return true;
}

TEST(RealisticLightFrustaTest, EveryLightComesInExactlyOnePassShare)
{
    struct Case
    {
        int passes;
        std::vector<std::size_t> sizes;
    };
    for (const Case& c : {Case{6, {1, 2, 2, 1, 2, 2}}, Case{1, {10}}, Case{4, {2, 3, 2, 3}}})
    {
        std::size_t next = 0;
        for (int pass = 0; pass < c.passes; ++pass)
        {
            std::size_t first = 0, last = 0;
            LightShare(10, pass, c.passes, first, last);
            EXPECT_EQ(next, first) << c.passes << " " << pass;
            EXPECT_EQ(c.sizes[pass], last - first) << c.passes << " " << pass;
            next = last;
        }
        EXPECT_EQ(10u, next);
    }
    std::size_t first = 1, last = 1;
    LightShare(10, 6, 6, first, last);
    EXPECT_EQ(first, last);
}

TEST(RealisticLightFrustaTest, FrustaCoverWhatTheirLightsReach)
{
    const ZRPoint3D eye(3, -2, 50);
    const ZRPoint3D d = NormalizeVector(ZRPoint3D(0.3, -0.2, -1));
    const ZRPoint3D random = NormalizeVector(ZRPoint3D(0.7, 0.1, 0.2));
    const std::vector<LightFrustum> axes = AxisFrusta(eye);
    const std::vector<LightFrustum> cube = TurnedCubeFrusta(eye, d, random);
    ASSERT_EQ(6u, axes.size());
    ASSERT_EQ(4u, cube.size());
    for (const LightFrustum& f : cube)
        EXPECT_GE(f.direction * d, -1e-12);
    // Directions from the light, 20 to 200 units out.
    int inFront = 0;
    for (int i = 0; i < 2000; ++i)
    {
        const double t = i * 0.618034;
        const double z = 1.0 - 2.0 * ((i + 0.5) / 2000.0);
        const double r = std::sqrt(1.0 - z * z);
        const ZRPoint3D dir(r * std::cos(t * 2.0 * M_PI), r * std::sin(t * 2.0 * M_PI), z);
        const ZRPoint3D p = eye + dir * (20.0 + (i % 10) * 20.0);
        int axisHits = 0;
        for (const LightFrustum& f : axes)
            axisHits += Inside(f, p) ? 1 : 0;
        EXPECT_GE(axisHits, 1) << i;
        if (dir * d > 0.01)
        {
            ++inFront;
            bool covered = false;
            for (const LightFrustum& f : cube)
                covered = covered || Inside(f, p);
            EXPECT_TRUE(covered) << i;
        }
    }
    EXPECT_GT(inFront, 900);

    // One frustum along d sees the point 30 units ahead and 20 aside, not one behind.
    const LightFrustum along = FrustumAlong(eye, d, random);
    EXPECT_NEAR(0.0, along.right * d, 1e-12);
    EXPECT_NEAR(0.0, along.up * d, 1e-12);
    EXPECT_TRUE(Inside(along, eye + d * 30.0 + along.right * 20.0));
    EXPECT_TRUE(Inside(along, eye + d * 30.0 - along.up * 20.0));
    EXPECT_FALSE(Inside(along, eye - d * 30.0));
    // A random vector along d still gives a frustum.
    const LightFrustum parallel = FrustumAlong(eye, d, d);
    EXPECT_NEAR(1.0, parallel.right.Length(), 1e-12);
    EXPECT_TRUE(Inside(parallel, eye + d * 30.0));

    // The box of a directional light spans the scene sphere on all three axes.
    const LightFrustum box = DirectionalBox(ZRPoint3D(0, 0, 0), d, random, 100.0);
    EXPECT_TRUE(box.orthographic);
    EXPECT_TRUE(Inside(box, d * 99.0));
    EXPECT_TRUE(Inside(box, box.right * -99.0 + box.up * 99.0));
    EXPECT_FALSE(Inside(box, box.right * 101.0));
}

} // namespace
