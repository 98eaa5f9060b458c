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
        {E_OUTOFMEMORY, "Not enough memory."},
        {E_INVALIDARG, "An argument is not valid."},
        {E_FAIL, "The operation failed."},
        {STG_E_INVALIDFUNCTION, "The storage cannot do this."},
        {STG_E_FILENOTFOUND, "The file or element does not exist."},
        {STG_E_PATHNOTFOUND, "The folder does not exist."},
        {STG_E_TOOMANYOPENFILES, "Too many files are open."},
        {STG_E_ACCESSDENIED, "Access is denied."},
        {STG_E_INSUFFICIENTMEMORY, "Not enough memory for the storage."},
        {STG_E_DISKISWRITEPROTECTED, "The medium is write-protected."},
        {STG_E_WRITEFAULT, "The file could not be written."},
        {STG_E_READFAULT, "The file could not be read."},
        {STG_E_SHAREVIOLATION, "The file is in use by another program."},
        {STG_E_LOCKVIOLATION, "The file is locked."},
        {STG_E_FILEALREADYEXISTS, "The file exists already or is not a compound file."},
        {STG_E_MEDIUMFULL, "There is not enough space on the medium."},
        {STG_E_INVALIDHEADER, "The file is not a valid compound file."},
        {STG_E_INVALIDNAME, "The name is not valid."},
        {STG_E_REVERTED, "The element was closed or discarded."},
        {STG_E_CANTSAVE, "The file cannot be saved."},
        {STG_E_DOCFILECORRUPT, "The compound file is damaged."},
        {STG_E_DOCFILETOOLARGE, "The file is too large for its format."},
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
