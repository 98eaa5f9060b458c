// A private folder for one test under $TMPDIR, removed with its content when the test ends.
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace zr::test
{

TempFolder::TempFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace zr::test
