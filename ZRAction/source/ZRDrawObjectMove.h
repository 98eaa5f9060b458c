// ZRDrawObjectMove: the preview of the move tool, the selected objects drawn highlighted at
// their prospective place, gliding to typed and keyed vectors.
#pragma once

#include "ZRActionExport.h"
#include "ZRAnimation.h"
#include "ZRDrawHighlightObject.h"
#include "ZRPoint3D.h"

class ZRProcBase;

// The move vector runs from the origin (the base point, world) to the target. Mouse updates
// set it at once; keyboard nudges and SetMoveVector with animate glide the shown vector to it.
class ZRACTION_API ZRDrawObjectMove : public ZRDrawHighlightObject, public ZRAnimation
{
public:
    // The shown vector counts as arrived within this distance of the target.
    static constexpr double ArrivalDistance = 0.05;

    ZRDrawObjectMove(ZRProcBase* tool, ZRSelectList* list, bool partSystem, bool keepInView,
                     bool avoidCollision);
    ZRDrawObjectMove(const ZRDrawObjectMove&) = default;
    ZRDrawObjectMove& operator=(const ZRDrawObjectMove&) = default;
    // Leaves the view's running animations.
    ~ZRDrawObjectMove() override;

    void ShowAnnotation(bool show) { m_bShowAnnotation = show; }
    const ZRPoint3D& GetOriginWorld() const { return m_ptOrigin; }
    // The target vector.
    const ZRPoint3D& GetMoveVector() const { return m_ptMoveVector; }
    // The animated vector the preview transform uses.
    const ZRPoint3D& GetShownVector() const { return m_ptShownVector; }
    void SetMoveVector(const ZRPoint3D& vector, bool animate);

    // The highlighted objects; in the tool's plan or front view with the vector come to rest,
    // its length dimensions (front dimension lines in other views).
    void Draw(ZRViewInfo* vi) override;
    // The origin at the world point, the vector zero.
    void Init(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    // The vector to the view point (a snapped point wins), corrected to stay in view and clear
    // of collisions as the flags ask, each object's own constraint applied.
    void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    // A keyboard nudge along the view's best-matching axes (the object's own with the part
    // system on a single object); dz is not used.
    void Update(double dx, double dy, double dz) override;

    void Animate() override;
    bool IsFinished() override;
    void Finish() override;

private:
    ZRViewInfo* ToolView() const;
    // The shown vector made the transform, stopping the animation.
    void ShowAt(const ZRPoint3D& vector);
    void SetTranslation(const ZRPoint3D& vector);

    ZRPoint3D m_ptOrigin;
    ZRPoint3D m_ptMoveVector;
    ZRPoint3D m_ptShownVector;
    bool m_bShowAnnotation = false;
    ZRProcBase* m_pTool;
};
