// Saving and loading a project of 10,000 objects (boxes, bodies shared by several objects,
// groups of boxes), against copying the same file in the same run: element by element through
// the compound-file layer, and byte for byte through the file system.
#include "OleApi.h"
#include "RegistryInfo.h"
#include "Solid/ZRGeoBody.h"
#include "ZRArchive.h"
#include "ZRCube.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRModel.h"
#include "ZRObject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kObjects = 10000;
// Every fifth object is a group of two boxes; every other box shares one of 100 bodies.
constexpr int kSharedBodies = 100;

// A private folder for the settings store and the files, removed at exit.
struct Scratch
{
    Scratch()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zr-streambench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        setenv("ZR_REGISTRY", (folder + "/registry.db").c_str(), 1);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
    }
    ~Scratch() { std::filesystem::remove_all(folder); }
    std::string File(const char* name) const { return folder + "/" + name; }
    std::string folder;
};

Scratch& TheScratch()
{
    static Scratch scratch;
    return scratch;
}

ZRGeoBody* Box(ZRModel& model, double x)
{
    auto* body = new ZRGeoBody(model.GeoLayer());
    body->BuildSolid(ZRCube(ZRPoint3D(x, 0, 0), ZRPoint3D(x + 1, 1, 1)));
    body->Update();
    return body;
}

std::unique_ptr<ZRModel> Scene()
{
    auto model = std::make_unique<ZRModel>();
    model->Initialize(nullptr);
    std::vector<ZRGeoBody*> shared;
    for (int i = 0; i < kSharedBodies; ++i)
        shared.push_back(Box(*model, i));
    for (int i = 0; i < kObjects; ++i)
    {
        auto* object = new ZRObject(model.get(), nullptr, nullptr, "Object", false);
        if (i % 5 == 0)
        {
            *object->Geo() = new ZRGeoGroup(model->GeoLayer());
            for (int k = 0; k < 2; ++k)
            {
                auto* child = new ZRObject(model.get(), object, nullptr, "Part", false);
                *child->Geo() = Box(*model, i + k);
            }
        }
        else
            *object->Geo() = i % 2 ? static_cast<ZRGeoBase*>(shared[size_t(i) % kSharedBodies])
                                   : Box(*model, i);
        object->Translate(ZRPoint3D(0, i, 0), false, 0, nullptr, false);
    }
    return model;
}

void Save(ZRModel& model, const std::string& path)
{
    ZRArchive archive(path.c_str(), 0, true, true);
    model.Serialize(archive);
    archive.Close();
}

const std::string& SavedFile()
{
    static const std::string path = [] {
        const std::string file = TheScratch().File("scene.t3d");
        auto model = Scene();
        Save(*model, file);
        return file;
    }();
    return path;
}

void BM_SaveScene(benchmark::State& state)
{
    static const std::unique_ptr<ZRModel> model = Scene();
    const std::string path = TheScratch().File("saved.t3d");
    for (auto _ : state)
        Save(*model, path);
    state.counters["bytes"] = double(std::filesystem::file_size(path));
}
BENCHMARK(BM_SaveScene)->Unit(benchmark::kMillisecond)->Iterations(3);

// The time of reading the file into an initialised model; making and dropping models is not
// counted.
void BM_LoadScene(benchmark::State& state)
{
    const std::string& path = SavedFile();
    for (auto _ : state)
    {
        auto model = std::make_unique<ZRModel>();
        model->Initialize(nullptr);
        const auto start = std::chrono::steady_clock::now();
        {
            ZRArchive archive(path.c_str(), 9, false, true);
            model->Serialize(archive);
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The reference of the storage layer: every storage and stream of the file copied into a new
// compound file, which is then written.
void BM_CopyCompoundFile(benchmark::State& state)
{
    const std::string& path = SavedFile();
    const std::string copy = TheScratch().File("copy.t3d");
    for (auto _ : state)
    {
        IStorage* from = nullptr;
        IStorage* to = nullptr;
        if (FAILED(StgOpenStorage(path.c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr,
                                  0, &from)) ||
            FAILED(StgCreateDocfile(copy.c_str(),
                                    STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &to)))
        {
            state.SkipWithError("the compound file did not open");
            break;
        }
        from->CopyTo(0, nullptr, nullptr, to);
        to->Commit(STGC_DEFAULT);
        to->Release();
        from->Release();
    }
}
BENCHMARK(BM_CopyCompoundFile)->Unit(benchmark::kMillisecond);

// The reference of the file system: the same file read and written again.
void BM_CopyFileBytes(benchmark::State& state)
{
    const std::string& path = SavedFile();
    const std::string copy = TheScratch().File("copy.t3d");
    for (auto _ : state)
    {
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::ofstream out(copy, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.close();
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_CopyFileBytes)->Unit(benchmark::kMillisecond);

} // namespace
