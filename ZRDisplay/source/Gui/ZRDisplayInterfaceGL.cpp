// The GL side of the display interface: state set-up, the tessellator, drawing extra nodes
// into views and the small list and colour operations of node building.
#include "ZRDisplayInterface.h"

#include "ZREnumerator.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRPhotonMap.h"
#include "ZRViewInfo.h"

// libepoxy first: it replaces the system GL header that GLU includes.
#include <epoxy/gl.h>

#include <GL/glu.h>

namespace
{
// The clip-plane setting saved over a render-selection bracket (one slot in the process).
bool g_bSavedEnableClipPlanes = true;

void LoadViewAndModel(ZREnumerator* renderer)
{
    ZRViewInfo* view = renderer->GetViewInfo();
    ZRModmat* matrix = renderer->GetMatrix();
    if (view == nullptr || matrix == nullptr)
        return;
    glLoadIdentity();
    view->InitGLViewMatrix();
    double m[16];
    matrix->Doubles(m);
    glMultMatrixd(m);
}
} // namespace

void ZRDisplayInterface::GLInitInterface()
{
    if (m_bGLInitialized)
        return;
    m_nMaxTextureUnits = 1;
    if (epoxy_has_gl_extension("GL_ARB_multitexture"))
    {
        GLint units = 1;
        glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
        m_nMaxTextureUnits = units > 0 ? units : 1;
    }
    GLint planes = 0;
    glGetIntegerv(GL_MAX_CLIP_PLANES, &planes);
    m_nMaxClippingPlanes = planes > 0 ? planes : 6;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glFrontFace(GL_CCW);
    for (const auto& entry : m_cRendererMap)
    {
        if (entry.second == nullptr)
            continue;
        entry.second->ReadSettings();
        entry.second->Initialize();
    }
    ZREnumerator::InitDataPool();
    m_bGLInitialized = true;
    // The light solution's lists fill during every styled frame: room for them up front.
    ReserveSampleVectors();
}

void ZRDisplayInterface::CreateTessellator()
{
    if (s_pTessallationObj == nullptr)
        s_pTessallationObj = gluNewTess();
}

void ZRDisplayInterface::DeleteTessellator()
{
    if (s_pTessallationObj != nullptr)
    {
        gluDeleteTess(static_cast<GLUtesselator*>(s_pTessallationObj));
        s_pTessallationObj = nullptr;
    }
}

// --- Drawing extra nodes into a view

void ZRDisplayInterface::GLBeginRenderSelection(ZRViewInfo* view, bool xorDraw, bool stencil)
{
    if (m_eSelectionMode == 0)
        return;
    m_bHiLight = true;
    if (view == nullptr || !view->MakeCurrent())
        return;
    if (stencil)
    {
        glEnable(GL_STENCIL_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(GL_NOTEQUAL, 1, 1);
        glStencilOp(GL_KEEP, GL_INCR, GL_REPLACE);
    }
    g_bSavedEnableClipPlanes = m_bEnableClipPlanes;
    m_bEnableClipPlanes = false;
    if (xorDraw)
    {
        glLogicOp(GL_EQUIV);
        glEnable(GL_COLOR_LOGIC_OP);
    }
    m_pRenderSelection = GetRenderer(1);
    if (m_pRenderSelection != nullptr)
    {
        // Opened in draw mode 0, as GLRenderSelection does: the frame set-up then clears only
        // the depth buffer. In the renderer's own mode it would clear the view to its
        // background and wipe the picture that the drawing goes over.
        m_pRenderSelection->SetViewInfo(view);
        m_pRenderSelection->InitEnumeration(0);
    }
}

void ZRDisplayInterface::GLRender(ZRBaseNode* node, ZRModmat* matrix)
{
    ZREnumerator* renderer = m_pRenderSelection;
    if (renderer == nullptr || node == nullptr)
        return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const bool check = renderer->IsVisibilityCheckOn();
    renderer->SetVisibilityCheck(false);
    renderer->SetMatrix(matrix);
    LoadViewAndModel(renderer);
    renderer->TraverseList(node);
    renderer->SetMatrix(nullptr);
    renderer->SetVisibilityCheck(check);
    glPopMatrix();
}

void ZRDisplayInterface::GLRender(ZRNodeList* list, ZRModmat* matrix)
{
    ZREnumerator* renderer = m_pRenderSelection;
    if (renderer == nullptr || list == nullptr)
        return;
    list->InitFaceFlags();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const bool check = renderer->IsVisibilityCheckOn();
    renderer->SetVisibilityCheck(false);
    renderer->SetMatrix(matrix);
    LoadViewAndModel(renderer);
    renderer->TraverseList(list, 1);
    renderer->SetMatrix(nullptr);
    renderer->SetVisibilityCheck(check);
    glPopMatrix();
}

void ZRDisplayInterface::GLEndRenderSelection(ZRViewInfo* view, bool xorDraw, bool stencil)
{
    if (m_eSelectionMode == 0 || view == nullptr)
        return;
    m_bEnableClipPlanes = g_bSavedEnableClipPlanes;
    if (stencil)
        glDisable(GL_STENCIL_TEST);
    if (xorDraw)
        glDisable(GL_COLOR_LOGIC_OP);
    if (m_pRenderSelection != nullptr)
        m_pRenderSelection->CloseEnumeration(0);
    view->SwapBuffer();
    view->MakeNotCurrent();
    m_pRenderSelection = nullptr;
    m_bHiLight = false;
}

void ZRDisplayInterface::GLRenderSelection(ZRViewInfo* view, ZRNodeList* list, ZRModmat* matrix)
{
    m_bHiLight = true;
    if (list != nullptr)
        list->InitFaceFlags();
    if (view != nullptr && view->MakeCurrent())
    {
        ZREnumerator* renderer = m_eSelectionMode != 0 ? GetRenderer(1) : nullptr;
        if (renderer != nullptr)
        {
            const bool clip = m_bEnableClipPlanes;
            renderer->SetViewInfo(view);
            renderer->SetMatrix(matrix);
            renderer->SetVisibilityCheck(false);
            m_bEnableClipPlanes = false;
            renderer->Enumerate(list, 0);
            renderer->SetMatrix(nullptr);
            renderer->SetVisibilityCheck(true);
            m_bEnableClipPlanes = clip;
        }
        view->SwapBuffer();
        view->MakeNotCurrent();
    }
    m_bHiLight = false;
}

void ZRDisplayInterface::GLRenderSelection(ZRNodeList* list, ZRModmat* matrix)
{
    for (const auto& entry : m_cViewInfoMap)
        if (entry.second != nullptr)
            GLRenderSelection(entry.second, list, matrix);
}

// --- Lists and colours

void ZRDisplayInterface::GLNewList(unsigned& list, unsigned mode)
{
    if (list == 0)
        list = glGenLists(1);
    m_bDisplayListRecordInProgress = true;
    glNewList(list, mode);
}

void ZRDisplayInterface::GLEndList()
{
    m_bDisplayListRecordInProgress = false;
    glEndList();
}

void ZRDisplayInterface::GLSetUserColor(ZRColor color)
{
    glColor4d(color.r, color.g, color.b, color.a);
}

ZRColor ZRDisplayInterface::GLGetUserColor()
{
    GLfloat c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glGetFloatv(GL_CURRENT_COLOR, c);
    return ZRColor(c[0], c[1], c[2], c[3]);
}
