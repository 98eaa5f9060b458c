// Opens the program's log in a private folder with a private settings store for one test and
// reads back the lines written to it (tests of the kernel and above).
#pragma once

#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRLogManager.h"

#include <fstream>
#include <string>
#include <vector>

namespace zr::test
{

class LogCapture
{
public:
    // maxLevel is the log's "MaxLogLevel" setting (1 errors only ... 3 everything).
    explicit LogCapture(int maxLevel = 3)
    {
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        RegistryInfo registry;
        registry.SetValue("Common\\Directories", "LogsMainRoot",
                          CString(m_store.Folder().File("Logs").c_str()));
        registry.SetValue("Velmora\\Settings\\Logs", "MaxLogLevel", maxLevel);
        registry.SetValue("Velmora\\Settings\\Logs", "DaysToKeepFiles", -1);
        ZRLogManager::Close();
        ZRLogManager::Init();
        m_file = static_cast<const char*>(ZRLogManager::GetFilename());
    }
    ~LogCapture() { ZRLogManager::Close(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines written so far (the log writes each line through).
    std::vector<std::string> Lines() const
    {
        std::ifstream in(m_file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The number of lines that contain text (and, when given, carry that level word).
    int Count(const std::string& text, const std::string& level = "") const
    {
        int n = 0;
        for (const std::string& line : Lines())
            n += line.find(text) != std::string::npos &&
                 (level.empty() || line.find(" " + level + " ") != std::string::npos);
        return n;
    }

private:
    SettingsStore m_store;
    std::string m_file;
};

} // namespace zr::test
