// The rubber band of a selection's objects under a matrix.
#include "ZRDragObject.h"

#include "DragCorrections.h"
#include "ZRDisplayInterface.h"
#include "ZRGeoEntity.h"
#include "ZRObject.h"
#include "ZRPlane.h"
#include "ZRPoint3D.h"

ZRDragObject::ZRDragObject(ZRDisplayInterface* display, ZRSelectList* list, bool keepInView,
                           bool avoidCollision, bool dragableOnly)
    : ZRProcDragGL(display, true), m_pList(list), m_bKeepInView(keepInView),
      m_bAvoidCollision(avoidCollision)
{
    m_cMat.Identity();
    m_cMatTf.Identity();
    if (dragableOnly && list != nullptr)
    {
        for (ZRBaseNode* node : *list)
        {
            const ZRObject* object = ZRSelectList::ObjectOf(node);
            if (object != nullptr && !(object->Geo() != nullptr && object->Geo()->IsNotDragable()))
                m_cOwnList.Append(node);
        }
        m_pList = &m_cOwnList;
    }
    if (m_pList != nullptr)
        m_pList->CalcExtents();
}

ZRDragObject::~ZRDragObject()
{
    m_cOwnList.Clear(false);
}

void ZRDragObject::Display()
{
    if (m_pDisplay == nullptr || m_pList == nullptr)
        return;
    if (m_bShowCurrent)
        m_pDisplay->GLRender(m_pList, &m_cMat);
    ZRModmat identity;
    identity.Identity();
    if (m_bUseTF && !(m_cMatTf == identity))
        m_pDisplay->GLRender(m_pList, &m_cMatTf);
}

void ZRDragObject::AvoidCollision(ZRPoint3D& offset, ZRModmat* m)
{
    if (!m_bAvoidCollision || m_pList == nullptr)
        return;
    zr::action::PushOutOfCollisions(
        *m_pList, offset, m,
        [this](const ZRPlane& plane, ZRPoint3D& shift, ZRModmat& placed, ZRObject* fixed,
               ZRObject* dragged) { return CheckCollision(plane, shift, placed, fixed, dragged); });
}

void ZRDragObject::KeepInViewRect(ZRPoint3D& offset, ZRModmat* m)
{
    if (m_bKeepInView && m_pList != nullptr)
        zr::action::KeepLeadingCornerInView(*m_pList, offset, m);
}

bool ZRDragObject::CheckContain(const ZRModmat& m, ZRObject* a, ZRObject* b)
{
    return zr::action::BoxesMeet(m, a, b);
}

bool ZRDragObject::CheckCollision(const ZRPlane& plane, ZRPoint3D& offset, ZRModmat& m,
                                  ZRObject* fixed, ZRObject* dragged)
{
    return zr::action::CollideLeaves(plane, offset, m, fixed, dragged);
}
