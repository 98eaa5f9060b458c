// The renderer base: one enumeration of a node list into a view, node visibility, the shared
// node pools, the construction light and the segment clipping of line renderers.
#pragma once

#include "ZRColor.h"
#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"
#include "ZRPoint4D.h"

#include <functional>
#include <vector>

class ZRBaseNode;
class ZRDisplayInterface;
class ZRLooseLineNode;
class ZRModmat;
class ZRNodeList;
class ZRPlane;
class ZRRect;
class ZRSolidNode;
class ZRTransformNode;
class ZRViewInfo;

namespace zrdisplay
{
struct BatchPass;
enum class BatchGeometry;
} // namespace zrdisplay

// Which part of a frame an enumeration is: 1 starts a frame (background first), 2 ends it
// (the view keeps its picture), 3 is a whole frame, 0 neither.
typedef int ZR_GLDRAW_MODE;

// A renderer walks one node list and draws it in its render mode; the nodes call back into
// it while drawing (the hooks DrawSolidNodeFace, DrawSolidNodeEdge, DrawLooseLineNodeEdge
// answer true when the renderer drew the geometry itself). Created on the heap by the display
// interface and deleted through the virtual destructor. The order of the virtual functions is
// kept: renderers of other libraries override them.
class ZRDISPLAY_API ZREnumerator
{
public:
    ZREnumerator() = default;
    explicit ZREnumerator(ZRDisplayInterface* di) : m_pDisplayInterface(di) {}
    // Copies every member; the pools stay shared.
    ZREnumerator(const ZREnumerator&) = default;
    ZREnumerator& operator=(const ZREnumerator&) = default;

    virtual void Initialize() { m_bInitialized = true; }
    virtual void ReadSettings() {}
    virtual void Terminate() { m_bInitialized = false; }
    virtual bool IsInitialized() const { return m_bInitialized; }
    // Frame set-up: random generator seeded with 0, depth cleared (the background drawn first
    // in modes 1 and 3), viewport, projection and view matrix, then the model matrix. Nothing
    // without a view.
    virtual void InitEnumeration(ZR_GLDRAW_MODE mode);
    // Frame close: dirty flags cleared, random generator seeded with the time, pools emptied.
    virtual void CloseEnumeration(ZR_GLDRAW_MODE mode);
    // One frame of the list; ignored for a null list or while one runs. Afterwards the list
    // is forgotten and the draw mode is 3 again.
    virtual void Enumerate(ZRNodeList* list, ZR_GLDRAW_MODE mode);
    // InitEnumeration, TraverseList(1), CloseEnumeration with the stored draw mode.
    virtual void Enumerate();
    // ForEach of the node when it is visible.
    virtual void TraverseList(ZRBaseNode* node);
    // ForEach of every visible node in order; nodes that are not clipped come last, drawn
    // without clip planes and depth test. Nothing without a view or for a hidden or empty
    // list. The integer is for derived renderers.
    virtual void TraverseList(ZRNodeList* list, int pass);
    virtual void TraverseList(int pass) { TraverseList(m_pNodeList, pass); }
    virtual void ForEach(ZRBaseNode*) {}
    virtual void ForEachFace(std::vector<ZRBaseNode*>&) {}
    virtual void ForEachEdge(std::vector<ZRBaseNode*>&) {}
    virtual bool DrawSolidNodeFace(ZRSolidNode*, ZRViewInfo*, ZRTransformNode*) { return false; }
    virtual bool DrawSolidNodeEdge(ZRSolidNode*, ZRViewInfo*, ZRTransformNode*) { return false; }
    virtual bool DrawLooseLineNodeEdge(ZRLooseLineNode*, ZRViewInfo*, ZRTransformNode*)
    {
        return false;
    }
    virtual int GetTileRenderOverlap(const ZRRect&, int) { return 0; }
    virtual void SetTileRenderOverlap(int) {}
    // The application's background colour.
    virtual ZRColor GetBackgroundColor();
    virtual ~ZREnumerator() = default;
    virtual bool IsVectorRenderer() { return false; }
    virtual bool IsBitmapRenderer() { return false; }
    virtual bool IsSupported() { return true; }
    virtual bool IsDrawBackground() { return true; }
    virtual bool IsSlowRenderer() { return false; }
    virtual bool IsPresentationRenderer() { return false; }
    // False and nothing set in the base.
    virtual bool GetAmbientObjectEdgeSettings(bool&, bool&, bool&, ZRColor&, bool&, double&)
    {
        return false;
    }
    virtual void EnableVectors(bool) {}

    void SetViewInfo(ZRViewInfo* view) { m_pViewInfo = view; }
    ZRViewInfo* GetViewInfo() const { return m_pViewInfo; }
    ZRDisplayInterface* GetDisplayInterface() const { return m_pDisplayInterface; }
    void SetMatrix(ZRModmat* matrix) { m_pMatrix = matrix; }
    ZRModmat* GetMatrix() const { return m_pMatrix; }
    // With a view and a model matrix: identity, the view matrix, then the model matrix.
    void EnableMatrix();
    void SetVisibilityCheck(bool on) { m_bVisibilityCheck = on; }
    bool IsVisibilityCheckOn() const { return m_bVisibilityCheck; }
    void SetSceneDirtyFlag(bool dirty) { m_bSceneDirty = dirty; }
    bool IsSceneDirty() const { return m_bSceneDirty; }
    void SetLightDirtyFlag(bool dirty) { m_bLightDirty = dirty; }
    bool IsLightDirty() const { return m_bLightDirty; }
    void SetRenderPass(int pass) { m_nRenderPass = pass; }
    int GetRenderPass() const { return m_nRenderPass; }
    void SetAntiAliasPasses(int passes) { m_nAntiAliasPasses = passes; }
    int GetAntiAliasPasses() const { return m_nAntiAliasPasses; }
    void SetCurrentAntiAliasPass(int pass) { m_nCurrentAntiAliasPass = pass; }
    int GetCurrentAntiAliasPass() const { return m_nCurrentAntiAliasPass; }
    ZR_GLDRAW_MODE GetDrawMode() const { return m_eDrawMode; }
    void SetDrawMode(ZR_GLDRAW_MODE mode) { m_eDrawMode = mode; }
    ZRNodeList* GetNodeList() const { return m_pNodeList; }
    void SetNodeList(ZRNodeList* list) { m_pNodeList = list; }
    bool IsEnumerating() const { return m_bEnumerating; }
    void SetEnumerating(bool on) { m_bEnumerating = on; }

    // The list whose pools the group operations draw (ForEachFace, ForEachEdge): the batched
    // pass keeps its vertex buffers with it. Set by the traversals that sort a list into the
    // pools; null outside them.
    void SetBatchList(ZRNodeList* list) { m_pBatchList = list; }
    ZRNodeList* GetBatchList() const { return m_pBatchList; }

    // The batched pass that every renderer draws its placements through. group holds nodes
    // of list in list order (a pool sorted from it, or its visible nodes); the placements the
    // pass can draw together come from list's vertex buffers (zrdisplay::PlacementBatches),
    // in one draw call per run, after beforeBatch has set the GL state they share. Every
    // other node is handed to drawNode in its place in the order, with the top-level node
    // whose GL state applies to it (itself, or its group node). With batching off, without
    // a list or a view, or while highlighting, every node of group goes to drawNode.
    void DrawBatched(ZRNodeList* list, const std::vector<ZRBaseNode*>& group,
                     const zrdisplay::BatchPass& pass, const std::function<void()>& beforeBatch,
                     const std::function<void(ZRBaseNode* node, ZRBaseNode* top)>& drawNode);
    // The edge geometry that matches the view's render mode: the wire frame's, coloured by
    // edge class, in render mode 0, else the styled one.
    zrdisplay::BatchGeometry EdgeGeometry() const;

    // Whether renderers draw placements in batches (the default) or each one by itself; both
    // draw the same picture. The placement-by-placement road stays for comparison.
    static bool s_bBatchedDrawing;
    // Frames set up so far (counted by InitEnumeration), so that caches count rebuilds once
    // per frame.
    static unsigned s_nFrameCount;

    // Reserves 10000 entries of the solid, transparent and lamina pools and 1000 of the
    // no-clip and no-hidden-line pools (only growing them).
    static void InitDataPool();
    // Empties the five pools, keeping their capacity.
    static void ClearDataPool();

    // The construction light: ambient and GL_LIGHT0 from the display settings, a point light
    // at the eye in perspective views, else a head light far along the eye's z axis.
    void ApplyLight();
    // Two-sided lighting off, face culling on, GL_LIGHT0 and GL_LIGHT1 off.
    void TurnOffLight();

    // Caps and section lines of the view's clip planes for the current list, drawn by the
    // display interface's renderer of mode 10; nothing when there is none or its capping is
    // off. The second form names the GL draw buffers of the cap and the line pass (used when
    // both count and array are given).
    void ShowCrossSection(bool caps, bool lines);
    void ShowCrossSection(bool caps, int nCapBuffers, unsigned* capBuffers, bool lines,
                          int nLineBuffers, unsigned* lineBuffers);

    // Where the segment p0 p1 meets the plane: false when it is parallel (within Tight) or the
    // crossing lies outside the segment; else out and its parameter t.
    static bool ClippingPlaneIntersection(ZRPoint4D& p0, ZRPoint4D& p1, const ZRPlane& plane,
                                          ZRPoint4D& out, double& t);
    // Clips a world segment in place to the view's clip planes (inside: ax + by + cz + d >= 0);
    // false, points unchanged, when nothing is left.
    bool CustomPlaneClipping(ZRPoint4D& p0, ZRPoint4D& p1) const;
    // Clips a clip-space segment in place to -w <= x, y, z <= w; false when nothing is left.
    static bool ViewVolumeClipping(ZRPoint4D& p0, ZRPoint4D& p1);
    // Clips a device-coordinate segment in place to [-1, 1]^2, or to the view's scissor
    // rectangle when it is on; false when nothing is left.
    bool ViewRectangleClipping(ZRPoint3D& p0, ZRPoint3D& p1) const;

    // Nodes sorted for drawing group by group; shared by every renderer.
    static std::vector<ZRBaseNode*> s_cSolidNodes;
    static std::vector<ZRBaseNode*> s_cTransparentNodes;
    static std::vector<ZRBaseNode*> s_cNoClipNodes;
    static std::vector<ZRBaseNode*> s_cNoHleNodes;
    static std::vector<ZRTransformNode*> s_cLaminaOffsetNodes;

protected:
    // Hidden nodes (their fade finished), nodes of another view filter and, in axonometric
    // views while walls hide automatically, hidden walls are left out.
    bool CheckNodeVisibility(ZRBaseNode* node);

    ZRViewInfo* m_pViewInfo = nullptr;
    ZRDisplayInterface* m_pDisplayInterface = nullptr;
    ZRModmat* m_pMatrix = nullptr;
    bool m_bVisibilityCheck = true;
    bool m_bEnumerating = false;
    ZR_GLDRAW_MODE m_eDrawMode = 3;
    ZRNodeList* m_pNodeList = nullptr;
    bool m_bLightDirty = true;
    bool m_bSceneDirty = true;
    int m_nRenderPass = -1;
    int m_nAntiAliasPasses = 0;
    int m_nCurrentAntiAliasPass = -1;
    ZRPoint3D m_Points[3];
    bool m_bInitialized = false;
    ZRNodeList* m_pBatchList = nullptr;
};
