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

class ZRBaseDocument;
class ZRBaseView;
class ZRCameraObject;
class ZRDisplayInterface;
class ZRFastList;
class ZRFrontObject;
class ZRPlane;
class ZRPoint4D;
class ZRViewInfo;
class ZRWorkSpaceNode;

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
