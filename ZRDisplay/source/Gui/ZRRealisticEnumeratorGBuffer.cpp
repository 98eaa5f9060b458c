// The realistic G-buffer: the face hook of its draw modes and the same for placements drawn in
// batches, the four layer-0 targets drawn on the GPU and the reflection and transmission layers
// traced on the processor.
#include "ZRRealisticEnumerator.h"

#include "ParallelPixelLoops.h"
#include "PlacementBatches.h"
#include "Ray.h"
#include "SampleKernel.h"
#include "SampleStore.h"
#include "SamplingRoutines.h"
#include "ZRDisplayInterface.h"
#include "ZRMaterial.h"
#include "ZRPoint2D.h"
#include "ZRProgressBar.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

namespace
{

// The texture a placement's faces show: its material's, while textures are drawn and the
// material names a texture the GL has; else 0.
unsigned RealisticMaterialTexture(const ZRTransformNode* placement)
{
    ZRMaterial* material = placement != nullptr ? placement->GetMaterial() : nullptr;
    if (!ZRDisplayInterface::m_bTextureOn || material == nullptr || !material->IsTextureMaterial())
        return 0;
    return material->GetGLTexture();
}

// Colour sets of the batched placements apart from the other styles' sets, one per draw mode.
constexpr int kRealisticColorSetBase = 16;

void SetMatrixUniform(lumo::Shader& shader, const char* name, const double* matrix)
{
    const int location = shader.GetUniformLocation(name);
    if (location < 0)
        return;
    float values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = static_cast<float>(matrix[i]);
    glUniformMatrix4fv(location, 1, GL_FALSE, values);
}

} // namespace

bool ZRRealisticEnumerator::DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                                              ZRTransformNode* placement)
{
    double transparency = 0.0;
    double reflection = 0.0;
    if (!FaceTransparency(placement, transparency, reflection))
        return true;
    const bool cull =
        placement == nullptr || !(placement->IsFlag(16) || placement->GetPolygonOffset() > 0.0);
    if (cull)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);

    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    const unsigned texture = RealisticMaterialTexture(placement);
    glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : m_texWhite);

    if (m_nFacePass == ModeDepth)
    {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        solid->DrawFaceList(view, placement);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    else
    {
        ZRMaterial* material = placement != nullptr ? placement->GetMaterial() : nullptr;
        lumo::Shader& normals = m_shaders[ProgramWorldSpaceNormal];
        if (m_nFacePass == ModeNormalParameters && material != nullptr && normals.IsInUse())
        {
            if (material->IsBumpMapOn())
            {
                // One texel of the texture image; a texture of no known size gives no step.
                const int u = material->GetTextureSizeU();
                const int v = material->GetTextureSizeV();
                normals.SetUniform2f("bumpMapTexelSize",
                                     u > 0 ? 1.0f / static_cast<float>(u) : 0.0f,
                                     v > 0 ? 1.0f / static_cast<float>(v) : 0.0f);
            }
            if (material->IsWavinessOn())
            {
                // The phase of the waves is the placement's handle, stable for its lifetime
                // and alike in every run, where its address would differ from run to run.
                const unsigned seed = placement->TextureSeed();
                normals.SetUniform2f("wavinessParameter",
                                     static_cast<float>(seed % 1280u) / 1280.0f, 128.0f);
            }
        }
        const ZRColor color =
            FaceColor(placement, m_nFacePass, transparency, reflection, texture != 0);
        glColor4f(color.r, color.g, color.b, color.a);
        solid->DrawFaceList(view, placement);
        glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    return true;
}

bool ZRRealisticEnumerator::GetSceneFaceBatch(int pass, zrdisplay::BatchPass& batch,
                                              std::function<void()>& beforeBatch)
{
    if (pass < ModeDepth || pass > ModeNormalParameters)
        return false;
    const bool coloured = pass != ModeDepth;
    batch.geometry = zrdisplay::BatchGeometry::Faces;
    batch.normals = true;
    batch.colors =
        coloured ? zrdisplay::BatchPass::Colors::PerVertex : zrdisplay::BatchPass::Colors::None;
    // Each mode colours the placements its own way: the modes taking turns in a pass keep
    // their colours apart.
    batch.colorSet = coloured ? kRealisticColorSetBase + pass : 0;
    const bool normalProgram =
        pass == ModeNormalParameters && m_shaders[ProgramWorldSpaceNormal].IsInUse();
    batch.keepOwn = [normalProgram](ZRTransformNode* placement)
    {
        // Drawn from both sides, textured (its texture and texture matrix), or with uniforms
        // of its own in the normal program.
        if (placement->IsFlag(16))
            return true;
        const ZRMaterial* material = placement->GetMaterial();
        if (material == nullptr)
            return false;
        if (RealisticMaterialTexture(placement) != 0)
            return true;
        return normalProgram && (material->IsBumpMapOn() || material->IsWavinessOn());
    };
    batch.placementColor = [this, pass](ZRTransformNode* placement, ZRColor& color)
    {
        double transparency = 0.0;
        double reflection = 0.0;
        if (!FaceTransparency(placement, transparency, reflection))
            return zrdisplay::BatchChoice::Skip;
        color = FaceColor(placement, pass, transparency, reflection, false);
        return zrdisplay::BatchChoice::Batch;
    };
    const unsigned white = m_texWhite;
    beforeBatch = [pass, white]
    {
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, white);
        glEnable(GL_CULL_FACE);
        const GLboolean write = pass == ModeDepth ? GL_FALSE : GL_TRUE;
        glColorMask(write, write, write, write);
        // Texture matrix 0 of a batch: the white texture shows alike at every coordinate.
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
    };
    return true;
}

void ZRRealisticEnumerator::DrawSceneFaces(ZRNodeList* list, int pass, const double* projection,
                                           const double* modelView)
{
    ZREnumeratorEx::DrawSceneFaces(list, pass, projection, modelView);
    // A batch leaves the state of its last run.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void ZRRealisticEnumerator::DrawGBuffer(ZRNodeList* list)
{
    DrawMaterialColorLayer(list);
    DrawMaterialParameterLayer(list);
    DrawWorldNormalLayer(list);
    DrawWorldPositionLayers(list);
    ZRProgressBar bar(ZRString(), 2, 0.0, 1.0, true, false);
    if (!bar.IsCanceled())
        TraceReflectionLayer();
    bar.Step(1);
    if (!bar.IsCanceled())
        TraceTransmissionLayer();
    bar.Step(1);
    BindWindowFramebuffer();
}

void ZRRealisticEnumerator::SetCameraUniforms(lumo::Shader& shader)
{
    SetMatrixUniform(shader, "invViewMatrix", m_dPassModelViewInv);
    if (m_bPerspective)
    {
        shader.SetUniform4f("camPos", static_cast<float>(m_ptPassEye.x),
                            static_cast<float>(m_ptPassEye.y), static_cast<float>(m_ptPassEye.z),
                            1.0f);
        shader.SetUniform4f("camDir", 0.0f, 0.0f, 0.0f, 0.0f);
    }
    else
    {
        // Towards the viewer, as the view vector of a perspective view points to the eye.
        shader.SetUniform4f("camPos", 0.0f, 0.0f, 0.0f, 0.0f);
        shader.SetUniform4f("camDir", static_cast<float>(m_vViewAxis.x),
                            static_cast<float>(m_vViewAxis.y), static_cast<float>(m_vViewAxis.z),
                            1.0f);
    }
}

void ZRRealisticEnumerator::DrawMaterialColorLayer(ZRNodeList* list)
{
    BindTarget(m_layerTargets[0][TargetMaterialColor]);
    lumo::Shader& shader = m_shaders[ProgramMaterialColor];
    // A program that could not be loaded draws nothing (the load was logged).
    if (shader.GetProgram() == 0)
        return;
    shader.Use();
    shader.SetUniform1i("textureMap", 0);
    shader.SetUniform1f("gamma", 2.0f);
    if (m_pViewInfo != nullptr)
    {
        m_pViewInfo->DisableClipPlanes();
        ZRPoint2D offset(0.0, 0.0);
        if (m_bDoFEnable && m_bPerspective && m_dDoFFocusDistance != 0.0)
        {
            // The background moves with the lens, as the far scene does.
            const double theta =
                2.0 * std::atan(m_dDoFApertureSize / m_dDoFFocusDistance) * 180.0 / M_PI;
            const double b = theta * 0.015;
            const int i = GetCurrentAntiAliasPass();
            offset = ZRPoint2D((RadicalInverse(i, 2) * 2.0 - 1.0) * m_vAspectScale.x * b,
                               (RadicalInverse(i, 3) * 2.0 - 1.0) * m_vAspectScale.y * b);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m_texWhite);
        m_pViewInfo->GetViewBackground().Draw(m_pViewInfo, GL_DEPTH_BUFFER_BIT, this, offset);
        glViewport(0, 0, m_nWidth, m_nHeight);
    }
    DrawSceneFaces(list, ModeMaterialColor, m_dPassProjection, m_dPassModelView);
    shader.Unuse();
}

void ZRRealisticEnumerator::DrawMaterialParameterLayer(ZRNodeList* list)
{
    BindTarget(m_layerTargets[0][TargetMaterialParameter]);
    // The background's emission shows its colour through the emission pass.
    glClearColor(0.75f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    lumo::Shader& shader = m_shaders[ProgramMaterialParameter];
    if (shader.GetProgram() == 0)
        return;
    shader.Use();
    shader.SetUniform1i("textureMap", 0);
    shader.SetUniform1f("gamma", 1.0f);
    DrawSceneFaces(list, ModeMaterialParameter, m_dPassProjection, m_dPassModelView);
    shader.Unuse();
}

void ZRRealisticEnumerator::DrawWorldNormalLayer(ZRNodeList* list)
{
    BindTarget(m_layerTargets[0][TargetWorldNormal]);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    lumo::Shader& shader = m_shaders[ProgramWorldSpaceNormal];
    if (shader.GetProgram() == 0)
        return;
    shader.Use();
    shader.SetUniform1i("textureMap", 0);
    shader.SetUniform1i("noiseMap", 1);
    shader.SetUniform2f("bumpMapTexelSize", 0.0f, 0.0f);
    shader.SetUniform2f("wavinessParameter", 0.0f, 128.0f);
    SetCameraUniforms(shader);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_texNoise);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glActiveTexture(GL_TEXTURE0);
    DrawSceneFaces(list, ModeNormalParameters, m_dPassProjection, m_dPassModelView);
    shader.Unuse();
    glActiveTexture(GL_TEXTURE1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

void ZRRealisticEnumerator::DrawWorldPositionLayers(ZRNodeList* list)
{
    lumo::Shader& shader = m_shaders[ProgramWorldSpacePosition];
    if (shader.GetProgram() == 0)
    {
        // No surface in any layer: each target as cleared.
        for (int layer = 0; layer < kLayerCount; ++layer)
        {
            BindTarget(m_layerTargets[layer][TargetWorldPosition]);
            glClearColor(0.0f, 0.0f, 0.0f, layer == 0 ? 1.0f : 0.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        return;
    }
    shader.Use();
    shader.SetUniform1i("textureMap", 0);
    shader.SetUniform1i("worldSpaceNormMap", 1);
    shader.SetUniform3f("worldSpaceScale", static_cast<float>(m_vSceneInvSize.x),
                        static_cast<float>(m_vSceneInvSize.y),
                        static_cast<float>(m_vSceneInvSize.z));
    shader.SetUniform3f("worldSpaceBias", static_cast<float>(m_ptSceneOrigin.x),
                        static_cast<float>(m_ptSceneOrigin.y),
                        static_cast<float>(m_ptSceneOrigin.z));
    SetCameraUniforms(shader);
    static constexpr float kMasks[kLayerCount][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int layer = 0; layer < kLayerCount; ++layer)
    {
        BindTarget(m_layerTargets[layer][TargetWorldPosition]);
        glClearColor(0.0f, 0.0f, 0.0f, layer == 0 ? 1.0f : 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The program may have been interrupted by a node's own drawing: it is current again
        // for every layer.
        shader.Use();
        shader.SetUniform3f("coefficientMask", kMasks[layer][0], kMasks[layer][1],
                            kMasks[layer][2]);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, m_layerTargets[0][TargetWorldNormal]);
        glActiveTexture(GL_TEXTURE0);
        DrawSceneFaces(list, ModeCoefficients, m_dPassProjection, m_dPassModelView);
    }
    shader.Unuse();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

void ZRRealisticEnumerator::ReadTarget(unsigned texture, float* floats, unsigned char* bytes)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (floats != nullptr)
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, floats);
    else
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void ZRRealisticEnumerator::WriteTarget(unsigned texture, int target, const float* floats,
                                        const unsigned char* bytes)
{
    GLint format = GL_RGBA16F;
    if (target == TargetWorldPosition || target == TargetWorldNormal)
        format = m_bUse32BitFloatTextures ? GL_RGBA32F : GL_RGBA16F;
    else if (target == TargetMaterialParameter)
        format = GL_RGBA8;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (floats != nullptr)
        glTexImage2D(GL_TEXTURE_2D, 0, format, m_nWidth, m_nHeight, 0, GL_RGBA, GL_FLOAT, floats);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, format, m_nWidth, m_nHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bytes);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void ZRRealisticEnumerator::TraceReflectionLayer()
{
    StageScope stage(*this, kStageReflectionLayer);
    TraceLayer(0);
}

void ZRRealisticEnumerator::TraceTransmissionLayer()
{
    StageScope stage(*this, kStageTransmissionLayer);
    TraceLayer(1);
}

void ZRRealisticEnumerator::TraceLayer(int mode)
{
    // Hidden objects appear in reflections and behind glass only when "ReflectHidden" is on.
    const RayOptions saved = g_nSecondaryRayOptions;
    g_nSecondaryRayOptions[Ray::OptionVisibleOnly] = m_bReflectHidden ? 0 : 1;

    const std::size_t size = static_cast<std::size_t>(m_nWidth) * m_nHeight * 4;
    for (std::vector<float>* buffer : {&g_passPositions, &g_passNormals, &g_passColours})
        if (buffer->size() < size)
            buffer->resize(size);
    if (g_passParameters.size() < size)
        g_passParameters.resize(size);

    const int layer = mode == 0 ? 2 : 1;
    ReadTarget(m_layerTargets[layer][TargetWorldPosition], g_passPositions.data(), nullptr);
    ReadTarget(m_layerTargets[0][TargetWorldNormal], g_passNormals.data(), nullptr);
    if (mode == 0)
    {
        ReadTarget(m_layerTargets[0][TargetMaterialColor], g_passColours.data(), nullptr);
        ReadTarget(m_layerTargets[0][TargetMaterialParameter], nullptr, g_passParameters.data());
    }
    DecodeWorldPositions(*this);
    const int pass = GetCurrentAntiAliasPass();
    if (mode == 0)
        m_pSampler->RunReflectionPassThreaded(m_bOptPerfTransflection, g_passPositions.data(),
                                              g_passNormals.data(), g_passColours.data(),
                                              g_passParameters.data(), pass);
    else
        m_pSampler->RunRefractionPassThreaded(m_bOptPerfTransflection, g_passPositions.data(),
                                              g_passNormals.data(), g_passColours.data(),
                                              g_passParameters.data(), pass);
    EncodeWorldPositions(*this);
    WriteTarget(m_layerTargets[layer][TargetWorldPosition], TargetWorldPosition,
                g_passPositions.data(), nullptr);
    WriteTarget(m_layerTargets[layer][TargetWorldNormal], TargetWorldNormal, g_passNormals.data(),
                nullptr);
    WriteTarget(m_layerTargets[layer][TargetMaterialColor], TargetMaterialColor,
                g_passColours.data(), nullptr);
    WriteTarget(m_layerTargets[layer][TargetMaterialParameter], TargetMaterialParameter, nullptr,
                g_passParameters.data());
    g_nSecondaryRayOptions = saved;
}
