// The list of display nodes that layers and groups keep, with its iterator.
#pragma once

#include "ZRCube.h"
#include "ZRDisplayExport.h"

#include <cstdint>
#include <list>
#include <memory>

class ZRBaseNode;

namespace zrdisplay
{
class PlacementBatches;
}

// Nodes in the order appended; a node may be listed more than once and a null entry is
// allowed. The list owns its nodes: destroying it (or Clear(true)) deletes each one once. Lists are
// never copied, since two lists owning the same nodes would delete them twice; Append(list)
// shares the pointers, and its caller makes one of the two lists give them up (Clear(false)).
class ZRDISPLAY_API ZRNodeList
{
    typedef std::list<ZRBaseNode*> Sequence;

public:
    typedef Sequence::iterator iterator;
    typedef Sequence::const_iterator const_iterator;

    // Walks a list. Dereferencing the end answers null; stepping past the last node reaches
    // the end, and stepping on from the end reaches the first (forward) or last (back) node.
    // Two iterators are equal when they dereference to the same node pointer.
    class ZRDISPLAY_API Iterator
    {
    public:
        Iterator() = default;
        // Positioned on the first node.
        explicit Iterator(ZRNodeList* list);

        ZRBaseNode* operator*() const;
        // No end test.
        ZRBaseNode* operator->() const { return *m_pos; }
        Iterator& operator++();
        Iterator operator++(int);
        Iterator& operator--();
        Iterator operator--(int);
        bool operator==(const Iterator& other) const { return **this == *other; }
        bool operator!=(const Iterator& other) const { return !(*this == other); }
        bool operator==(const ZRBaseNode* node) const { return **this == node; }
        bool operator!=(const ZRBaseNode* node) const { return !(*this == node); }

    private:
        friend class ZRNodeList;
        ZRNodeList* m_pList = nullptr;
        iterator m_pos;
    };

    // Empty, visible, empty extents.
    ZRNodeList();
    ZRNodeList(const ZRNodeList&) = delete;
    ZRNodeList& operator=(const ZRNodeList&) = delete;
    // Deletes every node.
    virtual ~ZRNodeList();

    // Every node drops its display lists.
    virtual void DeleteGLCallList();
    // Appends the other list's pointers in order; the other list is unchanged.
    virtual void Append(const ZRNodeList& other);
    virtual void Append(ZRBaseNode* node);
    // Unlinks the element at the position (nothing at the end); the node is not deleted.
    virtual void Erase(const Iterator& position);
    // Unlinks every element equal to node; the node is not deleted.
    virtual void Remove(ZRBaseNode* node);
    // Same node pointers in the same order.
    virtual bool operator==(const ZRNodeList& other) const;
    // Empties the list, deleting the nodes first when deleteNodes is set.
    virtual void Clear(bool deleteNodes);
    // Init of every node: placements forget their back-facing answers.
    virtual void InitFaceFlags();

    bool operator!=(const ZRNodeList& other) const { return !(*this == other); }
    bool IsVisible() const { return m_bVisible; }
    // Answers the previous value.
    bool SetVisible(bool visible);
    Iterator EnumNodes() { return Iterator(this); }
    // The extents as last computed.
    const ZRCube& Extents() const { return m_cExtents; }
    // True when any coordinate of box differs from the stored extents by more than 1e-11.
    bool CheckExtents(const ZRCube& box) const;
    // The union of the nodes' extents, stored and answered.
    ZRCube& CalcExtents();
    // A number that changes whenever a node is added to or taken from the list (from the
    // counter of ZRBaseNode::ChangeStamp, so a new list never repeats an old one's).
    std::uint64_t ChangeStamp() const { return m_nChangeStamp; }
    // The vertex buffers in which the batched drawing keeps this list's placements: made on
    // first use, deleted with the list.
    zrdisplay::PlacementBatches& Batches();
    // Null until Batches was first asked for.
    zrdisplay::PlacementBatches* BatchesIfMade() const { return m_pBatches.get(); }

    iterator begin() { return m_nodes.begin(); }
    iterator end() { return m_nodes.end(); }
    const_iterator begin() const { return m_nodes.begin(); }
    const_iterator end() const { return m_nodes.end(); }
    size_t size() const { return m_nodes.size(); }
    bool empty() const { return m_nodes.empty(); }

private:
    void Changed();

    Sequence m_nodes;
    ZRCube m_cExtents;
    bool m_bVisible = true;
    std::uint64_t m_nChangeStamp;
    std::unique_ptr<zrdisplay::PlacementBatches> m_pBatches;
};
