// ZRDrawObjectRotate: the preview of the rotate tool, the selected objects drawn highlighted
// turned about the pivot, gliding to typed and keyed angles.
#pragma once

#include "ZRActionExport.h"
#include "ZRAngle.h"
#include "ZRAnimation.h"
#include "ZRDrawHighlightObject.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

class ZRProcBase;

// The angle (radians) is swept from the reference direction (a view point) about the pivot,
// counter-clockwise positive in the view; the rotation turns about the axis through the pivot.
class ZRACTION_API ZRDrawObjectRotate : public ZRDrawHighlightObject, public ZRAnimation
{
public:
    // The shown angle counts as arrived within this many radians of the target.
    static constexpr double ArrivalAngle = 1e-4;

    ZRDrawObjectRotate(ZRProcBase* tool, ZRSelectList* list, const ZRPoint3D& pivot);
    ZRDrawObjectRotate(const ZRDrawObjectRotate&) = default;
    ZRDrawObjectRotate& operator=(const ZRDrawObjectRotate&) = default;
    // Leaves the view's running animations.
    ~ZRDrawObjectRotate() override;

    // The target angle.
    ZRAngle GetRotAngle() const { return ZRAngle(m_dAngle); }
    double GetShownAngle() const { return m_dShownAngle; }
    void SetRotAngle(double radians, bool animate);
    void SetRotAngle(const ZRAngle& angle, bool animate) { SetRotAngle(angle.Rad(), animate); }
    const ZRPoint3D& GetAxis() const { return m_ptAxis; }
    // Both reset the angle to zero.
    virtual void SetAxis(const ZRPoint3D& axis);
    const ZRPoint3D& GetPivot() const { return m_ptPivot; }
    void SetPivot(const ZRPoint3D& pivot);
    const ZRPoint2D& GetReference() const { return m_ptReference; }

    // The highlighted objects; in the tool's view with the angle come to rest, its angle
    // dimension.
    void Draw(ZRViewInfo* vi) override;
    // The view point becomes the reference direction; the angle zero.
    void Init(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    // The angle from the reference direction to the view point, set at once.
    void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    // degrees: the absolute target when relative is 0, else the target grows by relative
    // degrees; animated. The third value is not used.
    void Update(double degrees, double relative, double) override;

    void Animate() override;
    bool IsFinished() override;
    void Finish() override;

private:
    ZRViewInfo* ToolView() const;
    void ShowAt(double radians);
    void SetRotation(double radians);
    void Reset();

    ZRPoint3D m_ptPivot;
    ZRPoint2D m_ptReference;
    double m_dAngle = 0.0;
    double m_dShownAngle = 0.0;
    ZRPoint3D m_ptAxis;
    ZRProcBase* m_pTool;
};
