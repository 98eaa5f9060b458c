// ZRHandleCollection, the interactive handle points of one geometry entity with their names,
// shared by reference count and copied before it is written.
#pragma once

#include "ZRBaseObject.h"
#include "ZRGeometryExport.h"
#include "ZRString.h"

#include <map>
#include <string>
#include <vector>

class ZRDisplayInterface;
class ZRModmat;
class ZRObject;
class ZRPlane;
class ZRPoint3D;

// A handle's id is its position in the list; removing one moves the later ids down. Names
// are kept in byte-wise order (case counts); a name may occur several times and a handle may
// carry several names.
class ZRGEOMETRY_API ZRHandleCollection : public ZRBaseObject
{
    DECLARE_SERIAL(ZRHandleCollection)

    typedef std::multimap<std::string, ZRPoint3D*> NameMap;

public:
    // A position in the name map.
    class ZRGEOMETRY_API HandleIterator
    {
    public:
        explicit HandleIterator(ZRHandleCollection* coll);
        // The current entry's point; null at the end.
        ZRPoint3D* operator*() const;
        ZRPoint3D* operator->() const { return **this; }
        HandleIterator& operator++();
        HandleIterator operator++(int);
        HandleIterator& operator--();
        HandleIterator operator--(int);
        bool operator==(const HandleIterator& other) const { return **this == *other; }
        bool operator!=(const HandleIterator& other) const { return !(*this == other); }
        bool operator==(const ZRPoint3D* p) const { return **this == p; }
        bool operator!=(const ZRPoint3D* p) const { return **this != p; }
        // Id of the current entry's handle; 0 without handles or at the end.
        int GetId() const;
        std::string GetName() const;

    private:
        ZRHandleCollection* m_coll;
        NameMap::iterator m_pos;
    };

    ZRHandleCollection();
    // Copies of the other's points in order, and its names for the copies; count 0.
    explicit ZRHandleCollection(ZRHandleCollection* other);
    ~ZRHandleCollection() override;
    ZRHandleCollection(const ZRHandleCollection&) = delete;
    ZRHandleCollection& operator=(const ZRHandleCollection&) = delete;

    // Both answer the new count; the holder that brings it to 0 or less deletes the collection.
    int AddRef() { return ++m_nRefCount; }
    int Release() { return --m_nRefCount; }
    int RefCount() const { return m_nRefCount; }

    int HandleCount() const { return int(m_handles.size()); }
    // Appends a copy of `p`, named when `name` is neither null nor empty.
    void AddHandle(const ZRPoint3D& p, const char* name);
    // The handle, or the origin for an id out of range.
    const ZRPoint3D& GetHandle(int id) const;
    // The first handle of that name, or the origin.
    const ZRPoint3D& GetHandle(const ZRString& name) const;
    // The first name (in name order) of handle `id`; empty when none or out of range.
    ZRString GetName(int id) const;
    // Ignored for an id out of range.
    void SetHandle(int id, const ZRPoint3D& p);
    // Overwrites the first handle of that name, or appends one under that name.
    void SetHandle(const ZRString& name, const ZRPoint3D& p);
    // Deletes the first handle of that name and that name entry; false when there is none.
    bool DeleteHandle(const char* name);
    // Appends copies of the other's handles with its names for the copies.
    void AddHandleCollection(ZRHandleCollection* other);
    // Every handle p becomes p x m.
    void XForm(const ZRModmat& m);
    HandleIterator EnumHandleMap() { return HandleIterator(this); }

    using ZRBaseObject::Serialize;
    // The handle count and points in id order, then the name count and (id, name) pairs in
    // name order. Reading appends; a name whose id names no handle read is dropped.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    // Handles reflected in the plane in model coordinates (m places them there); true.
    virtual bool Mirror(const ZRPlane& plane, ZRModmat& m);
    // Handles at or beyond the plane (within 2.5e-4) move by `delta` in model coordinates.
    virtual bool Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m);
    // Keeps the handles whose side of the plane (+1, -1, 0 within 1e-11) is not `side`;
    // every name is dropped.
    virtual bool Split(const ZRPlane& plane, int side, const ZRModmat& m);
    virtual bool Scale(const ZRPoint3D& factors, ZRPoint3D* centre, bool flag);
    virtual bool Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool flag);
    // Builds the handle node of `object` from the handles placed by `m` and files it in the
    // handle layer; nothing without an object.
    virtual void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m,
                          double offset, ZRObject* object, bool force);

private:
    int IdOf(const ZRPoint3D* p) const;
    // Adds the names of `other` for the handles appended from index `first` on.
    void CopyNames(const ZRHandleCollection& other, int first);

    int m_nRefCount = 0;
    std::vector<ZRPoint3D*> m_handles;
    NameMap m_names;
};
