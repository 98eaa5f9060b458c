// ZRDrawHighlightObject: the overlay that shows the objects of a selection highlighted at their
// prospective place, with the corrections of a drag offset (collision push-out, keep-in-view,
// the step lock) and the distance lines of front views.
#pragma once

#include "ZRActionExport.h"
#include "ZRColor.h"
#include "ZRDrawBase.h"
#include "ZRModmat.h"

class ZRObject;
class ZRPlane;
class ZRPoint3D;
class ZRSelectList;

// Drawn in all four view types: the nodes of the list under the transform, the edges opaque
// and the faces translucent in the highlight colour. The corrections measure in the
// application's active view and change the offset they are given.
class ZRACTION_API ZRDrawHighlightObject : public ZRDrawBase
{
public:
    // The list is not owned and may be null; its extents are computed here.
    ZRDrawHighlightObject(ZRSelectList* list, bool partSystem, bool keepInView,
                          bool avoidCollision);
    ZRDrawHighlightObject(const ZRDrawHighlightObject&) = default;
    ZRDrawHighlightObject& operator=(const ZRDrawHighlightObject&) = default;
    ~ZRDrawHighlightObject() override;

    const ZRModmat& Mat() const { return m_cMat; }
    // The transform the objects are drawn under, for tools that compute it themselves.
    void SetMat(const ZRModmat& m) { m_cMat = m; }
    ZRSelectList* GetSelList() const { return m_pSelList; }
    bool PartSystemEnabled() const { return m_bPartSystem; }
    void EnablePartSystem(bool on) { m_bPartSystem = on; }
    void KeepInView(bool on) { m_bKeepInView = on; }
    bool AvoidCollisionEnabled() const { return m_bAvoidCollision; }
    void EnableAvoidCollision(bool on) { m_bAvoidCollision = on; }
    bool IsEnabledLockStepSize() const { return m_bLockStepSize; }
    // Switching off makes the next lock choose its side edge again.
    void EnableLockStepSize(bool on, double step);
    void SetHightlightColor(const ZRColor& colour) { m_cHighlightColor = colour; }
    const ZRColor& GetHighlightColor() const { return m_cHighlightColor; }

    // Nothing for a missing or empty list.
    void Draw(ZRViewInfo* vi) override;
    // In front views with the lock on: the distances of the objects to the chosen side edge
    // and to the bottom edge of the view become whole multiples of the step.
    void LockStepSize(ZRPoint3D& offset, ZRModmat* m = nullptr);
    // With the drag dimensions on and both views front views: the distances to the side edges
    // and to the bottom edge as length dimensions.
    void DrawFrontDimensioningLines(const ZRPoint3D& offset, ZRViewInfo* vi, ZRModmat* m);

    // The dragged list; users may point it elsewhere.
    ZRSelectList* m_pSelList;

protected:
    // At most 10 passes of push-out from the other top-level objects of the active model.
    void AvoidCollision(ZRPoint3D& offset, ZRModmat* m = nullptr);
    // In plan and front views: the objects' corners are kept inside the view rectangle.
    void KeepInViewRect(ZRPoint3D& offset, ZRModmat* m = nullptr);
    // Whether a's box meets b's box moved by m.
    virtual bool CheckContain(const ZRModmat& m, ZRObject* a, ZRObject* b);
    // The push-out of one dragged object from one fixed object (placed by m); true on a hit.
    virtual bool CheckCollision(const ZRPlane& plane, ZRPoint3D& offset, ZRModmat& m,
                                ZRObject* fixed, ZRObject* dragged);

    ZRModmat m_cMat;
    bool m_bPartSystem;
    bool m_bKeepInView;
    bool m_bAvoidCollision;
    ZRColor m_cHighlightColor;
    bool m_bLockStepSize = false;
    double m_dStepSize = 0.0;
    bool m_bChooseEdge = true;
    bool m_bLeftEdge = true;
};
