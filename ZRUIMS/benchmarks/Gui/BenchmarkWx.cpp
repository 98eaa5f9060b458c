// Starting wx once for the window benchmarks of one program.
#include "BenchmarkWx.h"

#include "Gui/WxMessageSource.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>

namespace zr::bench
{

bool StartWx()
{
    static const bool started = []
    {
        if (std::getenv("DISPLAY") == nullptr)
            return false;
        if (wxTheApp != nullptr)
            return true;
        static char name[] = "UimsBenchmarks";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv))
            return false;
        wxTheApp->CallOnInit();
        return zr::WxMessageSource::Install();
    }();
    return started;
}

} // namespace zr::bench
