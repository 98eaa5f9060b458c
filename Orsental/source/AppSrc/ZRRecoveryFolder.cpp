// The recovery folder: unique copy names per document, listing and moving failed copies aside.
#include "ZRRecoveryFolder.h"

#include "CfxFile.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
// The title as a file name: no folder, no extension, no characters a name cannot hold.
std::string BaseName(const ZRString& title)
{
    std::string name = fs::path(std::string(title.GetString())).filename().string();
    const size_t slash = name.find_last_of("\\");
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return std::string_view(":*?\"<>|").find(c) != std::string_view::npos; },
        '_');
    if (name.empty() || name == "." || name == "..")
        name = "Untitled";
    return name;
}

// "name.ext", "name (2).ext" ... : the first that is free in the folder and not taken.
template <class Taken>
std::string FreeName(const fs::path& folder, const std::string& stem, const std::string& ext,
                     Taken taken)
{
    for (int n = 1;; ++n)
    {
        const std::string name = n == 1 ? stem + ext : stem + " (" + std::to_string(n) + ")" + ext;
        const fs::path candidate = folder / name;
        std::error_code ec;
        if (!taken(candidate.string()) && !fs::exists(fs::symlink_status(candidate, ec)))
            return candidate.string();
    }
}
} // namespace

ZRRecoveryFolder::ZRRecoveryFolder() : ZRRecoveryFolder(CfxAddLastSlash(CfxGetCachePath()) + "Recovery")
{
}

ZRRecoveryFolder::ZRRecoveryFolder(const ZRString& folder) : m_folder(folder)
{
}

ZRString ZRRecoveryFolder::CopyPathFor(uint64_t documentId, const ZRString& title)
{
    const auto known = m_names.find(documentId);
    if (known != m_names.end())
        return known->second;
    std::error_code ec;
    const fs::path folder(std::string(m_folder.GetString()));
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec))
        return ZRString();
    const std::string path =
        FreeName(folder, BaseName(title), ".t3d", [this](const std::string& candidate) {
            return std::any_of(m_names.begin(), m_names.end(), [&](const auto& entry) {
                return strcasecmp(entry.second.GetString(), candidate.c_str()) == 0;
            });
        });
    return m_names[documentId] = ZRString(path.c_str());
}

void ZRRecoveryFolder::Drop(uint64_t documentId)
{
    const auto known = m_names.find(documentId);
    if (known == m_names.end())
        return;
    std::error_code ec;
    fs::remove(fs::path(std::string(known->second.GetString())), ec);
    m_names.erase(known);
}

std::vector<ZRString> ZRRecoveryFolder::Copies() const
{
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(std::string(m_folder.GetString()), ec))
    {
        const fs::path& p = entry.path();
        if (entry.is_regular_file(ec) && !entry.is_symlink(ec) &&
            strcasecmp(p.extension().c_str(), ".t3d") == 0)
            found.push_back(p.string());
    }
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        const int c = strcasecmp(a.c_str(), b.c_str());
        return c != 0 ? c < 0 : a < b;
    });
    std::vector<ZRString> copies;
    for (const std::string& p : found)
        copies.emplace_back(p.c_str());
    return copies;
}

ZRString ZRRecoveryFolder::MoveAside(const ZRString& copy) const
{
    std::error_code ec;
    const fs::path source(std::string(copy.GetString()));
    const fs::path failed = fs::path(std::string(m_folder.GetString())) / "Failed";
    fs::create_directories(failed, ec);
    const std::string target =
        FreeName(failed, source.stem().string(), source.extension().string(),
                 [](const std::string&) { return false; });
    fs::rename(source, target, ec);
    return ec ? ZRString() : ZRString(target.c_str());
}
