// Scope: the artistic renderer without GL: its stored settings (first run, another version,
// the depth-of-field values that are left alone, the shader log and folder), the capability
// answers and tile overlap, the sample count and preview schedule, the map sizes, the progress
// texts, the triangle selection of the scene lists, and the arithmetic of the light stage: the
// exposure, the light lists' shares and shuffle, the reflection blur, and the ray-traced maps'
// shares of the texels with a fake pass routine, and the light gathering of an empty scene
// (its debug messages, exposure, daylight by quality and reproducible shuffle).
#include "AfxMessageBox.h"
#include "CfxFile.h"
#include "Gui/Shader.h"
#include "Ray.h"
#include "RayPassWorker.h"
#include "RegistryInfo.h"
#include "SampleStore.h"
#include "TestRegistryStore.h"
#include "ZRArtisticEnumerator.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRPhotonMap.h"
#include "ZRRect.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{

const char* const kKey = ZRArtisticEnumerator::kSettingsKey;

class ArtisticSettingsTest : public zr::test::RegistryStoreTest
{
protected:
    void TearDown() override
    {
        lumo::g_strShaderLogFile = "";
        lumo::g_strShaderDirectory = "";
        RegistryStoreTest::TearDown();
    }

    static bool Exists(const char* name)
    {
        RegistryInfo reg;
        return reg.GetSize(kKey, name) != 0;
    }
    static double Double(const char* name)
    {
        RegistryInfo reg;
        double value = -12345.0;
        reg.GetValue(kKey, name, value, -12345.0, false);
        return value;
    }
    static int Int(const char* name)
    {
        RegistryInfo reg;
        int value = -12345;
        reg.GetValue(kKey, name, value, -12345, false);
        return value;
    }

    ZRArtisticEnumerator renderer{nullptr};
};

// Every value of the settings table with the default stored on a first run.
TEST_F(ArtisticSettingsTest, AFirstReadWritesTheVersionAndEveryDefault)
{
    EXPECT_FALSE(Exists("ParameterVersion"));
    renderer.ReadSettings();
    EXPECT_EQ(73000, Int("ParameterVersion"));

    struct Number
    {
        const char* name;
        double value;
    };
    // Booleans and ints are stored as numbers, doubles as text.
    for (const Number& n : {Number{"EnableLogging", 0},
                            Number{"EnableMessages", 0},
                            Number{"EnableDebugMessages", 0},
                            Number{"ShaderDebug", 0},
                            Number{"RaytraceDebug", 0},
                            Number{"EnableTiming", 0},
                            Number{"DiagnoseID", 0},
                            Number{"MaxThreads", 16},
                            Number{"TransparencyEnable", 1},
                            Number{"ReflectionEnable", 1},
                            Number{"PreviewEnable", 1},
                            Number{"ReflectHidden", 1},
                            Number{"NotIlluminateHidden", 1},
                            Number{"EnableRaytracing", 1},
                            Number{"EnableWatercolor", 1},
                            Number{"WCAbstractionOn", 1},
                            Number{"WCScheme", 0},
                            Number{"LineContourOn", 1},
                            Number{"TextureContourOn", 1},
                            Number{"HatchingMode", 1},
                            Number{"EnableEdges", 0},
                            Number{"EnablePaper", 1},
                            Number{"EnablePassepartout", 1},
                            Number{"DoFEnable", 0},
                            Number{"DoFAutoFocus", 1}})
        EXPECT_EQ(n.value, Int(n.name)) << n.name;
    for (const Number& n :
         {Number{"Quality", 0.5}, Number{"RaytracingAORadius", 100.0},
          Number{"WatercolorOpacity", 0.5}, Number{"ShadowOpacity", 0.5},
          Number{"WCEdgeDarkening", 0.3}, Number{"WCEdgeJitter", 0.08},
          Number{"WCEdgeDiffusion", 0.3}, Number{"WCGranulation", 0.5}, Number{"PaperGrain", 0.5},
          Number{"SketchStrokeMinDistance", 4.0}, Number{"SketchStrokeOpacity", 0.4},
          Number{"SketchStrokeWidth", 0.1}, Number{"SketchStrokeMinLength", 20.0},
          Number{"SketchCrosshatchTreshold", 0.3}, Number{"SketchCrosshatchMinDistance", 4.0},
          Number{"FormatCorrection", 1.0}, Number{"DoFApertureSize", 0.25},
          Number{"DoFAutoFocusX", 0.0}, Number{"DoFAutoFocusY", 0.0}})
        EXPECT_DOUBLE_EQ(n.value, Double(n.name)) << n.name;

    RegistryInfo reg;
    CString folder("unset");
    EXPECT_TRUE(reg.GetValue(kKey, "ShaderDirectory", folder, "unset", false));
    EXPECT_STREQ("", folder.GetString());
    ZRColor shadow, stroke;
    EXPECT_TRUE(reg.GetValue(kKey, "ShadowColor", shadow, ZRColor(1.0f, 1.0f, 1.0f, 1.0f), false));
    EXPECT_NEAR(0.0, shadow.r, 1e-6);
    EXPECT_NEAR(0.1, shadow.g, 1.0 / 255);
    EXPECT_NEAR(0.3, shadow.b, 1.0 / 255);
    EXPECT_TRUE(
        reg.GetValue(kKey, "SketchStrokeColor", stroke, ZRColor(1.0f, 1.0f, 1.0f, 1.0f), false));
    EXPECT_EQ(0.0f, stroke.r + stroke.g + stroke.b);
    // Auto focus is on: the fixed focus distance is neither read nor written.
    EXPECT_FALSE(Exists("DoFFocusDistance"));
}

TEST_F(ArtisticSettingsTest, AnotherVersionWipesTheKeyAndTheValuesReadBefore)
{
    RegistryInfo reg;
    reg.SetValue(kKey, "ParameterVersion", 73000);
    reg.SetValue(kKey, "Quality", 0.9);
    renderer.ReadSettings();
    EXPECT_DOUBLE_EQ(0.9, renderer.Quality);

    reg.SetValue(kKey, "ParameterVersion", 72000);
    reg.SetValue(kKey, "Quality", 0.8);
    reg.SetValue(kKey, "SomethingOld", 7);
    renderer.ReadSettings();
    EXPECT_EQ(73000, Int("ParameterVersion"));
    EXPECT_DOUBLE_EQ(0.5, Double("Quality"));
    EXPECT_DOUBLE_EQ(0.5, renderer.Quality);
    EXPECT_FALSE(Exists("SomethingOld"));
    EXPECT_EQ(16, Int("MaxThreads"));

    // A missing version counts as another one.
    reg.DeleteValue(kKey, "ParameterVersion");
    reg.SetValue(kKey, "MaxThreads", 3);
    renderer.ReadSettings();
    EXPECT_EQ(16, renderer.MaxThreads);
    EXPECT_EQ(73000, Int("ParameterVersion"));
}

TEST_F(ArtisticSettingsTest, WithoutAutoFocusTheScreenPointIsNeitherReadNorWritten)
{
    RegistryInfo reg;
    reg.SetValue(kKey, "ParameterVersion", 73000);
    reg.SetValue(kKey, "DoFAutoFocus", false);
    renderer.DoFAutoFocusX = 0.7;
    renderer.ReadSettings();
    EXPECT_FALSE(Exists("DoFAutoFocusX"));
    EXPECT_FALSE(Exists("DoFAutoFocusY"));
    EXPECT_DOUBLE_EQ(0.7, renderer.DoFAutoFocusX);
    EXPECT_DOUBLE_EQ(100.0, Double("DoFFocusDistance"));

    reg.SetValue(kKey, "DoFAutoFocusX", 0.25);
    reg.SetValue(kKey, "DoFFocusDistance", 42.0);
    renderer.ReadSettings();
    EXPECT_DOUBLE_EQ(0.7, renderer.DoFAutoFocusX);
    EXPECT_DOUBLE_EQ(42.0, renderer.DoFFocusDistance);
}

TEST_F(ArtisticSettingsTest, LoggingAndShaderDebugSetTheProgramsLogAndFolder)
{
    RegistryInfo reg;
    reg.SetValue(kKey, "ParameterVersion", 73000);
    reg.SetValue(kKey, "EnableLogging", true);
    reg.SetValue(kKey, "ShaderDebug", true);
    reg.SetValue(kKey, "ShaderDirectory", "/some/shaders");
    renderer.ReadSettings();
    std::string temp = CfxGetTempPath().GetString();
    while (!temp.empty() && temp.back() == '/')
        temp.pop_back();
    EXPECT_EQ(temp + "/GLSlang_log.txt", lumo::g_strShaderLogFile.GetString());
    EXPECT_STREQ("/some/shaders", lumo::g_strShaderDirectory.GetString());

    reg.SetValue(kKey, "EnableLogging", false);
    reg.SetValue(kKey, "ShaderDebug", false);
    renderer.ReadSettings();
    EXPECT_TRUE(lumo::g_strShaderLogFile.IsEmpty());
    EXPECT_TRUE(lumo::g_strShaderDirectory.IsEmpty());
}

TEST(ArtisticEnumeratorTest, CapabilityAnswersAndTileOverlap)
{
    ZRArtisticEnumerator renderer(nullptr);
    EXPECT_EQ(12, renderer.GetTileRenderOverlap(ZRRect(0, 0, 1000, 400), 64));
    EXPECT_EQ(12, renderer.m_nTileOverlap);
    EXPECT_EQ(8, renderer.GetTileRenderOverlap(ZRRect(0, 0, 1000, 400), 8));
    EXPECT_EQ(1, renderer.GetTileRenderOverlap(ZRRect(0, 0, 89, 10), 64));
    renderer.SetTileRenderOverlap(5);
    EXPECT_EQ(5, renderer.m_nTileOverlap);

    EXPECT_FALSE(renderer.IsVectorRenderer());
    renderer.EnableEdges = true;
    EXPECT_TRUE(renderer.IsVectorRenderer());
    EXPECT_TRUE(renderer.EnableVectorOutput(false));
    EXPECT_FALSE(renderer.EnableVectorOutput(true));
    EXPECT_TRUE(renderer.IsBitmapRenderer());
    EXPECT_TRUE(renderer.IsSlowRenderer());
    EXPECT_TRUE(renderer.IsPresentationRenderer());
    EXPECT_TRUE(renderer.IsDrawBackground());
}

TEST(ArtisticEnumeratorTest, ProgressTextsAreTheApplicationsSplitAtSemicolons)
{
    ZRArtisticEnumerator renderer(nullptr);
    const std::vector<ZRString>& texts = renderer.GetProgressTexts();
    ASSERT_EQ(16u, texts.size());
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FALSE(texts[i].IsEmpty()) << i;
        EXPECT_EQ(-1, texts[i].Find(';')) << i;
    }
    EXPECT_TRUE(texts[4].IsEmpty());
}

TEST(ArtisticEnumeratorTest, SamplesAndPreviewSchedule)
{
    struct Count
    {
        int quality, samples;
    };
    for (const Count& c : {Count{-1, 1}, Count{0, 1}, Count{3, 8}, Count{6, 64}, Count{10, 64}})
        EXPECT_EQ(c.samples, ZRArtisticEnumerator::SampleCount(c.quality)) << c.quality;

    const auto schedule = [](int n)
    {
        std::vector<std::pair<int, int>> previews;
        for (int p = 0; p < n; ++p)
            if (ZRArtisticEnumerator::IsPreviewSample(p, n))
                previews.emplace_back(p, ZRArtisticEnumerator::PreviewLevel(p, n));
        return previews;
    };
    using Schedule = std::vector<std::pair<int, int>>;
    EXPECT_EQ((Schedule{{0, 1}, {2, 2}, {4, 3}, {6, 4}}), schedule(8));
    EXPECT_EQ((Schedule{{0, 5}}), schedule(1));
    EXPECT_EQ((Schedule{{0, 3}, {1, 5}}), schedule(2));
    EXPECT_EQ((Schedule{{0, 1}, {16, 2}, {32, 3}, {48, 4}}), schedule(64));
}

TEST(ArtisticEnumeratorTest, OutputResolutionAndMapSizes)
{
    // The shorter side counts as 21 cm.
    EXPECT_DOUBLE_EQ(254.0, ZRArtisticEnumerator::OutputDpi(2970, 2100, 1.0));
    EXPECT_DOUBLE_EQ(127.0, ZRArtisticEnumerator::OutputDpi(2970, 2100, 2.0));
    EXPECT_DOUBLE_EQ(254.0, ZRArtisticEnumerator::OutputDpi(2970, 2100, 0.0));

    int w = 0, h = 0;
    ZRArtisticEnumerator::OcclusionMapSize(1000, 600, w, h);
    EXPECT_EQ(180, w);
    EXPECT_EQ(108, h);
    ZRArtisticEnumerator::OcclusionMapSize(0, 600, w, h);
    EXPECT_EQ(1, h);

    // 2100 x 2970 at 254 dpi: 793.7 and 1122.5 pixels at 96 dpi, taken to 794 and 1123 and
    // halved.
    ZRArtisticEnumerator::ReflectionMapSize(2100, 2970, 254.0, w, h);
    EXPECT_EQ(397, w);
    EXPECT_EQ(561, h);
    ZRArtisticEnumerator::ReflectionMapSize(100000, 10, 96.0, w, h);
    EXPECT_EQ(2048, w);
    EXPECT_EQ(5, h);
    ZRArtisticEnumerator::ReflectionMapSize(10, 1, 96.0, w, h);
    EXPECT_EQ(1, h);
}

class ArtisticTriangleTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ClearSampleCaches();
        placements.clear();
    }

    // A placement of nothing with a material of the transparency and reflection (no material
    // when both are negative), or the colour's alpha without one.
    ZRTransformNode* Placement(double transparency, double reflection, float alpha = 0.0f)
    {
        ZRMaterial* material = nullptr;
        if (transparency >= 0.0)
        {
            materials.push_back(std::make_unique<ZRMaterial>(
                ZRString("m"), ZRColor(0.5f, 0.5f, 0.5f, static_cast<float>(transparency))));
            material = materials.back().get();
            material->SetTransparency(transparency);
            material->SetReflect(reflection);
        }
        placements.push_back(std::make_unique<ZRTransformNode>(
            1u, ZRModmat(), 0.0, nullptr, material, ZRColor(0.2f, 0.4f, 0.6f, alpha)));
        return placements.back().get();
    }
    static void AddTriangles(ZRTransformNode* owner, int count, double x = 0.0,
                             std::uint8_t flags = RaytraceTriangle::CastsShadow |
                                                  RaytraceTriangle::Visible)
    {
        for (int i = 0; i < count; ++i)
        {
            RaytraceTriangle t;
            t.owner = owner;
            t.a = ZRPoint3D(x, i, 0);
            t.b = ZRPoint3D(x + 1, i, 0);
            t.c = ZRPoint3D(x, i + 1, 0);
            t.flags = flags;
            g_sampleTriangles.push_back(t);
        }
    }
    static size_t Triangles(const std::vector<std::vector<float>>& batches, size_t floats)
    {
        size_t n = 0;
        for (const auto& b : batches)
            n += b.size() / floats;
        return n;
    }

    std::vector<std::unique_ptr<ZRMaterial>> materials;
    std::vector<std::unique_ptr<ZRTransformNode>> placements;
    ZRArtisticEnumerator renderer{nullptr};
};

TEST_F(ArtisticTriangleTest, TransparencySortsTrianglesIntoTheOpaqueAndTransparentLists)
{
    struct Case
    {
        double transparency, reflection;
        float alpha;
        int opaque, transparent;
        double w;
    };
    for (const Case& c : {Case{0.0, 0.0, 0, 1, 0, 0}, Case{0.0004, 0.0, 0, 1, 0, 0},
                          Case{0.0005, 0.0, 0, 0, 1, 0.0005}, Case{0.9995, 0.0, 0, 0, 1, 0.9995},
                          Case{0.9996, 0.0, 0, 0, 0, 0}, Case{0.6, 0.5, 0, 0, 1, 0.3},
                          Case{-1, -1, 0.0f, 1, 0, 0}, Case{-1, -1, 0.25f, 0, 1, 0.25}})
    {
        ClearSampleCaches();
        AddTriangles(Placement(c.transparency, c.reflection, c.alpha), 1);
        ZRArtisticEnumerator::TriangleLists lists;
        renderer.SelectTriangles(lists);
        EXPECT_EQ(size_t(c.opaque), Triangles(lists.opaque, 9)) << c.transparency;
        ASSERT_EQ(size_t(c.transparent), Triangles(lists.transparent, 12)) << c.transparency;
        if (c.transparent)
        {
            // Four components a vertex, the transparency as w of each.
            const std::vector<float>& v = lists.transparent[0];
            for (int k = 0; k < 3; ++k)
                EXPECT_FLOAT_EQ(static_cast<float>(c.w), v[k * 4 + 3]) << c.transparency;
            EXPECT_FLOAT_EQ(1.0f, v[4]);
        }
    }

    // With transparency off everything counts as opaque; a node flagged transparent without
    // a material counts as clear only while transparency is on.
    renderer.TransparencyEnable = false;
    ClearSampleCaches();
    AddTriangles(Placement(0.8, 0.0), 1);
    ZRTransformNode* flagged = Placement(-1, -1);
    flagged->SetFlag(1, true);
    AddTriangles(flagged, 1);
    ZRArtisticEnumerator::TriangleLists lists;
    renderer.SelectTriangles(lists);
    EXPECT_EQ(2u, Triangles(lists.opaque, 9));
    renderer.TransparencyEnable = true;
    renderer.SelectTriangles(lists);
    EXPECT_EQ(0u, Triangles(lists.opaque, 9));
    EXPECT_EQ(1u, Triangles(lists.transparent, 12));
}

TEST_F(ArtisticTriangleTest, ShadowlessAndHiddenTrianglesAreLeftOutAndBatchesHoldAThousand)
{
    ZRTransformNode* owner = Placement(0.0, 0.0);
    AddTriangles(owner, 2500);
    AddTriangles(owner, 3, 5.0, RaytraceTriangle::Visible);
    AddTriangles(owner, 4, 7.0, RaytraceTriangle::CastsShadow);
    ZRArtisticEnumerator::TriangleLists lists;
    renderer.SelectTriangles(lists);
    ASSERT_EQ(3u, lists.opaque.size());
    EXPECT_EQ(9000u, lists.opaque[0].size());
    EXPECT_EQ(9000u, lists.opaque[1].size());
    EXPECT_EQ(4500u, lists.opaque[2].size());
    // Hidden triangles join while hidden nodes are lit.
    renderer.NotIlluminateHidden = false;
    renderer.SelectTriangles(lists);
    EXPECT_EQ(2504u, Triangles(lists.opaque, 9));
    EXPECT_EQ(504u * 9, lists.opaque[2].size());
}

TEST(ArtisticExposureTest, TheEstimateIsLimitedDoubledAndSquared)
{
    struct Case
    {
        double estimate;
        double exposure;
        double divisor; // of both keys
    };
    const Case cases[] = {
        {0.3, 1.44, 1.2}, {10.0, 144.0, 12.0}, {1.0, 4.0, 2.0},
        {0.6, 1.44, 1.2}, {6.0, 144.0, 12.0},  {-2.0, 1.44, 1.2},
    };
    for (const Case& c : cases)
    {
        const auto keys = ZRArtisticEnumerator::NormaliseExposure(c.estimate, 3.0, 0.6);
        EXPECT_NEAR(c.exposure, keys.exposure, 1e-12) << c.estimate;
        EXPECT_NEAR(3.0 / c.divisor, keys.whiteKey, 1e-12) << c.estimate;
        EXPECT_NEAR(0.6 / c.divisor, keys.blackKey, 1e-12) << c.estimate;
    }
    // No light in the view, or no number at all: the neutral values.
    for (double none : {0.0, std::nan("")})
    {
        const auto keys = ZRArtisticEnumerator::NormaliseExposure(none, 3.0, 0.6);
        EXPECT_EQ(1.0, keys.exposure);
        EXPECT_EQ(1.0, keys.whiteKey);
        EXPECT_EQ(1.0, keys.blackKey);
    }
}

TEST(ArtisticLightShareTest, TenLightsOverFourSamples)
{
    const std::size_t expected[4][2] = {{0, 2}, {2, 5}, {5, 7}, {7, 10}};
    for (int sample = 0; sample < 4; ++sample)
    {
        std::size_t first = 99;
        std::size_t last = 99;
        ZRArtisticEnumerator::LightShare(10, sample, 4, first, last);
        EXPECT_EQ(expected[sample][0], first) << sample;
        EXPECT_EQ(expected[sample][1], last) << sample;
    }
}

TEST(ArtisticLightShareTest, TheSamplesCoverEveryListExactlyOnce)
{
    for (std::size_t count = 0; count <= 120; ++count)
        for (int samples = 1; samples <= 64; ++samples)
        {
            std::size_t next = 0;
            for (int sample = 0; sample < samples; ++sample)
            {
                std::size_t first = 0;
                std::size_t last = 0;
                ZRArtisticEnumerator::LightShare(count, sample, samples, first, last);
                ASSERT_EQ(next, first) << count << " " << sample << "/" << samples;
                ASSERT_LE(first, last);
                next = last;
            }
            ASSERT_EQ(count, next) << count << " over " << samples;
        }
    // A sample outside the frame draws nothing.
    std::size_t first = 1;
    std::size_t last = 1;
    ZRArtisticEnumerator::LightShare(10, 4, 4, first, last);
    EXPECT_EQ(first, last);
    ZRArtisticEnumerator::LightShare(10, 0, 0, first, last);
    EXPECT_EQ(first, last);
}

// The fraction of draws below `low` of many uniform indices under `bound`.
double FractionBelow(std::size_t bound, std::size_t low, int draws)
{
    zr::RandGenerator generator(ZRArtisticEnumerator::kLightShuffleSeed);
    int below = 0;
    for (int i = 0; i < draws; ++i)
    {
        const std::size_t index = ZRArtisticEnumerator::UniformIndex(generator, bound);
        EXPECT_LT(index, bound);
        if (index < low)
            ++below;
    }
    return static_cast<double>(below) / draws;
}

TEST(ArtisticShuffleTest, IndicesAreUnbiasedForOneAndTwoDraws)
{
    // Taking the raw value modulo the bound would make the low indices twice as likely: 78 %
    // below 12768 of 20000 (one 15-bit draw), 50 % below 2^28 of 3 x 2^28 (two draws).
    EXPECT_NEAR(12768.0 / 20000.0, FractionBelow(20000, 12768, 100000), 0.01);
    EXPECT_NEAR(1.0 / 3.0, FractionBelow(std::size_t(3) << 28, std::size_t(1) << 28, 100000),
                0.01);
    // A bound of one needs no draw.
    zr::RandGenerator used(5);
    zr::RandGenerator fresh(5);
    EXPECT_EQ(0u, ZRArtisticEnumerator::UniformIndex(used, 1));
    EXPECT_EQ(0u, ZRArtisticEnumerator::UniformIndex(used, 0));
    EXPECT_EQ(fresh.Next(), used.Next());
}

TEST(ArtisticShuffleTest, TheSameSeedGivesTheSameUniformPermutation)
{
    std::vector<int> first(200);
    for (int i = 0; i < 200; ++i)
        first[i] = i;
    std::vector<int> second = first;
    zr::RandGenerator a(ZRArtisticEnumerator::kLightShuffleSeed);
    zr::RandGenerator b(ZRArtisticEnumerator::kLightShuffleSeed);
    ZRArtisticEnumerator::ShuffleList(first, a);
    ZRArtisticEnumerator::ShuffleList(second, b);
    EXPECT_EQ(first, second);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(0, sorted.front());
    EXPECT_EQ(199, sorted.back());
    EXPECT_EQ(sorted.end(), std::adjacent_find(sorted.begin(), sorted.end()));
    EXPECT_NE(sorted, first);

    // Every order of three elements comes up about equally often.
    std::map<std::vector<int>, int> orders;
    zr::RandGenerator generator(ZRArtisticEnumerator::kLightShuffleSeed);
    for (int i = 0; i < 60000; ++i)
    {
        std::vector<int> three = {0, 1, 2};
        ZRArtisticEnumerator::ShuffleList(three, generator);
        ++orders[three];
    }
    ASSERT_EQ(6u, orders.size());
    for (const auto& [order, times] : orders)
        EXPECT_NEAR(10000, times, 400);

    // Empty and one-element lists stay as they are and draw nothing.
    std::vector<int> none;
    std::vector<int> one = {7};
    zr::RandGenerator used(3);
    zr::RandGenerator fresh(3);
    ZRArtisticEnumerator::ShuffleList(none, used);
    ZRArtisticEnumerator::ShuffleList(one, used);
    EXPECT_EQ(std::vector<int>{7}, one);
    EXPECT_EQ(fresh.Next(), used.Next());
}

TEST(ArtisticReflectionBlurTest, RowsThenColumnsWithEdgeRepeatAndTruncation)
{
    using Map = std::vector<std::uint8_t>;
    // A 3 x 1 row: the channels are filtered apart and each sum truncated; one row is its own
    // upper and lower neighbour, so the column pass keeps it.
    Map row = {1, 10, 0, 255, 2, 20, 4, 255, 3, 30, 0, 255};
    ZRArtisticEnumerator::BlurReflectionMap(row, 3, 1);
    EXPECT_EQ((Map{1, 12, 1, 255, 2, 20, 2, 255, 2, 27, 1, 255}), row);

    // A 1 x 3 column: only the vertical blur acts.
    Map column = {0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0};
    ZRArtisticEnumerator::BlurReflectionMap(column, 1, 3);
    EXPECT_EQ((Map{63, 63, 63, 63, 127, 127, 127, 127, 63, 63, 63, 63}), column);

    // A single pixel is all three taps of both passes.
    Map pixel = {17, 200, 3, 99};
    ZRArtisticEnumerator::BlurReflectionMap(pixel, 1, 1);
    EXPECT_EQ((Map{17, 200, 3, 99}), pixel);

    // One bright red texel in a 3 x 3 map: the row pass truncates 127.5, the column pass
    // works on the truncated rows.
    Map square(36, 0);
    square[(1 * 3 + 1) * 4] = 255;
    ZRArtisticEnumerator::BlurReflectionMap(square, 3, 3);
    const int red[9] = {15, 31, 15, 31, 63, 31, 15, 31, 15};
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(red[i], square[i * 4]) << i;
        EXPECT_EQ(0, square[i * 4 + 1]) << i;
    }

    // A buffer smaller than the map is left alone.
    Map shortMap = {9, 9, 9, 9};
    ZRArtisticEnumerator::BlurReflectionMap(shortMap, 2, 1);
    EXPECT_EQ((Map{9, 9, 9, 9}), shortMap);
}

TEST(ArtisticLightPassChoiceTest, ProfilesShadowViewsAndLimits)
{
    // Eleven profiles, "spotType0.png" to "spotType10.png".
    const int profiles[][2] = {{-3, 0}, {0, 0}, {7, 7}, {10, 10}, {20, 10}};
    for (const auto& [type, index] : profiles)
        EXPECT_EQ(index, ZRArtisticEnumerator::SpotProfileIndex(type, 11)) << type;
    EXPECT_EQ(-1, ZRArtisticEnumerator::SpotProfileIndex(3, 0));

    const double quarter = 0.25 * std::acos(-1.0);
    EXPECT_EQ(1, ZRArtisticEnumerator::SpotShadowViewCount(0.1));
    EXPECT_EQ(1, ZRArtisticEnumerator::SpotShadowViewCount(quarter));
    EXPECT_EQ(4, ZRArtisticEnumerator::SpotShadowViewCount(std::nextafter(quarter, 1.0)));
    EXPECT_EQ(4, ZRArtisticEnumerator::SpotShadowViewCount(1.5));

    EXPECT_EQ(1000.0, ZRArtisticEnumerator::LambertClampDistance(false));
    EXPECT_EQ(10000.0, ZRArtisticEnumerator::LambertClampDistance(true));

    // Outside the sphere the near plane touches it; inside, or within 1 of it, it is 1.
    const double ranges[][4] = {{100, 10, 90, 110}, {5, 10, 1, 15}, {10.5, 10, 1, 20.5}};
    for (const auto& r : ranges)
    {
        double nearPlane = 0.0;
        double farPlane = 0.0;
        ZRArtisticEnumerator::ShadowDepthRange(r[0], r[1], nearPlane, farPlane);
        EXPECT_EQ(r[2], nearPlane) << r[0];
        EXPECT_EQ(r[3], farPlane) << r[0];
    }
}

// Records the secondary ray options a pass ran with and marks its texels: the occlusion with
// 0.5, the mirror colours with (index mod 256, sample, 0, 0).
RayOptions g_passOptions = {9, 9, 9, 9};

unsigned MarkOcclusion(RayPassWorker* worker)
{
    if (worker == nullptr)
        return 1;
    g_passOptions = g_nSecondaryRayOptions;
    zrdisplay::ForEachPassPixel(
        *worker, [&](int column, int row) { worker->occlusion[row * worker->width + column] = 0.5f; },
        false);
    return 0;
}

unsigned MarkMirror(RayPassWorker* worker)
{
    if (worker == nullptr)
        return 1;
    g_passOptions = g_nSecondaryRayOptions;
    zrdisplay::ForEachPassPixel(
        *worker,
        [&](int column, int row)
        {
            const int index = row * worker->width + column;
            worker->mirrorColours[4 * index] = static_cast<std::uint8_t>(index % 256);
            worker->mirrorColours[4 * index + 1] = static_cast<std::uint8_t>(worker->phase);
            worker->mirrorColours[4 * index + 2] = 0;
            worker->mirrorColours[4 * index + 3] = 0;
        },
        false);
    return 0;
}

class RayMapRenderer : public ZRArtisticEnumerator
{
public:
    RayMapRenderer() : ZRArtisticEnumerator(nullptr) {}
    void SetMapSizes(int occlusionWidth, int occlusionHeight, int reflectionWidth,
                     int reflectionHeight)
    {
        m_nOcclusionWidth = occlusionWidth;
        m_nOcclusionHeight = occlusionHeight;
        m_nReflectionWidth = reflectionWidth;
        m_nReflectionHeight = reflectionHeight;
    }
};

class ArtisticRayMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_passOptions = {9, 9, 9, 9};
        renderer.GetOcclusionSampler().SetPassRoutine(SampleKernel::PassAmbientOcclusion,
                                                      &MarkOcclusion);
        renderer.GetOcclusionSampler().SetPassRoutine(SampleKernel::PassMirrorReflection,
                                                      &MarkMirror);
        renderer.EnableRaytracing = true;
    }
    void TearDown() override { g_nSecondaryRayOptions = saved; }

    RayOptions saved = g_nSecondaryRayOptions;
    RayMapRenderer renderer;
};

TEST_F(ArtisticRayMapTest, EachSampleTracesTheTexelsOfItsIndexModuloTheCount)
{
    renderer.SetMapSizes(7, 5, 3, 3);
    g_nSecondaryRayOptions = {0, 1, 0, 1};
    renderer.NotIlluminateHidden = true;
    for (int sample = 0; sample < 3; ++sample)
    {
        EXPECT_EQ(sample == 2, renderer.TraceOcclusionShare(sample, 3));
        // Hidden triangles skipped and the occlusion byte on during the pass, both restored.
        EXPECT_EQ((RayOptions{1, 1, 1, 1}), g_passOptions);
        EXPECT_EQ((RayOptions{0, 1, 0, 1}), g_nSecondaryRayOptions);
        const std::vector<float>& map = renderer.GetOcclusionBuffer();
        ASSERT_EQ(35u, map.size());
        for (int i = 0; i < 35; ++i)
            EXPECT_EQ(i % 3 <= sample ? 0.5f : 1.0f, map[i]) << sample << " " << i;
    }
    // A new frame starts from open texels again.
    renderer.GetOcclusionSampler().SetPassRoutine(SampleKernel::PassAmbientOcclusion, nullptr);
    renderer.TraceOcclusionShare(0, 3);
    for (float texel : renderer.GetOcclusionBuffer())
        EXPECT_EQ(1.0f, texel);

    // Reflections skip hidden triangles unless ReflectHidden; the blur waits for the last
    // sample, so the first sample's texels stay as traced.
    renderer.ReflectHidden = false;
    EXPECT_FALSE(renderer.TraceReflectionShare(0, 2));
    EXPECT_EQ((RayOptions{1, 1, 0, 1}), g_passOptions);
    EXPECT_EQ((RayOptions{0, 1, 0, 1}), g_nSecondaryRayOptions);
    const std::vector<unsigned char>& colours = renderer.GetReflectionBuffer();
    ASSERT_EQ(36u, colours.size());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(i % 2 == 0 ? i : 255, colours[4 * i]) << i;
    renderer.ReflectHidden = true;
    EXPECT_TRUE(renderer.TraceReflectionShare(1, 2));
    EXPECT_EQ((RayOptions{0, 1, 0, 1}), g_passOptions);
    // After the last sample every texel is traced and blurred: the second channel holds the
    // sample that traced it, 0 on even texels and 1 on odd.
    std::vector<std::uint8_t> expected(36, 0);
    for (int i = 0; i < 9; ++i)
    {
        expected[4 * i] = static_cast<std::uint8_t>(i);
        expected[4 * i + 1] = static_cast<std::uint8_t>(i % 2);
    }
    ZRArtisticEnumerator::BlurReflectionMap(expected, 3, 3);
    EXPECT_EQ(expected, std::vector<std::uint8_t>(colours.begin(), colours.end()));
}

TEST_F(ArtisticRayMapTest, WithoutRaytracingTheMapsStayOpenAndWhite)
{
    renderer.EnableRaytracing = false;
    renderer.SetMapSizes(4, 2, 2, 3);
    for (int samples : {1, 4})
        for (int sample = 0; sample < samples; ++sample)
        {
            EXPECT_EQ(sample == samples - 1, renderer.TraceOcclusionShare(sample, samples));
            EXPECT_EQ(sample == samples - 1, renderer.TraceReflectionShare(sample, samples));
            EXPECT_EQ(std::vector<float>(8, 1.0f), renderer.GetOcclusionBuffer());
            EXPECT_EQ(std::vector<unsigned char>(24, 255), renderer.GetReflectionBuffer());
        }
    EXPECT_EQ((RayOptions{9, 9, 9, 9}), g_passOptions);
    // A sample outside the frame does nothing.
    EXPECT_FALSE(renderer.TraceOcclusionShare(4, 4));
    EXPECT_FALSE(renderer.TraceReflectionShare(0, 0));
}

TEST_F(ArtisticRayMapTest, WithOneSampleBothMapsAreCompleteAtOnce)
{
    renderer.SetMapSizes(3, 2, 3, 1);
    EXPECT_TRUE(renderer.TraceOcclusionShare(0, 1));
    EXPECT_EQ(std::vector<float>(6, 0.5f), renderer.GetOcclusionBuffer());
    EXPECT_TRUE(renderer.TraceReflectionShare(0, 1));
    // Traced (0, 1, 2) in the first channel, then blurred at once: 0.25, 1, 1.75 truncated.
    const std::vector<unsigned char>& colours = renderer.GetReflectionBuffer();
    ASSERT_EQ(12u, colours.size());
    EXPECT_EQ(0, colours[0]);
    EXPECT_EQ(1, colours[4]);
    EXPECT_EQ(1, colours[8]);
}

std::vector<std::string> g_messageBoxes;

int RecordMessageBox(const char* text, UINT)
{
    g_messageBoxes.emplace_back(text);
    return IDOK;
}

class LightRenderer : public ZRArtisticEnumerator
{
public:
    LightRenderer() : ZRArtisticEnumerator(nullptr) {}
    void SetSky(double intensity) { m_daylight.skyIntensity = intensity; }
};

class ArtisticLightGatheringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearSampleVectors();
        g_messageBoxes.clear();
        previous = zr::SetMessageBoxHandler(&RecordMessageBox);
    }
    void TearDown() override
    {
        zr::SetMessageBoxHandler(previous);
        ClearSampleVectors();
        g_nLightRayOptions = savedLightOptions;
    }

    zr::MessageBoxHandler previous = nullptr;
    RayOptions savedLightOptions = g_nLightRayOptions;
    LightRenderer renderer;
};

TEST_F(ArtisticLightGatheringTest, DebugMessagesExposureAndTheHiddenSwitch)
{
    renderer.NotIlluminateHidden = true;
    g_nLightRayOptions = {0, 0, 1, 0};
    renderer.GatherLightsAndExposure();
    EXPECT_TRUE(g_messageBoxes.empty());
    EXPECT_EQ((RayOptions{0, 0, 1, 0}), g_nLightRayOptions);
    // No ray reaches anything: the metering's 1, 1, 0 normalised with k = 2.
    EXPECT_EQ(4.0, renderer.GetExposure().exposure);
    EXPECT_EQ(0.5, renderer.GetExposure().whiteKey);
    EXPECT_EQ(0.0, renderer.GetExposure().blackKey);

    renderer.EnableDebugMessages = true;
    renderer.GatherLightsAndExposure();
    const char* const starts[] = {"start \n 0 (0) photons", "omni 0 \n sun 0", "before exposure",
                                  "exposure 1.000000 \n white/black key 1.000000/0.000000",
                                  "photon map 0 (0) \n density resampled"};
    ASSERT_EQ(5u, g_messageBoxes.size());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(0u, g_messageBoxes[i].rfind(starts[i], 0)) << g_messageBoxes[i];
}

TEST_F(ArtisticLightGatheringTest, OnlyTheHighestQualityEmitsSkyLight)
{
    renderer.SetSky(1.0);
    renderer.Quality = 0.5;
    renderer.GatherLightsAndExposure();
    EXPECT_TRUE(ZRPhotonMap::s_skyLights.empty());
    EXPECT_TRUE(ZRPhotonMap::s_sunLights.empty());
    renderer.Quality = 1.0;
    renderer.GatherLightsAndExposure();
    EXPECT_FALSE(ZRPhotonMap::s_skyLights.empty() && ZRPhotonMap::s_sunLights.empty());
}

TEST_F(ArtisticLightGatheringTest, TwoFramesShuffleTheListsAlike)
{
    const auto fill = []
    {
        ClearSampleVectors();
        for (int i = 0; i < 40; ++i)
        {
            OmniVirtualLight omni;
            omni.power = i;
            ZRPhotonMap::s_omniLights.push_back(omni);
            SpotVirtualLight spot;
            spot.power = i;
            ZRPhotonMap::s_spotLights.push_back(spot);
        }
    };
    const auto order = []
    {
        std::vector<double> powers;
        for (const auto& omni : ZRPhotonMap::s_omniLights)
            powers.push_back(omni.power);
        for (const auto& spot : ZRPhotonMap::s_spotLights)
            powers.push_back(spot.power);
        return powers;
    };
    fill();
    const std::vector<double> before = order();
    renderer.GatherLightsAndExposure();
    const std::vector<double> first = order();
    // Draws made between the frames change nothing.
    zr::Rand();
    fill();
    renderer.GatherLightsAndExposure();
    EXPECT_EQ(first, order());
    ASSERT_EQ(before.size(), first.size());
    EXPECT_NE(before, first);
    // Each list is shuffled on its own draws: the spot list is not the omni list's order.
    EXPECT_FALSE(std::equal(first.begin(), first.begin() + 40, first.begin() + 40));
}

} // namespace
