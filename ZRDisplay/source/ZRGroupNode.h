// The node that gathers the placements of one scene object, so that the object is drawn,
// hidden, faded and recoloured as a whole.
#pragma once

#include "ZRBaseNode.h"
#include "ZRCube.h"
#include "ZRNodeList.h"

class ZRModmat;

// The group owns its children (its list deletes them). Groups are not copied: a copy would
// own the same children. Drawing, fades, display lists, view filter and colours go to every
// child; the flag setters set the flag on the group and on every child present now.
class ZRDISPLAY_API ZRGroupNode : public ZRBaseNode
{
public:
    // Empty group, view filter and flags 0, empty extents.
    ZRGroupNode() = default;
    // An empty group as well: the argument is not read.
    explicit ZRGroupNode(const ZRGroupNode* ignored);
    ZRGroupNode(const ZRGroupNode&) = delete;
    ZRGroupNode& operator=(const ZRGroupNode&) = delete;
    // Deletes the children.
    ~ZRGroupNode() override;

    void DeleteGLCallList() override;
    void Init() override;
    void FadeInAutoHideWalls(ZRViewInfo* view, double decay) override;
    void FadeOutAutoHideWalls(ZRViewInfo* view, double decay) override;
    void FadeInHideUnhide(ZRViewInfo* view, double decay) override;
    void FadeOutHideUnhide(ZRViewInfo* view, double decay) override;
    // No key: 0xFFFFFFFF, also after SetKey, which stores nothing.
    unsigned Key() const override { return NoKey; }
    unsigned SetKey(unsigned key) override;
    void SetViewFilter(int filter) override;
    // The group's own box, empty unless set by a subclass.
    ZRCube Extents() const override { return m_cExtents; }
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // Groups draw no points.
    void DrawPoint(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                   ZREnumerator* renderer) override;
    void SetMaterial(ZRMaterial* material) override;
    void SetColor(const ZRColor& color) override;
    void SetLineColor(const ZRColor& color) override;
    void SetLineWidth(float width) override;
    // 0 for an empty group or when the children disagree; else their common answer.
    int Contain(const ZRPlane& plane) const override;
    // Over the children; on ties the earlier child's point. With flag 3 or no children: 0
    // (max) and the largest double (min), point unchanged.
    double GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    double GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;

    // The twelve edges of the box with corners 0 to 3 on one face and 4 to 7 on the other,
    // in the bounding-box colour; thick draws them two pixels wide.
    virtual void DrawBBox(const ZRPoint3D* corners, ZRViewInfo* view, bool thick);
    // Flags 0, 14, 1 and 5, on the group and on every child.
    virtual void SetHidden(bool on);
    virtual void SetAutoHidden(bool on);
    virtual void SetTransparent(bool on);
    virtual void SetNoClip(bool on);
    virtual void SetRenderFlag(unsigned short bit, bool on);
    // Black.
    virtual ZRColor GetColor() const;
    virtual bool GetFaceNormal(unsigned face, ZRPoint3D& normal) const;
    virtual bool GetFaceOrigin(unsigned face, ZRPoint3D& origin) const;
    virtual void Update(const ZRModmat* matrix);

    ZRNodeList& GetList() { return m_cChildren; }
    const ZRNodeList& GetList() const { return m_cChildren; }
    ZRNodeList::iterator begin() { return m_cChildren.begin(); }
    ZRNodeList::iterator end() { return m_cChildren.end(); }
    void Insert(ZRBaseNode* node) { m_cChildren.Append(node); }
    void Remove(ZRBaseNode* node) { m_cChildren.Remove(node); }
    // Forgets the children without deleting them.
    void Clear() { m_cChildren.Clear(false); }

protected:
    ZRCube m_cExtents;
    ZRNodeList m_cChildren;

private:
    void SetFlagEverywhere(long bit, bool on);
};
