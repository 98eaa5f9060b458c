// Placed instances draw their geometry node inside the placement matrix.
#include "ZRTransformNode.h"

#include "ZRBaseReferencedNode.h"
#include "ZRMaterial.h"

#include <epoxy/gl.h>

void ZRTransformNode::DrawBegin()
{
    // Row vectors with the translation in the fourth row: the layout GL reads column-major.
    double m[16];
    m_cMatrix.Doubles(m);
    glPushMatrix();
    glMultMatrixd(m);
}

void ZRTransformNode::DrawEnd()
{
    glPopMatrix();
}

void ZRTransformNode::DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode*,
                               ZREnumerator* renderer)
{
    if (m_pRefNode == nullptr)
        return;
    DrawBegin();
    // The seed is the instance's handle, so each placement keeps its own random variant.
    if (m_pMaterial != nullptr && !ZRBaseNode::IsFlag(13))
        m_pMaterial->SetGLTextureMatrix(static_cast<int>(TextureSeed()));
    m_pRefNode->DrawFace(mode, view, this, renderer);
    if (m_pMaterial != nullptr && !ZRBaseNode::IsFlag(13))
    {
        // The material's texture placement (seeded by TextureSeed) belongs to this instance
        // only: the next instance starts from the identity.
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
    }
    DrawEnd();
}

void ZRTransformNode::DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode*,
                               ZREnumerator* renderer)
{
    if (m_pRefNode == nullptr)
        return;
    DrawBegin();
    m_pRefNode->DrawEdge(mode, view, this, renderer);
    DrawEnd();
}

void ZRTransformNode::DrawPoint(unsigned mode, ZRViewInfo* view, ZRTransformNode*,
                                ZREnumerator* renderer)
{
    if (m_pRefNode == nullptr)
        return;
    DrawBegin();
    m_pRefNode->DrawPoint(mode, view, this, renderer);
    DrawEnd();
}
