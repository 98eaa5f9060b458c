// The material browser's search over 100,000 indexed names in slices, against a plain
// substring scan of the same names in the same run.
#include "RegistryInfo.h"
#include "ZRExtMaterialServer.h"
#include "ZRMaterial.h"
#include "ZRParFileManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{
constexpr int kSearchCatalogues = 200;
constexpr int kSearchMaterialsEach = 500;

const char* const kWords[] = {"Eiche", "Buche", "Ahorn", "Marmor", "Granit", "Fliese",
                              "Beton", "Putz",  "Stoff", "Leder",  "Glas",   "Stahl"};

// An index of generated catalogues in a private folder with its own settings store.
struct SearchIndex
{
    SearchIndex()
    {
        char pattern[] = "/tmp/zr-searchbench-XXXXXX";
        if (!mkdtemp(pattern))
            std::abort();
        folder = pattern;
        setenv("ZR_REGISTRY", (folder + "/registry.db").c_str(), 1);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        RegistryInfo reg;
        const std::string root = folder + "/Kataloge";
        reg.SetValue("Common\\Directories", "ParFiles", CString((root + "#Kataloge;").c_str()));
        reg.SetValue("Common\\Files\\MaterialServer", "CacheFileName",
                     CString((folder + "/MaterialCache.dat").c_str()));
        std::filesystem::create_directories(root);
        for (int c = 0; c < kSearchCatalogues; ++c)
        {
            std::string text = "Vireo_Software_Unified_Fileformat Version V0401\r\n\r\n";
            for (int m = 0; m < kSearchMaterialsEach; ++m)
            {
                // One name in ten thousand holds the word searched for.
                const int n = c * kSearchMaterialsEach + m;
                const std::string name = std::string(kWords[n % 12]) + "_" + kWords[(n / 12) % 12] +
                                         (n % 10000 == 0 ? "_Oak_" : "_") + std::to_string(n);
                text += "RtrSurfaceClass \"" + name + "\"= [\r\nSurfaceColor= [rgb=0.5],\r\n],\r\n";
            }
            std::ofstream(root + "/Katalog" + std::to_string(c) + ".par", std::ios::binary) << text;
        }
        index.Update(true);
        server = std::make_unique<ZRExtMaterialServer>(&index, false);
    }
    ~SearchIndex()
    {
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string folder;
    ZRParFileManager index;
    std::unique_ptr<ZRExtMaterialServer> server;
};

SearchIndex& Index()
{
    static SearchIndex index;
    return index;
}

void BM_SearchNextInSlices(benchmark::State& state)
{
    SearchIndex& s = Index();
    size_t found = 0;
    for (auto _ : state)
    {
        found = 0;
        s.server->SearchBegin("oak", 1000);
        unsigned counter = 0;
        ZRMaterial* m = nullptr;
        while (s.server->SearchNext(&m, counter))
            if (m)
            {
                ++found;
                m->Release();
            }
    }
    state.counters["names"] = double(s.server->SearchGetRange());
    state.counters["found"] = double(found);
}
BENCHMARK(BM_SearchNextInSlices)->Unit(benchmark::kMillisecond);

void BM_PlainSubstringScan(benchmark::State& state)
{
    SearchIndex& s = Index();
    size_t found = 0;
    for (auto _ : state)
    {
        found = 0;
        for (const auto& entry : s.index.GetMaterialDirectory())
            if (std::strstr(entry.first.GetString(), "Oak"))
                ++found;
        benchmark::DoNotOptimize(found);
    }
    state.counters["names"] = double(s.index.GetMaterialDirectory().size());
    state.counters["found"] = double(found);
}
BENCHMARK(BM_PlainSubstringScan)->Unit(benchmark::kMillisecond);
} // namespace
