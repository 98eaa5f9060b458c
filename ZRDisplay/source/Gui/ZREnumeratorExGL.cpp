// The styled-renderer base's GL side: the support test and the depth-stencil probe, the frame
// set-up and close, the pass matrices' GL state and the scene's faces.
#include "ZREnumeratorEx.h"

#include "FrameBufferObject.h"
#include "NodeDrawState.h"
#include "PlacementBatches.h"
#include "ProjectionMatrices.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRGLSharedContext.h"
#include "ZRGroupNode.h"
#include "ZRMaterial.h"
#include "ZRNodeList.h"
#include "ZRRandom.h"
#include "ZRTextNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <typeinfo>

namespace
{

// What the styled renderers need of the driver.
constexpr const char* kStyledRendererExtensions[] = {
    "GL_ARB_fragment_shader",          "GL_ARB_vertex_shader",      "GL_ARB_shader_objects",
    "GL_ARB_shading_language_100",     "GL_EXT_framebuffer_object", "GL_ARB_multitexture",
    "GL_ARB_texture_non_power_of_two", "GL_ARB_texture_float",      "GL_ARB_draw_buffers",
    "GL_EXT_packed_depth_stencil",
};

ZRPoint3D Normalised(const ZRPoint3D& v)
{
    const double length = v.Length();
    return length > 0.0 ? v / length : v;
}

// A 128 x 128 texture of the format with nearest filtering and clamped edges; 0 when the
// driver refused it.
GLuint ProbeTexture(GLint internalFormat, GLenum format, GLenum type)
{
    while (glGetError() != GL_NO_ERROR)
    {
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, 128, 128, 0, format, type, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR)
    {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

// Whether a float colour texture and a packed depth-stencil texture attach to a framebuffer
// that is complete and reads back the very textures at its colour, depth and stencil points.
bool ProbePackedDepthStencil()
{
    const GLuint colour = ProbeTexture(GL_RGBA, GL_RGBA, GL_FLOAT);
    const GLuint depthStencil =
        ProbeTexture(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8);
    bool passed = false;
    if (colour != 0 && depthStencil != 0)
    {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &previous);
        FrameBufferObject fbo;
        fbo.Create();
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo.framebuffer);
        FrameBufferObject::AttachTexture(colour, GL_COLOR_ATTACHMENT0_EXT);
        FrameBufferObject::AttachTexture(depthStencil, GL_DEPTH_ATTACHMENT_EXT);
        FrameBufferObject::AttachTexture(depthStencil, GL_STENCIL_ATTACHMENT_EXT);
        if (glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT)
        {
            passed = true;
            const std::pair<GLenum, GLuint> points[] = {{GL_COLOR_ATTACHMENT0_EXT, colour},
                                                        {GL_DEPTH_ATTACHMENT_EXT, depthStencil},
                                                        {GL_STENCIL_ATTACHMENT_EXT, depthStencil}};
            for (const auto& [point, texture] : points)
            {
                GLint kind = 0;
                glGetFramebufferAttachmentParameterivEXT(
                    GL_FRAMEBUFFER_EXT, point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE_EXT, &kind);
                if (kind != GL_TEXTURE)
                    continue;
                GLint name = 0;
                glGetFramebufferAttachmentParameterivEXT(
                    GL_FRAMEBUFFER_EXT, point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME_EXT, &name);
                if (static_cast<GLuint>(name) != texture)
                    passed = false;
            }
        }
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, static_cast<GLuint>(previous));
        fbo.Delete();
    }
    for (GLuint texture : {colour, depthStencil})
        if (texture != 0)
            glDeleteTextures(1, &texture);
    return passed;
}

// A transform node that DrawSceneFaces keeps for the end, nearer to the eye. The flag comes
// first: it spares the type test of every other node.
ZRTransformNode* LaminaNode(ZRBaseNode* node)
{
    if (!node->IsFlag(21))
        return nullptr;
    auto* placed = dynamic_cast<ZRTransformNode*>(node);
    return placed != nullptr && placed->GetPolygonOffset() > 0.0 ? placed : nullptr;
}

bool IsTextNode(ZRBaseNode* node)
{
    // Placements and groups, nearly every node of a scene, are told apart without a cast.
    const std::type_info& type = typeid(*node);
    if (type == typeid(ZRTransformNode) || type == typeid(ZRGroupNode))
        return false;
    return dynamic_cast<ZRTextNode*>(node) != nullptr;
}

// Placements whose faces the scene passes always draw one by one: transparent (by material,
// placement colour or flag), fading, lamina-offset, and those with flag 9 or 13, which the
// styled renderers' face hooks treat apart.
bool KeepsOwnSceneFaces(ZRTransformNode* placement, const ZRViewInfo* view)
{
    if (placement->GetPolygonOffset() > 0.0 || placement->IsFlag(9) || placement->IsFlag(13) ||
        placement->IsFlag(1) || placement->IsFlag(4))
        return true;
    if (const ZRMaterial* material = placement->GetMaterial())
    {
        if (material->GetTransparency() > 0.0)
            return true;
    }
    else if (placement->GetColor().a > 0.0f)
        return true;
    return zrdisplay::NodeDrawState::HideUnhideFadeRuns(placement) ||
           zrdisplay::NodeDrawState::AutoHideFadeRuns(view, placement);
}

} // namespace

bool ZREnumeratorEx::IsSupported()
{
    const unsigned context = zrgl::SharedContext::Generation();
    if (ZRViewInfo::s_hCurrentRC == nullptr)
        return context != 0 && m_nSupportContext == context && m_bSupported;
    if (m_nSupportContext != context)
    {
        m_bSupported =
            std::all_of(std::begin(kStyledRendererExtensions), std::end(kStyledRendererExtensions),
                        [](const char* name) { return epoxy_has_gl_extension(name); });
        m_nSupportContext = context;
    }
    return m_bSupported;
}

void ZREnumeratorEx::Initialize()
{
    if (!IsSupported())
        return;
    if (ZRViewInfo::s_hCurrentRC != nullptr && s_nDepthStencilSupport == 0 &&
        ZRDisplayInterface::m_bHardwareAcceleration)
    {
        s_nDepthStencilSupport = 2;
        if (ProbePackedDepthStencil())
            s_nDepthStencilSupport = 1;
    }
    m_bInitialized = true;
}

void ZREnumeratorEx::Terminate()
{
    if (IsSupported())
        m_bInitialized = false;
}

void ZREnumeratorEx::InitEnumeration(ZR_GLDRAW_MODE)
{
    if (m_pViewInfo == nullptr || !IsSupported())
        return;
    ZRViewInfo& view = *m_pViewInfo;
    ++s_nFrameCount;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    zr::SRand(0);

    const ZRRect& sa = view.GetScreenArea();
    const double width = std::fabs(sa.max.x - sa.min.x);
    const double height = std::fabs(sa.max.y - sa.min.y);
    glViewport(static_cast<GLint>(sa.min.x), static_cast<GLint>(sa.min.y),
               static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    view.InitGLProjectionMatrix(0.0);
    view.InitGLViewMatrix();
    double model[16];
    if (m_pMatrix != nullptr)
    {
        m_pMatrix->Doubles(model);
        glMultMatrixd(model);
    }
    glGetDoublev(GL_MODELVIEW_MATRIX, m_dModelView);
    glGetDoublev(GL_PROJECTION_MATRIX, m_dProjection);
    zrdisplay::InvertMatrix(m_dModelView, m_dModelViewInv);

    m_dNear = view.GetNear();
    m_dFar = view.GetFar();
    m_nWidth = static_cast<int>(width);
    m_nHeight = static_cast<int>(height);
    m_ptEye = view.GetPerspEyePoint();
    m_vDirection = Normalised(view.GetPerspTargetPoint() - view.GetPerspEyePoint());
    m_vUp = Normalised(view.GetUpVector());
    m_vViewAxis = Normalised(ZRPoint3D(m_dModelView[2], m_dModelView[6], m_dModelView[10]));
    m_vViewOffset = ZRPoint3D(m_dModelView[12], m_dModelView[13], m_dModelView[14]);

    const ZRRect wholeView = view.GetTotalViewArea();
    const ZRRect wholeScreen = view.GetTotalScreenArea();
    const double wholeViewWidth = std::fabs(wholeView.max.x - wholeView.min.x);
    const double wholeViewHeight = std::fabs(wholeView.max.y - wholeView.min.y);
    m_vFieldOfView = ZRPoint3D(2.0 * std::atan(wholeViewWidth / m_dNear * 0.5),
                               2.0 * std::atan(wholeViewHeight / m_dNear * 0.5), 0.0);
    const double fullWidth = std::fabs(wholeScreen.max.x - wholeScreen.min.x);
    const double fullHeight = std::fabs(wholeScreen.max.y - wholeScreen.min.y);
    // A view of no pixels has no shape to correct.
    m_vAspectScale = fullWidth > 0.0 && fullHeight > 0.0
                         ? ZRPoint3D(std::max(fullHeight / fullWidth, 1.0),
                                     std::max(fullWidth / fullHeight, 1.0), 0.0)
                         : ZRPoint3D(1.0, 1.0, 0.0);
    m_bPerspective = view.IsPersp();
    m_bClipPlanes = view.IsClipPlanesEnabled();

    // The whole view's matrices: what the tiles of a tiled rendering are parts of.
    const ZRRect viewArea = view.m_cViewArea;
    const ZRRect screenArea = view.m_cScreenArea;
    view.m_cViewArea = wholeView;
    view.m_cScreenArea = wholeScreen;
    view.InitGLProjectionMatrix(0.0);
    view.InitGLViewMatrix();
    if (m_pMatrix != nullptr)
        glMultMatrixd(model);
    glGetDoublev(GL_MODELVIEW_MATRIX, m_dFullModelView);
    glGetDoublev(GL_PROJECTION_MATRIX, m_dFullProjection);
    m_nFullWidth = static_cast<int>(fullWidth);
    m_nFullHeight = static_cast<int>(fullHeight);
    view.m_cViewArea = viewArea;
    view.m_cScreenArea = screenArea;

    if (m_pDisplayInterface != nullptr)
        m_sceneBox = m_pDisplayInterface->GetViewVolume();
    else
        m_sceneBox.Reset();
    if (wholeViewWidth > 0.0 && wholeViewHeight > 0.0)
    {
        m_ptTileOffset = ZRPoint3D((viewArea.min.x - wholeView.min.x) / wholeViewWidth,
                                   (viewArea.min.y - wholeView.min.y) / wholeViewHeight, 0.0);
        m_ptTileScale =
            ZRPoint3D(std::fabs(viewArea.max.x - viewArea.min.x) / wholeViewWidth,
                      std::fabs(viewArea.max.y - viewArea.min.y) / wholeViewHeight, 0.0);
    }
    else
    {
        m_ptTileOffset = ZRPoint3D(0.0, 0.0, 0.0);
        m_ptTileScale = ZRPoint3D(1.0, 1.0, 0.0);
    }
    m_bViewChanged = IsViewChanged();
    m_bFirstTile = view.m_bFirstTile;
    m_bLastTile = view.m_bLastTile;

    // A neutral state for full-screen passes.
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, m_nWidth, m_nHeight);
    for (GLenum cap : {GL_ALPHA_TEST, GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_LIGHTING,
                       GL_STENCIL_TEST, GL_SCISSOR_TEST})
        glDisable(cap);
    view.DisableClipPlanes();
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_nStage = 100;
}

void ZREnumeratorEx::CloseEnumeration(ZR_GLDRAW_MODE)
{
    if (m_pViewInfo == nullptr || !IsSupported())
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_pViewInfo->StoreBackGroundBmp();
    if (!m_bViewChanged)
        StoreViewState();
    zr::SRand(static_cast<unsigned>(std::time(nullptr)));
    m_nStage = 0;
}

void ZREnumeratorEx::SetupProjection(const double* projection, int width, int height)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ComputePassProjection(projection, width, height);
}

void ZREnumeratorEx::SetupModelView(const double* modelView)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ComputePassModelView(modelView);
}

void ZREnumeratorEx::DrawSceneFaces(ZRNodeList* list, int pass, const double* projection,
                                    const double* modelView)
{
    ZRViewInfo* view = m_pViewInfo;
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(modelView);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    if (m_bClipPlanes && view != nullptr)
        view->EnableClipPlanes();
    m_nFacePass = pass;

    auto& lamina = s_cLaminaOffsetNodes;
    if (list != nullptr && list->IsVisible() && !list->empty())
    {
        m_faceNodes.clear();
        for (ZRBaseNode* node : *list)
        {
            if (node == nullptr)
                continue;
            // Lamina nodes are set aside whether visible or not; the test comes when they
            // are drawn.
            if (LaminaNode(node) != nullptr || (!IsTextNode(node) && CheckNodeVisibility(node)))
                m_faceNodes.push_back(node);
        }
        // Batched placements carry their one colour at every vertex: flat shading hands it
        // on as it is, as a colour set for a whole placement reaches its pixels, where
        // interpolating it over a perspective triangle could round it the other way.
        GLint shadeModel = GL_SMOOTH;
        glGetIntegerv(GL_SHADE_MODEL, &shadeModel);
        bool flat = false;
        const auto drawNode = [&](ZRBaseNode* node, ZRBaseNode* top)
        {
            if (flat)
            {
                glShadeModel(static_cast<GLenum>(shadeModel));
                flat = false;
            }
            if (node == top)
                if (ZRTransformNode* placed = LaminaNode(node))
                {
                    lamina.push_back(placed);
                    return;
                }
            node->DrawFace(2, view, nullptr, this);
        };
        zrdisplay::BatchPass batch;
        std::function<void()> beforeBatch;
        if (view != nullptr && GetSceneFaceBatch(pass, batch, beforeBatch))
        {
            const auto canBatch = batch.canBatch;
            batch.canBatch = [canBatch](ZRBaseNode* node)
            { return LaminaNode(node) == nullptr && (!canBatch || canBatch(node)); };
            const auto keepOwn = batch.keepOwn;
            batch.keepOwn = [keepOwn, view](ZRTransformNode* placement)
            { return KeepsOwnSceneFaces(placement, view) || (keepOwn && keepOwn(placement)); };
            const auto beforeRun = [&]
            {
                glShadeModel(GL_FLAT);
                flat = true;
                if (beforeBatch)
                    beforeBatch();
            };
            DrawBatched(list, m_faceNodes, batch, beforeRun, drawNode);
            glShadeModel(static_cast<GLenum>(shadeModel));
        }
        else
        {
            for (ZRBaseNode* node : m_faceNodes)
                drawNode(node, node);
        }
        m_faceNodes.clear();
    }

    if (!lamina.empty())
    {
        std::stable_sort(lamina.begin(), lamina.end(),
                         [](const ZRTransformNode* a, const ZRTransformNode* b)
                         { return a->GetPolygonOffset() < b->GetPolygonOffset(); });
        glDepthMask(GL_FALSE);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        const double offset = ZRDisplayInterface::m_dLaminaOffset;
        if (m_bPerspective)
        {
            glTranslated(0.0, 0.0, -5.0 * offset / 65536.0);
            glMultMatrixd(projection);
        }
        else
        {
            glMultMatrixd(projection);
            glTranslated(0.0, 0.0, 0.5 * offset);
        }
        glMatrixMode(GL_MODELVIEW);
        for (ZRTransformNode* node : lamina)
            if (CheckNodeVisibility(node))
                node->DrawFace(2, view, nullptr, this);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glDepthMask(GL_TRUE);
        lamina.clear();
    }

    if (view != nullptr)
        view->DisableClipPlanes();
    m_nFacePass = 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
