// The corrections of drag offsets: collision push-out, keep-in-view and the step lock.
#include "DragCorrections.h"

#include "GMath.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRCollisionBox.h"
#include "ZRCube.h"
#include "ZRGeoEntity.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRSelectList.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>

namespace zr::action
{
namespace
{
// At most this many passes of the collision push-out.
constexpr int kCollisionPasses = 10;
// The object flag that exempts an object from clipping (and from keep-in-view).
constexpr unsigned short kObjectFlagNoClip = 12;

bool IsNoClip(const ZRObject* object)
{
    return object->Flag(kObjectFlagNoClip);
}

// Whether the object is one of the dragged objects or an ancestor of one.
bool IsDraggedOrAncestor(const ZRObject* object, const std::vector<ZRObject*>& dragged)
{
    for (const ZRObject* d : dragged)
        for (const ZRObject* at = d; at != nullptr; at = at->Parent())
            if (at == object)
                return true;
    return false;
}

ZRModmat Identity()
{
    ZRModmat m;
    m.Identity();
    return m;
}

// Adds the rule of one corner that lies outside the view: corners 1 and 2 keep the largest x
// difference, 0 and 3 the smallest; corners 0 and 1 the smallest y difference, 2 and 3 the
// largest.
void TakeCorner(int i, const ZRPoint2D& d, ZRPoint2D& correction)
{
    if (i == 1 || i == 2)
        correction.x = std::max(correction.x, d.x);
    else
        correction.x = std::min(correction.x, d.x);
    if (i == 0 || i == 1)
        correction.y = std::min(correction.y, d.y);
    else
        correction.y = std::max(correction.y, d.y);
}

void ApplyCorrection(ZRViewInfo* vi, const ZRPoint2D& correction, ZRPoint3D& offset)
{
    if (correction.Length() > GMath::Tight)
        offset = offset - ViewToWorldVector(vi, correction);
}

// A plan or front view, the only ones keep-in-view works in.
bool IsPlanOrFront(const ActiveView& active)
{
    return active.info != nullptr && (active.kind == 1 || active.kind == 2);
}
} // namespace

ActiveView GetActiveView()
{
    ActiveView active;
    ZRBaseApplication* app = ZRApp();
    active.view = app != nullptr ? app->GetActiveView() : nullptr;
    active.info = active.view != nullptr ? active.view->ViewInfo() : nullptr;
    if (active.info == nullptr)
        return active;
    active.kind = int(active.info->GetViewType());
    // The base view gives no rectangle of its own: the view area stands for it.
    active.rect = active.info->GetViewArea();
    active.view->GetViewRect(active.rect);
    active.rect.Order();
    return active;
}

ZRPoint3D ViewToWorldVector(ZRViewInfo* vi, const ZRPoint2D& correction)
{
    return vi->XFormPointView2World(correction, ZRViewInfo::PROJECT_VIEW_PLANE) -
           vi->XFormPointView2World(ZRPoint2D(0, 0), ZRViewInfo::PROJECT_VIEW_PLANE);
}

std::vector<ZRObject*> DraggedObjects(ZRSelectList& list)
{
    std::vector<ZRObject*> objects;
    for (ZRBaseNode* node : list)
        if (ZRObject* object = ZRSelectList::ObjectOf(node))
            objects.push_back(object);
    return objects;
}

ZRPoint3D MeanWorldLocation(const std::vector<ZRObject*>& objects)
{
    ZRPoint3D sum(0, 0, 0);
    for (ZRObject* object : objects)
    {
        ZRPoint3D location = object->GetLocation();
        location.XForm(object->GetAncestorChain());
        sum = sum + location;
    }
    return objects.empty() ? sum : sum * (1.0 / double(objects.size()));
}

bool IsOutOfCollision(const ZRObject* object)
{
    const ZRGeoEntity* geo = object->Geo();
    return geo != nullptr && (geo->IsVirtual() || geo->IsPureVirtual() || geo->IsNotExtending() ||
                              geo->IsNoCollisionDetect());
}

bool BoxesMeet(const ZRModmat& m, const ZRObject* a, const ZRObject* b)
{
    ZRCube moved = b->Extents();
    moved.XForm(m);
    return a->Contain(moved, false) >= 0;
}

bool CollideLeaves(const ZRPlane& plane, ZRPoint3D& offset, ZRModmat& m, ZRObject* fixed,
                   ZRObject* dragged)
{
    if (fixed->FirstChild() != nullptr)
    {
        bool hit = false;
        for (ZRObject* child = fixed->FirstChild(); child != nullptr; child = child->NextObj())
            if (!child->IsHidden() && !IsOutOfCollision(child) && BoxesMeet(m, child, dragged))
                hit = CollideLeaves(plane, offset, m, child, dragged) || hit;
        return hit;
    }
    if (dragged->FirstChild() != nullptr)
    {
        bool hit = false;
        for (ZRObject* child = dragged->FirstChild(); child != nullptr; child = child->NextObj())
            if (!child->IsHidden() && !IsOutOfCollision(child) && BoxesMeet(m, fixed, dragged))
                hit = CollideLeaves(plane, offset, m, fixed, child) || hit;
        return hit;
    }
    ZRCube fixedBox, draggedBox;
    if (!fixed->ExtentsGeo(fixedBox) || !dragged->ExtentsGeo(draggedBox))
        return false;
    const ZRCollisionBox still(fixedBox, fixed->GetTotalTransform());
    ZRCollisionBox moving(draggedBox, dragged->GetTotalTransform());
    moving.XForm(m);
    ZRPoint3D push;
    if (!still.Intersect(moving, plane, push))
        return false;
    offset = offset + push;
    m.Translate(push, true);
    return true;
}

void PushOutOfCollisions(ZRSelectList& list, ZRPoint3D& offset, const ZRModmat* m,
                         const CollisionTest& test)
{
    const ActiveView active = GetActiveView();
    ZRBaseApplication* app = ZRApp();
    ZRBaseDocument* doc = app != nullptr ? app->ActiveDoc() : nullptr;
    ZRModel* model = doc != nullptr ? doc->Model() : nullptr;
    if (active.info == nullptr || model == nullptr || list.empty())
        return;
    ZRPoint3D right, up, normal(0, 0, 1);
    if (active.kind != 3)
        active.info->GetViewNormals(right, up, normal);
    const ZRPlane plane(normal, 0.0);
    ZRCube moving = list.Extents();
    if (m != nullptr)
        moving.XForm(*m);
    const ZRModmat base = m != nullptr ? *m : Identity();
    const std::vector<ZRObject*> dragged = DraggedObjects(list);

    for (int pass = 0; pass < kCollisionPasses; ++pass)
    {
        bool collided = false;
        for (auto it = model->EnumObjects(); *it != nullptr; ++it)
        {
            ZRObject* fixed = *it;
            if (IsDraggedOrAncestor(fixed, dragged))
                continue;
            const ZRCube shifted(moving.min + offset, moving.max + offset);
            if (fixed->Contain(shifted, false) < 0)
                continue;
            for (ZRObject* object : dragged)
            {
                if (IsOutOfCollision(object))
                    continue;
                if (m == nullptr)
                {
                    // Objects that already overlap where they start are left to overlap.
                    ZRPoint3D none(0, 0, 0);
                    ZRModmat atStart = base;
                    if (test(plane, none, atStart, fixed, object))
                        continue;
                }
                ZRModmat moved = base;
                moved.Translate(offset, true);
                if (test(plane, offset, moved, fixed, object))
                    collided = true;
            }
        }
        if (!collided)
            break;
    }
}

ZRModmat MovedViewMatrix(ZRViewInfo* vi, const ZRModmat* m, const ZRPoint3D& offset)
{
    ZRModmat moved = m != nullptr ? *m : Identity();
    moved.Translate(offset, true);
    return ZRModmat(moved * vi->GetMatWorld2View());
}

ZRRect UnionRect(const std::vector<ZRObject*>& objects, const ZRModmat& m)
{
    ZRRect all;
    for (const ZRObject* object : objects)
    {
        ZRRect r;
        if (object->Extents2D(r, m, true))
            all.Update(r.Order());
    }
    return all.Order();
}

void KeepAllCornersInView(ZRSelectList& list, ZRPoint3D& offset, const ZRModmat* m)
{
    const ActiveView active = GetActiveView();
    if (!IsPlanOrFront(active))
        return;
    const ZRModmat moved = MovedViewMatrix(active.info, m, offset);
    ZRPoint2D view[4];
    active.rect.Points(view);
    ZRPoint2D correction(0, 0);
    for (ZRObject* object : DraggedObjects(list))
    {
        ZRRect r;
        if (IsNoClip(object) || !object->Extents2D(r, moved, true))
            continue;
        ZRPoint2D corner[4];
        r.Order().Points(corner);
        for (int i = 0; i < 4; ++i)
            if (active.rect.Contain(corner[i], GMath::Tight) < 0)
                TakeCorner(i, corner[i] - view[i], correction);
    }
    ApplyCorrection(active.info, correction, offset);
}

void KeepLeadingCornerInView(ZRSelectList& list, ZRPoint3D& offset, const ZRModmat* m)
{
    const ActiveView active = GetActiveView();
    if (!IsPlanOrFront(active))
        return;
    const ZRModmat start(ZRModmat(m != nullptr ? *m : Identity()) *
                         active.info->GetMatWorld2View());
    const ZRModmat moved = MovedViewMatrix(active.info, m, offset);
    ZRPoint2D from, to;
    start.XFormPnt(ZRPoint3D(0, 0, 0), from);
    moved.XFormPnt(ZRPoint3D(0, 0, 0), to);
    const bool rightward = to.x > from.x;
    const bool upward = to.y > from.y;
    const int lead = rightward ? (upward ? 2 : 1) : (upward ? 3 : 0);
    ZRPoint2D view[4];
    active.rect.Points(view);
    ZRPoint2D correction(0, 0);
    for (ZRObject* object : DraggedObjects(list))
    {
        ZRRect before, after;
        if (IsNoClip(object) || !object->Extents2D(before, start, true) ||
            !object->Extents2D(after, moved, true))
            continue;
        ZRPoint2D cornerBefore[4], cornerAfter[4];
        before.Order().Points(cornerBefore);
        after.Order().Points(cornerAfter);
        if (active.rect.Contain(cornerBefore[lead], GMath::Tight) >= 0 &&
            active.rect.Contain(cornerAfter[lead], GMath::Tight) < 0)
            TakeCorner(lead, cornerAfter[lead] - view[lead], correction);
    }
    ApplyCorrection(active.info, correction, offset);
}

void LockToStep(ZRSelectList& list, ZRPoint3D& offset, const ZRModmat* m, double step,
                bool& chooseEdge, bool& leftEdge)
{
    const ActiveView active = GetActiveView();
    if (active.info == nullptr || active.kind != 2 || step <= GMath::Tight)
        return;
    const std::vector<ZRObject*> objects = DraggedObjects(list);
    if (objects.empty())
        return;
    const ZRRect u = UnionRect(objects, MovedViewMatrix(active.info, m, offset));
    const ZRRect& v = active.rect;
    const double dLeft = u.min.x - v.min.x;
    const double dRight = v.max.x - u.max.x;
    const double dBottom = u.min.y - v.min.y;
    if (chooseEdge)
    {
        leftEdge = dLeft <= dRight;
        chooseEdge = false;
    }
    const auto rest = [step](double d) { return d - std::floor(d / step) * step; };
    const ZRPoint2D correction(leftEdge ? rest(dLeft) : -rest(dRight), rest(dBottom));
    ApplyCorrection(active.info, correction, offset);
}
} // namespace zr::action
