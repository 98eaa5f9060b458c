// Writing the desktop entry and the shared-mime-info package, and refreshing their databases.
#include "ZRDesktopIntegration.h"

#include "ZRProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
struct FileType
{
    const char* mime;
    const char* comment;
    const char* pattern;
};

constexpr FileType kTypes[] = {
    {"application/x-orsental-scene", "Orsental scene", "*.t3d"},
    {"application/x-orsental-panel", "Orsental panel", "*.tpan"},
    {"application/x-orsental-kivu", "Orsental kitchen plan", "*.kivu"},
};

// The program path as one argument of the Exec key: quoted, with the characters the quoting
// reserves escaped, then the backslashes and percent signs of the value layer doubled.
std::string ExecArgument(const std::string& path)
{
    std::string quoted = "\"";
    for (char c : path)
    {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted)
    {
        if (c == '\\')
            value += "\\\\";
        else if (c == '%')
            value += "%%";
        else
            value += c;
    }
    return value;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes the file when its content differs; true when written.
bool WriteIfChanged(const std::string& path, const std::string& text)
{
    std::error_code ec;
    if (fs::is_regular_file(path, ec) && ReadAll(path) == text)
        return false;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

// A program on PATH, empty when there is none.
std::string FindOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
    {
        if (folder.empty())
            continue;
        const std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

void RunTool(const std::string& name, const std::string& folder)
{
    const std::string tool = FindOnPath(name);
    if (!tool.empty())
        zr::RunProcess(tool, {tool, folder}, 60);
}
} // namespace

ZRDesktopIntegration::ZRDesktopIntegration(std::string dataHome, std::string program)
    : m_dataHome(std::move(dataHome)), m_program(std::move(program))
{
}

std::string ZRDesktopIntegration::DataHomeFromEnvironment()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share";
    return std::string();
}

std::string ZRDesktopIntegration::DesktopFile() const
{
    return m_dataHome + "/applications/orsental.desktop";
}

std::string ZRDesktopIntegration::MimePackageFile() const
{
    return m_dataHome + "/mime/packages/orsental.xml";
}

std::string ZRDesktopIntegration::DesktopEntryText() const
{
    std::string types;
    for (const FileType& type : kTypes)
        types += std::string(type.mime) + ";";
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Orsental\n"
           "Comment=Planning of interiors and buildings\n"
           "Exec=" + ExecArgument(m_program) + " %F\n"
           "Terminal=false\n"
           "Categories=Graphics;Engineering;\n"
           "MimeType=" + types + "\n";
}

std::string ZRDesktopIntegration::MimePackageText()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const FileType& type : kTypes)
        text += std::string("  <mime-type type=\"") + type.mime + "\">\n    <comment>" +
                type.comment + "</comment>\n    <glob pattern=\"" + type.pattern + "\"/>\n" +
                "  </mime-type>\n";
    return text + "</mime-info>\n";
}

int ZRDesktopIntegration::Install() const
{
    if (m_dataHome.empty() || m_program.empty())
        return 0;
    int written = 0;
    if (WriteIfChanged(MimePackageFile(), MimePackageText()))
    {
        ++written;
        RunTool("update-mime-database", m_dataHome + "/mime");
    }
    if (WriteIfChanged(DesktopFile(), DesktopEntryText()))
    {
        ++written;
        RunTool("update-desktop-database", m_dataHome + "/applications");
    }
    return written;
}
