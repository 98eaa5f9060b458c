// The realistic light pass: emission of the G-buffer layers, the share of every light list that
// one antialiasing pass draws, each light's shadow frusta with their shadow maps, and the light
// and scattered light of a light over the three layers.
#include "ZRRealisticEnumerator.h"

#include "PlacementBatches.h"
#include "ProjectionMatrices.h"
#include "RealisticLightFrusta.h"
#include "SamplingRoutines.h"
#include "VirtualLight.h"
#include "ZRPhotonMap.h"
#include "ZRProgressBar.h"
#include "ZRRandom.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{

// Lights walked per step of the lighting progress bar.
constexpr std::size_t kLightsPerStep = 50;
// Attenuation clamp distances of the photon program: traced paths, luminous surfaces.
constexpr float kTracedPhotonClamp = 10000.0f;
constexpr float kSurfacePhotonClamp = 1000.0f;
// Visible light: lights fainter than this scatter nothing.
constexpr double kVisibleLightMinimum = 0.0005;

const double kLightModelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// How often the 128-texel noise repeats across the picture: once per 128 pixels of its
// longer side, and at least once, so that a smaller picture still gets a noise per pixel
// rather than one value for all.
float NoiseRepeats(int width, int height)
{
    return static_cast<float>(std::max(1, std::max(width, height) / 128));
}

void SetLightMatrixUniform(lumo::Shader& shader, const char* name, const double* matrix)
{
    const int location = shader.GetUniformLocation(name);
    if (location < 0)
        return;
    float values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = static_cast<float>(matrix[i]);
    glUniformMatrix4fv(location, 1, GL_FALSE, values);
}

void SetLightPointUniform(lumo::Shader& shader, const char* name, const ZRPoint3D& p)
{
    shader.SetUniform3f(name, static_cast<float>(p.x), static_cast<float>(p.y),
                        static_cast<float>(p.z));
}

void BindLightUnit(int unit, unsigned texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void UnbindLightUnits(int count)
{
    for (int unit = count - 1; unit >= 0; --unit)
        BindLightUnit(unit, 0);
}

// The shadow frusta of a light and whether it scatters light in the air.
std::vector<zrdisplay::LightFrustum> LightFrusta(const VirtualLight& light, const ZRPoint3D& centre,
                                                 double radius, bool& visible)
{
    using namespace zrdisplay;
    visible = true;
    switch (light.kind)
    {
    case VirtualLightOmni:
        return AxisFrusta(static_cast<const OmniVirtualLight&>(light).position);
    case VirtualLightSun:
        return {DirectionalBox(centre, static_cast<const SunVirtualLight&>(light).direction,
                               RandomUnitVector(), radius)};
    case VirtualLightSpot:
    {
        const auto& spot = static_cast<const SpotVirtualLight&>(light);
        if (spot.halfAngle <= M_PI / 4.0)
            return {FrustumAlong(spot.position, spot.direction, RandomUnitVector())};
        return TurnedCubeFrusta(spot.position, spot.direction, RandomUnitVector());
    }
    case VirtualLightLed:
    {
        const auto& led = static_cast<const LedVirtualLight&>(light);
        return {FrustumAlong(led.position, led.direction, RandomUnitVector())};
    }
    case VirtualLightTube:
        return AxisFrusta(static_cast<const TubeVirtualLight&>(light).position);
    case VirtualLightSpotTube:
    {
        const auto& tube = static_cast<const SpotTubeVirtualLight&>(light);
        return TurnedCubeFrusta(tube.position, tube.direction, RandomUnitVector());
    }
    case VirtualLightPhoton:
    {
        const auto& photon = static_cast<const Photon&>(light);
        // Only photons placed on luminous surfaces glow in the air.
        visible = photon.hitNumber == 0;
        return TurnedCubeFrusta(photon.position, photon.normal, RandomUnitVector());
    }
    default:
        return {};
    }
}

} // namespace

void ZRRealisticEnumerator::AccumulateEmission()
{
    lumo::Shader& shader = m_shaders[ProgramEmission];
    if (shader.GetProgram() == 0)
        return;
    BindTarget(m_texComposition);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    shader.Use();
    shader.SetUniform1i("worldSpacePosMap", 1);
    shader.SetUniform1i("materialColorMap", 3);
    shader.SetUniform1i("materialParameterMap", 4);
    shader.SetUniform1f("normalization", 3.0f / static_cast<float>(GetAntiAliasPasses()));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (int layer = 0; layer < kLayerCount; ++layer)
    {
        BindLightUnit(1, m_layerTargets[layer][TargetWorldPosition]);
        BindLightUnit(3, m_layerTargets[layer][TargetMaterialColor]);
        BindLightUnit(4, m_layerTargets[layer][TargetMaterialParameter]);
        glCallList(m_listQuad);
    }
    UnbindLightUnits(5);
    shader.Unuse();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glFinish();
    BindWindowFramebuffer();
}

void ZRRealisticEnumerator::AccumulateLights(ZRNodeList* list)
{
    // The lists in their order, each walked through its pass's share.
    struct Walk
    {
        std::size_t count;
        std::function<const VirtualLight&(std::size_t)> at;
    };
    const auto walk = [](auto& records)
    {
        return Walk{records.size(),
                    [&records](std::size_t i) -> const VirtualLight& { return records[i]; }};
    };
    const Walk walks[] = {
        walk(ZRPhotonMap::s_omniLights), walk(ZRPhotonMap::s_sunLights),
        walk(ZRPhotonMap::s_spotLights), walk(ZRPhotonMap::s_ledLights),
        walk(ZRPhotonMap::s_tubeLights), walk(ZRPhotonMap::s_spotTubeLights),
        walk(ZRPhotonMap::s_photons),    walk(ZRPhotonMap::s_skyLights),
    };
    std::size_t total = 0;
    for (const Walk& w : walks)
        total += w.count;
    ZRProgressBar bar(ZRString(), static_cast<int>(total / kLightsPerStep) + 1, 0.0, 1.0, true,
                      false);

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
    glViewport(0, 0, m_nWidth, m_nHeight);
    const int pass = GetCurrentAntiAliasPass();
    const int passes = GetAntiAliasPasses();
    std::size_t walked = 0;
    bool cancelled = false;
    for (int kind = 0; kind < 8 && !cancelled; ++kind)
    {
        const Walk& w = walks[kind];
        std::size_t first = 0;
        std::size_t last = 0;
        zrdisplay::LightShare(w.count, pass, passes, first, last);
        for (std::size_t i = 0; i < w.count && !cancelled; ++i)
        {
            if (++walked % kLightsPerStep == 0)
            {
                bar.Step(1);
                cancelled = bar.IsCanceled();
            }
            if (i < first || i >= last)
                continue;
            const VirtualLight& light = w.at(i);
            bool visible = false;
            const std::vector<zrdisplay::LightFrustum> frusta =
                LightFrusta(light, m_ptSceneCentre, m_dSceneRadius, visible);
            // Sky lights do not glow in the air.
            if (kind == 7)
                visible = false;
            for (const zrdisplay::LightFrustum& frustum : frusta)
            {
                zrdisplay::LightFrustumMatrix(frustum, m_ptSceneCentre, m_dSceneRadius,
                                              m_dLightMatrix);
                if (light.castsShadow)
                    RenderShadowMap(list);
                else
                {
                    // Nothing casts: every pixel of the frustum is lit.
                    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
                    FrameBufferObject::AttachTexture(m_texDepth, GL_DEPTH_ATTACHMENT_EXT);
                    glClearDepth(1.0);
                    glClear(GL_DEPTH_BUFFER_BIT);
                }
                DrawLightQuads(light);
                if (visible)
                    DrawVisibleLightQuads(light);
            }
        }
    }
    BindWindowFramebuffer();
}

void ZRRealisticEnumerator::RenderShadowMap(ZRNodeList* list)
{
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
    FrameBufferObject::AttachTexture(m_texComposition, GL_COLOR_ATTACHMENT0_EXT);
    FrameBufferObject::AttachTexture(m_texDepth, GL_DEPTH_ATTACHMENT_EXT);
    glViewport(0, 0, m_nWidth, m_nHeight);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(m_dLightMatrix);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPolygonOffset(1.0f, 1.0f);
    glEnable(GL_POLYGON_OFFSET_FILL);

    lumo::Shader& dithered = m_shaders[ProgramDitheredShadow];
    if (dithered.GetProgram() != 0)
    {
        dithered.Use();
        dithered.SetUniform1i("noiseMap", 0);
        dithered.SetUniform3f("noiseParameter", NoiseRepeats(m_nWidth, m_nHeight),
                              static_cast<float>(zr::Rand()) / 32767.0f,
                              static_cast<float>(zr::Rand()) / 32767.0f);
        dithered.SetUniform2f("aspect", std::max(1.0f, static_cast<float>(m_nWidth) / m_nHeight),
                              std::max(1.0f, static_cast<float>(m_nHeight) / m_nWidth));
        BindLightUnit(0, m_texNoise);
        glCallList(m_listTransmittingCasters);
        BindLightUnit(0, 0);
        dithered.Unuse();
    }
    // Opaque casters: the triangles pass 0 kept, then the placements drawn in batches.
    glCallList(m_listShadowCasters);
    // Casters cut away by the view's clip planes still cast, as those of the lists do.
    const bool clipPlanes = m_bClipPlanes;
    m_bClipPlanes = false;
    DrawSceneFaces(list, ModeShadowCasters, m_dLightMatrix, kLightModelView);
    m_bClipPlanes = clipPlanes;

    glDisable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPolygonOffset(0.0f, 0.0f);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glFinish();
}

bool ZRRealisticEnumerator::GetShadowCasterBatch(zrdisplay::BatchPass& batch,
                                                 std::function<void()>& beforeBatch)
{
    batch.geometry = zrdisplay::BatchGeometry::Faces;
    batch.normals = false;
    batch.colors = zrdisplay::BatchPass::Colors::None;
    batch.placementColor = [this](ZRTransformNode* placement, ZRColor&)
    {
        return CastsBatchedShadow(placement) ? zrdisplay::BatchChoice::Batch
                                             : zrdisplay::BatchChoice::Skip;
    };
    beforeBatch = []
    {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_CULL_FACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    };
    return true;
}

void ZRRealisticEnumerator::DrawShadowCasterFaces(ZRSolidNode* solid, ZRViewInfo* view,
                                                  ZRTransformNode* placement)
{
    // Placements that draw themselves (flag 9 or 13, fading ...) cast as the batch would.
    if (!CastsBatchedShadow(placement))
        return;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_CULL_FACE);
    solid->DrawFaceList(view, placement);
}

void ZRRealisticEnumerator::SetLightUniforms(lumo::Shader& shader, const VirtualLight& light,
                                             int spotUnit)
{
    const auto spotType = [this](std::uint8_t type) -> unsigned
    {
        if (m_spotTextures.empty())
            return 0;
        // A type of 128 or more is negative as a signed byte: the first profile.
        const std::size_t index =
            type >= 128 ? 0 : std::min<std::size_t>(type, m_spotTextures.size() - 1);
        return m_spotTextures[index];
    };
    switch (light.kind)
    {
    case VirtualLightOmni:
        SetLightPointUniform(shader, "lightPos",
                             static_cast<const OmniVirtualLight&>(light).lightPosition);
        break;
    case VirtualLightSun:
        SetLightPointUniform(shader, "lightDir",
                             static_cast<const SunVirtualLight&>(light).lightDirection);
        break;
    case VirtualLightSpot:
    {
        const auto& spot = static_cast<const SpotVirtualLight&>(light);
        SetLightPointUniform(shader, "lightPos", spot.lightPosition);
        SetLightPointUniform(shader, "lightDir", spot.direction);
        shader.SetUniform3f("spotParameter", static_cast<float>(spot.halfAngle),
                            static_cast<float>(spot.focus), static_cast<float>(spot.attenuation));
        shader.SetUniform1i("spotTypeMap", spotUnit);
        BindLightUnit(spotUnit, spotType(spot.spotType));
        break;
    }
    case VirtualLightLed:
    {
        const auto& led = static_cast<const LedVirtualLight&>(light);
        SetLightPointUniform(shader, "lightPos", led.lightPosition);
        SetLightPointUniform(shader, "lightDir", led.direction);
        break;
    }
    case VirtualLightTube:
    {
        const auto& tube = static_cast<const TubeVirtualLight&>(light);
        SetLightPointUniform(shader, "tubePos0", tube.end1);
        SetLightPointUniform(shader, "tubePos1", tube.end2);
        break;
    }
    case VirtualLightSpotTube:
    {
        const auto& tube = static_cast<const SpotTubeVirtualLight&>(light);
        SetLightPointUniform(shader, "tubePos0", tube.end1);
        SetLightPointUniform(shader, "tubePos1", tube.end2);
        SetLightPointUniform(shader, "lightDir", tube.direction);
        shader.SetUniform3f("spotParameter", static_cast<float>(tube.halfAngle),
                            static_cast<float>(tube.focus), static_cast<float>(tube.attenuation));
        shader.SetUniform1i("spotTypeMap", spotUnit);
        BindLightUnit(spotUnit, spotType(tube.spotType));
        break;
    }
    case VirtualLightPhoton:
    {
        const auto& photon = static_cast<const Photon&>(light);
        SetLightPointUniform(shader, "lightPos", photon.position);
        SetLightPointUniform(shader, "lightDir", photon.normal);
        shader.SetUniform1f("attenuationClampDistance",
                            photon.hitNumber == 0 ? kSurfacePhotonClamp : kTracedPhotonClamp);
        break;
    }
    default:
        break;
    }
    const double scale = m_exposure.lightScale != 0.0 ? m_exposure.lightScale : 1.0;
    shader.SetUniform3f("lightEnergy", static_cast<float>(light.colour[0] * light.power / scale),
                        static_cast<float>(light.colour[1] * light.power / scale),
                        static_cast<float>(light.colour[2] * light.power / scale));
    SetLightMatrixUniform(shader, "lightMatrix", m_dLightMatrix);
    shader.SetUniform3f("worldSpaceScale", static_cast<float>(m_vSceneInvSize.x),
                        static_cast<float>(m_vSceneInvSize.y),
                        static_cast<float>(m_vSceneInvSize.z));
    shader.SetUniform3f("worldSpaceBias", static_cast<float>(m_ptSceneOrigin.x),
                        static_cast<float>(m_ptSceneOrigin.y),
                        static_cast<float>(m_ptSceneOrigin.z));
}

void ZRRealisticEnumerator::DrawLightQuads(const VirtualLight& light)
{
    if (light.kind < VirtualLightOmni || light.kind > VirtualLightPhoton)
        return;
    // The programs by kind: the table of programs lists the LED after the tubes.
    static constexpr Program kPrograms[] = {
        ProgramLightOmni, ProgramLightDirectional, ProgramLightSpot,   ProgramLightLed,
        ProgramLightTube, ProgramLightSpotTube,    ProgramLightLambert};
    lumo::Shader& shader = m_shaders[kPrograms[light.kind]];
    if (shader.GetProgram() == 0)
        return;
    // The shadow map is read, not written: it leaves the framebuffer for the time.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
    FrameBufferObject::AttachTexture(0, GL_DEPTH_ATTACHMENT_EXT);
    FrameBufferObject::AttachTexture(m_texComposition, GL_COLOR_ATTACHMENT0_EXT);
    glViewport(0, 0, m_nWidth, m_nHeight);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    shader.Use();
    shader.SetUniform1i("shadowMap", 0);
    shader.SetUniform1i("worldSpacePosMap", 1);
    shader.SetUniform1i("worldSpaceNormMap", 2);
    shader.SetUniform1i("materialColorMap", 3);
    shader.SetUniform1i("materialParameterMap", 4);
    const double attenuation = m_dLightAttenuation * 100.0;
    shader.SetUniform1f("attenuation", static_cast<float>(attenuation * attenuation));
    SetCameraUniforms(shader);
    SetLightUniforms(shader, light, 5);
    for (int layer = 0; layer < kLayerCount; ++layer)
    {
        BindLightUnit(0, m_texDepth);
        BindLightUnit(1, m_layerTargets[layer][TargetWorldPosition]);
        BindLightUnit(2, m_layerTargets[layer][TargetWorldNormal]);
        BindLightUnit(3, m_layerTargets[layer][TargetMaterialColor]);
        BindLightUnit(4, m_layerTargets[layer][TargetMaterialParameter]);
        glCallList(m_listQuad);
    }
    UnbindLightUnits(6);
    shader.Unuse();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    FrameBufferObject::AttachTexture(m_texDepth, GL_DEPTH_ATTACHMENT_EXT);
    glFinish();
}

bool ZRRealisticEnumerator::ScattersLight(const VirtualLight& light) const
{
    return m_bVisibleLight && m_bPerspective && light.visible >= kVisibleLightMinimum;
}

void ZRRealisticEnumerator::DrawVisibleLightQuads(const VirtualLight& light)
{
    if (!ScattersLight(light) || light.kind < VirtualLightOmni || light.kind > VirtualLightPhoton)
        return;
    static constexpr Program kPrograms[] = {
        ProgramVisibleLightOmni,   ProgramVisibleLightDirectional, ProgramVisibleLightSpot,
        ProgramVisibleLightLed,    ProgramVisibleLightTube,        ProgramVisibleLightSpotTube,
        ProgramVisibleLightLambert};
    lumo::Shader& shader = m_shaders[kPrograms[light.kind]];
    if (shader.GetProgram() == 0)
        return;

    // The far plane of the pass, from which every pixel's primary ray is found.
    double inverse[16];
    if (!zrdisplay::UnProjectMatrix(m_dPassModelView, m_dPassProjection, inverse))
        return;
    ZRPoint3D p00, p01, p10;
    if (!zrdisplay::UnProjectPoint(inverse, m_nWidth, m_nHeight, 0.0, 0.0, 1.0, p00) ||
        !zrdisplay::UnProjectPoint(inverse, m_nWidth, m_nHeight, 0.0, m_nHeight, 1.0, p01) ||
        !zrdisplay::UnProjectPoint(inverse, m_nWidth, m_nHeight, m_nWidth, 0.0, 1.0, p10))
        return;

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
    FrameBufferObject::AttachTexture(0, GL_DEPTH_ATTACHMENT_EXT);
    FrameBufferObject::AttachTexture(m_texComposition, GL_COLOR_ATTACHMENT0_EXT);
    glViewport(0, 0, m_nWidth, m_nHeight);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    shader.Use();
    SetLightPointUniform(shader, "farPlanePosVec", p00);
    SetLightPointUniform(shader, "farPlaneRightVec", p10 - p00);
    SetLightPointUniform(shader, "farPlaneUpVec", p01 - p00);
    shader.SetUniform1i("shadowMap", 0);
    shader.SetUniform1i("worldSpacePosMap0", 1);
    shader.SetUniform1i("worldSpacePosMap1", 2);
    shader.SetUniform1i("worldSpacePosMap2", 3);
    shader.SetUniform1i("materialColorMap", 4);
    shader.SetUniform1i("worldSpaceNormMap", 5);
    shader.SetUniform1i("noiseMap", 6);
    const double attenuation = m_dLightAttenuation * 100.0;
    shader.SetUniform1f("attenuation", static_cast<float>(attenuation * attenuation));
    SetLightUniforms(shader, light, 7);
    shader.SetUniform3f("noiseParameter", NoiseRepeats(m_nWidth, m_nHeight),
                        static_cast<float>(zr::Rand()) / 32767.0f,
                        static_cast<float>(zr::Rand()) / 32767.0f);
    shader.SetUniform2f("aspect", std::max(1.0f, static_cast<float>(m_nWidth) / m_nHeight),
                        std::max(1.0f, static_cast<float>(m_nHeight) / m_nWidth));
    shader.SetUniform1f("visibility", static_cast<float>(light.visible));
    shader.SetUniform4f("camPos", static_cast<float>(m_ptPassEye.x),
                        static_cast<float>(m_ptPassEye.y), static_cast<float>(m_ptPassEye.z), 1.0f);
    shader.SetUniform4f("camDir", 0.0f, 0.0f, 0.0f, 0.0f);
    BindLightUnit(0, m_texDepth);
    BindLightUnit(1, m_layerTargets[0][TargetWorldPosition]);
    BindLightUnit(2, m_layerTargets[1][TargetWorldPosition]);
    BindLightUnit(3, m_layerTargets[2][TargetWorldPosition]);
    BindLightUnit(4, m_layerTargets[0][TargetMaterialColor]);
    BindLightUnit(5, m_layerTargets[0][TargetWorldNormal]);
    BindLightUnit(6, m_texNoise);

    // Slabs along the view rays through the scene sphere, each sampled at the pass's offset.
    const double quality = m_dQuality;
    const double step = (1.0 - quality) * 40.0 + quality * 10.0;
    const double distance = (m_ptPassEye - m_ptSceneCentre).Length();
    const double passes = std::max(1, GetAntiAliasPasses());
    const double offset = std::max(0, GetCurrentAntiAliasPass()) * step / passes;
    if (step > 0.0)
    {
        for (double d = std::max(distance - m_dSceneRadius, 1.0); d < distance + m_dSceneRadius;
             d += step)
        {
            shader.SetUniform4f("sampleParameter", static_cast<float>(step),
                                static_cast<float>(step / passes), static_cast<float>(d + offset),
                                static_cast<float>(0.003 * step));
            glCallList(m_listQuad);
        }
    }
    UnbindLightUnits(8);
    shader.Unuse();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    FrameBufferObject::AttachTexture(m_texDepth, GL_DEPTH_ATTACHMENT_EXT);
    glFinish();
}
