// Start-up indexing of the catalogues: a rebuild against reading the catalogues' bytes, and a
// start with a valid cache against reading the cache file and one status call per catalogue.
#include "RegistryInfo.h"
#include "ZRParFileManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
constexpr int kParCatalogues = 2000;
constexpr int kParMaterialsEach = 50;
constexpr int kFolders = 40;

// Catalogues generated once per run in a private folder with its own settings store.
struct GeneratedCatalogues
{
    GeneratedCatalogues()
    {
        char pattern[] = "/tmp/zr-parbench-XXXXXX";
        if (!mkdtemp(pattern))
            std::abort();
        folder = pattern;
        setenv("ZR_REGISTRY", (folder + "/registry.db").c_str(), 1);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        RegistryInfo reg;
        const std::string root = folder + "/Kataloge";
        cache = folder + "/MaterialCache.dat";
        reg.SetValue("Common\\Directories", "ParFiles", CString((root + "#Kataloge;").c_str()));
        reg.SetValue("Common\\Files\\MaterialServer", "CacheFileName", CString(cache.c_str()));
        for (int c = 0; c < kParCatalogues; ++c)
        {
            const std::string dir = root + "/Gruppe" + std::to_string(c % kFolders);
            std::filesystem::create_directories(dir);
            const std::string stem = "Katalog" + std::to_string(c);
            std::string text = "Vireo_Software_Unified_Fileformat Version V0401\r\n\r\n";
            for (int m = 0; m < kParMaterialsEach; ++m)
            {
                const std::string name = stem + " Material " + std::to_string(m);
                text += "RtrSurfaceClass \"" + name +
                        "\"= [\r\nSurfaceColor= [rgb=0.5],\r\nTextureClass \"\" = [\r\n"
                        "FileName= \".\\" +
                        stem + ".tex\\m" + std::to_string(m) + ".jpg\",\r\nPreviewFileName= \".\\" +
                        stem + ".prv\\m" + std::to_string(m) +
                        ".jpg\",\r\nSizeU= 60.0,\r\nSizeV= 30.0,\r\n],\r\n"
                        "Reflection= 0.1,\r\nSpecular= 0.2,\r\n],\r\n";
            }
            const std::string path = dir + "/" + stem + ".par";
            std::ofstream(path, std::ios::binary) << text;
            paths.push_back(path);
        }
    }
    ~GeneratedCatalogues()
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string folder;
    std::string cache;
    std::vector<std::string> paths;
};

GeneratedCatalogues& Catalogues()
{
    static GeneratedCatalogues generated;
    return generated;
}

size_t ReadWhole(const std::string& path, std::string& buffer)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    buffer.clear();
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        buffer.append(chunk, n);
    std::fclose(f);
    return buffer.size();
}

void BM_Rebuild(benchmark::State& state)
{
    Catalogues();
    size_t names = 0;
    for (auto _ : state)
    {
        auto* index = new ZRParFileManager;
        index->Update(true);
        names = index->GetMaterialDirectory().size();
        // Freeing the index is not part of what a start waits for.
        state.PauseTiming();
        delete index;
        state.ResumeTiming();
    }
    state.counters["names"] = double(names);
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond);

void BM_ReadCatalogueBytes(benchmark::State& state)
{
    const GeneratedCatalogues& generated = Catalogues();
    std::string buffer;
    for (auto _ : state)
    {
        size_t total = 0;
        for (const std::string& path : generated.paths)
            total += ReadWhole(path, buffer);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadCatalogueBytes)->Unit(benchmark::kMillisecond);

void BM_StartWithCache(benchmark::State& state)
{
    Catalogues();
    {
        ZRParFileManager index;
        index.Update(true);
    }
    size_t names = 0;
    for (auto _ : state)
    {
        auto* index = new ZRParFileManager;
        index->Update(false);
        names = index->GetMaterialDirectory().size();
        state.PauseTiming();
        delete index;
        state.ResumeTiming();
    }
    state.counters["names"] = double(names);
}
BENCHMARK(BM_StartWithCache)->Unit(benchmark::kMillisecond);

void BM_ReadCacheAndStatCatalogues(benchmark::State& state)
{
    const GeneratedCatalogues& generated = Catalogues();
    {
        ZRParFileManager index;
        index.Update(true);
    }
    std::string buffer;
    for (auto _ : state)
    {
        size_t total = ReadWhole(generated.cache, buffer);
        for (const std::string& path : generated.paths)
        {
            struct stat st;
            total += ::stat(path.c_str(), &st) == 0 ? size_t(st.st_mtime & 1) : 0;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadCacheAndStatCatalogues)->Unit(benchmark::kMillisecond);
} // namespace
