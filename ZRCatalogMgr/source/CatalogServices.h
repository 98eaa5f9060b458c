// The small services the catalogue classes share: upper-case keys, the messages they show,
// the report of a failed archive, folder listings and the way to the application's manager.
#pragma once

#include "ZRCatalogMgrExport.h"
#include "ZRString.h"

#include <exception>
#include <string>
#include <vector>

class ZRCatalogMgr;

namespace zr
{
// Archive and stream modes of the catalogue files: reading with other readers allowed, and
// writing (the file is replaced as a whole once complete).
inline constexpr unsigned CatalogReadMode = 9;
inline constexpr unsigned CatalogWriteMode = 0;

// The key a name is filed under: the name in upper case.
std::string CatalogKey(const ZRString& name);
// The name in upper case, as family groups, families and index names are filed.
ZRString UpperCase(const ZRString& name);

// Whether the stored path names an existing plain file (found without regard to case).
bool IsPlainFile(const ZRString& path);

// Shows the text of the string resource (formatted with one "%s" argument when given) in a
// message box of the given style and returns the answer; `fallback` is the text when no
// resource holds the number.
int ShowCatalogMessage(unsigned textId, const char* fallback, unsigned style,
                       const char* argument = nullptr);

// A failure of an archive (or of anything below it) during a catalogue operation: logged, and
// shown to the user when `show` is true.
void ReportCatalogFailure(const std::exception& failure, const ZRString& file, bool show);

// One entry of a folder listing.
struct CatalogFolderEntry
{
    std::string name;
    bool folder = false;
};

// The entries of the folder at the stored path (found without regard to case), sorted by name
// byte by byte, without "." and "..". Empty when the folder cannot be read.
std::vector<CatalogFolderEntry> ListCatalogFolder(const ZRString& path);

// The application's catalogue manager; null without an application or manager.
ZRCATALOGMGR_API ZRCatalogMgr* ApplicationCatalogMgr();
} // namespace zr
