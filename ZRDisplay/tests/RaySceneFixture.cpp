// The scene, view and pass buffers of the reflection-pass tests.
#include "RaySceneFixture.h"

#include "ProjectionMatrices.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRString.h"
#include "ZRTransformNode.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zrdisplaytest
{

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kNear = 1.0;
constexpr double kFar = 500.0;
} // namespace

RaySceneFixture::RaySceneFixture() = default;
RaySceneFixture::~RaySceneFixture() = default;

void RaySceneFixture::SetUp()
{
    m_nThreads = g_nRayPassThreads;
    m_nSeed = g_nRayPassSeed;
    m_options = g_nSecondaryRayOptions;
    ClearSampleCaches();
    g_SpatialGrid.Setup(ZRPoint3D(-100, -100, -100), ZRPoint3D(100, 100, 100), 40);
    g_nRayPassThreads = 1;
    kernel.Build(&frame);
    UseParallelView();
}

void RaySceneFixture::TearDown()
{
    ClearSampleCaches();
    g_nRayPassThreads = m_nThreads;
    g_nRayPassSeed = m_nSeed;
    g_nSecondaryRayOptions = m_options;
    m_nodes.clear();
    m_materials.clear();
}

ZRTransformNode* RaySceneFixture::ColourNode(const ZRColor& colour)
{
    m_nodes.push_back(
        std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, nullptr, nullptr, colour));
    return m_nodes.back().get();
}

ZRTransformNode* RaySceneFixture::MaterialNode(const Surface& surface)
{
    m_materials.push_back(std::make_unique<ZRMaterial>(ZRString("m"), surface.colour));
    ZRMaterial& m = *m_materials.back();
    m.SetTextureColor(surface.colour.r, surface.colour.g, surface.colour.b);
    m.SetReflect(surface.reflect);
    m.SetTransparency(surface.transparency);
    m.SetDiffuse(surface.diffuse);
    m.SetMetallicReflectionOn(surface.metallic);
    m.SetEmission(surface.emission);
    m.SetSpecular(0.0);
    m_nodes.push_back(
        std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, nullptr, &m, ZRColor()));
    return m_nodes.back().get();
}

void RaySceneFixture::AddQuad(const ZRPoint3D& p, const ZRPoint3D& u, const ZRPoint3D& v,
                              ZRTransformNode* owner)
{
    for (const auto& corners : {std::array<ZRPoint3D, 3>{p, p + u, p + u + v},
                                std::array<ZRPoint3D, 3>{p, p + u + v, p + v}})
    {
        RaytraceTriangle t;
        t.owner = owner;
        t.a = corners[0];
        t.b = corners[1];
        t.c = corners[2];
        t.UpdateFaceNormal();
        for (float* n : {t.normalA, t.normalB, t.normalC})
        {
            n[0] = static_cast<float>(t.faceNormal.x);
            n[1] = static_cast<float>(t.faceNormal.y);
            n[2] = static_cast<float>(t.faceNormal.z);
        }
        t.flags =
            RaytraceTriangle::CastsShadow | RaytraceTriangle::FlagNine | RaytraceTriangle::Visible;
        g_sampleTriangles.push_back(t);
        g_SpatialGrid.InsertTriangle(&g_sampleTriangles.back());
    }
}

void RaySceneFixture::SetBackground(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    g_backgroundImage = {red, green, blue, 255};
    g_backgroundWidth = g_backgroundHeight = 1;
}

void RaySceneFixture::UseParallelView()
{
    const ZRPoint3D eye(0, 0, 50);
    zrdisplay::LookAtMatrix(eye, ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0), frame.m_dModelView);
    const double projection[16] = {2.0 / kSide,
                                   0,
                                   0,
                                   0,
                                   0,
                                   2.0 / kSide,
                                   0,
                                   0,
                                   0,
                                   0,
                                   -2.0 / (kFar - kNear),
                                   0,
                                   0,
                                   0,
                                   -(kFar + kNear) / (kFar - kNear),
                                   1};
    std::copy(projection, projection + 16, frame.m_dProjection);
    std::copy(frame.m_dModelView, frame.m_dModelView + 16, frame.m_dPassModelView);
    std::copy(projection, projection + 16, frame.m_dPassProjection);
    frame.m_nWidth = frame.m_nHeight = kSide;
    frame.m_bPerspective = false;
    frame.m_ptEye = frame.m_ptPassEye = eye;
    frame.m_vDirection = frame.m_vPassDirection = ZRPoint3D(0, 0, -1);
    frame.m_vViewAxis = ZRPoint3D(0, 0, 1);
    frame.m_vFieldOfView = ZRPoint3D(0, 0, 0);
}

void RaySceneFixture::UsePerspectiveView()
{
    UseParallelView();
    const double f = 1.0 / std::tan(20.0 * kPi / 180.0);
    const double projection[16] = {f,
                                   0,
                                   0,
                                   0,
                                   0,
                                   f,
                                   0,
                                   0,
                                   0,
                                   0,
                                   (kFar + kNear) / (kNear - kFar),
                                   -1,
                                   0,
                                   0,
                                   2 * kFar * kNear / (kNear - kFar),
                                   0};
    std::copy(projection, projection + 16, frame.m_dProjection);
    std::copy(projection, projection + 16, frame.m_dPassProjection);
    frame.m_bPerspective = true;
    frame.m_vFieldOfView = ZRPoint3D(40.0 * kPi / 180.0, 40.0 * kPi / 180.0, 0);
}

void RaySceneFixture::ResetPassBuffers(float fill, std::uint8_t fillByte)
{
    const std::size_t values = 4 * static_cast<std::size_t>(kSide) * kSide;
    g_passPositions.assign(values, fill);
    g_passNormals.assign(values, fill);
    g_passColours.assign(values, fill);
    g_passParameters.assign(values, fillByte);
}

float* RaySceneFixture::PixelOf(std::vector<float>& buffer, int column, int row)
{
    return buffer.data() + 4 * (static_cast<std::size_t>(row) * kSide + column);
}

std::uint8_t* RaySceneFixture::PixelOf(std::vector<std::uint8_t>& buffer, int column, int row)
{
    return buffer.data() + 4 * (static_cast<std::size_t>(row) * kSide + column);
}

void ExpectPointNear(const ZRPoint3D& expected, const ZRPoint3D& actual, double tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

} // namespace zrdisplaytest
