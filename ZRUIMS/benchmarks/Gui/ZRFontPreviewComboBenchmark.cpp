// Benchmarks of filling the font preview combo box with every installed face against the
// toolkit's font enumeration listing them alone (run under xvfb-run; the aim is at most three
// times the enumeration's time, previews being drawn only when shown).
#include "BenchmarkWx.h"
#include "CFrameWnd.h"
#include "Gui/WxMessageSource.h"
#include "Gui/ZRFontPreviewCombo.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/fontenum.h>
#include <wx/init.h>

#include <cstdlib>

namespace
{

void BM_FontEnumeratorFaces(benchmark::State& state)
{
    if (!zr::bench::StartWx())
    {
        state.SkipWithError("no display");
        return;
    }
    size_t faces = 0;
    for (auto _ : state)
    {
        const wxArrayString names = wxFontEnumerator::GetFacenames();
        faces = names.size();
        benchmark::DoNotOptimize(faces);
    }
    state.counters["faces"] = double(faces);
}
BENCHMARK(BM_FontEnumeratorFaces)->Unit(benchmark::kMillisecond);

void BM_FontPreviewComboInit(benchmark::State& state)
{
    if (!zr::bench::StartWx())
    {
        state.SkipWithError("no display");
        return;
    }
    CFrameWnd frame;
    frame.Create("Schriften");
    ZRFontPreviewCombo combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, RECT{0, 0, 300, 30}, &frame, 100);
    for (auto _ : state)
    {
        combo.Init();
        benchmark::DoNotOptimize(combo.GetCount());
    }
    state.counters["faces"] = double(combo.GetCount());
    frame.DestroyWindow();
}
BENCHMARK(BM_FontPreviewComboInit)->Unit(benchmark::kMillisecond);
} // namespace
