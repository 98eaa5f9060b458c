// What users wait for in the catalogues: the manager's scan of 2,000 folders of 10 ".pob" files
// against a plain walk of the same tree, loading one object against reading its stream with the
// archive directly, the family cache rebuilt over 500 ".pob" files against loading their headers
// alone, and loading the cache file against reading its bytes, in the same run.
#include "RegistryInfo.h"
#include "ZRArchive.h"
#include "ZRCatalogDir.h"
#include "ZRCatalogFile.h"
#include "ZRCatalogMgr.h"
#include "ZRCatalogObjectHeader.h"
#include "ZRGeoEntity.h"
#include "ZRGeoLayer.h"
#include "ZRIOStream.h"
#include "ZRModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kFolders = 2000;
constexpr int kFilesEach = 10;
constexpr int kFoldersPerGroup = 50;
constexpr int kFamilyFolders = 25;
constexpr int kFamilyFilesEach = 20;
constexpr int kMembersEach = 4;

// A catalogue file node that files entries directly, for writing the object catalogue.
class WritableCatalogFile : public ZRCatalogFile
{
public:
    using ZRCatalogFile::FileHeader;
};

// The manager's family cache operations, which the family browser reaches through its scan.
class FamilyCacheMgr : public ZRCatalogMgr
{
public:
    using ZRCatalogMgr::LoadFamilyCache;
    using ZRCatalogMgr::RebuildFamilyCache;
    using ZRCatalogMgr::SaveFamilyCache;
};

// Generated catalogue roots in a private folder with their own settings store, removed at exit.
struct Catalogues
{
    Catalogues()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zr-catbench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        setenv("ZR_REGISTRY", (folder + "/registry.db").c_str(), 1);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        scanRoot = folder + "/scan";
        // Folders in groups, as real catalogues nest them; the files only need to exist for a
        // scan, which reads no file.
        for (int f = 0; f < kFolders; ++f)
        {
            const std::string dir = scanRoot + "/Group" + std::to_string(f / kFoldersPerGroup) +
                                    "/Folder" + std::to_string(f);
            std::filesystem::create_directories(dir);
            for (int n = 0; n < kFilesEach; ++n)
                std::ofstream(dir + "/File" + std::to_string(n) + ".pob");
        }
        objectRoot = folder + "/objects";
        std::filesystem::create_directories(objectRoot + "/Kitchen");
        objectFile = objectRoot + "/Kitchen/Doors.pob";
        ZRModel model;
        model.Initialize(nullptr);
        WritableCatalogFile file;
        file.Init("Doors", objectFile.c_str(), "", false, false, nullptr);
        auto* entity = new ZRGeoEntity(model.EntLayer());
        entity->SetName("Chair");
        entity->SetAutoBitmap(false);
        file.FileHeader(new ZRCatalogObjectHeader(81, &file, entity, &model));
        if (!file.Save())
            std::abort();
        objectStream =
            std::string("Objects\\") + file.FindObject("Chair")->GeoFileName().GetString();
    }
    ~Catalogues() { std::filesystem::remove_all(folder); }

    void UseRoot(const std::string& root) const
    {
        RegistryInfo registry;
        registry.SetValue("Common\\Directories", "CatRoot", "");
        registry.SetValue("Common\\Directories", "CatMainRoot", root.c_str());
    }

    std::string folder;
    std::string scanRoot;
    std::string objectRoot;
    std::string objectFile;
    std::string objectStream;
};

Catalogues& Data()
{
    static Catalogues data;
    return data;
}

void BM_ManagerScanAndFolderLoad(benchmark::State& state)
{
    Data().UseRoot(Data().scanRoot);
    for (auto _ : state)
    {
        ZRCatalogMgr manager;
        manager.EnableErrorReporting(false);
        unsigned files = 0;
        for (CatalogIterator it = manager.EnumCatalogs(); *it; ++it)
            files += it->CountCatalogs();
        benchmark::DoNotOptimize(files);
        if (files != unsigned(kFolders * kFilesEach))
            state.SkipWithError("wrong number of catalogue files");
    }
}
BENCHMARK(BM_ManagerScanAndFolderLoad)->Unit(benchmark::kMillisecond);

void BM_PlainFilesystemWalk(benchmark::State& state)
{
    for (auto _ : state)
    {
        unsigned files = 0;
        unsigned folders = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Data().scanRoot))
        {
            if (entry.is_directory())
                ++folders;
            else if (entry.path().extension() == ".pob")
                ++files;
        }
        benchmark::DoNotOptimize(files + folders);
    }
}
BENCHMARK(BM_PlainFilesystemWalk)->Unit(benchmark::kMillisecond);

void BM_ManagerLoadObject(benchmark::State& state)
{
    Data().UseRoot(Data().objectRoot);
    ZRCatalogMgr manager;
    ZRModel model;
    model.Initialize(nullptr);
    for (auto _ : state)
    {
        ZRGeoEntity* object = manager.LoadObject("Kitchen", "Doors", "Chair", &model);
        if (!object)
        {
            state.SkipWithError("object not loaded");
            break;
        }
        delete object;
    }
}
BENCHMARK(BM_ManagerLoadObject)->Unit(benchmark::kMicrosecond);

void BM_ArchiveReadsObjectStream(benchmark::State& state)
{
    std::vector<unsigned char> bytes(4096);
    for (auto _ : state)
    {
        ZRArchive archive(Data().objectFile.c_str(), 9, false, false);
        ZRIOStream in(Data().objectStream.c_str(), archive, 9);
        benchmark::DoNotOptimize(in.Read(bytes.data(), unsigned(bytes.size())));
    }
}
BENCHMARK(BM_ArchiveReadsObjectStream)->Unit(benchmark::kMicrosecond);
} // namespace

// 500 ".pob" files in 25 folders, each with four members of two families.
struct FamilyCatalogues
{
    FamilyCatalogues()
    {
        root = Data().folder + "/families";
        ZRModel model;
        model.Initialize(nullptr);
        for (int f = 0; f < kFamilyFolders; ++f)
        {
            const std::string dir = root + "/Folder" + std::to_string(f);
            std::filesystem::create_directories(dir);
            for (int n = 0; n < kFamilyFilesEach; ++n)
            {
                WritableCatalogFile file;
                file.Init("File", (dir + "/File" + std::to_string(n) + ".pob").c_str(), "", false,
                          false, nullptr);
                for (int m = 0; m < kMembersEach; ++m)
                {
                    auto* entity = new ZRGeoEntity(model.EntLayer());
                    entity->SetName(("Member" + std::to_string(m)).c_str());
                    entity->SetAutoBitmap(false);
                    entity->SetFamilyGroup(m % 2 ? "Seating" : "Tables");
                    entity->SetFamilyName(("Family" + std::to_string(n % 7 + m % 2)).c_str());
                    entity->SetFamilyIndexName(("I" + std::to_string(m)).c_str());
                    file.FileHeader(new ZRCatalogObjectHeader(81, &file, entity, &model));
                }
                if (!file.Save())
                    std::abort();
            }
        }
        Data().UseRoot(root);
        cacheFile = root + "/FamilyCache.dat";
        RegistryInfo().SetValue(ZRCatalogMgr::FamilyFilesKey, "CacheFile", cacheFile.c_str());
        FamilyCacheMgr manager;
        if (!manager.RebuildFamilyCache(nullptr) || !manager.SaveFamilyCache())
            std::abort();
    }

    std::string root;
    std::string cacheFile;
};

FamilyCatalogues& Families()
{
    static FamilyCatalogues data;
    return data;
}

void BM_RebuildFamilyCache(benchmark::State& state)
{
    Data().UseRoot(Families().root);
    FamilyCacheMgr manager;
    manager.EnableErrorReporting(false);
    for (auto _ : state)
    {
        if (!manager.RebuildFamilyCache(nullptr))
            state.SkipWithError("rebuild cancelled");
        if (manager.FamilyCache().Size() != size_t(kFamilyFolders * kFamilyFilesEach))
            state.SkipWithError("wrong number of cache entries");
    }
}
BENCHMARK(BM_RebuildFamilyCache)->Unit(benchmark::kMillisecond);

void BM_LoadHeadersAlone(benchmark::State& state)
{
    Data().UseRoot(Families().root);
    for (auto _ : state)
    {
        ZRCatalogMgr manager;
        manager.EnableErrorReporting(false);
        unsigned objects = 0;
        for (CatalogIterator folder = manager.EnumCatalogs(); *folder; ++folder)
            for (CatalogIterator file = folder->EnumCatalogs(); *file; ++file)
                objects += file->CountObjects();
        if (objects != unsigned(kFamilyFolders * kFamilyFilesEach * kMembersEach))
            state.SkipWithError("wrong number of objects");
    }
}
BENCHMARK(BM_LoadHeadersAlone)->Unit(benchmark::kMillisecond);

void BM_LoadFamilyCache(benchmark::State& state)
{
    Data().UseRoot(Families().root);
    FamilyCacheMgr manager;
    for (auto _ : state)
    {
        if (!manager.LoadFamilyCache())
            state.SkipWithError("cache not loaded");
    }
}
BENCHMARK(BM_LoadFamilyCache)->Unit(benchmark::kMicrosecond);

void BM_ReadCacheFileBytes(benchmark::State& state)
{
    const std::string path = Families().cacheFile;
    for (auto _ : state)
    {
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadCacheFileBytes)->Unit(benchmark::kMicrosecond);
