// The fixture of the realistic renderer's frame and G-buffer tests: a renderer that records
// its passes, previews and compositions and reads its twelve G-buffer targets, a scene of
// placed boxes and panes, and frames of the 64 x 64 plan view on the off-screen context at a
// given quality with two ray-pass threads.
#pragma once

#include "RenderModeFixture.h"

#include "AfxMessageBox.h"
#include "RegistryInfo.h"
#include "SampleStore.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRNodeTestSupport.h"
#include "ZRRealisticEnumerator.h"
#include "ZRSolidNode.h"

#include <epoxy/gl.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace realistictest
{

inline std::vector<std::string>& Messages()
{
    static std::vector<std::string> messages;
    return messages;
}

inline int RecordMessage(const char* text, UINT)
{
    Messages().emplace_back(text);
    return IDOK;
}

// The twelve targets read back as RGBA floats, by layer and target.
using Targets = std::array<std::array<std::vector<float>, 4>, 3>;

class RealisticRenderer : public ZRRealisticEnumerator
{
public:
    using ZRRealisticEnumerator::m_bLastTile;
    using ZRRealisticEnumerator::m_bPhotonsTraced;
    using ZRRealisticEnumerator::m_bScenePrepared;
    using ZRRealisticEnumerator::m_bViewChanged;
    using ZRRealisticEnumerator::m_fbo;
    using ZRRealisticEnumerator::m_layerTargets;
    using ZRRealisticEnumerator::m_listShadowCasters;
    using ZRRealisticEnumerator::m_listTransmittingCasters;
    using ZRRealisticEnumerator::m_texComposition;
    using ZRRealisticEnumerator::m_texDepth;
    using ZRRealisticEnumerator::m_texResult;
    using ZRRealisticEnumerator::ZRRealisticEnumerator;

    std::vector<int> passes;
    int previews = 0;
    int compositions = 0;
    int diagnosed = 0;
    // Run at the start and at the end of each pass.
    std::function<void(RealisticRenderer&, int)> onPass;
    std::function<void(RealisticRenderer&, int)> afterPass;
    // Pass 6 in two halves: the layer-0 draws, afterLayerZero, then the processor layers.
    std::function<void(RealisticRenderer&)> afterLayerZero;

    void TraverseList(ZRNodeList* list, int pass) override
    {
        passes.push_back(pass);
        if (onPass)
            onPass(*this, pass);
        if (pass == 6 && afterLayerZero)
        {
            DrawMaterialColorLayer(list);
            DrawMaterialParameterLayer(list);
            DrawWorldNormalLayer(list);
            DrawWorldPositionLayers(list);
            afterLayerZero(*this);
            TraceReflectionLayer();
            TraceTransmissionLayer();
            BindWindowFramebuffer();
        }
        else
            ZRRealisticEnumerator::TraverseList(list, pass);
        if (afterPass)
            afterPass(*this, pass);
    }

    std::vector<float> ReadTexture(unsigned texture) const
    {
        std::vector<float> pixels(static_cast<size_t>(m_nWidth) * m_nHeight * 4);
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, pixels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        return pixels;
    }
    Targets ReadTargets() const
    {
        Targets targets;
        for (int layer = 0; layer < kLayerCount; ++layer)
            for (int target = 0; target < kLayerTargetCount; ++target)
                targets[layer][target] = ReadTexture(m_layerTargets[layer][target]);
        return targets;
    }
    int Width() const { return m_nWidth; }
    const double* Projection() const { return m_dProjection; }
    const double* ModelView() const { return m_dModelView; }
    ZRPoint3D Decode(const float* p) const
    {
        return ZRPoint3D(p[0] / m_vSceneInvSize.x + m_ptSceneOrigin.x,
                         p[1] / m_vSceneInvSize.y + m_ptSceneOrigin.y,
                         p[2] / m_vSceneInvSize.z + m_ptSceneOrigin.z);
    }

protected:
    void PresentPreview(unsigned) override { ++previews; }
    void ComposeImage(unsigned texture) override
    {
        ++compositions;
        ZRRealisticEnumerator::ComposeImage(texture);
    }
    void DrawDiagnoseTarget(int id) override
    {
        diagnosed = id;
        ZRRealisticEnumerator::DrawDiagnoseTarget(id);
    }
};

// Placed boxes and panes, their materials and the list that holds them.
struct Scene
{
    ~Scene()
    {
        list.Clear(false);
        owned.clear();
    }
    ZRMaterial* Material(const ZRColor& colour, double transparency = 0.0, double reflection = 0.0)
    {
        materials.push_back(std::make_unique<ZRMaterial>(ZRString("m"), colour));
        materials.back()->SetTransparency(transparency);
        materials.back()->SetReflect(reflection);
        return materials.back().get();
    }
    // A box from lo to hi under the matrix.
    ZRTransformNode* Box(ZRMaterial* material, const ZRPoint3D& lo, const ZRPoint3D& hi,
                         const ZRModmat& matrix = ZRModmat(),
                         const ZRColor& colour = ZRColor(0.3f, 0.5f, 0.7f, 0.0f))
    {
        ZRSolidNode* box = zrdisplaytest::BuildBoxNode(lo, hi).release();
        auto* placed = new ZRTransformNode(key++, matrix, 0.0, box, material, colour);
        list.Append(placed);
        owned.emplace_back(placed);
        return placed;
    }

    std::vector<std::unique_ptr<ZRMaterial>> materials;
    std::vector<std::unique_ptr<ZRBaseNode>> owned;
    ZRNodeList list;
    unsigned key = 0x20201;
};

class RealisticRendererTest : public rendermodetest::RenderModeTest
{
protected:
    void SetUp() override
    {
        RenderModeTest::SetUp();
        Messages().clear();
        m_previousBox = zr::SetMessageBoxHandler(&RecordMessage);
        ASSERT_TRUE(m_view->MakeCurrent());
        m_renderer = std::make_unique<RealisticRenderer>(m_di.get());
        m_renderer->Initialize();
        ASSERT_TRUE(m_renderer->IsInitialized());
        // The picture is small, the light solution sparse and the threads few.
        Set("Quality", 0.1);
        Set("MaxThreads", 2);
        m_di->SetModelDayLightEnable(false);
        m_di->SetModelDayLightSunEnable(false);
    }
    void TearDown() override
    {
        if (m_renderer)
        {
            m_renderer->Terminate();
            m_renderer.reset();
        }
        ClearSampleCaches();
        lumo::g_strShaderDirectory = "";
        zr::SetMessageBoxHandler(m_previousBox);
        RenderModeTest::TearDown();
    }

    // One frame of the scene as the view renders it: the whole areas are the view's own.
    void Frame(Scene& scene)
    {
        m_view->m_cTotalViewArea = m_view->m_cViewArea;
        m_view->m_cTotalScreenArea = m_view->m_cScreenArea;
        m_renderer->passes.clear();
        m_renderer->previews = 0;
        m_renderer->compositions = 0;
        scene.list.InitFaceFlags();
        m_renderer->SetViewInfo(m_view.get());
        m_renderer->Enumerate(&scene.list, 3);
    }
    template <class T> static void Set(const char* name, T value)
    {
        RegistryInfo reg;
        reg.SetValue(ZRRealisticEnumerator::kSettingsKey, "ParameterVersion",
                     ZRRealisticEnumerator::kParameterVersion);
        reg.SetValue(ZRRealisticEnumerator::kSettingsKey, name, value);
    }
    // The passes of a recomputed frame of n antialiasing passes with nothing prepared.
    static std::vector<int> RecomputedPasses(int n)
    {
        std::vector<int> passes{0, 1, 2};
        for (int i = 0; i < n; ++i)
            passes.insert(passes.end(), {6, 8});
        return passes;
    }
    // The pixel (x, y) of an RGBA target of the view's width.
    const float* At(const std::vector<float>& target, int x, int y) const
    {
        return &target[(static_cast<size_t>(y) * m_renderer->Width() + x) * 4];
    }

    zr::MessageBoxHandler m_previousBox = nullptr;
    std::unique_ptr<RealisticRenderer> m_renderer;
};

} // namespace realistictest
