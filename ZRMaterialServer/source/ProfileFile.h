// zr::ProfileFile, a settings file of sections and "key=value" lines such as a catalogue
// folder's "info.ini".
#pragma once

#include "ZRMaterialServerExport.h"
#include "ZRString.h"

#include <string>
#include <vector>

namespace zr
{
// Section and key names compare without regard to case; values are text (trimmed, one pair of
// surrounding double quotes removed). Lines that are neither keep their place on a save.
class ZRMATERIALSERVER_API ProfileFile
{
public:
    // Reads the file (found without regard to case); false, with nothing read, when it
    // cannot be read.
    bool Load(const ZRString& path);
    // Writes the lines beside the file and renames them over it; false when that fails.
    bool Save(const ZRString& path) const;

    // The value of the key in the section; `def` when either is missing.
    ZRString GetString(const ZRString& section, const ZRString& key, const ZRString& def) const;
    // Replaces the key's value, or adds the key at the end of the section, or the section with
    // the key at the end of the file.
    void SetString(const ZRString& section, const ZRString& key, const ZRString& value);

    // One value read from the file at the path.
    static ZRString Read(const ZRString& path, const ZRString& section, const ZRString& key,
                         const ZRString& def);
    // One value written into the file at the path, which is made when missing.
    static bool Write(const ZRString& path, const ZRString& section, const ZRString& key,
                      const ZRString& value);

private:
    // The index of the section's header line, or -1.
    int FindSection(const std::string& folded) const;

    std::vector<std::string> m_aLines;
};
} // namespace zr
