// ZRBaseDocument: the base of the programs' documents: the overlays of the tools drawn into the
// views, the repaint of all views, the rectangle zoom commands and the hooks through which the
// libraries reach the main program's documents.
#pragma once

#include "CDocument.h"
#include "ZRObserver.h"
#include "ZRSelectionChangeNotifier.h"
#include "ZRUIMSExport.h"

#include <list>
#include <vector>

template <class TYPE, class ARG_TYPE> class CArray;
class CCmdUI;
class CPtrArray;
template <class BASE_CLASS, class TYPE> class CTypedPtrArray;
class ZRAxonoRotationModifier;
class ZRBaseView;
class ZRComposerView;
class ZRCube;
class ZRDisplayInterface;
class ZRDrawBase;
class ZRDrawCamera;
class ZRDrawCameraHighlighted;
class ZRDrawConstPlane;
class ZRDrawDebug;
class ZRDrawFront;
class ZRDrawFrontHighlighted;
class ZRDrawGrid;
class ZRDrawMaterialSelection;
class ZRDrawTilingOrigin;
class ZRDrawWorkSpace;
class ZRDrawWorkSpaceHighlighted;
class ZRMPolyline;
class ZRModel;
class ZRObject;
class ZRPickFaceInfo;
class ZRPlane;
class ZRPoint3D;
class ZRRect;
class ZRSelectList;
class ZRString;
class ZRSunModifier;
class ZRViewInfo;
class ZRWorkSpaceObject;

// How a pick selects: 1 top-level objects, 2 sub-objects reached through user groups.
enum ESelectionType : int;

// A document. The hooks of the base do nothing and answer false, null or 0; the main program's
// documents implement them. The overlay list has the tools' contract: adding moves an overlay
// to the end, removing deletes a managed one, and the document deletes the managed overlays
// still listed when it goes. The overlay slots are filled, listed and deleted by the main
// program's documents.
class ZRUIMS_API ZRBaseDocument : public CDocument, public ZRSelectionChangeNotifier
{
    DECLARE_DYNCREATE(ZRBaseDocument)

public:
    ZRBaseDocument();
    ~ZRBaseDocument() override;

    // --- Framework document: nothing is stored by the base; a new document is the
    // framework's, answered as 0 or 1.
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The selection of the scene changed; the base does nothing.
    void NotifySelectionChanged() override;

    // --- Hooks of the main program's documents, in slot order
    virtual bool IsCommandEnabled(unsigned int command);
    virtual ZRDisplayInterface* DisplayInterface();
    virtual ZRModel* Model();
    virtual ZRBaseView* PlanView();
    virtual ZRBaseView* FrontView();
    virtual ZRBaseView* AxonoView();
    virtual ZRBaseView* PerspView();
    virtual ZRBaseView* SideView();
    virtual ZRComposerView* ComposerView();
    // Shows and activates the view of a view command (32904 plan, 32905 axonometric, 32906
    // front, 32907 perspective, 32908 side).
    virtual void ActivateView(unsigned int command);
    virtual void DeactivatePerspView();
    virtual void AddUndoState(const char* label, const char* command);
    virtual void CloseUndoState();
    virtual bool DoReplace(ZRObject* object);
    // Replaces by the object of catalogue, file and name.
    virtual bool DoReplace(const ZRString& catalog, const ZRString& file, const ZRString& name);
    virtual void AddObjectHelper(ZRObject* object);
    virtual void NotifyObjectList(ZRObject* object, EObserverCode code);
    virtual void NotifyHiddenObjectsChanged(ZRObject* object);
    virtual bool GetWorkSpaceVolume(ZRCube& volume) const;
    // The rectangle a view shows first (the active work space in the view's coordinates).
    virtual bool GetWorkSpaceViewRect(ZRViewInfo* vi, ZRRect& out) const;
    virtual void UpdateBacksideVisibility(double a, double b);
    // True only in the object-editor document.
    virtual bool IsEditorDoc();
    virtual ZRObject* GetEditObject();
    virtual void SetTilingMode(bool on);
    virtual bool IsTilingMode();
    virtual bool GetValueSet(const ZRString& a, const ZRString& b,
                             CArray<ZRString, const char*>& values);
    virtual ZRObject* CreateGroup(const ZRString& name);
    virtual bool HasGlobalVar(const ZRString& a, const ZRString& b);
    virtual bool GetGlobalVar(const ZRString& a, const ZRString& b, ZRString& value);
    virtual void UpdateSizeLabels();
    virtual ZRObject* LoadObject(const ZRString& catalog, const ZRString& file,
                                 const ZRString& name, ZRPoint3D* at, bool a, bool b);
    virtual ZRObject* InsertObject(ZRObject* object, ZRPoint3D* at, bool a, bool b);
    virtual void ObjectStore(ZRObject* object);
    virtual bool ObjectLoadDlg(ZRString& a, ZRString& b, ZRString& c);
    virtual bool ExamineObject(ZRString& a, ZRString& b, ZRString& c);
    // Lets the user pick faces and gives their outlines.
    virtual bool PickFaceProc(std::vector<ZRMPolyline>& outlines,
                              CTypedPtrArray<CPtrArray, ZRPickFaceInfo*>* faces);
    // Lets the user pick a face and gives its plane and its box in world coordinates.
    virtual bool BasePlaneProc(ZRPlane& plane, ZRCube& box);
    virtual ESelectionType GetSelectionType();
    virtual void SetSelectionType(ESelectionType type);
    virtual void CreateIntelligentObject(const ZRString& a, const ZRString& b, int n);
    virtual void UpdateIntelligentObjects(const ZRString& a, int n, bool b);
    virtual void CollectIntelligentObjects(const ZRString& a, ZRSelectList& list, bool b);
    virtual bool DebugCheckObjectIntegrity(ZRObject* object, ZRModel* model);
    virtual bool CheckForIntelligence(ZRSelectList* list);
    virtual bool SomeObjectsHidden();
    virtual bool CheckForHiddenObjects();
    virtual bool DisplayContextSensitiveMenu();
    // Draws the overlays that belong in the view, in list order: those with the bit of its
    // type (0x10000 plan, 0x8000 front, 0x4000 axonometric, 0x2000 perspective) and, in the
    // application's active view, those with 0x20000. A view information that collects overlay
    // types gets the type bits of every overlay, drawn or not. Nothing for a view without view
    // information.
    virtual void DrawSynchronously(ZRBaseView* view);

    // --- Overlays
    // Null is ignored; an overlay listed already moves to the end.
    void AddDrawObject(ZRDrawBase* draw);
    // Takes the overlay out of the list; a managed one is deleted and the pointer cleared.
    void RemoveDrawObject(ZRDrawBase*& draw);
    // The same without clearing the caller's pointer (taken by const reference so that a
    // modifiable pointer picks the overload above).
    void RemoveDrawObject(ZRDrawBase* const& draw);
    bool IsDrawObjectActive(ZRDrawBase* draw) const;
    const std::list<ZRDrawBase*>& GetDrawObjects() const { return m_lstDrawObjects; }

    // Repaints every view of the document but the sender at once (whole client area, with
    // erase); the hints are not used and no view's OnUpdate is called.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHintObject = nullptr);

    // --- Members
    ZRWorkSpaceObject* WorkSpace() const { return m_pWorkSpace; }
    void SetWorkSpace(ZRWorkSpaceObject* workSpace) { m_pWorkSpace = workSpace; }
    ZRDrawMaterialSelection* GetDrawMaterialSelection() const { return m_pDrawMaterialSelection; }
    // The grid overlay, faded in and out per view by the input tools.
    virtual ZRDrawGrid* GetDrawGrid() { return m_pDrawGrid; }
    // True while the main program closes the document; views do no layout work then.
    bool IsClosing() const { return m_bClosing; }

    // --- Commands: the rectangle zooms of the active view, 32903 with a margin, 32923 clipped.
    void OnZoomWindow();
    void OnZoomClipped();
    void OnUpdateZoomWindow(CCmdUI* pCmdUI);
    void OnUpdateZoomClipped(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

    // Runs the rectangle zoom tool for the command and zooms the active view when the tool
    // was confirmed.
    void RunRectangleZoom(UINT command);

    ZRWorkSpaceObject* m_pWorkSpace = nullptr;
    ZRDrawCamera* m_pDrawCamera = nullptr;
    ZRDrawCameraHighlighted* m_pDrawCameraHighlighted = nullptr;
    ZRDrawFront* m_pDrawFront = nullptr;
    ZRDrawFrontHighlighted* m_pDrawFrontHighlighted = nullptr;
    ZRDrawWorkSpace* m_pDrawWorkSpace = nullptr;
    ZRDrawWorkSpaceHighlighted* m_pDrawWorkSpaceHighlighted = nullptr;
    ZRDrawGrid* m_pDrawGrid = nullptr;
    ZRDrawConstPlane* m_pDrawConstPlane = nullptr;
    ZRDrawTilingOrigin* m_pDrawTilingOrigin = nullptr;
    ZRDrawMaterialSelection* m_pDrawMaterialSelection = nullptr;
    ZRDrawBase* m_pDrawEditorOrigin = nullptr;
    ZRDrawBase* m_pDrawEditorCoordSystem = nullptr;
    ZRAxonoRotationModifier* m_pAxonoRotationModifier = nullptr;
    ZRDrawDebug* m_pDrawDebug = nullptr;
    ZRSunModifier* m_pSunModifier = nullptr;
    bool m_bClosing = false;
    std::list<ZRDrawBase*> m_lstDrawObjects;
};
