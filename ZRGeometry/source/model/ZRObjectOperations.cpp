// ZRObject: the geometry operations on a tree of objects: split by a plane, Boolean
// combination, mirroring, stretching, sawing, edge attributes, fillets and chamfers.
#include "ZRObject.h"

#include "GMath.h"
#include "RegistryInfo.h"
#include "Solid/ZRBodyTextDump.h"
#include "ZRAngle.h"
#include "ZRColor.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRHandleCollection.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRPlane.h"
#include "ZRProgressBar.h"
#include "ZRSelectList.h"

#include <cmath>
#include <functional>

namespace
{
// The child results of one child C of a split group: the object for each wanted part, linked
// under the part results; C's own split fills them.
typedef std::function<bool(ZRObject* child, ZRObject*& first, ZRObject*& second)> SplitChild;

// The group geometry of an object, or null.
ZRGeoGroup* GroupGeometry(const ZRObject* object)
{
    ZRGeoEntity* entity = object ? object->Geo() : nullptr;
    return entity ? dynamic_cast<ZRGeoGroup*>(entity->RefGeo()) : nullptr;
}

void ReleaseEntity(ZRObject* object)
{
    if (object)
        object->SetZRGeo(nullptr);
}

// The geometry of a child result of a split group: a deep copy of the source child's entity
// under `part`'s group geometry, referring to a copy of the child's group without members.
void GiveSplitGroupGeometry(ZRObject* result, const ZRObject* source, ZRObject* part)
{
    ZRGeoGroup* group = GroupGeometry(part);
    auto* entity = static_cast<ZRGeoEntity*>(source->Geo()->Duplicate(group, true));
    result->SetZRGeo(entity);
    if (ZRGeoGroup* own = GroupGeometry(source))
    {
        auto* empty = static_cast<ZRGeoGroup*>(own->Duplicate(nullptr, false));
        *entity = empty;
        empty->SetGroupNotEditable(!source->IsUserGroup());
    }
}

// Moves the entity of a child result to the end of its part's group geometry, so that the
// members follow the children in order.
void AppendToPartGroup(ZRObject* result, ZRObject* part)
{
    ZRGeoGroup* group = GroupGeometry(part);
    ZRGeoEntity* entity = result->Geo();
    if (!group || !entity)
        return;
    if (entity->ParentEnt())
        entity->ParentEnt()->Remove(entity, false);
    group->Insert(entity, nullptr, true);
}

// The distribution of a split over the object (shared by Split and SplitJoint): a leaf is
// split by its entity; a group splits its children into child results under the parts.
bool Distribute(ZRObject* object, const ZRPlane& plane, int side, ZRObject*& first,
                ZRObject*& second, const SplitChild& recurse)
{
    ZRGeoEntity* entity = object->Geo();
    if (entity && entity->IsPureVirtual())
        return true;
    bool answer = true;
    const ZRModmat w = object->GetAncestorChain();
    if (!object->FirstChild())
    {
        ZRGeoBase* positive = nullptr;
        ZRGeoBase* negative = nullptr;
        if (entity)
        {
            const int where = object->Contain(plane, false);
            if (where == 0)
                answer = entity->Split(plane, positive, negative, side, w);
            else
            {
                auto* copy = static_cast<ZRGeoBase*>(entity->Duplicate(nullptr, true));
                copy->Update();
                (where > 0 ? positive : negative) = copy;
            }
        }
        const auto give = [](ZRObject* part, ZRGeoBase* geometry)
        {
            if (part)
                part->SetZRGeo(static_cast<ZRGeoEntity*>(geometry));
            else if (geometry && geometry->RefCount() <= 0)
                delete geometry;
        };
        give(first, positive);
        give(second, negative);
    }
    else
    {
        for (ZRObject* child = object->FirstChild(); child;)
        {
            ZRObject* next = child->NextObj();
            if (side != 0 && child->Contain(plane, false) == side)
            {
                child = next;
                continue;
            }
            ZRObject* parts[2] = {side <= 0 ? first : nullptr, side >= 0 ? second : nullptr};
            ZRObject* results[2] = {nullptr, nullptr};
            for (int k = 0; k < 2; ++k)
            {
                if (!parts[k])
                    continue;
                results[k] = static_cast<ZRObject*>(child->Duplicate(parts[k], false));
                if (child->FirstChild())
                    GiveSplitGroupGeometry(results[k], child, parts[k]);
            }
            answer = recurse(child, results[0], results[1]);
            for (int k = 0; k < 2; ++k)
            {
                if (!results[k])
                    continue;
                if (results[k]->Geo())
                    AppendToPartGroup(results[k], parts[k]);
                else
                    delete results[k];
            }
            child = next;
        }
        for (ZRObject* part : {first, second})
            if (part && !part->FirstChild())
                ReleaseEntity(part);
    }
    // Handles are cut with their parts; parts of several shells become groups.
    const ZRModmat g = object->GetTotalTransform();
    for (int k = 0; k < 2; ++k)
    {
        ZRObject* part = k == 0 ? first : second;
        if (!part || !part->Geo())
            continue;
        if (part->Geo()->GetHandleCollection())
        {
            part->Geo()->DuplicateHandleCollection();
            part->Geo()->GetHandleCollection()->Split(plane, k == 0 ? -1 : 1, g);
        }
        part->SplitMultipleShelsIntoObjects();
    }
    return answer;
}

// Moves `part` in front of `object` in its parent, or deletes a part without geometry.
void PlacePart(ZRObject* object, ZRObject*& part)
{
    if (!part)
        return;
    if (!part->Geo())
    {
        delete part;
        part = nullptr;
        return;
    }
    ZREntity* parent = object->ParentEnt();
    if (!parent)
        return;
    if (part->ParentEnt())
        part->ParentEnt()->Remove(part, true);
    parent->Insert(part, object, true);
}

void MakeUniqueAndDelete(ZRObject*& part)
{
    if (!part)
        return;
    part->DuplicateSuperTree();
    part->DuplicateSubTree(0);
    delete part;
    part = nullptr;
}

// Applies `step` to each child in order (the next one remembered first), deleting each whose
// own code became 3810; the AND of the answers, code 3810 when no child remains.
bool ForEachCut(ZRObject* object, int& code,
                const std::function<bool(ZRObject* child, int& sub)>& step)
{
    bool answer = true;
    for (ZRObject* child = object->FirstChild(); child;)
    {
        ZRObject* next = child->NextObj();
        int sub = 0;
        answer = step(child, sub) && answer;
        if (sub == ZRObject::BooleanEmpty)
            delete child;
        child = next;
    }
    if (!object->FirstChild())
        code = ZRObject::BooleanEmpty;
    return answer;
}
} // namespace

ZRObject* ZRObject::MakeSplitPart()
{
    auto* part = static_cast<ZRObject*>(Duplicate(nullptr, false));
    part->m_pModel = m_pModel;
    if (m_pFirst && m_pGeo)
    {
        auto* entity = static_cast<ZRGeoEntity*>(m_pGeo->Duplicate(nullptr, true));
        part->SetZRGeo(entity);
        if (ZRGeoGroup* own = GroupGeometry(this))
        {
            auto* empty = static_cast<ZRGeoGroup*>(own->Duplicate(nullptr, false));
            *entity = empty;
            empty->SetGroupNotEditable(!IsUserGroup());
        }
    }
    return part;
}

bool ZRObject::Split(const ZRPlane& plane, int side, ZRObject*& first, ZRObject*& second,
                     bool planeLocal)
{
    first = nullptr;
    second = nullptr;
    if (m_pGeo && m_pGeo->IsPureVirtual())
        return true;
    DuplicateSubTree(0);
    SplitMultipleShelsIntoObjects();
    if (side <= 0)
        first = MakeSplitPart();
    if (side >= 0)
        second = MakeSplitPart();
    ZRPlane world = plane;
    if (planeLocal)
        world.XForm(GetTotalTransform());
    const bool answer = SplitHelper(world, side, first, second);
    PlacePart(this, first);
    PlacePart(this, second);
    return answer;
}

bool ZRObject::SplitHelper(const ZRPlane& plane, int side, ZRObject*& first, ZRObject*& second)
{
    return Distribute(this, plane, side, first, second,
                      [&plane, side](ZRObject* child, ZRObject*& a, ZRObject*& b)
                      { return child->SplitHelper(plane, side, a, b); });
}

bool ZRObject::SplitJoint(const ZRPlane& plane, ZRObject*& first, ZRObject*& second,
                          const ZRString& material, const ZRColor& colour, int side, bool& merge,
                          bool planeLocal, bool keepBoth)
{
    first = nullptr;
    second = nullptr;
    if (m_pGeo && m_pGeo->IsPureVirtual())
        return true;
    DuplicateSubTree(0);
    SplitMultipleShelsIntoObjects();
    ZRObject* positive = MakeSplitPart();
    ZRObject* negative = MakeSplitPart();
    ZRPlane world = plane;
    if (planeLocal)
        world.XForm(GetTotalTransform());
    const bool wantMerge = merge;
    const bool answer =
        SplitJointHelper(world, positive, negative, material, colour, 0, merge, keepBoth);
    PlacePart(this, positive);
    PlacePart(this, negative);
    if (!positive || !negative)
    {
        MakeUniqueAndDelete(positive);
        MakeUniqueAndDelete(negative);
        merge = false;
        return false;
    }
    first = side == 1 ? negative : positive;
    second = side == 1 ? positive : negative;
    first->Root()->Update(true);
    first->Display(false);
    if (keepBoth)
    {
        second->SetColor(colour);
        second->SetMaterialName(material, true);
        second->Root()->Update(true);
        second->Display(false);
    }
    else
    {
        second->DuplicateSuperTree();
        delete second;
        second = nullptr;
    }
    if (second && wantMerge && first->IsGroup() && second->IsGroup())
    {
        while (ZRObject* child = second->FirstChild())
        {
            child->DuplicateSuperTree();
            child->DuplicateSubTree(0);
            second->Remove(child, true);
            first->Insert(child, nullptr, true);
        }
        MakeUniqueAndDelete(second);
        merge = true;
    }
    else
        merge = false;
    return answer;
}

bool ZRObject::SplitJointHelper(const ZRPlane& plane, ZRObject*& first, ZRObject*& second,
                                const ZRString& material, const ZRColor& colour, int side,
                                bool& merge, bool keepBoth)
{
    return Distribute(
        this, plane, side, first, second,
        [&](ZRObject* child, ZRObject*& a, ZRObject*& b)
        { return child->SplitJointHelper(plane, a, b, material, colour, side, merge, keepBoth); });
}

bool ZRObject::SplitMultipleShelsIntoObjects()
{
    if (!m_pFirst)
        return m_pGeo && m_pGeo->SplitMultipleShelsIntoObjects(this);
    bool any = false;
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        any = child->SplitMultipleShelsIntoObjects() || any;
    return any;
}

bool ZRObject::Boolean(ZRObject* tool, BOOLEANOP op, int& code)
{
    DuplicateSubTree(0);
    SplitMultipleShelsIntoObjects();
    const bool answer = BooleanHelper(tool, op, code);
    if (answer)
        m_pRoot->Update(true);
    return answer;
}

bool ZRObject::Boolean(ZRSelectList& tools, BOOLEANOP op, int& code)
{
    DuplicateSubTree(0);
    SplitMultipleShelsIntoObjects();
    bool answer = true;
    {
        ZRProgressBar bar(ZRString{}, int(tools.size()));
        for (ZRSelectList::ObjectIterator it = tools.EnumObjects(); answer && *it; ++it)
        {
            answer = BooleanHelper(*it, op, code);
            bar.Step(1);
        }
    }
    m_pRoot->Update(true);
    bool regression = false;
    RegistryInfo().GetValue("Velmora\\GSS\\RegressionMode", "RegressionMode", regression, false,
                            true);
    if (regression)
        ZRBodyTextDump::Dump(this);
    return answer;
}

bool ZRObject::BooleanHelper(ZRObject* tool, BOOLEANOP op, int& code)
{
    if (m_pGeo && m_pGeo->IsPureVirtual())
        return true;
    // Tools whose box lies apart from this object's change nothing; a child tool hands the
    // test on to its next sibling.
    while (tool && m_cExtents.Qcontain(tool->m_cExtents, true, GMath::Tight) < 0)
    {
        code = op == 1 ? BooleanEmpty : BooleanUnchanged;
        if (tool->IsRoot() || !tool->NextObj())
            return true;
        tool = tool->NextObj();
    }
    if (!tool)
        return true;
    bool answer = true;
    if (m_pFirst)
    {
        ZRProgressBar bar(ZRString{}, int(m_nCount));
        code = BooleanUnchanged;
        for (ZRObject* child = m_pFirst; child;)
        {
            ZRObject* next = child->NextObj();
            int sub = 0;
            answer = child->BooleanHelper(tool, op, sub);
            if (sub == BooleanEmpty)
                delete child;
            else if (sub != BooleanUnchanged)
                code = sub;
            bar.Step(1);
            child = next;
        }
        if (m_pFirst)
        {
            if (m_pGeo && m_pGeo->RefGeo())
                m_pGeo->RefGeo()->Update();
            if (m_pGeo)
                m_pGeo->Update();
            Update(false);
        }
        else
            code = BooleanEmpty;
        return answer;
    }
    if (!tool->m_pFirst)
    {
        if (!m_pGeo || !tool->m_pGeo)
            return true;
        const int before = code;
        code = 0;
        answer =
            m_pGeo->Boolean(tool->m_pGeo, op, code, GetAncestorChain(), tool->GetAncestorChain());
        if (code == 0)
            code = before;
        if (!answer)
            return false;
        SplitMultipleShelsIntoObjects();
        return true;
    }
    ZRProgressBar bar(ZRString{}, int(tool->m_nCount));
    code = BooleanUnchanged;
    for (ZRObject* part = tool->m_pFirst; part; part = part->NextObj())
    {
        int sub = 0;
        answer = BooleanHelper(part, op, sub);
        if (sub != BooleanUnchanged && code != 0)
            code = sub;
        bar.Step(1);
    }
    return answer;
}

ZRObject* ZRObject::Mirror(const ZRPlane& plane, bool makeCopy, ZRObject* copyParent,
                           bool planeLocal)
{
    ZRObject* mirrored = this;
    if (makeCopy)
    {
        ZREntity* parent = copyParent ? static_cast<ZREntity*>(copyParent) : m_pParent;
        auto* copy = static_cast<ZRObject*>(Duplicate(parent, true));
        if (m_pGeo)
        {
            // The copy's own entity takes its place in the parent's group geometry.
            ZREntity* holder = copy->m_pParent;
            if (holder)
                holder->Remove(copy, false);
            copy->SetZRGeo(new ZRGeoEntity(nullptr, m_pGeo));
            if (holder)
                holder->Insert(copy, nullptr, true);
        }
        ZREditInfo info(7, ZRUNDO_ADDED);
        if (!copy->PreEdit(info, true))
        {
            delete copy;
            return nullptr;
        }
        mirrored = copy;
    }
    mirrored->DuplicateSubTree(0);
    ZRPlane world = plane;
    if (planeLocal)
        world.XForm(mirrored->GetTotalTransform());
    mirrored->MirrorHelper(world);
    if (mirrored->m_pGeo)
    {
        // The insert point is carried across the plane.
        const ZRModmat g = mirrored->GetTotalTransform();
        ZRPoint3D p;
        g.XFormPnt(mirrored->m_pGeo->GetInsertPoint(), p);
        const ZRPoint3D& n = world.Normal();
        const double s = -(n * p + world.Depth());
        p += n * (2.0 * s);
        ZRModmat(!g).XFormPnt(p, p);
        mirrored->m_pGeo->SetInsertPoint(p);
    }
    mirrored->m_pRoot->Update(true);
    return mirrored;
}

bool ZRObject::MirrorHelper(const ZRPlane& plane)
{
    ZRModmat w = GetAncestorChain();
    if (m_pFirst)
    {
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->MirrorHelper(plane);
    }
    else if (m_pGeo)
    {
        m_pGeo->Mirror(plane, w, true);
        Update(false);
    }
    if (m_pGeo && m_pGeo->GetHandleCollection())
    {
        ZRModmat g = GetTotalTransform();
        m_pGeo->DuplicateHandleCollection();
        m_pGeo->GetHandleCollection()->Mirror(plane, g);
    }
    return true;
}

ZRObject* ZRObject::Stretch(const ZRPlane& plane, double distance, bool planeLocal, bool boxTest)
{
    DuplicateSubTree(0);
    RemoveLocalScales(false);
    if (std::fabs(distance) <= GMath::Tight)
        return this;
    ZRPlane world = plane;
    if (planeLocal)
        world.XForm(GetTotalTransform());
    StretchHelper(world, world.Normal() * distance, boxTest);
    m_pRoot->Update(true);
    return this;
}

bool ZRObject::Stretch(unsigned short axis, double position, double distance, bool)
{
    Stretch(ZRPlane(short(axis), position), distance, true, true);
    return true;
}

bool ZRObject::StretchHelper(const ZRPlane& plane, ZRPoint3D displacement, bool boxTest)
{
    ZRModmat w = GetAncestorChain();
    ZRModmat g = GetTotalTransform();
    if (boxTest)
    {
        ZRPlane own = plane;
        own.XForm(ZRModmat(!g));
        own.Unitize(GMath::Tight);
        ZRCube box;
        ExtentsPCS(box);
        int side = 0;
        if (box.IsSet() && !GMath::Intersect(box, own, side, GMath::Tight))
        {
            if (side < 0)
                return true;
            // Wholly on the moving side: the object moves instead of stretching.
            DuplicateSuperTree();
            const ZRModmat motion(ZRModmat(w * ZRModmat(displacement, MATRIX_TYPE(0))) *
                                  ZRModmat(!w));
            if (m_pGeo)
                m_pGeo->SetTransform(ZRModmat(GetTransform() * motion));
            Update(false);
            return true;
        }
    }
    if (m_pGeo && m_pGeo->GetHandleCollection())
    {
        m_pGeo->DuplicateHandleCollection();
        m_pGeo->GetHandleCollection()->Stretch(plane, displacement, g);
    }
    if (m_pFirst)
    {
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->StretchHelper(plane, displacement, boxTest);
        Update(true);
    }
    else
    {
        RemoveLocalScales(false);
        if (m_pGeo)
            m_pGeo->Stretch(plane, displacement, w);
    }
    return true;
}

bool ZRObject::Saw(const ZRMPolyline& path, double depth, const ZRPoint3D& direction, bool flag,
                   ZRObject* tool, BOOLEANOP op, int& code)
{
    if (!m_pFirst)
        return BooleanHelper(tool, op, code);
    return ForEachCut(this, code,
                      [&](ZRObject* child, int& sub)
                      { return child->Saw(path, depth, direction, flag, tool, op, sub); });
}

bool ZRObject::SawJoint(const ZRMPolyline& path, double depth, const ZRPoint3D& direction,
                        bool flag, ZRObject* tool, BOOLEANOP op, int& code, bool& done,
                        const ZRString& material, const ZRColor& colour, ZRObject* first,
                        ZRObject* second)
{
    bool answer;
    if (m_pFirst)
        answer = ForEachCut(this, code,
                            [&](ZRObject* child, int& sub)
                            {
                                return child->SawJoint(path, depth, direction, flag, tool, op, sub,
                                                       done, material, colour, first, second);
                            });
    else
        answer = SawJointHelper(path, depth, direction, flag, tool, op, code, done, material,
                                colour, first, second);
    SetColor(colour);
    SetMaterialName(material, true);
    done = true;
    return answer;
}

bool ZRObject::SawJointHelper(const ZRMPolyline&, double, const ZRPoint3D&, bool, ZRObject* tool,
                              BOOLEANOP op, int& code, bool&, const ZRString& material,
                              const ZRColor& colour, ZRObject*, ZRObject*)
{
    const bool answer = BooleanHelper(tool, op, code);
    SetColor(colour);
    SetMaterialName(material, true);
    SetEdgeFlag(unsigned(-1), ZREdgeFlags(2));
    SetEdgeFlag(ZRAngle(30.0 * GMath::Pi / 180.0), ZREdgeFlags(1));
    m_pRoot->Update(true);
    Display(false);
    return answer;
}

void ZRObject::SetEdgeFlag(unsigned key, ZREdgeFlags flag)
{
    if (m_pFirst)
    {
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->SetEdgeFlag(key, flag);
    }
    else if (m_pGeo && m_pGeo->RefGeo())
        m_pGeo->RefGeo()->SetEdgeFlag(key, flag);
}

void ZRObject::SetEdgeFlag(const ZRPoint3D& a, const ZRPoint3D& b, ZREdgeFlags flag,
                           double tolerance, bool firstOnly)
{
    if (m_pFirst)
    {
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->SetEdgeFlag(a, b, flag, tolerance, firstOnly);
    }
    else if (m_pGeo && m_pGeo->RefGeo())
        m_pGeo->RefGeo()->SetEdgeFlag(a, b, GetTotalTransform(), flag, tolerance, firstOnly);
}

void ZRObject::SetEdgeFlag(const ZRPlane& plane, ZREdgeFlags flag)
{
    if (m_pFirst)
    {
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->SetEdgeFlag(plane, flag);
    }
    else if (m_pGeo && m_pGeo->RefGeo())
        m_pGeo->RefGeo()->SetEdgeFlag(plane, GetTotalTransform(), flag);
}

void ZRObject::SetEdgeFlag(const ZRAngle& angle, ZREdgeFlags flag)
{
    if (m_pFirst)
    {
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->SetEdgeFlag(angle, flag);
    }
    else if (m_pGeo && m_pGeo->RefGeo())
        m_pGeo->RefGeo()->SetEdgeFlag(angle, flag);
}

bool ZRObject::FilletEdges(double radius, double deviation, int segments, unsigned* keys, int count,
                           int mode)
{
    if (!m_pFirst)
        return !(m_pGeo && m_pGeo->RefGeo()) ||
               m_pGeo->RefGeo()->FilletEdges(radius, deviation, segments, keys, count, mode);
    bool answer = true;
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        answer = child->FilletEdges(radius, deviation, segments, keys, count, mode) && answer;
    return answer;
}

bool ZRObject::ChamferEdges(double d1, double d2, unsigned* keys, int count, bool wholeFace)
{
    if (!m_pFirst)
        return !(m_pGeo && m_pGeo->RefGeo()) ||
               m_pGeo->RefGeo()->ChamferEdges(d1, d2, keys, count, wholeFace);
    bool answer = true;
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        answer = child->ChamferEdges(d1, d2, keys, count, wholeFace) && answer;
    return answer;
}
