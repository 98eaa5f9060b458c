// FaceBoxTree, the faces of a shell in a tree of boxes, for finding the faces a segment may
// meet without testing every face.
#pragma once

#include "LoopSlabs.h"
#include "ZRGeometryExport.h"
#include "ZRPoint3D.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZREdge;
class ZRFace;
class ZRShel;
class ZRVert;

namespace zr
{

// Built over the faces of a shell as they stand (the shell must not change while the tree is
// used). Each face's box is the box of its loops' vertices grown by a margin on every side
// (and by a millionth of a millionth of its coordinates' size against rounding); a face
// without vertices is found by every query. Loops of many halves get slabs (LoopSlabs), so
// that testing a point against a large face costs about as much as against a small one.
class ZRGEOMETRY_API FaceBoxTree
{
public:
    FaceBoxTree(const ZRShel& shell, double margin);

    // The positions in the shell's face list of the faces whose box the segment from a to b
    // meets, in ascending order (out is emptied first).
    void Query(const ZRPoint3D& a, const ZRPoint3D& b, std::vector<uint32_t>& out) const;
    ZRFace* Face(uint32_t position) const { return m_faces[position]; }
    size_t Size() const { return m_faces.size(); }
    // ZRFace::Contain of the face at the position (tol at most the margin), with the same
    // answer and the same edge or vertex handed out.
    short Contain(uint32_t position, const ZRPoint3D& point, double tol, ZREdge** edgeOut,
                  ZRVert** vertOut) const;

private:
    struct Box
    {
        double lo[3];
        double hi[3];
    };
    struct Node
    {
        Box box;
        // A leaf holds items [first, first + count) of m_order; an inner node has count 0 and
        // the children `left` and `right`.
        uint32_t first;
        uint32_t count;
        uint32_t left;
        uint32_t right;
    };

    // The node of items [begin, end) of m_order (which it reorders); its index.
    uint32_t Build(uint32_t begin, uint32_t end, const std::vector<double>& centres);
    static bool Meets(const Box& box, const ZRPoint3D& a, const ZRPoint3D& d);

    std::vector<ZRFace*> m_faces;
    std::vector<Box> m_boxes;
    std::vector<uint32_t> m_order;
    std::vector<Node> m_nodes;
    std::vector<uint32_t> m_always;
    // By face position: the slabs of each loop in loop order (null for small loops), or
    // nothing when no loop of the face is large.
    std::vector<std::vector<std::unique_ptr<LoopSlabs>>> m_slabs;
};

} // namespace zr
