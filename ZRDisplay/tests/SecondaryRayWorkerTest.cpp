// Scope: the reflection and transmission layers through their launchers over a 16 x 16 view:
// coefficients too small for a layer, primary misses, mirrors that see only the background,
// the mirrored wall point of a 45-degree mirror from the hit and from the G-buffer, glossiness,
// the metallic tint, the transmission pass's independence of the colour and parameter buffers,
// and repeatable results over thread counts.
#include "SecondaryRayWorker.h"

#include "RaySceneFixture.h"
#include "SampleStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{

using zrdisplaytest::ExpectPointNear;
using zrdisplaytest::Surface;

// The mirror plane z = -y, facing the viewer at 45 degrees.
const ZRPoint3D kMirrorNormal = ZRPoint3D(0, 1, 1) / std::sqrt(2.0);

class SecondaryRayWorkerTest : public zrdisplaytest::RaySceneFixture
{
protected:
    // A sharp mirror through the origin along x, turned 45 degrees about x so that the view
    // ray of every pixel is mirrored to +y; a wall of the colour at y = 30 when wanted.
    void AddMirror(bool wall, const ZRColor& wallColour = ZRColor(1.0f, 0.0f, 0.0f, 0.0f))
    {
        Surface mirror;
        mirror.reflect = 1.0;
        AddQuad(ZRPoint3D(-40, -40, 40), ZRPoint3D(80, 0, 0), ZRPoint3D(0, 80, -80),
                MaterialNode(mirror));
        if (wall)
            AddQuad(ZRPoint3D(-40, 30, -90), ZRPoint3D(80, 0, 0), ZRPoint3D(0, 0, 180),
                    ColourNode(wallColour));
    }
    // The first layer of a view filled with the mirror: coefficient c0, glossiness, the mirror
    // point of each pixel's centre (parallel view), white, parameters 0.
    static void FillMirrorLayer(float c0, float glossiness)
    {
        ResetPassBuffers(0.0f, 0);
        for (int row = 0; row < kSide; ++row)
        {
            for (int column = 0; column < kSide; ++column)
            {
                const double y = row - 7.5;
                const float position[4] = {static_cast<float>(column - 7.5), static_cast<float>(y),
                                           static_cast<float>(-y), c0};
                const float normal[4] = {static_cast<float>(kMirrorNormal.x),
                                         static_cast<float>(kMirrorNormal.y),
                                         static_cast<float>(kMirrorNormal.z), glossiness};
                std::copy(position, position + 4, PixelOf(g_passPositions, column, row));
                std::copy(normal, normal + 4, PixelOf(g_passNormals, column, row));
                std::fill(PixelOf(g_passColours, column, row),
                          PixelOf(g_passColours, column, row) + 4, 1.0f);
            }
        }
    }
    void Reflect(bool fromGBuffer, int pass = 0)
    {
        kernel.RunReflectionPassThreaded(fromGBuffer, g_passPositions.data(), g_passNormals.data(),
                                         g_passColours.data(), g_passParameters.data(), pass);
    }
    void Refract(bool fromGBuffer)
    {
        kernel.RunRefractionPassThreaded(fromGBuffer, g_passPositions.data(), g_passNormals.data(),
                                         g_passColours.data(), g_passParameters.data(), 0);
    }
    static ZRPoint3D PointAt(std::vector<float>& buffer, int column, int row)
    {
        const float* p = PixelOf(buffer, column, row);
        return ZRPoint3D(p[0], p[1], p[2]);
    }
    struct Layers
    {
        std::vector<float> positions;
        std::vector<float> normals;
        std::vector<float> colours;
        std::vector<std::uint8_t> parameters;
        bool operator==(const Layers&) const = default;
    };
    static Layers Taken()
    {
        return Layers{g_passPositions, g_passNormals, g_passColours, g_passParameters};
    }
};

TEST_F(SecondaryRayWorkerTest, SmallCoefficientsZeroEveryBufferOfThePixel)
{
    AddMirror(true);
    for (const bool fromGBuffer : {false, true})
    {
        for (const int mode : {0, 1})
        {
            FillMirrorLayer(0.0004f, 1.0f);
            // A coefficient that is not a number makes no layer either.
            PixelOf(g_passPositions, 3, 3)[3] = std::nanf("");
            std::fill(g_passParameters.begin(), g_passParameters.end(), std::uint8_t{200});
            mode == 0 ? Reflect(fromGBuffer) : Refract(fromGBuffer);
            for (const float v : g_passPositions)
                ASSERT_EQ(0.0f, v) << fromGBuffer << mode;
            for (const float v : g_passNormals)
                ASSERT_EQ(0.0f, v) << fromGBuffer << mode;
            for (const float v : g_passColours)
                ASSERT_EQ(0.0f, v) << fromGBuffer << mode;
            for (const std::uint8_t v : g_passParameters)
                ASSERT_EQ(0, v) << fromGBuffer << mode;
        }
    }
}

TEST_F(SecondaryRayWorkerTest, APrimaryMissKeepsTheCallersValues)
{
    // The mirror only under the left half of the view.
    Surface mirror;
    mirror.reflect = 1.0;
    AddQuad(ZRPoint3D(-40, -40, 40), ZRPoint3D(40, 0, 0), ZRPoint3D(0, 80, -80),
            MaterialNode(mirror));
    FillMirrorLayer(1.0f, 1.0f);
    std::fill(g_passParameters.begin(), g_passParameters.end(), std::uint8_t{7});
    const Layers before = Taken();
    Reflect(false);
    // Pixel centres right of x = 0 (columns 8 and up) see nothing and keep all 16 values.
    for (int row = 0; row < kSide; ++row)
    {
        for (int column = 0; column < kSide; ++column)
        {
            const std::size_t first = 4 * (static_cast<std::size_t>(row) * kSide + column);
            const auto same = [&](const auto& was, const auto& is) {
                return std::equal(was.begin() + first, was.begin() + first + 4, is.begin() + first);
            };
            const bool kept =
                same(before.positions, g_passPositions) && same(before.normals, g_passNormals) &&
                same(before.colours, g_passColours) && same(before.parameters, g_passParameters);
            EXPECT_EQ(column >= 8, kept) << column << ", " << row;
        }
    }
}

TEST_F(SecondaryRayWorkerTest, AMirrorSeeingOnlyTheBackgroundHasNoSurface)
{
    AddMirror(false);
    SetBackground(51, 102, 204);
    struct Case
    {
        bool perspective;
        bool fromGBuffer;
        ZRPoint3D colour;
    };
    const Case cases[] = {{false, false, ZRPoint3D(1, 1, 1)},
                          {false, true, ZRPoint3D(1, 1, 1)},
                          {true, false, ZRPoint3D(0.2, 0.4, 0.8)}};
    for (const Case& c : cases)
    {
        c.perspective ? UsePerspectiveView() : UseParallelView();
        FillMirrorLayer(0.75f, 1.0f);
        Reflect(c.fromGBuffer);
        for (int row = 0; row < kSide; ++row)
        {
            for (int column = 0; column < kSide; ++column)
            {
                const float* position = PixelOf(g_passPositions, column, row);
                const float* normal = PixelOf(g_passNormals, column, row);
                const float* colour = PixelOf(g_passColours, column, row);
                const std::uint8_t* parameters = PixelOf(g_passParameters, column, row);
                ASSERT_EQ((std::vector<float>{0, 0, 0, 0.75f}),
                          std::vector<float>(position, position + 4));
                ASSERT_EQ((std::vector<float>{0, 0, 0, 0}), std::vector<float>(normal, normal + 4));
                ExpectPointNear(c.colour, ZRPoint3D(colour[0], colour[1], colour[2]), 1e-6);
                ASSERT_EQ(0.0f, colour[3]);
                ASSERT_EQ((std::vector<std::uint8_t>{255, 0, 0, 0}),
                          std::vector<std::uint8_t>(parameters, parameters + 4));
            }
        }
    }
}

TEST_F(SecondaryRayWorkerTest, AFortyFiveDegreeMirrorShowsTheWallPointOfTheMirroredRay)
{
    AddMirror(true);
    struct Case
    {
        bool fromGBuffer;
        double offset;
    };
    for (const Case c : {Case{false, 0.0005}, Case{true, 0.15}})
    {
        FillMirrorLayer(0.5f, 1.0f);
        Reflect(c.fromGBuffer);
        for (int row = 0; row < kSide; ++row)
        {
            for (int column = 0; column < kSide; ++column)
            {
                // The view ray of the pixel's centre meets the mirror at (x, y, -y) and goes on
                // along +y to the wall.
                const ZRPoint3D wall(column - 7.5, 30, -(row - 7.5));
                const float* position = PixelOf(g_passPositions, column, row);
                const float* normal = PixelOf(g_passNormals, column, row);
                const float* colour = PixelOf(g_passColours, column, row);
                ExpectPointNear(wall, PointAt(g_passPositions, column, row), c.offset);
                EXPECT_EQ(0.5f, position[3]);
                ExpectPointNear(ZRPoint3D(0, -1, 0), PointAt(g_passNormals, column, row), 1e-6);
                EXPECT_EQ(1.0f, normal[3]);
                ExpectPointNear(ZRPoint3D(1, 0, 0), PointAt(g_passColours, column, row), 1e-6);
                EXPECT_EQ(0.0f, colour[3]);
                EXPECT_EQ((std::vector<std::uint8_t>{0, 0, 0, 0}),
                          std::vector<std::uint8_t>(PixelOf(g_passParameters, column, row),
                                                    PixelOf(g_passParameters, column, row) + 4));
            }
        }
    }
}

TEST_F(SecondaryRayWorkerTest, OnlyAGlossySurfacePerturbsTheFirstBounce)
{
    AddMirror(true);
    FillMirrorLayer(1.0f, 0.0f);
    Reflect(true);
    // A blur of 1 moves the reflected ray by up to a fifth of its length: about 6 on the wall.
    double largest = 0.0;
    for (int row = 0; row < kSide; ++row)
    {
        for (int column = 0; column < kSide; ++column)
        {
            const ZRPoint3D wall(column - 7.5, 30, -(row - 7.5));
            largest = std::max(largest, (PointAt(g_passPositions, column, row) - wall).Length());
        }
    }
    EXPECT_GT(largest, 1.0);
}

TEST_F(SecondaryRayWorkerTest, MetallicPixelsTintTheReflectionButNotTheTransmission)
{
    AddMirror(true, ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
    struct Case
    {
        float colour[3];
        std::uint8_t byte3;
        ZRPoint3D reflection;
    };
    const Case cases[] = {
        {{0.5f, 0.25f, 0.0f}, 200, ZRPoint3D(1, 0.5, 0)},
        {{0.5f, 0.25f, 0.0f}, 129, ZRPoint3D(1, 0.5, 0)},
        {{0.5f, 0.25f, 0.0f}, 128, ZRPoint3D(1, 1, 1)},
        // A black pixel, largest component 0, is not tinted.
        {{0.0f, 0.0f, 0.0f}, 255, ZRPoint3D(1, 1, 1)},
    };
    for (const Case& c : cases)
    {
        FillMirrorLayer(1.0f, 1.0f);
        for (int i = 0; i < kSide * kSide; ++i)
        {
            std::copy(c.colour, c.colour + 3, g_passColours.begin() + 4 * i);
            g_passParameters[4 * i + 3] = c.byte3;
        }
        Reflect(false);
        ExpectPointNear(c.reflection, PointAt(g_passColours, 4, 9), 1e-6);
    }
}

TEST_F(SecondaryRayWorkerTest, TheTransmissionPassIgnoresColoursAndParameters)
{
    // Clear glass over the whole view and a grey floor below it, seen straight through.
    Surface glass;
    glass.transparency = 1.0;
    AddQuad(ZRPoint3D(-40, -40, 0), ZRPoint3D(80, 0, 0), ZRPoint3D(0, 80, 0), MaterialNode(glass));
    AddQuad(ZRPoint3D(-40, -40, -10), ZRPoint3D(80, 0, 0), ZRPoint3D(0, 80, 0),
            ColourNode(ZRColor(0.5f, 0.5f, 0.5f, 0.0f)));
    // Colours of distinct components would tint a reflection; bytes of 255 would ask for it.
    const auto run = [&](bool fromGBuffer, float colourFill, std::uint8_t byteFill)
    {
        ResetPassBuffers(colourFill, byteFill);
        for (std::size_t i = 0; i < g_passColours.size(); i += 4)
            g_passColours[i + 1] *= 0.5f;
        for (int row = 0; row < kSide; ++row)
        {
            for (int column = 0; column < kSide; ++column)
            {
                const float position[4] = {static_cast<float>(column - 7.5),
                                           static_cast<float>(row - 7.5), 0.0f, 0.9f};
                const float normal[4] = {0, 0, 1, 1};
                std::copy(position, position + 4, PixelOf(g_passPositions, column, row));
                std::copy(normal, normal + 4, PixelOf(g_passNormals, column, row));
            }
        }
        g_nRayPassSeed = 5;
        Refract(fromGBuffer);
        return Taken();
    };
    for (const bool fromGBuffer : {false, true})
    {
        const Layers first = run(fromGBuffer, 0.0f, 0);
        EXPECT_EQ(first, run(fromGBuffer, 0.7f, 255)) << fromGBuffer;
        ExpectPointNear(ZRPoint3D(-3.5, 2.5, -10), PointAt(g_passPositions, 4, 10), 1e-9);
        ExpectPointNear(ZRPoint3D(0.25, 0.25, 0.25), PointAt(g_passColours, 4, 10), 1e-6);
        EXPECT_EQ((std::vector<std::uint8_t>{0, 0, 0, 0}),
                  std::vector<std::uint8_t>(PixelOf(g_passParameters, 4, 10),
                                            PixelOf(g_passParameters, 4, 10) + 4));
    }
}

TEST_F(SecondaryRayWorkerTest, RunsRepeatWithTheSameSeedsAndAgreeOverThreadsWithoutDraws)
{
    AddMirror(true);
    const auto run = [&](int threads, float glossiness)
    {
        g_nRayPassThreads = threads;
        g_nRayPassSeed = 11;
        FillMirrorLayer(1.0f, glossiness);
        Reflect(true, 2);
        return Taken();
    };
    // Glossy: every bounce draws. The same count of threads with the same seeds repeats.
    const Layers glossy = run(4, 0.3f);
    EXPECT_EQ(glossy, run(4, 0.3f));
    // Sharp: no draws, so the split among the threads does not matter.
    const Layers sharp = run(1, 1.0f);
    EXPECT_EQ(sharp, run(4, 1.0f));
    EXPECT_FALSE(sharp == glossy);
}

} // namespace
