// Where stored Windows paths meet the Linux file system: separators, drive letters, case, and
// the file attributes that the file functions test and change.
#pragma once

#include "PlatformWin32Export.h"
#include "ZRWinError.h"

#include <string>
#include <string_view>

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)

// The attributes of a file or folder (symbolic links followed): FILE_ATTRIBUTE_DIRECTORY for a
// folder, FILE_ATTRIBUTE_READONLY when the owner may not write it, FILE_ATTRIBUTE_HIDDEN for a
// name beginning with a dot or listed in its folder's ".hidden" file (one name a line, the
// desktop's convention), FILE_ATTRIBUTE_NORMAL for a file with none of these.
// INVALID_FILE_ATTRIBUTES (and the last error) when it cannot be read.
PLATFORM_WIN32_API DWORD GetFileAttributes(const char* path);
// Applies the read-only bit (clears every write permission, or gives the owner write
// permission back) and the hidden bit (adds or removes the name's line in its folder's
// ".hidden"; a name beginning with a dot stays hidden); the other bits are ignored.
PLATFORM_WIN32_API BOOL SetFileAttributes(const char* path, DWORD attributes);

namespace zr
{
// The file-system form of a path as the program stores it: backslashes become slashes, a
// drive letter ("C:") is dropped, repeated separators collapse, and each component that
// exists is found without regard to case ("Dat\Logs" finds an existing "dat/logs"). From
// the first component that does not exist on, the rest is kept as written.
PLATFORM_WIN32_API std::string NativePath(std::string_view path);

// Names compared without regard to case: ASCII and Latin-1 letters (UTF-8) in lower case.
PLATFORM_WIN32_API std::string FoldCase(std::string_view name);

// The key under which stored paths compare, the one rule for every comparison and index of
// paths: NativePath's spelling (either separator, no drive letter, no repeated or trailing
// separator) with every name folded (FoldCase), found without looking at the disk. Two paths
// with the same key name the same entry wherever NativePath finds one.
PLATFORM_WIN32_API std::string PathKey(std::string_view path);
// When path is root or lies below it by PathKey's rule, the number of bytes of path that spell
// root (what follows, if anything, begins with a separator); -1 otherwise and for an empty
// root.
PLATFORM_WIN32_API long PathPrefixLength(std::string_view path, std::string_view root);

// The full path of the running program's file (its folder: ProgramFolder, WinModules.h).
PLATFORM_WIN32_API std::string ProgramPath();
} // namespace zr
