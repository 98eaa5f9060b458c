// Access files (Jet 3, Jet 4, ACE 12) read through mdbtools' libmdb into an SQLite copy kept in
// the cache folder, and the file-format test that tells them from SQLite files.
#pragma once

#include "PlatformDbExport.h"

#include <functional>
#include <string>

namespace zr::dao
{

enum class FileFormat
{
    Unknown,
    SQLite,
    Access
};

// The format that a file's first bytes announce (the SQLite header, or the Jet or ACE
// signature); Unknown for anything else, an unreadable or a missing file.
PLATFORM_DB_API FileFormat SniffFormat(const std::string& path);

// Where copies of Access files go: a function giving the cache folder (the kernel installs
// its own cache path); without one, $XDG_CACHE_HOME/TavrimoCAD. Copies lie in the folder
// "AccessCopies" below it.
PLATFORM_DB_API void SetCacheFolderProvider(std::function<std::string()> provider);
PLATFORM_DB_API std::string AccessCopyFolder();

// The SQLite copy of an Access file, imported when there is no copy for the file's path, size
// and modification time yet. The import takes every user table with its rows; texts become
// UTF-8, dates OLE date numbers, and the declared column types keep DAO's types, text sizes
// and zero-length rules. It runs in a child process, so that a damaged file cannot bring the
// program down; the copy is written beside its place and renamed, and nothing is left behind
// when the import fails. Raises the database exception when the file cannot be read whole.
PLATFORM_DB_API std::string AccessCopy(const std::string& path);

// How many imports this process has run (copies found in the cache do not count).
PLATFORM_DB_API long AccessImportCount();

} // namespace zr::dao
