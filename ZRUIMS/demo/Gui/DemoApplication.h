// DemoApplication: the application object of the user-interface demo. Start-up opens the main
// frame with one child window whose perspective view shows the demonstration scene.
#pragma once

#include "ZRBaseApplication.h"

#include <memory>
#include <string>

class CMDIChildWnd;
class ZRDisplayInterface;

namespace zrdemo
{
class DemoDocument;
class DemoFrame;
class DemoScene;
class DemoView;

struct DemoOptions
{
    // Close the main window once the view has shown its first picture; the exit code is 0
    // when the picture shows the scene, 1 when it is background only.
    bool exitAfterPaint = false;
    // Where a PNG picture of the main window goes after the first picture (empty: none).
    std::string screenshot;
};

// The options of the command line; false, with a message on the error stream, for an
// unknown one.
bool ParseDemoOptions(int argc, char** argv, DemoOptions& options);

class DemoApplication : public ZRBaseApplication
{
public:
    explicit DemoApplication(DemoOptions options);
    ~DemoApplication() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    // The first picture is on screen: the screenshot and the close the options ask for.
    void OnFirstPicture(DemoView& view);
    void ReleaseWindows();

    DemoOptions m_options;
    // The program's exit code when it is not the framework's (1: the view showed no scene).
    int m_nExitCode = 0;
    std::unique_ptr<ZRDisplayInterface> m_pDisplay;
    std::unique_ptr<DemoScene> m_pScene;
    std::unique_ptr<DemoDocument> m_pDocument;
    std::unique_ptr<DemoFrame> m_pFrame;
    std::unique_ptr<CMDIChildWnd> m_pChild;
    std::unique_ptr<DemoView> m_pView;
};
} // namespace zrdemo
