// ZRGeoFactoryExtended, the geometry factory that collects edges as records by vertex pair and
// face and marks the edges between nearly coplanar faces smooth.
#pragma once

#include "ZRGeoFactory.h"

#include <cstdint>
#include <map>
#include <vector>

class ZRAngle;

// One edge of the collected records: its two vertex numbers and the faces on its two sides
// (second face -1 while only one face uses it).
struct GeoEdgeRec
{
    int32_t va = 0;
    int32_t vb = 0;
    int32_t face1 = -1;
    int32_t face2 = -1;
};

// It reports the run-time class of ZRGeoFactory. Face indexes of the records and of the
// smoothing AddEdge are keys of the face-by-index map (AddFaceInMap); vertex numbers are the
// positions in the vertex table, which are also the vertices' numbers in their shell.
class ZRGEOMETRY_API ZRGeoFactoryExtended : public ZRGeoFactory
{
public:
    ZRGeoFactoryExtended();
    ~ZRGeoFactoryExtended() override;

    using ZRGeoFactory::AddEdge;
    // fa = -1: false. fb = -1: an edge with one half-edge on the corner of face fa at vertex vb
    // (true also when the face has none). Otherwise the base AddEdge by indexes, and the edge's
    // flag word becomes 2 (smooth) when the faces' normals differ by less than smoothAngle, else
    // 0. Faces not in the face-by-index map: false, nothing made.
    virtual bool AddEdge(unsigned va, unsigned vb, unsigned fa, unsigned fb, ZRAngle smoothAngle);

    // The unordered pair key: min × 2^32 + max for non-negative numbers.
    static int64_t MakeHashKey(int a, int b);
    // ((a << 21) | b) << 21) | c over sign-extended 64-bit values.
    static int64_t MakeHashKey(int a, int b, int c);

    void AddEdgeRecord(int va, int vb, int face);
    void ClearEdgeRelatedData();
    void AddFaceInMap(unsigned index, ZRFace* face);
    void ClearFaceIndexMap();
    // The smoothing AddEdge for every record in order; each edge made takes its record's
    // position as its number.
    void AddEdgesFromCollectedGroupInfo(ZRAngle smoothAngle);

    const std::vector<GeoEdgeRec>& EdgeRecords() const { return m_edgeRecs; }

protected:
    std::map<int64_t, size_t> m_edgeMap;
    std::vector<GeoEdgeRec> m_edgeRecs;
    std::map<unsigned, ZRFace*> m_faceByIndex;
    std::map<ZRFace*, unsigned> m_indexByFace;

private:
    ZRFace* MappedFace(unsigned index) const;
};
