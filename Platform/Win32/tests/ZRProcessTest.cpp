// Scope: argument texts split by the Windows rules; programs started with an argument vector,
// their exit status and the time limit, and starts that do not wait.
#include "ZRProcess.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace
{

TEST(ZRProcess, ArgumentTextsSplitByTheWindowsRules)
{
    using V = std::vector<std::string>;
    struct Case
    {
        const char* text;
        V args;
    };
    const Case cases[] = {
        {"", {}},
        {"  a\tb  ", {"a", "b"}},
        {"\"C:\\Program Files\\x.exe\" -o", {"C:\\Program Files\\x.exe", "-o"}},
        {"a\\\\b c\\", {"a\\\\b", "c\\"}},            // backslashes without a quote stay
        {"\"a\\\\\" b", {"a\\", "b"}},                // 2n backslashes + quote: n, quote groups
        {"a\\\"b", {"a\"b"}},                         // 2n+1: n and a literal quote
        {"\"\" x", {"", "x"}},                        // an empty quoted argument
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},       // "" inside quotes
        {"a;rm -rf $HOME", {"a;rm", "-rf", "$HOME"}}, // nothing is interpreted
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.args, zr::SplitCommandLine(c.text)) << c.text;
}

TEST(ZRProcess, ReportsExitStatusAndArgumentsArriveUnchanged)
{
    // The script checks its own arguments: they must arrive as given, not re-split.
    auto r = zr::RunProcess(
        "/bin/sh", {"sh", "-c", "[ \"$1\" = 'a b;c' ] && [ \"$#\" = 1 ] && exit 7", "sh", "a b;c"},
        10);
    EXPECT_EQ(zr::ProcessOutcome::Exited, r.outcome);
    EXPECT_EQ(7, r.status);

    r = zr::RunProcess("/bin/sh", {"sh", "-c", "kill -9 $$"}, 0);
    EXPECT_EQ(zr::ProcessOutcome::Signalled, r.outcome);
    EXPECT_EQ(9, r.status);

    EXPECT_EQ(zr::ProcessOutcome::NotStarted,
              zr::RunProcess("/nonexistent/program", {"program"}, 1).outcome);
}

TEST(ZRProcess, TimeLimitIsReportedNotTakenForSuccess)
{
    auto start = std::chrono::steady_clock::now();
    // The program lets go of the test's output, so nothing waits for it after the test.
    auto r = zr::RunProcess("/bin/sh", {"sh", "-c", "exec sleep 3 >/dev/null 2>&1"}, 1);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(zr::ProcessOutcome::TimedOut, r.outcome);
    EXPECT_LT(took, std::chrono::seconds(3));
}

TEST(ZRProcess, AStartThatDoesNotWaitLeavesTheProgramRunning)
{
    zr::test::TempFolder folder;
    const std::string marker = folder.Path() + "/started";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(
        zr::StartProcess("/bin/sh", {"sh", "-c", "sleep 1; echo x > \"$1\"", "sh", marker}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_FALSE(std::filesystem::exists(marker)) << "the call returned before the program ended";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(std::filesystem::exists(marker));

    EXPECT_FALSE(zr::StartProcess("/nonexistent/program", {"program"}));
}

} // namespace
