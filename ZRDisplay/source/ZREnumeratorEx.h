// The styled-renderer base: the frame record, per-pass matrices, view-change tracking, the
// scene's faces through the batched pass, and the capture of the ray-tracing scene.
#pragma once

#include "MersenneTwister.h"
#include "ZRDisplayExport.h"
#include "ZREnumerator.h"
#include "ZRFrameInfo.h"
#include "ZRModmat.h"
#include "ZRRect.h"

#include <functional>
#include <vector>

class ZRBaseNode;
class ZRBaseReferencedNode;
class ZRDisplayInterface;
class ZRNodeList;
class ZRPoint3D;
class ZRTransformNode;

namespace zrdisplay
{
struct BatchPass;
}

// Base of the renderers that draw the scene through off-screen targets, GLSL passes and the
// processor ray tracer (realistic 8, artistic 9, design 12, marker 13, hybrid hidden line 15).
// It is never created on its own. The frame record (ZRFrameInfo) is filled by InitEnumeration;
// a derived renderer calls the base's InitEnumeration and CloseEnumeration from its own, sets
// up each antialiasing pass with SetupProjection and SetupModelView and draws the scene's faces
// with DrawSceneFaces. Only one styled renderer fills the process-wide ray-tracing scene
// (SampleStore.h) at a time: all of them run on the GL thread.
class ZRDISPLAY_API ZREnumeratorEx : public ZREnumerator, public ZRFrameInfo
{
public:
    // The frame record reset, both stored matrices identity, the stored rectangles and the
    // pass ids 0, m_random seeded with 7937, stage 0.
    explicit ZREnumeratorEx(ZRDisplayInterface* di);
    ~ZREnumeratorEx() override;
    ZREnumeratorEx(const ZREnumeratorEx&) = delete;
    ZREnumeratorEx& operator=(const ZREnumeratorEx&) = delete;

    // Nothing when IsSupported is false (the renderer stays uninitialised); else, once per
    // process with a current context and hardware acceleration on, the packed depth-stencil
    // probe (s_nDepthStencilSupport), then the initialised flag.
    void Initialize() override;
    // Clears the initialised flag when IsSupported is true.
    void Terminate() override;
    // Frame start: the view's matrices read back from the GL with their inverse, camera,
    // angles of view, aspect, tile, scene box, whether the view changed, a neutral GL state
    // for full-screen passes; stage 100. Nothing without a view or support.
    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    // Frame end: texture unit 0 unbound, the view's picture stored, the view state stored
    // when m_bViewChanged was cleared by the derived renderer, the kernel's random generator
    // reseeded with the time; stage 0. Nothing without a view or support.
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    // Whether the current context offers the ten extensions the styled renderers need
    // (shaders, shader objects, GLSL 1.00, framebuffer objects, multitexture, textures of any
    // size, float textures, draw buffers, packed depth-stencil). Asked once per context;
    // false while no context is current and none was asked yet.
    bool IsSupported() override;

    // The projection or model-view of this frame differs from the one stored at the end of
    // the last completed frame, or the whole screen area or the whole view area does.
    virtual bool IsViewChanged();
    // Stores this frame's projection, model-view and the view's whole areas for that test.
    virtual void StoreViewState();
    // Drops the renderer's per-scene data; derived renderers call ClearSampleCaches first.
    virtual void ClearSceneCache() {}
    // Fills the ray-tracing scene from the list: lights and triangles (CollectNode), the
    // triangle box clipped to boxMin..boxMax (-1..1 without triangles), the spatial grid over
    // it grown by 1 with 128 cells along the longest axis (nestedGrids lets crowded cells
    // subdivide), with a progress bar that steps once per 100 triangles and can be cancelled,
    // the scene summary and the clip planes. Running out of memory shows message 3344 with
    // the stage code and the frame goes on with what was collected. False when cancelled, and
    // at once while a ray pass runs.
    virtual bool BuildRaytraceScene(ZRNodeList* list, const ZRPoint3D& boxMin,
                                    const ZRPoint3D& boxMax, bool clipToBox, bool nestedGrids);
    // A placement's triangles (unless it is transparent above 0.9995, or flagged transparent
    // without a material), a lit light's record, or the children of a group node in order.
    virtual void CollectNode(ZRBaseNode* node, bool clipToBox);
    // The triangle lists of a solid's faces placed in world coordinates, with normals, texture
    // coordinates and flags; with clipToBox only triangles with a corner in the scene box
    // grown by 10. Nodes other than solids add nothing.
    virtual void CollectSolidNode(ZRBaseReferencedNode* geometry, ZRTransformNode* transformNode,
                                  bool clipToBox);
    // The faces of the list's visible nodes with the matrices (16 doubles each), depth test
    // and writes on, the view's clip planes when it has them, m_nFacePass = pass for the
    // time of the traversal. Placements the pass can batch (GetSceneFaceBatch) are drawn
    // from the list's vertex buffers; transparent, faded, lamina-offset and flag-9/13
    // placements and everything else draw themselves (DrawFace mode 2 with this renderer).
    // Lamina-offset nodes of the list come last, nearer to the eye, without depth writes.
    virtual void DrawSceneFaces(ZRNodeList* list, int pass, const double* projection,
                                const double* modelView);

    // m_dPassProjection: the projection jittered for antialiasing pass 1 and later by up to
    // half a pixel of width x height, from m_random; pass 0 (and no pass) unjittered. The GL
    // projection matrix is left identity.
    void SetupProjection(const double* projection, int width, int height);
    // m_dPassModelView and its inverse: with depth of field in a perspective view a look from
    // the eye moved over the lens (radical inverses of the pass in bases 2 and 3) at the focus
    // point; otherwise the given model-view. The GL model-view is left identity.
    void SetupModelView(const double* modelView);
    // The view background drawn off screen at the whole view's size (at most the background
    // picture's), read back into g_backgroundImage and turned into linear light; 1 x 1 when
    // the view's background names no material with a texture. Stage 103. Nothing while a ray
    // pass runs, as for CacheRaytraceTextures.
    void RenderBackground();
    // Copies of the collected triangles' material textures into g_textureTexelCache, each
    // read once per scene at its first mipmap level whose sides are both at most maxSize,
    // in linear light; each textured triangle gets its texture's GL name. Stage 104.
    void CacheRaytraceTextures(int maxSize);

    int GetStage() const { return m_nStage; }
    int GetFacePass() const { return m_nFacePass; }
    int GetEdgePass() const { return m_nEdgePass; }

    // Packed depth-stencil textures: 0 not tested, 2 tested and failed (also while testing),
    // 1 they can be attached to a framebuffer.
    static int s_nDepthStencilSupport;
    // The message text shown when memory runs out, formatted with the stage code.
    static constexpr unsigned kOutOfMemoryMessage = 3344;

protected:
    // Sets the stage for its lifetime and restores the previous one when it ends.
    class StageScope
    {
    public:
        StageScope(ZREnumeratorEx& renderer, int stage)
            : m_renderer(renderer), m_nPrevious(renderer.m_nStage)
        {
            renderer.m_nStage = stage;
        }
        ~StageScope() { m_renderer.m_nStage = m_nPrevious; }
        StageScope(const StageScope&) = delete;
        StageScope& operator=(const StageScope&) = delete;

    private:
        ZREnumeratorEx& m_renderer;
        int m_nPrevious;
    };

    // How face pass `pass` may draw placements from the list's vertex buffers: the vertex
    // arrays it needs, its colours (a colour set of its own, BatchPass::colorSet, when it
    // colours placements its own way through placementColor, as the derived renderer's
    // DrawSolidNodeFace would), the placements it leaves to their own drawing, and the GL
    // state a run of batched placements needs (beforeBatch). False: every node draws itself.
    // Transparent, faded, lamina-offset and flag-9/13 placements always draw themselves. The
    // base batches every pass in the placements' face-style colours with normals; a renderer
    // that draws faces itself in DrawSolidNodeFace overrides this for its passes.
    virtual bool GetSceneFaceBatch(int pass, zrdisplay::BatchPass& batch,
                                   std::function<void()>& beforeBatch);

    // Shows message 3344 with the current stage in a message box with an OK button.
    void ReportOutOfMemory();
    // The pass projection of SetupProjection, on the processor.
    void ComputePassProjection(const double* projection, int width, int height);
    // The pass model-view of SetupModelView and its inverse, on the processor.
    void ComputePassModelView(const double* modelView);
    // Appends one light record for a lit light node (on, intensity not 0).
    void CollectLight(ZRBaseNode* node);

    ZRModmat m_storedProjection;
    ZRModmat m_storedModelView;
    ZRRect m_storedScreenArea;
    ZRRect m_storedViewArea;
    // The pass id DrawSceneFaces hands to the face drawing; the derived edge passes' id.
    int m_nFacePass = 0;
    int m_nEdgePass = 0;
    // The renderer's own generator (seed 7937, never reseeded): the antialiasing jitter.
    MersenneTwister m_random;
    // The step in progress, for error messages: 0 idle, 100 frame set up, 101 collecting,
    // 102 building the grid, 103 capturing the background, 104 caching textures; derived
    // renderers use 200 and above.
    int m_nStage = 0;

private:
    // The context generation IsSupported last asked, and its answer.
    unsigned m_nSupportContext = 0;
    bool m_bSupported = false;
    // The nodes of a face pass, kept to spare allocations.
    std::vector<ZRBaseNode*> m_faceNodes;
    // How deep CollectNode is inside group nodes.
    int m_nCollectDepth = 0;
};
