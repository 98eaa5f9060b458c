// ZRHalf, a half-edge: one side of an edge in a loop's ring, ending at its vertex.
#pragma once

#include "ZRPHDBase.h"

class ZRLoop;
class ZRFace;
class ZREdge;
class ZRVert;
class ZRTexCoord;
class ZRShel;
class ZRLine3D;
class ZRLine2D;
class ZRSector;
class ZRPoint3D;

// A half-edge runs from its predecessor's vertex to its own vertex. The half-edge of a vertex
// loop has a vertex and no edge and is its own successor and predecessor.
class ZRGEOMETRY_API ZRHalf : public ZRPHDBase
{
    DECLARE_SERIAL(ZRHalf)

public:
    ZRHalf();
    // Inserts the new half-edge into l's ring after `after`, or after the last half-edge when
    // after is null; into an empty loop as its first half-edge.
    ZRHalf(ZRLoop* l, ZRHalf* after);
    // The same, taking the source's flags and id; edge, vertex and texture stay unset.
    ZRHalf(ZRLoop* l, ZRHalf* after, ZRHalf* source);
    // Leaves the ring (the loop takes the next one as first, or becomes empty) and the edge
    // (the second half-edge moves into the first place).
    ~ZRHalf() override;

    // Half-edges are copied only with their loop: null.
    virtual ZRHalf* Duplicate(ZRLoop* l);
    using ZRBaseObject::Duplicate;

    using ZRPHDBase::Serialize;
    // References to the vertex and (format 2) the texture coordinate.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    void Set(ZRLoop* l, ZRHalf* after);
    void MapTopology();
    void ClearMap() { map = nullptr; }
    ZRHalf* Map() const { return map; }
    zr::ShellOwner* OwnerBody() const override;
    unsigned long GetSize() const { return sizeof(ZRHalf); }
    unsigned long _GetSize() const { return 0; }

    ZRHalf* NextHalf() const { return next; }
    ZRHalf* PrevHalf() const { return prev; }
    // The partner; itself without edge; null when the edge has no partner for it.
    ZRHalf* OtherHalf() const;
    ZRHalf* NextHalfCycle() const;
    ZRHalf* PrevHalfCycle() const;
    ZREdge* NextEdge() const;
    ZREdge* NextEdgeCycle() const { return NextEdge(); }
    ZREdge* PrevEdge() const;
    ZREdge* PrevEdgeCycle() const;
    // 0 for half1, 1 for half2; raises CTX_SOLID_RECOVERABLE otherwise.
    int EdgeSide() const;
    ZRShel* pShel() const;
    // The face of the half-edge's loop, or null (also for a null half-edge).
    ZRFace* Face() const;
    static ZRFace* FaceOf(const ZRHalf* h) { return h ? h->Face() : nullptr; }
    bool IsValid() const { return edge && vert; }
    bool IsTopologicallyValid() const;

    // The smooth-shading normal at the vertex: the face's normal averaged with the normals of
    // the faces around the vertex that lie within about 36 degrees of it; the face's own
    // normal where the walk round the vertex leaves it (an open or non-manifold corner).
    ZRPoint3D VertNormal() const;
    // The normal at the vertex averaged over the faces joined to this one by smooth edges.
    ZRPoint3D SurfNormal() const;

    void QueryLine(ZRLine3D& line) const;
    void QueryLine(unsigned short axis, ZRLine2D& line) const;
    // The corner at the vertex: vertex, successor's vertex, predecessor's vertex.
    void QuerySector(ZRSector& s) const;
    void QuerySector(unsigned short axis, ZRSector& s) const;

    ZRHalf* next = nullptr;
    ZRHalf* prev = nullptr;
    ZRLoop* loop = nullptr;
    ZREdge* edge = nullptr;
    ZRVert* vert = nullptr;
    ZRTexCoord* texCoord = nullptr;
    // Scratch link of the set operations; never copied or stored.
    ZRHalf* partner = nullptr;
    ZRHalf* map = nullptr;

private:
    void Link(ZRLoop* l, ZRHalf* after);
    void Unlink();
};
