// A stream element opened through a storage, and the enumerator of a storage's elements.
#include "CfbStream.h"

#include "CfbDocument.h"

#include <algorithm>
#include <new>
#include <vector>

namespace zr::cfb
{

void FillStat(const CfbNode& node, const std::string& name, DWORD mode, STATSTG& out)
{
    out = STATSTG();
    out.pwcsName = name;
    out.type = node.type;
    out.cbSize.QuadPart = node.type == STGTY_STREAM ? node.size : 0;
    out.mtime.dwLowDateTime = static_cast<DWORD>(node.mtime);
    out.mtime.dwHighDateTime = static_cast<DWORD>(node.mtime >> 32);
    out.ctime.dwLowDateTime = static_cast<DWORD>(node.ctime);
    out.ctime.dwHighDateTime = static_cast<DWORD>(node.ctime >> 32);
    out.grfMode = mode;
    out.clsid = node.clsid;
    out.grfStateBits = node.stateBits;
}

CfbStream::CfbStream(std::shared_ptr<CfbDocument> doc, std::shared_ptr<CfbNode> node,
                     std::shared_ptr<CfbLife> parentLife, DWORD mode, uint64_t position)
    : m_doc(std::move(doc)), m_node(std::move(node)),
      m_life(std::make_shared<CfbLife>(std::move(parentLife))), m_mode(mode), m_position(position)
{
    m_node->AddOpener(m_life);
}

CfbStream::~CfbStream()
{
    m_life->alive = false;
}

ULONG CfbStream::AddRef()
{
    return ++m_refs;
}

ULONG CfbStream::Release()
{
    ULONG left = --m_refs;
    if (left == 0)
        delete this;
    return left;
}

HRESULT CfbStream::CheckUsable() const
{
    return (m_life->Valid() && !m_node->removed) ? S_OK : STG_E_REVERTED;
}

HRESULT CfbStream::Read(void* pv, ULONG cb, ULONG* pcbRead)
{
    if (pcbRead)
        *pcbRead = 0;
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    if (!pv && cb)
        return STG_E_INVALIDPOINTER;
    if ((m_mode & 3) == STGM_WRITE)
        return STG_E_ACCESSDENIED;
    std::size_t got = 0;
    hr = m_node->ReadAt(m_position, pv, cb, &got);
    if (FAILED(hr))
        return hr;
    m_position += got;
    if (pcbRead)
        *pcbRead = static_cast<ULONG>(got);
    return S_OK;
}

HRESULT CfbStream::Write(const void* pv, ULONG cb, ULONG* pcbWritten)
{
    if (pcbWritten)
        *pcbWritten = 0;
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    if (!pv && cb)
        return STG_E_INVALIDPOINTER;
    if ((m_mode & 3) == STGM_READ)
        return STG_E_ACCESSDENIED;
    if (m_position + cb > m_doc->MaxStreamSize())
        return STG_E_DOCFILETOOLARGE;
    hr = m_node->WriteAt(m_position, pv, cb);
    if (FAILED(hr))
        return hr;
    m_position += cb;
    m_doc->dirty = true;
    if (pcbWritten)
        *pcbWritten = cb;
    return S_OK;
}

HRESULT CfbStream::Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition)
{
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    int64_t base;
    switch (dwOrigin)
    {
    case STREAM_SEEK_SET:
        base = 0;
        break;
    case STREAM_SEEK_CUR:
        base = static_cast<int64_t>(m_position);
        break;
    case STREAM_SEEK_END:
        base = static_cast<int64_t>(m_node->size);
        break;
    default:
        return STG_E_INVALIDFUNCTION;
    }
    int64_t target;
    if (__builtin_add_overflow(base, dlibMove.QuadPart, &target) || target < 0)
        return STG_E_INVALIDFUNCTION;
    m_position = static_cast<uint64_t>(target);
    if (plibNewPosition)
        plibNewPosition->QuadPart = m_position;
    return S_OK;
}

HRESULT CfbStream::SetSize(ULARGE_INTEGER libNewSize)
{
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    if ((m_mode & 3) == STGM_READ)
        return STG_E_ACCESSDENIED;
    if (libNewSize.QuadPart > m_doc->MaxStreamSize())
        return STG_E_DOCFILETOOLARGE;
    hr = m_node->Resize(libNewSize.QuadPart);
    if (SUCCEEDED(hr))
        m_doc->dirty = true;
    return hr;
}

HRESULT CfbStream::CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                          ULARGE_INTEGER* pcbWritten)
{
    if (pcbRead)
        pcbRead->QuadPart = 0;
    if (pcbWritten)
        pcbWritten->QuadPart = 0;
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    if (!pstm)
        return STG_E_INVALIDPOINTER;
    std::vector<uint8_t> chunk;
    try
    {
        chunk.resize(static_cast<std::size_t>(std::min<uint64_t>(cb.QuadPart, 1 << 16)));
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    uint64_t left = cb.QuadPart;
    while (left > 0)
    {
        ULONG want = static_cast<ULONG>(std::min<uint64_t>(left, chunk.size()));
        ULONG got = 0;
        hr = Read(chunk.data(), want, &got);
        if (FAILED(hr))
            return hr;
        if (got == 0)
            break;
        if (pcbRead)
            pcbRead->QuadPart += got;
        ULONG written = 0;
        hr = pstm->Write(chunk.data(), got, &written);
        if (pcbWritten)
            pcbWritten->QuadPart += written;
        if (FAILED(hr))
            return hr;
        left -= got;
    }
    return S_OK;
}

HRESULT CfbStream::Commit(DWORD)
{
    return CheckUsable();
}

HRESULT CfbStream::Revert()
{
    return CheckUsable();
}

HRESULT CfbStream::Stat(STATSTG* pstatstg, DWORD grfStatFlag)
{
    if (!pstatstg)
        return STG_E_INVALIDPOINTER;
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    FillStat(*m_node, grfStatFlag == STATFLAG_NONAME ? std::string() : Utf16ToUtf8(m_node->name),
             m_mode, *pstatstg);
    return S_OK;
}

HRESULT CfbStream::Clone(IStream** ppstm)
{
    if (!ppstm)
        return STG_E_INVALIDPOINTER;
    *ppstm = nullptr;
    HRESULT hr = CheckUsable();
    if (FAILED(hr))
        return hr;
    try
    {
        *ppstm = new CfbStream(m_doc, m_node, m_life->parent, m_mode, m_position);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

ULONG CfbEnum::AddRef()
{
    return ++m_refs;
}

ULONG CfbEnum::Release()
{
    ULONG left = --m_refs;
    if (left == 0)
        delete this;
    return left;
}

HRESULT CfbEnum::Next(ULONG celt, STATSTG* rgelt, ULONG* pceltFetched)
{
    if (pceltFetched)
        *pceltFetched = 0;
    if (!rgelt && celt)
        return STG_E_INVALIDPOINTER;
    ULONG n = 0;
    while (n < celt && m_position < m_items->size())
        rgelt[n++] = (*m_items)[m_position++];
    if (pceltFetched)
        *pceltFetched = n;
    return n == celt ? S_OK : S_FALSE;
}

HRESULT CfbEnum::Skip(ULONG celt)
{
    std::size_t left = m_items->size() - m_position;
    m_position += std::min<std::size_t>(celt, left);
    return celt <= left ? S_OK : S_FALSE;
}

HRESULT CfbEnum::Reset()
{
    m_position = 0;
    return S_OK;
}

HRESULT CfbEnum::Clone(IEnumSTATSTG** ppenum)
{
    if (!ppenum)
        return STG_E_INVALIDPOINTER;
    *ppenum = new (std::nothrow) CfbEnum(m_items, m_position);
    return *ppenum ? S_OK : STG_E_INSUFFICIENTMEMORY;
}

} // namespace zr::cfb
