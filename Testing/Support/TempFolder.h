// A private folder for one test under $TMPDIR, removed with its content when the test ends.
#pragma once

#include <string>

namespace zr::test
{

// Made with mkdtemp in the system's temporary folder ($TMPDIR, else the system default) and
// removed with everything in it by the destructor, so also when the test fails or throws.
class TempFolder
{
public:
    explicit TempFolder(const std::string& prefix = "zrtest");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // The path of an entry of the folder.
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

} // namespace zr::test
