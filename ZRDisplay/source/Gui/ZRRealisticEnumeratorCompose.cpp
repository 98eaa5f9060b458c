// The realistic picture from its composition: the post-process (sensor, tone map, image
// settings, grain, bloom), the bloom map, the glows of visible LEDs, the preview between
// antialiasing passes with its overlays, and the hidden-line edges of pass 10.
#include "ZRRealisticEnumerator.h"

#include "ProjectionMatrices.h"
#include "Ray.h"
#include "RayHit.h"
#include "SampleStore.h"
#include "SamplingRoutines.h"
#include "SceneLightEntry.h"
#include "SpatialGrid.h"
#include "ZRAngle.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRGLFont.h"
#include "ZRLightNode.h"
#include "ZRNodeList.h"
#include "ZRPhotonMap.h"
#include "ZRRandom.h"
#include "ZRTextNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace
{

// The LED type of a light node.
constexpr int kLedLightType = 3;

// A texture of the size, 8-bit RGBA, linear filtering, clamped.
unsigned BloomTarget(int width, int height)
{
    return ZRDisplayInterface::CreateEmptyTextureMap(width, height, GL_RGBA8, GL_LINEAR,
                                                     GL_CLAMP_TO_EDGE);
}

void DeleteComposeTexture(unsigned& texture)
{
    if (texture != 0)
        glDeleteTextures(1, &texture);
    texture = 0;
}

bool IsEdgeTextNode(ZRBaseNode* node)
{
    return dynamic_cast<ZRTextNode*>(node) != nullptr;
}

} // namespace

void ZRRealisticEnumerator::DrawTexture(unsigned texture)
{
    if (texture == 0)
        return;
    DrawScreenQuad(texture);
}

void ZRRealisticEnumerator::ComposeImage(unsigned texture)
{
    BindWindowFramebuffer();
    if (texture == 0)
        return;
    const int pass = GetCurrentAntiAliasPass();
    const int passes = GetAntiAliasPasses();
    const bool final = pass < 0 || pass >= passes;
    const bool bloom = m_dBloomIntensity > 0.0 && final;
    lumo::Shader& shader =
        m_shaders[m_bExpToneMapping ? ProgramPostProcessExp : ProgramPostProcess];
    if (shader.GetProgram() == 0)
    {
        // Without its program the composition is shown as it is.
        glDisable(GL_BLEND);
        DrawScreenQuad(texture);
        return;
    }
    if (bloom)
        BuildBloomMap(texture);

    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_pViewInfo != nullptr && m_pViewInfo->IsScissorEnabled())
        glEnable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    const float width = static_cast<float>(m_nWidth);
    const float height = static_cast<float>(m_nHeight);
    const double quality = std::isnan(m_dQuality) ? 0.1 : std::clamp(m_dQuality, 0.1, 1.0);
    const ZRDisplayInterface* di = m_pDisplayInterface;
    shader.Use();
    shader.SetUniform1i("compositionMap", 0);
    shader.SetUniform1i("grainMap", 1);
    shader.SetUniform1i("bloomMap", 2);
    shader.SetUniform3f(
        "grainParameter", static_cast<float>(std::max(1, std::max(m_nWidth, m_nHeight) / 128)),
        static_cast<float>(zr::Rand()) / 32767.0f, static_cast<float>(0.045 - 0.04 * quality));
    shader.SetUniform2f("aspect", std::max(1.0f, width / height), std::max(1.0f, height / width));
    shader.SetUniform3f("imageParameter",
                        di != nullptr ? static_cast<float>(di->GetModelBrightness()) : 0.0f,
                        di != nullptr ? static_cast<float>(di->GetModelContrast()) : 0.0f,
                        di != nullptr ? static_cast<float>(di->GetModelSaturation()) : 0.0f);
    shader.SetUniform2f("toneMappingParameter", static_cast<float>(m_exposure.blackKey),
                        static_cast<float>(m_exposure.whiteKey));
    shader.SetUniform2f("sensorParameter", 1.0f, 2.0f);
    shader.SetUniform4f("tileEffectParameter", width, height, static_cast<float>(pass),
                        static_cast<float>(passes));
    shader.SetUniform1f("bloomParameter", static_cast<float>(m_dBloomIntensity));

    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, m_texBloom);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_texNoise);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glCallList(m_listQuad);
    for (GLenum unit : {GL_TEXTURE2, GL_TEXTURE1, GL_TEXTURE0})
    {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    shader.Unuse();
    glDisable(GL_SCISSOR_TEST);

    if (bloom)
        DrawLightGlows();
    DeleteComposeTexture(m_texBloom);
}

void ZRRealisticEnumerator::BuildBloomMap(unsigned texture)
{
    DeleteComposeTexture(m_texBloom);
    const int halfWidth = std::max(1, m_nWidth / 2);
    const int halfHeight = std::max(1, m_nHeight / 2);
    m_texBloom = BloomTarget(halfWidth, halfHeight);

    // The bright parts at full size, with mipmaps for the reduction.
    GLuint full = 0;
    glGenTextures(1, &full);
    glBindTexture(GL_TEXTURE_2D, full);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_nWidth, m_nHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);

    FrameBufferObject fbo;
    fbo.Create();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo.framebuffer);
    FrameBufferObject::AttachTexture(full, GL_COLOR_ATTACHMENT0_EXT);
    glViewport(0, 0, m_nWidth, m_nHeight);
    glDisable(GL_BLEND);
    lumo::Shader& bright = m_shaders[m_bExpToneMapping ? ProgramBloomExp : ProgramBloom];
    const ZRDisplayInterface* di = m_pDisplayInterface;
    if (bright.GetProgram() != 0)
    {
        bright.Use();
        bright.SetUniform1i("compositionMap", 0);
        bright.SetUniform3f("imageParameter",
                            di != nullptr ? static_cast<float>(di->GetModelBrightness()) : 0.0f,
                            di != nullptr ? static_cast<float>(di->GetModelContrast()) : 0.0f,
                            di != nullptr ? static_cast<float>(di->GetModelSaturation()) : 0.0f);
        bright.SetUniform2f("toneMappingParameter", static_cast<float>(m_exposure.blackKey),
                            static_cast<float>(m_exposure.whiteKey));
        bright.SetUniform2f("sensorParameter", 1.0f, 2.0f);
        DrawTexture(texture);
        bright.Unuse();
    }
    else
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindTexture(GL_TEXTURE_2D, full);
    glGenerateMipmapEXT(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);

    // Halved through the mipmaps, then blurred across and along.
    unsigned h1 = BloomTarget(halfWidth, halfHeight);
    unsigned h2 = BloomTarget(halfWidth, halfHeight);
    FrameBufferObject::AttachTexture(h1, GL_COLOR_ATTACHMENT0_EXT);
    glViewport(0, 0, halfWidth, halfHeight);
    DrawTexture(full);
    lumo::Shader& blur = m_shaders[ProgramGaussian9];
    if (blur.GetProgram() != 0)
    {
        blur.Use();
        blur.SetUniform1i("domainMap", 0);
        blur.SetUniform2f("pixelSize", 1.0f / static_cast<float>(halfWidth),
                          1.0f / static_cast<float>(halfHeight));
        blur.SetUniform1f("filterAngleSin", 0.0f);
        blur.SetUniform1f("filterAngleCos", 1.0f);
        FrameBufferObject::AttachTexture(h2, GL_COLOR_ATTACHMENT0_EXT);
        DrawTexture(h1);
        blur.SetUniform1f("filterAngleSin", static_cast<float>(std::sin(M_PI / 2.0)));
        blur.SetUniform1f("filterAngleCos", static_cast<float>(std::cos(M_PI / 2.0)));
        FrameBufferObject::AttachTexture(m_texBloom, GL_COLOR_ATTACHMENT0_EXT);
        DrawTexture(h2);
        blur.Unuse();
    }
    else
    {
        FrameBufferObject::AttachTexture(m_texBloom, GL_COLOR_ATTACHMENT0_EXT);
        DrawTexture(h1);
    }
    FrameBufferObject::AttachTexture(0, GL_COLOR_ATTACHMENT0_EXT);
    fbo.Delete();
    BindWindowFramebuffer();
    DeleteComposeTexture(full);
    DeleteComposeTexture(h1);
    DeleteComposeTexture(h2);
}

void ZRRealisticEnumerator::CollectGlows()
{
    m_aGlowRecords.clear();
    double inverse[16];
    const bool canUnProject =
        zrdisplay::UnProjectMatrix(m_dFullModelView, m_dFullProjection, inverse);
    const auto project = [this](const ZRPoint3D& p, double* ndc)
    {
        // Through the whole view's model-view and projection (row vectors, as GL keeps them).
        double eye[4] = {0, 0, 0, 0};
        double clip[4] = {0, 0, 0, 0};
        const double in[4] = {p.x, p.y, p.z, 1.0};
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                eye[c] += in[r] * m_dFullModelView[r * 4 + c];
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                clip[c] += eye[r] * m_dFullProjection[r * 4 + c];
        if (clip[3] == 0.0)
            return false;
        for (int i = 0; i < 3; ++i)
            ndc[i] = clip[i] / clip[3];
        return true;
    };
    const auto blocked = [](const ZRPoint3D& from, const ZRPoint3D& to)
    {
        Ray ray;
        ray.Init(from, to, RayOptions{0, 0, 0, 0});
        RayHit hit;
        g_SpatialGrid.Intersect(hit, ray);
        return hit.hit;
    };
    for (const SceneLightEntry& entry : ZRPhotonMap::s_sceneLights)
    {
        if (entry.node == nullptr || entry.node->GetLightType() != kLedLightType)
            continue;
        const ZRPoint3D& light = entry.position;
        GlowRecord record;
        if (m_bPerspective)
        {
            const ZRPoint3D d = NormalizeVector(light - m_ptEye);
            if (m_vDirection * d <= 0.0)
                continue;
            if (blocked(light - d * 2.0, m_ptEye))
                continue;
            record.distance = (light - m_ptEye).Length();
        }
        else
        {
            double ndc[3];
            if (!canUnProject || !project(light, ndc))
                continue;
            // The view ray through the light's pixel.
            const double x = std::round((ndc[0] * 0.5 + 0.5) * m_nFullWidth);
            const double y = std::round((ndc[1] * 0.5 + 0.5) * m_nFullHeight);
            ZRPoint3D nearPoint, farPoint;
            if (!zrdisplay::UnProjectPoint(inverse, m_nFullWidth, m_nFullHeight, x, y, 0.0,
                                           nearPoint) ||
                !zrdisplay::UnProjectPoint(inverse, m_nFullWidth, m_nFullHeight, x, y, 1.0,
                                           farPoint))
                continue;
            const ZRPoint3D d = NormalizeVector(farPoint - nearPoint);
            if (blocked(light - d * 2.0, nearPoint))
                continue;
            const double viewWidth =
                m_pViewInfo != nullptr ? std::abs(m_pViewInfo->m_cTotalViewArea.Width()) : 0.0;
            record.distance =
                viewWidth * 100.0 / (m_dSceneRadius > 0.0 ? m_dSceneRadius : 1.0) + 100.0;
        }
        if (!project(light, record.position) || !(record.distance > 0.0))
            continue;
        record.size = entry.intensity * 10.0 / record.distance;
        record.alpha = entry.intensity * 200.0 / record.distance;
        for (int c = 0; c < 3; ++c)
            record.colour[c] = entry.colour[c];
        m_aGlowRecords.push_back(record);
    }
    m_bGlowsCollected = true;
}

void ZRRealisticEnumerator::DrawLightGlows()
{
    if (!m_bGlowsCollected)
        CollectGlows();
    if (m_aGlowRecords.empty())
        return;
    // Normalised device coordinates of the whole view into those of the current tile.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const double shareX = m_ptTileScale.x != 0.0 ? m_ptTileScale.x : 1.0;
    const double shareY = m_ptTileScale.y != 0.0 ? m_ptTileScale.y : 1.0;
    glTranslated(-1.0, -1.0, 0.0);
    glScaled(2.0, 2.0, 1.0);
    glScaled(1.0 / shareX, 1.0 / shareY, 1.0);
    glTranslated(-m_ptTileOffset.x, -m_ptTileOffset.y, 0.0);
    glScaled(0.5, 0.5, 1.0);
    glTranslated(1.0, 1.0, 0.0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_texGlow);
    for (const GlowRecord& glow : m_aGlowRecords)
    {
        glPushMatrix();
        glTranslated(glow.position[0], glow.position[1], 0.0);
        const double size = glow.size * m_dBloomIntensity;
        glScaled(size * m_vAspectScale.x, size * m_vAspectScale.y, 1.0);
        glColor4d(glow.colour[0], glow.colour[1], glow.colour[2], glow.alpha * m_dBloomIntensity);
        glCallList(m_listQuad);
        glPopMatrix();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glLoadIdentity();
}

void ZRRealisticEnumerator::PresentPreview(unsigned texture)
{
    ComposeImage(texture);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    const double width = std::max(1, m_nWidth);
    const double height = std::max(1, m_nHeight);
    if (m_bDoFEnable && m_bDoFAutoFocus && m_bPerspective)
    {
        // The point the lens focuses on.
        const double hx = 0.05 * std::max(1.0, height / width);
        const double hy = 0.05 * std::max(1.0, width / height);
        const double x = m_dDoFAutoFocusX;
        const double y = m_dDoFAutoFocusY;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const auto rectangle = [&](GLenum mode, double f)
        {
            glBegin(mode);
            glVertex2d(x - hx * f, y - hy * f);
            glVertex2d(x + hx * f, y - hy * f);
            glVertex2d(x + hx * f, y + hy * f);
            glVertex2d(x - hx * f, y + hy * f);
            glEnd();
        };
        glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
        rectangle(GL_QUADS, 1.05);
        glColor4f(0.5f, 0.0f, 0.0f, 0.8f);
        rectangle(GL_LINE_LOOP, 0.9);
        rectangle(GL_LINE_LOOP, 0.8);
        glBegin(GL_LINES);
        glVertex2d(x - hx * 0.6, y);
        glVertex2d(x + hx * 0.6, y);
        glVertex2d(x, y - hy * 0.6);
        glVertex2d(x, y + hy * 0.6);
        glEnd();
        glDisable(GL_BLEND);
    }
    ZRGLFont* font = ZRViewInfo::s_pCurrentFont;
    double textWidth = 0.0;
    double textHeight = 0.0;
    if (m_bShowMessageText && font != nullptr)
    {
        const ZRString text(kDarkSceneMessageId);
        if (font->GLGetTextExtent(text.GetString(), textWidth, textHeight) && textHeight > 0.0)
        {
            // Letters 0.05 high, as wide as the pixels are square.
            const double sy = 0.05 / textHeight;
            const double sx = sy * height / width;
            const double w = textWidth * sx;
            const double h = textHeight * sy;
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
            glBegin(GL_QUADS);
            glVertex2d(-w / 2 - 0.03, -0.9 - 0.02);
            glVertex2d(w / 2 + 0.03, -0.9 - 0.02);
            glVertex2d(w / 2 + 0.03, -0.9 + h + 0.02);
            glVertex2d(-w / 2 - 0.03, -0.9 + h + 0.02);
            glEnd();
            // Eight faint copies at sub-pixel offsets come out antialiased.
            glColor4f(0.5f, 0.0f, 0.0f, 0.125f);
            for (int j = 0; j < 8; ++j)
            {
                const double dx = j == 0 ? 0.0 : (RadicalInverse(j, 2) - 0.5) * 3.0 / width;
                const double dy = j == 0 ? 0.0 : (RadicalInverse(j, 3) - 0.5) * 3.0 / height;
                font->GLDrawText(text.GetString(), ZRPoint3D(-w / 2 + dx, -0.9 + dy, 0.0),
                                 ZRPoint3D(sx, sy, 1.0), ZRAngle(0.0), ZRAngle(0.0), ZRAngle(0.0));
            }
            glDisable(GL_BLEND);
        }
    }
    if (m_pViewInfo != nullptr && !m_pViewInfo->IsRenderToPBuffer())
        m_pViewInfo->SwapBuffer();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void ZRRealisticEnumerator::DrawEdges(ZRNodeList* list)
{
    if (list == nullptr || list->empty() || m_pViewInfo == nullptr)
        return;
    ZRViewInfo* view = m_pViewInfo;
    BindTarget(m_texComposition);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(static_cast<float>(ZRDisplayInterface::m_dPolygonOffset), 1.0f);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The offset surfaces in the depth buffer, with the pass's projection and the view's
    // model-view.
    DrawSceneFaces(list, ModeDepth, m_dPassProjection, m_dModelView);
    glEnable(GL_CULL_FACE);

    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(m_dPassProjection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(m_dModelView);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    if (m_bClipPlanes)
        view->EnableClipPlanes();
    lumo::Shader& shader = m_shaders[ProgramHle];
    if (shader.GetProgram() != 0)
    {
        shader.Use();
        // Alpha 3/N sums to the edge colour over N passes; held at 1, as alpha above it would
        // push the unclamped float picture past the edge colour.
        shader.SetUniform1f(
            "normalization",
            std::min(1.0f, 3.0f / static_cast<float>(std::max(1, GetAntiAliasPasses()))));
        const auto drawEdges = [this, view](ZRBaseNode* node)
        {
            if (IsEdgeTextNode(node) || !m_bVectorsDisabled)
                node->DrawEdge(2, view, nullptr, this);
        };
        for (ZRBaseNode* node : *list)
        {
            if (node == nullptr || !CheckNodeVisibility(node))
                continue;
            if (node->IsFlag(10))
                s_cNoHleNodes.push_back(node);
            else if (node->IsFlag(5))
                s_cNoClipNodes.push_back(node);
            else
                drawEdges(node);
        }
        // Edges seen through everything, then those of nodes the clip planes do not cut.
        view->DisableClipPlanes();
        glDisable(GL_DEPTH_TEST);
        for (ZRBaseNode* node : s_cNoHleNodes)
            drawEdges(node);
        if (m_bClipPlanes)
            view->EnableClipPlanes();
        glEnable(GL_DEPTH_TEST);
        if (!s_cNoClipNodes.empty())
        {
            view->DisableClipPlanes();
            glDisable(GL_DEPTH_TEST);
            for (ZRBaseNode* node : s_cNoClipNodes)
                drawEdges(node);
            glEnable(GL_DEPTH_TEST);
        }
        shader.Unuse();
    }
    s_cNoHleNodes.clear();
    s_cNoClipNodes.clear();
    view->DisableClipPlanes();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glPolygonOffset(0.0f, 0.0f);
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindWindowFramebuffer();
}
