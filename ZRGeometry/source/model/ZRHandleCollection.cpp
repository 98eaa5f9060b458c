// ZRHandleCollection: handle points, their names, their stream record, and how they follow the
// entity's changes.
#include "ZRHandleCollection.h"

#include "GMath.h"
#include "GeoStreamCheck.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "GeoSceneLink.h"
#include "ZRHandleNode.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRPlane.h"
#include "ZRPoint3D.h"

#include <algorithm>
#include <cstdint>

IMPLEMENT_SERIAL(ZRHandleCollection, ZRBaseObject, VERSIONABLE_SCHEMA | 1)

namespace
{
// The display layer of handles.
constexpr const char* kHandleLayer = "HandleLayer";
} // namespace

ZRHandleCollection::HandleIterator::HandleIterator(ZRHandleCollection* coll)
    : m_coll(coll), m_pos(coll->m_names.begin())
{
}

ZRPoint3D* ZRHandleCollection::HandleIterator::operator*() const
{
    return m_pos == m_coll->m_names.end() ? nullptr : m_pos->second;
}

ZRHandleCollection::HandleIterator& ZRHandleCollection::HandleIterator::operator++()
{
    if (m_pos != m_coll->m_names.end())
        ++m_pos;
    return *this;
}

ZRHandleCollection::HandleIterator ZRHandleCollection::HandleIterator::operator++(int)
{
    HandleIterator old = *this;
    ++*this;
    return old;
}

ZRHandleCollection::HandleIterator& ZRHandleCollection::HandleIterator::operator--()
{
    // Before the first entry lies the end, as in the collection's other iterators.
    if (m_pos == m_coll->m_names.begin())
        m_pos = m_coll->m_names.end();
    else
        --m_pos;
    return *this;
}

ZRHandleCollection::HandleIterator ZRHandleCollection::HandleIterator::operator--(int)
{
    HandleIterator old = *this;
    --*this;
    return old;
}

int ZRHandleCollection::HandleIterator::GetId() const
{
    const int id = m_coll->IdOf(**this);
    return id < 0 ? 0 : id;
}

std::string ZRHandleCollection::HandleIterator::GetName() const
{
    return m_pos == m_coll->m_names.end() ? std::string() : m_pos->first;
}

ZRHandleCollection::ZRHandleCollection() = default;

ZRHandleCollection::ZRHandleCollection(ZRHandleCollection* other)
{
    if (other)
        AddHandleCollection(other);
}

ZRHandleCollection::~ZRHandleCollection()
{
    for (ZRPoint3D* p : m_handles)
        delete p;
}

int ZRHandleCollection::IdOf(const ZRPoint3D* p) const
{
    if (!p)
        return -1;
    auto it = std::find(m_handles.begin(), m_handles.end(), p);
    return it == m_handles.end() ? -1 : int(it - m_handles.begin());
}

void ZRHandleCollection::AddHandle(const ZRPoint3D& p, const char* name)
{
    m_handles.push_back(new ZRPoint3D(p));
    if (name && *name)
        m_names.emplace(name, m_handles.back());
}

const ZRPoint3D& ZRHandleCollection::GetHandle(int id) const
{
    if (id < 0 || id >= HandleCount())
        return GMath::Origin;
    return *m_handles[id];
}

const ZRPoint3D& ZRHandleCollection::GetHandle(const ZRString& name) const
{
    auto it = m_names.find(std::string(static_cast<const char*>(name)));
    return it == m_names.end() ? GMath::Origin : *it->second;
}

ZRString ZRHandleCollection::GetName(int id) const
{
    if (id < 0 || id >= HandleCount())
        return ZRString();
    for (const auto& entry : m_names)
        if (entry.second == m_handles[id])
            return ZRString(entry.first.c_str());
    return ZRString();
}

void ZRHandleCollection::SetHandle(int id, const ZRPoint3D& p)
{
    if (id >= 0 && id < HandleCount())
        *m_handles[id] = p;
}

void ZRHandleCollection::SetHandle(const ZRString& name, const ZRPoint3D& p)
{
    const std::string key(static_cast<const char*>(name));
    auto it = m_names.find(key);
    if (it != m_names.end())
    {
        *it->second = p;
        return;
    }
    m_handles.push_back(new ZRPoint3D(p));
    m_names.emplace(key, m_handles.back());
}

bool ZRHandleCollection::DeleteHandle(const char* name)
{
    auto it = m_names.find(name ? name : "");
    if (it == m_names.end())
        return false;
    ZRPoint3D* p = it->second;
    m_names.erase(it);
    // Other names of the same handle would point at freed memory: they go with it.
    for (auto n = m_names.begin(); n != m_names.end();)
        n = n->second == p ? m_names.erase(n) : std::next(n);
    m_handles.erase(std::find(m_handles.begin(), m_handles.end(), p));
    delete p;
    return true;
}

void ZRHandleCollection::CopyNames(const ZRHandleCollection& other, int first)
{
    for (const auto& entry : other.m_names)
    {
        const int id = other.IdOf(entry.second);
        if (id >= 0)
            m_names.emplace(entry.first, m_handles[first + id]);
    }
}

void ZRHandleCollection::AddHandleCollection(ZRHandleCollection* other)
{
    if (!other || other == this)
    {
        if (other == this)
        {
            // Adding a collection to itself doubles it: copy from a snapshot.
            ZRHandleCollection snapshot(this);
            AddHandleCollection(&snapshot);
        }
        return;
    }
    const int first = HandleCount();
    for (const ZRPoint3D* p : other->m_handles)
        m_handles.push_back(new ZRPoint3D(*p));
    CopyNames(*other, first);
}

void ZRHandleCollection::XForm(const ZRModmat& m)
{
    for (ZRPoint3D* p : m_handles)
        m.XFormPnt(*p, *p);
}

bool ZRHandleCollection::Mirror(const ZRPlane& plane, ZRModmat& m)
{
    const ZRModmat back(!m);
    ZRModmat mirror;
    mirror.Mirror(plane, false);
    for (ZRPoint3D* p : m_handles)
    {
        m.XFormPnt(*p, *p);
        mirror.XFormPnt(*p, *p);
        back.XFormPnt(*p, *p);
    }
    return true;
}

bool ZRHandleCollection::Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m)
{
    const ZRModmat back(!m);
    for (ZRPoint3D* p : m_handles)
    {
        ZRPoint3D q;
        m.XFormPnt(*p, q);
        if (plane.Distance(q) >= -GMath::Loose)
            q = q + delta;
        back.XFormPnt(q, *p);
    }
    return true;
}

bool ZRHandleCollection::Split(const ZRPlane& plane, int side, const ZRModmat& m)
{
    std::vector<ZRPoint3D*> old;
    old.swap(m_handles);
    m_names.clear();
    const ZRModmat back(!m);
    for (ZRPoint3D* p : old)
    {
        ZRPoint3D q;
        m.XFormPnt(*p, q);
        const double d = plane.Distance(q);
        const int cls = d > GMath::Tight ? 1 : d < -GMath::Tight ? -1 : 0;
        if (cls != side)
        {
            // The kept point is the original, not the round trip through both matrices.
            m_handles.push_back(new ZRPoint3D(*p));
        }
    }
    for (ZRPoint3D* p : old)
        delete p;
    return true;
}

bool ZRHandleCollection::Scale(const ZRPoint3D& factors, ZRPoint3D* centre, bool flag)
{
    return Scale(factors.x, factors.y, factors.z, centre, flag);
}

bool ZRHandleCollection::Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool)
{
    ZRModmat m;
    if (centre)
        m.Scale(*centre, sx, sy, sz, false);
    else
        m.Scale(sx, sy, sz, false);
    XForm(m);
    return true;
}

void ZRHandleCollection::Generate(ZRDisplayInterface& display, const char*, const ZRModmat& m,
                                  double, ZRObject* object, bool)
{
    // The node belongs to an object; without one there is nobody to show it for.
    if (!object)
        return;
    std::vector<ZRPoint3D> points(m_handles.size());
    for (size_t i = 0; i < m_handles.size(); ++i)
        m.XFormPnt(*m_handles[i], points[i]);
    auto* node = new ZRHandleNode(points);
    zr::GeoSceneLink& link = zr::GeoSceneLink::Get();
    link.AddToLayer(display, node, kHandleLayer);
    link.SetObjectHandleNode(object, node);
}

void ZRHandleCollection::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        stream << static_cast<unsigned long>(m_handles.size());
        for (const ZRPoint3D* p : m_handles)
            stream << *p;
        stream << static_cast<unsigned long>(m_names.size());
        for (const auto& [name, p] : m_names)
            stream << IdOf(p) << ZRString(name.c_str());
        return;
    }
    unsigned long count = 0;
    stream >> count;
    zr::CheckStreamCount(stream, int64_t(count), 24);
    m_handles.reserve(m_handles.size() + count);
    for (unsigned long i = 0; i < count; ++i)
    {
        ZRPoint3D p;
        stream >> p;
        m_handles.push_back(new ZRPoint3D(p));
    }
    unsigned long names = 0;
    stream >> names;
    // An id and a text of at least its length byte each.
    zr::CheckStreamCount(stream, int64_t(names), 5);
    for (unsigned long i = 0; i < names; ++i)
    {
        int id = 0;
        ZRString name;
        stream >> id >> name;
        // The stored data names only handles it holds; a name of any other id has none.
        if (id >= 0 && id < HandleCount())
            m_names.emplace(std::string(static_cast<const char*>(name)), m_handles[size_t(id)]);
    }
}
