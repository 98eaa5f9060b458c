// Scope: the log file - settings, file naming, the header, message lines, levels, clean-up of old
// files and logging from several threads.
#include "ZRLogManager.h"

#include "CfxFile.h"
#include "RegistryInfo.h"
#include "TestRegistryStore.h"
#include "WinModules.h"

#include <clocale>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
class LogManagerTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        m_logs = fs::path(Folder()) / "Logs";
        RegistryInfo registry;
        registry.SetValue("Common\\Directories", "LogsMainRoot", CString(m_logs.c_str()));
        SetSettings(1, 14);
    }

    void TearDown() override
    {
        ZRLogManager::Close();
        RegistryStoreTest::TearDown();
    }

    static void SetSettings(int level, int days)
    {
        RegistryInfo registry;
        registry.SetValue("Velmora\\Settings\\Logs", "MaxLogLevel", level);
        registry.SetValue("Velmora\\Settings\\Logs", "DaysToKeepFiles", days);
    }

    static std::string Read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string LogText() const { return Read((const char*)ZRLogManager::GetFilename()); }

    // The part of the file after its header.
    std::string Messages() const
    {
        const std::string text = LogText();
        const size_t end = text.find("Compile Time: ");
        return end == std::string::npos ? text : text.substr(text.find('\n', end) + 1);
    }

    static std::string NameFor(std::time_t when, int attempt)
    {
        std::tm t{};
        localtime_r(&when, &t);
        char name[96];
        if (attempt == 0)
            std::snprintf(name, sizeof name, "Log_%04i-%02i-%02i_%02i-%02i-%02i.txt",
                          t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        else
            std::snprintf(name, sizeof name, "Log_%04i-%02i-%02i_%02i-%02i-%02i_(%i).txt",
                          t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                          attempt);
        return name;
    }

    void Touch(const std::string& name, double ageInDays) const
    {
        fs::create_directories(m_logs);
        const fs::path path = m_logs / name;
        std::ofstream(path) << "old";
        const std::time_t when = std::time(nullptr) - static_cast<std::time_t>(ageInDays * 86400);
        struct timespec times[2] = {{when, 0}, {when, 0}};
        utimensat(AT_FDCWD, path.c_str(), times, 0);
    }

    fs::path m_logs;
};
} // namespace

TEST_F(LogManagerTest, InitOpensOneFileWithHeaderAndWritesSettingsBack)
{
    RegistryInfo registry;
    registry.DeleteKey("Velmora\\Settings\\Logs", true);
    // The built-in defaults again: a missing setting takes the value in use.
    ZRLogManager::SetMaxLogLevel(ZRLOGLEVEL_ERROR);
    ZRLogManager::SetDaysToKeepFiles(14);
    registry.DeleteKey("Velmora\\Settings\\Logs", true);

    ZRLogManager::Init();
    const std::string name = (const char*)ZRLogManager::GetFilename();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(m_logs, fs::path(name).parent_path());
    const std::string file = fs::path(name).filename().string();
    EXPECT_TRUE(file == NameFor(std::time(nullptr), 0) ||
                file == NameFor(std::time(nullptr) - 1, 0))
        << file;

    const std::string text = LogText();
    EXPECT_EQ(0u, text.find("Tavrimo CAD Log-File    : " + name +
                            "\nLog-File Version        : 1.0"
                            "\nCreation Date           : "));
    EXPECT_NE(std::string::npos, text.find("\nTavrimo CAD Version     : "));
    EXPECT_EQ('\n', text.back());

    int level = 0, days = 0;
    EXPECT_TRUE(registry.GetValue("Velmora\\Settings\\Logs", "MaxLogLevel", level, 99, false));
    EXPECT_TRUE(registry.GetValue("Velmora\\Settings\\Logs", "DaysToKeepFiles", days, 99, false));
    EXPECT_EQ(1, level);
    EXPECT_EQ(14, days);

    // A second Init keeps the open file.
    ZRLogManager::Init();
    EXPECT_EQ(name, (const char*)ZRLogManager::GetFilename());
}

TEST_F(LogManagerTest, LevelsFilterMessages)
{
    SetSettings(1, 14);
    ZRLogManager::Init();
    ZRLogManager::Log("a.cpp", 1, ZRLOG_WARNING, "warning dropped");
    ZRLogManager::Log("a.cpp", 2, ZRLOG_INFO, "info dropped");
    ZRLogManager::Log("a.cpp", 3, ZRLOG_ERROR, "error kept");
    EXPECT_EQ(std::string::npos, Messages().find("dropped"));
    EXPECT_NE(std::string::npos, Messages().find("error kept"));

    ZRLogManager::SetMaxLogLevel(ZRLOGLEVEL_INFO);
    ZRLogManager::Log("a.cpp", 4, ZRLOG_INFO, "info kept");
    EXPECT_NE(std::string::npos, Messages().find("info kept"));
    ZRLogManager::SetMaxLogLevel(ZRLOGLEVEL_NONE);
    ZRLogManager::Log("a.cpp", 5, ZRLOG_ERROR, "nothing at level 0");
    EXPECT_EQ(std::string::npos, Messages().find("level 0"));
}

TEST_F(LogManagerTest, LineHeadFormat)
{
    SetSettings(3, 14);
    ZRLogManager::Init();
    ZRLogManager::Log("/src/model/Scene.cpp", 42, ZRLOG_WARNING, "value %d of %s", 7, "x");
    ZRLogManager::Log("C:\\src\\Wall.cpp", 12345, ZRLOG_ERROR, "e");
    const std::string messages = Messages();
    // "\n[hh:mm:ss WARNING File: Scene.cpp            Line:   42] value 7 of x"
    const std::string first =
        "\n[00:00:00 WARNING File: Scene.cpp            Line:   42] value 7 of x";
    const std::string second = "\n[00:00:00 ERROR   File: Wall.cpp             Line:12345] e";
    ASSERT_EQ(first.size() + second.size(), messages.size()) << messages;
    auto withoutTime = [](std::string line) { return line.replace(2, 8, "00:00:00"); };
    EXPECT_EQ(first, withoutTime(messages.substr(0, first.size())));
    EXPECT_EQ(second, withoutTime(messages.substr(first.size())));
    EXPECT_EQ(':', messages[4]);
    EXPECT_EQ(':', messages[7]);
}

TEST_F(LogManagerTest, NumbersUseADecimalPointInAnyLocale)
{
    SetSettings(3, 14);
    ZRLogManager::Init();
    const std::string old = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale installed";
    ZRLogManager::Log("a.cpp", 1, ZRLOG_ERROR, "%.2f", 1.5);
    std::setlocale(LC_ALL, old.c_str());
    const std::string messages = Messages();
    EXPECT_EQ("1.50", messages.substr(messages.size() - 4)) << messages;
}

TEST_F(LogManagerTest, LongMessageIsCutTo4095Characters)
{
    ZRLogManager::Init();
    const std::string text(5000, 'm');
    ZRLogManager::Log("a.cpp", 1, ZRLOG_ERROR, "%s", text.c_str());
    const std::string messages = Messages();
    const size_t start = messages.find("] ") + 2;
    EXPECT_EQ(4095u, messages.size() - start);
}

TEST_F(LogManagerTest, CloseTwiceAndLogAfterClose)
{
    ZRLogManager::Init();
    const std::string name = (const char*)ZRLogManager::GetFilename();
    EXPECT_TRUE(ZRLogManager::Close());
    EXPECT_FALSE(ZRLogManager::Close());
    const std::string before = Read(name);
    ZRLogManager::Log("a.cpp", 1, ZRLOG_ERROR, "after close");
    EXPECT_EQ(before, Read(name));
}

TEST_F(LogManagerTest, NameCollisionTakesTryNumber)
{
    const std::time_t now = std::time(nullptr);
    fs::create_directories(m_logs);
    for (int s = 0; s < 5; ++s)
        std::ofstream(m_logs / NameFor(now + s, 0)) << "earlier";
    ZRLogManager::Init();
    const std::string file = fs::path((const char*)ZRLogManager::GetFilename()).filename();
    EXPECT_NE(std::string::npos, file.find("_(1).txt")) << file;
    // The existing files are untouched.
    EXPECT_EQ("earlier", Read(m_logs / NameFor(now, 0)));
}

TEST_F(LogManagerTest, AllHundredNamesTakenLeavesLogClosed)
{
    const std::time_t now = std::time(nullptr);
    fs::create_directories(m_logs);
    for (int s = 0; s < 4; ++s)
        for (int attempt = 0; attempt < 100; ++attempt)
            std::ofstream(m_logs / NameFor(now + s, attempt)) << "x";
    ZRLogManager::Init();
    EXPECT_FALSE(ZRLogManager::Close());
    ZRLogManager::Log("a.cpp", 1, ZRLOG_ERROR, "nowhere"); // must not crash
}

TEST_F(LogManagerTest, OldFilesAreDeletedAtStart)
{
    struct Case
    {
        const char* name;
        double age;
        bool kept;
    };
    const Case cases[] = {
        {"Log_2020-01-01_10-00-00.txt", 15.5, false},
        {"Log_2020-01-02_10-00-00_(3).txt", 30, false},
        {"Log_2020-01-03_10-00-00.txt", 14.5, true}, // 14 whole days: survives 14
        {"Log_2020-01-04_10-00-00.txt", 1, true},
        {"Log_notes.txt", 100, true}, // not a name the log makes
        {"Log_2020-01-05_10-00-00.txt.bak", 100, true},
        {"log_2020-01-06_10-00-00.txt", 100, true},
        {"Log_2020-01-07_10-00-00_(x).txt", 100, true},
        {"Other.txt", 100, true},
    };
    for (const Case& c : cases)
        Touch(c.name, c.age);
    fs::create_directories(m_logs / "Log_2020-01-08_10-00-00.txt"); // a folder is never deleted
    SetSettings(1, 14);
    ZRLogManager::Init();
    for (const Case& c : cases)
        EXPECT_EQ(c.kept, fs::exists(m_logs / c.name)) << c.name;
    EXPECT_TRUE(fs::exists(m_logs / "Log_2020-01-08_10-00-00.txt"));
}

TEST_F(LogManagerTest, DaysToKeepZeroAndNegative)
{
    Touch("Log_2020-01-01_10-00-00.txt", 1.2);
    Touch("Log_2020-01-02_10-00-00.txt", 0.5);
    Touch("Log_2020-01-03_10-00-00.txt", 400);

    SetSettings(1, -1);
    ZRLogManager::Init();
    EXPECT_TRUE(fs::exists(m_logs / "Log_2020-01-03_10-00-00.txt"));
    ZRLogManager::Close();

    SetSettings(1, -7); // a negative value other than -1 keeps everything as well
    ZRLogManager::Init();
    EXPECT_TRUE(fs::exists(m_logs / "Log_2020-01-03_10-00-00.txt"));
    ZRLogManager::Close();

    SetSettings(1, 0); // every file at least one full day old
    ZRLogManager::Init();
    EXPECT_FALSE(fs::exists(m_logs / "Log_2020-01-01_10-00-00.txt"));
    EXPECT_TRUE(fs::exists(m_logs / "Log_2020-01-02_10-00-00.txt"));
    EXPECT_FALSE(fs::exists(m_logs / "Log_2020-01-03_10-00-00.txt"));
}

TEST_F(LogManagerTest, ThreadsWriteWholeLines)
{
    SetSettings(3, 14);
    ZRLogManager::Init();
    constexpr int kLines = 300;
    auto writer = [](char ch)
    {
        const std::string text(500, ch);
        for (int i = 0; i < kLines; ++i)
            ZRLogManager::Log("t.cpp", i, ZRLOG_INFO, "%s", text.c_str());
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();

    const std::string messages = Messages();
    int lines[2] = {0, 0};
    size_t pos = 0;
    while ((pos = messages.find("\n[", pos)) != std::string::npos)
    {
        const size_t start = messages.find("] ", pos) + 2;
        const size_t end = std::min(messages.find("\n[", start), messages.size());
        const std::string body = messages.substr(start, end - start);
        ASSERT_EQ(500u, body.size());
        ASSERT_EQ(std::string(500, body[0]), body);
        ++lines[body[0] - 'a'];
        pos = end;
    }
    EXPECT_EQ(kLines, lines[0]);
    EXPECT_EQ(kLines, lines[1]);
}

TEST_F(LogManagerTest, DefaultFolderIsBelowInstallation)
{
    RegistryInfo registry;
    registry.DeleteValue("Common\\Directories", "LogsMainRoot");
    const std::string root = (const char*)ZRLogManager::GetLogFileMainRoot();
    EXPECT_EQ(fs::path((const char*)CfxGetMainInstallationPath()) / "Dat" / "Logs", fs::path(root));
    EXPECT_TRUE(fs::is_directory(root)) << root;
    CString stored;
    EXPECT_TRUE(registry.GetValue("Common\\Directories", "LogsMainRoot", stored, "", false));
    EXPECT_EQ(root, (const char*)stored);

    // An emptied setting does not send the log to the current folder.
    registry.SetValue("Common\\Directories", "LogsMainRoot", CString(""));
    EXPECT_EQ(root, (const char*)ZRLogManager::GetLogFileMainRoot());
}

TEST_F(LogManagerTest, PlatformReportsGoToTheOpenLog)
{
    ZRLogManager::Init();
    EXPECT_EQ(nullptr, LoadLibrary("../Elsewhere.dll"));
    const std::string messages = Messages();
    EXPECT_NE(std::string::npos, messages.find("ERROR   File: Platform")) << messages;
    EXPECT_NE(std::string::npos, messages.find("Elsewhere.dll")) << messages;
}
