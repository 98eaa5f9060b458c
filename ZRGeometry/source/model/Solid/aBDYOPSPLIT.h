// aBDYOPSPLIT, the context of one plane split of a solid: the solid road that cuts a closed
// shell along the plane with null edges and null faces, the lamina road and the open-body road.
#pragma once

#include "ZRCube.h"
#include "ZREpsilon.h"
#include "ZRGeometryExport.h"
#include "RECFF.h"
#include "ZRPoint3D.h"

#include <vector>

class ZRGeoBody;
class ZRShel;
class ZRFace;
class ZRVert;
class ZRHalf;
class ZRPlane;

// The solid road works on a copy of the body in world coordinates:
//   1. every edge crossing the plane is split at the plane; vertices on the plane are marked;
//   2. around each marked vertex the edges are classified IN (negative side), ON or OUT
//      (positive side), with struts splitting sectors of 180 degrees or more meanwhile;
//   3. at each change from IN to OUT around a vertex a zero-length null edge is inserted;
//   4. the null edges of each face are ordered along the cut and joined in pairs into null
//      faces, which are then cut apart: each side keeps one null face per cut;
//   5. the null faces of each side are merged into cap faces and the shell falls apart into
//      the shells of the positive part (OUT) and of the negative part (IN).
// Failures raise solid errors (CTX_SOLID_RECOVERABLE, CTX_SOLID_EULER), which `split` turns
// into false with no output written. A shell with an open edge is refused the same way.
//
// Classification marks in the elements' user flags: bit 0 IN, 1 ON (for a vertex: on the
// plane), 2 OUT, 4 strut, 5 null, 6 edge already intersected, 9 made by insertNullFace.
class ZRGEOMETRY_API aBDYOPSPLIT
{
public:
    enum Mark : unsigned short
    {
        MarkIn = 0,
        MarkOn = 1,
        MarkOut = 2,
        MarkStrut = 4,
        MarkNull = 5,
        MarkIntersected = 6,
        MarkDecompose = 7,
        MarkNullFaceEdge = 9
    };
    // Capacities of the fixed buffers.
    static constexpr int NullFaceBufSize = 100;
    static constexpr int WideSectorSize = 10;
    static constexpr int InsEdgeBufSize = 20;

    // A null face pair left by cutting a null face: the face on the IN side, the one on OUT.
    typedef RECFF FacePair;

    aBDYOPSPLIT() = default;
    aBDYOPSPLIT(const aBDYOPSPLIT&) = delete;
    aBDYOPSPLIT& operator=(const aBDYOPSPLIT&) = delete;

    // Cuts body (in world coordinates; it is changed) into new bodies of its parts on the
    // positive side (out1) and the negative side (out2); a side without material gives none.
    // A lamina goes to splitLamina. False, with nothing written, when the cut fails.
    bool split(ZRGeoBody* body, ZRGeoBody** out1, ZRGeoBody** out2, const ZRPlane& plane);
    // The part of an open body that is not strictly on side a (+1 or -1) of the plane, rebuilt
    // through the extended geometry factory with texture coordinates interpolated on the cut;
    // an empty body when nothing is left. Always true.
    static bool clipOpenBody(ZRGeoBody* body, ZRGeoBody** out, const ZRPlane& plane, int a);
    // A lamina cut in its plane: two laminas when the plane crosses its first face's box, else a
    // copy on the positive (out1) or negative (out2) side. Always true.
    static bool splitLamina(ZRGeoBody* body, ZRGeoBody** out1, ZRGeoBody** out2,
                            const ZRPlane& plane);

    // The lamina of the body's material in the plane, for the lamina Boolean: a copy of a
    // lamina, else the faces in the plane of the body's negative part after a split (loops
    // of the first face as outline, the others as holes); null when nothing lies in the plane
    // or the split fails.
    static ZRGeoBody* sectionLamina(ZRGeoBody* body, const ZRPlane& plane);

    // Steps of the solid road, in their order.
    ZRShel* init(ZRGeoBody* body);
    void calcInter(ZRShel* s, const ZRPlane& plane);
    void classifyEdges(ZRShel* s, const ZRPlane& plane);
    void insertNullEdges(ZRShel* s);
    void insertNullFaces(ZRShel* s);
    void finish(ZRGeoBody* body, ZRGeoBody* positive, ZRGeoBody* negative);

    // Steps shared with the set operations on solids.
    static void splitWideSectors(ZRVert* v);
    static void deleteWideEdges(ZRShel* s);
    static void classifyEdgesAtVertex(ZRVert* v, const ZRPlane& plane, double tol);
    static void reclassifyOnSectors(ZRVert* v, const ZRPlane& plane, bool firstOperand);
    static void reclassifyOnEdges(ZRVert* v, bool firstOperand);
    // The pairs (IN-to-OUT half-edge, OUT-to-IN half-edge) ending at v where null edges leave.
    static std::vector<std::pair<ZRHalf*, ZRHalf*>> buildInsList(ZRVert* v);
    static ZRFace* insertNullFace(ZRHalf* h1, ZRHalf* h2, double tol);
    void splitNullFaces(ZRShel* s) { splitNullFaces(s, recff); }
    // Cuts the null faces of s apart along their null edges; each face pair left is appended
    // to out (the new face marked IN, the old one OUT).
    static void splitNullFaces(ZRShel* s, std::vector<FacePair>& out);
    // The separated copy of the null face f of an open shell at its open null edges: those
    // edges leave the loops, and a loop that runs out along a slit and back is split into
    // itself and a copy in a new face (index one above the shell's largest), each bounding
    // one side of the slit. The new face, or null when no loop was split; progress tells
    // whether anything changed.
    static ZRFace* separateCopy(ZRShel* s, ZRFace* f, bool& progress);
    static short classifyShel(ZRShel* s);

    ZRCube extents;
    ZREpsilon tolerance;
    std::vector<FacePair> recff;

private:
    short Side(const ZRPoint3D& p, const ZRPlane& plane) const;
    static void mergeNullFaces(ZRGeoBody* body, unsigned short bit);
};
