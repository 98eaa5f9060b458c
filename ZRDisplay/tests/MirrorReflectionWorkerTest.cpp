// Scope: the mirror colour pass over a 16 x 16 view of a 45-degree mirror: white where nothing
// reflects, the background or white where the reflection leaves the scene, the wall it shows,
// the metallic tint, the byte rounding, and the generator left alone by sharp mirrors.
#include "MirrorReflectionWorker.h"

#include "RaySceneFixture.h"
#include "SampleStore.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

using zrdisplaytest::Surface;
using Bytes = std::array<std::uint8_t, 4>;

class MirrorReflectionWorkerTest : public zrdisplaytest::RaySceneFixture
{
protected:
    // The mirror plane z = -y, which turns every view ray to +y, over x < -0.5 only: the pass
    // casts through pixel corners, x = column - 8, so columns below 8 see it; a wall of the colour
    // at y = 30 when wanted.
    void AddScene(const Surface& mirror, bool wall,
                  const ZRColor& wallColour = ZRColor(1.0f, 0.0f, 0.0f, 0.0f))
    {
        AddQuad(ZRPoint3D(-40, -40, 40), ZRPoint3D(39.5, 0, 0), ZRPoint3D(0, 80, -80),
                MaterialNode(mirror));
        if (wall)
            AddQuad(ZRPoint3D(-40, 30, -90), ZRPoint3D(80, 0, 0), ZRPoint3D(0, 0, 180),
                    ColourNode(wallColour));
    }
    static Surface Mirror(double reflect = 1.0)
    {
        Surface mirror;
        mirror.reflect = reflect;
        return mirror;
    }
    std::vector<std::uint8_t> Run(std::uint8_t fill = 9)
    {
        std::vector<std::uint8_t> buffer(4 * kSide * kSide, fill);
        kernel.RunImageSpacePassThreaded2(kSide, kSide, buffer.data(), 0, 1);
        return buffer;
    }
    static Bytes At(const std::vector<std::uint8_t>& buffer, int column, int row)
    {
        const std::size_t i = 4 * (static_cast<std::size_t>(row) * kSide + column);
        return Bytes{buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 3]};
    }
    // Every pixel: those on the mirror (columns below 8) and the others.
    static void ExpectPixels(const std::vector<std::uint8_t>& buffer, const Bytes& onMirror,
                             const Bytes& elsewhere)
    {
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column)
                ASSERT_EQ(column < 8 ? onMirror : elsewhere, At(buffer, column, row))
                    << column << ", " << row;
    }

    static constexpr Bytes kWhite{255, 255, 255, 0};
};

TEST_F(MirrorReflectionWorkerTest, NothingReflectingIsWhite)
{
    // Reflect 0.0004 is too little; the background beside the mirror is white too.
    AddScene(Mirror(0.0004), true);
    SetBackground(10, 20, 30);
    ExpectPixels(Run(), kWhite, kWhite);
}

TEST_F(MirrorReflectionWorkerTest, AMirrorShowsTheWallTruncatedToBytes)
{
    struct Case
    {
        ZRColor wall;
        Bytes bytes;
    };
    // Linear colours are the stored ones squared: 0.5 gives 0.25, 63.75 as a byte.
    const Case cases[] = {{ZRColor(1.0f, 0.0f, 0.0f, 0.0f), Bytes{255, 0, 0, 0}},
                          {ZRColor(0.5f, 1.0f, 0.0f, 0.0f), Bytes{63, 255, 0, 0}}};
    for (const Case& c : cases)
    {
        ClearSampleCaches();
        AddScene(Mirror(), true, c.wall);
        ExpectPixels(Run(), c.bytes, kWhite);
    }
}

TEST_F(MirrorReflectionWorkerTest, AReflectionLeavingTheSceneIsWhiteInAParallelView)
{
    AddScene(Mirror(), false);
    SetBackground(51, 102, 204);
    ExpectPixels(Run(), kWhite, kWhite);
    UsePerspectiveView();
    const std::vector<std::uint8_t> perspective = Run();
    // The background picture's colour, bytes / 255 in single precision and back.
    const auto byte = [](int b) { return static_cast<std::uint8_t>(255.0 * (b / 255.0f)); };
    EXPECT_EQ((Bytes{byte(51), byte(102), byte(204), 0}), At(perspective, 2, 8));
    EXPECT_EQ(kWhite, At(perspective, 15, 8));
}

TEST_F(MirrorReflectionWorkerTest, MetallicMirrorsTintByTheirColourUnlessBlack)
{
    struct Case
    {
        ZRColor mirror;
        Bytes bytes;
    };
    // Colour (1, 0.5, 0) is (1, 0.25, 0) in linear light, its largest component 1.
    const Case cases[] = {{ZRColor(1.0f, 0.5f, 0.0f, 0.0f), Bytes{255, 63, 0, 0}},
                          {ZRColor(0.0f, 0.0f, 0.0f, 0.0f), Bytes{255, 255, 255, 0}}};
    for (const Case& c : cases)
    {
        ClearSampleCaches();
        Surface mirror = Mirror();
        mirror.colour = c.mirror;
        mirror.metallic = true;
        AddScene(mirror, true, ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
        ExpectPixels(Run(), c.bytes, kWhite);
    }
}

TEST_F(MirrorReflectionWorkerTest, OnlyBlurredMirrorsDrawFromTheGenerator)
{
    std::vector<std::uint8_t> buffer(4 * kSide * kSide, 9);
    const auto run = [&](double diffuse)
    {
        ClearSampleCaches();
        Surface mirror = Mirror();
        mirror.diffuse = diffuse;
        AddScene(mirror, true);
        RayPassWorker worker;
        worker.kernel = &kernel;
        worker.mirrorColours = buffer.data();
        worker.width = worker.height = kSide;
        worker.random.Seed(77);
        const MersenneTwister before = worker.random;
        EXPECT_EQ(0u, MirrorReflectionWorker(&worker));
        return before.index == worker.random.index &&
               std::memcmp(before.words, worker.random.words, sizeof before.words) == 0;
    };
    EXPECT_TRUE(run(0.0));
    EXPECT_FALSE(run(0.3));
    EXPECT_EQ(1u, MirrorReflectionWorker(nullptr));
}

TEST_F(MirrorReflectionWorkerTest, SharpMirrorsGiveTheSameBytesOnOneAndFourThreads)
{
    AddScene(Mirror(), true, ZRColor(0.3f, 0.6f, 0.9f, 0.0f));
    const std::vector<std::uint8_t> one = Run();
    g_nRayPassThreads = 4;
    EXPECT_EQ(one, Run());

    // Blurred: the same seeds repeat the same bytes.
    ClearSampleCaches();
    Surface glossy = Mirror();
    glossy.diffuse = 0.5;
    AddScene(glossy, true, ZRColor(0.3f, 0.6f, 0.9f, 0.0f));
    g_nRayPassSeed = 21;
    const std::vector<std::uint8_t> first = Run();
    g_nRayPassSeed = 21;
    EXPECT_EQ(first, Run());
}

} // namespace
