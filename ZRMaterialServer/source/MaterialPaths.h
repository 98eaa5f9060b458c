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

// The path with another extension ("tex", "prv" ...).
inline ZRString Companion(const ZRString& path, const char* ext)
{
    ZRFileString companion(path);
    companion.SetExt(ext);
    return companion;
}
} // namespace zr::matpath
