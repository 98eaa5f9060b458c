// Helpers of the database tests: a private temporary folder that also takes the copies of
// Access files, the Access test files, and running a program with its output.
#pragma once

#include <string>
#include <vector>

namespace zr::dbtest
{

// A folder made for one test (and the cache folder of Access copies while it lives); removed
// with everything in it afterwards.
class DbTempFolder
{
public:
    DbTempFolder();
    ~DbTempFolder();
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    const std::string& Path() const { return m_path; }
    // The files in the Access copy folder.
    std::vector<std::string> CachedCopies() const;

private:
    std::string m_path;
};

// Copies an Access test file into the folder (the shared files are read-only).
std::string CopyAccessFixture(const DbTempFolder& folder, const std::string& name);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
// Runs a program (no shell) and gives its standard output; false when it cannot run or fails.
bool RunForOutput(const std::vector<std::string>& argv, std::string& output);
// Records of CSV text as mdb-export writes it (quoted fields with doubled quotes).
std::vector<std::vector<std::string>> ParseCsv(const std::string& text);

} // namespace zr::dbtest
