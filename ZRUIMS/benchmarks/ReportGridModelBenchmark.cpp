// Benchmarks of the report grid model: filling 100,000 items of five sub-items, sorting them by
// a text column against std::sort of the same texts with the same comparison (the ratio is the
// counter "ratio"), and selecting them all.
#include "ReportGridModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace reportmodelbench
{
constexpr int kItems = 100000;
constexpr int kSubItems = 5;

std::vector<std::string> RandomTexts(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> length(4, 16);
    std::uniform_int_distribution<int> letter(0, 51);
    std::vector<std::string> texts;
    texts.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
    {
        std::string text;
        for (int n = length(random); n > 0; --n)
        {
            const int l = letter(random);
            text += char(l < 26 ? 'a' + l : 'A' + l - 26);
        }
        texts.push_back(text);
    }
    return texts;
}

void Define(zr::ReportGridModel& grid)
{
    for (int i = 0; i < kSubItems; ++i)
    {
        std::string title = "Column " + std::to_string(i);
        _RVSUBITEM rvs{};
        rvs.nFormat = RVCF_LEFT | RVCF_TEXT;
        rvs.iWidth = 80;
        rvs.lpszText = title.data();
        grid.DefineSubItem(i, &rvs);
        grid.ActivateSubItem(i, i);
    }
}

void Fill(zr::ReportGridModel& grid, const std::vector<std::string>& texts)
{
    for (int item = 0; item < int(texts.size()); ++item)
    {
        grid.AddItem(texts[size_t(item)].c_str());
        for (int subItem = 1; subItem < kSubItems; ++subItem)
            grid.SetItemText(item, subItem, std::to_string(item * subItem).c_str());
    }
}

void BM_ReportGridFill(benchmark::State& state)
{
    const std::vector<std::string> texts = RandomTexts(kItems, 5);
    for (auto _ : state)
    {
        zr::ReportGridModel grid;
        Define(grid);
        Fill(grid, texts);
        benchmark::DoNotOptimize(grid.GetItemCount());
    }
}
BENCHMARK(BM_ReportGridFill)->Unit(benchmark::kMillisecond);

// Each round sorts the same shuffled order by the grid and the texts by std::sort.
void BM_ReportGridSortAgainstStdSort(benchmark::State& state)
{
    const std::vector<std::string> texts = RandomTexts(kItems, 7);
    zr::ReportGridModel grid;
    Define(grid);
    Fill(grid, texts);
    std::vector<int> order(static_cast<size_t>(kItems));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(11);
    double gridSeconds = 0;
    double stdSeconds = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::shuffle(order.begin(), order.end(), random);
        grid.SetItemRowArray(order.data(), kItems);
        std::vector<std::string> copy;
        copy.reserve(texts.size());
        for (int item : order)
            copy.push_back(texts[size_t(item)]);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        grid.SortItems(0, TRUE);
        const auto middle = std::chrono::steady_clock::now();
        std::sort(copy.begin(), copy.end(),
                  [](const std::string& a, const std::string& b)
                  { return zr::CompareTextNoCase(a.c_str(), b.c_str()) < 0; });
        const auto end = std::chrono::steady_clock::now();
        gridSeconds += std::chrono::duration<double>(middle - start).count();
        stdSeconds += std::chrono::duration<double>(end - middle).count();
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["grid_ms"] = 1000.0 * gridSeconds / double(state.iterations());
    state.counters["std_ms"] = 1000.0 * stdSeconds / double(state.iterations());
    state.counters["ratio"] = stdSeconds > 0 ? gridSeconds / stdSeconds : 0;
}
BENCHMARK(BM_ReportGridSortAgainstStdSort)->Unit(benchmark::kMillisecond);

void BM_ReportGridSelectAll(benchmark::State& state)
{
    zr::ReportGridModel grid;
    Define(grid);
    Fill(grid, RandomTexts(kItems, 9));
    for (auto _ : state)
    {
        grid.SelectAll();
        state.PauseTiming();
        grid.ClearSelection();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReportGridSelectAll)->Unit(benchmark::kMillisecond);
} // namespace reportmodelbench
