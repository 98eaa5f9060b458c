// Cleaning the cache folder: plain files older than ten days, never outside the folder.
#include "CleanCacheFolder.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
constexpr long kMaxAgeDays = 10;
constexpr long kSecondsPerDay = 86400;

// The root and the home folder are never a cache folder, whatever the setting says.
bool IsProtected(const fs::path& folder)
{
    std::error_code ec;
    const fs::path real = fs::canonical(folder, ec);
    if (ec || real == real.root_path())
        return true;
    if (const char* home = std::getenv("HOME"); home && *home)
    {
        const fs::path homeReal = fs::canonical(home, ec);
        if (!ec && real == homeReal)
            return true;
    }
    return false;
}
} // namespace

int CleanCacheFolder(const ZRString& folder, std::time_t now)
{
    if (folder.IsEmpty())
        return 0;
    const fs::path dir(std::string(folder.GetString()));
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(dir, ec);
    if (ec || !fs::is_directory(status) || IsProtected(dir))
        return 0;
    int deleted = 0;
    for (const auto& entry : fs::directory_iterator(dir, ec))
    {
        struct stat st{};
        if (lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const long days = static_cast<long>(now - st.st_mtime) / kSecondsPerDay;
        std::error_code removeError;
        if (days > kMaxAgeDays && fs::remove(entry.path(), removeError))
            ++deleted;
    }
    return deleted;
}
