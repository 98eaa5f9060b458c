// A storage element (or the root of a file) opened in direct or transacted mode.
#include "CfbStorage.h"

#include "CfbDocument.h"
#include "CfbStream.h"

#include <cstring>
#include <new>
#include <vector>

namespace zr::cfb
{
namespace
{

bool Excluded(SNB snb, const std::u16string& key)
{
    for (; snb && *snb; ++snb)
    {
        std::u16string wide;
        if (Utf8ToUtf16(*snb, wide) && NameKey(wide) == key)
            return true;
    }
    return false;
}

HRESULT CopyChildren(const CfbNode& from, IStorage* dest, SNB exclude, int depth)
{
    if (depth >= kMaxNesting)
        return STG_E_ACCESSDENIED;
    // A snapshot, so that copying into a storage below this one cannot run on forever.
    std::vector<std::pair<std::u16string, std::shared_ptr<CfbNode>>> children(from.children.begin(),
                                                                              from.children.end());
    const DWORD mode = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
    std::vector<uint8_t> chunk;
    for (const auto& [key, child] : children)
    {
        if (Excluded(exclude, key))
            continue;
        std::string name = Utf16ToUtf8(child->name);
        HRESULT hr;
        if (child->type == STGTY_STREAM)
        {
            IStream* out = nullptr;
            hr = dest->CreateStream(name.c_str(), mode | STGM_CREATE, 0, 0, &out);
            if (FAILED(hr))
                return hr;
            chunk.resize(1 << 16);
            for (uint64_t pos = 0; SUCCEEDED(hr) && pos < child->size;)
            {
                std::size_t got = 0;
                hr = child->ReadAt(pos, chunk.data(), chunk.size(), &got);
                if (SUCCEEDED(hr))
                    hr = out->Write(chunk.data(), static_cast<ULONG>(got), nullptr);
                pos += got;
            }
            out->Release();
        }
        else
        {
            IStorage* sub = nullptr;
            hr = dest->OpenStorage(name.c_str(), nullptr, mode, nullptr, 0, &sub);
            if (hr == STG_E_FILENOTFOUND)
                hr = dest->CreateStorage(name.c_str(), mode | STGM_CREATE, 0, 0, &sub);
            if (FAILED(hr))
                return hr;
            hr = sub->SetClass(child->clsid);
            if (SUCCEEDED(hr))
                hr = CopyChildren(*child, sub, nullptr, depth + 1);
            if (SUCCEEDED(hr))
                hr = sub->Commit(STGC_DEFAULT);
            sub->Release();
        }
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

} // namespace

CfbStorage::CfbStorage(std::shared_ptr<CfbDocument> doc, std::shared_ptr<CfbNode> base,
                       std::shared_ptr<CfbLife> parentLife, DWORD mode, bool root, int depth)
    : m_doc(std::move(doc)), m_base(std::move(base)), m_parentLife(std::move(parentLife)),
      m_life(std::make_shared<CfbLife>(m_parentLife)), m_mode(mode), m_root(root),
      m_transacted((mode & STGM_TRANSACTED) != 0), m_depth(depth)
{
    m_work = m_transacted ? m_base->DeepCopy() : m_base;
    if (!m_root)
        m_base->AddOpener(m_life);
}

CfbStorage::~CfbStorage()
{
    m_life->alive = false;
}

ULONG CfbStorage::AddRef()
{
    return ++m_refs;
}

ULONG CfbStorage::Release()
{
    ULONG left = --m_refs;
    if (left == 0)
    {
        // A file opened for writing in direct mode is written when its root goes away.
        if (m_root && !m_transacted && m_doc->Writable() && m_doc->dirty)
            m_doc->Save(*m_work);
        if (m_root)
            m_doc->Close();
        delete this;
    }
    return left;
}

HRESULT CfbStorage::CheckUsable() const
{
    return (m_life->Valid() && !m_base->removed) ? S_OK : STG_E_REVERTED;
}

void CfbStorage::Touch()
{
    m_doc->dirty = true;
    m_work->mtime = m_doc->Now();
}

HRESULT CfbStorage::Prepare(const char* name, DWORD mode, bool stream, std::u16string& wide,
                            std::u16string& key) const
{
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    hr = CheckName(name, wide);
    if (FAILED(hr))
        return hr;
    if ((mode & 3) == 3 || (mode & 0x70) != STGM_SHARE_EXCLUSIVE)
        return STG_E_INVALIDFLAG;
    if (stream && (mode & STGM_TRANSACTED))
        return STG_E_INVALIDFUNCTION;
    if ((mode & 3) != STGM_READ && !CanWrite())
        return STG_E_ACCESSDENIED;
    key = NameKey(wide);
    return S_OK;
}

HRESULT CfbStorage::CreateStream(const char* pwcsName, DWORD grfMode, DWORD, DWORD, IStream** ppstm)
{
    if (!ppstm)
        return STG_E_INVALIDPOINTER;
    *ppstm = nullptr;
    std::u16string wide, key;
    HRESULT hr = Prepare(pwcsName, grfMode, true, wide, key);
    if (FAILED(hr))
        return hr;
    if (!CanWrite())
        return STG_E_ACCESSDENIED;
    try
    {
        std::shared_ptr<CfbNode> node;
        hr = AddElement(wide, key, STGTY_STREAM, grfMode, node);
        if (FAILED(hr))
            return hr;
        *ppstm = new CfbStream(m_doc, node, m_life, grfMode);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT CfbStorage::AddElement(const std::u16string& wide, const std::u16string& key, DWORD type,
                               DWORD mode, std::shared_ptr<CfbNode>& node)
{
    if (auto old = m_work->Find(key))
    {
        if (!(mode & STGM_CREATE))
            return STG_E_FILEALREADYEXISTS;
        if (old->HasOpenElements())
            return STG_E_ACCESSDENIED;
        old->MarkRemoved();
        m_work->children.erase(key);
    }
    node = std::make_shared<CfbNode>();
    node->name = wide;
    node->type = type;
    if (type == STGTY_STORAGE)
        node->ctime = node->mtime = m_doc->Now();
    m_work->children.emplace(key, node);
    Touch();
    return S_OK;
}

HRESULT CfbStorage::OpenStream(const char* pwcsName, void*, DWORD grfMode, DWORD, IStream** ppstm)
{
    if (!ppstm)
        return STG_E_INVALIDPOINTER;
    *ppstm = nullptr;
    std::u16string wide, key;
    HRESULT hr = Prepare(pwcsName, grfMode, true, wide, key);
    if (FAILED(hr))
        return hr;
    if (grfMode & (STGM_CREATE | STGM_CONVERT))
        return STG_E_INVALIDFLAG;
    auto node = m_work->Find(key);
    if (!node || node->type != STGTY_STREAM)
        return STG_E_FILENOTFOUND;
    if (node->IsOpen())
        return STG_E_ACCESSDENIED;
    hr = node->CheckSource();
    if (FAILED(hr))
        return hr;
    *ppstm = new (std::nothrow) CfbStream(m_doc, node, m_life, grfMode);
    return *ppstm ? S_OK : STG_E_INSUFFICIENTMEMORY;
}

HRESULT CfbStorage::CreateStorage(const char* pwcsName, DWORD grfMode, DWORD, DWORD,
                                  IStorage** ppstg)
{
    if (!ppstg)
        return STG_E_INVALIDPOINTER;
    *ppstg = nullptr;
    std::u16string wide, key;
    HRESULT hr = Prepare(pwcsName, grfMode, false, wide, key);
    if (FAILED(hr))
        return hr;
    if (!CanWrite())
        return STG_E_ACCESSDENIED;
    if (m_depth + 1 >= kMaxNesting)
        return STG_E_INVALIDFUNCTION;
    try
    {
        std::shared_ptr<CfbNode> node;
        hr = AddElement(wide, key, STGTY_STORAGE, grfMode, node);
        if (FAILED(hr))
            return hr;
        *ppstg = new CfbStorage(m_doc, node, m_life, grfMode, false, m_depth + 1);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT CfbStorage::OpenStorage(const char* pwcsName, IStorage* pstgPriority, DWORD grfMode,
                                SNB snbExclude, DWORD, IStorage** ppstg)
{
    if (!ppstg)
        return STG_E_INVALIDPOINTER;
    *ppstg = nullptr;
    if (pstgPriority || snbExclude)
        return STG_E_INVALIDFUNCTION;
    std::u16string wide, key;
    HRESULT hr = Prepare(pwcsName, grfMode, false, wide, key);
    if (FAILED(hr))
        return hr;
    if (grfMode & (STGM_CREATE | STGM_CONVERT))
        return STG_E_INVALIDFLAG;
    auto node = m_work->Find(key);
    if (!node || node->type != STGTY_STORAGE)
        return STG_E_FILENOTFOUND;
    if (node->IsOpen())
        return STG_E_ACCESSDENIED;
    try
    {
        *ppstg = new CfbStorage(m_doc, node, m_life, grfMode, false, m_depth + 1);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT CfbStorage::CopyTo(DWORD ciidExclude, const IID*, SNB snbExclude, IStorage* pstgDest)
{
    if (!pstgDest)
        return STG_E_INVALIDPOINTER;
    if (ciidExclude != 0)
        return STG_E_INVALIDPARAMETER;
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    if (pstgDest == this)
        return STG_E_ACCESSDENIED;
    try
    {
        hr = pstgDest->SetClass(m_work->clsid);
        if (SUCCEEDED(hr))
            hr = CopyChildren(*m_work, pstgDest, snbExclude, m_depth);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return hr;
}

HRESULT CfbStorage::DestroyElement(const char* pwcsName)
{
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    std::u16string wide;
    hr = CheckName(pwcsName, wide);
    if (FAILED(hr))
        return hr;
    if (!CanWrite())
        return STG_E_ACCESSDENIED;
    std::u16string key = NameKey(wide);
    auto node = m_work->Find(key);
    if (!node)
        return STG_E_FILENOTFOUND;
    node->MarkRemoved();
    m_work->children.erase(key);
    Touch();
    return S_OK;
}

HRESULT CfbStorage::RenameElement(const char* pwcsOldName, const char* pwcsNewName)
{
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    std::u16string oldWide, newWide;
    hr = CheckName(pwcsOldName, oldWide);
    if (SUCCEEDED(hr))
        hr = CheckName(pwcsNewName, newWide);
    if (FAILED(hr))
        return hr;
    if (!CanWrite())
        return STG_E_ACCESSDENIED;
    std::u16string oldKey = NameKey(oldWide);
    std::u16string newKey = NameKey(newWide);
    auto node = m_work->Find(oldKey);
    if (!node)
        return STG_E_FILENOTFOUND;
    if ((newKey != oldKey && m_work->Find(newKey)) || node->HasOpenElements())
        return STG_E_ACCESSDENIED;
    try
    {
        m_work->children.erase(oldKey);
        node->name = newWide;
        m_work->children.emplace(newKey, node);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    Touch();
    return S_OK;
}

HRESULT CfbStorage::EnumElements(DWORD, void*, DWORD, IEnumSTATSTG** ppenum)
{
    if (!ppenum)
        return STG_E_INVALIDPOINTER;
    *ppenum = nullptr;
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    try
    {
        auto items = std::make_shared<std::vector<STATSTG>>();
        items->reserve(m_work->children.size());
        for (const auto& [key, child] : m_work->children)
        {
            items->emplace_back();
            FillStat(*child, Utf16ToUtf8(child->name), 0, items->back());
        }
        *ppenum = new CfbEnum(std::move(items));
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT CfbStorage::Commit(DWORD)
{
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    if (!CanWrite())
        return S_OK;
    try
    {
        if (m_root)
        {
            if (!m_transacted && !m_doc->dirty)
                return S_OK;
            hr = m_doc->Save(*m_work);
            if (SUCCEEDED(hr) && m_transacted)
                m_base = m_work->DeepCopy();
            return hr;
        }
        if (!m_transacted)
            return S_OK;
        // Hand a copy of the private tree to the parent; the parent's tree and the private
        // one must not share nodes, or later uncommitted changes would reach the parent.
        auto copy = m_work->DeepCopy();
        m_base->children = std::move(copy->children);
        m_base->clsid = m_work->clsid;
        m_base->stateBits = m_work->stateBits;
        m_base->mtime = m_doc->Now();
        m_work->mtime = m_base->mtime;
        m_doc->dirty = true;
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT CfbStorage::Revert()
{
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    if (!m_transacted)
        return S_OK;
    try
    {
        auto fresh = m_base->DeepCopy();
        // Everything opened below this storage so far turns reverted.
        m_life->alive = false;
        m_life = std::make_shared<CfbLife>(m_parentLife);
        if (!m_root)
            m_base->AddOpener(m_life);
        m_work = std::move(fresh);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT CfbStorage::SetClass(REFCLSID clsid)
{
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    if (!CanWrite())
        return STG_E_ACCESSDENIED;
    m_work->clsid = clsid;
    Touch();
    return S_OK;
}

HRESULT CfbStorage::Stat(STATSTG* pstatstg, DWORD grfStatFlag)
{
    if (!pstatstg)
        return STG_E_INVALIDPOINTER;
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    std::string name;
    if (grfStatFlag != STATFLAG_NONAME)
        name = m_root ? m_doc->Path() : Utf16ToUtf8(m_work->name);
    FillStat(*m_work, name, m_mode, *pstatstg);
    return S_OK;
}

} // namespace zr::cfb
