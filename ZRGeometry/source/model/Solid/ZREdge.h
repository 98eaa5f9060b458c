// ZREdge, an edge of a shell: its two half-edges, its attributes, its geometry and bevels.
#pragma once

#include "OwnerList.h"
#include "ZRFastListItem.h"
#include "ZRPHDBase.h"

#include <bitset>

class ZRShel;
class ZRHalf;
class ZRVert;
class ZRCube;
class ZRModmat;
class ZRLine3D;
class ZRPhdScan;
class ZRPoint3D;
class ZRDisplayInterface;

// Edge attributes: each value is a bit number of ZREdge::attribs.
enum ZREdgeFlags : int
{
    ZREdgeInvisible = 0, // an edge the tiler added
    ZREdgeProfile = 1,   // a smooth edge across which normals are averaged
    ZREdgeOnEdge = 2,
};

// An edge with one half-edge is free (an open shell's border) and keeps it as half1. The ends
// are the vertices of half1 and half2, a missing half2 replaced by half1's predecessor and a
// missing half1 by half2's successor.
class ZRGEOMETRY_API ZREdge : public ZRPHDBase, public ZRFastListItem<ZREdge>
{
    DECLARE_SERIAL(ZREdge)

public:
    using Attribs = std::bitset<32>;

    ZREdge();
    explicit ZREdge(ZRShel* s);
    ZREdge(ZRShel* s, ZREdge* source);
    ~ZREdge() override;

    virtual ZREdge* Duplicate(ZRShel* s);
    using ZRBaseObject::Duplicate;

    using ZRPHDBase::Serialize;
    // References to both half-edges, then the attribute word.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    void Set(ZRShel* s);
    void Relink(ZRShel* s);
    void MapTopology();
    void ClearMap() { map = nullptr; }
    ZREdge* Map() const { return map; }
    zr::ShellOwner* OwnerBody() const override;
    // Itself plus both half-edges when it has both.
    unsigned long GetSize() const;
    unsigned long _GetSize() const { return GetSize() - sizeof(ZREdge); }
    void Update() {}

    ZRHalf* OtherHalf(const ZRHalf* h) const { return h == half1 ? half2 : half1; }
    // Raises CTX_SOLID_INTERNAL when v is at neither end.
    ZRVert* OtherVert(const ZRVert* v) const;
    ZRHalf* GetSafeHalf(int side) const;
    bool IsValid() const { return half1 || half2; }
    bool IsFree() const { return !(half1 && half2); }
    bool IsTopologicallyValid() const;
    // Exchanges the vertices of the two half-edges.
    void Evert();

    // Every setter clears all attributes first; a negative f leaves none.
    void SetEdgeAttrib(int f);
    void SetEdgeAttrib(Attribs a) { attribs = a; }
    // Sets bit f in addition to those already set.
    void FlipEdgeAttrib(int f);
    void ClearEdgeAttrib(int f);
    void ClearEdgeAttrib() { attribs.reset(); }
    bool EdgeAttrib(int f) const;
    Attribs EdgeAttrib() const { return attribs; }
    void SetEdgeInvisible() { SetEdgeAttrib(ZREdgeInvisible); }
    void ClearEdgeInvisible() { ClearEdgeAttrib(ZREdgeInvisible); }
    bool IsEdgeInvisible() const { return attribs[ZREdgeInvisible]; }
    bool IsEdgeVisible() const { return !IsEdgeInvisible(); }
    void SetEdgeProfile() { SetEdgeAttrib(ZREdgeProfile); }
    void ClearEdgeProfile() { ClearEdgeAttrib(ZREdgeProfile); }
    bool IsEdgeProfile() const { return attribs[ZREdgeProfile]; }
    bool IsEdgeHard() const { return !IsEdgeProfile(); }
    void SetEdgeOnEdge() { SetEdgeAttrib(ZREdgeOnEdge); }
    void ClearEdgeOnEdge() { ClearEdgeAttrib(ZREdgeOnEdge); }
    bool IsEdgeOnEdge() const { return attribs[ZREdgeOnEdge]; }

    // Geometry: the line from the first to the second end (unchanged without half-edges), its
    // length (0 without half-edges) and the position of p on it (-2 without half-edges).
    void QueryLine(ZRLine3D& line) const;
    double Length() const;
    short Contain(const ZRPoint3D& p, double tol) const;
    void CalcExtents(ZRCube& box) const;
    void XForm(const ZRModmat& m);

    // Replaces the edge by a planar bevel face cutting its two faces at d1 and d2 (exchanged
    // with swap). False, with the body unchanged, when the edge does not qualify or a cut
    // does not fit its face.
    bool Chamfer(double d1, double d2, bool swap);
    // Cuts off one facet of an n-facet rounding of radius r; out receives the new edge of the
    // first face's cut (the second's with swap). False, with the body unchanged, as Chamfer.
    bool Fillet(double r, int n, ZREdge** out, bool swap);
    // The smallest facet count from max(n, 2) whose chords are shorter than maxChord, capped.
    int CheckDist(double r, int n, double maxChord);

    void ScanTopology(ZRPhdScan& scan) const;

    // Sends the edge record (index, end vertices, faces on either side, attributes) to the
    // edge list of the node being built; nothing for an edge without a usable side.
    virtual void Generate(ZRDisplayInterface& display);
    // Whether a line drawing shows the edge: once per pass (the edge takes system flag 1 as
    // its visited mark, cleared for a new pass with ZRGeoBody::FlipSysFlags(1, false)); a
    // smooth edge only where it is a silhouette of m (always without m).
    virtual bool IsVisible(const ZRModmat* m, bool zPlane);
    // Whether the faces on the two sides face the viewer differently; a free edge always.
    bool IsSilouhette(const ZRModmat& m, bool zPlane) const;

    Attribs attribs;
    ZRShel* shel = nullptr;
    ZRHalf* half1 = nullptr;
    ZRHalf* half2 = nullptr;
    ZREdge* map = nullptr;

private:
    bool EdgeFilletCalcEdge(ZRShel* s, ZRHalf* h, double d, ZREdge** out);
    bool BevelApplies();
};
