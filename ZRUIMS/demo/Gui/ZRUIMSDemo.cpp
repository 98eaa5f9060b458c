// Demonstration program of the user-interface library: the main frame with a perspective view
// of a small room built from solids. "--exit-after-paint" closes it after the first picture
// (exit code 0 when the picture shows the scene); "--screenshot FILE.png" keeps a picture of
// the main window.
#include "DemoApplication.h"
#include "Gui/WxWinApp.h"

int main(int argc, char** argv)
{
    zrdemo::DemoOptions options;
    if (!zrdemo::ParseDemoOptions(argc, argv, options))
        return 2;
    zrdemo::DemoApplication app(options);
    // Only the program's name reaches the toolkit: the switches are the demo's own.
    int toolkitArgc = 1;
    return zr::RunWinApp(toolkitArgc, argv);
}
