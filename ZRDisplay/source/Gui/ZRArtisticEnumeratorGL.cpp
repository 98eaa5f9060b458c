// The artistic renderer's GL resources: programs, textures, display lists and the framebuffer
// object; the frame start and end with their render targets; the triangle lists; the
// full-screen draws, the occlusion smoothing and the identity edges.
#include "ZRArtisticEnumerator.h"

#include "ImageFilters.h"
#include "SampleStore.h"
#include "StyledGLObjects.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "GMath.h"
#include "ZRNodeList.h"
#include "ZRPhotonMap.h"
#include "ZRRandom.h"
#include "ZRTextNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

// Formats of the per-frame targets, in the order of ZRArtisticEnumerator::FrameTarget.
constexpr GLint kFrameTargetFormats[ZRArtisticEnumerator::kFrameTargetCount] = {
    GL_DEPTH_COMPONENT, GL_RGBA,   GL_RGBA,   GL_RGBA16F, GL_RGBA16F,
    GL_RGB16F,          GL_RGB16F, GL_RGB16F, GL_RGB16F,
};
constexpr GLint kCompositionFormats[ZRArtisticEnumerator::kCompositionTargetCount] = {
    GL_RGB16F,
    GL_RGB16F,
    GL_RGB,
    GL_RGBA16F,
};

} // namespace

void ZRArtisticEnumerator::Initialize()
{
    if (!IsSupported())
        return;
    // Initialised again: what the first time made goes first.
    if (m_listQuad != 0 || m_texWhite != 0)
        ReleaseResources();
    ZREnumeratorEx::Initialize();
    LoadShaders();

    m_texWhite = zrdisplay::RepeatedNearestTexture(1, 1, GL_RGBA32F, {1.0f, 1.0f, 1.0f, 1.0f});
    std::vector<float> random(128 * 128 * 4);
    for (float& value : random)
        value = static_cast<float>(zr::Rand()) / static_cast<float>(zr::RandMax);
    m_texRandom = zrdisplay::RepeatedNearestTexture(128, 128, GL_RGBA32F, random);

    m_listOpaqueTriangles = glGenLists(1);
    m_listTransparentTriangles = glGenLists(1);
    m_listQuad = glGenLists(1);
    glNewList(m_listQuad, GL_COMPILE);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(-1.0f, -1.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(1.0f, -1.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(1.0f, 1.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glEndList();

    m_fbo.Create();
}

void ZRArtisticEnumerator::LoadPictures()
{
    m_bPicturesLoaded = true;
    m_texPaper = ZRDisplayInterface::LoadTextureMap("Torchon285.png", GL_LINEAR, GL_REPEAT);
    m_texNoise = ZRDisplayInterface::LoadTextureMap("noise1.png", GL_LINEAR, GL_REPEAT);
    m_texPaperNoise =
        ZRDisplayInterface::LoadTextureMap("Torchon285_noise.png", GL_LINEAR, GL_REPEAT);
    m_texGranulation =
        ZRDisplayInterface::LoadTextureMap("pigment_granulation.png", GL_LINEAR, GL_REPEAT);
    m_spotTextures.clear();
    for (int type = 0; type < 11; ++type)
    {
        char name[32];
        std::snprintf(name, sizeof name, "spotType%d.png", type);
        m_spotTextures.push_back(ZRDisplayInterface::LoadTextureMap(name, GL_LINEAR, GL_REPEAT));
    }
}

void ZRArtisticEnumerator::Terminate()
{
    if (!IsSupported())
        return;
    ZREnumeratorEx::Terminate();
    ReleaseResources();
}

void ZRArtisticEnumerator::ReleaseResources()
{
    ReleaseShaders();
    for (unsigned* texture :
         {&m_texPaper, &m_texNoise, &m_texPaperNoise, &m_texGranulation, &m_texWhite, &m_texRandom})
        zrdisplay::ReleaseStyledTexture(*texture);
    for (unsigned& texture : m_spotTextures)
        zrdisplay::ReleaseStyledTexture(texture);
    m_spotTextures.clear();
    m_bPicturesLoaded = false;
    for (unsigned& texture : m_compositionTargets)
        zrdisplay::ReleaseStyledTexture(texture);
    for (unsigned& texture : m_frameTargets)
        zrdisplay::ReleaseStyledTexture(texture);
    zrdisplay::ReleaseStyledTexture(m_texOcclusion);
    zrdisplay::ReleaseStyledTexture(m_texReflection);
    zrdisplay::ReleaseStyledList(m_listOpaqueTriangles);
    zrdisplay::ReleaseStyledList(m_listTransparentTriangles);
    zrdisplay::ReleaseStyledList(m_listQuad);
    // Framebuffers and programs cannot wait for another context: without a current one they
    // are forgotten.
    if (ZRViewInfo::s_hCurrentRC != nullptr)
        m_fbo.Delete();
    else
        m_fbo = FrameBufferObject();
}

bool ZRArtisticEnumerator::LoadShaders()
{
    bool all = true;
    for (int program = 0; program < kProgramCount; ++program)
    {
        m_shaders[program].Release();
        if (!m_shaders[program].Load(ProgramName(program), EnableMessages))
            all = false;
    }
    return all;
}

void ZRArtisticEnumerator::ReleaseShaders()
{
    zrdisplay::ReleaseStyledShaders(m_shaders, kProgramCount);
}

void ZRArtisticEnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    if (!IsSupported() || m_pViewInfo == nullptr)
        return;
    ZREnumeratorEx::InitEnumeration(mode);
    m_nStage = 200;
    // Where the view's picture goes: the window's framebuffer, or the view's off-screen image.
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &window);
    m_nWindowFramebuffer = static_cast<unsigned>(window);
    ReadSettings();
    if (ShaderDebug)
        LoadShaders();

    // Decoding the pictures takes longer than everything else Initialize makes: they wait for
    // the first frame, so that displays that never render in this style do without them.
    if (!m_bPicturesLoaded)
        LoadPictures();
    m_dDpi = OutputDpi(m_nFullWidth, m_nFullHeight, FormatCorrection);
    const bool tiled = !(m_bFirstTile && m_bLastTile);
    m_bRecompute = m_bViewChanged || m_bSceneDirty || m_bLightDirty || tiled;
    if (m_bRecompute)
    {
        if (m_bFirstTile)
        {
            ClearSampleCaches();
            ClearSampleVectors();
            m_occlusionBuffer.clear();
            m_reflectionBuffer.clear();
            m_bSceneCollected = m_bLightsGathered = m_bFocusDone = false;
            m_bOcclusionDone = m_bReflectionsDone = m_bSketchMapsDone = false;
        }
        CreateFrameTargets();
        // The two maps of the whole picture live from the first tile to the last; a tile that
        // finds them missing (its first tile was cancelled) makes them anew.
        if (m_bFirstTile || m_texOcclusion == 0 || m_texReflection == 0)
        {
            OcclusionMapSize(m_nFullWidth, m_nFullHeight, m_nOcclusionWidth, m_nOcclusionHeight);
            zrdisplay::ReleaseStyledTexture(m_texOcclusion);
            m_texOcclusion = ZRDisplayInterface::CreateEmptyTextureMap(
                m_nOcclusionWidth, m_nOcclusionHeight, GL_RGBA, GL_LINEAR, GL_CLAMP_TO_EDGE);
            ReflectionMapSize(m_nFullWidth, m_nFullHeight, m_dDpi, m_nReflectionWidth,
                              m_nReflectionHeight);
            zrdisplay::ReleaseStyledTexture(m_texReflection);
            m_texReflection = ZRDisplayInterface::CreateEmptyTextureMap(
                m_nReflectionWidth, m_nReflectionHeight, GL_RGBA, GL_LINEAR, GL_CLAMP_TO_EDGE);
            RenderBackground();
        }
        // The daylight of the model, its colours made linear and softened.
        if (m_pDisplayInterface != nullptr)
        {
            const ZRDisplayInterface& di = *m_pDisplayInterface;
            const auto soften = [](const ZRColor& c)
            {
                const auto channel = [](float v)
                { return static_cast<float>(std::pow(double(v) * double(v), 0.7)); };
                return ZRColor(channel(c.r), channel(c.g), channel(c.b), c.a);
            };
            m_daylight.weight = 0.5;
            m_daylight.skyIntensity =
                di.GetModelDayLightEnable() ? di.GetModelDayLightIntensity(false) : 0.0;
            m_daylight.skyColor = soften(di.GetModelDayLightColor(true));
            m_daylight.sunIntensity =
                di.GetModelDayLightSunEnable() ? di.GetModelDayLightSunIntensity(false) : 0.0;
            m_daylight.sunColor = soften(di.GetModelDayLightSunColor(true));
            m_daylight.sunDirection = di.GetModelDayLightSunDirection();
            m_daylight.sunHaze = di.GetModelDayLightSunHaze();
            m_daylight.sunVisibility = di.GetModelDayLightSunVisible();
        }
        m_aoSampler.SetAmbientOcclusionRadius(0.75 * RaytracingAORadius);
        m_aoSampler.SetAmbientOcclusionSamples(static_cast<int>(Quality * 32.0 + 16.0));
    }

    for (WatercolorLayer* layer : {&m_detailLayer, &m_aoLayer})
    {
        layer->edgeDarkening = WCEdgeDarkening;
        layer->edgeDiffusion = WCEdgeDiffusion;
        layer->edgeJitter = WCEdgeJitter;
        layer->granulation = WCGranulation;
        layer->paperGrain = PaperGrain;
    }
    m_detailLayer.mode = 0;
    m_detailLayer.opacity = 1.1 * WatercolorOpacity;
    m_aoLayer.mode = 1;
    m_aoLayer.opacity = ShadowOpacity * 2.0 * 1.1 * WatercolorOpacity;

    SetAntiAliasPasses(SampleCount(ZRDisplayInterface::m_nAntiAliasQuality));
    SetCurrentAntiAliasPass(-1);

    const double shorter = std::max(1, std::min(m_nFullWidth, m_nFullHeight));
    m_dStrokeWidth = SketchStrokeWidth / 2.54 * m_dDpi / shorter * 0.3;
    m_dStrokeUnit = 2.0 / 2.54 * m_dDpi / shorter * 0.3;
    EnablePassepartout = EnablePassepartout && m_pViewInfo->IsArtisticPassepartoutEnabled();
}

void ZRArtisticEnumerator::CloseEnumeration(ZR_GLDRAW_MODE mode)
{
    if (!IsSupported())
        return;
    ZREnumeratorEx::CloseEnumeration(mode);
    DeleteFrameTargets();
    if (m_bLastTile)
        DropSceneData();
}

void ZRArtisticEnumerator::ClearSceneCache()
{
    DropSceneData();
    DeleteFrameTargets();
}

void ZRArtisticEnumerator::DropSceneData()
{
    ClearSampleCaches();
    if (ZRViewInfo::s_hCurrentRC != nullptr)
    {
        zrdisplay::CompileTriangleList(m_listOpaqueTriangles, {}, 3);
        zrdisplay::CompileTriangleList(m_listTransparentTriangles, {}, 4);
    }
    zrdisplay::ReleaseStyledTexture(m_texOcclusion);
    zrdisplay::ReleaseStyledTexture(m_texReflection);
    m_occlusionBuffer.clear();
    m_reflectionBuffer.clear();
    ClearSampleVectors();
    m_bSceneCollected = m_bLightsGathered = m_bFocusDone = false;
    m_bOcclusionDone = m_bReflectionsDone = m_bSketchMapsDone = false;
}

void ZRArtisticEnumerator::CreateFrameTargets()
{
    for (int target = 0; target < kFrameTargetCount; ++target)
    {
        zrdisplay::ReleaseStyledTexture(m_frameTargets[target]);
        m_frameTargets[target] = ZRDisplayInterface::CreateEmptyTextureMap(
            m_nWidth, m_nHeight, kFrameTargetFormats[target], GL_NEAREST, GL_CLAMP_TO_EDGE);
    }
    m_fbo.Create();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
    FrameBufferObject::AttachTexture(m_frameTargets[TargetDepth], GL_DEPTH_ATTACHMENT_EXT);
    BindWindowFramebuffer();
}

void ZRArtisticEnumerator::DeleteFrameTargets()
{
    if (m_fbo.framebuffer != 0 && ZRViewInfo::s_hCurrentRC != nullptr)
    {
        // The framebuffer lets go of the depth texture before it goes.
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &bound);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
        FrameBufferObject::AttachTexture(0, GL_DEPTH_ATTACHMENT_EXT);
        FrameBufferObject::AttachTexture(0, GL_COLOR_ATTACHMENT0_EXT);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, static_cast<GLuint>(bound));
    }
    for (unsigned& texture : m_frameTargets)
        zrdisplay::ReleaseStyledTexture(texture);
}

void ZRArtisticEnumerator::CreateCompositionTargets()
{
    for (int target = 0; target < kCompositionTargetCount; ++target)
        ZRDisplayInterface::CreateEmptyTextureMap(m_compositionTargets[target], m_nWidth, m_nHeight,
                                                  kCompositionFormats[target], GL_NEAREST,
                                                  GL_CLAMP_TO_EDGE);
}

void ZRArtisticEnumerator::BindFramebuffer(unsigned colorTexture)
{
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
    FrameBufferObject::AttachTexture(colorTexture, GL_COLOR_ATTACHMENT0_EXT);
    glViewport(0, 0, m_nWidth, m_nHeight);
}

void ZRArtisticEnumerator::BindWindowFramebuffer()
{
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_nWindowFramebuffer);
    glViewport(0, 0, m_nWidth, m_nHeight);
}

void ZRArtisticEnumerator::ClearTarget(unsigned texture)
{
    BindFramebuffer(texture);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ZRArtisticEnumerator::CopyTarget(unsigned source, unsigned target)
{
    BindFramebuffer(target);
    glDisable(GL_BLEND);
    DrawTexturedQuad(source, 1.0);
}

void ZRArtisticEnumerator::BuildTriangleLists()
{
    // Not a scope: running out of memory in here reports this stage.
    m_nStage = 205;
    TriangleLists lists;
    SelectTriangles(lists);
    zrdisplay::CompileTriangleList(m_listOpaqueTriangles, lists.opaque, 3);
    zrdisplay::CompileTriangleList(m_listTransparentTriangles, lists.transparent, 4);
    m_nStage = 200;
}

void ZRArtisticEnumerator::DrawTexturedQuad(unsigned texture, double weight)
{
    zrdisplay::DrawTexturedQuad(texture, weight);
}

void ZRArtisticEnumerator::DrawTextureTile(unsigned texture)
{
    zrdisplay::DrawTextureTile(texture, m_listQuad, m_ptTileOffset, m_ptTileScale);
}

void ZRArtisticEnumerator::DrawBilateralPass(const zrdisplay::FilterPass& pass)
{
    zrdisplay::DrawBilateralPass(pass, m_listQuad);
}

void ZRArtisticEnumerator::DrawGaussianPass(const zrdisplay::FilterPass& pass)
{
    zrdisplay::DrawGaussianPass(pass, m_listQuad);
}

void ZRArtisticEnumerator::SmoothOcclusion(unsigned occlusion, unsigned target)
{
    DrawTextureTile(occlusion);
    zrdisplay::CopyFramebufferToTexture(target, m_nWidth, m_nHeight, GL_RGBA8);
    zrdisplay::FilterPass pass;
    pass.shader = &m_shaders[ProgramBilateral5];
    pass.domain = target;
    // One occlusion texel as the tile sees it.
    pass.width = static_cast<int>(m_nOcclusionWidth * m_ptTileScale.x);
    pass.height = static_cast<int>(m_nOcclusionHeight * m_ptTileScale.y);
    pass.range = m_frameTargets[TargetPositionSum];
    pass.rangeRadius = 0.025;
    for (double turn : {0.0, 0.25, 0.5, 0.75})
    {
        pass.angle = GMath::Pi * turn;
        DrawBilateralPass(pass);
        zrdisplay::CopyFramebufferToTexture(target, m_nWidth, m_nHeight, GL_RGBA8);
    }
}

void ZRArtisticEnumerator::DrawIdEdges(ZRNodeList* list, const double* projection,
                                       const double* modelView)
{
    m_nEdgePass = 1;
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(modelView);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    ZRViewInfo* view = m_pViewInfo;
    if (m_bClipPlanes && view != nullptr)
        view->EnableClipPlanes();
    if (list != nullptr && list->IsVisible() && !list->empty())
    {
        std::vector<ZRBaseNode*> unclipped;
        std::vector<ZRBaseNode*> onTop;
        for (ZRBaseNode* node : *list)
        {
            if (node == nullptr || dynamic_cast<ZRTextNode*>(node) != nullptr ||
                !CheckNodeVisibility(node))
                continue;
            if (node->IsFlag(10))
                onTop.push_back(node);
            else if (node->IsFlag(5))
                unclipped.push_back(node);
            else
                node->DrawEdge(2, view, nullptr, this);
        }
        if (!unclipped.empty())
        {
            if (view != nullptr)
                view->DisableClipPlanes();
            glDisable(GL_DEPTH_TEST);
            for (ZRBaseNode* node : unclipped)
                node->DrawEdge(2, view, nullptr, this);
            if (m_bClipPlanes && view != nullptr)
                view->EnableClipPlanes();
            glEnable(GL_DEPTH_TEST);
        }
        if (!onTop.empty())
        {
            glDisable(GL_DEPTH_TEST);
            for (ZRBaseNode* node : onTop)
                node->DrawEdge(2, view, nullptr, this);
            glEnable(GL_DEPTH_TEST);
        }
    }
    if (view != nullptr)
        view->DisableClipPlanes();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    m_nEdgePass = 0;
}
