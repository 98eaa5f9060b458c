// ZRGeoBody, the geometry node of a boundary-representation solid: its shells, builders,
// transforms, scans and mass properties.
#pragma once

#include "ShellOwner.h"
#include "ZRGeoBase.h"
#include "ZRPoint3D.h"

#include <bitset>
#include <vector>

class ZRPolygon;
class ZRPhdScan;
class ZRShel;
class ZRFace;
class ZREdge;
class CEdgeCollector;
struct RECFF;

// A body owns its shells in creation order. Every builder returns the shell it built, or null
// when it builds nothing (no points, no polygons, a zero direction, fewer than three points
// where a closed ring is needed). Changes of geometry end with the generated flag cleared.
class ZRGEOMETRY_API ZRGeoBody : public ZRGeoBase, public zr::ShellOwner
{
    DECLARE_SERIAL(ZRGeoBody)

public:
    // Entity flags of a body beyond those of every geometry node.
    enum BodyFlag : unsigned short
    {
        FlagBroken = 11,
        FlagLamina = 12,
        FlagTwoSided = 13
    };

    ZRGeoBody();
    explicit ZRGeoBody(ZREntity* parent);
    // A deep copy of other's shells, then Update; no caps.
    ZRGeoBody(ZREntity* parent, const ZRGeoBody* other);
    ZRGeoBody(ZRGeoBase* parent, const ZRPolygon& polygon);
    // None: empty; one: a lamina; more: a lamina whose first polygon is the outline.
    ZRGeoBody(ZRGeoBase* parent, const std::vector<ZRPolygon>& polygons);
    // Revolution of profile about axis (through the origin), angle in degrees.
    ZRGeoBody(ZRGeoBase* parent, const ZRPolygon& profile, ZRPoint3D reserved, ZRPoint3D axis,
              ZRPoint3D radial, int segments, double angle, double radialGrowth,
              double axialGrowth);
    // Prism of the points along direction * length; lateral edges take lateralFlag (-1 none).
    ZRGeoBody(ZRGeoBase* parent, const ZRPoint3D* points, int count, double length,
              const ZRPoint3D& origin, const ZRPoint3D& direction, bool reserved,
              ZREdgeFlags lateralFlag, double topRadius, double bottomRadius, double topDeviation,
              int topSegments, double bottomDeviation, int bottomSegments);
    // Section stack; a radius comes back 0 when its cap could not be filleted.
    ZRGeoBody(ZRGeoBase* parent, std::vector<const ZRPolygon*> sections, double* heights,
              const ZRPoint3D& reserved, double& topRadius, double& bottomRadius,
              const ZRPoint3D& direction, bool reservedFlag, ZREdgeFlags edgeFlag,
              double topDeviation, int topSegments, double bottomDeviation, int bottomSegments,
              bool keepFaces);
    ZRGeoBody(ZRGeoBase* parent, std::vector<const ZRPolygon*> sections,
              std::vector<const ZRPolygon*> holes, double* heights, double& topRadius,
              double& bottomRadius, const ZRPoint3D& direction, bool reservedFlag,
              ZREdgeFlags edgeFlag, double topDeviation, int topSegments, double bottomDeviation,
              int bottomSegments, bool keepFaces);
    // Slab of the polygons (outline first) with the given thickness.
    ZRGeoBody(ZRGeoBase* parent, std::vector<const ZRPolygon*> polygons, double thickness,
              double& topRadius, double& bottomRadius, const ZRPoint3D& direction,
              bool reservedFlag, ZREdgeFlags edgeFlag, double topDeviation, int topSegments,
              double bottomDeviation, int bottomSegments);
    ~ZRGeoBody() override;

    // Flags kept in the entity flag word.
    void SetDirty(bool dirty) override { ZREntity::SetDirty(dirty); }
    bool IsDirty() const override { return ZREntity::IsDirty(); }
    bool IsLamina() const override { return m_flags.test(FlagLamina); }
    void SetLamina(bool on) override { m_flags.set(FlagLamina, on); }
    bool IsGenerated() const override { return ZRGeoBase::IsGenerated(); }
    void SetGenerated(bool on) override { ZRGeoBase::SetGenerated(on); }
    bool IsTwoSided() const { return m_flags.test(FlagTwoSided); }
    void SetTwoSided(bool on) { m_flags.set(FlagTwoSided, on); }
    bool IsBroken() const { return m_flags.test(FlagBroken); }

    ZRFace* TopCap() const { return m_topCap; }
    ZRFace* BottomCap() const { return m_bottomCap; }

    // Geometry node protocol.
    int GetSize() const override;
    using ZRGeoBase::Serialize;
    // The geometry base record, then the shells; reading checks the topology it built and
    // marks the body broken when the scan finds faults.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;
    const ZRCube& CalcExtents() override;
    // Every face plane, then the extents.
    void Update() override;
    bool XForm(const ZRModmat& m, bool flag) override;
    bool Scale(const ZRPoint3D& factors, ZRPoint3D* centre, bool flag) override;
    bool Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool flag) override;
    using ZRGeoBase::Rotate;
    using ZRGeoBase::Translate;
    // Mirrors in plane (unit normal) given in the frame m places the body in; closed shells
    // stay positive.
    bool Mirror(const ZRPlane& plane, ZRModmat& m, int flag) override;
    // Moves the vertices in front of the plane (or on it within the loose tolerance).
    bool Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m) override;
    void SetKey(ZRBaseNode*) override {}
    // Cuts a copy of the body, placed by m, by the plane (world coordinates): first gets the
    // part on the plane's positive side, second the negative part (none for a side without
    // material); false, with neither written, when the cut fails.
    bool Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
               const ZRModmat& m) override;
    // Addition, intersection or subtraction with the other geometry (a body, or each child of
    // a group in turn); result 3810 when the result is empty, 3812 when nothing changes. False,
    // with this body unchanged, when the operation is refused or fails.
    bool Boolean(ZRGeoBase* other, BOOLEANOP op, int& result, const ZRModmat& own,
                 const ZRModmat& others) override;
    // The body as one solid node built through the display's building calls, in the body's
    // own coordinates (m, offset and force are not used); the node is keyed by the object and
    // becomes the body's display node. Sets the generated flag unless the node has edges that
    // lie on other solids' edges.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  ZRObject* object, bool force) override;

    // Edge attributes. Each form gives the edges it selects exactly `bit` (none for -1) and
    // clears the generated flag; a bit of 32 or more raises "invalid bitset<32> position"
    // before any edge changes. By index: the edge with that index (as Index numbers them),
    // every edge for -1.
    void SetEdgeFlag(unsigned index, ZREdgeFlags bit) override;
    // The edges whose ends, placed by m, lie within tolerance of a and b (in either order);
    // with firstOnly only the first one.
    void SetEdgeFlag(const ZRPoint3D& a, const ZRPoint3D& b, const ZRModmat& m, ZREdgeFlags bit,
                     double tolerance, bool firstOnly) override;
    // The edges whose ends, placed by m, both lie on the plane (within 2.5e-4).
    void SetEdgeFlag(const ZRPlane& plane, const ZRModmat& m, ZREdgeFlags bit) override;
    // The edges between two faces that meet at less than the angle (nearly flat transitions).
    void SetEdgeFlag(const ZRAngle& threshold, ZREdgeFlags bit) override;
    // Every edge gets the set.
    void SetEdgeAttrib(const std::bitset<32>& attribs);
    // The set of the last edge of the last shell (unchanged without edges); true.
    bool CalcEdgeAttrib(std::bitset<32>& attribs) const;

    // Rounding. The edges are chosen by index (-1: every edge) and must share one face, or
    // message 3517 shows and nothing changes. Failures show their message (OK button) and
    // answer false.
    // Rounds the edges one by one with facets of at most `deviation` from the circle of the
    // radius (3216 when one fails; finished edges stay rounded); mode 1 rounds the whole
    // common face instead (FilletFace).
    bool FilletEdges(double radius, double deviation, int segments, unsigned* edges, int count,
                     int mode) override;
    // Bevels the edges one by one at the two distances (3119 when one fails); with wholeFace
    // the common face's outline instead (ChamferFace).
    bool ChamferEdges(double d1, double d2, unsigned* edges, int count, bool wholeFace) override;
    // Rounds the whole outline of the edges' common face with a band of steps following a
    // circle of the radius; see FilletFace(ZRFace*, ...).
    virtual bool FilletFace(double radius, double deviation, int segments, unsigned* edges,
                            int count);
    // The rounding of the outline (first loop) of `face`: the face keeps its plane, shrunk by
    // the band, and the band's steps (segments - 1 at least 1, or as many as keep every step
    // within `deviation` of the circle when that is below 1e8, at most 10,000) follow a circle
    // of the radius that touches the face and its neighbours. False with message 3139, the
    // body unchanged, when the radius does not fit the neighbouring faces, a step outline is
    // invalid or the deviation is not positive.
    bool FilletFace(ZRFace* face, double radius, double deviation, int segments);
    // Bevels the whole outline of the edges' common face: the outline moves inwards by `inset`
    // in the face's plane and the neighbouring faces end `depth` below it. False, the body
    // unchanged, with 3264 for an invalid inset outline and 3847 when the lowered corners
    // leave the neighbouring edges.
    virtual bool ChamferFace(double inset, double depth, unsigned* edges, int count);

    // Builders.
    ZRShel* BuildWire(const ZRPolygon& polygon);
    ZRShel* BuildLamina(const ZRPolygon& polygon);
    ZRShel* BuildLaminaWithHoles(std::vector<const ZRPolygon*> polygons);
    // Sheets grouped by nesting: a polygon at odd depth is a hole of the polygon around it, one
    // at even depth (an island in a hole) a sheet of its own.
    void BuildLaminaMultipleShels(std::vector<const ZRPolygon*> polygons);
    ZRShel* CombineLamina();
    ZRShel* CombineLamina(std::vector<ZRShel*> shells);
    ZRShel* BuildSingleFaceBody(const ZRPolygon& polygon);
    ZRShel* BuildSingleFaceBody(const std::vector<ZRPolygon>& polygons);
    bool BuildSolid(const ZRCube& box);
    ZRShel* BuildSolid(const ZRPoint3D* points, int count, double length, const ZRPoint3D& origin,
                       const ZRPoint3D& direction);
    ZRShel* BuildSolid(ZRGeoBase* ignored, std::vector<const ZRPolygon*> sections, double* heights,
                       const ZRPoint3D& reserved, const ZRPoint3D& direction, bool flag,
                       ZREdgeFlags edgeFlag);
    ZRShel* BuildSolidWithHoles(ZRGeoBase* ignored, std::vector<const ZRPolygon*> sections,
                                std::vector<const ZRPolygon*> holes, double* heights,
                                const ZRPoint3D& direction, bool flag, ZREdgeFlags edgeFlag);
    ZRShel* BuildSolid(ZRGeoBase* ignored, std::vector<const ZRPolygon*> polygons, double thickness,
                       const ZRPoint3D& direction, bool flag, ZREdgeFlags edgeFlag);
    ZRShel* BuildSolid(const ZRPolygon& profile, ZRPoint3D reserved, ZRPoint3D axis,
                       ZRPoint3D radial, int segments, double angle, double radialGrowth,
                       double axialGrowth);

    // Children and maintenance.
    void DupChildren(ZRGeoBody* target) const;
    void MoveChildren(ZRGeoBody* target);
    void ClearMap();
    void FlipSysFlags(unsigned short bit, bool on);
    void FlipUsrFlags(unsigned short bit, bool on);
    void ClearAllUsrFlags();
    void UpdatePlanes();
    void UpdateZPlanes(const ZRModmat& m);
    // Every shell replaced by its connected components, marking with bit.
    void DecomposeShels(unsigned short bit);
    // The same; records pointing at faces that stayed behind in the first shell (and are
    // deleted with it) lose those references.
    void DecomposeShels(unsigned short bit, std::vector<RECFF>* records);
    // Moves every shell of other to the end of this body.
    void Combine(ZRGeoBody* other);
    // Merges all shells into the first one; null for an empty body.
    ZRShel* Coalesce();
    // Tiles every shell (see ZRShel::Tile).
    void Tile(bool splitQuads);

    // Queries.
    bool IsSingleFaceBody() const;
    unsigned int NumberOfTextureCoords() const;
    // The first edge whose ends lie within 1e-7 of a and b, in either order.
    ZREdge* PickEdge(const ZRPoint3D& a, const ZRPoint3D& b);

    // Scans and mass properties.
    void ScanTopology(ZRPhdScan& scan) const;
    unsigned long ScanDegenEdges() const;
    unsigned long ScanDegenFaces() const;
    unsigned long ScanDegenLoops() const;
    unsigned long ScanCoplanarFaces() const;
    unsigned long ScanColinearEdges() const { return 0; }
    unsigned long ScanNonPlanarFaces() const;
    unsigned long ScanSelfIntersect() const;
    bool IsAllFacesPlanar(double tol) const;
    double SurfaceArea() const;
    double FaceArea(ZRPoint3D direction) const;
    double Volume() const;
    // False, leaving centroid untouched, when the summed volume is zero (a sheet).
    bool Centroid(ZRPoint3D& centroid) const;

protected:
    int _GetSize() const override;

private:
    void Init();
    bool BooleanBody(ZRGeoBody* other, BOOLEANOP op, int& result, const ZRModmat& own,
                     const ZRModmat& others);
    // A closed ring of the polygon in a shell of its own; null for no points.
    ZRShel* BuildRing(const ZRPolygon& polygon);
    // Update, and evert when the shell's volume is negative.
    void FixOrientation(ZRShel* s);
    void RebuildLamina();
    // Exactly flag on every edge, or nothing for -1.
    void ApplyEdgeFlag(ZREdgeFlags flag, const ZRPoint3D* lateralTo);
    // Optimize, with the caps following their faces into the optimised shells (null when a
    // cap was merged away).
    void OptimizeKeepingCaps();
    void FilletCaps(double& topRadius, double& bottomRadius, double topDeviation, int topSegments,
                    double bottomDeviation, int bottomSegments);
    // The edges named by the indices in the collector and in `selected` (each edge once), and
    // the face they share; false (message 3517 shown) when they share none.
    bool SelectEdges(const unsigned* edges, int count, CEdgeCollector& collector,
                     std::vector<ZREdge*>& selected, ZRFace** common);
    // Bubble sort of the indices into decreasing key order; equal keys keep their order.
    void SortEdgeIndex(int count, double* keys, int* indices);

    ZRFace* m_bottomCap = nullptr;
    ZRFace* m_topCap = nullptr;
};
