// Benchmark of the report grid window: painting one full screen of a grid of 100,000 rows at
// row 0 and at row 50,000 (the counter "ratio" of the two); it needs a display.
#include "CDC.h"
#include "CFrameWnd.h"
#include "CRect.h"
#include "Gui/CReportCtrl.h"
#include "Gui/WxMessageSource.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/grid.h>
#include <wx/init.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace reportpaintbench
{
constexpr int kRows = 100000;

bool StartWx()
{
    static const bool started = []
    {
        if (std::getenv("DISPLAY") == nullptr)
            return false;
        static char name[] = "ReportBenchmark";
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

// Paints the whole cell area into a bitmap the size of the window; the seconds it took.
double PaintScreen(CReportCtrl& grid)
{
    const wxSize size = grid.GetGridWindow()->GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC memory(bitmap);
    CDC dc(&memory);
    const auto start = std::chrono::steady_clock::now();
    grid.DrawCtrl(&dc, RECT{0, 0, size.GetWidth(), size.GetHeight()});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReportCtrlPaintAtRow0AndRow50000(benchmark::State& state)
{
    if (!StartWx())
    {
        state.SkipWithError("no display");
        return;
    }
    CFrameWnd frame;
    frame.Create("Report");
    frame.m_pWxWindow->SetClientSize(800, 600);
    frame.ShowWindow(SW_SHOW);
    CReportCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE | RVS_SHOWHGRID | RVS_SHOWVGRID, CRect(0, 0, 800, 600),
                &frame, 100);
    for (int i = 0; i < 5; ++i)
    {
        std::string title = "Column " + std::to_string(i);
        _RVSUBITEM rvs{};
        rvs.nFormat = RVCF_LEFT | RVCF_TEXT;
        rvs.iWidth = 150;
        rvs.lpszText = title.data();
        grid.DefineSubItem(i, &rvs);
        grid.ActivateSubItem(i, i);
    }
    grid.SetRedraw(FALSE);
    for (int item = 0; item < kRows; ++item)
    {
        grid.AddItem(("Item " + std::to_string(item)).c_str());
        for (int subItem = 1; subItem < 5; ++subItem)
            grid.SetItemText(item, subItem, std::to_string(item * subItem).c_str());
    }
    grid.SetRedraw(TRUE);
    wxTheApp->Yield(true);
    double top = 0;
    double middle = 0;
    for (auto _ : state)
    {
        grid.EnsureVisible(0);
        top += PaintScreen(grid);
        grid.EnsureVisible(kRows / 2);
        middle += PaintScreen(grid);
    }
    state.counters["row0_ms"] = 1000.0 * top / double(state.iterations());
    state.counters["row50000_ms"] = 1000.0 * middle / double(state.iterations());
    state.counters["ratio"] = top > 0 ? middle / top : 0;
    grid.DestroyWindow();
    frame.DestroyWindow();
}
BENCHMARK(BM_ReportCtrlPaintAtRow0AndRow50000)->Unit(benchmark::kMillisecond);
} // namespace reportpaintbench
