// ZRPHDBase, the common base of the half-edge topology classes: parent, flags, copy map, id.
#pragma once

#include "ZRBaseObject.h"
#include "ZRGeometryExport.h"

#include <bitset>
#include <cstdint>

class ZRGeoBase;
namespace zr
{
class ShellOwner;
}

// System flags (bit 0 set by every constructor) and user flags are 16-bit sets; user flags are
// transient marks of the algorithms and never stored. A bit number of 16 or more raises
// std::out_of_range ("invalid bitset<16> position") before anything changes.
class ZRGEOMETRY_API ZRPHDBase : public ZRBaseObject
{
    DECLARE_SERIAL(ZRPHDBase)

public:
    using Flags = std::bitset<16>;
    static constexpr uint32_t NoId = 0xFFFFFFFFu;

    ZRPHDBase();
    explicit ZRPHDBase(ZRGeoBase* parent);
    // Takes the source's parent-independent state: system flags (plus bit 0), user flags, id.
    ZRPHDBase(ZRGeoBase* parent, const ZRPHDBase* source);
    ~ZRPHDBase() override;

    using ZRBaseObject::Serialize;
    // Nothing of the base is stored.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    ZRGeoBase* Parent() const { return parent; }

    bool SysFlag(unsigned bit) const;
    void SetSysFlag(unsigned bit);
    void SetSysFlags(Flags flags) { sysFlags = flags; }
    void FlipSysFlag(unsigned bit, bool on);
    void ClearSysFlag(unsigned bit);
    void ClearSysFlags() { sysFlags.reset(); }
    bool UsrFlag(unsigned bit) const;
    void SetUsrFlag(unsigned bit);
    void SetUsrFlags(Flags flags) { usrFlags = flags; }
    void FlipUsrFlag(unsigned bit, bool on);
    void ClearUsrFlag(unsigned bit);
    void ClearUsrFlags() { usrFlags.reset(); }

    // The owning body's dirty state, reached through the owner chain; a detached element has
    // none (IsDirty false, SetDirty does nothing).
    void SetDirty(bool dirty);
    bool IsDirty() const;
    // The body that owns the element through its owners, or null.
    virtual zr::ShellOwner* OwnerBody() const { return nullptr; }

    // Raises the out-of-range error of a bit set of `size` bits for bit >= size.
    static void CheckBit(unsigned bit, unsigned size);

    Flags sysFlags;
    Flags usrFlags;
    uint32_t id = NoId;

protected:
    void SetParent(ZRGeoBase* p) { parent = p; }

    ZRGeoBase* parent = nullptr;
};
