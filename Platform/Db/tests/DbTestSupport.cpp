// Helpers of the database tests.
#include "DbTestSupport.h"

#include "AccessImport.h"
#include "CrossCheck.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zr::dbtest
{

DbTempFolder::DbTempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "zr-dbtest-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
    std::string cache = m_path + "/cache";
    zr::dao::SetCacheFolderProvider([cache] { return cache; });
}

DbTempFolder::~DbTempFolder()
{
    zr::dao::SetCacheFolderProvider(nullptr);
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

std::vector<std::string> DbTempFolder::CachedCopies() const
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(zr::dao::AccessCopyFolder(), ec))
        names.push_back(item.path().filename().string());
    return names;
}

std::string CopyAccessFixture(const DbTempFolder& folder, const std::string& name)
{
    std::string target = folder.File(name);
    fs::copy_file(fs::path(ZR_ACCESS_FIXTURES) / name, target,
                  fs::copy_options::overwrite_existing);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    return target;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool RunForOutput(const std::vector<std::string>& argv, std::string& output)
{
    // The mdbtools programs are Debian's, in /usr/bin.
    std::vector<std::string> args = argv;
    if (!args.empty() && args[0].find('/') == std::string::npos)
        args[0] = "/usr/bin/" + args[0];
    int status = 0;
    output += zr::test::RunProgram(args, status);
    return status == 0;
}

std::vector<std::vector<std::string>> ParseCsv(const std::string& text)
{
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (quoted)
        {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == ',')
        {
            record.push_back(field);
            field.clear();
        }
        else if (c == '\n')
        {
            record.push_back(field);
            records.push_back(record);
            record.clear();
            field.clear();
            any = false;
            continue;
        }
        else
            field += c;
        any = true;
    }
    if (any)
    {
        record.push_back(field);
        records.push_back(record);
    }
    return records;
}

} // namespace zr::dbtest
