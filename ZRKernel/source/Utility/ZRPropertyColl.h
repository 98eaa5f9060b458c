// ZRPropertyColl, a named set of typed properties looked up by name without regard to case,
// and ZRMemBuffer, a holder of a block of bytes.
#pragma once

#include "ZRBaseObject.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

#include <map>
#include <vector>

class COleDateTime;
class ZRAngle;
class ZRColor;
class ZRPoint2D;
class ZRPoint3D;
class ZRProperty;

namespace zr
{
// Orders names as the C runtime's _stricmp compares them (ASCII letters as lower case),
// largest first.
struct PropertyNameOrder
{
    bool operator()(const ZRString& a, const ZRString& b) const;
};
} // namespace zr

// Entries are unique without regard to case and keep the spelling under which they were first
// added; they are kept, iterated and stored in descending order of their names. The
// collection owns its properties. Every name form has an int-key form whose name is the
// decimal text of the key.
class ZRKERNEL_API ZRPropertyColl : public ZRBaseObject
{
    DECLARE_SERIAL(ZRPropertyColl)

    typedef std::map<ZRString, ZRProperty*, zr::PropertyNameOrder> Map;

public:
    class ZRKERNEL_API PropertyIterator
    {
    public:
        explicit PropertyIterator(const ZRPropertyColl* coll);
        // The current name; empty at the end.
        ZRString Name() const;
        // The current property; null at the end.
        ZRProperty* operator*() const;
        ZRProperty* operator->() const { return **this; }
        PropertyIterator& operator++();
        void operator++(int) { ++*this; }
        // Moving back from the first entry reaches the end.
        PropertyIterator& operator--();
        void operator--(int) { --*this; }
        // Compare the properties the positions refer to.
        bool operator==(const PropertyIterator& other) const { return **this == *other; }
        bool operator!=(const PropertyIterator& other) const { return !(*this == other); }
        bool operator==(const ZRProperty* p) const { return **this == p; }
        bool operator!=(const ZRProperty* p) const { return **this != p; }

    private:
        const ZRPropertyColl* m_coll;
        Map::const_iterator m_pos;
    };

    // "Standard" for a null or empty name.
    explicit ZRPropertyColl(const char* name = nullptr);
    ZRPropertyColl(const ZRPropertyColl& other);
    ~ZRPropertyColl() override;
    ZRPropertyColl& operator=(const ZRPropertyColl& other);
    ZRPropertyColl* Duplicate() const override;
    bool operator==(const ZRPropertyColl& other) const;
    bool operator!=(const ZRPropertyColl& other) const { return !(*this == other); }

    void SetName(const ZRString& name) { m_name = name; }
    const ZRString& Name() const { return m_name; }
    int Count() const { return int(m_entries.size()); }
    void DeleteAll();

    // A new entry, or the value of an entry of the same type replaced; false (and nothing
    // changed) when the entry holds another type.
    bool Add(const char* name, char v);
    bool Add(const char* name, short v);
    bool Add(const char* name, int v);
    bool Add(const char* name, long v);
    bool Add(const char* name, float v);
    bool Add(const char* name, double v);
    bool Add(const char* name, bool v);
    bool Add(const char* name, unsigned int v);
    bool Add(const char* name, const COleDateTime& v);
    bool Add(const char* name, const ZRString& v);
    // A text, not a flag.
    bool Add(const char* name, const char* v) { return Add(name, ZRString(v)); }
    bool Add(const char* name, const ZRPoint2D& v);
    bool Add(const char* name, const ZRPoint3D& v);
    bool Add(const char* name, const ZRColor& v);
    bool Add(const char* name, const ZRAngle& v);
    bool Add(const char* name, unsigned long length, unsigned char* bytes);
    template <class T> bool Add(int key, const T& v) { return Add(KeyName(key), v); }
    bool Add(int key, unsigned long length, unsigned char* bytes)
    {
        return Add(KeyName(key), length, bytes);
    }
    // The entry refers to a duplicate of the property (duplicate set) or to the property
    // itself, which the collection then owns. With replace set, an earlier property of the
    // entry is destroyed; without it, it is left to its other owners. Always true.
    bool Add(const char* name, ZRProperty* property, bool duplicate, bool replace);

    // True when the entry exists and holds exactly that type; the output is written only then.
    bool Get(const char* name, char& v) const;
    bool Get(const char* name, short& v) const;
    bool Get(const char* name, int& v) const;
    bool Get(const char* name, long& v) const;
    bool Get(const char* name, float& v) const;
    bool Get(const char* name, double& v) const;
    bool Get(const char* name, bool& v) const;
    bool Get(const char* name, unsigned int& v) const;
    bool Get(const char* name, COleDateTime& v) const;
    bool Get(const char* name, ZRString& v) const;
    bool Get(const char* name, ZRPoint2D& v) const;
    bool Get(const char* name, ZRPoint3D& v) const;
    bool Get(const char* name, ZRColor& v) const;
    // Reduced into [0, 2pi).
    bool Get(const char* name, ZRAngle& v) const;
    // The collection's own bytes (no copy), valid while the entry keeps its value.
    bool Get(const char* name, unsigned long& length, unsigned char*& bytes) const;
    // A copy of the whole property, whatever its type.
    bool Get(const char* name, ZRProperty& v) const;
    template <class T> bool Get(int key, T& v) const { return Get(KeyName(key), v); }
    bool Get(int key, unsigned long& length, unsigned char*& bytes) const
    {
        return Get(KeyName(key), length, bytes);
    }
    bool HasProperty(const char* name) const;

    bool Delete(const char* name);
    bool Delete(int key) { return Delete(KeyName(key)); }
    // False for an empty name, a new name that exists (in any spelling) or a missing entry;
    // true with no change when the names are equal with regard to case.
    bool RenameProperty(const char* oldName, const char* newName);

    PropertyIterator EnumProperties() const { return PropertyIterator(this); }

    // The name, the 32-bit count and each entry's name and property object.
    void Serialize(CArchive& ar) override;
    // The same fields in a project file's stream. Loading keeps entries of other names.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    // The byte-block form in a malloc'd block that the caller frees with free.
    bool StoreToBuffer(unsigned char*& data, unsigned int& size) const;
    // Reads entries from the caller's bytes (which stay the caller's).
    bool LoadFromBuffer(unsigned char* data, unsigned int size);
    // The collection as the user-defined document properties of the archive's file: the
    // entries that have a variant form (not BLOB, COLOR, POINT3D, POINT2D) by name, and the
    // collection's name as the set's name. Loading adds (and replaces) entries of the set's
    // names. A failing storage call throws CArchiveException (generic).
    void SerializePropertyStorage(ZRArchive& archive);

protected:
    bool Find(const char* name, ZRProperty*& property) const;

private:
    static ZRString KeyName(int key);
    template <class T> bool AddValue(const char* name, const T& v);
    template <class T> bool GetValue(const char* name, T& v) const;
    // Makes the entry of the name refer to the property, destroying what it held before
    // (unless that is the same object or is held by another entry).
    void Put(const char* name, ZRProperty* property);
    bool HeldElsewhere(const ZRProperty* property, Map::const_iterator except) const;

    // Makes the entry of the name refer to a property just read. A property that the entry
    // held before and that this load read as well stays alive until the collection goes, as
    // the archive may still refer to it.
    void PutLoaded(const CString& name, ZRProperty* property,
                   const std::vector<ZRProperty*>& loadedNow);

    ZRString m_name;
    Map m_entries;
    // Properties read from an archive and then replaced by a later entry of the same name.
    std::vector<ZRProperty*> m_orphans;

    friend class PropertyIterator;
};

// A pointer to bytes and their length. It frees nothing by itself: only Delete, or Set and
// Copy when told to, delete the block (with delete[]). Copies share the block.
class ZRKERNEL_API ZRMemBuffer
{
public:
    ZRMemBuffer() = default;
    ZRMemBuffer(unsigned char* data, unsigned long size) : m_data(data), m_size(uint32_t(size)) {}

    void Init()
    {
        m_data = nullptr;
        m_size = 0;
    }
    void Set(unsigned char* data, unsigned long size, bool freeOld);
    void Set(const ZRMemBuffer& other, bool freeOld) { Set(other.m_data, other.m_size, freeOld); }
    // As Set, with a new[] copy of the bytes.
    void Copy(const unsigned char* data, unsigned long size, bool freeOld);
    void Copy(const ZRMemBuffer& other, bool freeOld) { Copy(other.m_data, other.m_size, freeOld); }
    void Delete();
    unsigned char* GetBuffer() const { return m_data; }
    unsigned long GetSize() const { return m_size; }

private:
    unsigned char* m_data = nullptr;
    uint32_t m_size = 0;
};
