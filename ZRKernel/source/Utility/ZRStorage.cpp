// ZRStorage: opening the storages of a compound file, the streams in them by path, and closing.
#include "ZRStorage.h"

#include "CException.h"
#include "OleApi.h"
#include "ZRArchiveServices.h"
#include "ZRStream.h"

#include <exception>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

IMPLEMENT_DYNAMIC(ZRStorage, CObject)

bool ZRStorage::s_bCreateDirect = false;

namespace
{
constexpr unsigned kLoadShared = 9;
constexpr unsigned kCommitFailedText = 3213;

// Position of the first separator of a stream path, or -1.
int FindSeparator(const ZRString& path)
{
    return path.FindOneOf("\\/");
}

DWORD CreationFlags()
{
    return ZRStorage::IsCreationDirect() ? STGM_DIRECT : STGM_TRANSACTED;
}

void ShowCommitFailure(const ZRString& file, HRESULT hr)
{
    const std::string error = zr::StorageErrorText(hr);
    ZRString text(kCommitFailedText, file, error.c_str());
    if (text.IsEmpty())
        text.Format("%s could not be saved.\n%s", static_cast<const char*>(file), error.c_str());
    zr::ArchiveMessageBox(static_cast<const char*>(text), true);
}
} // namespace

ZRStorage::ZRStorage(const ZRString& file, unsigned mode, bool createNew)
    : m_strName(file), m_strFileName(file), m_nMode(mode), m_nUncaught(std::uncaught_exceptions())
{
    s_bCreateDirect =
        zr::ReadArchiveSetting("Velmora\\Settings\\VelmoraSave", "SaveModeDirect", 0) != 0;
    const std::string path = zr::ArchiveNativePath(file);
    HRESULT hr;
    if (IsLoading())
    {
        const DWORD share = mode == kLoadShared ? STGM_SHARE_DENY_WRITE : STGM_SHARE_EXCLUSIVE;
        hr = StgOpenStorage(path.c_str(), nullptr, STGM_READ | share, nullptr, 0, &m_pStorage);
    }
    else
    {
        // Always transacted: the file on disk is replaced as a whole when the root commits, so
        // an interrupted save leaves the previous file untouched.
        hr = STG_E_FILENOTFOUND;
        if (!createNew)
            hr = StgOpenStorage(path.c_str(), nullptr,
                                STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_TRANSACTED, nullptr, 0,
                                &m_pStorage);
        if (hr == STG_E_FILENOTFOUND)
        {
            struct stat st;
            const bool existed = ::lstat(path.c_str(), &st) == 0;
            STGOPTIONS options;
            options.usVersion = 1;
            options.ulSectorSize = 4096;
            hr = StgCreateStorageEx(
                path.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_TRANSACTED,
                STGFMT_DOCFILE, 0, &options, nullptr, &m_pStorage);
            if (SUCCEEDED(hr) && !existed)
                m_strCreatedPath = path;
        }
    }
    if (FAILED(hr))
    {
        m_pStorage = nullptr;
        m_bClosed = true;
        throw COleException(hr);
    }
}

ZRStorage::ZRStorage(const ZRString& name, ZRStorage* parent, unsigned mode, bool createNew)
    : m_strName(name), m_pParent(parent), m_nMode(mode), m_nUncaught(std::uncaught_exceptions())
{
    m_bClosed = true; // until it is open and registered
    if (!parent || !parent->m_pStorage)
        throw COleException(STG_E_REVERTED);
    m_strFileName = parent->GetFileName();
    IStorage* storage = parent->m_pStorage;
    HRESULT hr;
    if (IsLoading())
        hr = storage->OpenStorage(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                  &m_pStorage);
    else if (createNew)
        hr = storage->CreateStorage(
            name, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | CreationFlags(), 0, 0,
            &m_pStorage);
    else
    {
        hr = storage->OpenStorage(name, nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                  &m_pStorage);
        if (hr == STG_E_FILENOTFOUND)
            hr = storage->CreateStorage(
                name, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | CreationFlags(), 0, 0, &m_pStorage);
    }
    if (FAILED(hr))
    {
        m_pStorage = nullptr;
        m_pParent = nullptr;
        throw COleException(hr);
    }
    m_bClosed = false;
    parent->Add(name, this);
}

ZRStorage::~ZRStorage()
{
    if (m_bClosed)
        return;
    // A save that is cut short by an exception must not replace the previous file.
    if (!m_pParent && IsStoring() && std::uncaught_exceptions() > m_nUncaught)
        Abandon();
    else
        Close();
}

bool ZRStorage::Close()
{
    if (m_bClosed)
        return m_bCloseResult;
    m_bClosed = true;
    ZRStorage* parent = m_pParent;
    if (parent)
        parent->Remove(this);
    m_pParent = nullptr;

    bool ok = CloseChildren(true);
    if (IsStoring() && m_pStorage)
    {
        HRESULT hr = S_OK;
        if (m_bFlushFailed && !parent)
            hr = m_hrFailure ? m_hrFailure : STG_E_WRITEFAULT; // never commit a file with gaps
        else
            hr = m_pStorage->Commit(STGC_DEFAULT);
        if (FAILED(hr))
        {
            ok = false;
            ShowCommitFailure(parent ? ZRString() : m_strName, hr);
        }
        if (!ok && parent)
            parent->NoteFailure(FAILED(hr) ? hr : m_hrFailure);
    }
    if (m_bFlushFailed)
        ok = false;
    if (m_pStorage)
        m_pStorage->Release();
    m_pStorage = nullptr;
    m_bCloseResult = ok;
    if (!parent)
        RemoveUnsavedFile(ok);
    return ok;
}

void ZRStorage::RemoveUnsavedFile(bool saved)
{
    if (!saved && !m_strCreatedPath.empty())
        ::unlink(m_strCreatedPath.c_str());
    m_strCreatedPath.clear();
}

void ZRStorage::Abandon()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    if (m_pParent)
        m_pParent->Remove(this);
    m_pParent = nullptr;
    CloseChildren(false);
    // Released without a commit, a transacted storage drops its changes.
    if (m_pStorage)
        m_pStorage->Release();
    m_pStorage = nullptr;
    m_bCloseResult = false;
    RemoveUnsavedFile(false);
}

bool ZRStorage::CloseChildren(bool flush)
{
    bool ok = true;
    std::map<std::string, CObject*> children;
    children.swap(m_children);
    for (auto& entry : children)
    {
        CObject* child = entry.second;
        if (ZRStream* stream = dynamic_cast<ZRStream*>(child))
        {
            if (!stream->DetachFromStorage(flush))
            {
                ok = false;
                NoteFailure(STG_E_WRITEFAULT);
            }
            // A stream that is still held lives on, closed, until its holders release it.
            if (stream->GetRefCount() == 0)
                delete stream;
        }
        else if (ZRStorage* storage = dynamic_cast<ZRStorage*>(child))
        {
            storage->m_pParent = nullptr;
            if (flush)
            {
                if (!storage->Close())
                {
                    ok = false;
                    NoteFailure(storage->m_hrFailure ? storage->m_hrFailure : STG_E_WRITEFAULT);
                }
            }
            else
                storage->Abandon();
            delete storage;
        }
        else
            delete child; // entered by Add(): children belong to their storage
    }
    return ok;
}

void ZRStorage::NoteFailure(int32_t hr)
{
    m_bFlushFailed = true;
    if (!m_hrFailure)
        m_hrFailure = hr;
    if (m_pParent)
        m_pParent->NoteFailure(hr);
}

void ZRStorage::Remove(const CObject* child)
{
    for (auto it = m_children.begin(); it != m_children.end(); ++it)
        if (it->second == child)
        {
            m_children.erase(it);
            return;
        }
}

void ZRStorage::CommitUpToRoot()
{
    // The root is left out: its commit would write a half-finished file.
    for (ZRStorage* storage = this; storage && storage->m_pParent; storage = storage->m_pParent)
        if (storage->m_pStorage)
            storage->m_pStorage->Commit(STGC_DEFAULT);
}

const ZRString& ZRStorage::GetFileName() const
{
    return m_strFileName;
}

CObject* ZRStorage::Find(const ZRString& name) const
{
    auto it = m_children.find(std::string(static_cast<const char*>(name), name.GetLength()));
    return it == m_children.end() ? nullptr : it->second;
}

void ZRStorage::Add(const ZRString& name, CObject* child)
{
    m_children[std::string(static_cast<const char*>(name), name.GetLength())] = child;
}

ZRStorage* ZRStorage::BeginStg(const ZRString& name, unsigned)
{
    if (CObject* found = Find(name))
        return dynamic_cast<ZRStorage*>(found);
    return new ZRStorage(name, this, m_nMode, false);
}

bool ZRStorage::EndStg(const ZRString& name)
{
    ZRStorage* storage = dynamic_cast<ZRStorage*>(Find(name));
    if (!storage || storage->GetCount() != 0)
        return false;
    delete storage;
    return true;
}

ZRStream* ZRStorage::BeginStream(const ZRString& path, unsigned mode)
{
    const int sep = FindSeparator(path);
    if (sep < 0)
    {
        ZRStream* stream;
        if (CObject* found = Find(path))
        {
            stream = dynamic_cast<ZRStream*>(found);
            if (!stream)
                return nullptr;
        }
        else
            stream = new ZRStream(path, this, mode);
        stream->AddRef();
        return stream;
    }
    if (sep == 0)
        return BeginStream(path.Mid(1), mode);
    const ZRString first = path.Left(sep);
    const bool wasOpen = Find(first) != nullptr;
    ZRStorage* storage = BeginStg(first, mode);
    if (!storage)
        return nullptr;
    // A sub-storage opened only on the way to a stream that cannot be had is closed again, so
    // a failed call leaves nothing open behind it.
    ZRStream* stream = nullptr;
    try
    {
        stream = storage->BeginStream(path.Mid(sep + 1), mode);
    }
    catch (...)
    {
        if (!wasOpen)
            EndStg(first);
        throw;
    }
    if (!stream && !wasOpen)
        EndStg(first);
    return stream;
}

void ZRStorage::EndStream(const ZRString& path)
{
    const int sep = FindSeparator(path);
    if (sep < 0)
    {
        if (ZRStream* stream = dynamic_cast<ZRStream*>(Find(path)))
            stream->Release();
        return;
    }
    if (sep == 0)
    {
        EndStream(path.Mid(1));
        return;
    }
    const ZRString first = path.Left(sep);
    ZRStorage* storage = dynamic_cast<ZRStorage*>(Find(first));
    if (!storage)
        return;
    storage->EndStream(path.Mid(sep + 1));
    EndStg(first);
}

void ZRStorage::DeleteStream(const ZRString& path)
{
    const int sep = FindSeparator(path);
    if (sep < 0)
    {
        if (ZRStream* stream = dynamic_cast<ZRStream*>(Find(path)))
        {
            if (stream->Release() != 0)
            {
                // Others still hold it: their stream is closed (its bytes go with the element).
                stream->DetachFromStorage(false);
                Remove(stream);
            }
        }
        if (!m_pStorage)
            throw COleException(STG_E_REVERTED);
        const HRESULT hr = m_pStorage->DestroyElement(path);
        if (FAILED(hr) && hr != STG_E_FILENOTFOUND)
            throw COleException(hr);
        return;
    }
    if (sep == 0)
    {
        DeleteStream(path.Mid(1));
        return;
    }
    ZRStorage* storage = BeginStg(path.Left(sep), m_nMode);
    if (storage)
        storage->DeleteStream(path.Mid(sep + 1));
}
