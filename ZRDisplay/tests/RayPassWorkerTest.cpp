// Scope: the worker block as made, the primary ray of a pixel through the pass matrices, and
// the glossy perturbation in its three sampling modes.
#include "RayPassWorker.h"

#include "ProjectionMatrices.h"
#include "Ray.h"
#include "SampleKernel.h"
#include "SamplingRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{

constexpr double kPi = 3.14159265358979323846;

void ExpectPoint(const ZRPoint3D& expected, const ZRPoint3D& actual, double tolerance = 1e-12)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(RayPassWorker, ABlockStartsWithSeedOneAndNoFirstSurface)
{
    RayPassWorker worker;
    MersenneTwister seeded;
    seeded.Seed(1);
    EXPECT_EQ(0, std::memcmp(seeded.words, worker.random.words, sizeof seeded.words));
    EXPECT_EQ(MersenneTwister::NothingDrawn, worker.random.index);
    EXPECT_FALSE(worker.firstHit.hit);
    EXPECT_EQ(1.7976931348623157e308, worker.firstHit.t);
    EXPECT_EQ(g_nPrimaryRayOptions, worker.firstHit.ray.options);
    EXPECT_EQ(0.0, worker.firstShading.red + worker.firstShading.green + worker.firstShading.blue);
    EXPECT_EQ(1.0, worker.firstShading.diffuse);
    EXPECT_EQ(zr::RandGenerator(1).Next(), worker.rand15.Next());
}

TEST(RayPassWorker, ThePrimaryRayRunsFromTheNearToTheFarPlane)
{
    // Looking down -z from (0, 0, 10) through a parallel view of 16 x 16 units, near 1, far 100.
    double modelView[16];
    zrdisplay::LookAtMatrix(ZRPoint3D(0, 0, 10), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0), modelView);
    const double projection[16] = {2.0 / 16, 0, 0,         0, 0, 2.0 / 16, 0,           0,
                                   0,        0, -2.0 / 99, 0, 0, 0,        -101.0 / 99, 1};
    double inverse[16];
    ASSERT_TRUE(zrdisplay::UnProjectMatrix(modelView, projection, inverse));
    Ray ray;
    ASSERT_TRUE(zrdisplay::PrimaryRay(inverse, 16, 16, 3.0, 12.5, ray));
    ExpectPoint(ZRPoint3D(-5.0, 4.5, 9.0), ray.origin, 1e-9);
    ExpectPoint(ZRPoint3D(-5.0, 4.5, -90.0), ray.end, 1e-9);
    ExpectPoint(ray.end - ray.origin, ray.direction);
    EXPECT_EQ(g_nPrimaryRayOptions, ray.options);
    EXPECT_FALSE(ray.inside);

    // A singular pass matrix has no rays.
    const double zero[16] = {};
    EXPECT_FALSE(zrdisplay::UnProjectMatrix(modelView, zero, inverse));
}

TEST(RayPassWorker, GlossyDirectionsArePerturbedByTheSamplingMode)
{
    SampleKernel().Build(nullptr);
    const ZRPoint3D r = NormalizeVector(ZRPoint3D(0.3, -0.2, 0.9));
    const double blur = 0.4;

    // No perturbation up to a blur of 0.0005, whatever the mode.
    for (int mode = 0; mode < 3; ++mode)
    {
        RayPassWorker worker;
        ExpectPoint(r, zrdisplay::PerturbGlossyDirection(worker, r, 0.0005, mode), 0.0);
        ExpectPoint(r, zrdisplay::PerturbGlossyDirection(worker, r, 0.0, mode), 0.0);
    }

    // Mode 0: a point of the unit ball from the worker's own generator.
    {
        RayPassWorker worker;
        worker.random.Seed(17);
        MersenneTwister copy = worker.random;
        const ZRPoint3D offset = RandomBallPoint(copy);
        ExpectPoint(r + offset * (0.2 * blur),
                    zrdisplay::PerturbGlossyDirection(worker, r, blur, 0));
    }

    // Mode 1: table index 25 pass + 5 (row mod 5) + (column mod 5) = 50 + 10 + 3.
    {
        RayPassWorker worker;
        worker.pass = 2;
        worker.row = 7;
        worker.column = 13;
        ExpectPoint(r + GetSampleDirection(63, r) * (0.2 * blur),
                    zrdisplay::PerturbGlossyDirection(worker, r, blur, 1));
    }

    // Mode 2 at column 0, row 0, pass 0: the angle 4 pi^2 (0 / 3 + 0 - 0.5) = -2 pi^2, the
    // radius the first 15-bit draw of a new thread. None of the results is normalised again
    // (their lengths differ from 1 by far more than the tolerance).
    {
        RayPassWorker worker;
        const double radius = zr::RandGenerator(1).Next() / 32767.0;
        ExpectPoint(r + RotateAroundAxis(r, -2.0 * kPi * kPi) * (radius * 0.2 * blur),
                    zrdisplay::PerturbGlossyDirection(worker, r, blur, 2));
    }
}

} // namespace
