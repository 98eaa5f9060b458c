// Path helpers shared by the material and catalogue sources: keys that compare paths without
// regard to case, resolved paths and containment, companion files.
#pragma once

#include "ZRFileString.h"
#include "ZRFileSystem.h"
#include "ZRString.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace zr::matpath
{
// The key under which paths compare (zr::PathKey): either separator, letter case folded.
inline std::string FoldKey(const ZRString& path)
{
    return zr::PathKey(path.GetString());
}

// The path resolved as far as it exists, symbolic links followed; empty when it cannot be.
inline std::filesystem::path Resolved(const ZRString& path)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(
        std::filesystem::path(zr::NativePath(path.GetString())), ec);
    return ec ? std::filesystem::path() : p;
}

// Whether file lies below folder (both resolved); a folder is not inside itself.
inline bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    if (file.empty() || folder.empty())
        return false;
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f)
        if (f == file.end() || *f != *d)
            return false;
    return f != file.end();
}

// Whether the file and the folder, their links followed, are the same or the file lies inside
// the folder: the test before anything that a catalogue names is deleted or written, so that
// nothing outside the catalogue's folder is reached through a link.
inline bool IsWithinResolved(const ZRString& file, const ZRString& folder)
{
    const std::filesystem::path f = Resolved(file);
    const std::filesystem::path d = Resolved(folder.IsEmpty() ? ZRString(".") : folder);
    return !f.empty() && (f == d || IsInside(f, d));
}

// The folder of a catalogue file ("." for a name without folder).
inline ZRString CatalogueFolder(const ZRString& parPath)
{
    const ZRString folder = ZRFileString(parPath).GetDrivePath();
    return folder.IsEmpty() ? ZRString(".") : folder;
}

// The path with another extension ("tex", "prv" ...).
inline ZRString Companion(const ZRString& path, const char* ext)
{
    ZRFileString companion(path);
    companion.SetExt(ext);
    return companion;
}
} // namespace zr::matpath
