// Curve and grid nodes drawn through the GLU NURBS renderer and GL lines and quad strips.
#include "NodeDrawState.h"
#include "ZRDisplayInterface.h"
#include "ZRPlanarSurfaceNode.h"
#include "ZRSplineSurfaceNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <GL/glu.h>

ZRColor ZRCurveNodeBase::EdgeColor(const ZRViewInfo* view) const
{
    if (ZRDisplayInterface::m_bHiLight)
        return ZRColorValues::m_ObjectSelected;
    if (view && zrdisplay::NodeDrawState::RenderMode(view) == 4)
        return ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
    if (ZRDisplayInterface::m_bUseSelfColor)
        return m_cColor;
    return ZRColorValues::m_Foreground;
}

void ZRSplineNode::DrawCurve() const
{
    if (!Drawable())
        return;
    GLUnurbsObj* nurbs = gluNewNurbsRenderer();
    if (!nurbs)
        return;
    gluNurbsProperty(nurbs, GLU_SAMPLING_TOLERANCE, 5.0f);
    gluBeginCurve(nurbs);
    gluNurbsCurve(nurbs, static_cast<GLint>(m_aKnots.size()), const_cast<float*>(m_aKnots.data()),
                  3, const_cast<float*>(m_aPoints.data()), m_nDegree + 1, GL_MAP1_VERTEX_3);
    gluEndCurve(nurbs);
    gluDeleteNurbsRenderer(nurbs);
}

void ZRSplineNode::DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    if (mode >= 2)
    {
        const ZRColor c = EdgeColor(view);
        glColor3f(c.r, c.g, c.b);
    }
    DrawCurve();
}

void ZRSplineNode::DrawEdgeErase()
{
    DrawCurve();
}

void ZRSplineSurfaceNode::DrawSurface(bool filled) const
{
    glColor3f(m_cColor.r, m_cColor.g, m_cColor.b);
    if (!Drawable())
        return;
    GLUnurbsObj* nurbs = gluNewNurbsRenderer();
    if (!nurbs)
        return;
    gluNurbsProperty(nurbs, GLU_SAMPLING_TOLERANCE, 10.0f);
    gluNurbsProperty(nurbs, GLU_DISPLAY_MODE, filled ? GLU_FILL : GLU_OUTLINE_PATCH);
    const GLint order = m_nDegree + 1;
    const GLint knots = static_cast<GLint>(m_aKnots.size());
    float* k = const_cast<float*>(m_aKnots.data());
    gluBeginSurface(nurbs);
    gluNurbsSurface(nurbs, knots, k, knots, k, 3, 3 * m_nColumns,
                    const_cast<float*>(m_aPoints.data()), order, order, GL_MAP2_VERTEX_3);
    gluEndSurface(nurbs);
    gluDeleteNurbsRenderer(nurbs);
}

void ZRSplineSurfaceNode::DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*)
{
    DrawSurface(true);
}

void ZRSplineSurfaceNode::DrawEdge(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*)
{
    DrawSurface(false);
}

void ZRPlanarSurfaceNode::DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*)
{
    glColor3f(m_cColor.r, m_cColor.g, m_cColor.b);
    if (m_nRows <= 0 || m_nColumns <= 0)
        return;
    const int rows = m_nRows, cols = m_nColumns;
    const auto rowPairs = [&] {
        for (int j = 0; j < cols; ++j)
        {
            glVertex3fv(At(rows - 1, j));
            glVertex3fv(At(0, j));
        }
    };
    const auto columnPairs = [&] {
        for (int i = 0; i < rows; ++i)
        {
            glVertex3fv(At(i, cols - 1));
            glVertex3fv(At(i, 0));
        }
    };
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j < cols; ++j)
        {
            glVertex3fv(At(i, j));
            glVertex3fv(At(i + 1, j));
        }
    if (m_nClosure == 1 || m_nClosure == 3)
        rowPairs();
    if (m_nClosure == 2 || m_nClosure == 3)
        columnPairs();
    glEnd();
}

void ZRPlanarSurfaceNode::DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode*,
                                   ZREnumerator*)
{
    glColor3f(m_cColor.r, m_cColor.g, m_cColor.b);
    if (m_bHasVisibility)
    {
        DrawEdge3dFace(mode <= 1, view);
        return;
    }
    if (mode >= 2)
    {
        const ZRColor c = EdgeColor(view);
        glColor3f(c.r, c.g, c.b);
    }
    if (m_nRows <= 0 || m_nColumns <= 0)
        return;
    const int rows = m_nRows, cols = m_nColumns;
    glBegin(GL_LINES);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j + 1 < cols; ++j)
        {
            glVertex3fv(At(i, j));
            glVertex3fv(At(i, j + 1));
        }
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i + 1 < rows; ++i)
        {
            glVertex3fv(At(i, j));
            glVertex3fv(At(i + 1, j));
        }
    if (m_nClosure == 1 || m_nClosure == 3)
        for (int j = 0; j < cols; ++j)
        {
            glVertex3fv(At(rows - 1, j));
            glVertex3fv(At(0, j));
        }
    if (m_nClosure == 2 || m_nClosure == 3)
        for (int i = 0; i < rows; ++i)
        {
            glVertex3fv(At(i, cols - 1));
            glVertex3fv(At(i, 0));
        }
    glEnd();
}

void ZRPlanarSurfaceNode::DrawEdge3dFace(bool plain, ZRViewInfo* view)
{
    glColor3f(m_cColor.r, m_cColor.g, m_cColor.b);
    if (!plain)
    {
        const ZRColor c = EdgeColor(view);
        glColor3f(c.r, c.g, c.b);
    }
    // A four-corner face needs its 2 by 2 grid.
    if (m_nRows < 2 || m_nColumns < 2)
        return;
    const float* corner[4] = {At(0, 0), At(0, 1), At(1, 1), At(1, 0)};
    glBegin(GL_LINES);
    for (int e = 0; e < 4; ++e)
        if (m_aVisibility[e] == 1)
        {
            glVertex3fv(corner[e]);
            glVertex3fv(corner[(e + 1) % 4]);
        }
    glEnd();
}
