// ZRFaceSelectNode, the selection of faces of an object's solid: the display faces picked
// and the solid faces they stand for.
#pragma once

#include "ZRSelectNode.h"

#include <vector>

class ZRBaseFace;
class ZRFace;

class ZRGEOMETRY_API ZRFaceSelectNode : public ZRSelectNode
{
public:
    // Walks the face list; null at the end, a ring through the end.
    class ZRGEOMETRY_API Iterator
    {
    public:
        Iterator() = default;
        explicit Iterator(std::vector<ZRFace*>* faces) : m_pFaces(faces) {}
        ZRFace* operator*() const;
        Iterator& operator++();
        Iterator& operator--();
        bool operator==(const Iterator& other) const { return **this == *other; }
        bool operator!=(const Iterator& other) const { return !(*this == other); }
        bool operator==(const ZRFace* face) const { return **this == face; }
        bool operator!=(const ZRFace* face) const { return !(*this == face); }

    private:
        std::vector<ZRFace*>* m_pFaces = nullptr;
        // The index, the size of the list standing for the end.
        size_t m_nPos = 0;
    };

    ZRFaceSelectNode() = default;
    // The face is listed among the picked faces unless it is null; the face list is empty.
    ZRFaceSelectNode(ZRObject* object, ZRBaseFace* face);
    ZRFaceSelectNode(const ZRFaceSelectNode& other) = default;
    ZRFaceSelectNode& operator=(const ZRFaceSelectNode& other) = default;

    void Insert(ZRBaseFace* face);
    void Erase(ZRBaseFace* face);
    bool Find(ZRBaseFace* face) const;
    // As ZREdgeSelectNode::InsertEdges, on the picked faces.
    void InsertFaces(ZRFaceSelectNode* other, bool toggle);
    std::vector<ZRBaseFace*>& GetBaseFaceList() { return m_baseFaces; }
    // Rebuilds the face list: for each picked face the solid face with its key as id (none
    // for geometry that is no solid); the iterator walks it. Valid until the solid changes.
    Iterator EnumFaces();
    // The solid face of a display face, or null.
    ZRFace* GetFace(ZRBaseFace* face) const;

    // The picked faces, translucent in the selection colour.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    int Count() const override;

private:
    std::vector<ZRBaseFace*> m_baseFaces;
    std::vector<ZRFace*> m_faces;
};
