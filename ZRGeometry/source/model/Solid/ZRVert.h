// ZRVert, a vertex of a shell: its position and one half-edge that ends at it.
#pragma once

#include "OwnerList.h"
#include "ZRFastListItem.h"
#include "ZRPHDBase.h"
#include "ZRPoint3D.h"

#include <vector>

class ZRShel;
class ZRHalf;
class ZREdge;
class ZRFace;
class ZRCube;
class ZRPhdScan;
class ZRModmat;
class ZRDisplayInterface;

// The half-edges that end at a vertex form its fan; a fan walk steps with
// ZRHalf::NextHalfCycle and, when it meets a free edge, goes on backward from the start.
class ZRGEOMETRY_API ZRVert : public ZRPHDBase, public ZRFastListItem<ZRVert>
{
    DECLARE_SERIAL(ZRVert)

public:
    ZRVert();
    explicit ZRVert(ZRShel* s);
    ZRVert(ZRShel* s, const ZRPoint3D& p);
    ZRVert(ZRShel* s, ZRVert* source);
    ~ZRVert() override;

    virtual ZRVert* Duplicate(ZRShel* s);
    using ZRBaseObject::Duplicate;

    using ZRPHDBase::Serialize;
    // The point.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    void Set(ZRShel* s);
    void Set(ZRHalf* h) { half = h; }
    void Relink(ZRShel* s);
    void MapTopology();
    void ClearMap() { map = nullptr; }
    ZRVert* Map() const { return map; }
    zr::ShellOwner* OwnerBody() const override;
    unsigned long GetSize() const { return sizeof(ZRVert); }
    unsigned long _GetSize() const { return 0; }

    // The fan, forward from `half`, then backward (without the start) when the forward walk
    // met a free edge.
    std::vector<ZRHalf*> Fan() const;
    // A half-edge of the fan in face f; raises CTX_SOLID_INTERNAL when there is none.
    ZRHalf* FindHalf(ZRFace* f) const;
    unsigned short NumHalf() const;
    void IncidentEdges(std::vector<ZREdge*>& edges) const;
    bool IsFree() const;
    bool IsValid() const { return half != nullptr; }
    bool IsTopologicallyValid() const;
    // Gives every half-edge of the fan this vertex.
    void Zip();
    // The predecessor of `half` becomes `half` (after the rings were reversed).
    void Evert();

    void CalcExtents(ZRCube& box) const;
    void XForm(const ZRModmat& m);

    // Sends the point under the vertex's index to the vertex list of the node being built.
    virtual void Generate(ZRDisplayInterface& display);

    void ScanTopology(ZRPhdScan& scan) const;

    ZRShel* shel = nullptr;
    ZRHalf* half = nullptr;
    ZRPoint3D point;
    ZRVert* map = nullptr;
};
