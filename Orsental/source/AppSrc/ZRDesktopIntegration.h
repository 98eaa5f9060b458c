// ZRDesktopIntegration: the program's entry in the Linux desktop's application list and the
// file types of its scenes, so that the file manager opens ".t3d", ".tpan" and ".kivu" with it.
#pragma once

#include <string>

class ZRDesktopIntegration
{
public:
    // dataHome is $XDG_DATA_HOME (or ~/.local/share); program the full path of the program.
    ZRDesktopIntegration(std::string dataHome, std::string program);
    // The folder from the environment; empty when neither $XDG_DATA_HOME nor $HOME is set.
    static std::string DataHomeFromEnvironment();

    // Writes "applications/orsental.desktop" and "mime/packages/orsental.xml" when they are
    // missing or differ from what this program would write (an older version, another program
    // path), then refreshes the desktop's databases with update-mime-database and
    // update-desktop-database when they are on PATH. Gives the number of files written.
    int Install() const;

    std::string DesktopFile() const;
    std::string MimePackageFile() const;
    std::string DesktopEntryText() const;
    static std::string MimePackageText();

private:
    std::string m_dataHome;
    std::string m_program;
};
