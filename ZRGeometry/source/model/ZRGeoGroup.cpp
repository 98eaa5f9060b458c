// ZRGeoGroup: the child list, its stream record and the operations that a group hands to its
// children.
#include "ZRGeoGroup.h"

#include "CException.h"
#include "GeoSceneLink.h"
#include "GeoStreamCheck.h"
#include "GeoStreamRead.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRGeoEntity.h"
#include "ZRModmat.h"
#include "ZRProgressBar.h"

#include <cstdint>
#include <memory>

IMPLEMENT_SERIAL(ZRGeoGroup, ZRGeoBase, VERSIONABLE_SCHEMA | 1)

namespace
{
// The code with which a node reports that a Boolean left nothing of it.
constexpr int kBooleanEmpty = 3810;
} // namespace

ZRGeoGroup::ZRGeoGroup() = default;

ZRGeoGroup::ZRGeoGroup(ZREntity* parent) : ZRGeoBase(parent) {}

ZRGeoGroup::ZRGeoGroup(ZREntity* parent, const ZRGeoGroup* other) : ZRGeoBase(parent, other)
{
    if (!other)
        return;
    for (ZRGeoBase* child = other->m_pFirst; child; child = child->NextGeo())
        child->Duplicate(this, true);
    Update();
}

ZRGeoGroup::~ZRGeoGroup()
{
    DelChildren();
}

void ZRGeoGroup::DelChildren()
{
    while (m_pFirst)
    {
        ZRGeoBase* child = m_pFirst;
        m_pFirst = child->NextGeo();
        if (m_pFirst)
            m_pFirst->prev = nullptr;
        else
            m_pLast = nullptr;
        child->next = nullptr;
        child->prev = nullptr;
        --m_nCount;
        // Unlinked first, so the child's destructor finds no parent to leave.
        child->SetParentEnt(nullptr);
        delete child;
    }
}

int ZRGeoGroup::_GetSize() const
{
    int size = 0;
    for (ZRGeoBase* child = m_pFirst; child; child = child->NextGeo())
        size += child->GetSize();
    return size;
}

int ZRGeoGroup::GetSize() const
{
    return _GetSize() + int(sizeof(ZRGeoGroup));
}

ZRGeoBase* ZRGeoGroup::Duplicate(ZREntity* parent, bool deep) const
{
    if (!parent)
        parent = m_pParent;
    return deep ? new ZRGeoGroup(parent, this) : new ZRGeoGroup(parent);
}

bool ZRGeoGroup::Insert(ZREntity* child, ZREntity* before, bool update)
{
    if (!child || child == this)
        return false;
    // A node still linked into another list would tear both lists apart.
    if (child->next || child->prev || child == m_pFirst)
        return false;
    auto* geo = static_cast<ZRGeoBase*>(child);
    auto* at = static_cast<ZRGeoBase*>(before);
    if (at && at->ParentEnt() != this)
        at = nullptr;
    child->SetParentEnt(this);
    if (!at)
    {
        geo->prev = m_pLast;
        if (m_pLast)
            m_pLast->next = geo;
        else
            m_pFirst = geo;
        m_pLast = geo;
    }
    else
    {
        geo->next = at;
        geo->prev = at->prev;
        if (at->prev)
            at->prev->next = geo;
        else
            m_pFirst = geo;
        at->prev = geo;
    }
    ++m_nCount;
    if (update)
        Update();
    return true;
}

bool ZRGeoGroup::Remove(ZREntity* child, bool update)
{
    if (!child || child->ParentEnt() != this)
        return false;
    if (child->prev)
        child->prev->next = child->next;
    else
        m_pFirst = static_cast<ZRGeoBase*>(child->next);
    if (child->next)
        child->next->prev = child->prev;
    else
        m_pLast = static_cast<ZRGeoBase*>(child->prev);
    child->next = nullptr;
    child->prev = nullptr;
    child->SetParentEnt(nullptr);
    --m_nCount;
    if (update)
        Update();
    return true;
}

void ZRGeoGroup::SetDirty(bool dirty)
{
    ZRGeoBase::SetDirty(dirty);
    if (!dirty)
        return;
    for (ZRGeoBase* child = m_pFirst; child; child = child->NextGeo())
        child->SetDirty(true);
}

ZRGeoBase* ZRGeoGroup::FindGeo(const ZRString& name, bool flag) const
{
    for (ZRGeoBase* child = m_pFirst; child; child = child->NextGeo())
        if (ZRGeoBase* found = child->FindGeo(name, flag))
            return found;
    return nullptr;
}

ZRObject* ZRGeoGroup::CreateZRObject(ZRModel* model, ZREntity* parent)
{
    for (ZRGeoBase* child = m_pFirst; child; child = child->NextGeo())
        child->CreateZRObject(model, parent);
    return nullptr;
}

bool ZRGeoGroup::IsUserGroup() const
{
    return !IsGroupNotEditable();
}

const ZRCube& ZRGeoGroup::CalcExtents()
{
    if (!m_pFirst)
    {
        m_cExtents.Reset();
        return m_cExtents;
    }
    m_cExtents.Set();
    for (ZRGeoBase* child = m_pFirst; child; child = child->NextGeo())
    {
        if (const auto* entity = dynamic_cast<const ZRGeoEntity*>(child))
            if (entity->IsPureVirtual() || entity->IsNotExtending())
                continue;
        m_cExtents.Update(child->Extents());
    }
    return m_cExtents;
}

void ZRGeoGroup::ResetStreamName()
{
    m_strStreamName.Empty();
    for (ZRGeoBase* child = m_pFirst; child; child = child->NextGeo())
        child->ResetStreamName();
}

bool ZRGeoGroup::XForm(const ZRModmat& m, bool)
{
    for (ZRGeoBase* child = m_pFirst; child; child = child->NextGeo())
        child->XForm(m, true);
    return true;
}

bool ZRGeoGroup::Scale(const ZRPoint3D& factors, ZRPoint3D* centre, bool flag)
{
    return Scale(factors.x, factors.y, factors.z, centre, flag);
}

bool ZRGeoGroup::Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool flag)
{
    return ScaleByXForm(sx, sy, sz, centre, flag);
}

bool ZRGeoGroup::Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
                       const ZRModmat& m)
{
    auto* g1 = static_cast<ZRGeoGroup*>(Duplicate(nullptr, false));
    auto* g2 = static_cast<ZRGeoGroup*>(Duplicate(nullptr, false));
    bool answer = true;
    for (ZRGeoBase* child = m_pFirst; child && answer; child = child->NextGeo())
    {
        ZRGeoBase* a = nullptr;
        ZRGeoBase* b = nullptr;
        answer = child->Split(plane, a, b, side, m);
        if (!answer)
            break;
        for (auto [part, group] : {std::pair{a, g1}, std::pair{b, g2}})
        {
            if (!part)
                continue;
            if (ZREntity* parent = part->ParentEnt())
                parent->Remove(part, true);
            group->Insert(part, nullptr, true);
        }
    }
    // An empty group must not stay behind in the parent.
    auto handOut = [](ZRGeoGroup* group, ZRGeoBase*& out)
    {
        if (group->CountGeo() > 0)
            out = group;
        else
            delete group;
    };
    handOut(g1, first);
    handOut(g2, second);
    return answer;
}

bool ZRGeoGroup::Boolean(ZRGeoBase* other, BOOLEANOP op, int& result, const ZRModmat& own,
                         const ZRModmat& others)
{
    bool answer = true;
    ZRGeoBase* child = m_pFirst;
    while (child)
    {
        ZRGeoBase* next = child->NextGeo();
        int code = 0;
        answer = child->Boolean(other, op, code, own, others) && answer;
        if (code == kBooleanEmpty)
            delete child;
        child = next;
    }
    if (!m_pFirst)
        result = kBooleanEmpty;
    return answer;
}

bool ZRGeoGroup::Mirror(const ZRPlane& plane, ZRModmat& m, int flag)
{
    bool answer = true;
    for (ZRGeoBase* child = m_pFirst; child && answer; child = child->NextGeo())
        answer = child->Mirror(plane, m, flag);
    return answer;
}

bool ZRGeoGroup::Stretch(const ZRPlane&, const ZRPoint3D&, ZRModmat&)
{
    return true;
}

void ZRGeoGroup::Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m,
                          double offset, ZRObject* object, bool force)
{
    if (!object)
        return;
    zr::GeoSceneLink& link = zr::GeoSceneLink::Get();
    ZRObject* childObject = link.FirstChildObject(object);
    for (ZRGeoBase* child = m_pFirst; child; child = child->NextGeo())
    {
        if (childObject && link.ObjectEntity(childObject) == child)
        {
            link.GenerateObject(childObject, display, layer, m, offset, force);
            childObject = link.NextSiblingObject(childObject);
        }
        else
            child->Generate(display, layer, m, offset, object, force);
    }
}

namespace
{
// Progress of a group's children, shown only when the archive reports to the user.
std::unique_ptr<ZRProgressBar> ChildProgress(const ZRArchive& archive, unsigned long count)
{
    if (!archive.IsErrorReporingEnabled())
        return nullptr;
    return std::make_unique<ZRProgressBar>(ZRString(), int(count), 0.0, 1.0, false, false);
}
} // namespace

void ZRGeoGroup::StoreRecord(ZRArchive& archive, ZRIOStream& stream, bool savedOnly)
{
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    auto taken = [savedOnly](const ZRGeoBase* child)
    { return !savedOnly || child->IsSaveGeoEntity(); };
    unsigned long count = 0;
    for (ZRGeoBase* child = m_pFirst; child; child = child->NextGeo())
        count += taken(child) ? 1 : 0;
    stream << count;
    auto bar = ChildProgress(archive, count);
    for (ZRGeoBase* child = m_pFirst; child; child = child->NextGeo())
        if (taken(child))
        {
            stream.WriteObject(child);
            if (bar)
                bar->Step(1);
        }
}

void ZRGeoGroup::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
    {
        StoreRecord(archive, stream, false);
        return;
    }
    zr::GeoReadScope scope(stream, this);
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    unsigned long count = 0;
    stream >> count;
    zr::CheckStreamCount(stream, int64_t(count), 2);
    auto bar = ChildProgress(archive, count);
    for (unsigned long i = 0; i < count; ++i)
    {
        bool created = false;
        unsigned schema = 0;
        auto* child = static_cast<ZRGeoBase*>(
            stream.ReadCreateObject(RUNTIME_CLASS(ZRGeoBase), created, schema));
        if (!child)
            break;
        // Every child is written in full inside its group; a reference to a node read before
        // would link one node into two lists (or a group into itself).
        if (!created)
            zr::ThrowDamaged(stream, CArchiveException::badIndex);
        // Taken in before it reads itself: the group owns it whatever its reading meets. The
        // box is computed once at the end.
        child->InitModel(m_pModel);
        Insert(child, nullptr, false);
        archive.SetObjectSchema(schema);
        child->Serialize(archive, stream);
        if (bar)
            bar->Step(1);
    }
    Update();
}
