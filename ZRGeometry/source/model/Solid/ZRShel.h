// ZRShel, a shell of a solid: its faces, edges, vertices and texture coordinates, the Euler
// operators that change them, glue, evert, optimise and containment.
#pragma once

#include "OwnerList.h"
#include "ZRCube.h"
#include "ZRFastListItem.h"
#include "ZRPHDBase.h"

#include "ZREdge.h"
#include "ZRFace.h"
#include "ZRTexCoord.h"
#include "ZRVert.h"

class ZRHalf;
class ZRLoop;
class ZRModmat;
class ZRLine3D;
class ZRPhdScan;
class ZREpsilon;
namespace zr
{
class FaceBoxTree;
}

// Place of a point or a shell relative to a shell or a body: -1 outside, 0 on the boundary,
// crossing or undecided, 1 inside; a shell inside another also gives 3 (touching in a vertex),
// 4 (along an edge) and 5 (with a face).
using CONTAINMENT = short;

class ZRGEOMETRY_API ZRShel : public ZRPHDBase, public ZRFastListItem<ZRShel>
{
    DECLARE_SERIAL(ZRShel)

public:
    ZRShel();
    explicit ZRShel(zr::ShellOwner* b);
    // A deep copy appended to b: every reference points into the copy, the source's maps are
    // cleared afterwards, faces, edges, vertices and texture coordinates renumbered.
    ZRShel(zr::ShellOwner* b, ZRShel* source);
    ~ZRShel() override;

    virtual ZRShel* Duplicate(zr::ShellOwner* b);
    using ZRBaseObject::Duplicate;

    using ZRPHDBase::Serialize;
    // The vertices, texture coordinates (format 2), faces and edges in list order.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    void Set(zr::ShellOwner* b);
    void Relink(zr::ShellOwner* b);
    void DelChildren();
    void MapTopology();
    void ClearMap();
    ZRShel* Map() const { return map; }
    zr::ShellOwner* OwnerBody() const override { return body; }
    zr::ShellOwner* Pbdy() const { return body; }
    unsigned long GetSize() const;
    unsigned long _GetSize() const { return GetSize() - sizeof(ZRShel); }
    void Update() {}

    ZRFace* FindFace(unsigned id) const;
    ZRFace* GetFace(int id) const { return FindFace(static_cast<unsigned>(id)); }
    ZREdge* FindEdge(unsigned id) const;
    ZRVert* FindVert(unsigned id) const;
    ZRVert* FindVert(const ZRPoint3D& p) const;
    bool IsOpen() const;
    bool IsValid() const;
    bool IsTopologicallyValid() const;
    void CleanUpDanglingEntities();
    void FlipSysFlags(unsigned short bit, bool on);
    void FlipUsrFlags(unsigned short bit, bool on);
    void ClearAllUsrFlags();

    // Euler operators (errors on CTX_SOLID_EULER, raised before any change).
    ZRHalf* mevh(ZRHalf* h1, ZRHalf* h2, const ZRPoint3D& p);
    ZREdge* mev(ZRHalf* h1, ZRHalf* h2, const ZRPoint3D& p, ZRVert** newVert);
    ZREdge* mev(ZRFace* f, ZRVert* v, const ZRPoint3D& p);
    ZREdge* mev(ZREdge* e, ZRVert* v, const ZRPoint3D& p, ZRVert** newVert);
    void kev(ZRHalf* h1, ZRHalf* h2);
    void kev(ZREdge* e, ZRVert* v);
    ZRHalf* mefh(ZRHalf* h1, ZRHalf* h2);
    ZREdge* mef(ZRHalf* h1, ZRHalf* h2);
    ZREdge* mef(ZRFace* f, ZRVert* va, ZRVert* vb);
    void kef(ZRHalf* h1, ZRHalf* h2);
    void kef(ZREdge* e, ZRFace* f);
    ZREdge* mekr(ZRHalf* h1, ZRHalf* h2);
    ZREdge* mekr(ZRFace* f, ZRVert* va, ZRVert* vb);
    ZRLoop* kemr(ZRHalf* h1, ZRHalf* h2);
    ZRLoop* kemr(ZREdge* e, ZRVert* v);
    ZRFace* kemf(ZRHalf* h1, ZRHalf* h2);
    ZRFace* mfkr(ZRLoop* l);
    ZRLoop* kfmr(ZRFace* kept, ZRFace* killed);
    ZRLoop* mlv(ZRFace* f, const ZRPoint3D& p);
    void klv(ZRLoop* l);

    // Glue.
    void GlueGap(ZRLoop* l1, ZRLoop* l2);
    void GlueGap(ZRFace* f1, ZRFace* f2);
    void LoopGlue(ZRHalf* h1, ZRHalf* h2);
    void LoopGlue(ZRLoop* l1, ZRLoop* l2, double tol);
    void FaceGlue(ZRFace* f1, ZRFace* f2, double tol);
    bool FaceHoleGlue(ZRFace* f1, ZRFace* f2, double tol);

    // Evert and optimise.
    void Evert();
    unsigned long OptimizeNullEdges(const ZREpsilon& eps);
    unsigned long OptimizeFaces(const ZREpsilon& eps);
    unsigned long OptimizeEdges(const ZREpsilon& eps);
    void Optimize();

    // Geometry.
    void UpdatePlanes();
    void UpdateZPlanes(const ZRModmat& m);
    const ZRCube& CalcExtents();
    void XForm(const ZRModmat& m);

    // Containment.
    CONTAINMENT Contain(const ZRPoint3D& point, double tol, ZREdge** edgeOut,
                        ZRVert** vertOut) const;
    // With a box tree of this shell's faces, only the faces whose boxes the segment meets are
    // tested (the others cannot change the answer).
    short Contain(const ZRPoint3D& from, const ZRPoint3D& to, double tol, ZREdge** edgeOut,
                  ZRVert** vertOut, const zr::FaceBoxTree* tree = nullptr) const;
    CONTAINMENT Contain(ZRShel* other, bool noReverse);
    short ContainOpt(ZRShel* other);
    bool CheckONClassification(const ZRLine3D& segment, ZRFace* face, ZRPoint3D& hit);

    // Moves everything of other into this shell and deletes other.
    void Combine(ZRShel* other);
    // Splits every face with several loops into one face per outline with its holes.
    void DecomposeFaces();
    // Marks with bit the faces connected to the first face, and their elements.
    bool MarkDecomp(unsigned short bit);
    void RelinkMarked(ZRShel* target, unsigned short bit);
    // Moves each connected component into a new shell of target; this shell ends empty.
    void Decompose(zr::ShellOwner* target, unsigned short bit);

    // Tiling: decomposes the faces, then tiles each one.
    void Tile(bool splitQuads);

    // Scans and mass properties.
    void ScanTopology(ZRPhdScan& scan) const;
    unsigned long ScanDegenEdges() const;
    unsigned long ScanDegenFaces() const;
    unsigned long ScanDegenLoops() const;
    unsigned long ScanCoplanarFaces() const;
    unsigned long ScanNonPlanarFaces() const;
    // 1 when the edge passes through the inside of a face of this shell (or has no half-edge).
    unsigned long ScanIntersect(ZREdge* e) const;
    unsigned long ScanIntersect(ZRShel* other) const;
    double SurfaceArea() const;
    double FaceArea(ZRPoint3D direction) const;
    // Enclosed volume about the centre of the shell's box.
    double Volume() const;
    // The summed moment and volume, not their quotient.
    void Centroid(ZRPoint3D& moment, double& volume) const;

    zr::OwnerList<ZRFace> faces;
    zr::OwnerList<ZREdge> edges;
    zr::OwnerList<ZRVert> verts;
    zr::OwnerList<ZRTexCoord> texCoords;
    zr::ShellOwner* body = nullptr;
    ZRCube extents;
    ZRShel* map = nullptr;

private:
    // One pass of the ray test with a given segment: 1, -1, 0, or 99 when the segment meets
    // a face boundary. With a box tree of this shell's faces only the faces whose boxes the
    // segment meets are tested (the others cannot change the answer).
    short RayTest(const ZRPoint3D& point, const ZRPoint3D& to, double tol, ZREdge** edgeOut,
                  ZRVert** vertOut, const zr::FaceBoxTree* tree = nullptr) const;
    CONTAINMENT Contain(const ZRPoint3D& point, double tol, ZREdge** edgeOut, ZRVert** vertOut,
                        const zr::FaceBoxTree* tree) const;
};
