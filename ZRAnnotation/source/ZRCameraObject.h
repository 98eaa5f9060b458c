// ZRCameraObject, a named eye point of a work space with viewing direction, opening angle,
// clipping distances and background, which drives the work space's perspective view.
#pragma once

#include "ZRAngle.h"
#include "ZRAnnotationExport.h"
#include "ZRAnnotationObject.h"
#include "ZRCameraAnimation.h"
#include "ZRPoint3D.h"
#include "ZRRotation.h"
#include "ZRViewBackground.h"

#include <cstdint>

class ZRBaseView;
class ZRCameraNode;
class ZRWorkSpaceObject;

// The eye is the object's location; the transform turns about X by the tilt, then about Z by
// alpha. In the camera's own frame sight runs along +Y, right along +X and up along +Z. The
// view height is the eye's z above the work space's location.
class ZRANNOTATION_API ZRCameraObject : public ZRAnnotationObject
{
    DECLARE_SERIAL(ZRCameraObject)

public:
    static constexpr const char* CollectionName = "ZRCameraObject";
    static constexpr const char* SettingsKey = "Velmora\\Settings\\Views\\Camera";

    // Dynamic creation and duplication: no work space, the built-in defaults.
    ZRCameraObject();
    explicit ZRCameraObject(ZREntity* parent);
    ZRCameraObject(ZREntity* parent, const ZRCameraObject* source);
    // The interactive default: the registry's defaults, the eye 100 before the middle of the
    // work space's front half; entered in the work space's camera list.
    explicit ZRCameraObject(ZRWorkSpaceObject* workSpace);
    // The values as given (no clamping); the eye's z is the work space's z plus viewHeight.
    ZRCameraObject(ZRWorkSpaceObject* workSpace, const ZRPoint3D& eye, double viewHeight,
                   double nearPlane, double farPlane, const ZRAngle& alpha, const ZRAngle& tilt,
                   const ZRAngle& cone);
    // The source's values and name.
    ZRCameraObject(ZRWorkSpaceObject* workSpace, const ZRCameraObject* source);
    ~ZRCameraObject() override;
    ZRCameraObject(const ZRCameraObject&) = delete;
    // Copies the values, work space, view id, background and the glide's final values; the
    // camera keeps its own display node and its glide stays bound to it.
    ZRCameraObject& operator=(const ZRCameraObject& other);

    int GetSize() const override;
    using ZRAnnotationObject::Duplicate;
    ZREntity* Duplicate(ZREntity* parent, bool deep) const override;
    void SaveProperties() override;
    void ReadProperties() override;
    // The single eye point.
    const ZRCube& CalcExtents() override;
    // Update with the work space's perspective view.
    void Update(bool flag) override;
    // A new camera node in the layer "Annotations"; the object's display group hidden.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  bool force) override;
    void LocalSave(ZRPropertyColl& coll) override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Glides from the previous camera's pose to this camera's own; other annotations are
    // ignored.
    void Animate(ZRAnnotationObject* from) override;
    // Sets up the view from the camera; nothing without a view, view information or model.
    virtual void Update(ZRBaseView* view);
    virtual void UpdateTransformation();

    // --- Values
    double GetViewHeight() const { return m_dViewHeight; }
    const ZRAngle& GetAlphaAngle() const { return m_cAlpha; }
    const ZRAngle& GetTiltAngle() const { return m_cTilt; }
    const ZRAngle& GetFovAngle() const { return m_cCone; }
    double GetNearPlane() const { return m_dNear; }
    double GetFarPlane() const { return m_dFar; }
    double GetTargetDistance() const { return m_dTargetDistance; }
    ZRPoint3D GetEyePoint() const { return GetLocation(); }
    int32_t GetViewID() const { return m_nViewID; }
    int GetAnimationSequence() const { return m_nAnimationSequence; }
    void SetAnimationSequence(int sequence) { m_nAnimationSequence = sequence; }
    bool IsLastCameraInPath() const { return m_bLastInPath; }
    void SetLastCameraInPath(bool last) { m_bLastInPath = last; }
    ZRWorkSpaceObject* WorkSpace() const { return m_pWorkSpace; }
    void SetWorkSpace(ZRWorkSpaceObject* workSpace) { m_pWorkSpace = workSpace; }
    ZRCameraNode* CameraNode() const { return m_pNode; }
    const ZRViewBackground& GetBackground() const { return m_cBackground; }
    void SetBackground(const ZRViewBackground& background) { m_cBackground = background; }
    ZRCameraAnimation& GlideAnimation() { return m_cAnimation; }
    // The corners of a view rectangle used by IntersectionLength.
    ZRPoint3D m_aViewCorners[4];

    // --- Setters
    void SetEyePoint(const ZRPoint3D& eye);
    void SetViewHeight(double height);
    void SetAlphaAngle(const ZRAngle& alpha);
    void SetTiltAngle(const ZRAngle& tilt);
    // Kept within 15 to 160 degrees.
    void SetFovAngle(const ZRAngle& cone);
    // Kept within 1 and the far plane.
    void SetNearPlane(double nearPlane);
    // Kept at the near plane or beyond.
    void SetFarPlane(double farPlane);
    // At least 100.
    void SetTargetDistance(double distance);
    // Turns the camera to look at the point.
    void SetTargetPoint(const ZRPoint3D& target);
    void SetRotateTilt(const ZRAngle& alpha, const ZRAngle& tilt, bool animated);
    void SetRotatePos(const ZRAngle& alpha, const ZRPoint3D& eye, bool animated);
    ZRAngle ClampTiltAngle(const ZRAngle& tilt) const { return tilt; }

    // --- Derived values
    ZRPoint3D GetTargetPoint() const;
    ZRPoint3D GetViewVector() const;
    ZRPoint3D GetRightVector() const;
    ZRPoint3D GetUpVector() const;
    double IntersectionLength() const;
    static ZRPoint3D CalcTargetPoint(const ZRPoint3D& eye, const ZRAngle& alpha,
                                     const ZRAngle& tilt);
    // The difference of the alpha (or tilt) angles, to - from, within -pi to pi.
    static ZRRotation GetDeltaAngle(const ZRCameraObject* from, const ZRCameraObject* to,
                                    bool alpha);
    static ZRRotation GetDeltaAngle(const ZRAngle& from, const ZRAngle& to);
    static double AccelerateAngle(double t, bool linearStart, bool linearEnd);
    // The direction of sight for the two angles.
    static ZRPoint3D SightDirection(const ZRAngle& alpha, const ZRAngle& tilt);

protected:
    int _GetSize() const override;

private:
    void InitDefaults();
    void CopyValues(const ZRCameraObject* source);
    // Sets the model and a private entity from the work space, and joins its camera list.
    void JoinWorkSpace(ZRWorkSpaceObject* workSpace);
    double WorkSpaceZ() const;
    void MarkDocumentModified() const;
    ZRViewInfo* PerspViewInfo() const;

    ZRWorkSpaceObject* m_pWorkSpace = nullptr;
    bool m_bLastInPath = false;
    double m_dViewHeight = 160.0;
    ZRAngle m_cAlpha;
    ZRAngle m_cTilt;
    ZRAngle m_cCone;
    double m_dNear = 10.0;
    double m_dFar = 10000.0;
    double m_dTargetDistance = 250.0;
    int32_t m_nViewID = 0;
    int m_nAnimationSequence = -1;
    ZRCameraNode* m_pNode = nullptr;
    ZRViewBackground m_cBackground;
    ZRCameraAnimation m_cAnimation{this};
};
