// zr::ShellOwner, the shell list of a solid body with the operations that work on all shells.
#pragma once

#include "OwnerList.h"
#include "ZRGeometryExport.h"

#include <vector>

class ZRGeoBase;
class ZRShel;
class ZRHalf;
class ZRPoint3D;

namespace zr
{
class FaceBoxTree;

// The part of a solid body that the topology needs: the owned shell list, the parent that new
// elements take, and the body's dirty, lamina and generated flags. The body class derives
// from it and keeps its flags in its entity flag word; on its own it keeps them here.
class ZRGEOMETRY_API ShellOwner
{
public:
    explicit ShellOwner(ZRGeoBase* parent = nullptr) : m_geoParent(parent) {}
    virtual ~ShellOwner();
    ShellOwner(const ShellOwner&) = delete;
    ShellOwner& operator=(const ShellOwner&) = delete;

    // The parent that topology elements of this body record.
    ZRGeoBase* GeoParent() const { return m_geoParent; }

    virtual void SetDirty(bool dirty) { m_dirty = dirty; }
    virtual bool IsDirty() const { return m_dirty; }
    virtual bool IsLamina() const { return m_lamina; }
    virtual void SetLamina(bool on) { m_lamina = on; }
    virtual bool IsGenerated() const { return m_generated; }
    virtual void SetGenerated(bool on) { m_generated = on; }

    // A new shell at the end of the list with one face, one vertex loop and a vertex at p;
    // the loop's half-edge, or the shell.
    ZRHalf* mvsfh(const ZRPoint3D& p);
    ZRShel* mvsf(const ZRPoint3D& p);
    // Destroys a shell reduced to one face with one loop and no edge; CTX_SOLID_EULER else.
    void kvsf(ZRShel* shell);

    void DelChildren();
    // Deep copies of source's shells appended to this body.
    void DupChildren(const ShellOwner& source);
    // Numbers vertices, edges and faces from 0 across all shells in list order.
    void Index();
    // Every face plane and the shell extents.
    void Update();
    // Reverses every shell and marks the body dirty.
    void Evert();
    // Optimises a copy of the shells and takes it only when the whole pass succeeded; errors
    // of CTX_SOLID_EULER and CTX_SOLID_RECOVERABLE leave the body as it was and are not passed
    // on. Nothing for a lamina.
    void Optimize();
    // -1 without shells; 1 when an odd number of shells hold the point.
    short Contain(const ZRPoint3D& point) const;
    // The same, each shell's rays tested through the box tree of its faces at its place in
    // `trees` (the shells must not change while they are used).
    short Contain(const ZRPoint3D& point, const std::vector<const FaceBoxTree*>& trees) const;
    short Contain(ShellOwner* other) const;

    OwnerList<ZRShel> shels;

private:
    ZRGeoBase* m_geoParent;
    bool m_dirty = false;
    bool m_lamina = false;
    bool m_generated = false;
};
} // namespace zr
