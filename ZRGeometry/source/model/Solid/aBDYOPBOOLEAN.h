// aBDYOPBOOLEAN, the context of one solid Boolean: the general road on two solids and the
// lamina road in a lamina's plane. The body's Boolean (ZRGeoBody::Boolean) builds one on its
// stack for each operation, so no two operations share any state.
//
// The general road works on the copies A' and B' the body hands it and builds the result in
// R; it never touches the caller's bodies. Open-shell rules come first. The road always
// computes an intersection (addition everts both operands before and after, subtraction the
// second operand) on working copies of A' and B', in four phases:
//   1. generate: every edge of each solid is split where it crosses a face of the other; the
//      vertices of one solid inside a face of the other are recorded (RECFV), coincident
//      vertices of the two are recorded (RECVV), and wide sectors at all of them get struts;
//   2. classify: the edges at those vertices are marked IN, ON or OUT of the other solid, and
//      for coincident vertices the intersecting sector pairs are found (SECTORREC);
//   3. connect: zero-length null edges are inserted in pairs, one in each solid at the same
//      place, the loose ends in each face are joined into null faces, and the null faces are
//      cut apart, so that each solid falls into pieces inside and outside the other;
//   4. finish: the pieces outside are deleted and the two solids' null faces glued together.
// Faces cut on the way keep their ids and system flags. Limits of the fixed buffers raise
// recoverable solid errors and the operation fails. When the phases fail on a configuration
// they do not resolve (or leave a result that does not scan clean), the tiled boundaries of
// both operands are combined by space partitioning instead (BoolPolySet.h): the pieces are
// welded into shells, and the shells are cleaned and split into connected shells. The lamina road clips the loops of the lamina
// against the section of the other operand in the lamina's plane with the polygon clipper, in
// the plane's own frame at a scale of 1e9, and snaps the result back onto source vertices.
#pragma once

#include "ZRCube.h"
#include "ZREpsilon.h"
#include "ZRGeometryExport.h"
#include "ZRPlane.h"
#include "ZRPoint3D.h"
#include "ZRSector.h"
#include "aBDYOPSPLIT.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class ZRGeoBody;
class ZRShel;
class ZRFace;
class ZRVert;
class ZRHalf;
class ZREdge;
enum BOOLEANOP : int;

// A vertex of one solid lying inside a face of the other.
struct RECFV
{
    ZRFace* face;
    ZRVert* vert;
};

// A pair of intersecting sectors at two coincident vertices: the half-edges whose sectors they
// are, the sides of each sector's successor arm (a) and predecessor arm (b) relative to the
// other sector's face plane, their indices in the vertices' neighbourhoods.
struct SECTORREC
{
    ZRHalf* half1;
    short s1a, s1b;
    ZRHalf* half2;
    short s2a, s2b;
    short i, j;
    bool intersect;
};

// Two coincident vertices, one of each solid, and their intersecting sector pairs.
struct RECVV
{
    ZRVert* vertA;
    ZRVert* vertB;
    std::vector<SECTORREC> sectors;
};

// One sector of a vertex's neighbourhood.
struct RECNBR
{
    ZRHalf* half;
    ZRSector sector;
    ZRPoint3D normal;
    ZRPlane plane;
    ZRPoint3D arm1;
    ZRPoint3D arm2;
    ZRPoint3D sectorNormal;
    double lengthSqr;
};

class ZRGEOMETRY_API aBDYOPBOOLEAN
{
public:
    aBDYOPBOOLEAN() = default;
    aBDYOPBOOLEAN(const aBDYOPBOOLEAN&) = delete;
    aBDYOPBOOLEAN& operator=(const aBDYOPBOOLEAN&) = delete;

    // R := A op B for the copies A and B. Solid errors raised here (open-shell rules, failed
    // Euler steps) reach the caller, which discards the copies.
    bool Boolean(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r, BOOLEANOP op, int& code,
                 const ZREpsilon* tol);
    bool laminaBoolean(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r, BOOLEANOP op);
    // A lamina of body's boundary in the plane: a copy of a lamina, the section of a solid
    // (its material in the plane); null when nothing of the body lies in the plane.
    static ZRGeoBody* sectionLamina(ZRGeoBody* body, const ZRPlane& plane);

    // Capacities of the fixed buffers.
    static constexpr int NullEdgeBufSize = 40;
    static constexpr int NullEdgeListSize = 2000;
    static constexpr int LooseEndSize = 100;
    // Marks beyond those the split uses: a null edge between a half-edge and itself.
    static constexpr unsigned short MarkSelfNull = 10;

    // The general road on the solids A and B (both are cut): true with the result in r.
    // Raises solid errors; a limit of a fixed buffer also sets limitReached.
    bool solidBoolean(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r, BOOLEANOP op);

    // Phases of the general road, in their order, on the first shells of A and B.
    bool generate(ZRShel* a, ZRShel* b);
    void edgeFaceIntersect(ZRShel* faces, ZRShel* edges, std::vector<RECFV>& list);
    void matchVertices(ZRShel* a, ZRShel* b);
    void classify();
    void vvClassify();
    void connect(ZRShel* a, ZRShel* b);
    void insertVFNullEdges(const std::vector<RECFV>& list, bool firstOperand);
    void InsertNullLoop(ZRShel* s, ZRFace* face, const ZRPoint3D& p, ZREdge* e,
                        bool firstOperand);
    void VVinsertNullEdges();
    void sortNullEdges();
    void joinNullEdges(ZRShel* a, ZRShel* b);
    // Stores (hA, hB) as a loose end unless a stored one can be joined with it: then true and
    // the stored partners in outA, outB (the entry leaves the table).
    bool Scanjoin(ZRHalf* hA, ZRHalf* hB, ZRHalf** outA, ZRHalf** outB);
    void finish(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r);

    ZRCube extents;
    ZREpsilon tolerance;
    int operation = 0;
    bool firstOpen = false;
    bool secondOpen = false;

    // Records of one operation.
    std::vector<RECFV> fvB; // vertices of B inside faces of A
    std::vector<RECFV> fvA; // vertices of A inside faces of B
    std::vector<RECVV> vv;
    std::vector<aBDYOPSPLIT::FacePair> ffA;
    std::vector<aBDYOPSPLIT::FacePair> ffB;
    // Null edges of A and of B, made in pairs at the same index.
    std::vector<ZREdge*> nullA;
    std::vector<ZREdge*> nullB;
    // Loose ends of the join, A side and B side; the index of the pair being joined.
    std::vector<std::pair<ZRHalf*, ZRHalf*>> looseEnds;
    int joinCursor = 0;
    // The face of the other solid in which a null half-edge lies.
    std::unordered_map<const ZRHalf*, ZRFace*> halfFace;
    // The operands as given (not cut, not everted), for the point tests of the pieces.
    const ZRGeoBody* refA = nullptr;
    const ZRGeoBody* refB = nullptr;
    // Set when a fixed buffer overflowed: the operation fails rather than take another road.
    bool limitReached = false;
    // Which road gave the last result: true for the null-edge phases.
    bool usedPhases = false;

    // Process-wide tallies of the general road, for diagnostics only (the operation never
    // reads them): runs of the phases, runs whose result was taken, and the fallbacks by the
    // message of the error that stopped the phases ("unsound result" when the checks refused
    // it).
    struct Tally
    {
        long runs = 0;
        long taken = 0;
        std::map<std::string, long> fallbacks;
    };
    static Tally GetTally();
    static void ResetTally();

private:
    void addFV(std::vector<RECFV>& list, ZRFace* f, ZRVert* v);
    void appendNull(std::vector<ZREdge*>& list, ZREdge* e);
    [[noreturn]] void limit(const char* message);
    static void countRun(bool taken, const std::string& reason);
    bool spaceBoolean(ZRGeoBody* a, ZRGeoBody* b, ZRGeoBody* r, BOOLEANOP op, int& code,
                      bool haveTolerance);
};
