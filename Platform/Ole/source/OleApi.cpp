// Opening and creating compound files: the entry points that hand out root storages.
#include "OleApi.h"

#include "CfbDocument.h"
#include "CfbFormat.h"
#include "CfbStorage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <unistd.h>

using namespace zr::cfb;

namespace
{

HRESULT CheckRootMode(DWORD mode)
{
    if ((mode & 3) == 3 || (mode & 0x70) > STGM_SHARE_DENY_NONE)
        return STG_E_INVALIDFLAG;
    return S_OK;
}

HRESULT CreateRoot(const char* name, DWORD mode, unsigned shift, IStorage** out)
{
    if (!out)
        return STG_E_INVALIDPOINTER;
    *out = nullptr;
    if (!name || !*name)
        return STG_E_INVALIDNAME;
    HRESULT hr = CheckRootMode(mode);
    if (FAILED(hr))
        return hr;
    if ((mode & 3) == STGM_READ || (mode & (STGM_CONVERT | STGM_DELETEONRELEASE)))
        return STG_E_INVALIDFLAG;
    try
    {
        std::shared_ptr<CfbDocument> doc;
        std::shared_ptr<CfbNode> root;
        hr = CfbDocument::Create(name, mode, shift, doc, root);
        if (FAILED(hr))
            return hr;
        *out = new CfbStorage(doc, root, nullptr, mode, true, 0);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

} // namespace

HRESULT StgCreateDocfile(const char* pwcsName, DWORD grfMode, DWORD, IStorage** ppstgOpen)
{
    return CreateRoot(pwcsName, grfMode, 9, ppstgOpen);
}

HRESULT StgCreateStorageEx(const char* pwcsName, DWORD grfMode, DWORD stgfmt, DWORD,
                           STGOPTIONS* pStgOptions, void*, IStorage** ppstgOpen)
{
    if (stgfmt != STGFMT_DOCFILE && stgfmt != STGFMT_STORAGE)
        return STG_E_INVALIDPARAMETER;
    unsigned shift = 9;
    if (pStgOptions)
    {
        if (pStgOptions->ulSectorSize == 4096)
            shift = 12;
        else if (pStgOptions->ulSectorSize != 512)
            return STG_E_INVALIDPARAMETER;
    }
    return CreateRoot(pwcsName, grfMode, shift, ppstgOpen);
}

HRESULT StgOpenStorage(const char* pwcsName, IStorage* pstgPriority, DWORD grfMode, SNB snbExclude,
                       DWORD, IStorage** ppstgOpen)
{
    if (!ppstgOpen)
        return STG_E_INVALIDPOINTER;
    *ppstgOpen = nullptr;
    if (!pwcsName || !*pwcsName)
        return STG_E_INVALIDNAME;
    if (pstgPriority || snbExclude)
        return STG_E_INVALIDFUNCTION;
    HRESULT hr = CheckRootMode(grfMode);
    if (FAILED(hr))
        return hr;
    if (grfMode & (STGM_CREATE | STGM_CONVERT | STGM_DELETEONRELEASE))
        return STG_E_INVALIDFLAG;
    try
    {
        std::shared_ptr<CfbDocument> doc;
        std::shared_ptr<CfbNode> root;
        hr = CfbDocument::Open(pwcsName, grfMode, doc, root);
        if (FAILED(hr))
            return hr;
        *ppstgOpen = new CfbStorage(doc, root, nullptr, grfMode, true, 0);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT StgIsStorageFile(const char* pwcsName)
{
    if (!pwcsName || !*pwcsName)
        return STG_E_INVALIDNAME;
    int fd = ::open(pwcsName, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ErrnoResult(errno, STG_E_READFAULT);
    CfbFd handle(fd);
    uint8_t head[8] = {};
    ssize_t got = ::pread(fd, head, sizeof head, 0);
    if (got < 0)
        return STG_E_READFAULT;
    return (got == sizeof head && std::memcmp(head, kSignature, 8) == 0) ? S_OK : S_FALSE;
}
