// Property storages over the property-set streams of a storage, property variants and task
// memory.
#include "PropertySet.h"

#include "PropertySetFormat.h"
#include "ZRFileSystem.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using zr::propset::Section;

void* CoTaskMemAlloc(size_t cb)
{
    return std::malloc(cb ? cb : 1);
}

void CoTaskMemFree(void* pv)
{
    std::free(pv);
}

void PropVariantInit(PROPVARIANT* pvar)
{
    if (pvar)
        *pvar = PROPVARIANT();
}

HRESULT PropVariantClear(PROPVARIANT* pvar)
{
    if (!pvar)
        return S_OK;
    if (pvar->vt == VT_LPSTR)
        CoTaskMemFree(pvar->pszVal);
    else if (pvar->vt == VT_LPWSTR)
        CoTaskMemFree(pvar->pwszVal);
    *pvar = PROPVARIANT();
    return S_OK;
}

HRESULT PropVariantCopy(PROPVARIANT* pvarDest, const PROPVARIANT* pvarSrc)
{
    if (!pvarDest || !pvarSrc)
        return E_INVALIDARG;
    PROPVARIANT copy = *pvarSrc;
    if (pvarSrc->vt == VT_LPSTR && pvarSrc->pszVal)
    {
        size_t n = std::strlen(pvarSrc->pszVal) + 1;
        copy.pszVal = static_cast<char*>(CoTaskMemAlloc(n));
        std::memcpy(copy.pszVal, pvarSrc->pszVal, n);
    }
    else if (pvarSrc->vt == VT_LPWSTR && pvarSrc->pwszVal)
    {
        size_t n = std::char_traits<char16_t>::length(pvarSrc->pwszVal) + 1;
        copy.pwszVal = static_cast<char16_t*>(CoTaskMemAlloc(n * 2));
        std::memcpy(copy.pwszVal, pvarSrc->pwszVal, n * 2);
    }
    *pvarDest = copy;
    return S_OK;
}

namespace
{
// Days from 1 January 1601 to 30 December 1899.
constexpr int64_t kDays1601To1899 = 109205;
constexpr int64_t kMsPerDay = 86400000;
constexpr double kMaxDate = 2958465.99999999; // 31 December 9999
constexpr uint64_t kMaxSetStream = 16u << 20;

} // namespace

bool zr::DateToFileTime(double date, FILETIME& ft)
{
    if (!(date >= -109205.0 && date <= kMaxDate))
        return false;
    // The integer part is the day (counted toward zero), the fraction's size the time of day.
    double days = std::trunc(date);
    int64_t ms = std::llround(std::fabs(date - days) * double(kMsPerDay));
    int64_t total = (int64_t(days) + kDays1601To1899) * kMsPerDay + ms;
    if (total < 0)
        return false;
    uint64_t ticks = uint64_t(total) * 10000u;
    ft.dwLowDateTime = uint32_t(ticks);
    ft.dwHighDateTime = uint32_t(ticks >> 32);
    return true;
}

bool zr::FileTimeToDate(const FILETIME& ft, double& date)
{
    uint64_t ticks = uint64_t(ft.dwHighDateTime) << 32 | ft.dwLowDateTime;
    int64_t ms = int64_t(ticks / 10000u);
    int64_t days = ms / kMsPerDay - kDays1601To1899;
    double time = double(ms % kMsPerDay) / double(kMsPerDay);
    double value = days >= 0 ? double(days) + time : double(days) - time;
    if (value > kMaxDate)
        return false;
    date = value;
    return true;
}

namespace
{
const char* StreamNameOf(const FMTID& fmtid)
{
    if (fmtid == FMTID_SummaryInformation)
        return "\005SummaryInformation";
    if (fmtid == FMTID_DocSummaryInformation || fmtid == FMTID_UserDefinedProperties)
        return "\005DocumentSummaryInformation";
    return nullptr;
}

bool Writable(DWORD mode)
{
    return (mode & (STGM_WRITE | STGM_READWRITE)) != 0;
}

// The whole stream, or false when it does not exist or cannot be read.
bool ReadStreamBytes(IStorage* storage, const char* name, std::vector<uint8_t>& bytes)
{
    IStream* stream = nullptr;
    if (FAILED(storage->OpenStream(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream)))
        return false;
    STATSTG stat;
    HRESULT hr = stream->Stat(&stat, STATFLAG_NONAME);
    // Property sets are small; a size beyond this is a damaged file, not a buffer to make.
    if (SUCCEEDED(hr) && stat.cbSize.QuadPart > kMaxSetStream)
        hr = STG_E_DOCFILECORRUPT;
    if (SUCCEEDED(hr))
    {
        bytes.resize(size_t(stat.cbSize.QuadPart));
        ULONG read = 0;
        hr = stream->Read(bytes.data(), ULONG(bytes.size()), &read);
        if (SUCCEEDED(hr) && read != bytes.size())
            hr = STG_E_READFAULT;
    }
    stream->Release();
    return SUCCEEDED(hr);
}

HRESULT WriteStreamBytes(IStorage* storage, const char* name, const std::vector<uint8_t>& bytes)
{
    IStream* stream = nullptr;
    HRESULT hr = storage->CreateStream(name, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                       0, &stream);
    if (FAILED(hr))
        return hr;
    ULONG written = 0;
    hr = stream->Write(bytes.data(), ULONG(bytes.size()), &written);
    stream->Release();
    return hr;
}

// Replaces (or adds) the section of the format in the stream, keeping the others; the
// document summary comes before the user-defined properties in their shared stream.
HRESULT StoreSection(IStorage* storage, const FMTID& fmtid, const std::vector<uint8_t>* section)
{
    const char* name = StreamNameOf(fmtid);
    std::vector<uint8_t> bytes;
    zr::propset::Stream stream;
    if (!ReadStreamBytes(storage, name, bytes) || !zr::propset::ParseStream(bytes, stream))
        stream = zr::propset::Stream();
    auto& sections = stream.sections;
    for (auto it = sections.begin(); it != sections.end();)
        it = it->first == fmtid ? sections.erase(it) : it + 1;
    if (section)
    {
        if (fmtid == FMTID_UserDefinedProperties)
        {
            bool hasDoc =
                !sections.empty() && sections.front().first == FMTID_DocSummaryInformation;
            if (!hasDoc)
            {
                Section empty;
                sections.insert(sections.begin(),
                                {FMTID_DocSummaryInformation, zr::propset::WriteSection(empty)});
            }
            sections.insert(sections.begin() + 1, {fmtid, *section});
        }
        else
            sections.insert(sections.begin(), {fmtid, *section});
    }
    if (sections.empty())
        return storage->DestroyElement(name);
    return WriteStreamBytes(storage, name, zr::propset::WriteStream(stream));
}

class EnumProps final : public IEnumSTATPROPSTG
{
public:
    explicit EnumProps(std::vector<STATPROPSTG> items) : m_items(std::move(items)) {}
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        ULONG left = --m_refs;
        if (!left)
            delete this;
        return left;
    }
    HRESULT Next(ULONG celt, STATPROPSTG* rgelt, ULONG* fetched) override
    {
        if (!rgelt && celt)
            return E_POINTER;
        ULONG n = 0;
        while (n < celt && m_pos < m_items.size())
            rgelt[n++] = m_items[m_pos++];
        if (fetched)
            *fetched = n;
        return n == celt ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG celt) override
    {
        size_t left = m_items.size() - m_pos;
        m_pos += celt < left ? celt : left;
        return celt <= left ? S_OK : S_FALSE;
    }
    HRESULT Reset() override
    {
        m_pos = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumSTATPROPSTG** ppenum) override
    {
        if (!ppenum)
            return E_POINTER;
        EnumProps* copy = new EnumProps(m_items);
        copy->m_pos = m_pos;
        *ppenum = copy;
        return S_OK;
    }

private:
    std::atomic<ULONG> m_refs{1};
    std::vector<STATPROPSTG> m_items;
    size_t m_pos = 0;
};

class PropertyStorage final : public IPropertyStorage
{
public:
    PropertyStorage(IStorage* storage, const FMTID& fmtid, DWORD mode, Section section)
        : m_storage(storage), m_fmtid(fmtid), m_writable(Writable(mode)),
          m_section(std::move(section)), m_committed(m_section)
    {
        m_storage->AddRef();
    }

    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        ULONG left = --m_refs;
        if (!left)
        {
            if (m_dirty)
                Commit(0);
            m_storage->Release();
            delete this;
        }
        return left;
    }

    HRESULT ReadMultiple(ULONG cpspec, const PROPSPEC rgpspec[], PROPVARIANT rgpropvar[]) override
    {
        if (cpspec && (!rgpspec || !rgpropvar))
            return E_POINTER;
        bool any = false;
        for (ULONG i = 0; i < cpspec; ++i)
        {
            PropVariantInit(&rgpropvar[i]);
            PROPID id;
            if (!Resolve(rgpspec[i], id))
                continue;
            auto found = m_section.properties.find(id);
            if (found == m_section.properties.end())
                continue;
            PropVariantCopy(&rgpropvar[i], &found->second);
            any = true;
        }
        return any ? S_OK : S_FALSE;
    }

    HRESULT WriteMultiple(ULONG cpspec, const PROPSPEC rgpspec[], const PROPVARIANT rgpropvar[],
                          PROPID propidNameFirst) override
    {
        if (!m_writable)
            return STG_E_ACCESSDENIED;
        if (cpspec && (!rgpspec || !rgpropvar))
            return E_POINTER;
        if (propidNameFirst < PID_FIRST_USABLE)
            return STG_E_INVALIDPARAMETER;
        // Checked as a whole first, so that a bad entry changes nothing.
        for (ULONG i = 0; i < cpspec; ++i)
        {
            const PROPSPEC& spec = rgpspec[i];
            if (spec.ulKind == PRSPEC_PROPID && spec.propid < PID_FIRST_USABLE)
                return STG_E_INVALIDPARAMETER;
            if (spec.ulKind == PRSPEC_LPWSTR && (!spec.lpwstr || !*spec.lpwstr))
                return STG_E_INVALIDPARAMETER;
            if (spec.ulKind != PRSPEC_PROPID && spec.ulKind != PRSPEC_LPWSTR)
                return STG_E_INVALIDPARAMETER;
            VARTYPE vt = rgpropvar[i].vt;
            if (vt != VT_EMPTY && !zr::propset::IsStorableType(vt))
                return STG_E_INVALIDPARAMETER;
        }
        for (ULONG i = 0; i < cpspec; ++i)
        {
            PROPID id;
            if (!Resolve(rgpspec[i], id))
            {
                id = propidNameFirst;
                while (m_section.names.count(id) || m_section.properties.count(id))
                    ++id;
                m_section.names[id] = rgpspec[i].lpwstr;
            }
            PROPVARIANT& slot = m_section.properties[id];
            PropVariantClear(&slot);
            if (rgpropvar[i].vt == VT_EMPTY)
                m_section.properties.erase(id);
            else
                PropVariantCopy(&slot, &rgpropvar[i]);
        }
        m_dirty = true;
        return S_OK;
    }

    HRESULT DeleteMultiple(ULONG cpspec, const PROPSPEC rgpspec[]) override
    {
        if (!m_writable)
            return STG_E_ACCESSDENIED;
        for (ULONG i = 0; i < cpspec; ++i)
        {
            PROPID id;
            if (!Resolve(rgpspec[i], id))
                continue;
            auto found = m_section.properties.find(id);
            if (found != m_section.properties.end())
            {
                PropVariantClear(&found->second);
                m_section.properties.erase(found);
            }
        }
        m_dirty = true;
        return S_OK;
    }

    HRESULT ReadPropertyNames(ULONG cpropid, const PROPID rgpropid[], char* rglpwstrName[]) override
    {
        if (cpropid && (!rgpropid || !rglpwstrName))
            return E_POINTER;
        bool any = false;
        for (ULONG i = 0; i < cpropid; ++i)
        {
            rglpwstrName[i] = nullptr;
            auto found = m_section.names.find(rgpropid[i]);
            if (found == m_section.names.end())
                continue;
            const std::string& name = found->second;
            rglpwstrName[i] = static_cast<char*>(CoTaskMemAlloc(name.size() + 1));
            std::memcpy(rglpwstrName[i], name.c_str(), name.size() + 1);
            any = true;
        }
        return any ? S_OK : S_FALSE;
    }

    HRESULT WritePropertyNames(ULONG cpropid, const PROPID rgpropid[],
                               const char* const rglpwstrName[]) override
    {
        if (!m_writable)
            return STG_E_ACCESSDENIED;
        if (cpropid && (!rgpropid || !rglpwstrName))
            return E_POINTER;
        for (ULONG i = 0; i < cpropid; ++i)
        {
            if (rgpropid[i] == PID_CODEPAGE || !rglpwstrName[i] || !*rglpwstrName[i])
                return STG_E_INVALIDPARAMETER;
        }
        for (ULONG i = 0; i < cpropid; ++i)
            m_section.names[rgpropid[i]] = rglpwstrName[i];
        m_dirty = true;
        return S_OK;
    }

    HRESULT Commit(DWORD) override
    {
        if (!m_writable)
            return S_OK;
        std::vector<uint8_t> bytes = zr::propset::WriteSection(m_section);
        HRESULT hr = StoreSection(m_storage, m_fmtid, &bytes);
        if (SUCCEEDED(hr))
        {
            m_committed = m_section;
            m_dirty = false;
        }
        return hr;
    }

    HRESULT Revert() override
    {
        m_section = m_committed;
        m_dirty = false;
        return S_OK;
    }

    HRESULT Enum(IEnumSTATPROPSTG** ppenum) override
    {
        if (!ppenum)
            return E_POINTER;
        std::vector<STATPROPSTG> items;
        for (const auto& [id, v] : m_section.properties)
        {
            STATPROPSTG item;
            item.propid = id;
            item.vt = v.vt;
            auto name = m_section.names.find(id);
            if (name != m_section.names.end())
                item.lpwstrName = name->second;
            items.push_back(std::move(item));
        }
        *ppenum = new EnumProps(std::move(items));
        return S_OK;
    }

private:
    // The id of a property given by id or by name (names compare without regard to case).
    bool Resolve(const PROPSPEC& spec, PROPID& id) const
    {
        if (spec.ulKind == PRSPEC_PROPID)
        {
            id = spec.propid;
            return true;
        }
        if (spec.ulKind != PRSPEC_LPWSTR || !spec.lpwstr)
            return false;
        std::string wanted = zr::FoldCase(spec.lpwstr);
        for (const auto& [named, name] : m_section.names)
        {
            if (named >= PID_FIRST_USABLE && zr::FoldCase(name) == wanted)
            {
                id = named;
                return true;
            }
        }
        return false;
    }

    std::atomic<ULONG> m_refs{1};
    IStorage* m_storage;
    FMTID m_fmtid;
    bool m_writable;
    bool m_dirty = false;
    Section m_section;
    Section m_committed;
};

class PropertySetStorage final : public IPropertySetStorage
{
public:
    explicit PropertySetStorage(IStorage* storage) : m_storage(storage) { m_storage->AddRef(); }
    ~PropertySetStorage() { m_storage->Release(); }

    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        ULONG left = --m_refs;
        if (!left)
            delete this;
        return left;
    }

    HRESULT Create(REFFMTID rfmtid, const CLSID*, DWORD grfFlags, DWORD grfMode,
                   IPropertyStorage** ppprstg) override
    {
        if (!ppprstg)
            return E_POINTER;
        *ppprstg = nullptr;
        if (!StreamNameOf(rfmtid))
            return STG_E_UNIMPLEMENTEDFUNCTION;
        if (!Writable(grfMode) || (grfMode & 0x70) != STGM_SHARE_EXCLUSIVE)
            return STG_E_INVALIDFLAG;
        Section section;
        section.codepage = grfFlags & PROPSETFLAG_ANSI ? zr::propset::kAnsi : zr::propset::kUnicode;
        std::vector<uint8_t> bytes = zr::propset::WriteSection(section);
        HRESULT hr = StoreSection(m_storage, rfmtid, &bytes);
        if (FAILED(hr))
            return hr;
        *ppprstg = new PropertyStorage(m_storage, rfmtid, grfMode, std::move(section));
        return S_OK;
    }

    HRESULT Open(REFFMTID rfmtid, DWORD grfMode, IPropertyStorage** ppprstg) override
    {
        if (!ppprstg)
            return E_POINTER;
        *ppprstg = nullptr;
        const char* name = StreamNameOf(rfmtid);
        if (!name)
            return STG_E_FILENOTFOUND;
        std::vector<uint8_t> bytes;
        if (!ReadStreamBytes(m_storage, name, bytes))
            return STG_E_FILENOTFOUND;
        zr::propset::Stream stream;
        if (!zr::propset::ParseStream(bytes, stream))
            return STG_E_INVALIDHEADER;
        for (const auto& [fmtid, sectionBytes] : stream.sections)
        {
            if (!(fmtid == rfmtid))
                continue;
            Section section;
            if (!zr::propset::ParseSection(sectionBytes, section))
                return STG_E_INVALIDHEADER;
            *ppprstg = new PropertyStorage(m_storage, rfmtid, grfMode, std::move(section));
            return S_OK;
        }
        return STG_E_FILENOTFOUND;
    }

    HRESULT Delete(REFFMTID rfmtid) override
    {
        if (!StreamNameOf(rfmtid))
            return STG_E_FILENOTFOUND;
        return StoreSection(m_storage, rfmtid, nullptr);
    }

private:
    std::atomic<ULONG> m_refs{1};
    IStorage* m_storage;
};
} // namespace

HRESULT StgCreatePropSetStg(IStorage* pStorage, DWORD, IPropertySetStorage** ppPropSetStg)
{
    if (!pStorage || !ppPropSetStg)
        return E_POINTER;
    *ppPropSetStg = new PropertySetStorage(pStorage);
    return S_OK;
}
