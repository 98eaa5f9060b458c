// ZREntity, the node of every tree of the scene: parent and sibling links, reference count,
// file version and 32 flag bits.
#pragma once

#include "ZRBaseObject.h"
#include "ZRFastListItem.h"
#include "ZRKernelExport.h"

#include <bitset>

class ZRKERNEL_API ZREntity : public ZRBaseObject, public ZRFastListItem<ZREntity>
{
    DECLARE_SERIAL(ZREntity)

public:
    // Version 81, reference count 0, only the dirty flag set, no links.
    ZREntity();
    // As above, then taken in by `parent` (parent->Insert(this, nullptr, true)) when not null.
    explicit ZREntity(ZREntity* parent);
    // A copy of `other`'s version and flags under `parent`, marked dirty (up the tree) and taken
    // in by `parent` when not null; the reference count starts at 0.
    ZREntity(ZREntity* parent, const ZREntity* other);
    // Gives itself up to its parent (parent->Remove(this, true)).
    ~ZREntity() override;

    using ZRBaseObject::Serialize;
    // The entity record: version and flags.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    using ZRBaseObject::Duplicate;
    // Memory of the entity: its own object plus what _GetSize reports.
    virtual int GetSize() const;
    // A copy placed under `parent`; the base gives null.
    virtual ZREntity* Duplicate(ZREntity* parent) const;
    // Takes `child` in after the sibling `after`; the base keeps no children and gives false.
    virtual bool Insert(ZREntity* child, ZREntity* after, bool notify);
    // Gives `child` up; the base gives false.
    virtual bool Remove(ZREntity* child, bool notify);
    // Sets or clears the dirty flag; setting it also marks the ancestors up to the first one
    // that is already dirty.
    virtual void SetDirty(bool dirty);
    virtual int Version() const;

    // Adds a holder; returns the new count.
    int AddRef();
    // Takes a holder away and returns the new count. Never deletes: the holder that receives 0
    // or less deletes the entity.
    int Release();
    int RefCount() const;

    ZREntity* ParentEnt() const;
    // Sets the parent pointer only; no list work.
    void SetParentEnt(ZREntity* parent);

    std::bitset<32> Flags() const;
    // One flag; n of 32 or more throws std::out_of_range("invalid bitset<N> position").
    bool Flag(unsigned short n) const;
    void SetFlag(unsigned short n, bool value);

    bool IsDirty() const;
    // The flag that asks for the geometry entity to be stored.
    void SetSaveGeoEntity(bool save);
    bool IsSaveGeoEntity() const;

    // Brings derived data up to date; the base does nothing.
    void Update();

protected:
    // The bytes that a derived class holds beyond its object; the base gives 0.
    virtual int _GetSize() const;

    ZREntity* m_pParent = nullptr;
    int m_nRefCount = 0;
    int m_nVersion;
    std::bitset<32> m_flags;
};
