// Scope: the styled renderers' capture of the ray-tracing scene without GL: the triangle
// records (world positions, normals, generated texture coordinates, flags), which placements
// and lights are collected, objects inside groups, the triangle box and scene summary of empty,
// flat and clipped scenes, the grid and clip planes, the progress bar's steps and its cancel,
// and a failed allocation while collecting or while building the grid.
#include "AfxMessageBox.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "ZREnumeratorEx.h"
#include "ZRGroupNode.h"
#include "ZRLightNode.h"
#include "ZRLightParameter.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRNodeTestSupport.h"
#include "ZRPhotonMap.h"
#include "ZRPoint4D.h"
#include "ZRProgressBar.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

// Allocation failures on demand: the next allocation after ArmAllocationFailure throws, once.
// Only the allocating operator new is replaced; the library's operator delete frees what
// malloc gave, as it does for its own operator new.
namespace
{
std::atomic<bool> g_failNextAllocation{false};

void ArmAllocationFailure()
{
    g_failNextAllocation = true;
}
} // namespace

void* operator new(std::size_t size)
{
    if (g_failNextAllocation.exchange(false))
        throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

namespace
{

using zrdisplaytest::BuildBoxNode;
using zrdisplaytest::BuildFaceNode;

ZRModmat Moved(double x, double y, double z)
{
    return ZRModmat(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1);
}

// A quarter turn about z, then a move.
ZRModmat TurnedAndMoved(double x, double y, double z)
{
    return ZRModmat(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, x, y, z, 1);
}

// The renderer as the derived styled renderers see it.
class SceneRenderer : public ZREnumeratorEx
{
public:
    SceneRenderer() : ZREnumeratorEx(nullptr) {}
    using ZREnumeratorEx::m_nStage;
    // Throws once it has collected this many nodes (0: never).
    int failAfterNodes = 0;
    int stageSeen = 0;

    void CollectNode(ZRBaseNode* node, bool clipToBox) override
    {
        stageSeen = m_nStage;
        ZREnumeratorEx::CollectNode(node, clipToBox);
        if (failAfterNodes > 0 && --failAfterNodes == 0)
            ArmAllocationFailure();
    }
};

// A geometry node shared by placements, which hold counted references and delete it with the
// last one: this holder is the last one, so the node outlives every scene declared after it.
struct Shared
{
    ZRSolidNode* node;
    ZRTransformNode holder;
    explicit Shared(std::unique_ptr<ZRSolidNode> made)
        : node(made.release()), holder(0, ZRModmat(), 0.0, node, nullptr, ZRColor())
    {
    }
    ZRSolidNode* get() const { return node; }
};

// The test scene: owns its nodes; the list only borrows them.
struct Scene
{
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    std::vector<std::unique_ptr<ZRBaseNode>> owned;
    ZRNodeList list;

    ~Scene()
    {
        list.Clear(false);
        owned.clear();
    }
    template <class T> T* Add(std::unique_ptr<T> node)
    {
        T* raw = node.get();
        list.Append(raw);
        owned.push_back(std::move(node));
        return raw;
    }
    ZRTransformNode* Place(ZRBaseReferencedNode* geometry, const ZRModmat& m,
                           ZRMaterial* material = nullptr,
                           ZRColor color = ZRColor(0.5f, 0.5f, 0.5f, 0.0f))
    {
        static unsigned key = 1;
        return Add(std::make_unique<ZRTransformNode>(key++, m, 0.0, geometry, material, color));
    }
    ZRMaterial* Material(double transparency)
    {
        materials.push_back(
            std::make_unique<ZRMaterial>(ZRString("m"), ZRColor(0.5f, 0.5f, 0.5f, 0.0f)));
        materials.back()->SetTransparency(transparency);
        return materials.back().get();
    }
};

// Progress bars open on this main window; it counts steps and can cancel at a step.
class ProgressHost : public CWnd
{
public:
    bool cancelled = false;
    int steps = 0;
    int stepsAsked = -1;
    bool cancelable = false;
    int cancelAtStep = 0;
    bool failAtFirstStep = false;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == ZR_WM_PROGRESSBAR_CREATE)
        {
            auto* params = reinterpret_cast<ZRProgressBarParams*>(wParam);
            if (params->cancelFlagAddress != nullptr)
                *params->cancelFlagAddress = &cancelled;
            stepsAsked = params->steps;
            cancelable = params->flag1;
            return 0;
        }
        if (message == ZR_WM_PROGRESSBAR_STEP)
        {
            ++steps;
            if (cancelAtStep != 0 && steps == cancelAtStep)
                cancelled = true;
            if (failAtFirstStep && steps == 1)
                ArmAllocationFailure();
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

std::vector<std::string>& Messages()
{
    static std::vector<std::string> messages;
    return messages;
}

int RecordMessage(const char* text, UINT)
{
    Messages().push_back(text);
    return IDOK;
}

class RaytraceSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearSampleCaches();
        g_clipPlanes.clear();
        Messages().clear();
        m_previousHandler = zr::SetMessageBoxHandler(&RecordMessage);
        ASSERT_TRUE(m_host.CreateHandle());
        m_app.m_pMainWnd = &m_host;
        // The scene extents clip the triangle box: wide enough for every scene here.
        m_renderer.m_sceneBox = ZRCube(ZRPoint3D(-1000, -1000, -1000), ZRPoint3D(1000, 1000, 1000));
    }
    void TearDown() override
    {
        m_app.m_pMainWnd = nullptr;
        zr::SetMessageBoxHandler(m_previousHandler);
        ClearSampleCaches();
        g_clipPlanes.clear();
    }

    bool Build(Scene& scene, bool clipToBox = false)
    {
        return m_renderer.BuildRaytraceScene(&scene.list, m_renderer.m_sceneBox.min,
                                             m_renderer.m_sceneBox.max, clipToBox, false);
    }

    static void ExpectPoint(const ZRPoint3D& p, double x, double y, double z, const char* what)
    {
        EXPECT_NEAR(p.x, x, 1e-12) << what;
        EXPECT_NEAR(p.y, y, 1e-12) << what;
        EXPECT_NEAR(p.z, z, 1e-12) << what;
    }

    CWinApp m_app{"RaytraceSceneTest"};
    ProgressHost m_host;
    SceneRenderer m_renderer;
    zr::MessageBoxHandler m_previousHandler = nullptr;
};

TEST_F(RaytraceSceneTest, AnEmptyListGivesTheUnitBoxOfSizeTwo)
{
    Scene scene;
    m_renderer.m_sceneBox = ZRCube(ZRPoint3D(-50, -50, -50), ZRPoint3D(50, 50, 50));
    EXPECT_TRUE(Build(scene));
    EXPECT_TRUE(g_sampleTriangles.empty());
    ExpectPoint(m_renderer.m_ptTriangleMin, -1, -1, -1, "triangle minimum");
    ExpectPoint(m_renderer.m_ptTriangleMax, 1, 1, 1, "triangle maximum");
    ExpectPoint(m_renderer.m_vSceneSize, 2, 2, 2, "size");
    ExpectPoint(m_renderer.m_vSceneInvSize, 0.5, 0.5, 0.5, "inverse size");
    ExpectPoint(m_renderer.m_ptSceneCentre, 0, 0, 0, "centre");
    ExpectPoint(m_renderer.m_ptSceneOrigin, 0, 0, 0, "origin");
    EXPECT_NEAR(m_renderer.m_dSceneRadius, std::sqrt(12.0) / 2, 1e-12);
    ExpectPoint(g_SpatialGrid.Min(), -2, -2, -2, "grid minimum");
    ExpectPoint(g_SpatialGrid.Max(), 2, 2, 2, "grid maximum");
    // The stage is back where it was.
    EXPECT_EQ(0, m_renderer.m_nStage);
}

TEST_F(RaytraceSceneTest, TrianglesArePlacedInTheWorldWithTheirNormalsAndFlags)
{
    Shared box(BuildBoxNode(ZRPoint3D(0, 0, 0), ZRPoint3D(2, 1, 1)));
    Scene scene;
    ZRTransformNode* placed = scene.Place(box.get(), TurnedAndMoved(10, 20, 30));
    placed->SetFlag(8, true);
    placed->SetFlag(13, true);
    placed->SetFlag(20, true);
    ZRTransformNode* hidden = scene.Place(box.get(), Moved(-5, 0, 0));
    hidden->SetFlag(0, true);
    hidden->SetFlag(9, true);
    m_renderer.m_sceneBox = ZRCube(ZRPoint3D(-100, -100, -100), ZRPoint3D(100, 100, 100));
    ASSERT_TRUE(Build(scene));
    ASSERT_EQ(24u, g_sampleTriangles.size());
    EXPECT_EQ(101, m_renderer.stageSeen);

    for (size_t i = 0; i < g_sampleTriangles.size(); ++i)
    {
        const RaytraceTriangle& t = g_sampleTriangles[i];
        const bool first = i < 12;
        EXPECT_EQ(first ? placed : hidden, t.owner);
        EXPECT_EQ(first ? RaytraceTriangle::FlagNine | RaytraceTriangle::Visible |
                              RaytraceTriangle::OwnTexCoords
                        : RaytraceTriangle::CastsShadow,
                  t.flags)
            << i;
        EXPECT_EQ(0u, t.textureId);
        // Every face of the box lies on its own side; the record's normal (from the corner
        // order) and the placed vertex normals agree with where the triangle lies.
        const ZRPoint3D centre = first ? ZRPoint3D(9.5, 21, 30.5) : ZRPoint3D(-4, 0.5, 0.5);
        const ZRPoint3D middle = (t.a + t.b + t.c) / 3.0 - centre;
        EXPECT_GT(t.faceNormal * middle, 0.0) << i;
        EXPECT_NEAR(t.faceNormal.Length(), 1.0, 1e-12);
        const ZRPoint3D vertexNormal(t.normalA[0], t.normalA[1], t.normalA[2]);
        EXPECT_NEAR((vertexNormal - t.faceNormal).Length(), 0.0, 1e-6) << i;
        EXPECT_GT(t.area, 0.0f);
    }
    // Quarter turn: box x becomes world y, box y world -x.
    ExpectPoint(m_renderer.m_ptTriangleMin, -5, 0, 0, "minimum");
    ExpectPoint(m_renderer.m_ptTriangleMax, 10, 22, 31, "maximum");
    // Collected placements are marked by clearing flag 20 (of the geometry node).
    EXPECT_FALSE(placed->IsFlag(20));
}

TEST_F(RaytraceSceneTest, TextureCoordinatesFollowTheMaterialMapping)
{
    // A face in the x-z plane (the normal's largest coordinate is y), 40 x 20 centimetres.
    Shared wall(
        BuildFaceNode({{{0, 0, 0}, {40, 0, 0}, {40, 0, 20}, {0, 0, 20}}}, ZRPoint3D(0, -1, 0)));
    Scene scene;
    ZRMaterial* textured = scene.Material(0.0);
    textured->SetTexturePath(ZRString("wood.jpg"));
    textured->SetFitToExtents(true);
    ZRMaterial* plain = scene.Material(0.0);
    scene.Place(wall.get(), Moved(0, 5, 0), textured);
    scene.Place(wall.get(), Moved(0, 9, 0), plain);
    ASSERT_TRUE(Build(scene));
    ASSERT_EQ(4u, g_sampleTriangles.size());
    const ZRModmat texture = textured->GetTextureMatrix(0);
    for (size_t i = 0; i < 2; ++i)
    {
        const RaytraceTriangle& t = g_sampleTriangles[i];
        const float* uv[3] = {t.texA, t.texB, t.texC};
        const ZRPoint3D* p[3] = {&t.a, &t.b, &t.c};
        for (int k = 0; k < 3; ++k)
        {
            // The dropped axis is y: (x, z) over the face's extents, then the material's
            // texture matrix (seed 0 draws no random variant here).
            ZRPoint3D expected(p[k]->x / 40.0, p[k]->z / 20.0, 0.0);
            expected.XForm(texture);
            EXPECT_NEAR(uv[k][0], expected.x, 1e-6) << i << " " << k;
            EXPECT_NEAR(uv[k][1], expected.y, 1e-6) << i << " " << k;
        }
    }
    // Without a texture the node's own coordinates stay (it has none: 0, 0).
    EXPECT_EQ(0.0f, g_sampleTriangles[2].texA[0]);
    EXPECT_EQ(0.0f, g_sampleTriangles[3].texC[1]);
}

TEST_F(RaytraceSceneTest, TransparentPlacementsAndDarkLightsAreLeftOut)
{
    Shared box(BuildBoxNode(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1)));
    Scene scene;
    struct Case
    {
        const char* what;
        double materialTransparency; // < 0: no material
        float colorAlpha;
        bool flag1;
        bool collected;
    };
    const Case cases[] = {
        {"opaque material", 0.0, 0.0f, false, true},
        {"transparency 0.9995", 0.9995, 0.0f, false, true},
        {"transparency 1.0", 1.0, 0.0f, false, false},
        {"material, flag 1", 0.3, 0.0f, true, true},
        {"colour alpha 0.9", -1.0, 0.9f, false, true},
        {"colour alpha 1.0", -1.0, 1.0f, false, false},
        {"no material, flag 1", -1.0, 0.0f, true, false},
    };
    for (const Case& c : cases)
    {
        ClearSampleCaches();
        Scene one;
        ZRMaterial* material =
            c.materialTransparency >= 0 ? one.Material(c.materialTransparency) : nullptr;
        ZRTransformNode* placed =
            one.Place(box.get(), Moved(0, 0, 0), material, ZRColor(0.5f, 0.5f, 0.5f, c.colorAlpha));
        placed->SetFlag(1, c.flag1);
        ASSERT_TRUE(Build(one));
        EXPECT_EQ(c.collected ? 12u : 0u, g_sampleTriangles.size()) << c.what;
    }

    ClearSampleCaches();
    struct LightCase
    {
        bool on;
        double intensity;
    };
    for (const LightCase& l : {LightCase{true, 80.0}, LightCase{false, 80.0}, LightCase{true, 0.0}})
    {
        ZRLightParameter parameter;
        parameter.m_bOn = l.on;
        parameter.m_dIntensity = l.intensity;
        parameter.m_cColor = ZRColor(0.5f, 1.0f, 0.2f, 0.0f);
        auto* light = scene.Add(std::make_unique<ZRLightNode>(parameter, nullptr));
        light->m_cPosition = ZRPoint3D(1, 2, 3);
        light->m_cTarget = ZRPoint3D(1, 2, -1);
    }
    ASSERT_TRUE(Build(scene));
    ASSERT_EQ(1u, ZRPhotonMap::s_sceneLights.size());
    const SceneLightEntry& entry = ZRPhotonMap::s_sceneLights[0];
    ExpectPoint(entry.position, 1, 2, 3, "light position");
    ExpectPoint(entry.direction, 0, 0, -1, "light direction");
    EXPECT_DOUBLE_EQ(0.25, entry.colour[0]);
    EXPECT_DOUBLE_EQ(1.0, entry.colour[1]);
    EXPECT_NEAR(0.04, entry.colour[2], 1e-8);
    EXPECT_DOUBLE_EQ(0.8, entry.intensity);
}

TEST_F(RaytraceSceneTest, AnObjectsGroupIsCollectedWithItsPlacements)
{
    Shared box(BuildBoxNode(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1)));
    Scene scene;
    auto group = std::make_unique<ZRGroupNode>();
    group->Insert(new ZRTransformNode(1, Moved(3, 0, 0), 0.0, box.get(), nullptr,
                                      ZRColor(0.5f, 0.5f, 0.5f, 0.0f)));
    auto inner = std::make_unique<ZRGroupNode>();
    inner->Insert(new ZRTransformNode(2, Moved(6, 0, 0), 0.0, box.get(), nullptr,
                                      ZRColor(0.5f, 0.5f, 0.5f, 0.0f)));
    group->Insert(inner.release());
    scene.Add(std::move(group));
    ASSERT_TRUE(Build(scene));
    EXPECT_EQ(24u, g_sampleTriangles.size());
    ExpectPoint(m_renderer.m_ptTriangleMin, 3, 0, 0, "minimum");
    ExpectPoint(m_renderer.m_ptTriangleMax, 7, 1, 1, "maximum");
}

TEST_F(RaytraceSceneTest, TheBoxIsClippedAndFlatScenesKeepAtLeastOneCentimetre)
{
    Shared floor(
        BuildFaceNode({{{0, 0, 0}, {300, 0, 0}, {300, 200, 0}, {0, 200, 0}}}, ZRPoint3D(0, 0, 1)));
    struct Case
    {
        const char* what;
        ZRCube box;
        ZRPoint3D min, max;
    };
    const Case cases[] = {
        // The flat axis keeps its zero extent in the box; its size becomes 1.
        {"box around the floor", ZRCube(ZRPoint3D(-10, -10, -10), ZRPoint3D(500, 500, 10)),
         ZRPoint3D(0, 0, 0), ZRPoint3D(300, 200, 0)},
        {"box cutting the floor", ZRCube(ZRPoint3D(100, -10, -10), ZRPoint3D(200, 150, 10)),
         ZRPoint3D(100, 0, 0), ZRPoint3D(200, 150, 0)},
        // A box that misses (or an empty one) leaves the triangles' extent on those axes.
        {"box beside the floor", ZRCube(ZRPoint3D(400, 50, 5), ZRPoint3D(500, 100, 10)),
         ZRPoint3D(0, 50, 0), ZRPoint3D(300, 100, 0)},
        {"empty box", ZRCube(), ZRPoint3D(0, 0, 0), ZRPoint3D(300, 200, 0)},
    };
    for (const Case& c : cases)
    {
        ClearSampleCaches();
        Scene scene;
        scene.Place(floor.get(), Moved(0, 0, 0));
        m_renderer.m_sceneBox = c.box;
        ASSERT_TRUE(Build(scene)) << c.what;
        ExpectPoint(m_renderer.m_ptTriangleMin, c.min.x, c.min.y, c.min.z, c.what);
        ExpectPoint(m_renderer.m_ptTriangleMax, c.max.x, c.max.y, c.max.z, c.what);
        const ZRPoint3D size = c.max - c.min;
        ExpectPoint(m_renderer.m_vSceneSize, size.x, size.y, 1.0, c.what);
        ExpectPoint(m_renderer.m_ptSceneCentre, (c.min.x + c.max.x) / 2, (c.min.y + c.max.y) / 2,
                    0.0, c.what);
        ExpectPoint(g_SpatialGrid.Min(), c.min.x - 1, c.min.y - 1, -1, c.what);
        EXPECT_GT(g_SpatialGrid.CellCount(), 0u) << c.what;
    }

    // With clipping to the scene box, triangles with no corner within 10 of it are left out.
    ClearSampleCaches();
    Shared box(BuildBoxNode(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1)));
    Scene clipped;
    clipped.Place(box.get(), Moved(0, 0, 0));
    clipped.Place(box.get(), Moved(60, 0, 0));
    clipped.Place(box.get(), Moved(108, 0, 0)); // up to 109: just within reach
    m_renderer.m_sceneBox = ZRCube(ZRPoint3D(-99, -99, -99), ZRPoint3D(99, 99, 99));
    ASSERT_TRUE(Build(clipped, true));
    EXPECT_EQ(36u, g_sampleTriangles.size());
    // Within 60: the first box, and of the second the ten triangles with a corner at x = 60.
    ClearSampleCaches();
    m_renderer.m_sceneBox = ZRCube(ZRPoint3D(-50, -50, -50), ZRPoint3D(50, 50, 50));
    ASSERT_TRUE(Build(clipped, true));
    EXPECT_EQ(22u, g_sampleTriangles.size());
}

TEST_F(RaytraceSceneTest, TheViewsClipPlanesAreCopiedOnlyWhenClipping)
{
    Scene scene;
    ZRViewInfo view;
    const ZRPoint4D planes[2] = {ZRPoint4D(1, 0, 0, -2), ZRPoint4D(0, 0, -1, 7)};
    view.SetClipPlanes(planes, 2);
    m_renderer.SetViewInfo(&view);
    g_clipPlanes.push_back({9, 9, 9, 9});
    m_renderer.m_bClipPlanes = false;
    ASSERT_TRUE(Build(scene));
    EXPECT_TRUE(g_clipPlanes.empty());
    m_renderer.m_bClipPlanes = true;
    ASSERT_TRUE(Build(scene));
    ASSERT_EQ(2u, g_clipPlanes.size());
    EXPECT_EQ((std::array<double, 4>{1, 0, 0, -2}), g_clipPlanes[0]);
    EXPECT_EQ((std::array<double, 4>{0, 0, -1, 7}), g_clipPlanes[1]);
    m_renderer.SetViewInfo(nullptr);
}

// 250 boxes side by side: 3000 triangles.
void AddRow(Scene& scene, ZRSolidNode* box, int count)
{
    for (int i = 0; i < count; ++i)
        scene.Place(box, Moved(2.0 * i, 0, 0));
}

TEST_F(RaytraceSceneTest, TheGridStepsOncePerHundredTrianglesAndStopsWhenCancelled)
{
    Shared box(BuildBoxNode(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1)));
    Scene scene;
    AddRow(scene, box.get(), 25); // 300 triangles
    ASSERT_TRUE(Build(scene));
    EXPECT_EQ(3, m_host.stepsAsked);
    EXPECT_TRUE(m_host.cancelable);
    // After the 1st, the 101st and the 201st triangle.
    EXPECT_EQ(3, m_host.steps);

    ClearSampleCaches();
    m_host.steps = 0;
    m_host.cancelAtStep = 2;
    EXPECT_FALSE(Build(scene));
    EXPECT_EQ(2, m_host.steps);
    // The triangles up to the cancel went into the grid, the 102nd no more: the cell under
    // the last box is empty, the one under the first is not.
    int ix = 0, iy = 0, iz = 0;
    g_SpatialGrid.CellOf(ZRPoint3D(48.5, 0.5, 0.0), ix, iy, iz);
    EXPECT_EQ(nullptr, g_SpatialGrid.FindCell(ix, iy, iz));
    g_SpatialGrid.CellOf(ZRPoint3D(0.5, 0.5, 0.0), ix, iy, iz);
    EXPECT_NE(nullptr, g_SpatialGrid.FindCell(ix, iy, iz));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RaytraceSceneTest, RunningOutOfMemoryShowsTheStageAndKeepsWhatWasCollected)
{
    Shared box(BuildBoxNode(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1)));
    Scene scene;
    AddRow(scene, box.get(), 10);

    // While collecting: the collection stops after the third box, the grid is built over
    // what there is and the frame goes on.
    m_renderer.failAfterNodes = 3;
    EXPECT_TRUE(Build(scene));
    ASSERT_EQ(1u, Messages().size());
    EXPECT_NE(std::string::npos, Messages()[0].find("101")) << Messages()[0];
    // The fourth box was being collected; none after it.
    EXPECT_GE(g_sampleTriangles.size(), 36u);
    EXPECT_LT(g_sampleTriangles.size(), 48u);
    EXPECT_LE(m_renderer.m_ptTriangleMax.x, 7.0);
    EXPECT_GT(g_SpatialGrid.CellCount(), 0u);
    EXPECT_EQ(0, m_renderer.m_nStage);

    // While building the grid: insertion ends, the summary is still made.
    ClearSampleCaches();
    Messages().clear();
    m_host.steps = 0;
    m_host.failAtFirstStep = true;
    EXPECT_TRUE(Build(scene));
    ASSERT_EQ(1u, Messages().size());
    EXPECT_NE(std::string::npos, Messages()[0].find("102")) << Messages()[0];
    EXPECT_EQ(120u, g_sampleTriangles.size());
    ExpectPoint(m_renderer.m_vSceneSize, 19, 1, 1, "size");
    EXPECT_EQ(0, m_renderer.m_nStage);
}

} // namespace
