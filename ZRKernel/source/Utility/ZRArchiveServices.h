// What the storage, stream and archive classes need from the rest of the kernel: settings,
// the log, message boxes, file-system paths and the texts of storage errors.
#pragma once

#include "ZRKernelExport.h"

#include <cstdint>
#include <string>

class ZRString;

namespace zr
{
// A 32-bit setting below the settings base key; a missing value is written back with `def`.
ZRKERNEL_API uint32_t ReadArchiveSetting(const char* key, const char* valueName, uint32_t def);

// One line for the log file at its error level.
ZRKERNEL_API void ArchiveLog(const std::string& line);

// Shows a plain message box, or one with an exclamation icon.
ZRKERNEL_API void ArchiveMessageBox(const std::string& text, bool exclamation);

// The file-system form of a stored path (separators, drive letters and letter case resolved).
ZRKERNEL_API std::string ArchiveNativePath(const ZRString& path);

// The system's text for a storage result code, without a line end; "IDispatch error #%d" or
// "Unknown error 0x%0lX" for codes it has no text for.
ZRKERNEL_API std::string StorageErrorText(int32_t hr);
} // namespace zr
