// Benchmarks of the zoom view's drawing: a page of 10,000 lines drawn in logical units through
// OnPrepareDC and the mapped device context, against the same lines converted to pixels
// beforehand and drawn straight into the wx context. Needs a display (xvfb-run).
#include "CDC.h"
#include "CFrameWnd.h"
#include "ZRZoomView.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>
#include <wx/window.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr int kLines = 10000;

struct Line
{
    POINT from;
    POINT to;
};

// wx, a window with the zoom view fitted to an A4 page in tenths of a millimetre, the lines of
// the page and a bitmap to draw into; made once.
struct Page
{
    Page()
    {
        static char name[] = "ZRUIMSBenchmarks";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        wxEntryStart(argc, argv);
        wxTheApp->CallOnInit();
        frame.Create("Seite");
        frame.m_pWxWindow->SetClientSize(800, 600);
        view.Create(&frame, nullptr);
        frame.ShowWindow(SW_SHOW);
        for (int i = 0; i < 200 && view.m_pWxWindow->GetClientSize() != wxSize(800, 600); ++i)
        {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        view.SetZoomSize(CRect(0, 0, 2970, 2100));
        std::mt19937 random(7);
        std::uniform_int_distribution<int> x(0, 2970), y(0, 2100);
        for (int i = 0; i < kLines; ++i)
            logical.push_back(Line{{x(random), y(random)}, {x(random), y(random)}});
        CDC mapping;
        view.OnPrepareDC(&mapping, nullptr);
        device = logical;
        for (Line& line : device)
        {
            mapping.LPtoDP(&line.from);
            mapping.LPtoDP(&line.to);
        }
    }

    CFrameWnd frame;
    ZRZoomView view;
    std::vector<Line> logical;
    std::vector<Line> device;
    wxBitmap bitmap{800, 600, 24};
};

Page& ThePage()
{
    static Page page;
    return page;
}

void BM_LinesThroughTheMappedContext(benchmark::State& state)
{
    Page& page = ThePage();
    wxMemoryDC memory(page.bitmap);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    for (auto _ : state)
    {
        CDC dc(&memory);
        page.view.OnPrepareDC(&dc, nullptr);
        dc.SelectObject(&pen);
        for (const Line& line : page.logical)
        {
            dc.MoveTo(line.from.x, line.from.y);
            dc.LineTo(line.to.x, line.to.y);
        }
        dc.m_pWxDC = nullptr;
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LinesThroughTheMappedContext)->Unit(benchmark::kMillisecond);

void BM_LinesStraightIntoWx(benchmark::State& state)
{
    Page& page = ThePage();
    wxMemoryDC memory(page.bitmap);
    for (auto _ : state)
    {
        memory.SetPen(*wxBLACK_PEN);
        for (const Line& line : page.device)
            memory.DrawLine(line.from.x, line.from.y, line.to.x, line.to.y);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LinesStraightIntoWx)->Unit(benchmark::kMillisecond);
} // namespace
