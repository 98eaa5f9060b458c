// ZRSnapManager: the tool manager's snap manager, which finds the point the cursor means for
// the input tools.
//
// Overview. The snap manager is the pick factory of the display: a query runs the display's
// pick around the cursor with the snap manager as factory, and the pick (and every tool on the
// stack, through the same callbacks) hands it vertices, edges, objects and faces; the callbacks
// keep only the nearest candidates. GetSnappedPoint tries the active snap modes in a fixed
// order (handle, vertex, tool point, midpoint, edge, intersection, end distance,
// perpendicular foot, grid) and keeps the candidate nearest to the cursor in view
// coordinates; earlier kinds win ties. Plan and front views get planar results (on the
// working plane); axonometric views keep the depth of the model. Perspective views never
// snap. The snap ribbon tab is shown while input tools with the snap-tab option run
// (InitializeSnapToolBar / RestoreSnapToolBar, nested).
//
// Sources: ZRSnapManager.cpp (modes, ribbon tab, GetSnappedPoint), ZRSnapManagerPick.cpp (the
// pick callbacks and the point, edge, intersection and object queries), ZRSnapManagerGrid.cpp
// (the grid query).
#pragma once

#include "GdiObjects.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRSelectionEnumerator.h"
#include "ZRUIMSExport.h"

#include <vector>

class CBCGPRibbonCategory;
class ZREntity;
class ZRProcManager;
class ZRViewInfo;

// Selection modes of the display (0 none, 1 automatic, 2 to 4 objects, 5 faces, 6 edges,
// 7 points).
typedef int SELECTION_MODE;

// Snap modes (bits of GetSnapModes).
constexpr DWORD SNAP_HANDLE = 0x1;
constexpr DWORD SNAP_VERTEX = 0x2;
constexpr DWORD SNAP_EDGE = 0x4;
constexpr DWORD SNAP_MIDPOINT = 0x8;
constexpr DWORD SNAP_ENDDISTANCE = 0x10;
constexpr DWORD SNAP_INTERSECTION = 0x20;
constexpr DWORD SNAP_PERPENDICULAR = 0x40;
constexpr DWORD SNAP_GRID = 0x800;
constexpr DWORD SNAP_PROCESS = 0x1000;
// Flags of a snapped point besides its mode bit: it has the depth of the model, or it lies in
// the view plane.
constexpr DWORD SNAP_FLAG_PLANAR = 0x4000;
constexpr DWORD SNAP_FLAG_3D = 0x8000;

// Snap cursors (resources of the main program's resource library, found through the
// resource search): model-depth kinds and their planar counterparts.
constexpr UINT SNAP_CURSOR_EDGE = 2486;
constexpr UINT SNAP_CURSOR_VERTEX = 2487;
constexpr UINT SNAP_CURSOR_ENDDISTANCE = 2488;
constexpr UINT SNAP_CURSOR_HANDLE = 2490;
constexpr UINT SNAP_CURSOR_MIDPOINT = 2492;
constexpr UINT SNAP_CURSOR_PROCESS = 2494;
constexpr UINT SNAP_CURSOR_EDGE_PLANAR = 2501;
constexpr UINT SNAP_CURSOR_VERTEX_PLANAR = 2502;
constexpr UINT SNAP_CURSOR_ENDDISTANCE_PLANAR = 2503;
constexpr UINT SNAP_CURSOR_GRID = 2504;
constexpr UINT SNAP_CURSOR_HANDLE_PLANAR = 2505;
constexpr UINT SNAP_CURSOR_INTERSECTION = 2506;
constexpr UINT SNAP_CURSOR_MIDPOINT_PLANAR = 2507;
constexpr UINT SNAP_CURSOR_PERPENDICULAR = 2508;
constexpr UINT SNAP_CURSOR_PROCESS_PLANAR = 2509;

// The ribbon's snap tab: shown as category 11 with the context categories 33312.
constexpr int SNAP_RIBBON_CATEGORY = 11;
constexpr UINT SNAP_RIBBON_CONTEXT = 33312;

// Made and deleted by its tool manager, which it keeps as its owner. Everything runs on the
// user-interface thread.
class ZRUIMS_API ZRSnapManager : public ZRBaseSelFactory
{
public:
    // Set from the main program's distance dialog together with SNAP_ENDDISTANCE.
    static double s_EndpointDistance;

    explicit ZRSnapManager(ZRProcManager* owner = nullptr);
    ZRSnapManager(const ZRSnapManager&) = delete;
    ZRSnapManager& operator=(const ZRSnapManager&) = delete;
    ~ZRSnapManager() override;

    ZRProcManager* ProcManager() const { return m_pProcManager; }

    // --- Pick callbacks (the display's pick and the tools' own snap points); each answers
    // null: the snap manager builds no selection nodes.
    // Keeps the point when it is not farther from the cursor's world point than the candidate.
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool all) override;
    // Keeps the nearest edge (or, while collecting for an intersection, the two nearest).
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool all) override;
    // Stores the node's entity while the caller's array has room.
    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool all) override;
    // Collects the node's entity and the face's plane.
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool all) override;

    // --- Snap modes
    DWORD GetSnapModes() const { return m_dwSnapModes; }
    void SetSnapModes(DWORD modes) { m_dwSnapModes = modes; }
    void EnableSnapMode(DWORD bits) { m_dwSnapModes |= bits; }
    void DisableSnapMode(DWORD bits) { m_dwSnapModes &= ~bits; }
    DWORD GetSnapToolbarModes() const { return m_dwSnapToolbarModes; }
    void SetSnapToolbarModes(DWORD modes) { m_dwSnapToolbarModes = modes; }
    // Whether any of the bits is offered by the snap tab.
    bool IsSnapToolbarModeEnabled(DWORD bits) const { return (m_dwSnapToolbarModes & bits) != 0; }
    // The setting "Mask" under "Velmora\Settings\Snap" (1, written back, when missing).
    static DWORD GetPermanentSnapModes();

    // --- The snap ribbon tab
    // Answers the current modes and switches to the permanent ones; the first (not nested)
    // call remembers the ribbon's active category and shows the snap tab.
    DWORD InitializeSnapToolBar();
    // Takes the given modes; the last matching call hides the snap tab, activates the
    // remembered category again and gives the current view the arrow cursor.
    void RestoreSnapToolBar(DWORD modes);
    int GetSnapToolbarLevel() const { return m_nSnapToolbarLevel; }

    // --- Queries
    // The snap of the cursor (screen: window pixels of the top tool's view): true with the
    // snapped view and world point and the kind's cursor; false with a null cursor when
    // nothing snapped. With modes 0, without a top tool with a view, or in a perspective view
    // the answer is false at once and the snapped state stays as it was.
    bool GetSnappedPoint(const ZRPoint2D& screen, ZRPoint2D& view, ZRPoint3D& world, HICON& cursor);
    // Forgets the snapped point and gives the current view the saved cursor (the arrow when
    // none); nothing when nothing is snapped.
    void ClearSnappedPoint();
    // The nearest picked point of the layer (and of the tools).
    bool GetNearPoint(ZRViewInfo* vi, const ZRPoint2D& screen, const char* layer, ZRPoint2D& view,
                      ZRPoint3D& world);
    // The nearest picked edge of the layer (and of the tools) with the cursor's foot on its
    // line.
    bool GetNearLine(ZRViewInfo* vi, const ZRPoint2D& screen, const char* layer, ZRPoint2D& view,
                     ZRPoint3D& world, ZRLine2D& line2D, ZRLine3D& line3D);
    // The intersection of the two nearest edges within the aperture of the cursor.
    bool GetNearIntersection(ZRViewInfo* vi, const ZRPoint2D& screen, const char* layer,
                             ZRPoint2D& view, ZRPoint3D& world);
    // The nearest grid point within the aperture of the cursor, inside the workspace.
    bool GetNearGrid(ZRViewInfo* vi, const ZRPoint2D& screen, ZRPoint2D& view, ZRPoint3D& world);
    // Entities of the objects under the cursor (at most max), picked on "DefaultLayer" in the
    // selection mode.
    bool GetNearObject(ZRViewInfo* vi, const ZRPoint2D& screen, const char* layer,
                       ZREntity** entities, int max, int& count, SELECTION_MODE mode);
    // Entities of the faces under the cursor (picked on "DefaultLayer"), with the faces'
    // planes and where the cursor's view line meets each plane (GMath::Infinity3D for a
    // parallel plane); false for a null entity vector.
    bool GetNearObject(ZRViewInfo* vi, const ZRPoint2D& screen, const char* layer,
                       std::vector<ZREntity*>* entities, std::vector<ZRPlane>* planes,
                       std::vector<ZRPoint3D>* points, bool several);

    // --- The current snapped point: construction tools that compute a point themselves
    // write it here with a flag word of their own, so that the next input tool sees it.
    // The last point a point tool accepted (world).
    ZRPoint3D m_ptLastPoint;
    // Mode bit and depth flag of the snapped point; 0 when none.
    DWORD m_dwSnapped = 0;
    // The snapped point, or the cursor's when nothing snapped.
    ZRPoint3D m_ptSnapWorld;
    ZRPoint2D m_ptSnapView;
    ZRPoint2D m_ptSnapScreen;

    // The cursor ClearSnappedPoint restores (null: the arrow).
    void SetSavedCursor(HICON cursor) { m_hSavedCursor = cursor; }
    HICON GetSavedCursor() const { return m_hSavedCursor; }

private:
    // Starts a query in the view: the cursor's view and world points that the callbacks
    // measure against.
    void BeginQuery(ZRViewInfo* vi, const ZRPoint2D& screen);
    // Runs the pick of the layer in the selection mode, then asks the tools for their points
    // (mode 7) or edges.
    void PickCandidates(ZRViewInfo* vi, const ZRPoint2D& screen, const char* layer,
                        SELECTION_MODE mode);
    // The view in which edges get their view lines: the running query's, else the top tool's.
    ZRViewInfo* EdgeView() const;
    // The edge callback's two ways of keeping candidates.
    void KeepNearestEdge(const ZRLine2D& line2D, const ZRLine3D& line3D);
    void KeepTwoNearestEdges(const ZRLine2D& line2D, const ZRLine3D& line3D);
    void ClearEdges();

    ZRProcManager* m_pProcManager;
    const ZRPoint3D* m_pLine1 = nullptr;
    const ZRPoint3D* m_pLine2 = nullptr;
    ZRLine2D m_line2D1;
    ZRLine2D m_line2D2;
    ZRLine3D m_line3D1;
    ZRLine3D m_line3D2;
    bool m_bIntersect = false;
    const ZRPoint3D* m_pPoint = nullptr;
    ZRPoint3D m_ptPoint;
    ZREntity** m_ppEntities = nullptr;
    int m_nMaxEntities = 0;
    int m_nEntities = 0;
    std::vector<ZREntity*>* m_pEntities = nullptr;
    std::vector<ZRPlane>* m_pPlanes = nullptr;
    std::vector<ZRPoint3D>* m_pPoints = nullptr;
    int m_nSnapToolbarLevel = 0;
    DWORD m_dwSnapModes = 0;
    DWORD m_dwSnapToolbarModes = 0xFFFF;
    CBCGPRibbonCategory* m_pSavedCategory = nullptr;
    HICON m_hSavedCursor = nullptr;
    // The running query's view and cursor (view and working-plane world point).
    ZRViewInfo* m_pQueryView = nullptr;
    ZRPoint2D m_ptCursorView;
    ZRPoint3D m_ptCursorWorld;
};
