// ZRDragObject: the rubber band that draws the objects of a selection list under a matrix.
#pragma once

#include "ZRActionExport.h"
#include "ZRModmat.h"
#include "ZRProcDragGL.h"
#include "ZRSelectList.h"

class ZRObject;
class ZRPlane;
class ZRPoint3D;

// Draws the list at the current matrix (show-current) and at MatTf (use-TF, when it is not the
// identity). The current matrix and show-current are the derived band's. With dragableOnly the band
// draws its own list of the given list's nodes whose objects may be dragged; it never deletes the
// caller's nodes.
class ZRACTION_API ZRDragObject : public ZRProcDragGL
{
public:
    ZRDragObject(ZRDisplayInterface* display, ZRSelectList* list, bool keepInView,
                 bool avoidCollision, bool dragableOnly);
    ~ZRDragObject() override;

    bool UseTF() const { return m_bUseTF; }
    void UseTF(bool on) { m_bUseTF = on; }
    bool PartSystem() const { return m_bPartSystem; }
    void PartSystem(bool on) { m_bPartSystem = on; }
    bool AvoidCollision() const { return m_bAvoidCollision; }
    void AvoidCollision(bool on) { m_bAvoidCollision = on; }
    ZRModmat& MatTf() { return m_cMatTf; }
    // The list that is drawn.
    ZRSelectList* GetSelList() const { return m_pList; }

    void Display() override;

protected:
    void AvoidCollision(ZRPoint3D& offset, ZRModmat* m);
    // In plan and front views: the corner leading the motion is kept inside the view.
    void KeepInViewRect(ZRPoint3D& offset, ZRModmat* m);
    virtual bool CheckContain(const ZRModmat& m, ZRObject* a, ZRObject* b);
    virtual bool CheckCollision(const ZRPlane& plane, ZRPoint3D& offset, ZRModmat& m,
                                ZRObject* fixed, ZRObject* dragged);

    ZRSelectList* m_pList;
    ZRSelectList m_cOwnList;
    ZRModmat m_cMat;
    ZRModmat m_cMatTf;
    bool m_bPartSystem = false;
    bool m_bUseTF = true;
    bool m_bShowCurrent = false;
    bool m_bKeepInView;
    bool m_bAvoidCollision;
};
