// ZRFrontObject, an elevation or section of a work space: a base line with width, depth and
// height, from which the front and side views are set up.
#pragma once

#include "ZRAngle.h"
#include "ZRAnnotationExport.h"
#include "ZRAnnotationObject.h"
#include "ZRFrontAnimation.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRString.h"

#include <cstdint>

class ZRFrontNode;
class ZRLine3D;
class ZRPlane;
class ZRPoint4D;
class ZRRect;
class ZRWorkSpaceObject;

enum EFrontType : int32_t
{
    FRONT_ELEVATION = 0,
    FRONT_SECTION = 1
};

// Local frame: the origin at the location, x along the base line, y from the near edge (0) to
// the base line (depth), z upwards; the transform turns about z by the angle and moves to the
// location. The box spans 0..width x 0..depth x 0..height.
class ZRANNOTATION_API ZRFrontObject : public ZRAnnotationObject
{
    DECLARE_SERIAL(ZRFrontObject)

public:
    static constexpr const char* CollectionName = "ZRFrontObject";

    static bool s_bSideViewFromLeft;
    static double s_dFrontPlaneOffset;
    static double s_dBackPlaneOffset;

    // Framework construction: no work space, size and location zero.
    ZRFrontObject();
    explicit ZRFrontObject(ZREntity* parent);
    ZRFrontObject(ZREntity* parent, const ZRFrontObject* other);
    // The work space's size and location; an empty name becomes the model's next front name.
    ZRFrontObject(ZRWorkSpaceObject* workSpace, const ZRString& name);
    // Type, width, depth, angle, plane distance, section top, internal name, grids, name and
    // x, y of the other front; height and z from the work space.
    ZRFrontObject(ZRWorkSpaceObject* workSpace, ZRFrontObject* other);
    ZRFrontObject(ZRWorkSpaceObject* workSpace, const ZRPoint3D& location, const ZRPoint2D& size,
                  const ZRAngle& angle, const ZRString& name);
    // Built from three points (see Set).
    ZRFrontObject(ZRWorkSpaceObject* workSpace, const ZRPoint3D* points, const ZRString& name);
    ~ZRFrontObject() override;
    ZRFrontObject(const ZRFrontObject&) = delete;
    // Copies the values; the front keeps its own display node and animation binding.
    ZRFrontObject& operator=(const ZRFrontObject& other);

    int GetSize() const override;
    using ZRAnnotationObject::Duplicate;
    ZREntity* Duplicate(ZREntity* parent, bool deep) const override;
    void SaveProperties() override;
    void ReadProperties() override;
    // The box's eight corners in world coordinates.
    const ZRCube& CalcExtents() override;
    // Sets up the front, side (and for a section the plan) views; with setView also their
    // direction and zoom.
    void Update(bool setView) override;
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  bool force) override;
    void LocalSave(ZRPropertyColl& coll) override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Animates from the previous front's size and angle to this front's own.
    void Animate(ZRAnnotationObject* previous) override;
    virtual void UpdateTransformation();

    // --- Values
    ZRWorkSpaceObject* WorkSpace() const { return m_pWorkSpace; }
    void SetWorkSpace(ZRWorkSpaceObject* workSpace) { m_pWorkSpace = workSpace; }
    const ZRPoint3D& FrontSize() const { return m_cSize; }
    const ZRAngle& FrontAngle() const { return m_cAngle; }
    EFrontType FrontType() const { return m_eType; }
    void SetFrontType(EFrontType type) { m_eType = type; }
    const ZRString& GetInternalName() const { return m_strInternalName; }
    void SetInternalName(const ZRString& name) { m_strInternalName = name; }
    double CPlaneDist() const { return m_dCPlaneDist; }
    double CrossSectionTop() const { return m_dCrossSectionTop; }
    void SetCrossSectionTop(double top) { m_dCrossSectionTop = top; }
    double CrossSectionBottom() const { return m_dCrossSectionBottom; }
    void SetCrossSectionBottom(double bottom) { m_dCrossSectionBottom = bottom; }
    void UseClipping(bool on) { m_bUseClipping = on; }
    bool IsUsingClipping() const { return m_bUseClipping; }
    int32_t GetViewID() const { return m_nViewID; }
    int32_t GetSideViewID() const { return m_nSideViewID; }
    const ZRPoint2D& GetGridFrontOrigin() const { return m_cGridFrontOrigin; }
    const ZRAngle& GetGridFrontAngle() const { return m_cGridFrontAngle; }
    const ZRPoint2D& GetGridSideOrigin() const { return m_cGridSideOrigin; }
    const ZRAngle& GetGridSideAngle() const { return m_cGridSideAngle; }
    ZRFrontNode* FrontNode() const { return m_pNode; }
    ZRFrontAnimation& FrontAnimation() { return m_cAnimation; }
    static bool IsSideViewFromLeft() { return s_bSideViewFromLeft; }
    static void SetSideViewFromLeft(bool fromLeft) { s_bSideViewFromLeft = fromLeft; }

    // --- Setters
    void SetFrontSize(const ZRPoint3D& size);
    void SetFrontAngle(const ZRAngle& angle);
    // Also the construction plane of the work space's front view.
    void SetCPlaneDist(double distance);
    // The grid of the side (side) or front view; the model's plan grid takes the spacing.
    void SetGridParameter(const ZRPoint2D& origin, double spacing, const ZRAngle& angle, bool side);
    // points[0], points[1]: the base line's ends; points[2]: a point on the side it is seen
    // from. The ends are ordered so that the base line runs along local x.
    void Set(ZRWorkSpaceObject* workSpace, const ZRPoint3D* points);

    // --- Geometry (world coordinates)
    ZRPoint3D Center() const;
    void QuadPoints(ZRPoint3D points[4]) const;
    void CubePoints(ZRPoint3D points[8]) const;
    ZRPoint3D GetCenterLeft() const;
    ZRPoint3D GetCenterRight() const;
    ZRPoint3D GetBottomCenter() const;
    ZRPoint3D GetTopCenter() const;
    ZRPoint3D GetTopLeft() const;
    ZRPoint3D GetTopRight() const;
    ZRPoint3D GetViewVector() const;
    ZRPoint3D GetRightVector() const;
    ZRPoint3D GetUpVector() const;
    // The base line left to right (side: the right edge); a section's runs the other way.
    void GetBaseLine(ZRLine3D& line, bool side) const;
    void GetCPlaneLine(ZRLine3D& line, bool side) const;
    void GetBasePlane(ZRPlane& plane) const;
    void GetFarPlane(ZRPlane& plane) const;
    void GetViewRect(ZRRect& rect, bool side) const;
    // The six planes of the box, normals inwards, with the back and front planes moved by the
    // offsets.
    void CreateClipPlanes(ZRPlane planes[6], ZRPoint4D equations[6], double backOffset,
                          double frontOffset, bool side, bool section) const;

protected:
    int _GetSize() const override;

private:
    void InitValues();
    void JoinWorkSpace(ZRWorkSpaceObject* workSpace);
    void AddToWorkSpace();
    ZRPoint3D Local(double x, double y, double z) const;
    double WorkSpaceZ() const;

    ZRWorkSpaceObject* m_pWorkSpace = nullptr;
    double m_dCPlaneDist = 0.0;
    EFrontType m_eType = FRONT_ELEVATION;
    double m_dCrossSectionTop = 0.0;
    double m_dCrossSectionBottom = 0.0;
    ZRPoint3D m_cSize;
    ZRAngle m_cAngle;
    bool m_bUseClipping = false;
    int32_t m_nViewID = 0;
    int32_t m_nSideViewID = 0;
    ZRString m_strInternalName;
    ZRPoint2D m_cGridFrontOrigin;
    ZRAngle m_cGridFrontAngle;
    ZRPoint2D m_cGridSideOrigin;
    ZRAngle m_cGridSideAngle;
    ZRFrontNode* m_pNode = nullptr;
    ZRFrontAnimation m_cAnimation{this};
};
