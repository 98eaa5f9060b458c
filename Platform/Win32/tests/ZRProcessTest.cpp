// Scope: argument texts split by the Windows rules; programs started with an argument vector,
// their exit status and the time limit.
#include "ZRProcess.h"

#include <gtest/gtest.h>

#include <chrono>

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

} // namespace
