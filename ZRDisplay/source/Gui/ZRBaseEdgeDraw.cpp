// Edges emit their vertices into the caller's GL_LINES batch.
#include "ZRBaseEdge.h"

#include "ZRBaseGeoNode.h"

#include <epoxy/gl.h>

void ZRBaseEdge::DrawStatic() const
{
    glVertex3dv(&m_pNode->GetVert(m_nVert1)->x);
    glVertex3dv(&m_pNode->GetVert(m_nVert2)->x);
}

void ZRBaseEdge::DrawDynamic(const ZRViewInfo* view, const ZRTransformNode* instance) const
{
    bool drawn = IsProfileEdge() ? IsEdgeSilhoutte(view, instance) : !m_bEdgeOnEdgeInvisible;
    if (drawn)
        DrawStatic();
}

void ZRBaseEdge::Draw(const ZRViewInfo* view, const ZRTransformNode* instance) const
{
    if (IsDrawn(view, instance))
        DrawStatic();
}
