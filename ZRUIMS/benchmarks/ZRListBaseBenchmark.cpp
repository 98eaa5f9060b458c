// Benchmarks of the list engine: filling a list of 100,000 items of 6 columns and answering the
// text requests of one scrolled page, against a plain vector of the same strings.
#include "ListViewFake.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
constexpr int kItems = 100000;
constexpr int kColumns = 6;
constexpr int kPage = 40;

std::string CellText(int item, int column)
{
    return "Item " + std::to_string(item) + " column " + std::to_string(column);
}

void FillList(zr::test::FakeList& list)
{
    for (int c = 0; c < kColumns; ++c)
        list.InsertColumn(c, ("Column " + std::to_string(c)).c_str(), 80);
    for (int i = 0; i < kItems; ++i)
    {
        list.InsertItem(i, CellText(i, 0).c_str(), i);
        for (int c = 1; c < kColumns; ++c)
            list.SetItemText(i, c, CellText(i, c).c_str());
    }
}

void BM_ListFill(benchmark::State& state)
{
    for (auto _ : state)
    {
        zr::test::FakeList list;
        FillList(list);
        benchmark::DoNotOptimize(list.items.size());
    }
}
BENCHMARK(BM_ListFill)->Unit(benchmark::kMillisecond);

void BM_VectorFill(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < kItems; ++i)
        {
            std::vector<std::string> row;
            for (int c = 0; c < kColumns; ++c)
                row.push_back(CellText(i, c));
            rows.push_back(std::move(row));
        }
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_VectorFill)->Unit(benchmark::kMillisecond);

// The display requests of one page in the middle of the list, as the control paints it.
void BM_ListPage(benchmark::State& state)
{
    zr::test::FakeList list;
    FillList(list);
    for (auto _ : state)
    {
        std::size_t total = 0;
        for (int i = kItems / 2; i < kItems / 2 + kPage; ++i)
            for (int p = 0; p < kColumns; ++p)
                total += list.Shown(i, p).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ListPage)->Unit(benchmark::kMicrosecond);

void BM_VectorPage(benchmark::State& state)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < kItems; ++i)
    {
        std::vector<std::string> row;
        for (int c = 0; c < kColumns; ++c)
            row.push_back(CellText(i, c));
        rows.push_back(std::move(row));
    }
    for (auto _ : state)
    {
        std::size_t total = 0;
        char buffer[256];
        for (int i = kItems / 2; i < kItems / 2 + kPage; ++i)
            for (int c = 0; c < kColumns; ++c)
            {
                zr::CopyTextCut(buffer, sizeof buffer, rows[i][c].c_str());
                total += std::string(buffer).size();
            }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_VectorPage)->Unit(benchmark::kMicrosecond);
} // namespace
