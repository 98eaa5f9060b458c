// ZRGeoGroup, the geometry node that owns an ordered list of child geometry nodes and passes
// most operations on to them.
#pragma once

#include "ZRGeoBase.h"
#include "ZRGeometryExport.h"

// The children are linked through their own sibling links and have the group as parent. The
// group deletes its children when it is destroyed, whatever their reference counts.
class ZRGEOMETRY_API ZRGeoGroup : public ZRGeoBase
{
    DECLARE_SERIAL(ZRGeoGroup)

public:
    ZRGeoGroup();
    explicit ZRGeoGroup(ZREntity* parent);
    // The base copy, then deep duplicates of the other's children in order; then Update.
    ZRGeoGroup(ZREntity* parent, const ZRGeoGroup* other);
    ~ZRGeoGroup() override;

    ZRGeoBase* FirstGeo() const { return m_pFirst; }
    ZRGeoBase* LastGeo() const { return m_pLast; }
    unsigned CountGeo() const { return m_nCount; }

    using ZRGeoBase::Serialize;
    // The geometry base record, the child count and each child as an object. Reading appends
    // the children, each given the group's model before it reads itself.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;
    // Links `child` in front of `before` (at the end for null); false, with nothing linked,
    // for a node that is still in another list.
    bool Insert(ZREntity* child, ZREntity* before, bool update) override;
    // Unlinks `child`; false for a node that is not a child of this group.
    bool Remove(ZREntity* child, bool update) override;
    // Dirty: every child too.
    void SetDirty(bool dirty) override;
    ZRGeoBase* FindGeo(const ZRString& name, bool flag) const override;
    // Each child's objects under `parent`; null.
    ZRObject* CreateZRObject(ZRModel* model, ZREntity* parent) override;
    // True unless the group is marked not editable.
    bool IsUserGroup() const override;
    // The zero box at the origin without children; else the box of the children's cached
    // extents, leaving out pure-virtual and not-extending entities.
    const ZRCube& CalcExtents() override;
    void ResetStreamName() override;
    // Each child's XForm(m, true); true.
    bool XForm(const ZRModmat& m, bool flag) override;
    bool Scale(const ZRPoint3D& factors, ZRPoint3D* centre, bool flag) override;
    bool Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool flag) override;
    // The children's parts gathered in two new groups; an output that gets nothing keeps its
    // value. Stops at the first child that refuses.
    bool Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
               const ZRModmat& m) override;
    // Children that vanish (3810) are deleted; 3810 when none is left.
    bool Boolean(ZRGeoBase* other, BOOLEANOP op, int& result, const ZRModmat& own,
                 const ZRModmat& others) override;
    bool Mirror(const ZRPlane& plane, ZRModmat& m, int flag) override;
    // Nothing; true.
    bool Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m) override;
    // Child objects of `object` draw themselves; geometry without an object of its own draws
    // into `object`.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  ZRObject* object, bool force) override;
    // Unlinks and deletes every child.
    virtual void DelChildren();

protected:
    int _GetSize() const override;
    // Writes the group record; with savedOnly only the children marked to be saved with the
    // model (flag 2) are counted and written.
    void StoreRecord(ZRArchive& archive, ZRIOStream& stream, bool savedOnly);

private:
    ZRGeoBase* m_pFirst = nullptr;
    ZRGeoBase* m_pLast = nullptr;
    unsigned m_nCount = 0;
};
