// The line store of the hybrid hidden-line renderer: segments are collected into one polyline
// per placement and visibility, Finalize closes the collections into the visible and hidden
// lists, and the lists are copied, moved between stores and kept in documents.
#pragma once

#include "ZRLineInfo.h"

#include <map>
#include <vector>

class ZRDISPLAY_API ZRLineStorage
{
public:
    ZRLineStorage() = default;
    // Deep copies of the closed lists, as Copy makes them; collections are not copied.
    ZRLineStorage(const ZRLineStorage& other);
    ZRLineStorage& operator=(const ZRLineStorage& other);
    virtual ~ZRLineStorage();

    // Closes both collections into their lists in ascending placement order.
    virtual void Finalize();

    // Adds the point to the placement's polyline of the visible or hidden collection.
    void AddPoint(const ZRPoint2D& point, bool draw, ZRTransformNode* placement, bool visible);
    // Deletes every polyline of the lists and the collections.
    void Clear();
    // Clear, then copies of the other's visible and hidden lists in order.
    void Copy(const ZRLineStorage& other);
    // Takes over the other's polylines (hidden, then visible) and empties its lists.
    void MoveContent(ZRLineStorage& other);
    // Both lists empty; the collections are not looked at.
    bool IsEmpty() const { return m_VisibleLines.empty() && m_HiddenLines.empty(); }
    // Loading clears first; a damaged record raises the stream's error and leaves the store
    // empty.
    void Serialize(ZRArchive& archive, ZRIOStream& stream);

    std::vector<ZRLineInfo*> m_VisibleLines;
    std::vector<ZRLineInfo*> m_HiddenLines;
    std::map<ZRTransformNode*, ZRLineInfo*> m_VisibleByNode;
    std::map<ZRTransformNode*, ZRLineInfo*> m_HiddenByNode;
};
