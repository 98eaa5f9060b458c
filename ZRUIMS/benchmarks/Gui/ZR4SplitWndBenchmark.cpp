// Benchmarks of live bar tracking: 100 tracking steps of the four-view window's outer bar in
// dynamic mode with its views frozen (plain views, so the cost is the splitters' own), against
// the same steps on a bare pair of nested wx splitters with live update holding the same view
// frames. The steps are the toolkit's mouse events on the bar, each followed by the toolkit's
// pending sizes and paints. Run under a display (xvfb-run); the ratio of the two
// times is what matters.
#include "BenchmarkWx.h"
#include "CCreateContext.h"
#include "CFrameWnd.h"
#include "Gui/WxMessageSource.h"
#include "Gui/ZR4SplitWnd.h"
#include "ZRBaseView.h"
#include "WxWindowLink.h"
#include "ZRResourceTable.h"
#include "ZRViewFrame.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>
#include <wx/splitter.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

// Named, as the benchmark sources of the program may share a unity batch.
namespace foursplitbench
{
constexpr int kSteps = 100;

constexpr char kBar[] = "TOOLBAR 24, 22 BEGIN\n"
                        "BUTTON 32968 BUTTON 32969 BUTTON 32970 BUTTON 33108 BUTTON 32785\n"
                        "END\n";
const zr::BinaryResource kResources[] = {
    {"TOOLBAR", 1336, reinterpret_cast<const unsigned char*>(kBar), sizeof kBar - 1},
    {"TOOLBAR", 1386, reinterpret_cast<const unsigned char*>(kBar), sizeof kBar - 1},
    {"TOOLBAR", 1384, reinterpret_cast<const unsigned char*>(kBar), sizeof kBar - 1},
    {"TOOLBAR", 1311, reinterpret_cast<const unsigned char*>(kBar), sizeof kBar - 1},
    {"TOOLBAR", 1400, reinterpret_cast<const unsigned char*>(kBar), sizeof kBar - 1}};
const zr::BinaryResourceRegistration g_resources("FourSplitBenchmark", kResources, 5, true);

class PlainView : public ZRBaseView
{
    DECLARE_DYNCREATE(PlainView)
};
IMPLEMENT_DYNCREATE(PlainView, ZRBaseView)


void Mouse(wxWindow* window, wxEventType type, int x, int y, bool leftDown)
{
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = leftDown;
    window->ProcessWindowEvent(event);
}

// Presses the vertical bar, moves it kSteps times one pixel right and back, releases it.
void Drag(benchmark::State& state, wxSplitterWindow* bar)
{
    const int y = bar->GetClientSize().y / 2;
    // How far the bar followed the mouse: the steps really moved it.
    int travel = 0;
    for (auto _ : state)
    {
        const int x0 = bar->GetSashPosition() + bar->GetSashSize() / 2;
        Mouse(bar, wxEVT_LEFT_DOWN, x0, y, true);
        const int start = bar->GetSashPosition();
        for (int i = 1; i <= kSteps; ++i)
        {
            Mouse(bar, wxEVT_MOTION, x0 + (i % 2 == 1 ? 1 : 0) + (i % 20), y, true);
            travel = std::max(travel, bar->GetSashPosition() - start);
            // What the toolkit does between two moves of a real drag: sizes and paints.
            wxTheApp->Yield(true);
        }
        Mouse(bar, wxEVT_LEFT_UP, x0, y, false);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    state.counters["travel"] = travel;
}

void BM_FourViewDynamicTracking(benchmark::State& state)
{
    if (!zr::bench::StartWx())
    {
        state.SkipWithError("no display");
        return;
    }
    CFrameWnd host;
    host.Create("Ansichten");
    host.m_pWxWindow->SetClientSize(900, 640);
    host.ShowWindow(SW_SHOW);
    ZRSplitterPaneInfo panes[5] = {{RUNTIME_CLASS(PlainView), 1336, 0, ZRViewInfo::VIEW_FRONT},
                                   {RUNTIME_CLASS(PlainView), 1386, 0, ZRViewInfo::VIEW_PLAN},
                                   {RUNTIME_CLASS(PlainView), 1384, 0, ZRViewInfo::VIEW_PERSP},
                                   {RUNTIME_CLASS(PlainView), 1311, 0, ZRViewInfo::VIEW_AXONO},
                                   {RUNTIME_CLASS(PlainView), 1400, 0, ZRViewInfo::VIEW_FRONT}};
    {
        ZR4SplitWnd split(panes);
        CCreateContext context;
        if (!split.CreateSplits(&host, nullptr, &context))
        {
            state.SkipWithError("the four-view window was not made");
            return;
        }
        split.InitialUpdate();
        split.SetDynamic(TRUE);
        wxTheApp->Yield(true);
        // The outer bar: the shown wx splitter in the window.
        wxSplitterWindow* bar = nullptr;
        for (wxWindow* child : split.m_pWxWindow->GetChildren())
        {
            if (child->IsShown() && dynamic_cast<wxSplitterWindow*>(child) != nullptr)
                bar = static_cast<wxSplitterWindow*>(child);
        }
        if (bar == nullptr)
        {
            state.SkipWithError("no outer bar");
            return;
        }
        split.FreezeViews(true);
        Drag(state, bar);
        split.FreezeViews(false);
    }
    host.DestroyWindow();
}
BENCHMARK(BM_FourViewDynamicTracking)->Unit(benchmark::kMillisecond);

void BM_BareNestedWxSplitters(benchmark::State& state)
{
    if (!zr::bench::StartWx())
    {
        state.SkipWithError("no display");
        return;
    }
    // The same four view frames as the four-view window shows, straight in wx splitters.
    CFrameWnd host;
    host.Create("Teiler");
    host.m_pWxWindow->SetClientSize(900, 640);
    auto* outer = new wxSplitterWindow(host.m_pWxWindow, wxID_ANY, wxDefaultPosition,
                                       wxSize(900, 640), wxSP_3DSASH | wxSP_LIVE_UPDATE);
    auto* left = new wxSplitterWindow(outer, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_3DSASH | wxSP_LIVE_UPDATE);
    auto* right = new wxSplitterWindow(outer, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxSP_3DSASH | wxSP_LIVE_UPDATE);
    std::vector<std::unique_ptr<ZRViewFrame>> frames;
    auto make = [&](wxSplitterWindow* parent, unsigned toolBar, ZRViewInfo::EViewType type)
    {
        auto frame = std::make_unique<ZRViewFrame>(toolBar, 0, type);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(PlainView);
        frame->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, zr::WrapWxWindow(parent),
                      &context);
        frames.push_back(std::move(frame));
        return frames.back()->m_pWxWindow;
    };
    wxWindow* front = make(left, 1336, ZRViewInfo::VIEW_FRONT);
    wxWindow* plan = make(left, 1386, ZRViewInfo::VIEW_PLAN);
    wxWindow* persp = make(right, 1384, ZRViewInfo::VIEW_PERSP);
    wxWindow* axono = make(right, 1311, ZRViewInfo::VIEW_AXONO);
    if (front == nullptr || plan == nullptr || persp == nullptr || axono == nullptr)
    {
        state.SkipWithError("the view frames were not made");
        return;
    }
    left->SplitHorizontally(front, plan, 320);
    right->SplitHorizontally(persp, axono, 320);
    outer->SplitVertically(left, right, 450);
    host.ShowWindow(SW_SHOW);
    wxTheApp->Yield(true);
    Drag(state, outer);
    for (auto& frame : frames)
        frame->DestroyWindow();
    host.DestroyWindow();
    wxTheApp->Yield(true);
}
BENCHMARK(BM_BareNestedWxSplitters)->Unit(benchmark::kMillisecond);
} // namespace foursplitbench
