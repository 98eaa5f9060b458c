// ZRWorkSpaceObject: the automatic hiding of the walls, floors and ceilings that stand between
// the axonometric viewer and the room.
#include "ZRWorkSpaceObject.h"

#include "GMath.h"
#include "ZRBaseDocument.h"
#include "ZRBaseNode.h"
#include "ZRBaseView.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZRFastList.h"
#include "ZRFrontObject.h"
#include "ZRGeoEntity.h"
#include "ZRGroupNode.h"
#include "ZRMBaseWallObject.h"
#include "ZRModel.h"
#include "ZRNodeList.h"
#include "ZRPropertyColl.h"
#include "ZRViewInfo.h"
#include "ZRWallForAutoHide.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// The node flag of what the pass hides.
constexpr long s_nAutoHiddenFlag = 14;
// Room for reference points that GetPLoc gets per set.
constexpr int s_nPLocPoints = 8;
// Distance by which a front's corner must lie inside the wall's box to stand on the wall.
constexpr double s_dOnWallMargin = 2.5e-4;
// cos(85 degrees), with a margin so that exactly 85 degrees counts as not looking at it.
const double s_dViewCos = std::cos(85.0 / GMath::Deg_per_Rad) + 1e-9;

ZRPoint3D Unit(const ZRPoint3D& v)
{
    ZRPoint3D u = v;
    u.Unitize();
    return u;
}

ZRPoint3D ToLocal(const ZRWallForAutoHide& record, ZRPoint3D p)
{
    record.inverse.XFormPnt(p, p);
    return p;
}

bool StrictlyInside(const ZRCube& box, const ZRPoint3D& p, double margin)
{
    for (short i = 0; i < 3; ++i)
        if (p[i] <= box.min[i] + margin || p[i] >= box.max[i] - margin)
            return false;
    return true;
}

bool Inside(const ZRCube& outer, const ZRCube& inner)
{
    return inner.IsSet() && outer.Contain(inner, true, GMath::Tight) == 1;
}

void SetDisplayNodeAutoHidden(ZRObject* object)
{
    if (ZRGroupNode* node = object->DisplayNode())
        node->SetAutoHidden(true);
    for (ZRObject* child = object->FirstChild(); child; child = child->NextObj())
        SetDisplayNodeAutoHidden(child);
}

template <typename F> void ForEachLayerNode(ZRDisplayInterface& display, F f)
{
    for (const auto& layer : display.GetDispListMap().Layers())
        if (layer.second)
            for (ZRBaseNode* node : *layer.second)
                if (node)
                    f(node);
}
} // namespace

bool ZRWorkSpaceObject::InitializeWallForAutoHide(ZRWallForAutoHide& record,
                                                  ZRMBaseWallObject* wall) const
{
    record = ZRWallForAutoHide();
    record.wall = wall;
    if (!wall || wall->IsRound())
        return false;
    record.thickness = wall->Thick();
    if (std::fabs(record.thickness) < GMath::Tight)
        return false;
    record.transform = wall->GetTotalTransform();
    record.inverse = !record.transform;
    const ZRPoint3D d = wall->GetEnd() - wall->GetStart();
    ZRPoint3D first[s_nPLocPoints];
    ZRPoint3D second[s_nPLocPoints];
    if (!wall->GetPLoc(first, second))
        return false;
    ZRPoint3D a, b0, b1;
    record.transform.XFormPnt(first[0], a);
    record.transform.XFormPnt(second[0], b0);
    record.transform.XFormPnt(second[1], b1);
    const ZRPoint3D faceNormal = Unit(GMath::Cross(b1 - b0, a - b0));
    ZRPoint3D side = Unit(GMath::Cross(d, faceNormal));

    // The wall's box in its own frame, grown by half its thickness.
    record.wallBox = record.LocalExtents(wall);
    if (record.wallBox.IsSet())
        record.wallBox.Inflate(std::fabs(record.thickness) / 2);
    record.valid = true;
    record.roomNormal = ZRPoint3D(0.0, 0.0, 0.0);

    // Fronts whose base line lies in the wall look at it from its room side.
    std::vector<ZRPoint3D> corners;
    if (ZRFastList* fronts = GetAnnotationList(FrontList))
        for (ZREntity* e = fronts->Head(); e; e = e->next)
        {
            auto* front = static_cast<ZRFrontObject*>(static_cast<ZRObject*>(e));
            ZRPoint3D c[4];
            front->QuadPoints(c);
            if (!record.wallBox.IsSet() ||
                !StrictlyInside(record.wallBox, ToLocal(record, c[2]), s_dOnWallMargin) ||
                !StrictlyInside(record.wallBox, ToLocal(record, c[3]), s_dOnWallMargin))
                continue;
            record.fronts.push_back(front);
            if (side * (c[0] - c[3]) < 0.0)
            {
                // A second front on the other side: the wall has no single room side.
                if (record.roomNormal != ZRPoint3D(0.0, 0.0, 0.0))
                {
                    record.valid = false;
                    return true;
                }
                side = -side;
            }
            record.roomNormal = side;
        }

    if (!record.fronts.empty())
    {
        const double t = record.thickness;
        for (ZRFrontObject* front : record.fronts)
        {
            ZRPoint3D c[4];
            front->QuadPoints(c);
            ZRCube box;
            for (const ZRPoint3D& p : c)
            {
                box.Update(ToLocal(record, p));
                box.Update(ToLocal(record, p - record.roomNormal * t));
            }
            ZRPoint3D raised = ToLocal(record, c[0]);
            raised.z = record.wallBox.max.z;
            box.Update(raised);
            box.Inflate(0.15 * std::fabs(t));
            record.frontBoxes.push_back(box);
        }
        return true;
    }

    // A sloped wall or roof is seen from below its lower face.
    if (side.z < -GMath::Tight)
        record.roomNormal = side;
    else if (side.z > GMath::Tight)
        record.roomNormal = -side;
    else if (wall->GetInsertCondition() == 1)
        record.roomNormal = side;
    else if (wall->GetInsertCondition() == 3)
        record.roomNormal = -side;
    else
        record.valid = false;
    return true;
}

bool ZRWorkSpaceObject::IsObjectToHide(ZRObject* object, const ZRWallForAutoHide& record)
{
    ZRCube box = record.LocalExtents(object);
    if (!box.IsSet())
        return false;
    if (!ZRDisplayInterface::m_bAutoHide_WallsOnly)
        for (const ZRCube& frontBox : record.frontBoxes)
            if (Inside(frontBox, box))
                return true;
    // What lies within the wall (openings, panels) goes with it.
    const double shrink = 0.1 * std::sqrt(std::fabs(box.SizeX() * box.SizeY()));
    box.min += ZRPoint3D(shrink, shrink, shrink);
    box.max -= ZRPoint3D(shrink, shrink, shrink);
    if (box.min.x > box.max.x || box.min.y > box.max.y || box.min.z > box.max.z)
        return false;
    return record.wallBox.IsSet() && Inside(record.wallBox, box);
}

bool ZRWorkSpaceObject::IsCeilingToHide(ZRObject* object, const ZRPoint3D& lookDirection)
{
    const CRuntimeClass* cls = object ? object->GetRuntimeClass() : nullptr;
    if (!cls || !cls->m_lpszClassName || std::strcmp(cls->m_lpszClassName, "ZRMFloorObject") != 0)
        return false;
    object->SaveProperties();
    bool floor = false;
    if (ZRGeoEntity* geo = object->Geo())
        if (const ZRPropertyColl* coll = geo->FindPropCollection("ZRMFloorObject"))
            coll->Get("bFloor", floor);
    return floor ? lookDirection.z > s_dViewCos : -lookDirection.z > s_dViewCos;
}

void ZRWorkSpaceObject::UpdateBacksideVisibility(double fadeIn, double fadeOut)
{
    if (!ZRDisplayInterface::m_bAutoHideWalls)
        return;
    ZRViewInfo* axono = m_pAxonoView ? m_pAxonoView->ViewInfo() : nullptr;
    ZRModel* model = Model();
    if (!axono || !model)
        return;
    ZRDisplayInterface* display = m_pDoc ? m_pDoc->DisplayInterface() : nullptr;
    if (!display)
        display = model->DisplayInterface();
    if (!display)
        return;
    const ZRPoint3D look = -axono->GetViewVector();

    ForEachLayerNode(*display, [](ZRBaseNode* node) { node->SetFlag(s_nAutoHiddenFlag, false); });

    std::vector<ZRWallForAutoHide> walls;
    std::vector<ZRObject*> hidden;
    for (ZRModel::ObjectIterator it = model->EnumObjects(); *it; ++it)
    {
        ZRObject* object = *it;
        if (auto* wall = dynamic_cast<ZRMBaseWallObject*>(object))
        {
            ZRWallForAutoHide record;
            if (InitializeWallForAutoHide(record, wall) && record.valid &&
                record.IsBackFacing(look))
            {
                record.UpdateWorldBox();
                walls.push_back(std::move(record));
            }
        }
        else if (IsCeilingToHide(object, look))
            hidden.push_back(object);
    }
    if (!walls.empty())
        for (ZRModel::ObjectIterator it = model->EnumObjects(); *it; ++it)
        {
            ZRObject* object = *it;
            // Measured once in the world; only walls whose boxes can hold it look closer.
            const ZRCube world = ZRWallForAutoHide::WorldExtents(object);
            for (const ZRWallForAutoHide& record : walls)
                if (record.wall == object ||
                    (record.MayHold(world) && IsObjectToHide(object, record)))
                {
                    hidden.push_back(object);
                    break;
                }
        }
    for (ZRObject* object : hidden)
        SetDisplayNodeAutoHidden(object);

    ForEachLayerNode(*display,
                     [&](ZRBaseNode* node)
                     {
                         if (node->IsFlag(s_nAutoHiddenFlag))
                             node->FadeOutAutoHideWalls(axono, fadeOut);
                         else
                             node->FadeInAutoHideWalls(axono, fadeIn);
                     });
    axono->SetBmpDirtyFlag(true, true);
}
