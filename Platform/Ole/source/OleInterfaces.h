// The structured-storage interfaces: reference-counted storages, streams and enumerators.
//
// Names are UTF-8; they are stored as UTF-16 and compared without regard to case.
//
// Lifetime rule: every object starts with one reference held by whoever received it and is
// destroyed when Release() drops the count to 0. An object never dangles: each keeps alive
// what it needs (the file, the element data). But an element opened from a storage is only
// usable while that storage is: when the storage's last reference goes, when the storage is
// reverted, or when the element is destroyed through its parent, every element opened below
// it turns "reverted": all its calls except AddRef/Release then fail with STG_E_REVERTED.
// Releasing the root storage of a file opened for writing in direct mode writes the file
// first (see OleApi.h); elements still open then lose what they write afterwards.
#pragma once

#include "OleTypes.h"

class IUnknown
{
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

class IStream : public IUnknown
{
public:
    // Reads up to cb bytes at the seek position; fewer (with S_OK) only at the end.
    virtual HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) = 0;
    // Writes cb bytes at the seek position, growing the stream (a gap reads as zeros).
    virtual HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) = 0;
    // Moves the position relative to STREAM_SEEK_SET/CUR/END; beyond the end is allowed,
    // before the start gives STG_E_INVALIDFUNCTION.
    virtual HRESULT Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin,
                         ULARGE_INTEGER* plibNewPosition) = 0;
    virtual HRESULT SetSize(ULARGE_INTEGER libNewSize) = 0;
    // Copies up to cb bytes from this position to the other stream's position.
    virtual HRESULT CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                           ULARGE_INTEGER* pcbWritten) = 0;
    // Streams have no transaction of their own: both succeed and do nothing.
    virtual HRESULT Commit(DWORD grfCommitFlags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT Stat(STATSTG* pstatstg, DWORD grfStatFlag) = 0;
    // A second object on the same element with its own seek position (same position at first).
    virtual HRESULT Clone(IStream** ppstm) = 0;
};

class IEnumSTATSTG : public IUnknown
{
public:
    // Hands out up to celt records; S_FALSE when fewer were left.
    virtual HRESULT Next(ULONG celt, STATSTG* rgelt, ULONG* pceltFetched) = 0;
    virtual HRESULT Skip(ULONG celt) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumSTATSTG** ppenum) = 0;
};

class IStorage : public IUnknown
{
public:
    // Elements are opened with STGM_SHARE_EXCLUSIVE (anything else: STG_E_INVALIDFLAG) and
    // an element that is already open cannot be opened again (STG_E_ACCESSDENIED).
    // STGM_CREATE replaces an existing element; without it an existing name gives
    // STG_E_FILEALREADYEXISTS. Streams cannot be transacted (STG_E_INVALIDFUNCTION).
    virtual HRESULT CreateStream(const char* pwcsName, DWORD grfMode, DWORD reserved1,
                                 DWORD reserved2, IStream** ppstm) = 0;
    virtual HRESULT OpenStream(const char* pwcsName, void* reserved1, DWORD grfMode,
                               DWORD reserved2, IStream** ppstm) = 0;
    virtual HRESULT CreateStorage(const char* pwcsName, DWORD grfMode, DWORD reserved1,
                                  DWORD reserved2, IStorage** ppstg) = 0;
    // pstgPriority and snbExclude must be null.
    virtual HRESULT OpenStorage(const char* pwcsName, IStorage* pstgPriority, DWORD grfMode,
                                SNB snbExclude, DWORD reserved, IStorage** ppstg) = 0;
    // Copies every element (except the names in snbExclude) into pstgDest, replacing
    // elements of the same name there; sub-storages are merged recursively. ciidExclude
    // must be 0.
    virtual HRESULT CopyTo(DWORD ciidExclude, const IID* rgiidExclude, SNB snbExclude,
                           IStorage* pstgDest) = 0;
    // An open element that is destroyed turns reverted.
    virtual HRESULT DestroyElement(const char* pwcsName) = 0;
    // STG_E_ACCESSDENIED when the new name is taken or the element is open.
    virtual HRESULT RenameElement(const char* pwcsOldName, const char* pwcsNewName) = 0;
    // Enumerates a snapshot of the elements in the directory order of the format (shorter
    // names first, then by upper-case comparison); the order is stable.
    virtual HRESULT EnumElements(DWORD reserved1, void* reserved2, DWORD reserved3,
                                 IEnumSTATSTG** ppenum) = 0;
    // Transacted: hands the changes to the parent (the file, for the root). Direct: the
    // root writes the file; a sub-storage has nothing to do.
    virtual HRESULT Commit(DWORD grfCommitFlags) = 0;
    // Transacted: drops the changes since the last commit; elements opened below turn
    // reverted. Direct: does nothing.
    virtual HRESULT Revert() = 0;
    virtual HRESULT SetClass(REFCLSID clsid) = 0;
    // The root storage's name is its file path.
    virtual HRESULT Stat(STATSTG* pstatstg, DWORD grfStatFlag) = 0;
};
