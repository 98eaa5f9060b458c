// The vertex buffers in which the batched drawing keeps the placements of one node list, and
// the walk that decides, node by node of a pass, what is drawn from them and what is left to
// the node's own drawing.
#pragma once

#include "ZRColor.h"
#include "ZRDisplayExport.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class ZRBaseNode;
class ZRNodeList;
class ZRTransformNode;
class ZRViewInfo;

namespace zrdisplay
{

// The geometry a pass draws from: faces (triangles with normals), the edges and loose lines
// of the styled modes, or those of the wire frame of render mode 0 (every edge, coloured by
// its class).
enum class BatchGeometry
{
    Faces = 0,
    Edges = 1,
    WireEdges = 2,
};

// What a pass that colours placements its own way does with one placement's faces: draws
// nothing, draws them from the buffers in the colour it gives, or leaves them to their own
// drawing.
enum class BatchChoice
{
    Skip,
    Batch,
    Own,
};

// What one pass draws from the buffers.
struct BatchPass
{
    // How the colour of the batched placements reaches GL: a colour per vertex, one colour
    // set for each run of placements that share it, or none (the pass writes depth only, or
    // sets its own colour).
    enum class Colors
    {
        PerVertex,
        Uniform,
        None,
    };

    BatchGeometry geometry = BatchGeometry::Faces;
    bool normals = false;
    Colors colors = Colors::PerVertex;
    // The group is met in reverse order, as the edge passes of the hidden-line modes draw it;
    // the placements of a group node keep their own order.
    bool reverse = false;
    // The top-level nodes whose GL state the batch shares (empty: all).
    std::function<bool(ZRBaseNode*)> canBatch;
    // Placements (at the top level or inside groups) that keep their own drawing whatever
    // their style (empty: none).
    std::function<bool(ZRTransformNode*)> keepOwn;
    // Faces: the pass's own answer per placement in place of its face style (empty: the face
    // style, batched when it is plain): the colour written beside its vertices, all four
    // components kept.
    std::function<BatchChoice(ZRTransformNode* placement, ZRColor& color)> placementColor;
    // The colours beside the vertices that the pass draws with: passes that colour the same
    // placements differently keep apart sets, so that passes taking turns in a frame do not
    // write each other's colours again. Set 0 holds the face and edge styles' colours.
    int colorSet = 0;
};

// The line state of a run of batched lines: the width (0 keeps the current one) and the
// stipple (factor 0: none, the current stipple stays).
struct BatchLineState
{
    float width = 0.0f;
    int stippleFactor = 0;
    unsigned short stipplePattern = 0;

    bool operator==(const BatchLineState& o) const
    {
        return width == o.width && stippleFactor == o.stippleFactor &&
               stipplePattern == o.stipplePattern;
    }
    bool operator!=(const BatchLineState& o) const { return !(*this == o); }
};

// Receives one pass in drawing order.
class BatchSink
{
public:
    virtual ~BatchSink() = default;
    // Ranges of the pass's index buffer (first index and count, in drawing order), drawn in
    // one run with the line state and, for a pass with a uniform colour, that colour.
    virtual void DrawRanges(const std::vector<int>& firsts, const std::vector<int>& counts,
                            const BatchLineState& lines, const ZRColor* uniform) = 0;
    // A node the batch does not draw, in its place in the order: node is drawn the node's own
    // way in the GL state of top (the node itself at the top level, its group node inside a
    // group).
    virtual void DrawNode(ZRBaseNode* node, ZRBaseNode* top) = 0;
};

// Placements drawn together: a placed solid (ZRSolidNode behind a ZRTransformNode, exactly
// those classes) whose faces are triangles, fans or strips and whose placement matrix is
// affine, or a placed loose-line node; alone at the top level of the list or inside group
// nodes (exactly ZRGroupNode). Their faces and lines are transformed on the processor into
// world coordinates, kept in one vertex buffer per kind of geometry with a colour buffer
// beside it, and drawn by ranges. A placement whose style is not plain (fades, transparency,
// highlight) or whose geometry cannot be put in a buffer is left to its own drawing, in its
// place in the order.
//
// The buffers follow the list: a node added or taken (the list's and its groups' change
// stamps) re-reads the structure, keeping the geometry of placements that did not change; a
// placement or geometry with a new change stamp is transformed again; a new colour is written
// over the old. What is hidden in one view and shown in another is only left out of the
// ranges, so views never rebuild each other's buffers.
class ZRDISPLAY_API PlacementBatches
{
public:
    PlacementBatches();
    // Gives the GL buffers back: at once when a GL context is current, else at the next
    // ZRViewInfo::MakeCurrent.
    ~PlacementBatches();
    PlacementBatches(const PlacementBatches&) = delete;
    PlacementBatches& operator=(const PlacementBatches&) = delete;

    // One pass over group, which holds nodes of list in list order (a pool sorted from it, or
    // its visible nodes); frame numbers the frame, so that a frame that rebuilds in several
    // passes counts once.
    void Walk(ZRNodeList& list, const std::vector<ZRBaseNode*>& group, ZRViewInfo* view,
              const BatchPass& pass, BatchSink& sink, unsigned frame);

    // Frames in which some geometry or colour was made anew.
    unsigned RebuildCount() const { return m_nRebuilds; }
    // Placements drawn from the buffers by the last walk, and by all walks.
    size_t LastBatched() const { return m_nLastBatched; }
    std::uint64_t BatchedTotal() const { return m_nBatchedTotal; }
    // Placements whose geometry the last walk transformed anew.
    size_t LastBuilt() const { return m_nLastBuilt; }
    // The processor copy of the vertices of a geometry: x, y, z and, for faces, the normal's
    // x, y, z per vertex.
    const std::vector<float>& Vertices(BatchGeometry geometry) const;
    // Four floats per vertex beside Vertices, of a colour set (empty for a set no pass used).
    const std::vector<float>& Colors(BatchGeometry geometry, int colorSet = 0) const;
    // The vertices of the primitives (three per triangle, two per line) by their place in
    // Vertices.
    const std::vector<std::uint32_t>& Indices(BatchGeometry geometry) const;
    static int FloatsPerVertex(BatchGeometry geometry);

    // GL side: makes the GL buffers of the geometry (vertices, indices and, when colorSet is
    // not negative, that colour set) hold what the processor copies hold, uploading only what
    // changed; answers the buffer names (colour 0 without a set).
    void Upload(BatchGeometry geometry, int colorSet, unsigned& vertexBuffer, unsigned& indexBuffer,
                unsigned& colorBuffer);
    // Deletes the buffers given back while no context was current (the view calls it once
    // its context is current).
    static void DeleteReleasedBuffers();

private:
    // The colour a slot's vertices hold in one colour set.
    struct ColorKey
    {
        bool valid = false;
        float rgba[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    };
    // One colour set of a geometry: four floats per vertex, the range changed since the last
    // upload and its GL buffer.
    struct ColorStore
    {
        std::vector<float> values;
        size_t lo = 0, hi = 0;
        unsigned buffer = 0;
        size_t room = 0;
    };
    // One placement in the buffers of one geometry.
    struct Slot
    {
        enum class State : unsigned char
        {
            Unknown,
            Built,
            Refused,
        };
        // Vertices and indices: the first, those in use and those reserved (room stays for a
        // rebuild).
        int first = 0;
        int count = 0;
        int room = 0;
        int indexFirst = 0;
        int indexCount = 0;
        int indexRoom = 0;
        State state = State::Unknown;
        // What the geometry was built from.
        std::uint64_t placementStamp = 0;
        std::uint64_t geometryStamp = 0;
        const ZRBaseNode* geometry = nullptr;
        // The setting the drawing followed: smooth shading (faces), the edge display list
        // (edges).
        bool variant = false;
        // The colour written beside the vertices, per colour set.
        std::vector<ColorKey> colors;
    };
    // A placement (exactly a ZRTransformNode) or, inside a group, a node of another kind.
    struct Entry
    {
        ZRBaseNode* node = nullptr;
        ZRTransformNode* placement = nullptr;
        Slot slots[3];
    };
    // A node of the list with its entries: itself when it is a placement, the placements of
    // a group node; none for other nodes, which are never batched.
    struct Top
    {
        ZRBaseNode* node = nullptr;
        unsigned firstEntry = 0;
        unsigned entryCount = 0;
        bool batchable = false;
    };
    // The processor copies of one geometry and their GL buffers.
    struct Store
    {
        std::vector<float> vertices;
        std::vector<ColorStore> colorSets;
        std::vector<std::uint32_t> indices;
        // Vertices and indices in use (holes included), and in holes.
        size_t used = 0;
        size_t waste = 0;
        size_t indexUsed = 0;
        size_t indexWaste = 0;
        // Ranges changed since the last upload.
        size_t dirtyLo = 0, dirtyHi = 0;
        size_t indexLo = 0, indexHi = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        // Items the GL buffers have room for.
        size_t vertexRoom = 0;
        size_t indexRoom = 0;
        // Edge class colours the wire colours were written with.
        float classColors[4][4] = {};
    };

    bool StructureValid(const ZRNodeList& list) const;
    void Flatten(ZRNodeList& list);
    void FlattenGroup(ZRNodeList& children);
    void CheckSettings(BatchGeometry geometry);
    void Compact(Store& store, BatchGeometry geometry);
    // Makes the slot hold the placement's current geometry; false when it cannot be batched.
    bool Build(Entry& entry, BatchGeometry geometry, ZRViewInfo* view);
    // The colour set, made (as long as the vertices) when a pass first uses it.
    ColorStore& ColorSet(BatchGeometry geometry, int colorSet);
    void WriteColors(Entry& entry, BatchGeometry geometry, int colorSet, const ZRColor& color);
    void ForgetGL();

    std::vector<Top> m_tops;
    std::vector<Entry> m_entries;
    // The list and the child list of every group met, with the stamps read.
    std::vector<std::pair<const ZRNodeList*, std::uint64_t>> m_lists;
    std::vector<Store> m_stores;
    unsigned m_nRebuilds = 0;
    unsigned m_nLastRebuildFrame = 0;
    bool m_bRebuiltThisWalk = false;
    size_t m_nLastBatched = 0;
    std::uint64_t m_nBatchedTotal = 0;
    size_t m_nLastBuilt = 0;
    // The GL context generation the buffer names belong to.
    unsigned m_nContext = 0;
};

} // namespace zrdisplay
