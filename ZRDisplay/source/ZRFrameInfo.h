// The frame record of the styled renderers: the view's matrices, camera, sizes and tile of the
// frame being rendered, the matrices of the current pass and the box of the ray-tracing scene.
#pragma once

#include "ZRCube.h"
#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

// Matrices are 16 doubles as GL gives them (column by column, which is the system's row-vector
// matrix row by row). Filled by ZREnumeratorEx at the start of a frame; the passes, the ray
// passes and their samplers read it.
struct ZRDISPLAY_API ZRFrameInfo
{
    ZRFrameInfo() { Reset(); }

    // Every field at its reset value: matrices, vectors, sizes and flags 0, near GMath::Tight,
    // far 1.0, the scene box empty at zero.
    void Reset();

    // Model-view of the view (with the extra model matrix) and its inverse.
    double m_dModelView[16];
    double m_dModelViewInv[16];
    // Projection of the area rendered (a tile when the view is rendered in tiles).
    double m_dProjection[16];
    // Model-view and projection of the whole, untiled view.
    double m_dFullModelView[16];
    double m_dFullProjection[16];
    // The current pass: its model-view (eye moved over the lens for depth of field), the
    // inverse, and its projection (jittered for antialiasing).
    double m_dPassModelView[16];
    double m_dPassModelViewInv[16];
    double m_dPassProjection[16];

    double m_dNear;
    double m_dFar;
    // Pixels of the rendered screen area and of the whole view; overlap between tiles.
    int m_nWidth;
    int m_nHeight;
    int m_nFullWidth;
    int m_nFullHeight;
    int m_nTileOverlap;

    // The view's camera: eye, unit direction towards the target, unit up.
    ZRPoint3D m_ptEye;
    ZRPoint3D m_vDirection;
    ZRPoint3D m_vUp;
    // The camera of the current pass.
    ZRPoint3D m_ptPassEye;
    ZRPoint3D m_vPassDirection;
    ZRPoint3D m_vPassUp;
    // The view's backward axis in world coordinates (elements 2, 6, 10 of the model-view,
    // normalised) and the model-view's translation (elements 12, 13, 14).
    ZRPoint3D m_vViewAxis;
    ZRPoint3D m_vViewOffset;
    // Horizontal and vertical angle of view in radians, z 0.
    ZRPoint3D m_vFieldOfView;
    // (max(H / W, 1), max(W / H, 1), 0) of the whole view: screen coordinates times this are
    // isotropic.
    ZRPoint3D m_vAspectScale;

    bool m_bPerspective;
    bool m_bClipPlanes;
    // Depth of field, with its focus distance and aperture: set by the derived renderer.
    bool m_bDepthOfField;
    double m_dFocusDistance;
    double m_dApertureSize;

    // The display interface's scene extents at the start of the frame.
    ZRCube m_sceneBox;
    // Bounds of the collected triangles, and the ray-tracing scene summarised: size per axis
    // (at least 1), centre, half the diagonal, 1 / size per axis and the centre as the origin
    // of normalised scene coordinates.
    ZRPoint3D m_ptTriangleMin;
    ZRPoint3D m_ptTriangleMax;
    ZRPoint3D m_vSceneSize;
    ZRPoint3D m_ptSceneCentre;
    double m_dSceneRadius;
    ZRPoint3D m_vSceneInvSize;
    ZRPoint3D m_ptSceneOrigin;

    // Where the rendered tile starts in the whole view and how much of it it covers, as
    // fractions of the whole view's width and height (z 0).
    ZRPoint3D m_ptTileOffset;
    ZRPoint3D m_ptTileScale;

    // The view differs from the one stored at the end of the last completed frame.
    bool m_bViewChanged;
    // The rendered area is the first / last tile (both when the view is not tiled).
    bool m_bFirstTile;
    bool m_bLastTile;
};
