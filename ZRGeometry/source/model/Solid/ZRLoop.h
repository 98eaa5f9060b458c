// ZRLoop, a ring of half-edges bounding a face: ring surgery, geometry, matching, containment.
#pragma once

#include "ZRFastListItem.h"
#include "ZRPHDBase.h"

#include <vector>

class ZRFace;
class ZRHalf;
class ZREdge;
class ZRVert;
class ZRShel;
class ZRCube;
class ZRModmat;
class ZRPlane;
class ZRPoint3D;
class ZRPhdScan;
class ZRPolygon;

class ZRGEOMETRY_API ZRLoop : public ZRPHDBase, public ZRFastListItem<ZRLoop>
{
    DECLARE_SERIAL(ZRLoop)

public:
    ZRLoop();
    explicit ZRLoop(ZRFace* f);
    // Copies the source's ring (half-edges without references) into a loop appended to f;
    // the source's half-edges and the source get their copies in `map`.
    ZRLoop(ZRFace* f, ZRLoop* source);
    ~ZRLoop() override;

    virtual ZRLoop* Duplicate(ZRFace* f);
    using ZRBaseObject::Duplicate;

    using ZRPHDBase::Serialize;
    // The half-edges of the ring from the first one.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    void Set(ZRFace* f);
    void Relink(ZRFace* f);
    void DelChildren();
    void MapTopology();
    void ClearMap();
    ZRLoop* Map() const { return map; }
    zr::ShellOwner* OwnerBody() const override;
    unsigned long GetSize() const { return sizeof(ZRLoop); }
    unsigned long _GetSize() const { return 0; }

    // The ring forward from the first half-edge.
    std::vector<ZRHalf*> Halves() const;
    unsigned long NumHalf() const;
    // First half-edge ending at v; raises CTX_SOLID_INTERNAL when there is none.
    ZRHalf* FindHalf(const ZRVert* v) const;
    bool IsPointLoop() const;
    void Zip();
    ZRShel* pShel() const;
    void MatchKeyHalf(ZRLoop* other) const;
    void OrientFreeHalfs(bool apply);
    bool IsValid() const;
    bool IsTopologicallyValid() const;
    void FlipSysFlags(unsigned short bit, bool on);
    void FlipUsrFlags(unsigned short bit, bool on);
    void ClearAllUsrFlags();

    // Ring surgery shared by the Euler operators.
    ZRHalf* AddHalf(ZRHalf* after, ZREdge* e, ZRVert* v, unsigned short side);
    ZRHalf* DelHalf(ZRHalf* h);

    // Reverses the ring; every corner keeps its texture coordinate.
    void Evert();
    // The half-edge s of other from which other, walked backward, meets this loop's vertices
    // (walked forward from the first half-edge) within tol; false and other's first otherwise.
    bool Match(ZRLoop* other, ZRHalf** out, double tol);

    // Newell's area vector of the ring.
    void CalcPlaneNormal(ZRPoint3D& n) const;
    void CalcZPlaneNormal(ZRPoint3D& n, const ZRModmat& m) const;
    void CalcPlane(ZRPlane& p) const;
    // +1 the loop runs with its face (outline), -1 against it (hole), 0 undecided.
    short Classify() const;
    short Classify(const ZRPlane& p) const;
    void CalcExtents(ZRCube& box) const;
    // Moves each distinct vertex of the ring once.
    void XForm(const ZRModmat& m);
    void LoopToPolygon(ZRPolygon* poly) const;
    void PolygonToLoop(ZRPolygon* poly);

    // 1 inside, 0 on the outline (edgeOut or vertOut tell where), -1 outside, in the plane of
    // the loop's face; rayEnd is the far abscissa of the boundary test ray.
    short Contain(const ZRPoint3D& point, double rayEnd, double tol, ZREdge** edgeOut,
                  ZRVert** vertOut) const;
    // The first answer for a vertex of other that is not 1; 1 when all are inside.
    short Contain(ZRLoop* other, double tol) const;
    // Only other's first vertex; raises CTX_SOLID_INTERNAL for an empty other loop.
    short ContainOpt(ZRLoop* other, double tol) const;

    // Sweeps: extrude the ring along d, to its vertices transformed by m, to the transformed
    // vertices of other, or to the points of poly (at least as many as half-edges); SweepStar
    // joins every vertex to one new apex vertex.
    // Marks the loop's edges, vertices and texture coordinates with bit and pushes the
    // unmarked faces across its edges, marking them and counting them.
    void MarkDecomp(std::vector<ZRFace*>& stack, unsigned short bit, unsigned short* count);

    void Sweep(const ZRPoint3D& d);
    void Sweep(const ZRModmat& m);
    void Sweep(const ZRModmat& m, ZRLoop* other);
    bool Sweep(const ZRPolygon& poly);
    void SweepStar(const ZRPoint3D& apex, bool forward);

    // Scans and mass properties; areas and volumes are in true units for a unit face normal.
    void ScanTopology(ZRPhdScan& scan) const;
    bool IsPlanar() const;
    // The square root of the sum of the squared edge lengths.
    double Perimeter() const;
    // Signed area about the face normal, positive counter-clockwise.
    double Area() const;
    double Volume(const ZRPoint3D& reference) const;
    void Centroid(const ZRPoint3D& reference, ZRPoint3D& moment, double& volume) const;

    ZRFace* face = nullptr;
    ZRHalf* firstHalf = nullptr;
    ZRLoop* map = nullptr;
};
