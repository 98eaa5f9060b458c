// Triangulation of plane regions with holes and of planar 3D polygons.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPolygon.h"
#include "ZRPolygon2D.h"

#include <array>
#include <list>
#include <map>
#include <set>
#include <vector>

// Vertex and edge types: 1 input (not classified yet), 2 inserted diagonal, then the vertex
// kinds of the sweep.
enum ZRTriangulate2DType
{
    INPUT_VERTEX = 1,
    INSERTED_EDGE = 2,
    START_VERTEX = 3,
    END_VERTEX = 4,
    MERGE_VERTEX = 5,
    SPLIT_VERTEX = 6,
    REGULAR_UP_VERTEX = 7,
    REGULAR_DOWN_VERTEX = 8
};

// One loaded vertex. Ids are 1-based and dense, contour after contour in input order.
struct ZRKERNEL_API ZRTriangulate2DVertexbase
{
    unsigned id = 0;
    double x = 0.0;
    double y = 0.0;
    int type = INPUT_VERTEX;
    // Only while one monotone piece is triangulated: the vertex lies above its successor.
    bool left = false;
};

// One input edge or inserted diagonal. Input edge i runs from vertex i to the next vertex of
// its contour, so input edge ids equal the ids of their start vertices; diagonals follow.
struct ZRKERNEL_API ZRTriangulate2DLinebase
{
    unsigned id = 0;
    int type = INPUT_VERTEX;
    // The edge's x on the sweep line when it entered the edge status.
    double key = 0.0;
    // Vertex id of the edge's helper during the sweep.
    unsigned helper = 0;
    // Vertex ids of the two ends.
    unsigned start = 0;
    unsigned end = 0;
};

// Cuts a plane region (an outer contour, counter-clockwise, and holes, clockwise) into
// triangles: a top-down sweep splits it into y-monotone pieces, the pieces are traced and each
// is triangulated. Every triangulator keeps its own state, so several may run at once in
// different threads. Problems are logged and reported by false results.
class ZRKERNEL_API ZRTriangulate2D
{
public:
    ZRTriangulate2D();
    ZRTriangulate2D(const ZRTriangulate2D& o);
    ZRTriangulate2D& operator=(const ZRTriangulate2D& o);
    ~ZRTriangulate2D();

    // Element 0 is the outer contour, the others are holes. Replaces all state. Contours that
    // fail ZRPolygon2D::Validate are left out (a rejected outer contour leaves nothing loaded);
    // a point repeating an earlier point of any contour is skipped.
    void LoadPolygon(const std::vector<ZRPolygon2D>& polygons);
    void Reset();
    // Runs the three stages; true when all succeeded. A second call without a new
    // LoadPolygon fails (the sweep has consumed its input).
    bool Triangulate();
    bool Partition2Monotone();
    bool SearchMonotones();
    // Appends one counter-clockwise three-point polygon per triangle; out is not cleared.
    void Triangles2ZRPolygon2D(std::vector<ZRPolygon2D>& out) const;

    std::vector<ZRTriangulate2DVertexbase>& points() { return m_points; }
    std::vector<ZRTriangulate2DLinebase>& edges() { return m_edges; }

    // The last edge id handed out and the number of loaded vertices.
    long l_id = 0;
    long p_id = 0;

private:
    // Orders edge ids left to right along the current sweep line (and probes by a point).
    struct StatusOrder
    {
        using is_transparent = void;
        const ZRTriangulate2D* owner;
        bool operator()(unsigned a, unsigned b) const;
        bool operator()(unsigned a, const ZRTriangulate2DVertexbase* p) const;
        bool operator()(const ZRTriangulate2DVertexbase* p, unsigned a) const;
    };
    using Status = std::set<unsigned, StatusOrder>;

    unsigned Prev(unsigned id) const;
    unsigned Next(unsigned id) const;
    void Initialize();
    void AddDiagonal(unsigned a, unsigned b);
    bool HandleStartVertex(unsigned v);
    bool HandleEndVertex(unsigned v);
    bool HandleSplitVertex(unsigned v);
    bool HandleMergeVertex(unsigned v);
    bool HandleRegularVertexDown(unsigned v);
    bool HandleRegularVertexUp(unsigned v);
    unsigned SelectNextEdge(const ZRTriangulate2DLinebase& edge);
    bool TriangulateMonotone(const std::list<unsigned>& piece);
    static double AngleCosb(double ax, double ay, double bx, double by, double cx, double cy);
    bool Is_exist(double x, double y) const;

    bool Loaded() const;
    const ZRTriangulate2DVertexbase& Vertex(unsigned id) const { return m_points[id - 1]; }
    ZRTriangulate2DLinebase& Edge(unsigned id) { return m_edges[id - 1]; }
    const ZRTriangulate2DLinebase& Edge(unsigned id) const { return m_edges[id - 1]; }
    // Upper and lower end of an edge by the sweep order.
    unsigned Upper(const ZRTriangulate2DLinebase& e) const;
    unsigned Lower(const ZRTriangulate2DLinebase& e) const;
    void InsertStatus(unsigned edge, double sweepY);
    void RemoveStatus(unsigned edge);
    // The edge directly left of vertex v on the sweep line; 0 when there is none.
    unsigned LeftEdge(unsigned v) const;
    void DiagonalToMergeHelper(unsigned v, unsigned edge);

    // Vertex ids, the highest last (a heap by the sweep order).
    std::vector<unsigned> m_queue;
    Status m_status;
    // Position of each edge in the status (valid while m_inStatus says so).
    std::vector<Status::iterator> m_statusPos;
    std::vector<bool> m_inStatus;
    std::list<std::list<unsigned>> m_monotones;
    std::vector<std::array<unsigned, 3>> m_triangles;
    // Vertex id - 1 -> ids of the diagonals that may leave the vertex while tracing; the input
    // edge starting at the vertex may leave it too while m_inputUntraced holds it.
    std::vector<std::vector<unsigned>> m_startAdjacency;
    // By input edge id: not yet traced from its own start vertex.
    std::vector<char> m_inputUntraced;
    std::map<unsigned, unsigned> m_diagonals;
    std::vector<unsigned> m_contourEnds;
    std::vector<ZRTriangulate2DVertexbase> m_points;
    std::vector<ZRTriangulate2DLinebase> m_edges;
    std::map<unsigned, bool> m_contourValid;
    unsigned m_rejected = 0;
    // The sweep has run on the loaded input.
    bool m_swept = false;
};

// Triangulates planar 3D polygons (element 0 outer, the rest holes) in their own plane; the
// triangles' corners are the input's own 3D points.
class ZRKERNEL_API ZRTriangulate3D
{
public:
    ZRTriangulate3D();
    ZRTriangulate3D(const ZRTriangulate3D& o);
    ZRTriangulate3D& operator=(const ZRTriangulate3D& o);
    ~ZRTriangulate3D();

    void LoadPolygon(const std::vector<ZRPolygon>& polygons);
    void Reset();
    // True with no input; otherwise true when the plane triangulation succeeded. After a
    // failure the triangles found so far are still kept. Triangles whose corners cannot all be
    // matched to input points are dropped.
    bool Triangulate();
    // Appends copies of the triangles.
    void Triangles2ZRPolygon(std::vector<ZRPolygon>& out) const;

private:
    std::vector<ZRPolygon> m_polygons;
    std::vector<ZRPolygon> m_triangles;
    ZRTriangulate2D m_triangulator;
};
