// A small ray-tracing scene written straight into the sample store, with the frame record and
// kernel of its view, for the tests of the reflection passes.
#pragma once

#include "Ray.h"
#include "SampleKernel.h"
#include "ZRColor.h"
#include "ZRFrameInfo.h"
#include "ZRPoint3D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

class ZRMaterial;
class ZRTransformNode;

namespace zrdisplaytest
{

// Surface values of a material placement.
struct Surface
{
    ZRColor colour{1.0f, 1.0f, 1.0f, 0.0f};
    double reflect = 0.0;
    double transparency = 0.0;
    // The material's diffuse factor: 0 is a sharp mirror or clear glass.
    double diffuse = 0.0;
    bool metallic = false;
    double emission = 0.0;
};

// Empties the store and sets up a grid over -100..100 on every axis; puts back the pass
// globals (thread count, seed counter, secondary options, pass buffers, background) and empties
// the store when the test ends. The view is kSide x kSide pixels.
class RaySceneFixture : public ::testing::Test
{
protected:
    static constexpr int kSide = 16;

    RaySceneFixture();
    ~RaySceneFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Placements without and with a material; they live as long as the test.
    ZRTransformNode* ColourNode(const ZRColor& colour);
    ZRTransformNode* MaterialNode(const Surface& surface);
    // The parallelogram p, p + u, p + u + v, p + v as two triangles facing along u x v, their
    // vertex normals the face normal, shown in the view and casting shadows.
    void AddQuad(const ZRPoint3D& p, const ZRPoint3D& u, const ZRPoint3D& v,
                 ZRTransformNode* owner);
    // A 1 x 1 background picture of the bytes.
    static void SetBackground(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // Looking down -z from (0, 0, 50), up +y. Parallel: 16 x 16 units, so that the centre of
    // pixel (c, r) is world (c - 7.5, r - 7.5). Perspective: 40 degrees both ways.
    void UseParallelView();
    void UsePerspectiveView();

    // The G-buffer arrays sized for the view, every float fill and every byte fillByte.
    static void ResetPassBuffers(float fill, std::uint8_t fillByte);
    // Four values of pixel (column, row) of a pass buffer.
    static float* PixelOf(std::vector<float>& buffer, int column, int row);
    static std::uint8_t* PixelOf(std::vector<std::uint8_t>& buffer, int column, int row);

    ZRFrameInfo frame;
    SampleKernel kernel;

private:
    std::vector<std::unique_ptr<ZRMaterial>> m_materials;
    std::vector<std::unique_ptr<ZRTransformNode>> m_nodes;
    int m_nThreads = 1;
    int m_nSeed = 1;
    RayOptions m_options{};
};

void ExpectPointNear(const ZRPoint3D& expected, const ZRPoint3D& actual, double tolerance);

} // namespace zrdisplaytest
