// Scope: the restart handshake with real processes (the probe program as the old and the new
// instance): a start without the switch, a new instance with the lock free, one that waits for
// its predecessor and one that gives up after the wait limit; the switch as a whole argument;
// the question's buttons and answers; the stored restart-pending flag.
#include "RegistryInfo.h"
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "WinModules.h"
#include "ZRBaseApplication.h"
#include "ZRMessage.h"
#include "ZRProcess.h"
#include "ZRRestart.h"

#include "Gui/ZRRestartDialog.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// One line of the probe's output, split at blanks.
using Line = std::vector<std::string>;

class ZRRestartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        m_hadRuntime = runtime != nullptr;
        m_oldRuntime = m_hadRuntime ? runtime : "";
        setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
        setenv("ZR_PROBE_OUT", out.c_str(), 1);
        setenv("ZR_PROBE_WAIT_LIMIT", "30", 1);
        setenv("ZR_PROBE_HOLD_MS", "800", 1);
    }
    void TearDown() override
    {
        if (m_hadRuntime)
            setenv("XDG_RUNTIME_DIR", m_oldRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        for (const char* name : {"ZR_PROBE_OUT", "ZR_PROBE_WAIT_LIMIT", "ZR_PROBE_HOLD_MS"})
            unsetenv(name);
    }

    static std::string Probe() { return zr::ProgramFolder() + "/ZRRestartProbe"; }

    zr::ProcessResult Run(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> argv{Probe()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return zr::RunProcess(Probe(), argv, 60);
    }

    // The lines the probes wrote, waiting up to 20 s until there are `count` of them.
    std::vector<Line> Lines(size_t count)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::vector<Line> lines;
        while (true)
        {
            lines.clear();
            std::ifstream in(out);
            for (std::string text; std::getline(in, text);)
            {
                std::istringstream words(text);
                Line line;
                for (std::string word; words >> word;)
                    line.push_back(word);
                lines.push_back(line);
            }
            if (lines.size() >= count || std::chrono::steady_clock::now() > end)
                return lines;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::string LockFile() const { return runtime_.File("TAVRIMOCAD-RESTART.lock"); }

    zr::test::TempFolder runtime_{"zrruntime"};
    zr::test::TempFolder results;
    std::string out = results.File("probe.txt");

private:
    bool m_hadRuntime = false;
    std::string m_oldRuntime;
};

TEST_F(ZRRestartTest, AStartWithoutTheSwitchLeavesTheLockAlone)
{
    ASSERT_TRUE(std::filesystem::exists(Probe()));
    EXPECT_EQ(zr::RestartLockPath(), LockFile());
    ASSERT_EQ(Run({"x--Restart", "--restart"}).status, 0);
    const std::vector<Line> lines = Lines(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][0], "new");
    EXPECT_EQ(lines[0][1], "0") << "no switch";
    EXPECT_EQ(lines[0][2], "0") << "not restarted";
    EXPECT_FALSE(std::filesystem::exists(LockFile())) << "the lock was never touched";
}

TEST_F(ZRRestartTest, WithTheLockFreeTheNewInstanceGoesOnAtOnce)
{
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run({"--Restart"}).status, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const std::vector<Line> lines = Lines(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][1], "1");
    EXPECT_EQ(lines[0][2], "0");
    EXPECT_EQ(lines[0][3], "0") << "nothing to tell";
}

TEST_F(ZRRestartTest, TheNewInstanceGoesOnOnlyAfterTheOldOneHasEnded)
{
    // The old instance starts the new one itself, then holds on for 0.8 s.
    ASSERT_EQ(Run({"old"}).status, 0);
    const std::vector<Line> lines = Lines(2);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0][0], "old");
    EXPECT_EQ(lines[0][1], "1") << "the new instance was started";
    ASSERT_EQ(lines[1][0], "new");
    EXPECT_EQ(lines[1][1], "1") << "started with the switch";
    EXPECT_EQ(lines[1][2], "1") << "it waited for its predecessor";
    EXPECT_GE(std::stoll(lines[1][4]), std::stoll(lines[0][2])) << "and went on after its end";
    struct stat info
    {
    };
    ASSERT_EQ(stat(LockFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ZRRestartTest, AnInstanceThatDoesNotEndIsWaitedForOnlyUpToTheLimit)
{
    // This test holds the lock as a hung old instance would.
    const int fd = open(LockFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    setenv("ZR_PROBE_WAIT_LIMIT", "1", 1);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run({"--Restart"}).status, 0);
    const auto took = std::chrono::steady_clock::now() - start;
    close(fd);
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(10));
    const std::vector<Line> lines = Lines(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][2], "0") << "not counted as restarted";
    EXPECT_EQ(lines[0][3], "1") << "the user was told";
}

TEST(ZRRestartSwitch, OnlyTheWholeArgumentIsTheSwitch)
{
    struct Case
    {
        std::vector<std::string> arguments;
        bool restart;
    };
    const Case cases[] = {
        {{"/opt/Orsental"}, false},
        {{"/opt/Orsental", "--Restart"}, true},
        {{"/opt/Orsental", "file.orp", "--Restart"}, true},
        {{"/opt/Orsental", "x--Restart"}, false},
        {{"/opt/Orsental", "--Restart=1"}, false},
        {{"/opt/Orsental", "--restart"}, false},
        {{"/opt/--Restart"}, false}, // the program's own path is no argument
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zr::HasRestartSwitch(c.arguments), c.restart)
            << (c.arguments.size() > 1 ? c.arguments[1] : "");
}

// Records the question instead of showing it.
class QuestionRecorder : public zr::MessageService
{
public:
    QuestionRecorder() { m_previous = zr::SetMessageService(this); }
    ~QuestionRecorder() override { zr::SetMessageService(m_previous); }

    zr::MessageAnswer Show(const zr::MessageRequest& request) override
    {
        text = request.text.GetString();
        auto* dialog = dynamic_cast<ZRRestartDialog*>(request.customDialog);
        buttons.clear();
        for (int i = 0; dialog != nullptr && i < dialog->GetButtonCount(); ++i)
            buttons.emplace_back(dialog->m_strButton[i].GetString(), dialog->GetButtonAnswer(i));
        zr::MessageAnswer answer;
        answer.answer = buttons.empty() ? 0 : buttons.back().second;
        return answer;
    }

    std::string text;
    std::vector<std::pair<std::string, int>> buttons;

private:
    zr::MessageService* m_previous = nullptr;
};

TEST(ZRRestartQuestion, TwoButtonsOrThreeWithTheOfferToCancel)
{
    QuestionRecorder recorder;
    EXPECT_EQ(RA_AskForRestart(ZRString("Neu starten?"), false), 4);
    EXPECT_EQ(recorder.text, "Neu starten?");
    using Buttons = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(recorder.buttons,
              (Buttons{{"Jetzt neu starten", 1}, {"Ohne Neustart übernehmen", 4}}));
    EXPECT_EQ(RA_AskForRestart(ZRString("Neu starten?"), true), 2);
    EXPECT_EQ(
        recorder.buttons,
        (Buttons{{"Jetzt neu starten", 1}, {"Ohne Neustart übernehmen", 4}, {"&Abbrechen", 2}}));
}

class RestartPendingTest : public zr::test::UimsFixture
{
};

TEST_F(RestartPendingTest, TheFlagIsStoredUnderVelmora)
{
    ZRBaseApplication app("RestartTest");
    RegistryInfo registry;
    EXPECT_FALSE(app.IsRestartPending());
    int stored = -1;
    EXPECT_TRUE(registry.GetValue("Velmora", "RestartRequired", stored, -1, false))
        << "written back when missing";
    EXPECT_EQ(stored, 0);
    app.SetRestartPending(true);
    EXPECT_TRUE(app.IsRestartPending());
    registry.GetValue("Velmora", "RestartRequired", stored, -1, false);
    EXPECT_EQ(stored, 1);
    app.SetRestartPending(false);
    EXPECT_FALSE(app.IsRestartPending());
}
} // namespace
