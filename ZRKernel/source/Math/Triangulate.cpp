// Triangulation of plane regions with holes and of planar 3D polygons.
#include "Triangulate.h"

#include "ZRLogManager.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace
{
// Exact sum and product of two doubles as value plus rounding error.
inline void TwoSum(double a, double b, double& s, double& e)
{
    s = a + b;
    const double bv = s - a;
    const double av = s - bv;
    e = (a - av) + (b - bv);
}

inline void TwoProduct(double a, double b, double& p, double& e)
{
    p = a * b;
    e = std::fma(a, b, -p);
}

// Adds q to the nonoverlapping expansion e (smallest component first) in place.
void GrowExpansion(std::vector<double>& e, double q)
{
    for (double& c : e)
    {
        double s, err;
        TwoSum(q, c, s, err);
        c = err;
        q = s;
    }
    e.push_back(q);
}

// Sign of orient(a, b, c) = (a.x - c.x)(b.y - c.y) - (a.y - c.y)(b.x - c.x) evaluated exactly
// from the six products of the expanded determinant.
double OrientExact(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double terms[6][2] = {{ax, by}, {-ax, cy}, {-cx, by}, {-ay, bx}, {ay, cx}, {cy, bx}};
    std::vector<double> e;
    e.reserve(13);
    for (const auto& t : terms)
    {
        double p, err;
        TwoProduct(t[0], t[1], p, err);
        GrowExpansion(e, err);
        GrowExpansion(e, p);
    }
    // Components grow in magnitude and do not overlap: the last nonzero one gives the sign.
    for (auto it = e.rbegin(); it != e.rend(); ++it)
        if (*it != 0.0)
            return *it;
    return 0.0;
}

// Positive when a, b, c turn counter-clockwise, negative when clockwise, 0 when collinear;
// exact in sign. The plain value is trusted unless it lies within its rounding error bound.
double Orient(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double left = (ax - cx) * (by - cy);
    const double right = (ay - cy) * (bx - cx);
    const double det = left - right;
    double sum;
    if (left > 0.0)
    {
        if (right <= 0.0)
            return det;
        sum = left + right;
    }
    else if (left < 0.0)
    {
        if (right >= 0.0)
            return det;
        sum = -left - right;
    }
    else
        return det;
    constexpr double eps = 1.1102230246251565e-16; // 2^-53
    constexpr double bound = (3.0 + 16.0 * eps) * eps;
    if (det >= bound * sum || -det >= bound * sum)
        return det;
    return OrientExact(ax, ay, bx, by, cx, cy);
}

inline double Orient(const ZRTriangulate2DVertexbase& a, const ZRTriangulate2DVertexbase& b,
                     const ZRTriangulate2DVertexbase& c)
{
    return Orient(a.x, a.y, b.x, b.y, c.x, c.y);
}

// p comes before q in the sweep: higher, or as high and further left.
inline bool Above(const ZRTriangulate2DVertexbase& p, const ZRTriangulate2DVertexbase& q)
{
    return p.y > q.y || (p.y == q.y && p.x < q.x);
}

// Hash of exact coordinates (+0 and -0 count as one value).
struct CoordHash
{
    size_t operator()(const std::pair<double, double>& p) const
    {
        auto bits = [](double d)
        {
            if (d == 0.0)
                d = 0.0;
            uint64_t u;
            std::memcpy(&u, &d, sizeof u);
            return u;
        };
        const uint64_t h = bits(p.first) * 0x9E3779B97F4A7C15ull ^ bits(p.second);
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

const char* ValidateText(int code)
{
    switch (code)
    {
    case 1:
        return "Less than three points";
    case 2:
        return "Collinear points";
    case 8:
        return "Intersecting edges";
    default:
        return "";
    }
}
} // namespace

// Edge a lies left of edge b on the sweep line where the lower of their upper ends lies. Only
// edges that are active together are compared; as they do not cross, their order holds for as
// long as both stay in the status.
bool ZRTriangulate2D::StatusOrder::operator()(unsigned a, unsigned b) const
{
    if (a == b)
        return false;
    const ZRTriangulate2D& t = *owner;
    const ZRTriangulate2DLinebase& ea = t.Edge(a);
    const ZRTriangulate2DLinebase& eb = t.Edge(b);
    const auto& ua = t.Vertex(t.Upper(ea));
    const auto& la = t.Vertex(t.Lower(ea));
    const auto& ub = t.Vertex(t.Upper(eb));
    const auto& lb = t.Vertex(t.Lower(eb));
    // orient(u, l, p) > 0: p lies right of the downward edge u -> l.
    if (ua.id == ub.id)
        return Orient(ub, lb, la) < 0.0;
    if (Above(ub, ua))
    {
        const double d = Orient(ub, lb, ua);
        return d != 0.0 ? d < 0.0 : Orient(ub, lb, la) < 0.0;
    }
    const double d = Orient(ua, la, ub);
    return d != 0.0 ? d > 0.0 : Orient(ua, la, lb) > 0.0;
}

bool ZRTriangulate2D::StatusOrder::operator()(unsigned a, const ZRTriangulate2DVertexbase* p) const
{
    const ZRTriangulate2D& t = *owner;
    const ZRTriangulate2DLinebase& e = t.Edge(a);
    return Orient(t.Vertex(t.Upper(e)), t.Vertex(t.Lower(e)), *p) > 0.0;
}

bool ZRTriangulate2D::StatusOrder::operator()(const ZRTriangulate2DVertexbase* p, unsigned a) const
{
    const ZRTriangulate2D& t = *owner;
    const ZRTriangulate2DLinebase& e = t.Edge(a);
    return Orient(t.Vertex(t.Upper(e)), t.Vertex(t.Lower(e)), *p) < 0.0;
}

ZRTriangulate2D::ZRTriangulate2D() : m_status(StatusOrder{this}) {}

ZRTriangulate2D::ZRTriangulate2D(const ZRTriangulate2D& o) : m_status(StatusOrder{this})
{
    *this = o;
}

ZRTriangulate2D& ZRTriangulate2D::operator=(const ZRTriangulate2D& o)
{
    if (this == &o)
        return *this;
    // The edge status is empty between the calls of the interface, so it is not copied.
    l_id = o.l_id;
    p_id = o.p_id;
    m_queue = o.m_queue;
    m_status.clear();
    m_statusPos.assign(o.m_edges.size() + 1, Status::iterator());
    m_inStatus.assign(o.m_edges.size() + 1, false);
    m_monotones = o.m_monotones;
    m_triangles = o.m_triangles;
    m_startAdjacency = o.m_startAdjacency;
    m_inputUntraced = o.m_inputUntraced;
    m_diagonals = o.m_diagonals;
    m_contourEnds = o.m_contourEnds;
    m_points = o.m_points;
    m_edges = o.m_edges;
    m_contourValid = o.m_contourValid;
    m_rejected = o.m_rejected;
    m_swept = o.m_swept;
    return *this;
}

ZRTriangulate2D::~ZRTriangulate2D()
{
    Reset();
}

void ZRTriangulate2D::Reset()
{
    m_queue.clear();
    m_status.clear();
    m_statusPos.clear();
    m_inStatus.clear();
    m_monotones.clear();
    m_triangles.clear();
    m_startAdjacency.clear();
    m_inputUntraced.clear();
    m_diagonals.clear();
    m_contourEnds.clear();
    m_points.clear();
    m_edges.clear();
    m_contourValid.clear();
    m_rejected = 0;
    m_swept = false;
    l_id = 0;
    p_id = 0;
}

bool ZRTriangulate2D::Loaded() const
{
    auto it = m_contourValid.find(0);
    return it != m_contourValid.end() && it->second && !m_points.empty();
}

void ZRTriangulate2D::LoadPolygon(const std::vector<ZRPolygon2D>& polygons)
{
    Reset();
    if (polygons.empty())
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                          "ZRTriangulate2D: Empty polygon? nPolygons = %i",
                          static_cast<int>(polygons.size()));
        return;
    }
    for (size_t i = 0; i < polygons.size(); ++i)
    {
        const int code = polygons[i].Validate();
        m_contourValid[static_cast<unsigned>(i)] = code == 0;
        if (code != 0)
        {
            ++m_rejected;
            ZRLogManager::Log(
                __FILE__, __LINE__, ZRLOG_ERROR,
                "Triangulate2D: invalid polygon contour (nContour = %i)! Error Code: %i %s",
                static_cast<int>(i), code, ValidateText(code));
        }
    }
    if (!m_contourValid[0])
        return;

    // The points taken so far by exact coordinates, in an open-addressing table of indices
    // into m_points (plus one; 0 is empty, a withdrawn point leaves a tombstone).
    size_t pointCount = 0;
    for (const ZRPolygon2D& poly : polygons)
        pointCount += poly.QueryNoPnts();
    size_t tableSize = 16;
    while (tableSize < 2 * pointCount)
        tableSize *= 2;
    constexpr uint32_t kWithdrawn = 0xFFFFFFFFu;
    std::vector<uint32_t> table(tableSize, 0);
    const CoordHash hash;
    // The slot holding the point, or the empty slot where it would go.
    auto slotOf = [&](double x, double y)
    {
        const size_t mask = tableSize - 1;
        for (size_t i = hash({x, y}) & mask;; i = (i + 1) & mask)
        {
            const uint32_t held = table[i];
            if (held == 0)
                return i;
            if (held != kWithdrawn && m_points[held - 1].x == x && m_points[held - 1].y == y)
                return i;
        }
    };
    std::vector<size_t> accepted;
    for (size_t i = 0; i < polygons.size(); ++i)
    {
        if (!m_contourValid[static_cast<unsigned>(i)])
            continue;
        const ZRPolygon2D& poly = polygons[i];
        const size_t first = m_points.size();
        std::vector<size_t> added;
        for (unsigned short k = 0; k < poly.QueryNoPnts(); ++k)
        {
            const ZRPoint2D& p = poly[k];
            const size_t slot = slotOf(p.x, p.y);
            if (table[slot] != 0)
            {
                ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR,
                                  "Triangulate2D found a duplicate point: ( %f , %f).", p.x, p.y);
                continue;
            }
            added.push_back(slot);
            ZRTriangulate2DVertexbase v;
            v.id = static_cast<unsigned>(m_points.size() + 1);
            v.x = p.x;
            v.y = p.y;
            m_points.push_back(v);
            table[slot] = v.id;
        }
        const size_t count = m_points.size() - first;
        if (count < 3)
        {
            // Too few points left: the contour goes, and its points with it.
            for (size_t slot : added)
                table[slot] = kWithdrawn;
            m_points.resize(first);
            m_contourValid[static_cast<unsigned>(i)] = false;
            ++m_rejected;
            continue;
        }
        m_contourEnds.push_back(static_cast<unsigned>(count));
        accepted.push_back(i);
    }
    if (!m_contourValid[0])
    {
        m_points.clear();
        m_contourEnds.clear();
        return;
    }

    for (size_t k = 1; k < m_contourEnds.size(); ++k)
        m_contourEnds[k] += m_contourEnds[k - 1];
    unsigned firstId = 1;
    for (unsigned end : m_contourEnds)
    {
        for (unsigned id = firstId; id <= end; ++id)
        {
            ZRTriangulate2DLinebase e;
            e.id = static_cast<unsigned>(++l_id);
            e.type = INPUT_VERTEX;
            e.start = id;
            e.end = id == end ? firstId : id + 1;
            m_edges.push_back(e);
        }
        firstId = end + 1;
    }
    p_id = static_cast<long>(m_points.size());
    Initialize();
}

unsigned ZRTriangulate2D::Prev(unsigned id) const
{
    auto it = std::lower_bound(m_contourEnds.begin(), m_contourEnds.end(), id);
    const unsigned first = it == m_contourEnds.begin() ? 1 : *(it - 1) + 1;
    return id == first ? *it : id - 1;
}

unsigned ZRTriangulate2D::Next(unsigned id) const
{
    auto it = std::lower_bound(m_contourEnds.begin(), m_contourEnds.end(), id);
    if (id < *it)
        return id + 1;
    return it == m_contourEnds.begin() ? 1 : *(it - 1) + 1;
}

void ZRTriangulate2D::Initialize()
{
    m_startAdjacency.assign(m_points.size(), {});
    // Each vertex starts with its own input edge, which is kept as a flag rather than in a
    // list of its own.
    m_inputUntraced.assign(m_points.size() + 1, 1);
    m_queue.clear();
    for (auto& v : m_points)
    {
        const auto& p = Vertex(Prev(v.id));
        const auto& n = Vertex(Next(v.id));
        if (Above(v, n) && Above(p, v))
            v.type = REGULAR_DOWN_VERTEX;
        else if (Above(v, p) && Above(n, v))
            v.type = REGULAR_UP_VERTEX;
        else
        {
            const double d = Orient(p, v, n);
            if (Above(p, v) && Above(n, v))
                v.type = d > 0.0 ? END_VERTEX : MERGE_VERTEX;
            else if (Above(v, p) && Above(v, n))
                v.type = d > 0.0 ? START_VERTEX : SPLIT_VERTEX;
        }
        m_queue.push_back(v.id);
    }
    auto later = [this](unsigned a, unsigned b) { return Above(Vertex(b), Vertex(a)); };
    std::make_heap(m_queue.begin(), m_queue.end(), later);
    m_statusPos.assign(m_edges.size() + 1, Status::iterator());
    m_inStatus.assign(m_edges.size() + 1, false);
}

unsigned ZRTriangulate2D::Upper(const ZRTriangulate2DLinebase& e) const
{
    return Above(Vertex(e.start), Vertex(e.end)) ? e.start : e.end;
}

unsigned ZRTriangulate2D::Lower(const ZRTriangulate2DLinebase& e) const
{
    return Above(Vertex(e.start), Vertex(e.end)) ? e.end : e.start;
}

void ZRTriangulate2D::InsertStatus(unsigned edge, double sweepY)
{
    ZRTriangulate2DLinebase& e = Edge(edge);
    const auto& a = Vertex(e.start);
    const auto& b = Vertex(e.end);
    e.key = std::fabs(b.y - a.y) < 1e-11 ? std::min(a.x, b.x)
                                         : a.x + (b.x - a.x) * (sweepY - a.y) / (b.y - a.y);
    if (m_inStatus[edge])
        return;
    m_statusPos[edge] = m_status.insert(edge).first;
    m_inStatus[edge] = true;
}

void ZRTriangulate2D::RemoveStatus(unsigned edge)
{
    if (!m_inStatus[edge])
        return;
    m_status.erase(m_statusPos[edge]);
    m_inStatus[edge] = false;
}

unsigned ZRTriangulate2D::LeftEdge(unsigned v) const
{
    // The first edge that does not lie left of v; the one before it is v's left neighbour.
    auto it = m_status.lower_bound(&Vertex(v));
    if (it == m_status.begin())
        return 0;
    return *std::prev(it);
}

void ZRTriangulate2D::AddDiagonal(unsigned a, unsigned b)
{
    ZRTriangulate2DLinebase e;
    e.id = static_cast<unsigned>(++l_id);
    e.type = INSERTED_EDGE;
    e.start = a;
    e.end = b;
    m_edges.push_back(e);
    m_statusPos.push_back(Status::iterator());
    m_inStatus.push_back(false);
    m_startAdjacency[a - 1].push_back(e.id);
    m_startAdjacency[b - 1].push_back(e.id);
    m_diagonals[e.id] = e.id;
}

void ZRTriangulate2D::DiagonalToMergeHelper(unsigned v, unsigned edge)
{
    const unsigned helper = Edge(edge).helper;
    if (helper != 0 && Vertex(helper).type == MERGE_VERTEX)
        AddDiagonal(v, helper);
}

bool ZRTriangulate2D::HandleStartVertex(unsigned v)
{
    Edge(v).helper = v;
    InsertStatus(v, Vertex(v).y);
    return true;
}

bool ZRTriangulate2D::HandleEndVertex(unsigned v)
{
    const unsigned ep = Prev(v);
    DiagonalToMergeHelper(v, ep);
    RemoveStatus(ep);
    return true;
}

bool ZRTriangulate2D::HandleSplitVertex(unsigned v)
{
    const unsigned left = LeftEdge(v);
    if (left == 0)
    {
        ZRLogManager::Log(
            __FILE__, __LINE__, ZRLOG_ERROR,
            "Encountered Null Pointer: leftnode in ZRTriangulate2D::handleSplitVertex");
        return false;
    }
    AddDiagonal(v, Edge(left).helper);
    Edge(left).helper = v;
    Edge(v).helper = v;
    InsertStatus(v, Vertex(v).y);
    return true;
}

bool ZRTriangulate2D::HandleMergeVertex(unsigned v)
{
    const unsigned ep = Prev(v);
    DiagonalToMergeHelper(v, ep);
    RemoveStatus(ep);
    const unsigned left = LeftEdge(v);
    if (left == 0)
    {
        ZRLogManager::Log(
            __FILE__, __LINE__, ZRLOG_ERROR,
            "Encountered Null Pointer: leftnode in ZRTriangulate2D::handleMergeVertex");
        return false;
    }
    DiagonalToMergeHelper(v, left);
    Edge(left).helper = v;
    return true;
}

bool ZRTriangulate2D::HandleRegularVertexDown(unsigned v)
{
    const unsigned ep = Prev(v);
    DiagonalToMergeHelper(v, ep);
    RemoveStatus(ep);
    Edge(v).helper = v;
    InsertStatus(v, Vertex(v).y);
    return true;
}

bool ZRTriangulate2D::HandleRegularVertexUp(unsigned v)
{
    const unsigned left = LeftEdge(v);
    if (left == 0)
    {
        ZRLogManager::Log(
            __FILE__, __LINE__, ZRLOG_ERROR,
            "Encountered Null Pointer: leftnode in ZRTriangulate2D::handleRegularVertexUp");
        return false;
    }
    DiagonalToMergeHelper(v, left);
    Edge(left).helper = v;
    return true;
}

bool ZRTriangulate2D::Partition2Monotone()
{
    if (!Loaded() || m_swept)
        return false;
    m_swept = true;
    auto later = [this](unsigned a, unsigned b) { return Above(Vertex(b), Vertex(a)); };
    if (m_queue.empty() || Vertex(m_queue.front()).type != START_VERTEX)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR,
                          "ZRTriangulate2D::Partition2Monotone: Upper Vertex is not a "
                          "START_VERTEX! PLease check Input Polygon.");
        return false;
    }
    bool ok = true;
    while (ok && !m_queue.empty())
    {
        std::pop_heap(m_queue.begin(), m_queue.end(), later);
        const unsigned v = m_queue.back();
        m_queue.pop_back();
        switch (Vertex(v).type)
        {
        case START_VERTEX:
            ok = HandleStartVertex(v);
            break;
        case END_VERTEX:
            ok = HandleEndVertex(v);
            break;
        case SPLIT_VERTEX:
            ok = HandleSplitVertex(v);
            break;
        case MERGE_VERTEX:
            ok = HandleMergeVertex(v);
            break;
        case REGULAR_DOWN_VERTEX:
            ok = HandleRegularVertexDown(v);
            break;
        case REGULAR_UP_VERTEX:
            ok = HandleRegularVertexUp(v);
            break;
        default:
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR,
                              "ZRTriangulate2D::Partition2Monotone: Unknown Vertex Type!");
            ok = false;
        }
    }
    // The status refers to edges by id only; it is emptied so that no later call sees it.
    m_status.clear();
    std::fill(m_inStatus.begin(), m_inStatus.end(), false);
    return ok;
}

double ZRTriangulate2D::AngleCosb(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double ux = ax - bx, uy = ay - by, wx = cx - bx, wy = cy - by;
    return (ux * wx + uy * wy) / std::sqrt((ux * ux + uy * uy) * (wx * wx + wy * wy));
}

bool ZRTriangulate2D::Is_exist(double x, double y) const
{
    return std::any_of(m_points.begin(), m_points.end(),
                       [&](const ZRTriangulate2DVertexbase& v) { return v.x == x && v.y == y; });
}

unsigned ZRTriangulate2D::SelectNextEdge(const ZRTriangulate2DLinebase& edge)
{
    // The edges leaving the end vertex: its input edge while untraced, then its diagonals.
    const std::vector<unsigned>& diagonals = m_startAdjacency[edge.end - 1];
    const bool input = m_inputUntraced[edge.end] != 0;
    const size_t count = diagonals.size() + (input ? 1 : 0);
    if (count == 0)
        return 0;
    if (count == 1)
        return input ? edge.end : diagonals[0];
    std::vector<unsigned> ids;
    ids.reserve(count);
    if (input)
        ids.push_back(edge.end);
    ids.insert(ids.end(), diagonals.begin(), diagonals.end());
    std::sort(ids.begin(), ids.end());
    const auto& a = Vertex(edge.start);
    const auto& b = Vertex(edge.end);
    unsigned ccw = 0, cw = 0;
    double bestCcw = -2.0, lowest = 2.0;
    for (unsigned id : ids)
    {
        if (id == edge.id)
            continue;
        ZRTriangulate2DLinebase& cand = Edge(id);
        if (cand.start != b.id)
            std::swap(cand.start, cand.end);
        const auto& c = Vertex(cand.end);
        const double d = Orient(a, b, c);
        const double cosb = AngleCosb(a.x, a.y, b.x, b.y, c.x, c.y);
        if (d > 0.0 && cosb > bestCcw)
        {
            bestCcw = cosb;
            ccw = id;
        }
        else if (cosb < lowest)
        {
            lowest = cosb;
            cw = id;
        }
    }
    return ccw != 0 ? ccw : cw;
}

bool ZRTriangulate2D::SearchMonotones()
{
    if (!Loaded())
        return false;
    // The input edges not yet traced (ids 1 to the vertex count, below every diagonal's):
    // the smallest one left starts the next piece; diagonals may be walked any number of
    // times.
    const unsigned inputs = unsigned(m_points.size());
    std::vector<char> traced(inputs + 1, 0);
    unsigned left = inputs;
    unsigned smallest = 1;
    while (left > 0)
    {
        while (traced[smallest])
            ++smallest;
        unsigned current = smallest;
        const unsigned first = Edge(current).start;
        std::list<unsigned> piece{first};
        // A piece cannot have more corners than there are vertices: a longer walk means the
        // edges do not close up.
        size_t steps = 0;
        for (;;)
        {
            ZRTriangulate2DLinebase& e = Edge(current);
            if (e.type == INPUT_VERTEX)
            {
                if (!traced[e.id])
                {
                    traced[e.id] = 1;
                    --left;
                }
                // Only the edge's own start vertex lists it.
                if (e.start == e.id)
                    m_inputUntraced[e.id] = 0;
            }
            if (e.end == first)
            {
                m_monotones.push_back(std::move(piece));
                break;
            }
            piece.push_back(e.end);
            const unsigned next = ++steps <= m_points.size() ? SelectNextEdge(e) : 0;
            if (next == 0 || (next <= inputs && traced[next]))
            {
                ZRLogManager::Log(
                    __FILE__, __LINE__, ZRLOG_ERROR,
                    "ZRTriangulate2D::SearchMonotones: SelectNextEdge not successfull!");
                return false;
            }
            ZRTriangulate2DLinebase& n = Edge(next);
            if (n.start != e.end)
                std::swap(n.start, n.end);
            current = next;
        }
    }
    return true;
}

bool ZRTriangulate2D::TriangulateMonotone(const std::list<unsigned>& piece)
{
    if (!Loaded())
        return false;
    if (piece.size() < 3)
        return false;
    std::vector<ZRTriangulate2DVertexbase> order;
    order.reserve(piece.size());
    for (auto it = piece.begin(); it != piece.end(); ++it)
    {
        auto succ = std::next(it);
        const unsigned s = succ == piece.end() ? piece.front() : *succ;
        ZRTriangulate2DVertexbase v = Vertex(*it);
        v.left = Above(v, Vertex(s));
        order.push_back(v);
    }
    std::sort(order.begin(), order.end(), Above);

    std::vector<ZRTriangulate2DVertexbase> stack{order[0], order[1]};
    const size_t count = m_triangles.size();
    for (size_t i = 2; i + 1 < order.size(); ++i)
    {
        const ZRTriangulate2DVertexbase& v = order[i];
        if (v.left != stack.back().left)
        {
            const ZRTriangulate2DVertexbase top = stack.back();
            while (stack.size() > 1)
            {
                const ZRTriangulate2DVertexbase u = stack.back();
                stack.pop_back();
                m_triangles.push_back({v.id, u.id, stack.back().id});
            }
            stack.clear();
            stack.push_back(top);
            stack.push_back(v);
        }
        else
        {
            while (stack.size() > 1)
            {
                const ZRTriangulate2DVertexbase& u = stack.back();
                const ZRTriangulate2DVertexbase& w = stack[stack.size() - 2];
                const double d = Orient(v, w, u);
                if ((d > 0.0 && u.left) || (d < 0.0 && !u.left))
                {
                    m_triangles.push_back({v.id, w.id, u.id});
                    stack.pop_back();
                }
                else
                    break;
            }
            stack.push_back(v);
        }
    }
    const ZRTriangulate2DVertexbase& last = order.back();
    while (stack.size() > 1)
    {
        const ZRTriangulate2DVertexbase u = stack.back();
        stack.pop_back();
        m_triangles.push_back({last.id, u.id, stack.back().id});
    }
    // A monotone piece of n corners gives n - 2 triangles; anything else means the piece was
    // not monotone (the input was not as required).
    return m_triangles.size() - count == piece.size() - 2;
}

bool ZRTriangulate2D::Triangulate()
{
    if (!Loaded())
        return false;
    if (!Partition2Monotone())
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR,
                          "ZRTriangulate2D::triangulation: partition2Monotone "
                          "encountered an error! Triangulation stopped!");
        return false;
    }
    if (!SearchMonotones())
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR,
                          "ZRTriangulate2D::triangulation: searchMonotones "
                          "encountered an error! Triangulation stopped!");
        return false;
    }
    for (const auto& piece : m_monotones)
    {
        if (!TriangulateMonotone(piece))
        {
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR,
                              "ZRTriangulate2D::triangulation: triangulateMonotone "
                              "encountered an error! Triangulation stopped!");
            return false;
        }
    }
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "Total number of triangles for current face: %i /n",
                      static_cast<int>(m_triangles.size()));
    return true;
}

void ZRTriangulate2D::Triangles2ZRPolygon2D(std::vector<ZRPolygon2D>& out) const
{
    out.reserve(out.size() + m_triangles.size());
    for (const auto& t : m_triangles)
    {
        ZRPoint2D pts[3];
        for (int k = 0; k < 3; ++k)
            pts[k].Set(Vertex(t[k]).x, Vertex(t[k]).y);
        ZRPolygon2D poly(3, pts);
        double area = 0.0;
        for (int k = 0; k < 3; ++k)
            area += pts[k].x * pts[(k + 1) % 3].y - pts[k].y * pts[(k + 1) % 3].x;
        if (area * 0.5 <= 0.0)
            poly.Reverse();
        out.push_back(poly);
    }
}

ZRTriangulate3D::ZRTriangulate3D() = default;
ZRTriangulate3D::ZRTriangulate3D(const ZRTriangulate3D& o) = default;
ZRTriangulate3D& ZRTriangulate3D::operator=(const ZRTriangulate3D& o) = default;

ZRTriangulate3D::~ZRTriangulate3D()
{
    Reset();
}

void ZRTriangulate3D::LoadPolygon(const std::vector<ZRPolygon>& polygons)
{
    Reset();
    m_polygons = polygons;
}

void ZRTriangulate3D::Reset()
{
    m_polygons.clear();
    m_triangles.clear();
    m_triangulator.Reset();
}

bool ZRTriangulate3D::Triangulate()
{
    if (m_polygons.empty())
        return true;
    ZRPlane plane;
    m_polygons[0].QueryPlane(plane);
    ZRModmat m;
    m.Set(plane);
    const ZRMatrix4D w = !m;
    const double* r0 = w.RowPtr(0);
    const double* r1 = w.RowPtr(1);
    const double* r2 = w.RowPtr(2);
    const double* r3 = w.RowPtr(3);

    std::vector<ZRPolygon2D> flat;
    flat.reserve(m_polygons.size());
    // Projected point -> first input point at that position (polygon 0 first, points in
    // order). The triangulator hands back the projected coordinates unchanged.
    std::unordered_map<std::pair<double, double>, const ZRPoint3D*, CoordHash> lookup;
    for (const ZRPolygon& poly : m_polygons)
    {
        ZRPolygon2D p2(poly.QueryNoPnts());
        p2.SetNoPnts(poly.QueryNoPnts());
        for (unsigned short k = 0; k < poly.QueryNoPnts(); ++k)
        {
            const ZRPoint3D& p = poly[k];
            p2[k].Set(p.x * r0[0] + p.y * r1[0] + p.z * r2[0] + r3[0],
                      p.x * r0[1] + p.y * r1[1] + p.z * r2[1] + r3[1]);
            lookup.emplace(std::make_pair(p2[k].x, p2[k].y), &poly[k]);
        }
        flat.push_back(p2);
    }
    m_triangulator.LoadPolygon(flat);
    const bool ok = m_triangulator.Triangulate();
    if (!ok)
        ZRLogManager::Log(
            __FILE__, __LINE__, ZRLOG_WARNING,
            "ZRTriangulate3D::triangulation encountered a problem. Probably, there have "
            "been invalid 2D contours which have been ignored.");
    std::vector<ZRPolygon2D> tris;
    m_triangulator.Triangles2ZRPolygon2D(tris);
    for (const ZRPolygon2D& t : tris)
    {
        ZRPolygon tri(3);
        for (unsigned short k = 0; k < 3; ++k)
        {
            auto it = lookup.find({t[k].x, t[k].y});
            if (it != lookup.end())
                tri.Add(*it->second);
        }
        // A triangle with a corner that matches no input point is not kept.
        if (tri.QueryNoPnts() == 3)
            m_triangles.push_back(tri);
    }
    return ok;
}

void ZRTriangulate3D::Triangles2ZRPolygon(std::vector<ZRPolygon>& out) const
{
    out.insert(out.end(), m_triangles.begin(), m_triangles.end());
}
