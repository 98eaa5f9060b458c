// The node list of layers and groups: owning storage, walking and extents.
#include "ZRNodeList.h"

#include "GMath.h"
#include "PlacementBatches.h"
#include "ZRBaseNode.h"

#include <cmath>
#include <unordered_set>

ZRNodeList::Iterator::Iterator(ZRNodeList* list) : m_pList(list)
{
    if (list != nullptr)
        m_pos = list->m_nodes.begin();
}

ZRBaseNode* ZRNodeList::Iterator::operator*() const
{
    if (m_pList == nullptr || m_pos == m_pList->m_nodes.end())
        return nullptr;
    return *m_pos;
}

ZRNodeList::Iterator& ZRNodeList::Iterator::operator++()
{
    if (m_pList == nullptr)
        return *this;
    // The end position is the sentinel of a ring: one more step reaches the first node.
    if (m_pos == m_pList->m_nodes.end())
        m_pos = m_pList->m_nodes.begin();
    else
        ++m_pos;
    return *this;
}

ZRNodeList::Iterator ZRNodeList::Iterator::operator++(int)
{
    Iterator before = *this;
    ++*this;
    return before;
}

ZRNodeList::Iterator& ZRNodeList::Iterator::operator--()
{
    if (m_pList == nullptr)
        return *this;
    // Back from the first node is the end; back from the end is the last node.
    if (m_pos == m_pList->m_nodes.begin())
        m_pos = m_pList->m_nodes.end();
    else
        --m_pos;
    return *this;
}

ZRNodeList::Iterator ZRNodeList::Iterator::operator--(int)
{
    Iterator before = *this;
    --*this;
    return before;
}

namespace
{

// A node listed more than once is deleted once.
void DeleteEach(const std::list<ZRBaseNode*>& nodes)
{
    std::unordered_set<ZRBaseNode*> done;
    for (ZRBaseNode* node : nodes)
        if (node != nullptr && done.insert(node).second)
            delete node;
}

} // namespace

ZRNodeList::ZRNodeList() : m_nChangeStamp(ZRBaseNode::NewChangeStamp()) {}

ZRNodeList::~ZRNodeList()
{
    DeleteEach(m_nodes);
}

void ZRNodeList::Changed()
{
    m_nChangeStamp = ZRBaseNode::NewChangeStamp();
}

zrdisplay::PlacementBatches& ZRNodeList::Batches()
{
    if (!m_pBatches)
        m_pBatches = std::make_unique<zrdisplay::PlacementBatches>();
    return *m_pBatches;
}

void ZRNodeList::DeleteGLCallList()
{
    for (ZRBaseNode* node : m_nodes)
        if (node != nullptr)
            node->DeleteGLCallList();
}

void ZRNodeList::Append(const ZRNodeList& other)
{
    // Copied first: the other list may be this one.
    Sequence copy = other.m_nodes;
    m_nodes.splice(m_nodes.end(), copy);
    Changed();
}

void ZRNodeList::Append(ZRBaseNode* node)
{
    m_nodes.push_back(node);
    Changed();
}

void ZRNodeList::Erase(const Iterator& position)
{
    if (position.m_pList == this && position.m_pos != m_nodes.end())
        m_nodes.erase(position.m_pos);
    Changed();
}

void ZRNodeList::Remove(ZRBaseNode* node)
{
    m_nodes.remove(node);
    Changed();
}

bool ZRNodeList::operator==(const ZRNodeList& other) const
{
    return m_nodes == other.m_nodes;
}

void ZRNodeList::Clear(bool deleteNodes)
{
    // Emptied before the nodes go: a node's destructor must not find itself still listed.
    Sequence nodes;
    nodes.swap(m_nodes);
    Changed();
    if (deleteNodes)
        DeleteEach(nodes);
}

void ZRNodeList::InitFaceFlags()
{
    for (ZRBaseNode* node : m_nodes)
        if (node != nullptr)
            node->Init();
}

bool ZRNodeList::SetVisible(bool visible)
{
    const bool previous = m_bVisible;
    m_bVisible = visible;
    return previous;
}

bool ZRNodeList::CheckExtents(const ZRCube& box) const
{
    const double a[6] = {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
    const double b[6] = {m_cExtents.min.x, m_cExtents.min.y, m_cExtents.min.z,
                         m_cExtents.max.x, m_cExtents.max.y, m_cExtents.max.z};
    for (int i = 0; i < 6; ++i)
        if (std::fabs(a[i] - b[i]) > GMath::Tight)
            return true;
    return false;
}

ZRCube& ZRNodeList::CalcExtents()
{
    m_cExtents = ZRCube();
    for (ZRBaseNode* node : m_nodes)
        if (node != nullptr)
            m_cExtents.Update(node->Extents());
    return m_cExtents;
}
