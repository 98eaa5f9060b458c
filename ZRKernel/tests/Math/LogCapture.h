// Opens the program's log in a private temporary folder (settings store included) for one
// test and reads back the lines the geometry wrote.
#pragma once

#include "RegistryInfo.h"
#include "ZRLogManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class LogCapture
{
public:
    LogCapture()
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "ZRMathLogXXXXXX").string();
        if (!mkdtemp(pattern.data()))
            ADD_FAILURE() << "no temporary folder";
        m_root = pattern;
        setenv("ZR_REGISTRY", (m_root / "registry.db").c_str(), 1);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        RegistryInfo registry;
        registry.SetValue("Common\\Directories", "LogsMainRoot",
                          CString((m_root / "Logs").c_str()));
        registry.SetValue("Velmora\\Settings\\Logs", "MaxLogLevel", 3);
        registry.SetValue("Velmora\\Settings\\Logs", "DaysToKeepFiles", -1);
        ZRLogManager::Init();
        m_file = (const char*)ZRLogManager::GetFilename();
    }
    ~LogCapture()
    {
        ZRLogManager::Close();
        unsetenv("ZR_REGISTRY");
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // The number of message lines that contain text (and, when given, have that level word);
    // closes the log on first use.
    size_t Count(const std::string& text, const std::string& level = "")
    {
        if (ZRLogManager::Close() || m_text.empty())
        {
            std::ifstream in(m_file, std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            m_text = s.str();
        }
        size_t n = 0;
        std::istringstream lines(m_text);
        for (std::string line; std::getline(lines, line);)
            n += line.find(text) != std::string::npos &&
                 (level.empty() || line.find(" " + level + " ") != std::string::npos);
        return n;
    }

private:
    std::filesystem::path m_root;
    std::string m_file;
    std::string m_text;
};
