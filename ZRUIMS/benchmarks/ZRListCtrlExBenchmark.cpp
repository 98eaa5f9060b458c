// Benchmarks of the report list's sort: 100,000 rows of texts and numbers sorted by
// SortTextItems and by Sort (through the header description), against std::sort of the same
// texts with the same comparison.
#include "ZRListCtrlEx.h"
#include "ZRListDisplayInfo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int kRows = 100000;

std::vector<std::string> Texts()
{
    std::mt19937 random(7);
    std::vector<std::string> texts;
    texts.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
    {
        if (i % 2 == 0)
            texts.push_back(std::to_string(static_cast<int>(random() % 100000) - 50000) + "." +
                            std::to_string(random() % 100));
        else
            texts.push_back("Item " + std::to_string(random() % 1000000));
    }
    return texts;
}

void Fill(ZRListCtrlEx& list, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        list.Add(text.c_str()).AddSub("x");
}

void BM_ListSortTextItems(benchmark::State& state)
{
    const std::vector<std::string> texts = Texts();
    for (auto _ : state)
    {
        state.PauseTiming();
        ZRListCtrlEx list;
        list.AddColumnEx("Value", 0, 80);
        list.AddColumnEx("Other", 1, 80);
        Fill(list, texts);
        state.ResumeTiming();
        benchmark::DoNotOptimize(list.SortTextItems(0, 1));
        state.PauseTiming();
        list.DeleteAllItems();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListSortTextItems)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ListSort(benchmark::State& state)
{
    const std::vector<std::string> texts = Texts();
    for (auto _ : state)
    {
        state.PauseTiming();
        ZRListCtrlEx list;
        ZRListDisplayInfo info("Value:80:1:0;Other:80:1:1;");
        info.SetSortColumn(0, 0);
        list.SetHeader(&info);
        Fill(list, texts);
        state.ResumeTiming();
        benchmark::DoNotOptimize(list.Sort());
        state.PauseTiming();
        list.DeleteAllItems();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListSort)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_StdSort(benchmark::State& state)
{
    const std::vector<std::string> texts = Texts();
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<ZRString> rows;
        rows.reserve(texts.size());
        for (const std::string& text : texts)
            rows.emplace_back(text.c_str());
        state.ResumeTiming();
        std::sort(rows.begin(), rows.end(),
                  [](const ZRString& a, const ZRString& b)
                  { return ZRListCtrlEx::CompareItems(a, b, 0, 0, 0, 1) < 0; });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_StdSort)->Unit(benchmark::kMillisecond)->Iterations(2);
} // namespace
