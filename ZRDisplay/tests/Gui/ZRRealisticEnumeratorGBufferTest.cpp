// Scope: the realistic renderer's G-buffer on the off-screen context, read back from its
// targets: the three layer coefficients of transparency, reflection and Fresnel reflection,
// surfaces too clear to draw and texels keyed out by alpha, the parameter and colour targets,
// clip planes,
// decoded world positions against gluUnProject, and a grid of placed boxes drawn in batches
// against placement by placement in all twelve targets.
#include "RealisticRendererFixture.h"

#include "PlacementBatches.h"
#include "RayPassWorker.h"
#include "ZRAngle.h"
#include "ZRBitmapDIB.h"
#include "ZRGroupNode.h"

#include <GL/glu.h>

#include <cmath>

namespace
{

using namespace realistictest;
using R = ZRRealisticEnumerator;

class RealisticGBufferTest : public RealisticRendererTest
{
protected:
    void TearDown() override
    {
        ZREnumerator::s_bBatchedDrawing = true;
        RealisticRendererTest::TearDown();
    }
    // The layer-0 targets as the GPU drew them (before the processor layers) and all twelve
    // after pass 6, of the first antialiasing pass of a frame.
    void Capture(Scene& scene)
    {
        m_renderer->afterLayerZero = [this](RealisticRenderer& r) { m_drawn = r.ReadTargets(); };
        m_renderer->afterPass = [this](RealisticRenderer& r, int pass)
        {
            if (pass == 6 && r.GetCurrentAntiAliasPass() == 0)
                m_traced = r.ReadTargets();
        };
        m_renderer->SetSceneDirtyFlag(true);
        // The ray passes draw the same random numbers in every frame.
        g_nRayPassSeed = 1;
        Frame(scene);
    }

    Targets m_drawn;
    Targets m_traced;
};

// A box of the plan view's 3 x 3 grid of cells (cells 0 to 8 from the lower left), with its
// top at z 0.2 facing the viewer.
ZRTransformNode* Cell(Scene& scene, int cell, ZRMaterial* material)
{
    const double x = (cell % 3 - 1) * 2.0 / 3.0;
    const double y = (cell / 3 - 1) * 2.0 / 3.0;
    return scene.Box(material, ZRPoint3D(x - 0.25, y - 0.25, -0.2),
                     ZRPoint3D(x + 0.25, y + 0.25, 0.2));
}

// The pixel at the centre of a cell.
int CellX(int cell)
{
    return 32 + (cell % 3 - 1) * 21;
}
int CellY(int cell)
{
    return 32 + (cell / 3 - 1) * 21;
}

TEST_F(RealisticGBufferTest, TheLayerCoefficientsSplitEachSurface)
{
    Scene scene;
    struct Case
    {
        double transparency, reflection;
        bool fresnel;
        float absorption, transmission, reflected;
    };
    // Head-on, the Fresnel reflectance between 1.0 and 1.4 is ((1.4 - 1) / (1.4 + 1))^2.
    const float f = static_cast<float>((0.4 / 2.4) * (0.4 / 2.4));
    const Case cases[] = {
        {0.0, 0.0, false, 1.0f, 0.0f, 0.0f},
        {0.9995, 0.0, false, 0.0005f, 0.9995f, 0.0f},
        {0.5, 0.2, false, 0.4f, 0.4f, 0.2f},
        {0.0, 0.0, true, 1.0f - f, 0.0f, f},
        {0.6, 0.5, true, 0.4f * (0.5f - f), 0.6f * (0.5f - f), 0.5f + f},
    };
    for (int i = 0; i < 5; ++i)
    {
        ZRMaterial* m = scene.Material(ZRColor(0.5f, 0.5f, 0.5f, 0.0f), cases[i].transparency,
                                       cases[i].reflection);
        m->SetFresnelReflectionOn(cases[i].fresnel);
        Cell(scene, i, m);
    }
    // Too clear to draw: the background stays in every target.
    Cell(scene, 5, scene.Material(ZRColor(0.5f, 0.5f, 0.5f, 0.0f), 1.0));
    Capture(scene);

    for (int i = 0; i < 5; ++i)
    {
        const Case& c = cases[i];
        const float* p0 = At(m_drawn[0][R::TargetWorldPosition], CellX(i), CellY(i));
        const float* p1 = At(m_drawn[1][R::TargetWorldPosition], CellX(i), CellY(i));
        const float* p2 = At(m_drawn[2][R::TargetWorldPosition], CellX(i), CellY(i));
        EXPECT_NEAR(c.absorption, p0[3], 2e-6) << "cell " << i;
        EXPECT_NEAR(c.transmission, p1[3], 2e-6) << "cell " << i;
        EXPECT_NEAR(c.reflected, p2[3], 2e-6) << "cell " << i;
        // The same position in the three layers.
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_EQ(p0[k], p1[k]);
            EXPECT_EQ(p0[k], p2[k]);
        }
    }
    const int x = CellX(5), y = CellY(5);
    EXPECT_EQ((std::array<float, 4>{0, 0, 0, 1}),
              (std::array<float, 4>{At(m_drawn[0][R::TargetWorldPosition], x, y)[0],
                                    At(m_drawn[0][R::TargetWorldPosition], x, y)[1],
                                    At(m_drawn[0][R::TargetWorldPosition], x, y)[2],
                                    At(m_drawn[0][R::TargetWorldPosition], x, y)[3]}));
    EXPECT_EQ(0.0f, At(m_drawn[1][R::TargetWorldPosition], x, y)[3]);
    EXPECT_EQ(0.0f, At(m_drawn[0][R::TargetWorldNormal], x, y)[2]);
}

TEST_F(RealisticGBufferTest, ColourParameterAndNormalTargetsAndTexelsKeyedOut)
{
    Scene scene;
    ZRMaterial* plain = scene.Material(ZRColor(0.6f, 0.4f, 0.2f, 0.0f));
    plain->SetEmission(0.5);
    plain->SetSpecular(0.25);
    plain->SetMetallicReflectionOn(true);
    plain->SetDiffuse(0.75);
    Cell(scene, 0, plain)->SetFlag(9, true);
    // No material: the placement's colour, specular 0.3.
    Cell(scene, 1, nullptr);
    // A texture keyed out completely (blue screen): a hole in every target.
    std::vector<unsigned char> blue(4 * 4 * 3, 0);
    for (size_t i = 0; i < blue.size(); i += 3)
        blue[i] = 255;
    ZRBitmapDIB picture;
    picture.Create(4, 4, 24, blue.data());
    ZRMaterial* keyed = scene.Material(ZRColor(0.5f, 0.5f, 0.5f, 0.0f));
    keyed->SetTextureBitmap(picture);
    keyed->SetBluescreenOn(true);
    keyed->SetBluescreenColor(0.0f, 0.0f, 1.0f);
    keyed->SetBluescreenDiff(0.1);
    Cell(scene, 2, keyed);
    Capture(scene);

    const float* colour = At(m_drawn[0][R::TargetMaterialColor], CellX(0), CellY(0));
    EXPECT_NEAR(0.36f, colour[0], 1e-3f);
    EXPECT_NEAR(0.16f, colour[1], 1e-3f);
    EXPECT_NEAR(0.04f, colour[2], 1e-3f);
    const float* parameter = At(m_drawn[0][R::TargetMaterialParameter], CellX(0), CellY(0));
    EXPECT_NEAR(0.5f, parameter[0], 1.0f / 255);
    EXPECT_NEAR(0.25f, parameter[1], 1.0f / 255);
    EXPECT_EQ(1.0f, parameter[2]);
    EXPECT_EQ(1.0f, parameter[3]);
    const float* normal = At(m_drawn[0][R::TargetWorldNormal], CellX(0), CellY(0));
    EXPECT_NEAR(1.0f, normal[2], 1e-5f);
    EXPECT_NEAR(0.25f, normal[3], 1e-3f);

    const float* own = At(m_drawn[0][R::TargetMaterialColor], CellX(1), CellY(1));
    EXPECT_NEAR(0.09f, own[0], 1e-3f);
    EXPECT_NEAR(0.49f, own[2], 1e-3f);
    EXPECT_NEAR(0.3f, At(m_drawn[0][R::TargetMaterialParameter], CellX(1), CellY(1))[1],
                1.0f / 255);

    // The hole shows what lies behind it: the cleared targets.
    const int x = CellX(2), y = CellY(2);
    EXPECT_NEAR(0.75f, At(m_drawn[0][R::TargetMaterialParameter], x, y)[0], 1.0f / 255);
    EXPECT_EQ(0.0f, At(m_drawn[0][R::TargetWorldNormal], x, y)[2]);
    EXPECT_EQ(1.0f, At(m_drawn[0][R::TargetWorldPosition], x, y)[3]);
    EXPECT_EQ(0.0f, At(m_drawn[0][R::TargetWorldPosition], x, y)[2]);
    EXPECT_EQ(0.0f, At(m_drawn[2][R::TargetWorldPosition], x, y)[3]);
}

TEST_F(RealisticGBufferTest, AViewsClipPlanesCutItsSurfacesInEveryTarget)
{
    Scene scene;
    scene.Box(scene.Material(ZRColor(0.5f, 0.5f, 0.5f, 0.0f)), ZRPoint3D(-0.5, -0.5, -0.5),
              ZRPoint3D(0.5, 0.5, 0.5));
    // Keeps x >= 0: the box's left half is cut away in every target.
    const ZRPoint4D plane(1, 0, 0, 0);
    m_view->SetClipPlanes(&plane, 1);
    m_view->EnableClipPlanes();
    Capture(scene);
    for (int layer = 0; layer < 3; ++layer)
        EXPECT_EQ(layer == 0 ? 1.0f : 0.0f, At(m_drawn[layer][R::TargetWorldPosition], 24, 32)[3]);
    EXPECT_EQ(0.0f, At(m_drawn[0][R::TargetWorldNormal], 24, 32)[2]);
    EXPECT_NEAR(0.75f, At(m_drawn[0][R::TargetMaterialParameter], 24, 32)[0], 1.0f / 255);
    EXPECT_NEAR(1.0f, At(m_drawn[0][R::TargetWorldNormal], 40, 32)[2], 1e-5f);
    m_view->m_vClipPlanes.clear();
}

TEST_F(RealisticGBufferTest, DecodedPositionsOfAFloorAreItsPixelsUnprojected)
{
    Scene scene;
    scene.Box(scene.Material(ZRColor(0.5f, 0.5f, 0.5f, 0.0f)), ZRPoint3D(-60, -60, -1),
              ZRPoint3D(60, 60, 0));
    auto perspective =
        std::make_unique<ZRViewInfo>(nullptr, m_di.get(), ZRViewInfo::VIEW_PERSP, 12);
    perspective->SetScreenArea(ZRRect(0, 0, 64, 48));
    perspective->SetView(ZRPoint3D(-6, -10, 16), ZRPoint3D(7, 5, -2), ZRPoint3D(0, 0, 1), 1.0,
                         400.0);
    perspective->SetPerspectiveViewArea(ZRAngle(0.9));
    ASSERT_TRUE(perspective->MakeCurrent());
    m_view.swap(perspective);
    Capture(scene);
    m_view.swap(perspective);

    const GLint viewport[4] = {0, 0, 64, 48};
    int checked = 0;
    double worst = 0.0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
        {
            const float* p = At(m_drawn[0][R::TargetWorldPosition], x, y);
            if (p[3] != 1.0f || At(m_drawn[0][R::TargetWorldNormal], x, y)[2] < 0.5f)
                continue;
            double n[3], f[3];
            gluUnProject(x + 0.5, y + 0.5, 0.0, m_renderer->ModelView(), m_renderer->Projection(),
                         viewport, &n[0], &n[1], &n[2]);
            gluUnProject(x + 0.5, y + 0.5, 1.0, m_renderer->ModelView(), m_renderer->Projection(),
                         viewport, &f[0], &f[1], &f[2]);
            const double t = n[2] / (n[2] - f[2]);
            const ZRPoint3D expected(n[0] + t * (f[0] - n[0]), n[1] + t * (f[1] - n[1]), 0.0);
            const ZRPoint3D decoded = m_renderer->Decode(p);
            const double distance = (expected - ZRPoint3D(-6, -10, 16)).Length();
            const double error = (decoded - expected).Length() / distance;
            worst = std::max(worst, error);
            ++checked;
        }
    EXPECT_GT(checked, 64 * 48 / 2);
    EXPECT_LT(worst, 1e-5);
}

TEST_F(RealisticGBufferTest, BatchedPlacementsFillTheTwelveTargetsAsPlacementByPlacement)
{
    Scene scene;
    auto group = std::make_unique<ZRGroupNode>();
    for (int i = 0; i < 64; ++i)
    {
        const int x = i % 4, y = (i / 4) % 4, z = i / 16;
        const double turn = 0.3 * i;
        const ZRModmat m(std::cos(turn), std::sin(turn), 0, 0, -std::sin(turn), std::cos(turn), 0,
                         0, 0, 0, 1, 0, 1.0 + x * 3.6, 0.8 + y * 2.7, z * 2.0 - 3.0, 1);
        const ZRColor colour(0.2f + 0.2f * x, 0.3f + 0.15f * y, 0.9f - 0.2f * z, 0.0f);
        ZRMaterial* material = nullptr;
        if (i % 3 != 0)
        {
            material = scene.Material(ZRColor(colour.g, colour.b, colour.r, 0.0f));
            material->SetEmission(0.1 * (i % 4));
            material->SetSpecular(0.05 * (i % 7));
            material->SetReflect(i % 5 == 0 ? 0.35 : 0.0);
            material->SetFresnelReflectionOn(i % 2 == 0);
            material->SetMetallicReflectionOn(i % 4 == 1);
            material->SetWavinessOn(i % 6 == 1);
            material->SetWavinessScale(0.003);
            material->SetWavinessLength(0.5);
            material->SetDiffuse(0.1 * (i % 9));
            if (i == 20)
                material->SetTransparency(0.3);
        }
        ZRTransformNode* placed =
            scene.Box(material, ZRPoint3D(-0.6, -0.6, -0.6), ZRPoint3D(0.6, 0.6, 0.6), m, colour);
        if (i == 7)
            placed->SetFlag(16, true);
        if (i == 13)
            placed->SetFlag(9, true);
        if (i >= 56)
        {
            // The last row inside a group.
            scene.list.Remove(placed);
            group->Insert(placed);
            scene.owned.back().release();
        }
    }
    scene.list.Append(group.get());
    scene.owned.push_back(std::move(group));

    auto perspective =
        std::make_unique<ZRViewInfo>(nullptr, m_di.get(), ZRViewInfo::VIEW_PERSP, 12);
    perspective->SetScreenArea(ZRRect(0, 0, 96, 72));
    perspective->SetView(ZRPoint3D(-6, -10, 16), ZRPoint3D(7, 5, -2), ZRPoint3D(0, 0, 1), 1.0,
                         200.0);
    perspective->SetPerspectiveViewArea(ZRAngle(0.9));
    ASSERT_TRUE(perspective->MakeCurrent());
    m_view.swap(perspective);

    ZREnumerator::s_bBatchedDrawing = false;
    Capture(scene);
    const Targets single = m_traced;
    ZREnumerator::s_bBatchedDrawing = true;
    const auto before = scene.list.Batches().BatchedTotal();
    Capture(scene);
    m_view.swap(perspective);
    // Most placements of each of the seven scene draws came from the buffers.
    EXPECT_GT(scene.list.Batches().BatchedTotal() - before, 7u * 30u);

    // Equal to the targets' precision: values on a rounding boundary of a half float or a
    // byte may round either way between flat and smooth interpolation of the same colour.
    const float tolerance[4] = {1e-5f, 1e-5f, 1e-3f, 1.01f / 255};
    int covered = 0;
    for (int layer = 0; layer < 3; ++layer)
        for (int target = 0; target < 4; ++target)
        {
            const std::vector<float>& a = single[layer][target];
            const std::vector<float>& b = m_traced[layer][target];
            ASSERT_EQ(a.size(), b.size());
            int differing = 0;
            for (size_t k = 0; k < a.size(); ++k)
                if (std::fabs(a[k] - b[k]) > tolerance[target])
                    ++differing;
            EXPECT_EQ(0, differing) << "layer " << layer << " target " << target;
        }
    for (size_t k = 3; k < single[0][R::TargetWorldNormal].size(); k += 4)
        if (single[0][R::TargetWorldNormal][k - 1] != 0.0f)
            ++covered;
    EXPECT_GT(covered, 96 * 72 / 10);
}

} // namespace
