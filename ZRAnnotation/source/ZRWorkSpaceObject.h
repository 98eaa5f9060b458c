// ZRWorkSpaceObject, the box-shaped working volume of a scene: its size, views, named lists of
// fronts and cameras, camera path and tiling origin; and ActiveWorkSpace.
#pragma once

#include "ZRAnnotationObject.h"
#include "ZRAnnotationExport.h"
#include "ZRPoint3D.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ZRAngle;
class ZRBaseDocument;
class ZRBaseSelFactory;
class ZRBaseView;
class ZRCameraObject;
class ZRDisplayInterface;
class ZRFastList;
class ZRFrontObject;
class ZRLine3D;
class ZRMBaseWallObject;
class ZRPlane;
class ZRPoint2D;
class ZRPoint4D;
class ZRRect;
class ZRViewInfo;
class ZRWorkSpaceNode;
struct ZRWallForAutoHide;

// The box spans the object's local (0, 0, 0) to the work size; its bottom lies at the
// location's z. The work space owns the annotations of its lists ("FrontAnnotation" and
// "CameraAnnotation"); the first of a list is the active one. The camera path refers to cameras
// of the camera list.
class ZRANNOTATION_API ZRWorkSpaceObject : public ZRAnnotationObject
{
    DECLARE_SERIAL(ZRWorkSpaceObject)

public:
    static constexpr const char* CollectionName = "ZRWorkSpaceObject";
    static constexpr const char* FrontList = "FrontAnnotation";
    static constexpr const char* CameraList = "CameraAnnotation";
    static constexpr const char* LayerName = "Annotations";
    // Command sent to the main window after a change of the lists or the active annotation.
    static constexpr unsigned RefreshListsCommand = 33013;
    // String resources of the names of new fronts and work spaces.
    static constexpr unsigned FrontNameResource = 3762;
    static constexpr unsigned WorkSpaceNameResource = 3768;
    // Largest count of fronts or cameras read from a file.
    static constexpr int MaxStoredAnnotations = 1000;

    // Class-wide settings, set by the application.
    static ZRPoint3D s_cDefWorkSize;
    static double s_dDefAxonoXAngle;
    static double s_dDefAxonoZAngle;
    static bool s_bShowTilingOrigin;
    static bool s_bForceShowTilingOrigin;

    ZRWorkSpaceObject();
    explicit ZRWorkSpaceObject(ZREntity* parent);
    // Takes over the source's document, views, size, construction-plane distance, path flag and
    // tiling origin, with a duplicate of its entity; not its fronts, cameras or path.
    ZRWorkSpaceObject(ZREntity* parent, const ZRWorkSpaceObject* source);
    // A new work space of the model at the origin, axonometric centre the box's centre.
    ZRWorkSpaceObject(ZRModel* model, ZREntity* parent, ZRBaseDocument* document,
                      const ZRPoint3D& workSize, ZRBaseView* plan, ZRBaseView* front,
                      ZRBaseView* axono, ZRBaseView* persp, ZRBaseView* side);
    // Unlinks and deletes every annotation of its lists.
    ~ZRWorkSpaceObject() override;
    ZRWorkSpaceObject(const ZRWorkSpaceObject&) = delete;
    ZRWorkSpaceObject& operator=(const ZRWorkSpaceObject&) = delete;

    int GetSize() const override;
    using ZRAnnotationObject::Duplicate;
    ZREntity* Duplicate(ZREntity* parent, bool deep) const override;
    void SaveProperties() override;
    void ReadProperties() override;
    // The cube from the location to the location plus the work size.
    const ZRCube& CalcExtents() override;
    // Its own node (hidden, in the layer "Annotations"), then the fronts' and cameras'.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  bool force) override;
    void LocalSave(ZRPropertyColl& coll) override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;

    // --- Views
    void InitViews(ZRBaseDocument* document, ZRBaseView* plan, ZRBaseView* front, ZRBaseView* axono,
                   ZRBaseView* persp, ZRBaseView* side);
    ZRBaseDocument* Doc() const { return m_pDoc; }
    ZRBaseView* PlanView() const { return m_pPlanView; }
    ZRBaseView* FrontView() const { return m_pFrontView; }
    ZRBaseView* AxonoView() const { return m_pAxonoView; }
    ZRBaseView* PerspView() const { return m_pPerspView; }
    ZRBaseView* SideView() const { return m_pSideView; }
    bool IsSideView(ZRBaseView* view) const { return view == m_pSideView; }
    bool IsSideView(ZRViewInfo* view) const;
    // The view of InitViews whose view state is info (for callers that hold the state, such as
    // the document's work-space rectangle), or null.
    ZRBaseView* ViewOf(const ZRViewInfo* info) const;
    int32_t PlanViewID() const { return m_nPlanViewID; }
    int32_t AxonoViewID() const { return m_nAxonoViewID; }
    bool IsClipping() const { return m_bClipping; }
    void UseClipping(bool on) { m_bClipping = on; }
    double CPlaneDist() const { return m_dCPlaneDist; }
    double AxonoXAngle() const { return m_dAxonoXAngle; }
    double AxonoZAngle() const { return m_dAxonoZAngle; }
    const ZRPoint3D& AxonoCenter() const { return m_cAxonoCenter; }

    // --- Size and points (world coordinates through the object's transform)
    const ZRPoint3D& WorkSize() const { return m_cWorkSize; }
    // Each component raised to at least 1e-7.
    void SetWorkSize(const ZRPoint3D& size);
    // Stores the four values unchanged.
    void SetValues(const ZRPoint3D& size, double xAngle, double zAngle, double cPlaneDist);
    ZRPoint3D GetCenter() const;
    void GetCenter(ZRPoint3D& centre) const { centre = GetCenter(); }
    ZRPoint3D GetCenterLeft() const;
    ZRPoint3D GetCenterRight() const;
    ZRPoint3D GetCenterFront() const;
    ZRPoint3D GetCenterBack() const;
    ZRPoint3D GetCenterBottom() const;
    ZRPoint3D GetCenterTop() const;
    void QuadPoints(ZRPoint3D points[4]) const;
    void CubePoints(ZRPoint3D points[8]) const;
    // Half the length of the work-size vector.
    double GetSunModifierRadius() const;
    // Unit vectors opposite to the local y, x and z axes.
    ZRPoint3D GetViewVector() const;
    ZRPoint3D GetRightVector() const;
    ZRPoint3D GetUpVector() const;
    // The six planes of the box, normals inwards (a section front sets top and bottom).
    void CreateClipPlanes(ZRPlane planes[6], ZRPoint4D equations[6], double bottomOffset,
                          const ZRFrontObject* front) const;

    // --- View operations. A view argument is compared by identity with the views of
    // InitViews (null included): the front and side views take their planes, lines and
    // rectangle from the active front, every other view from the box. Those that need the
    // active front answer false and leave their output unchanged without one.
    // The front view: the active front's distance (0 without one); the side view 0; any other
    // view the work space's own.
    double CPlaneDist(ZRBaseView* view) const;
    // The front view: the active front's; else the own distance, and the construction plane
    // of the plan, perspective and axonometric views.
    void SetCPlaneDist(ZRBaseView* view, double distance);
    bool GetBasePlane(ZRPlane& plane, ZRBaseView* view) const;
    bool GetFarPlane(ZRPlane& plane, ZRBaseView* view) const;
    // Other views: the bottom edge along the back of the box, from right to left.
    bool GetBaseLine(ZRLine3D& line, ZRBaseView* view) const;
    bool GetCPlaneLine(ZRLine3D& line, ZRBaseView* view) const;
    bool GetOrigin(ZRBaseView* view, ZRPoint2D& origin) const;
    // Other views: the box in that view's coordinates (the plan view's for a view without
    // state) when clipping is on or force is set, else the unbounded rectangle.
    bool GetViewRect(ZRRect& rect, ZRBaseView* view, bool force) const;
    // Rectangle selection over the default display layer of what lies in the box (with
    // clipping off, of every object) in that view, the plan view for any view but the front
    // and side views; the number of accepted hits.
    int SelectAll(ZRBaseView* view, ZRBaseSelFactory* factory);
    void SetGridParameter(const ZRPoint2D& origin, double spacing, const ZRAngle& angle);
    // Angles in degrees, NaN for the class-wide defaults; sets the axonometric view and hides
    // what stands between it and the room.
    void SetAxonoView(double xAngle, double zAngle, const ZRPoint3D& centre);
    // Sets up the views from the box: ids, grid, construction plane and clip planes; with
    // full also looks at the box and zooms onto it. Nothing without the document, the plan,
    // axonometric and perspective views or the model.
    void Update(bool full) override;

    // --- Automatic hiding in the axonometric view
    // Fades out the walls (with what stands in front of them), floors and ceilings between
    // the axonometric viewer and the room, and fades in all else; nothing while the display
    // setting is off or without an axonometric view.
    void UpdateBacksideVisibility(double fadeIn, double fadeOut);
    // False when the wall gets no record (round, no thickness, no reference points).
    bool InitializeWallForAutoHide(ZRWallForAutoHide& record, ZRMBaseWallObject* wall) const;
    static bool IsObjectToHide(ZRObject* object, const ZRWallForAutoHide& record);
    // Floors seen from below and ceilings seen from above (objects of class "ZRMFloorObject").
    static bool IsCeilingToHide(ZRObject* object, const ZRPoint3D& lookDirection);

    // --- Annotations (list names "FrontAnnotation", "CameraAnnotation")
    // Inserts at the front of the list (made on first use); an annotation linked in a list
    // stays where it is. Always true.
    bool AddAnnotation(const char* list, ZRAnnotationObject* annotation);
    // Unlinks without deleting, then asks the main window to refresh its lists; false without
    // the list.
    bool DeleteAnnotation(const char* list, ZRAnnotationObject* annotation);
    bool SetActiveAnnotation(const char* list, ZRAnnotationObject* annotation, bool animate,
                             bool notify, bool smooth);
    bool SetActiveAnnotation(const char* list, const ZRString& name, bool animate, bool notify,
                             bool smooth);
    ZRAnnotationObject* ActiveAnnotation(const char* list) const;
    ZRAnnotationObject* FirstAnnotation(const char* list) const { return ActiveAnnotation(list); }
    ZRAnnotationObject* LastAnnotation(const char* list) const;
    const ZRString& ActiveAnnotationName(const char* list) const;
    int CountAnnotation(const char* list) const;
    ZRFastList* GetAnnotationList(const char* list) const;
    // The first annotation of that name (case counts), or null.
    ZRAnnotationObject* FindAnnotationByName(const char* list, const ZRString& name) const;
    void ExtentsAnnotation(ZRCube& box, const char* list) const;
    void VisAnnotation(const char* list, bool visible) const;
    // The first front at the work space's location, with angle 0 and its width.
    ZRFrontObject* GetDefaultFront() const;

    // --- Camera path
    const std::vector<ZRCameraObject*>& GetCameraPath() const { return m_vCameraPath; }
    bool IsCameraPathCyclic() const { return m_bCameraPathCyclic; }
    void SetCameraPathCyclic(bool cyclic) { m_bCameraPathCyclic = cyclic; }
    void SetCameraPath(const std::vector<ZRCameraObject*>& cameras);
    void CalcCameraPath();

    // --- Tiling origin
    // Fixed at the centre of the box's bottom on first use.
    const ZRPoint3D& GetTilingOrigin();
    void SetTilingOrigin(const ZRPoint3D& origin);
    bool IsTilingOriginSet() const { return m_bTilingOriginSet; }

    ZRWorkSpaceNode* WorkSpaceNode() const { return m_pNode; }

protected:
    int _GetSize() const override;

private:
    void InitDefaults();
    // The local point placed by the object's transform.
    ZRPoint3D Local(double x, double y, double z) const;
    void ReadOlderForm(const ZRPropertyColl& coll);
    void DeleteAllAnnotations();
    // A front and a camera for lists that came empty from a file.
    void EnsureActiveFrontAndCamera();
    // The active front when view is the front or side view, else null; isFrontView tells
    // which kind of view it is.
    ZRFrontObject* FrontFor(ZRBaseView* view, bool& isFrontView) const;
    ZRModmat CPlaneMatrix() const;

    ZRPoint3D m_cWorkSize;
    double m_dCPlaneDist = 0.0;
    bool m_bClipping = true;
    double m_dAxonoXAngle;
    double m_dAxonoZAngle;
    ZRPoint3D m_cAxonoCenter;
    std::map<std::string, ZRFastList*> m_mapAnnotations;
    int32_t m_nPlanViewID = 0;
    int32_t m_nAxonoViewID = 0;
    ZRBaseDocument* m_pDoc = nullptr;
    ZRBaseView* m_pPlanView = nullptr;
    ZRBaseView* m_pFrontView = nullptr;
    ZRBaseView* m_pAxonoView = nullptr;
    ZRBaseView* m_pPerspView = nullptr;
    ZRBaseView* m_pSideView = nullptr;
    std::vector<ZRCameraObject*> m_vCameraPath;
    bool m_bCameraPathCyclic = true;
    ZRPoint3D m_cTilingOrigin;
    bool m_bTilingOriginSet = false;
    ZRWorkSpaceNode* m_pNode = nullptr;
};

// The first object of the model's layer "Annotations", or null.
ZRANNOTATION_API ZRWorkSpaceObject* ActiveWorkSpace(ZRModel* model);
