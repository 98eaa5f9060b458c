// ZRStream: buffered reading and writing of one stream, its object table and its lifetime.
#include "ZRStream.h"

#include "CException.h"
#include "OleInterfaces.h"
#include "ZRArchiveServices.h"
#include "ZRStorage.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(ZRStream, CObject)

namespace
{
constexpr unsigned kBufferSize = 4096;
constexpr int kMaxTableCount = 0x3FFFFFFD;
} // namespace

ZRStream::ZRStream(const ZRString& name, ZRStorage* storage, unsigned mode)
    : m_nGrowSize((mode & 9u) ? 64 : 16), m_nMode(mode), m_pStorage(storage), m_strName(name)
{
    if (!storage || !storage->GetIStorage())
        throw COleException(STG_E_REVERTED);
    m_strFileName = storage->GetFileName();
    IStorage* system = storage->GetIStorage();
    HRESULT hr;
    if (IsLoading())
        hr = system->OpenStream(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &m_pStream);
    else
    {
        const DWORD flags = STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE;
        hr = system->CreateStream(name, flags, 0, 0, &m_pStream);
        if (hr == STG_E_INSUFFICIENTMEMORY)
        {
            storage->CommitUpToRoot();
            hr = system->CreateStream(name, flags, 0, 0, &m_pStream);
        }
    }
    if (FAILED(hr))
    {
        m_pStream = nullptr;
        throw COleException(hr);
    }
    if (IsLoading())
    {
        STATSTG stat;
        if (SUCCEEDED(m_pStream->Stat(&stat, STATFLAG_NONAME)))
            m_nLength = stat.cbSize.QuadPart;
    }
    m_buffer.reset(new (std::nothrow) uint8_t[kBufferSize]);
    if (!m_buffer)
    {
        ReleaseSystemStream();
        throw CMemoryException();
    }
    m_bUserBuf = true;
    m_nBufSize = kBufferSize;
    m_lpBufStart = m_buffer.get();
    if (IsStoring())
    {
        m_lpBufCur = m_lpBufStart;
        m_lpBufMax = m_lpBufStart + m_nBufSize;
    }
    else
    {
        m_lpBufCur = m_lpBufMax = m_lpBufStart + m_nBufSize;
        m_loadArray.push_back({nullptr, false});
    }
    storage->Add(name, this);
}

ZRStream::~ZRStream()
{
    ZRStorage* storage = m_pStorage;
    if (storage)
        storage->Remove(this);
    if (m_pStream && !(m_nMode & 2u))
    {
        try
        {
            Flush();
        }
        catch (const CException& e)
        {
            zr::ArchiveLog("Stream " + std::string(m_strName) + " of " +
                           std::string(m_strFileName) + " could not be written: " + e.what());
            if (storage)
                storage->NoteFailure(STG_E_WRITEFAULT);
        }
    }
    ReleaseSystemStream();
}

bool ZRStream::DetachFromStorage(bool flush)
{
    bool ok = true;
    if (m_pStream && flush && !(m_nMode & 2u))
    {
        try
        {
            Flush();
        }
        catch (const CException& e)
        {
            zr::ArchiveLog("Stream " + std::string(m_strName) + " of " +
                           std::string(m_strFileName) + " could not be written: " + e.what());
            ok = false;
        }
    }
    ReleaseSystemStream();
    m_pStorage = nullptr;
    return ok;
}

void ZRStream::ReleaseSystemStream()
{
    if (m_pStream)
        m_pStream->Release();
    m_pStream = nullptr;
    if (m_lpBufStart)
        m_lpBufCur = m_lpBufMax = IsStoring() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

void ZRStream::ThrowIfClosed() const
{
    if (!m_pStream)
        throw COleException(STG_E_REVERTED);
}

void ZRStream::WriteBuffer()
{
    const unsigned n = unsigned(m_lpBufCur - m_lpBufStart);
    m_lpBufCur = m_lpBufStart;
    if (n == 0)
        return;
    ULONG written = 0;
    const HRESULT hr = m_pStream->Write(m_lpBufStart, n, &written);
    if (FAILED(hr) || written != n)
    {
        const HRESULT code = FAILED(hr) ? hr : STG_E_WRITEFAULT;
        if (m_pStorage)
            m_pStorage->NoteFailure(code);
        throw COleException(code);
    }
}

unsigned ZRStream::ReadSystem(void* dst, unsigned n)
{
    unsigned got = 0;
    while (got < n)
    {
        ULONG read = 0;
        const HRESULT hr = m_pStream->Read(static_cast<uint8_t*>(dst) + got, n - got, &read);
        if (FAILED(hr))
            throw COleException(hr);
        if (read == 0)
            break;
        got += read;
    }
    m_nPosition += got;
    return got;
}

void ZRStream::WriteBuffered(const void* src, unsigned n)
{
    ThrowIfClosed();
    if (IsLoading())
        throw CArchiveException(CArchiveException::readOnly, std::string(m_strFileName));
    const uint8_t* from = static_cast<const uint8_t*>(src);
    const unsigned fits = std::min(n, unsigned(m_lpBufMax - m_lpBufCur));
    std::memcpy(m_lpBufCur, from, fits);
    m_lpBufCur += fits;
    from += fits;
    n -= fits;
    if (n == 0)
        return;
    WriteBuffer();
    const unsigned direct = n - n % m_nBufSize;
    if (direct)
    {
        ULONG written = 0;
        const HRESULT hr = m_pStream->Write(from, direct, &written);
        if (FAILED(hr) || written != direct)
        {
            const HRESULT code = FAILED(hr) ? hr : STG_E_WRITEFAULT;
            if (m_pStorage)
                m_pStorage->NoteFailure(code);
            throw COleException(code);
        }
        from += direct;
        n -= direct;
    }
    std::memcpy(m_lpBufCur, from, n);
    m_lpBufCur += n;
}

unsigned ZRStream::Read(void* dst, unsigned n)
{
    ThrowIfClosed();
    if (IsStoring())
        throw CArchiveException(CArchiveException::writeOnly, std::string(m_strFileName));
    uint8_t* to = static_cast<uint8_t*>(dst);
    unsigned copied = std::min(n, unsigned(m_lpBufMax - m_lpBufCur));
    std::memcpy(to, m_lpBufCur, copied);
    m_lpBufCur += copied;
    unsigned rest = n - copied;
    if (rest == 0)
        return n;
    if (rest <= m_nBufSize)
        return copied + ReadSystem(to + copied, rest);
    const unsigned direct = rest - rest % m_nBufSize;
    const unsigned got = ReadSystem(to + copied, direct);
    copied += got;
    if (got < direct)
        return copied;
    rest -= direct;
    if (rest)
    {
        const unsigned filled = ReadSystem(m_lpBufStart, m_nBufSize);
        m_lpBufCur = m_lpBufStart;
        m_lpBufMax = m_lpBufStart + filled;
        const unsigned take = std::min(rest, filled);
        std::memcpy(to + copied, m_lpBufCur, take);
        m_lpBufCur += take;
        copied += take;
    }
    return copied;
}

void ZRStream::FillBuffer(unsigned n)
{
    ThrowIfClosed();
    if (IsStoring())
        throw CArchiveException(CArchiveException::writeOnly, std::string(m_strFileName));
    const unsigned unread = unsigned(m_lpBufMax - m_lpBufCur);
    if (unread && m_lpBufCur != m_lpBufStart)
        std::memmove(m_lpBufStart, m_lpBufCur, unread);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + unread;
    const uint64_t wanted = uint64_t(unread) + n;
    if (wanted > unread && unread < m_nBufSize)
        m_lpBufMax += ReadSystem(m_lpBufMax, m_nBufSize - unread);
    if (uint64_t(m_lpBufMax - m_lpBufStart) < wanted)
        throw CArchiveException(CArchiveException::endOfFile, std::string(m_strFileName));
}

bool ZRStream::IsBufferEmpty() const
{
    return m_lpBufCur == m_lpBufMax;
}

uint64_t ZRStream::GetLength() const
{
    return IsLoading() ? m_nLength : 0;
}

uint64_t ZRStream::GetRemaining() const
{
    if (!IsLoading() || !m_pStream)
        return 0;
    const uint64_t unread = uint64_t(m_lpBufMax - m_lpBufCur);
    return m_nLength > m_nPosition ? m_nLength - m_nPosition + unread : unread;
}

void ZRStream::Flush()
{
    if (!m_pStream)
        return;
    if (IsStoring())
    {
        WriteBuffer();
        m_pStream->Commit(STGC_DEFAULT);
        return;
    }
    const unsigned unread = unsigned(m_lpBufMax - m_lpBufCur);
    if (unread)
    {
        LARGE_INTEGER move;
        move.QuadPart = -int64_t(unread);
        if (SUCCEEDED(m_pStream->Seek(move, STREAM_SEEK_CUR, nullptr)))
            m_nPosition -= unread;
    }
    m_lpBufCur = m_lpBufMax = m_lpBufStart + m_nBufSize;
}

void ZRStream::Close()
{
    if (!m_pStream)
        return;
    Flush();
    ReleaseSystemStream();
}

void ZRStream::Abort()
{
    ReleaseSystemStream();
    m_storeMap.clear();
    m_loadArray.clear();
    if (IsLoading())
        m_loadArray.push_back({nullptr, false});
    m_nMapCount = 1;
}

void ZRStream::MapObject(const ZRBaseObject* object)
{
    if (IsLoading())
    {
        m_loadArray.push_back({const_cast<ZRBaseObject*>(object), false});
        m_nMapCount = int(m_loadArray.size());
    }
    else
        m_storeMap[object] = uint32_t(m_nMapCount++);
}

void ZRStream::MapClass(const CRuntimeClass* pClass)
{
    if (IsLoading())
    {
        m_loadArray.push_back({const_cast<CRuntimeClass*>(pClass), true});
        m_nMapCount = int(m_loadArray.size());
    }
    else
        m_storeMap[pClass] = uint32_t(m_nMapCount++);
}

void ZRStream::CheckCount()
{
    if (m_nMapCount > kMaxTableCount)
        throw CArchiveException(CArchiveException::badIndex, std::string(m_strFileName));
}

uint32_t ZRStream::StoredNumber(const void* entry) const
{
    if (!entry)
        return 0;
    auto it = m_storeMap.find(entry);
    return it == m_storeMap.end() ? 0 : it->second;
}

ZRBaseObject* ZRStream::LoadedObject(uint32_t number) const
{
    if (number == 0 || number >= m_loadArray.size() || m_loadArray[number].isClass)
        return nullptr;
    return static_cast<ZRBaseObject*>(m_loadArray[number].pointer);
}

void ZRStream::ForgetLoaded(int count)
{
    if (IsLoading() && count >= 1 && size_t(count) < m_loadArray.size())
    {
        m_loadArray.resize(size_t(count));
        m_nMapCount = count;
    }
}

const CRuntimeClass* ZRStream::LoadedClass(uint32_t number) const
{
    if (number == 0 || number >= m_loadArray.size() || !m_loadArray[number].isClass)
        return nullptr;
    return static_cast<const CRuntimeClass*>(m_loadArray[number].pointer);
}

void ZRStream::SetStoreParams(unsigned hashSize, unsigned blockSize)
{
    m_nHashSize = hashSize;
    m_nGrowSize = blockSize;
    m_storeMap.reserve(hashSize);
}

void ZRStream::SetLoadParams(unsigned growBy)
{
    m_nGrowSize = growBy;
}

unsigned long ZRStream::AddRef()
{
    return ++m_nRefs;
}

unsigned long ZRStream::Release()
{
    if (m_nRefs == 0)
        return 0;
    if (--m_nRefs == 0)
    {
        delete this;
        return 0;
    }
    return m_nRefs;
}
