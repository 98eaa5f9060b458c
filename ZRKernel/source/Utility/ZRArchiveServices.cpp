// Settings, log, message boxes, paths and error texts for the storage and archive classes.
#include "ZRArchiveServices.h"

#include "AfxMessageBox.h"
#include "OleTypes.h"
#include "PlatformLog.h"
#include "RegistryInfo.h"
#include "ZRFileSystem.h"
#include "ZRString.h"

#include <cstdio>

namespace zr
{
uint32_t ReadArchiveSetting(const char* key, const char* valueName, uint32_t def)
{
    unsigned long value = def;
    RegistryInfo().GetValue(key, valueName, value, static_cast<unsigned long>(def), true);
    return uint32_t(value);
}

void ArchiveLog(const std::string& line)
{
    PlatformLog(line);
}

void ArchiveMessageBox(const std::string& text, bool exclamation)
{
    AfxMessageBox(text.c_str(), exclamation ? MB_ICONWARNING : MB_OK);
}

std::string ArchiveNativePath(const ZRString& path)
{
    return NativePath(std::string_view(path, size_t(path.GetLength())));
}

std::string StorageErrorText(int32_t hr)
{
    struct Text
    {
        HRESULT hr;
        const char* text;
    };
    static const Text texts[] = {
        {E_OUTOFMEMORY, "Not enough memory resources are available to complete this operation."},
        {E_INVALIDARG, "The parameter is incorrect."},
        {E_FAIL, "Unspecified error"},
        {STG_E_INVALIDFUNCTION, "Unable to perform requested operation."},
        {STG_E_FILENOTFOUND, "%1 could not be found."},
        {STG_E_PATHNOTFOUND, "The path %1 could not be found."},
        {STG_E_TOOMANYOPENFILES, "There are insufficient resources to open another file."},
        {STG_E_ACCESSDENIED, "Access Denied."},
        {STG_E_INSUFFICIENTMEMORY, "There is insufficient memory available to complete operation."},
        {STG_E_DISKISWRITEPROTECTED, "Disk is write-protected."},
        {STG_E_WRITEFAULT, "A disk error occurred during a write operation."},
        {STG_E_READFAULT, "A disk error occurred during a read operation."},
        {STG_E_SHAREVIOLATION, "A share violation has occurred."},
        {STG_E_LOCKVIOLATION, "A lock violation has occurred."},
        {STG_E_FILEALREADYEXISTS, "%1 already exists."},
        {STG_E_MEDIUMFULL, "There is insufficient disk space to complete operation."},
        {STG_E_INVALIDHEADER, "The file %1 is not a valid compound file."},
        {STG_E_INVALIDNAME, "The name %1 is not valid."},
        {STG_E_REVERTED, "The object has been invalidated by a revert operation above it in the "
                         "transaction tree."},
        {STG_E_CANTSAVE, "Can't save."},
        {STG_E_DOCFILECORRUPT, "The compound file %1 was produced with an incompatible version "
                               "of storage."},
    };
    for (const Text& t : texts)
        if (t.hr == hr)
            return t.text;
    char buffer[64];
    const uint32_t code = static_cast<uint32_t>(hr);
    // Interface-specific codes from 0x80040200 on are numbered from there, as the framework's
    // error object does.
    if (code >= 0x80040200u && code <= 0x8004FFFFu)
        std::snprintf(buffer, sizeof buffer, "IDispatch error #%d", int(code - 0x80040200u));
    else
        std::snprintf(buffer, sizeof buffer, "Unknown error 0x%0lX",
                      static_cast<unsigned long>(code));
    return buffer;
}
} // namespace zr
