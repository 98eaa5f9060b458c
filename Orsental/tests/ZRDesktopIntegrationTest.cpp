// The desktop entry and the file types: what is written, the quoting of the program path, no
// rewrite on a second start, and the database tools run with the folders as arguments.
#include "ZRDesktopIntegration.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ZRDesktopIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        m_savedPath = path ? path : "";
        // Stand-ins for the two tools that note their arguments.
        fs::create_directory(m_temp.File("bin"));
        for (const char* tool : {"update-mime-database", "update-desktop-database"})
        {
            const std::string script = m_temp.File(std::string("bin/") + tool);
            std::ofstream(script) << "#!/bin/sh\necho \"" << tool << " $*\" >> \""
                                  << m_temp.File("tools.log") << "\"\n";
            fs::permissions(script, fs::perms::owner_all);
        }
        setenv("PATH", m_temp.File("bin").c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_savedPath.c_str(), 1); }

    zr::test::TempFolder m_temp;
    std::string m_savedPath;
};

TEST_F(ZRDesktopIntegrationTest, WritesEntryAndTypesOnceAndRefreshesTheDatabases)
{
    const std::string data = m_temp.File("data");
    ZRDesktopIntegration desktop(data, "/opt/Tavrimo 8/bin/Orsental");

    EXPECT_EQ(desktop.Install(), 2);

    const std::string entry = ReadAll(data + "/applications/orsental.desktop");
    EXPECT_NE(entry.find("Exec=\"/opt/Tavrimo 8/bin/Orsental\" %F\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-orsental-scene;application/x-orsental-panel;"
                         "application/x-orsental-kivu;\n"),
              std::string::npos);
    const std::string types = ReadAll(data + "/mime/packages/orsental.xml");
    for (const char* glob : {"<glob pattern=\"*.t3d\"/>", "<glob pattern=\"*.tpan\"/>",
                             "<glob pattern=\"*.kivu\"/>"})
        EXPECT_NE(types.find(glob), std::string::npos) << glob;
    EXPECT_EQ(ReadAll(m_temp.File("tools.log")),
              "update-mime-database " + data + "/mime\nupdate-desktop-database " + data +
                  "/applications\n");

    // A second start changes nothing; a program that moved rewrites only its entry.
    EXPECT_EQ(desktop.Install(), 0);
    EXPECT_EQ(ZRDesktopIntegration(data, "/usr/bin/Orsental").Install(), 1);
    EXPECT_NE(ReadAll(data + "/applications/orsental.desktop").find("Exec=\"/usr/bin/Orsental\""),
              std::string::npos);
}

TEST_F(ZRDesktopIntegrationTest, ReservedCharactersOfThePathAreEscaped)
{
    ZRDesktopIntegration desktop(m_temp.File("data"), "/a/$b\"c`d\\e%f");
    EXPECT_NE(desktop.DesktopEntryText().find("Exec=\"/a/\\\\$b\\\\\"c\\\\`d\\\\\\\\e%%f\" %F\n"),
              std::string::npos)
        << desktop.DesktopEntryText();
}
} // namespace
