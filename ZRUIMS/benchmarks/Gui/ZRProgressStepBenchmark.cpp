// Benchmarks of progress steps: a million steps of one level sent to the main frame (its status
// bar without a window, and shown on the screen, also with the cancel check of every step),
// against the same loop in a program without a main window, where the steps send nothing.
#include "BenchmarkWx.h"
#include "CWinApp.h"
#include "Gui/WxMessageSource.h"
#include "ZRBaseApplication.h"
#include "ZRBaseFrameWnd.h"
#include "ZRProgressBar.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/window.h>

#include <cstdlib>
#include <memory>

namespace
{
constexpr int kSteps = 1000000;

// Starts wx once when there is a display; false without one.

class MainFrame : public ZRBaseFrameWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE)
            return OnCreate(nullptr);
        return ZRBaseFrameWnd::WindowProc(message, wParam, lParam);
    }
};

void RunSteps(benchmark::State& state, bool cancelable)
{
    for (auto _ : state)
    {
        ZRProgressBar bar(ZRString("Rechnen"), kSteps, 0.0, 1.0, cancelable, false);
        for (int i = 0; i < kSteps; ++i)
            bar.Step(1);
        benchmark::DoNotOptimize(bar.IsCanceled());
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_StepsWithoutMainWindow(benchmark::State& state)
{
    CWinApp app("ProgressBenchmark");
    RunSteps(state, false);
}

void BM_StepsThroughTheFrameWithoutWindow(benchmark::State& state)
{
    ZRBaseApplication app("ProgressBenchmark");
    ZRBaseFrameWnd frame;
    frame.CreateHandle();
    frame.CreateStatusBar();
    app.m_pMainWnd = &frame;
    RunSteps(state, false);
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

void StepsThroughTheShownFrame(benchmark::State& state, bool cancelable)
{
    if (!zr::bench::StartWx())
    {
        state.SkipWithError("no display");
        return;
    }
    ZRBaseApplication app("ProgressBenchmark");
    auto frame = std::make_unique<MainFrame>();
    frame->Create("Hauptfenster");
    frame->m_pWxWindow->SetSize(1600, 600);
    frame->ShowWindow(SW_SHOW);
    app.m_pMainWnd = frame.get();
    wxTheApp->Yield(true);
    RunSteps(state, cancelable);
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
    wxTheApp->Yield(true);
}

void BM_StepsThroughTheShownFrame(benchmark::State& state)
{
    StepsThroughTheShownFrame(state, false);
}

void BM_CancelableStepsThroughTheShownFrame(benchmark::State& state)
{
    StepsThroughTheShownFrame(state, true);
}

BENCHMARK(BM_StepsWithoutMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepsThroughTheFrameWithoutWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepsThroughTheShownFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CancelableStepsThroughTheShownFrame)->Unit(benchmark::kMillisecond);
} // namespace
