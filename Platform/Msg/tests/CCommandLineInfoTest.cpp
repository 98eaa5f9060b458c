// The framework's command-line record: switches against names (absolute paths included),
// shell commands, printer arguments and the splash flag.
#include "CCommandLineInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Case
{
    std::vector<std::string> args;
    CCommandLineInfo::ShellCommand command;
    const char* file;
    bool splash;
};

TEST(CCommandLineInfoTest, SplitsSwitchesFromNamesAndSetsTheShellCommand)
{
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, "", true},
        {{"a.t3d"}, CCommandLineInfo::FileOpen, "a.t3d", true},
        // An absolute path is a name even though it starts with the switch character.
        {{"/tmp/a.t3d"}, CCommandLineInfo::FileOpen, "/tmp/a.t3d", true},
        {{"/p", "a.t3d"}, CCommandLineInfo::FilePrint, "a.t3d", true},
        {{"-DDE"}, CCommandLineInfo::FileDDE, "", true},
        {{"--Restart", "b.t3d"}, CCommandLineInfo::FileOpen, "b.t3d", true},
        {{"-Embedding"}, CCommandLineInfo::FileNew, "", false},
        {{"-Unregserver"}, CCommandLineInfo::AppUnregister, "", true},
    };
    for (const Case& c : cases)
    {
        CCommandLineInfo info;
        zr::ParseCommandLine(info, c.args);
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_STREQ(info.m_strFileName.GetString(), c.file);
        EXPECT_EQ(bool(info.m_bShowSplash), c.splash);
    }
}

TEST(CCommandLineInfoTest, PrintToTakesPrinterDriverAndPortAfterTheFile)
{
    CCommandLineInfo info;
    zr::ParseCommandLine(info, {"-pt", "a.t3d", "Office", "cups", "lp0", "extra"});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FilePrintTo);
    EXPECT_STREQ(info.m_strFileName.GetString(), "a.t3d");
    EXPECT_STREQ(info.m_strPrinterName.GetString(), "Office");
    EXPECT_STREQ(info.m_strDriverName.GetString(), "cups");
    EXPECT_STREQ(info.m_strPortName.GetString(), "lp0");
}
} // namespace
