// Benchmarks of a view tool bar following its frame: 200 size events narrowing a view frame
// from 800 to 100 pixels, its bar giving up buttons by the layout rule (up to 13 layouts per
// event), against a plain bar with the same buttons laid out once per event without hiding.
// Run under a display (xvfb-run); the ratio of the two times is what matters.
#include "CBCGPToolBar.h"
#include "CFrameWnd.h"
#include "Gui/WxMessageSource.h"
#include "ZRResourceTable.h"
#include "ZRViewFrame.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/init.h>
#include <wx/window.h>

#include <cstdlib>
#include <memory>

// Named, as the benchmark sources of the program may share a unity batch.
namespace viewtoolbarbench
{
constexpr int kEvents = 200;
constexpr int kWidest = 800;
constexpr int kNarrowest = 100;

// Every button the layout gives up, and the last one that stays.
constexpr char kBar[] = "TOOLBAR 24, 22 BEGIN\n"
                        "BUTTON 32968 BUTTON 33049 BUTTON 32969 BUTTON 32803\n"
                        "BUTTON 32970 BUTTON 33052 BUTTON 32845 BUTTON 33108\n"
                        "BUTTON 32965 BUTTON 32898 BUTTON 32839 BUTTON 33050\n"
                        "BUTTON 32778 BUTTON 32785\n"
                        "END\n";
constexpr unsigned kBarId = 1999;
const zr::BinaryResource kResources[] = {
    {"TOOLBAR", kBarId, reinterpret_cast<const unsigned char*>(kBar), sizeof kBar - 1}};
const zr::BinaryResourceRegistration g_resources("ViewToolBarBenchmark", kResources, 1, true);

bool StartWx()
{
    static const bool started = []
    {
        if (std::getenv("DISPLAY") == nullptr)
            return false;
        static char name[] = "ViewToolBarBenchmark";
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

// One size event of the bar's window at the width, as a narrowing frame sends it.
void Resize(wxWindow* window, int width)
{
    window->SetSize(wxSize(width, window->GetSize().y));
    wxSizeEvent event(window->GetSize(), window->GetId());
    event.SetEventObject(window);
    window->ProcessWindowEvent(event);
}

void NarrowRepeatedly(benchmark::State& state, wxWindow* window)
{
    for (auto _ : state)
    {
        for (int i = 0; i < kEvents; ++i)
            Resize(window, kWidest - (kWidest - kNarrowest) * i / (kEvents - 1));
        Resize(window, kWidest);
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}

void BM_ViewToolBarLayoutRule(benchmark::State& state)
{
    if (!StartWx())
    {
        state.SkipWithError("no display");
        return;
    }
    CFrameWnd host;
    host.Create("Ansichten");
    host.m_pWxWindow->SetClientSize(kWidest + 20, 300);
    host.ShowWindow(SW_SHOW);
    auto frame = std::make_unique<ZRViewFrame>(kBarId, 0, ZRViewInfo::VIEW_PLAN);
    if (!frame->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, kWidest, 200}, &host))
    {
        state.SkipWithError("the view frame was not made");
        return;
    }
    NarrowRepeatedly(state, frame->GetToolBar().m_pWxWindow);
    frame->DestroyWindow();
    host.DestroyWindow();
}
BENCHMARK(BM_ViewToolBarLayoutRule)->Unit(benchmark::kMillisecond);

void BM_PlainToolBarOneLayout(benchmark::State& state)
{
    if (!StartWx())
    {
        state.SkipWithError("no display");
        return;
    }
    CFrameWnd host;
    host.Create("Leiste");
    host.m_pWxWindow->SetClientSize(kWidest + 20, 300);
    host.ShowWindow(SW_SHOW);
    CBCGPToolBar bar;
    if (!bar.Create(&host) || !bar.LoadToolBar(kBarId))
    {
        state.SkipWithError("the bar was not made");
        return;
    }
    NarrowRepeatedly(state, bar.m_pWxWindow);
    bar.DestroyWindow();
    host.DestroyWindow();
}
BENCHMARK(BM_PlainToolBarOneLayout)->Unit(benchmark::kMillisecond);
} // namespace viewtoolbarbench
