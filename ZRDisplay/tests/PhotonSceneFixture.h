// A fixture for the light-solution tests: scenes of quads put straight into the sample store,
// scene lights and a frame record filled by hand, and a main frame that counts the progress
// bars and their steps.
#pragma once

#include "PhotonEmitter.h"
#include "Ray.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "SceneLightEntry.h"
#include "TestMainFrame.h"
#include "ZRColor.h"
#include "ZRFrameInfo.h"
#include "ZRLightNode.h"
#include "ZRLightParameter.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRPhotonMap.h"
#include "ZRPoint3D.h"
#include "ZRRandom.h"
#include "ZRString.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace photontest
{

// Records the steps of every progress bar created and each step, without keeping a copy of
// every message (photon loops step hundreds of thousands of times).
class BarFrame : public kerneltest::TestMainFrame
{
public:
    // The planned steps of each bar, in creation order, and the steps each received.
    std::vector<int> planned;
    std::vector<int> stepped;
    // Cancels the bar after this many steps of the current bar (never when negative).
    int cancelAfter = -1;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == ZR_WM_PROGRESSBAR_STEP)
        {
            if (!stepped.empty())
                stepped.back() += static_cast<int>(static_cast<intptr_t>(wParam));
            if (cancelAfter >= 0 && !stepped.empty() && stepped.back() >= cancelAfter)
                cancelled = true;
            return 0;
        }
        if (message == ZR_WM_PROGRESSBAR_CREATE && wParam != 0)
        {
            planned.push_back(reinterpret_cast<ZRProgressBarParams*>(wParam)->steps);
            stepped.push_back(0);
            // Each bar starts uncancelled, as the main frame's does.
            cancelled = false;
        }
        return TestMainFrame::WindowProc(message, wParam, lParam);
    }
};

class PhotonSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearSampleCaches();
        ClearSampleVectors();
        savedLightOptions = g_nLightRayOptions;
        app.m_pMainWnd = &frame;
        emitter.Build(&info);
        zr::SRand(0);
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        g_nLightRayOptions = savedLightOptions;
        ClearSampleCaches();
        ClearSampleVectors();
    }

    // A placement of its own colour (no material).
    ZRTransformNode* ColourNode(const ZRColor& colour)
    {
        nodes.push_back(
            std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, nullptr, nullptr, colour));
        return nodes.back().get();
    }
    // A placement with a material of that colour (stored, so squared when sampled).
    ZRTransformNode* MaterialNode(const ZRColor& colour, double transparency = 0.0,
                                  double reflect = 0.0)
    {
        materials.push_back(std::make_unique<ZRMaterial>(ZRString("m"), colour));
        materials.back()->SetTransparency(transparency);
        materials.back()->SetReflect(reflect);
        return NodeOf(materials.back().get());
    }
    ZRTransformNode* NodeOf(ZRMaterial* material)
    {
        nodes.push_back(
            std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, nullptr, material, ZRColor()));
        return nodes.back().get();
    }

    // One triangle whose front faces along normal, appended to the store (not yet to the grid).
    RaytraceTriangle& AddTriangle(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c,
                                  const ZRPoint3D& normal, ZRTransformNode* owner)
    {
        RaytraceTriangle t;
        t.owner = owner;
        t.a = a;
        t.b = b;
        t.c = c;
        t.flags =
            RaytraceTriangle::CastsShadow | RaytraceTriangle::FlagNine | RaytraceTriangle::Visible;
        t.UpdateFaceNormal();
        if (t.faceNormal * normal < 0.0)
        {
            std::swap(t.b, t.c);
            t.UpdateFaceNormal();
        }
        for (float* n : {t.normalA, t.normalB, t.normalC})
        {
            n[0] = static_cast<float>(t.faceNormal.x);
            n[1] = static_cast<float>(t.faceNormal.y);
            n[2] = static_cast<float>(t.faceNormal.z);
        }
        t.area = 0.0f;
        g_sampleTriangles.push_back(t);
        return g_sampleTriangles.back();
    }
    // The quad p0 p1 p2 p3 (in order around it) as two triangles facing along normal.
    void AddQuad(const ZRPoint3D& p0, const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3,
                 const ZRPoint3D& normal, ZRTransformNode* owner)
    {
        AddTriangle(p0, p1, p2, normal, owner);
        AddTriangle(p0, p2, p3, normal, owner);
    }
    // The six sides of the box lo..hi, facing inwards.
    void AddBox(const ZRPoint3D& lo, const ZRPoint3D& hi, ZRTransformNode* owner)
    {
        const double x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
        AddQuad({x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, {0, 0, 1}, owner);
        AddQuad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {0, 0, -1}, owner);
        AddQuad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {0, 1, 0}, owner);
        AddQuad({x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {0, -1, 0}, owner);
        AddQuad({x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, {1, 0, 0}, owner);
        AddQuad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {-1, 0, 0}, owner);
    }
    // The grid over lo..hi with the store's triangles inserted, as the scene collector builds it.
    void BuildGrid(const ZRPoint3D& lo, const ZRPoint3D& hi)
    {
        g_SpatialGrid.SetSubdivisionAllowed(false);
        g_SpatialGrid.Setup(lo, hi, 64u);
        for (const RaytraceTriangle& t : g_sampleTriangles)
            g_SpatialGrid.InsertTriangle(&t);
    }

    // A light node of that type (on, white unless said) with the scene-light entry the
    // collector makes of it: position, unit direction towards target, squared colour,
    // intensity / 100. Tubes run from end1 to end2.
    ZRLightNode* AddLight(ZRLightParameter parameter, const ZRPoint3D& position,
                          const ZRPoint3D& target, const ZRPoint3D& end1 = ZRPoint3D(),
                          const ZRPoint3D& end2 = ZRPoint3D())
    {
        lights.push_back(std::make_unique<ZRLightNode>(parameter, nullptr));
        ZRLightNode* node = lights.back().get();
        node->m_cLineStart = end1;
        node->m_cLineEnd = end2;
        node->m_cPosition = position;
        node->m_cTarget = target;
        SceneLightEntry entry;
        entry.node = node;
        entry.position = position;
        const ZRPoint3D d = target - position;
        const double length = std::sqrt(d * d);
        entry.direction = length > 0.0 ? d / length : d;
        const ZRColor& c = parameter.m_cColor;
        entry.colour[0] = static_cast<double>(c.r) * c.r;
        entry.colour[1] = static_cast<double>(c.g) * c.g;
        entry.colour[2] = static_cast<double>(c.b) * c.b;
        entry.intensity = parameter.m_dIntensity / 100.0;
        ZRPhotonMap::s_sceneLights.push_back(entry);
        return node;
    }
    static ZRLightParameter LightOfType(int type, double intensity = 100.0)
    {
        ZRLightParameter p;
        p.m_nType = type;
        p.m_dIntensity = intensity;
        return p;
    }

    // An orthographic view along -z: identity matrices, so pixel (x, y) of a width x height
    // view looks down from (2x / width - 1, 2y / height - 1, 1) to z = -1.
    static void IdentityMatrix(double* m)
    {
        std::fill(m, m + 16, 0.0);
        m[0] = m[5] = m[10] = m[15] = 1.0;
    }

    CWinApp app{"PhotonSceneTest"};
    BarFrame frame;
    ZRFrameInfo info;
    PhotonEmitter emitter;
    RayOptions savedLightOptions = {0, 0, 1, 0};
    // Materials outlive the nodes that hold them.
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    std::vector<std::unique_ptr<ZRLightNode>> lights;
};

} // namespace photontest
