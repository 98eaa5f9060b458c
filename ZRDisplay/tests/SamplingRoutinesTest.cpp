// Scope: the sampling services of the image-space and styled renderers: the Mersenne Twister
// against the standard library's, sequences and step functions, refraction, the sample
// tables and their shuffles, table directions, the wrapped texture look-up and the
// environment look-up.
#include "SamplingRoutines.h"

#include "EnvironmentImage.h"
#include "MersenneTwister.h"
#include "Ray.h"
#include "SampleKernel.h"
#include "SampleStore.h"
#include "SampleTables.h"
#include "TextureImage.h"
#include "ZRColor.h"
#include "ZRRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

namespace
{

bool SampleTablePointLess(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return a.x != b.x ? a.x < b.x : (a.y != b.y ? a.y < b.y : a.z < b.z);
}

bool SampleTablePointSame(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

TEST(MersenneTwister, FollowsTheStandardEngineFromTheSameWords)
{
    MersenneTwister twister;
    twister.Seed(4357);
    // The standard engine's text form is the 624 words and the position; 624 makes its next
    // draw regenerate, as the twister's unused state does.
    std::ostringstream text;
    for (std::uint32_t word : twister.words)
        text << word << ' ';
    text << 624;
    std::mt19937 reference;
    std::istringstream(text.str()) >> reference;
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(twister.Next() + 1u, reference()) << "draw " << i;
}

TEST(MersenneTwister, SeedsByTheMultiplierAndFractionsStayBelowOne)
{
    MersenneTwister twister;
    twister.Seed(7937);
    EXPECT_EQ(twister.words[0], 7937u);
    EXPECT_EQ(twister.words[1], 7937u * 69069u);
    EXPECT_EQ(twister.index, MersenneTwister::NothingDrawn);

    // All-zero words twist into zeros again, which temper to 0: Next gives 0xFFFFFFFF.
    MersenneTwister zero;
    EXPECT_EQ(zero.Next(), 0xFFFFFFFFu);
    EXPECT_EQ(MersenneTwister::ToFraction(0xFFFFFFFFu), 0.9999999997671694);
    EXPECT_LT(zero.NextFraction(), 1.0);
    EXPECT_EQ(MersenneTwister::ToFraction(0), 0.0);
}

TEST(SamplingRoutines, SequencesAndSteps)
{
    EXPECT_EQ(RadicalInverse(1, 2), 0.5);
    EXPECT_EQ(RadicalInverse(2, 2), 0.25);
    EXPECT_EQ(RadicalInverse(3, 2), 0.75);
    EXPECT_DOUBLE_EQ(RadicalInverse(1, 7), 1.0 / 7.0);
    EXPECT_DOUBLE_EQ(RadicalInverse(8, 7), 1.0 / 7.0 + 1.0 / 49.0);
    EXPECT_EQ(RadicalInverse(0, 2), 0.0);
    EXPECT_EQ(RadicalInverse(-3, 2), 0.0);

    EXPECT_EQ(SmoothStepValue(0, 1, 0.5), 0.5);
    EXPECT_EQ(SmoothStepValue(0, 1, -1), 0.0);
    EXPECT_EQ(SmoothStepValue(0, 1, 2), 1.0);
    EXPECT_DOUBLE_EQ(SmoothStepValue(2, 4, 2.5), 0.15625);
    EXPECT_EQ(SmoothStepValue(1, 1, 1), 1.0);

    EXPECT_EQ(QuantizeCell16(1, 1), (15 * 16 + 15) / 256.0);
    EXPECT_EQ(QuantizeCell16(-1, 0.5), 8 / 256.0);

    struct Cell
    {
        double u;
        double v;
        int expected;
    };
    // A grid of 4 x 3 cells.
    const Cell cells[] = {{0.0, 0.0, 0},  {0.3, 0.5, 1 + 4},  {1.0, 1.0, 3 + 8},
                          {-2.0, 7.0, 8}, {1e300, -1e300, 3}, {NAN, 0.0, 0}};
    for (const Cell& c : cells)
        EXPECT_EQ(GridCellIndex(c.u, c.v, 4, 3), c.expected) << c.u << " " << c.v;
}

TEST(SamplingRoutines, VectorsAndRandomPoints)
{
    EXPECT_EQ(VectorLength(ZRPoint3D(3, 4, 12)), 13.0);
    EXPECT_TRUE(SampleTablePointSame(NormalizeVector(ZRPoint3D(0, 0, 0)), ZRPoint3D(0, 0, 0)));
    EXPECT_DOUBLE_EQ(NormalizeVector(ZRPoint3D(0, 3, 4)).z, 0.8);

    // The process-wide sequence from seed 1 starts 41, 18467, 6334, 26500.
    zr::SRand(1);
    const ZRPoint3D unit = RandomUnitVector();
    const ZRPoint3D expected =
        NormalizeVector(ZRPoint3D(41 / 32767.0 - 0.5, 18467 / 32767.0 - 0.5, 6334 / 32767.0 - 0.5));
    EXPECT_DOUBLE_EQ(unit.x, expected.x);
    EXPECT_DOUBLE_EQ(unit.z, expected.z);
    zr::SRand(1);
    EXPECT_DOUBLE_EQ(VectorLength(RandomPoint()), 26500 / 32767.0);

    MersenneTwister twister;
    twister.Seed(1);
    for (int i = 0; i < 1000; ++i)
        ASSERT_LT(VectorLength(RandomBallPoint(twister)), 1.0);
}

TEST(SamplingRoutines, RefractDirection)
{
    const ZRPoint3D normal(0, 0, 1);
    const ZRPoint3D in = NormalizeVector(ZRPoint3D(1, 0, -2));
    const ZRPoint3D out = NormalizeVector(ZRPoint3D(1, 0, 2));
    for (const ZRPoint3D& incident : {in, out})
    {
        const ZRPoint3D same = RefractDirection(incident, normal, 1.3, 1.3);
        EXPECT_NEAR(same.x, incident.x, 1e-15);
        EXPECT_NEAR(same.z, incident.z, 1e-15);
    }
    // Entering glass bends towards the normal by Snell's law.
    const ZRPoint3D bent = RefractDirection(in, normal, 1.0, 1.5);
    EXPECT_NEAR(bent.x / VectorLength(bent), in.x / 1.5, 1e-12);
    EXPECT_LT(bent.z, 0.0);
    // Leaving glass at 60 degrees from the normal lies beyond the critical angle (41.8):
    // mirrored back into the glass.
    const ZRPoint3D steep(std::sin(M_PI / 3), 0, std::cos(M_PI / 3));
    const ZRPoint3D mirrored = RefractDirection(steep, normal, 1.0, 1.5);
    EXPECT_NEAR(mirrored.x, steep.x, 1e-15);
    EXPECT_NEAR(mirrored.z, -steep.z, 1e-15);
    // At 30 degrees it leaves, bent away from the normal.
    const ZRPoint3D flat(0.5, 0, std::sqrt(0.75));
    const ZRPoint3D left = RefractDirection(flat, normal, 1.0, 1.5);
    EXPECT_NEAR(left.x / VectorLength(left), 0.75, 1e-12);
    EXPECT_GT(left.z, 0.0);
    // Entering from the denser side beyond its critical angle gives the mirror, not NaN.
    const ZRPoint3D inside = RefractDirection(ZRPoint3D(steep.x, 0, -steep.z), normal, 1.5, 1.0);
    EXPECT_NEAR(inside.z, steep.z, 1e-15);
}

TEST(SampleKernel, TablesAreTheSameWhateverWasDrawnBefore)
{
    SampleKernel kernel;
    kernel.Build(nullptr);
    EXPECT_EQ(kernel.GetSamplingMode(), SampleKernel::SamplingPattern);
    const auto directions = zrdisplay::g_shuffledDirections;
    const auto squares = zrdisplay::g_shuffledSquarePoints;
    for (int i = 0; i < 777; ++i)
        zr::Rand();
    SampleKernel().Build(nullptr);
    for (int i = 0; i < zrdisplay::kShuffledTableSize; ++i)
    {
        ASSERT_TRUE(SampleTablePointSame(directions[i], zrdisplay::g_shuffledDirections[i])) << i;
        ASSERT_TRUE(SampleTablePointSame(squares[i], zrdisplay::g_shuffledSquarePoints[i])) << i;
    }
}

TEST(SampleKernel, TablesHoldTheirSequences)
{
    SampleKernel().Build(nullptr);
    EXPECT_EQ(zrdisplay::g_samplePoints[3].x, 0.75);
    EXPECT_DOUBLE_EQ(zrdisplay::g_samplePoints[3].y, 3.0 / 7.0);
    // Index 1: u = 1/2, so theta = pi/2; v = 1/7.
    const ZRPoint3D sphere = zrdisplay::g_sampleSphereDirections[1];
    EXPECT_NEAR(sphere.x, std::cos(2 * M_PI / 7), 1e-15);
    EXPECT_NEAR(sphere.z, 0.0, 1e-15);

    // The shuffles reorder the unshuffled entries, neither losing nor doubling any.
    std::vector<ZRPoint3D> squares(zrdisplay::g_shuffledSquarePoints.begin(),
                                   zrdisplay::g_shuffledSquarePoints.end());
    std::vector<ZRPoint3D> expected;
    for (int i = 0; i < 1000; ++i)
        expected.emplace_back(i / 1000.0 * 2 - 1, 2 * RadicalInverse(i, 2) - 1, 0);
    EXPECT_FALSE(
        std::equal(squares.begin(), squares.end(), expected.begin(), SampleTablePointSame));
    std::sort(squares.begin(), squares.end(), SampleTablePointLess);
    std::sort(expected.begin(), expected.end(), SampleTablePointLess);
    EXPECT_TRUE(std::equal(squares.begin(), squares.end(), expected.begin(), SampleTablePointSame));

    for (unsigned i = 0; i < 1000; ++i)
        ASSERT_NEAR(VectorLength(GetTableDirection(i)), 1.0, 1e-12) << i;
    EXPECT_TRUE(SampleTablePointSame(GetTableDirection(1234), GetTableDirection(234)));
}

TEST(SampleKernel, SampleDirectionsArePerpendicularToTheirAxis)
{
    SampleKernel().Build(nullptr);
    const ZRPoint3D axes[] = {ZRPoint3D(0, 0, 1), ZRPoint3D(0.6, -0.8, 0),
                              NormalizeVector(ZRPoint3D(1, 2, -3))};
    for (const ZRPoint3D& axis : axes)
    {
        bool anyNonZero = false;
        for (unsigned i = 0; i < 1000; ++i)
        {
            const ZRPoint3D d = GetSampleDirection(i, axis);
            ASSERT_NEAR(d * axis, 0.0, 1e-12) << i;
            anyNonZero = anyNonZero || VectorLength(d) > 0.1;
        }
        EXPECT_TRUE(anyNonZero);
        const ZRPoint3D turned = RotateAroundAxis(axis, 0.7);
        EXPECT_NEAR(turned * axis, 0.0, 1e-12);
        EXPECT_GT(VectorLength(turned), 0.1);
    }
}

TEST(TextureImage, SampleWrapsEachAxisByItsMode)
{
    // Four columns and two rows; red holds the column, green the row.
    TextureImage image;
    image.width = 4;
    image.height = 2;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.pixels.insert(image.pixels.end(), {std::uint8_t(x), std::uint8_t(y), 0, 255});
    struct Case
    {
        unsigned wrap;
        float u;
        int column;
    };
    const Case cases[] = {
        {TextureImage::WrapRepeat, -0.25f, 3},
        {TextureImage::WrapRepeat, 1.5f, 2},
        {TextureImage::WrapRepeat, -1.0f, 0},
        {TextureImage::WrapMirror, 1.25f, 2},
        {TextureImage::WrapMirror, -0.25f, 0},
        {TextureImage::WrapMirror, 1.75f, 0},
        {TextureImage::WrapClamp, 2.0f, 3},
        {TextureImage::WrapClamp, -3.0f, 0},
        {7u, 5.0f, 3},
        {7u, -5.0f, 0},
        {TextureImage::WrapRepeat, 1e30f, 0},
        {TextureImage::WrapRepeat, NAN, 0},
    };
    for (const Case& c : cases)
    {
        image.wrapU = c.wrap;
        const ZRColor texel = image.Sample(c.u, 0.6f);
        EXPECT_FLOAT_EQ(texel.r * 255.0f, static_cast<float>(c.column)) << c.wrap << " " << c.u;
        EXPECT_EQ(texel.g, 1.0f / 255.0f);
        EXPECT_EQ(texel.a, 1.0f);
    }
    // The rows wrap by their own mode.
    image.wrapU = TextureImage::WrapClamp;
    image.wrapV = TextureImage::WrapMirror;
    EXPECT_EQ(image.Sample(0.0f, 1.25f).g, 1.0f / 255.0f);
    image.wrapV = TextureImage::WrapClamp;
    EXPECT_EQ(image.Sample(0.0f, -0.5f).g, 0.0f);

    // Without texels the look-up answers opaque white instead of reading outside the copy.
    image.pixels.resize(8);
    EXPECT_TRUE(image.Sample(0.5f, 0.5f) == ZRColor(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(TextureImage().Sample(0.5f, 0.5f) == ZRColor(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST(EnvironmentImage, SampleEnvironmentPicksByAngleDifferences)
{
    Ray ray;
    ray.Init(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), g_nPrimaryRayOptions);
    EXPECT_TRUE(SampleEnvironment(ray, ZRPoint3D(1, 0, 0), 1.0, 1.0) ==
                ZRColor(0.0f, 0.0f, 0.0f, 1.0f));

    // The captured background, 8 x 4 pixels; red holds the column, green the row.
    g_backgroundWidth = 8;
    g_backgroundHeight = 4;
    g_backgroundImage.clear();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            g_backgroundImage.insert(g_backgroundImage.end(),
                                     {std::uint8_t(x), std::uint8_t(y), 0, 0});
    // Directions by azimuth and polar angle; the second direction is kept clear of the axes.
    const auto along = [](double azimuth, double polar)
    {
        return ZRPoint3D(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth),
                         std::cos(polar));
    };
    const double azimuth = 0.2;
    const double polar = 1.2;
    struct Case
    {
        double azimuthRange;
        double columns; // azimuth difference in columns (range / 8)
        double rows;    // polar difference in rows (pi / 4)
        int column;
        int row;
    };
    // Along the second direction the pixel is (8 - 4 - 1, 4 - 2 - 1); greater angles give
    // smaller columns and rows, wrapping round. Half cells keep the cases clear of the cell
    // borders.
    const Case cases[] = {
        {2 * M_PI, 0.5, 0.5, 3, 1},  {2 * M_PI, 1.5, 0.5, 2, 1}, {2 * M_PI, -1.5, 0.5, 5, 1},
        {2 * M_PI, 3.6, 0.5, 0, 1},  {M_PI, 5.6, 0.5, 6, 1},     {2 * M_PI, 0.5, 1.5, 3, 0},
        {2 * M_PI, 0.5, -1.1, 3, 3},
    };
    for (const Case& c : cases)
    {
        const double turn = c.columns * c.azimuthRange / 8;
        const double tilt = c.rows * M_PI / 4;
        ray.Init(ZRPoint3D(1, 2, 3), ZRPoint3D(1, 2, 3) + along(azimuth + turn, polar + tilt),
                 g_nPrimaryRayOptions);
        const ZRColor colour = SampleEnvironment(ray, along(azimuth, polar), c.azimuthRange, M_PI);
        EXPECT_FLOAT_EQ(colour.r * 255.0f, static_cast<float>(c.column))
            << c.columns << " " << c.rows;
        EXPECT_FLOAT_EQ(colour.g * 255.0f, static_cast<float>(c.row)) << c.columns << " " << c.rows;
    }
    // A zero range does not leave the picture.
    const ZRColor centre = SampleEnvironment(ray, along(azimuth, polar), 0.0, 0.0);
    EXPECT_LT(centre.r * 255.0f, 8.0f);
    ClearSampleCaches();
}
