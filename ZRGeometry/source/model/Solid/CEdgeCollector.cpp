// CEdgeCollector: adding, removing and dropping the entries of the faces.
#include "CEdgeCollector.h"

#include "ZRHalf.h"
#include "ZRLoop.h"

#include <algorithm>

CEdgeCollector::~CEdgeCollector() = default;

void CEdgeCollector::Add(ZREdge* edge, const ZRHalf* half, int side)
{
    if (!half || !half->loop || !half->loop->face)
        return;
    ZRFace* face = half->loop->face;
    EntryList* list = Find(face);
    if (!list)
    {
        m_faces.emplace_back(face, EntryList());
        list = &m_faces.back().second;
    }
    list->push_back(Entry{edge, side});
}

void CEdgeCollector::Remove(ZREdge* edge, int side)
{
    const Entry wanted{edge, side};
    for (auto& [face, list] : m_faces)
    {
        auto it = std::find(list.begin(), list.end(), wanted);
        if (it != list.end())
            list.erase(it);
    }
}

bool CEdgeCollector::RemoveFace(const EntryList* target)
{
    auto owner = std::find_if(m_faces.begin(), m_faces.end(),
                              [target](const auto& f) { return &f.second == target; });
    if (owner == m_faces.end())
        return false;
    const EntryList entries = owner->second;
    m_faces.erase(owner);
    for (const Entry& e : entries)
        Remove(e.edge, 1 - e.side);
    return true;
}

std::pair<ZRFace*, CEdgeCollector::EntryList*> CEdgeCollector::Largest()
{
    std::pair<ZRFace*, EntryList*> best{nullptr, nullptr};
    for (auto& [face, list] : m_faces)
        if (!best.second || list.size() > best.second->size())
            best = {face, &list};
    return best;
}

CEdgeCollector::EntryList* CEdgeCollector::Find(const ZRFace* face)
{
    for (auto& [f, list] : m_faces)
        if (f == face)
            return &list;
    return nullptr;
}
