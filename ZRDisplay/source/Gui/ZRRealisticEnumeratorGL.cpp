// The realistic renderer's GL resources: programs, textures, display lists and the framebuffer
// object; the frame start and end with their render targets; the shadow display lists; the
// full-screen draws.
#include "ZRRealisticEnumerator.h"

#include "PhotonEmitter.h"
#include "RayPassWorker.h"
#include "SampleStore.h"
#include "StyledGLObjects.h"
#include "ZRDisplayInterface.h"
#include "ZRLogManager.h"
#include "ZRPhotonMap.h"
#include "ZRRandom.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <vector>

void ZRRealisticEnumerator::Initialize()
{
    // The programs decide the renderer's own answer: they are loaded here.
    if (!ZREnumeratorEx::IsSupported())
        return;
    // Initialised again: what the first time made goes first.
    if (m_listQuad != 0 || m_texWhite != 0)
        ReleaseResources();
    m_bBuiltInProgramFailed = false;
    ZREnumeratorEx::Initialize();
    ReleaseShaders();
    LoadShaders();

    m_listQuad = glGenLists(1);
    m_listShadowCasters = glGenLists(1);
    m_listTransmittingCasters = glGenLists(1);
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
    zrdisplay::CompileTriangleList(m_listShadowCasters, {}, 3);
    zrdisplay::CompileTriangleList(m_listTransmittingCasters, {}, 4);

    m_fbo.Create();
    m_texWhite = zrdisplay::RepeatedNearestTexture(1, 1, GL_RGBA8, {1.0f, 1.0f, 1.0f, 1.0f});
    std::vector<float> noise(128 * 128 * 4);
    for (float& value : noise)
        value = static_cast<float>(zr::Rand()) / static_cast<float>(zr::RandMax);
    m_texNoise = zrdisplay::RepeatedNearestTexture(128, 128, GL_RGBA8, noise);
    m_texGlow = ZRDisplayInterface::LoadTextureMap("glow3.png", GL_LINEAR, GL_REPEAT);
    m_spotTextures.clear();
    for (int type = 0; type < 11; ++type)
    {
        char name[32];
        std::snprintf(name, sizeof name, "spotType%d.png", type);
        m_spotTextures.push_back(
            ZRDisplayInterface::LoadTextureMap(name, GL_LINEAR, GL_CLAMP_TO_EDGE));
    }
}

void ZRRealisticEnumerator::Terminate()
{
    // Also when a program of the library failed: what Initialize made goes.
    if (!ZREnumeratorEx::IsSupported())
        return;
    ZREnumeratorEx::Terminate();
    m_bInitialized = false;
    ReleaseResources();
}

void ZRRealisticEnumerator::ReleaseResources()
{
    ReleaseShaders();
    DeleteFrameTargets();
    for (unsigned* texture : {&m_texResult, &m_texWhite, &m_texNoise, &m_texGlow, &m_texBloom})
        zrdisplay::ReleaseStyledTexture(*texture);
    m_nResultWidth = m_nResultHeight = 0;
    for (unsigned& texture : m_spotTextures)
        zrdisplay::ReleaseStyledTexture(texture);
    m_spotTextures.clear();
    for (unsigned* list : {&m_listQuad, &m_listShadowCasters, &m_listTransmittingCasters})
        zrdisplay::ReleaseStyledList(*list);
    // Framebuffers and programs cannot wait for another context: without a current one they
    // are forgotten.
    if (ZRViewInfo::s_hCurrentRC != nullptr)
        m_fbo.Delete();
    else
        m_fbo = FrameBufferObject();
    m_aGlowRecords.clear();
    m_bGlowsCollected = false;
}

bool ZRRealisticEnumerator::LoadShaders()
{
    ReleaseShaders();
    // Programs read from the shader folder are the user's to fix; only a program that the
    // library carries and that still fails says that this driver cannot run the style.
    const bool fromLibrary = lumo::g_strShaderDirectory.IsEmpty();
    bool all = true;
    m_bBuiltInProgramFailed = false;
    for (int program = 0; program < kProgramCount; ++program)
    {
        const ZRString name = ProgramName(program);
        if (m_shaders[program].Load(name, m_bEnableMessages))
            continue;
        all = false;
        m_shaders[program].Release();
        const bool carried = fromLibrary && !lumo::ReadShaderSource(name + ".vert").IsEmpty() &&
                             !lumo::ReadShaderSource(name + ".frag").IsEmpty();
        if (carried)
            m_bBuiltInProgramFailed = true;
        ZRLogManager::Log(__FILE__, __LINE__, carried ? ZRLOG_ERROR : ZRLOG_WARNING,
                          "Realistic renderer: the program %s could not be loaded%s",
                          name.GetString(), carried ? " from the library" : "");
    }
    return all;
}

void ZRRealisticEnumerator::ReleaseShaders()
{
    zrdisplay::ReleaseStyledShaders(m_shaders, kProgramCount);
}

void ZRRealisticEnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    if (!IsSupported() || m_pViewInfo == nullptr)
        return;
    ZREnumeratorEx::InitEnumeration(mode);
    m_nStage = kStageIdle;
    // Where the view's picture goes: the window's framebuffer, or the view's off-screen image.
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &window);
    m_nWindowFramebuffer = static_cast<unsigned>(window);
    ReadSettings();
    if (m_bShaderDebug)
        LoadShaders();

    const ZRViewInfo& view = *m_pViewInfo;
    m_bRecompute = m_bViewChanged || m_bSceneDirty || m_bLightDirty || view.IsRenderToPBuffer() ||
                   m_texResult == 0;
    if (m_bRecompute)
    {
        if (m_bFirstTile)
        {
            ClearSampleCaches();
            m_bScenePrepared = false;
            if (!view.IsMultipleFramesInProgress())
                DropLightSolution();
            m_aGlowRecords.clear();
            m_bGlowsCollected = false;
            m_bDepthOfFieldPrepared = false;
        }
        CreateFrameTargets();
        if (m_bFirstTile)
            RenderBackground();
        FillDaylight();
        g_nRayPassThreads = m_nMaxThreads;
    }

    const int passes = AntiAliasPassCount(m_dQuality);
    SetAntiAliasPasses(passes);
    SetCurrentAntiAliasPass(-1);
    if (m_bEnableDebugMessages)
    {
        ZRString text;
        text.Format("antialiasing: %u\n width x height: %u x %u\n ", static_cast<unsigned>(passes),
                    static_cast<unsigned>(m_nWidth), static_cast<unsigned>(m_nHeight));
        ShowDebugMessage(text);
    }
    glPolygonOffset(0.0f, 0.0f);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ZRRealisticEnumerator::CloseEnumeration(ZR_GLDRAW_MODE mode)
{
    if (!ZREnumeratorEx::IsSupported())
        return;
    ZREnumeratorEx::CloseEnumeration(mode);
    DeleteFrameTargets();
    if (m_bLastTile)
        DropPictureData(m_pViewInfo != nullptr && m_pViewInfo->IsMultipleFramesInProgress());
}

void ZRRealisticEnumerator::ClearSceneCache()
{
    DropPictureData(false);
    DeleteFrameTargets();
    m_aGlowRecords.clear();
    m_bGlowsCollected = false;
}

void ZRRealisticEnumerator::DropPictureData(bool keepLights)
{
    ClearSampleCaches();
    m_bScenePrepared = false;
    if (ZRViewInfo::s_hCurrentRC != nullptr)
    {
        zrdisplay::CompileTriangleList(m_listShadowCasters, {}, 3);
        zrdisplay::CompileTriangleList(m_listTransmittingCasters, {}, 4);
    }
    if (!keepLights)
        DropLightSolution();
    m_bDepthOfFieldPrepared = false;
}

void ZRRealisticEnumerator::DropLightSolution()
{
    ClearSampleVectors();
    m_bPhotonsTraced = false;
    m_bShowMessageText = false;
}

void ZRRealisticEnumerator::CreateFrameTargets()
{
    const GLint floats = m_bUse32BitFloatTextures ? GL_RGBA32F : GL_RGBA16F;
    const GLint depth = m_bUse32BitFloatTextures ? GL_DEPTH_COMPONENT32 : GL_DEPTH_COMPONENT;
    const auto make = [this](unsigned& texture, GLint format)
    {
        zrdisplay::ReleaseStyledTexture(texture);
        texture = ZRDisplayInterface::CreateEmptyTextureMap(m_nWidth, m_nHeight, format, GL_NEAREST,
                                                            GL_CLAMP_TO_EDGE);
    };
    make(m_texDepth, depth);
    for (auto& layer : m_layerTargets)
    {
        make(layer[TargetWorldPosition], floats);
        make(layer[TargetWorldNormal], floats);
        make(layer[TargetMaterialParameter], GL_RGBA8);
        make(layer[TargetMaterialColor], GL_RGBA16F);
    }
    make(m_texComposition, m_bUse32BitFloatTextures ? GL_RGB32F : GL_RGB16F);
    m_fbo.Create();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
    FrameBufferObject::AttachTexture(m_texDepth, GL_DEPTH_ATTACHMENT_EXT);
    BindWindowFramebuffer();
}

void ZRRealisticEnumerator::DeleteFrameTargets()
{
    if (m_fbo.framebuffer != 0 && ZRViewInfo::s_hCurrentRC != nullptr)
    {
        // The framebuffer lets go of the targets before they go.
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &bound);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
        FrameBufferObject::AttachTexture(0, GL_DEPTH_ATTACHMENT_EXT);
        FrameBufferObject::AttachTexture(0, GL_COLOR_ATTACHMENT0_EXT);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, static_cast<GLuint>(bound));
    }
    zrdisplay::ReleaseStyledTexture(m_texDepth);
    for (auto& layer : m_layerTargets)
        for (unsigned& texture : layer)
            zrdisplay::ReleaseStyledTexture(texture);
    zrdisplay::ReleaseStyledTexture(m_texComposition);
}

void ZRRealisticEnumerator::BuildShadowLists()
{
    // Not a scope: running out of memory in here reports this stage.
    m_nStage = kStageShadowLists;
    ShadowCasterLists lists;
    SelectShadowCasters(lists);
    zrdisplay::CompileTriangleList(m_listShadowCasters, lists.opaque, 3);
    zrdisplay::CompileTriangleList(m_listTransmittingCasters, lists.transmitting, 4);
    m_nStage = kStageIdle;
}

void ZRRealisticEnumerator::BindTarget(unsigned colorTexture)
{
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo.framebuffer);
    FrameBufferObject::AttachTexture(colorTexture, GL_COLOR_ATTACHMENT0_EXT);
    glViewport(0, 0, m_nWidth, m_nHeight);
}

void ZRRealisticEnumerator::BindWindowFramebuffer()
{
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_nWindowFramebuffer);
    glViewport(0, 0, m_nWidth, m_nHeight);
}

void ZRRealisticEnumerator::DrawScreenQuad(unsigned texture)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glCallList(m_listQuad);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

void ZRRealisticEnumerator::StoreResult()
{
    if (m_texResult == 0 || m_nResultWidth != m_nWidth || m_nResultHeight != m_nHeight)
    {
        zrdisplay::ReleaseStyledTexture(m_texResult);
        m_texResult = ZRDisplayInterface::CreateEmptyTextureMap(m_nWidth, m_nHeight, GL_RGB16F,
                                                                GL_NEAREST, GL_CLAMP_TO_EDGE);
        m_nResultWidth = m_nWidth;
        m_nResultHeight = m_nHeight;
    }
    BindTarget(m_texResult);
    glDisable(GL_BLEND);
    DrawScreenQuad(m_texComposition);
    BindWindowFramebuffer();
}
