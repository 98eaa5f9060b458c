// CEdgeCollector, the working set of a rounding operation: the chosen edges listed under the
// faces on their two sides.
#pragma once

#include "ZRGeometryExport.h"

#include <list>
#include <utility>

class ZREdge;
class ZRFace;
class ZRHalf;

// An entry is (edge, side): side 0 when the edge's first half-edge lies in the face, 1 for its
// second. Faces keep the order in which they first received an entry. Entries are compared
// by address only, so an entry may outlive its edge (a rounding replaces the edges it works
// on) as long as nobody reads through it.
class ZRGEOMETRY_API CEdgeCollector
{
public:
    struct Entry
    {
        ZREdge* edge = nullptr;
        int side = 0;
        bool operator==(const Entry& o) const { return edge == o.edge && side == o.side; }
    };
    using EntryList = std::list<Entry>;

    CEdgeCollector() = default;
    CEdgeCollector(const CEdgeCollector&) = delete;
    CEdgeCollector& operator=(const CEdgeCollector&) = delete;
    virtual ~CEdgeCollector();

    // Appends (edge, side) to the list of the half-edge's face; nothing without a half-edge
    // (or a face behind it).
    void Add(ZREdge* edge, const ZRHalf* half, int side);
    // Removes the first entry equal to (edge, side) from every face's list.
    void Remove(ZREdge* edge, int side);
    // Drops the face that owns `list`: the mirror entry (edge, 1 - side) of each of its entries
    // leaves every other list, then the list and the face go. False for an unknown list.
    bool RemoveFace(const EntryList* list);

    bool IsEmpty() const { return m_faces.empty(); }
    // The face with the most entries (the first such face on ties) and its list; null when
    // the collector is empty.
    std::pair<ZRFace*, EntryList*> Largest();
    // The list of a face, or null.
    EntryList* Find(const ZRFace* face);

private:
    std::list<std::pair<ZRFace*, EntryList>> m_faces;
};
