// The main program's command line: the output path switch "o" beside the framework's parsing.
#include "ZRCommandLineInfo.h"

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
    const char* output;
};

TEST(ZRCommandLineInfoTest, OutputSwitchTakesTheNextArgument)
{
    const Case cases[] = {
        {{"in.t3d", "/o", "out.t3d"}, CCommandLineInfo::FileOpen, "in.t3d", "out.t3d"},
        {{"in.t3d", "-o", "/tmp/out.t3d"}, CCommandLineInfo::FileOpen, "in.t3d", "/tmp/out.t3d"},
        // The output path is not opened: the scene to open may follow it.
        {{"-o", "out.t3d", "in.t3d"}, CCommandLineInfo::FileOpen, "in.t3d", "out.t3d"},
        // "o" is exact and case-sensitive; "-O" is an unknown framework switch.
        {{"in.t3d", "-O", "x.t3d"}, CCommandLineInfo::FileOpen, "in.t3d", ""},
        // A trailing switch without its path names none.
        {{"in.t3d", "/o"}, CCommandLineInfo::FileOpen, "in.t3d", ""},
        {{"--Restart"}, CCommandLineInfo::FileNew, "", ""},
    };
    for (const Case& c : cases)
    {
        ZRCommandLineInfo info;
        zr::ParseCommandLine(info, c.args);
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_STREQ(info.m_strFileName.GetString(), c.file);
        EXPECT_STREQ(info.m_strOutputPath.GetString(), c.output);
    }
}
} // namespace
