// ZRFace, a planar face of a shell bounded by its loops (the outline first).
#pragma once

#include "OwnerList.h"
#include "ZRCube.h"
#include "ZRFastListItem.h"
#include "ZRPHDBase.h"
#include "ZRPlane.h"

#include "ZRLoop.h"

class ZRShel;
class ZRHalf;
class ZREdge;
class ZRVert;
class ZRPhdScan;
class ZRITree;
class ZRPolygon;
class ZRModmat;
class ZRDisplayInterface;

class ZRGEOMETRY_API ZRFace : public ZRPHDBase, public ZRFastListItem<ZRFace>
{
    DECLARE_SERIAL(ZRFace)

public:
    ZRFace();
    explicit ZRFace(ZRShel* s);
    // Copies plane, extents and loops (zPlane stays zero); references of the copied
    // half-edges stay null and the source's maps stay set until MapTopology and ClearMap.
    ZRFace(ZRShel* s, ZRFace* source);
    ~ZRFace() override;

    virtual ZRFace* Duplicate(ZRShel* s);
    using ZRBaseObject::Duplicate;

    using ZRPHDBase::Serialize;
    // The loops in list order.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    void Set(ZRShel* s);
    void Relink(ZRShel* s);
    void DelChildren();
    void RelinkLoops(ZRFace* target);
    // Moves every loop of source except kept to the end of this face's list.
    void MoveLoops(ZRFace* source, ZRLoop* kept);
    // Moves the loops of this face lying inside target's first loop into target.
    void MoveLoops(ZRFace* target, double tol, bool update);
    void MapTopology();
    void ClearMap();
    ZRFace* Map() const { return map; }
    zr::ShellOwner* OwnerBody() const override;
    unsigned long GetSize() const;
    // GetSize without the face object itself.
    unsigned long _GetSize() const { return GetSize() - sizeof(ZRFace); }

    ZRHalf* FindHalf(unsigned id) const;
    ZRHalf* FindHalf(const ZRPoint3D& p) const;
    bool IsTriangle() const;
    bool IsQuadrilateral() const;
    bool IsValid() const;
    void FlipSysFlags(unsigned short bit, bool on);
    void FlipUsrFlags(unsigned short bit, bool on);
    void ClearAllUsrFlags();
    void Evert();
    bool Match(ZRFace* other, ZRHalf** out, double tol);

    void UpdatePlane();
    void UpdateZPlane(const ZRModmat& m);
    void Update();
    short Classify(const ZRPlane& p) const;
    void SortLoopList();
    bool IsOuterLoop(const ZRLoop* l) const;
    const ZRCube& CalcExtents();
    // Moves each distinct vertex of the face once.
    void XForm(const ZRModmat& m);

    // 1 inside the outline and in no hole, 0 on a loop, -1 outside.
    short Contain(const ZRPoint3D& point, double tol, ZREdge** edgeOut, ZRVert** vertOut) const;

    // Sweeps of every loop (see ZRLoop); the polygon form needs a face of one loop and signals
    // CTX_SOLID_GENERATE otherwise, changing nothing.
    void Sweep(const ZRPoint3D& d);
    void Sweep(const ZRModmat& m);
    void Sweep(const ZRModmat& m, ZRFace* other);
    bool Sweep(const ZRPolygon& poly);
    void SweepStar(const ZRPoint3D& apex, bool forward);

    // The face under its index with its normal, each loop as a ring of vertex indices with
    // texture coordinates ((0, 0) where a corner has none) and, with smooth shading on, the
    // corners' smoothed normals.
    virtual void Generate(ZRDisplayInterface& display);
    // Whether the face points away from the viewer of the view transform m (with zPlane the
    // face's view plane decides, which UpdateZPlane must have computed); a face seen exactly
    // edge-on counts as turned away.
    bool IsBackPlane(const ZRModmat& m, bool zPlane) const;
    // +1 facing the viewer, -1 turned away, 0 edge-on (within 1e-11).
    short FacingClass(const ZRModmat& m, bool zPlane) const;

    // Tiling: triangles with tiling edges (attribute bit 0); quads split only when asked or
    // when they are what an ear cut leaves. Never fails.
    void Tile(bool splitQuads);
    // Bridges every hole to the outline; CTX_SOLID_RECOVERABLE when a hole cannot be bridged.
    void EliminateHoles(double tol);
    void SplitQuad();

    // The containment tree of the loops; one face per outline with its holes.
    void BuildItree(ZRITree* tree);
    void Decompose();

    void ScanTopology(ZRPhdScan& scan) const;
    unsigned long ScanDegenLoops() const;
    bool IsPlanar() const;
    double Perimeter() const;
    double Area() const;
    double Volume(const ZRPoint3D& reference) const;
    void Centroid(const ZRPoint3D& reference, ZRPoint3D& moment, double& volume) const;

    zr::OwnerList<ZRLoop> loops;
    ZRShel* shel = nullptr;
    ZRPlane plane;
    ZRPlane zPlane;
    ZRCube extents;
    ZRFace* map = nullptr;
};
