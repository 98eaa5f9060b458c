// Faces draw their stored facets with normals and texture coordinates.
#include "ZRBaseFace.h"

#include "NodeDrawState.h"
#include "ZRBaseFacet.h"
#include "ZRBaseGeoNode.h"
#include "ZRCube.h"
#include "ZRMaterial.h"
#include "ZRPoint2D.h"

#include <epoxy/gl.h>

void ZRBaseFace::Draw(ZRViewInfo*, ZRTransformNode* instance)
{
    using zrdisplay::NodeDrawState;
    const ZRMaterial* material = NodeDrawState::Material(instance);
    double sizeU = 1.0;
    double sizeV = 1.0;
    if (material && material->IsFitToExtents())
        ComputeAutomaticMappingFactors(GetExtents(), sizeU, sizeV);
    const bool smooth = NodeDrawState::SmoothShading();
    const bool forceUV = NodeDrawState::ForceUVCoords();
    const bool texture = material && (material->IsTextureMaterial() || forceUV);
    const bool ownUV = NodeDrawState::IsFlag(instance, 13) && !forceUV;
    if (!smooth)
        glNormal3f(static_cast<float>(m_cNormal.x), static_cast<float>(m_cNormal.y),
                   static_cast<float>(m_cNormal.z));
    const ZRPoint3Df* normals = m_pNode->GetNormArr();
    const ZRPoint2D* texCoords = m_pNode->GetTexCoordArr();
    for (int f = 0; f < m_nNoFacets; ++f)
    {
        const ZRBaseFacet* facet = m_ppFacets[f];
        glBegin(facet->m_nType);
        for (unsigned k = 0; k < facet->m_nNoVerts; ++k)
        {
            const ZRBaseFacetVert* v = facet->m_ppVerts[k];
            if (v->m_nVertIdx >= m_pNode->GetNoVerts())
                continue;
            const ZRPoint3D& p = *m_pNode->GetVert(v->m_nVertIdx);
            if (smooth && v->m_nNormalIdx < m_pNode->GetNoNormals())
                glNormal3fv(&normals[v->m_nNormalIdx].x);
            if (texture)
            {
                if (ownUV && v->m_nTexCoordIdx < m_pNode->GetNoTexCoords())
                {
                    glTexCoord2dv(&texCoords[v->m_nTexCoordIdx].x);
                }
                else
                {
                    ZRPoint2D uv;
                    ComputeAutomaticMapping(uv, p, m_cNormal, material, sizeU, sizeV);
                    glTexCoord2d(uv.x, uv.y);
                }
            }
            glVertex3dv(&p.x);
        }
        glEnd();
    }
}
