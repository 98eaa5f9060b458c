// The renderer of render mode 15, which computes a view's hidden-line picture as 2D vector
// lines per scene object, with the section lines of the view's clip planes, for 2D and DXF
// output.
#pragma once

#include "HLRSegment.h"
#include "ParallelPixelLoops.h"
#include "SegmentGrid.h"
#include "ZRColor.h"
#include "ZRDisplayExport.h"
#include "ZREnumeratorEx.h"
#include "ZRModmat.h"

#include <deque>
#include <map>
#include <vector>

class ZRBaseNode;
class ZRDisplayInterface;
class ZRLineStorage;
class ZRLooseLineNode;
class ZRNodeList;
class ZRPoint4D;
class ZRSolidNode;
class ZRTransformNode;
class ZRViewInfo;
struct RaytraceTriangle;

// Every edge of the visible solid and loose-line nodes is projected, cut where it crosses
// other edges on screen (only the one behind is cut, unless they meet in space), and each
// piece is found visible or hidden by a ray from its midpoint towards the eye through the
// scene's triangles (the ray-tracing scene of the styled-renderer base, with the caps of the
// clip planes added). The lines go into the caller's ZRLineStorage, per placement in a visible
// and a hidden set.
//
// An exporting caller sets m_pLineStorage and the three flags, lets the view draw in this
// mode, calls Finalize on the storage, reads it and sets m_pLineStorage back to null; the
// storage stays the caller's. A computed result stays valid across frames until the view
// asks for it to be discarded (ZRViewInfo::IsDiscardResultAtStart after a change, or
// IsDiscardResultAtEnd); while it is valid, a frame neither computes nor outputs anything.
// While the edges are extracted the view is in render mode 0 (m_bAllEdges) or 1, so that the
// edges pick their shown set; every way out of a frame puts it back to 15.
//
// Runs on the thread that owns the view's context, except the visibility test, which runs
// on the default OpenMP team (TestEdgeVisibility).
class ZRDISPLAY_API ZRHybridHiddenLineEnumerator : public ZREnumeratorEx
{
public:
    static constexpr int kParameterVersion = 730003;
    static constexpr const char* kSettingsKey = "Velmora\\Settings\\Display\\HybridHLR";
    static constexpr const char* kDisplayKey = "Velmora\\Settings\\Display";
    // The progress text of a computation and the message shown, with the stage, when memory
    // runs out.
    static constexpr unsigned kProgressText = 3910;
    static constexpr unsigned kOutOfMemoryMessage = 4150;
    // The passes of TraverseList.
    enum Pass : int
    {
        PassScene = 0,   // the scene's triangles and their grid
        PassOutput = 11, // the lines into the storage
        PassLines = 16,  // sections and caps, edges, crossings, cutting, visibility
    };
    // What the edge hooks do (m_nEdgePass): the node draws its edges its own way, draws them
    // in identification colours, or hands them over as segments.
    enum EdgeMode : int
    {
        EdgesDraw = 0,
        EdgesIds = 1,
        EdgesExtract = 2,
    };
    // The stages that the out-of-memory message names.
    enum Stage : int
    {
        StageSetUp = 200,
        StageSections = 201,
        StageExtraction = 202,
        StageCrossings = 203,
        StageSplitting = 204,
        StageVisibility = 205,
        StageOutput = 206,
    };

    explicit ZRHybridHiddenLineEnumerator(ZRDisplayInterface* di);
    ~ZRHybridHiddenLineEnumerator() override;

    // The base's initialisation (always supported).
    void Initialize() override;
    // "ParameterVersion" under kSettingsKey: any value but 730003 deletes that key and writes
    // 730003. Then "CappingEnable", "CappingLineColor" and "CappingLineWidth" under
    // kDisplayKey, each with the member as default and written back when missing.
    void ReadSettings() override;
    void Terminate() override;
    // The base's set-up and the settings; the result is dropped when the view asks for it
    // after a change (or off screen); the grid is sized to the image and the matrices taken;
    // the view goes to render mode 0 or 1.
    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    // The base's close; the result is dropped when the view asks for it at the end of every
    // frame; the view goes back to render mode 15.
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    using ZREnumerator::Enumerate;
    // One frame: unless the result is valid, passes 0, 16 and 11 behind a progress bar that
    // can be cancelled (a cancelled computation stays invalid and outputs nothing). Running
    // out of memory shows message 4150 with the stage, drops what was computed and puts the
    // view back to render mode 15.
    void Enumerate() override;
    using ZREnumerator::TraverseList;
    void TraverseList(ZRNodeList* list, int pass) override;
    // The edge hooks, by m_nEdgePass (EdgeMode); always true.
    bool DrawSolidNodeEdge(ZRSolidNode* solid, ZRViewInfo* view,
                           ZRTransformNode* placement) override;
    bool DrawLooseLineNodeEdge(ZRLooseLineNode* lines, ZRViewInfo* view,
                               ZRTransformNode* placement) override;
    // Vectors are disabled while enable is false; nothing reads it.
    void EnableVectors(bool enable) override { m_bVectorsDisabled = !enable; }
    // Empties the ray-tracing scene, the grid and the segments; the result becomes invalid.
    void ClearSceneCache() override;

    bool IsVectorRenderer() override { return true; }
    bool IsBitmapRenderer() override { return false; }
    bool IsSupported() override { return true; }
    bool IsDrawBackground() override { return true; }
    bool IsSlowRenderer() override { return true; }
    bool IsPresentationRenderer() override { return false; }

    bool IsResultValid() const { return m_bResultValid; }
    bool IsVectorsDisabled() const { return m_bVectorsDisabled; }
    bool IsCappingEnabled() const { return m_bCappingEnable; }
    const ZRColor& GetCappingLineColor() const { return m_CappingLineColor; }
    double GetCappingLineWidth() const { return m_dCappingLineWidth; }
    int GetParameterVersion() const { return m_nParameterVersion; }
    const std::deque<lumo::HLRSegment>& GetSegments() const { return m_Segments; }
    const SegmentGrid& GetGrid() const { return m_Grid; }
    const ZRModmat& GetViewProjection() const { return m_ViewProjection; }
    // Segments found visible by a ray in the last visibility pass.
    long long GetVisibleCount() const { return m_nVisibleCount; }

    // Output; nothing is output while null. Not owned.
    ZRLineStorage* m_pLineStorage = nullptr;
    // Every segment counts as visible: no crossings, no rays.
    bool m_bNoHiddenLineRemoval = false;
    // Only visible segments are output.
    bool m_bVisibleOnly = false;
    // Soft edges and profile edges off the silhouette are extracted too.
    bool m_bAllEdges = false;

protected:
    friend void TestEdgeVisibility(std::vector<lumo::HLRSegment*>& segments,
                                   const ZRModmat& inverse,
                                   ZRHybridHiddenLineEnumerator& renderer);

    // The steps of a computation, in order.
    // Empties the ray-tracing scene (ClearSampleCaches), the grid, the work vector and the
    // segments; the result becomes invalid.
    void ResetResult();
    // The root grid for the captured image; the captured matrices and their product.
    void PrepareFrame();
    // Section segments and caps of the list's cut solids (pass 16, first step).
    void AddSectionsAndCaps(ZRNodeList* list);
    // The sections and caps of one placement of a solid.
    void AddSectionsAndCaps(ZRTransformNode* placement, ZRSolidNode* solid);
    // Every visible node of the list draws its edges through the hooks (pass 16, second
    // step); false when the progress was cancelled.
    bool ExtractEdges(ZRNodeList* list);
    // The work vector's edges (node coordinates) placed, clipped and projected into segments.
    void AddExtractedSegments(ZRTransformNode* placement);
    // A world segment clipped (to the view's clip planes when clip is set), projected and
    // entered; with lengthTest only when its screen length exceeds Medium.
    void AddWorldSegment(const ZRPoint3D& a, const ZRPoint3D& b, unsigned id,
                         ZRTransformNode* node, bool clip, bool lengthTest);
    // Duplicates and crossings per leaf cell of the grid.
    void ComputeCrossings();
    // Splits pruned, and every active segment with splits replaced by its pieces.
    void SplitSegments();
    // TestEdgeVisibility over the active segments.
    void ComputeVisibility();
    // The active segments into the line storage (pass 11).
    void OutputSegments();
    // The device point in the view's reference window.
    ZRPoint2D ToReferenceWindow(double x, double y) const;
    // The view's render mode, with its notification when it changes.
    void SetViewRenderMode(int mode);
    // What running out of memory leaves: the message, no result, the view in mode 15.
    void AbortFrame();

    int m_nParameterVersion = kParameterVersion;
    bool m_bVectorsDisabled = false;
    bool m_bResultValid = false;
    bool m_bCappingEnable = true;
    ZRColor m_CappingLineColor{1.0f, 0.0f, 0.0f, 0.0f};
    double m_dCappingLineWidth = 5.0;
    ZRModmat m_ModelView;
    ZRModmat m_Projection;
    // Model-view times projection (row vectors): world to clip coordinates.
    ZRModmat m_ViewProjection;
    // Edges extracted from one node, or section segments of one plane.
    std::vector<lumo::HLRSegment> m_WorkSegments;
    // All segments of the frame; a deque keeps each where it is while more are appended, so
    // that the grid can hold their addresses. Cut segments stay, inactive.
    std::deque<lumo::HLRSegment> m_Segments;
    SegmentGrid m_Grid;
    long long m_nVisibleCount = 0;
    // The progress bar of the running computation was cancelled.
    bool m_bCancelled = false;
    // The triangles of each placement in the scene, gathered once per computation.
    std::map<const ZRTransformNode*, std::vector<const RaytraceTriangle*>> m_TrianglesByNode;
    bool m_bTrianglesGathered = false;
};
