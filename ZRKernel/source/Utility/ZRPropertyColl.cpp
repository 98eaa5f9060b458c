// ZRPropertyColl: entries by name without regard to case, their typed access, iteration and
// the byte-block form; ZRMemBuffer.
#include "ZRPropertyColl.h"

#include "CArchive.h"
#include "CException.h"
#include "CMemFile.h"
#include "COleDateTime.h"
#include "ZRAngle.h"
#include "ZRColor.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRProperty.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRStream.h"
#include "PropertySet.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>

IMPLEMENT_SERIAL(ZRPropertyColl, ZRBaseObject, VERSIONABLE_SCHEMA | 1)

namespace
{
int CompareNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b)
    {
        int ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
        if (ca >= 'A' && ca <= 'Z')
            ca += 'a' - 'A';
        if (cb >= 'A' && cb <= 'Z')
            cb += 'a' - 'A';
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

const char* DefaultName(const char* name)
{
    return name && *name ? name : "Standard";
}
} // namespace

bool zr::PropertyNameOrder::operator()(const ZRString& a, const ZRString& b) const
{
    return CompareNoCase(a, b) > 0;
}

ZRPropertyColl::PropertyIterator::PropertyIterator(const ZRPropertyColl* coll)
    : m_coll(coll), m_pos(coll->m_entries.begin())
{
}

ZRString ZRPropertyColl::PropertyIterator::Name() const
{
    return m_pos == m_coll->m_entries.end() ? ZRString() : m_pos->first;
}

ZRProperty* ZRPropertyColl::PropertyIterator::operator*() const
{
    return m_pos == m_coll->m_entries.end() ? nullptr : m_pos->second;
}

ZRPropertyColl::PropertyIterator& ZRPropertyColl::PropertyIterator::operator++()
{
    if (m_pos != m_coll->m_entries.end())
        ++m_pos;
    return *this;
}

ZRPropertyColl::PropertyIterator& ZRPropertyColl::PropertyIterator::operator--()
{
    if (m_pos == m_coll->m_entries.begin())
        m_pos = m_coll->m_entries.end();
    else
        --m_pos;
    return *this;
}

ZRPropertyColl::ZRPropertyColl(const char* name) : m_name(DefaultName(name)) {}

ZRPropertyColl::ZRPropertyColl(const ZRPropertyColl& other) : ZRBaseObject()
{
    *this = other;
}

ZRPropertyColl::~ZRPropertyColl()
{
    DeleteAll();
    for (ZRProperty* p : m_orphans)
        delete p;
}

ZRPropertyColl& ZRPropertyColl::operator=(const ZRPropertyColl& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    m_name = other.m_name;
    for (const auto& [name, property] : other.m_entries)
        m_entries.emplace(name, property ? property->Duplicate() : nullptr);
    return *this;
}

ZRPropertyColl* ZRPropertyColl::Duplicate() const
{
    ZRPropertyColl* copy = new ZRPropertyColl(m_name);
    for (const auto& [name, property] : m_entries)
        copy->m_entries.emplace(name, property ? property->Duplicate() : nullptr);
    return copy;
}

bool ZRPropertyColl::operator==(const ZRPropertyColl& other) const
{
    if (m_name != other.m_name || m_entries.size() != other.m_entries.size())
        return false;
    for (const auto& [name, property] : other.m_entries)
    {
        auto mine = m_entries.find(name);
        if (mine == m_entries.end())
            return false;
        if (!mine->second || !property)
        {
            if (mine->second != property)
                return false;
            continue;
        }
        if (!(*mine->second == *property))
            return false;
    }
    return true;
}

void ZRPropertyColl::DeleteAll()
{
    Map entries;
    entries.swap(m_entries);
    // A property handed in under two names is still destroyed once.
    std::unordered_set<ZRProperty*> owned;
    for (auto& [name, property] : entries)
        owned.insert(property);
    for (ZRProperty* property : owned)
        delete property;
}

ZRString ZRPropertyColl::KeyName(int key)
{
    ZRString name;
    name.Format("%ld", long(key));
    return name;
}

bool ZRPropertyColl::Find(const char* name, ZRProperty*& property) const
{
    if (!name)
        return false;
    auto found = m_entries.find(ZRString(name));
    if (found == m_entries.end())
        return false;
    property = found->second;
    return true;
}

bool ZRPropertyColl::HasProperty(const char* name) const
{
    ZRProperty* p;
    return Find(name, p);
}

template <class T> bool ZRPropertyColl::AddValue(const char* name, const T& v)
{
    if (!name)
        return false;
    auto found = m_entries.find(ZRString(name));
    if (found == m_entries.end())
    {
        m_entries.emplace(ZRString(name), new ZRProperty(v));
        return true;
    }
    if (!found->second)
    {
        found->second = new ZRProperty(v);
        return true;
    }
    return found->second->SetValue(v);
}

bool ZRPropertyColl::Add(const char* name, char v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, short v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, int v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, long v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, float v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, double v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, bool v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, unsigned int v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, const COleDateTime& v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, const ZRString& v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, const ZRPoint2D& v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, const ZRPoint3D& v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, const ZRColor& v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, const ZRAngle& v)
{
    return AddValue(name, v);
}

bool ZRPropertyColl::Add(const char* name, unsigned long length, unsigned char* bytes)
{
    if (!name)
        return false;
    auto found = m_entries.find(ZRString(name));
    if (found == m_entries.end() || !found->second)
    {
        ZRProperty* p = new ZRProperty(length, bytes);
        if (found == m_entries.end())
            m_entries.emplace(ZRString(name), p);
        else
            found->second = p;
        return true;
    }
    const unsigned char* in = bytes;
    return found->second->SetValue(length, in);
}

bool ZRPropertyColl::HeldElsewhere(const ZRProperty* property, Map::const_iterator except) const
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
    {
        if (it != except && it->second == property)
            return true;
    }
    return false;
}

void ZRPropertyColl::Put(const char* name, ZRProperty* property)
{
    auto found = m_entries.find(ZRString(name));
    if (found == m_entries.end())
    {
        m_entries.emplace(ZRString(name), property);
        return;
    }
    ZRProperty* old = found->second;
    found->second = property;
    if (old && old != property && !HeldElsewhere(old, found))
        delete old;
}

bool ZRPropertyColl::Add(const char* name, ZRProperty* property, bool duplicate, bool replace)
{
    if (!name)
        return false;
    ZRProperty* entry = duplicate && property ? property->Duplicate() : property;
    auto found = m_entries.find(ZRString(name));
    if (found == m_entries.end())
    {
        m_entries.emplace(ZRString(name), entry);
        return true;
    }
    // Without replace the earlier property is let go but not destroyed: its other owner (the
    // one that handed it in) may still use it.
    if (replace)
        Put(name, entry);
    else
        found->second = entry;
    return true;
}

template <class T> bool ZRPropertyColl::GetValue(const char* name, T& v) const
{
    ZRProperty* p = nullptr;
    return Find(name, p) && p && p->GetValue(v);
}

bool ZRPropertyColl::Get(const char* name, char& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, short& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, int& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, long& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, float& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, double& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, bool& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, unsigned int& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, COleDateTime& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, ZRString& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, ZRPoint2D& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, ZRPoint3D& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, ZRColor& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, ZRAngle& v) const
{
    return GetValue(name, v);
}

bool ZRPropertyColl::Get(const char* name, unsigned long& length, unsigned char*& bytes) const
{
    ZRProperty* p = nullptr;
    if (!Find(name, p) || !p || p->GetType() != ZRVT_BLOB)
        return false;
    length = p->m_blobLength;
    bytes = p->m_blob;
    return true;
}

bool ZRPropertyColl::Get(const char* name, ZRProperty& v) const
{
    ZRProperty* p = nullptr;
    if (!Find(name, p) || !p)
        return false;
    v = *p;
    return true;
}

bool ZRPropertyColl::Delete(const char* name)
{
    if (!name)
        return false;
    auto found = m_entries.find(ZRString(name));
    if (found == m_entries.end())
        return false;
    ZRProperty* p = found->second;
    m_entries.erase(found);
    if (!HeldElsewhere(p, m_entries.end()))
        delete p;
    return true;
}

bool ZRPropertyColl::RenameProperty(const char* oldName, const char* newName)
{
    if (!oldName || !*oldName || !newName || !*newName)
        return false;
    if (std::strcmp(oldName, newName) == 0)
        return true;
    // The new name in any spelling, the old name spelt differently included, is taken.
    if (HasProperty(newName))
        return false;
    auto found = m_entries.find(ZRString(oldName));
    if (found == m_entries.end())
        return false;
    ZRProperty* p = found->second;
    m_entries.erase(found);
    m_entries.emplace(ZRString(newName), p);
    return true;
}

void ZRPropertyColl::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << CString(m_name);
        ar << int32_t(m_entries.size());
        for (const auto& [name, property] : m_entries)
        {
            ar << CString(name);
            ar.WriteObject(property);
        }
        return;
    }
    CString name;
    ar >> name;
    m_name = name;
    int32_t count;
    ar >> count;
    std::vector<ZRProperty*> loadedNow;
    for (int32_t i = 0; i < count; ++i)
    {
        CString entry;
        ar >> entry;
        bool created = false;
        ZRProperty* p =
            static_cast<ZRProperty*>(ar.ReadObject(RUNTIME_CLASS(ZRProperty), &created));
        // A back reference names an object that has an owner already: the entry gets a copy.
        if (p && !created)
            p = p->Duplicate();
        else if (p)
            loadedNow.push_back(p);
        PutLoaded(entry, p, loadedNow);
    }
}

void ZRPropertyColl::PutLoaded(const CString& name, ZRProperty* property,
                               const std::vector<ZRProperty*>& loadedNow)
{
    auto found = m_entries.find(ZRString(name));
    if (found == m_entries.end())
    {
        m_entries.emplace(ZRString(name), property);
        return;
    }
    ZRProperty* old = found->second;
    found->second = property;
    if (!old || old == property || HeldElsewhere(old, found))
        return;
    if (std::find(loadedNow.begin(), loadedNow.end(), old) != loadedNow.end())
        m_orphans.push_back(old);
    else
        delete old;
}

void ZRPropertyColl::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
    {
        stream.WriteText(m_name);
        stream << int(m_entries.size());
        for (const auto& [name, property] : m_entries)
        {
            stream.WriteText(name);
            if (!property)
            {
                stream.WriteObject(nullptr);
                continue;
            }
            // Each property is written as a new object even when its address was written to
            // this stream before: that address may belong to a property of a collection that
            // has been destroyed meanwhile (collections are often built just for saving), and
            // a back reference would lose this value.
            archive.WriteClass(stream, RUNTIME_CLASS(ZRProperty));
            stream.GetStream()->CheckCount();
            stream.GetStream()->MapObject(property);
            property->Serialize(archive, stream);
        }
        return;
    }
    ZRString name;
    stream.ReadText(name);
    m_name = name;
    int count = 0;
    stream >> count;
    std::vector<ZRProperty*> loadedNow;
    for (int i = 0; i < count; ++i)
    {
        ZRString entry;
        stream.ReadText(entry);
        bool created = false;
        unsigned schema = 0;
        ZRBaseObject* object = stream.ReadCreateObject(RUNTIME_CLASS(ZRProperty), created, schema);
        ZRProperty* p = static_cast<ZRProperty*>(object);
        if (p && created)
        {
            archive.SetObjectSchema(schema);
            try
            {
                p->Serialize(archive, stream);
            }
            catch (...)
            {
                // The stream still lists it; keep it until the collection goes rather than
                // leave the stream a dangling pointer.
                m_orphans.push_back(p);
                throw;
            }
            loadedNow.push_back(p);
        }
        else if (p)
            p = p->Duplicate();
        PutLoaded(entry, p, loadedNow);
    }
}

bool ZRPropertyColl::StoreToBuffer(unsigned char*& data, unsigned int& size) const
{
    try
    {
        CMemFile file(1024);
        {
            CArchive ar(&file, CArchive::store, 4096);
            const_cast<ZRPropertyColl*>(this)->Serialize(ar);
            ar.Close();
        }
        size = unsigned(file.GetLength());
        data = file.Detach();
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
}

bool ZRPropertyColl::LoadFromBuffer(unsigned char* data, unsigned int size)
{
    if (!data || size == 0)
        return false;
    try
    {
        CMemFile file(data, size);
        CArchive ar(&file, CArchive::load, 4096);
        Serialize(ar);
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
}

namespace
{
// Holds one reference of an interface for the length of a scope.
template <class T> class Held
{
public:
    Held() = default;
    ~Held()
    {
        if (p)
            p->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* p = nullptr;
};

// Clears the variants it holds when it goes.
struct Variants
{
    std::vector<PROPVARIANT> items;
    ~Variants()
    {
        for (PROPVARIANT& v : items)
            PropVariantClear(&v);
    }
};
} // namespace

void ZRPropertyColl::SerializePropertyStorage(ZRArchive& archive)
{
    auto check = [&](HRESULT hr)
    {
        if (FAILED(hr))
            throw CArchiveException(CArchiveException::genericException,
                                    std::string(archive.GetFileName()));
    };
    IStorage* root = archive.GetStorage();
    if (!root)
        check(E_POINTER);
    Held<IPropertySetStorage> sets;
    check(StgCreatePropSetStg(root, 0, &sets.p));

    if (archive.IsStoring())
    {
        Held<IPropertyStorage> props;
        check(sets.p->Create(FMTID_UserDefinedProperties, nullptr, PROPSETFLAG_DEFAULT,
                             STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, &props.p));
        std::vector<PROPSPEC> specs;
        Variants values;
        for (const auto& [name, property] : m_entries)
        {
            if (!property)
                break;
            PROPVARIANT v;
            if (!property->StoreToPropVariant(&v))
            {
                PropVariantClear(&v);
                continue;
            }
            PROPSPEC spec;
            spec.ulKind = PRSPEC_LPWSTR;
            spec.lpwstr = name.GetString(); // the map's key lives as long as the entry
            specs.push_back(spec);
            values.items.push_back(v);
        }
        check(props.p->WriteMultiple(ULONG(specs.size()), specs.data(), values.items.data(),
                                     PID_FIRST_USABLE));
        if (!m_name.IsEmpty())
        {
            PROPID id = PID_DICTIONARY;
            const char* name = m_name.GetString();
            check(props.p->WritePropertyNames(1, &id, &name));
        }
        check(props.p->Commit(STGC_DEFAULT));
        return;
    }

    Held<IPropertyStorage> props;
    check(sets.p->Open(FMTID_UserDefinedProperties, STGM_READ | STGM_SHARE_EXCLUSIVE, &props.p));
    PROPID id = PID_DICTIONARY;
    char* setName = nullptr;
    if (props.p->ReadPropertyNames(1, &id, &setName) == S_OK && setName)
        m_name = setName;
    CoTaskMemFree(setName);

    Held<IEnumSTATPROPSTG> items;
    check(props.p->Enum(&items.p));
    STATPROPSTG item;
    ULONG fetched = 0;
    while (items.p->Next(1, &item, &fetched) == S_OK && fetched == 1)
    {
        PROPSPEC spec;
        spec.ulKind = PRSPEC_PROPID;
        spec.propid = item.propid;
        Variants value;
        value.items.resize(1);
        check(props.p->ReadMultiple(1, &spec, value.items.data()));
        ZRProperty read;
        // A property without a name cannot be an entry of the collection.
        if (!item.lpwstrName.empty() && read.ReadFromPropVariant(&value.items[0]))
            Add(item.lpwstrName.c_str(), &read, true, true);
    }
}

void ZRMemBuffer::Set(unsigned char* data, unsigned long size, bool freeOld)
{
    if (freeOld && m_data != data)
        delete[] m_data;
    m_data = data;
    m_size = uint32_t(size);
}

void ZRMemBuffer::Copy(const unsigned char* data, unsigned long size, bool freeOld)
{
    unsigned char* copy = nullptr;
    if (data && size)
    {
        copy = new unsigned char[size];
        std::memcpy(copy, data, size);
    }
    if (freeOld)
        delete[] m_data;
    m_data = copy;
    m_size = copy ? uint32_t(size) : 0;
}

void ZRMemBuffer::Delete()
{
    delete[] m_data;
    m_data = nullptr;
    m_size = 0;
}
