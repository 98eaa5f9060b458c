// The renderer base's GL side: frame set-up and close, list traversal and the construction
// light.
#include "ZREnumerator.h"

#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRPoint2D.h"
#include "ZRRandom.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <cmath>
#include <ctime>

namespace
{
void MultModelMatrix(const ZRModmat& m)
{
    double v[16];
    m.Doubles(v);
    glMultMatrixd(v);
}
} // namespace

void ZREnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    if (m_pViewInfo == nullptr)
        return;
    ++s_nFrameCount;
    // Every frame draws the same pseudo-random effects.
    zr::SRand(0);
    glClearDepth(1.0);
    if (mode == 1 || mode == 3)
    {
        // The frame starts with the view's background under everything.
        m_pViewInfo->GetViewBackground().Draw(m_pViewInfo, GL_DEPTH_BUFFER_BIT, this,
                                              ZRPoint2D(0.0, 0.0));
    }
    else
        glClear(GL_DEPTH_BUFFER_BIT);
    m_pViewInfo->InitGLViewport();
    m_pViewInfo->InitGLProjectionMatrix(0.0);
    m_pViewInfo->InitGLViewMatrix();
    if (m_pMatrix != nullptr)
        MultModelMatrix(*m_pMatrix);
}

void ZREnumerator::CloseEnumeration(ZR_GLDRAW_MODE)
{
    if (m_pViewInfo == nullptr)
        return;
    m_bLightDirty = false;
    m_bSceneDirty = false;
    zr::SRand(static_cast<unsigned>(std::time(nullptr)));
    ClearDataPool();
}

void ZREnumerator::TraverseList(ZRNodeList* list, int)
{
    if (m_pViewInfo == nullptr || list == nullptr || !list->IsVisible() || list->empty())
        return;
    for (ZRBaseNode* node : *list)
    {
        if (node == nullptr || !CheckNodeVisibility(node))
            continue;
        if (node->IsFlag(5))
            s_cNoClipNodes.push_back(node);
        else
            ForEach(node);
    }
    if (s_cNoClipNodes.empty())
        return;
    // Nodes outside the clip planes' reach go last, over everything else.
    const bool clipPlanesOn = m_pViewInfo->IsClipPlanesEnabled();
    m_pViewInfo->DisableClipPlanes();
    glDisable(GL_DEPTH_TEST);
    for (ZRBaseNode* node : s_cNoClipNodes)
        ForEach(node);
    glEnable(GL_DEPTH_TEST);
    if (clipPlanesOn)
        m_pViewInfo->EnableClipPlanes();
    s_cNoClipNodes.clear();
}

void ZREnumerator::EnableMatrix()
{
    if (m_pViewInfo == nullptr || m_pMatrix == nullptr)
        return;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    m_pViewInfo->InitGLViewMatrix();
    MultModelMatrix(*m_pMatrix);
}

void ZREnumerator::ApplyLight()
{
    const auto a = static_cast<GLfloat>(ZRDisplayInterface::m_dConstructionAmbientLight);
    const GLfloat ambient[4] = {a, a, a, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_LIGHT0);
    const GLfloat d = static_cast<GLfloat>(ZRDisplayInterface::m_dConstructionDiffuseLight) * 1.1f;
    const GLfloat diffuse[4] = {d, d, d, 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    if (m_pViewInfo != nullptr && m_pViewInfo->IsPersp())
    {
        const ZRPoint3D& eye = m_pViewInfo->GetPerspEyePoint();
        const GLfloat pos[4] = {static_cast<GLfloat>(eye.x), static_cast<GLfloat>(eye.y),
                                static_cast<GLfloat>(eye.z), 1.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, pos);
        return;
    }
    // A head light: placed in eye space, so it follows the camera.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const GLfloat pos[4] = {0.0f, 0.0f, 1000000.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, pos);
    glPopMatrix();
}

void ZREnumerator::TurnOffLight()
{
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHT1);
}
