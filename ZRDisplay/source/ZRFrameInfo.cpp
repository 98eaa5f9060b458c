// Resetting the frame record of the styled renderers.
#include "ZRFrameInfo.h"

#include "GMath.h"

#include <algorithm>

void ZRFrameInfo::Reset()
{
    for (double* m : {m_dModelView, m_dModelViewInv, m_dProjection, m_dFullModelView,
                      m_dFullProjection, m_dPassModelView, m_dPassModelViewInv, m_dPassProjection})
        std::fill(m, m + 16, 0.0);
    m_dNear = GMath::Tight;
    m_dFar = 1.0;
    m_nWidth = m_nHeight = 0;
    m_nFullWidth = m_nFullHeight = 0;
    m_nTileOverlap = 0;
    const ZRPoint3D zero(0.0, 0.0, 0.0);
    m_ptEye = m_vDirection = m_vUp = zero;
    m_ptPassEye = m_vPassDirection = m_vPassUp = zero;
    m_vViewAxis = m_vViewOffset = zero;
    m_vFieldOfView = m_vAspectScale = zero;
    m_bPerspective = false;
    m_bClipPlanes = false;
    m_bDepthOfField = false;
    m_dFocusDistance = 0.0;
    m_dApertureSize = 0.0;
    m_sceneBox.Reset();
    m_ptTriangleMin = m_ptTriangleMax = zero;
    m_vSceneSize = m_ptSceneCentre = zero;
    m_dSceneRadius = 0.0;
    m_vSceneInvSize = m_ptSceneOrigin = zero;
    m_ptTileOffset = m_ptTileScale = zero;
    m_bViewChanged = false;
    m_bFirstTile = false;
    m_bLastTile = false;
}
