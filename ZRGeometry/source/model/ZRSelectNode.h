// ZRSelectNode and ZRObjectSelectNode, the entries of a selection list: display nodes that
// name a selected object (the whole object for the object node).
#pragma once

#include "ZRBaseNode.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRGeometryExport.h"

class ZRModmat;
class ZRObject;
class ZRSelectList;

// The renderer draws a selection the way it draws any scene-graph node. A node never owns its
// object. Nodes held by selection lists are shared by the lists that hold them: the last list
// to let go of a node deletes it.
class ZRGEOMETRY_API ZRSelectNode : public ZRBaseNode
{
public:
    // No object, view filter and flags 0.
    ZRSelectNode() = default;
    explicit ZRSelectNode(ZRObject* object) : m_pObject(object) {}
    // The view filter, flags and object; not the lists that hold the other node.
    ZRSelectNode(const ZRSelectNode& other) : ZRBaseNode(other), m_pObject(other.m_pObject) {}
    ZRSelectNode& operator=(const ZRSelectNode& other);
    ~ZRSelectNode() override;

    ZRObject* RefObject() const { return m_pObject; }
    void SetRefObject(ZRObject* object) { m_pObject = object; }

    // The fades do nothing; the key is all 32 bits set and cannot be changed.
    void FadeInAutoHideWalls(ZRViewInfo* view, double decay) override;
    void FadeOutAutoHideWalls(ZRViewInfo* view, double decay) override;
    void FadeInHideUnhide(ZRViewInfo* view, double decay) override;
    void FadeOutHideUnhide(ZRViewInfo* view, double decay) override;
    unsigned Key() const override;
    unsigned SetKey(unsigned key) override;
    // The object's world box (empty without object).
    ZRCube Extents() const override;
    // The object's faces.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // The bounding box (when the display shows it), the object's edges, its handles and
    // insert point.
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawPoint(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                   ZREnumerator* renderer) override;
    void SetMaterial(ZRMaterial* material) override;
    void SetColor(const ZRColor& color) override;
    int Contain(const ZRPlane& plane) const override;
    double GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    double GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    // 1 for a whole object; the number of listed edges or faces for those nodes.
    virtual int Count() const;
    virtual ZRColor GetColor() const;
    virtual void Update(ZRModmat* m);

protected:
    // The placement the object's display geometry is drawn with: its entity's matrix, then
    // the ancestors'.
    ZRModmat ObjectMatrix() const;

private:
    friend class ZRSelectList;
    ZRObject* m_pObject = nullptr;
    // How many lists hold the node.
    int m_nHolders = 0;
};

// A whole selected object.
class ZRGEOMETRY_API ZRObjectSelectNode : public ZRSelectNode
{
public:
    using ZRSelectNode::ZRSelectNode;
};
