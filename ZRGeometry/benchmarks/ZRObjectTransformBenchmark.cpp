// An array of 1,000 copies of an object whose body has 10,000 faces, made by Translate with the
// copies recorded for undo, against 1,000 deep copies of the body itself in the same run.
#include "RegistryInfo.h"
#include "Solid/ZRGeoBody.h"
#include "ZRGeoEntity.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRUndoManager.h"

#include "GMath.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kArrayCopies = 1000;
// A prism over 9,998 corners: 9,998 sides and two caps.
constexpr int kPrismCorners = 9998;

// A private settings store for the models, removed at exit.
struct Settings
{
    Settings()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zr-xformbench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        setenv("ZR_REGISTRY", (folder + "/registry.db").c_str(), 1);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
    }
    ~Settings() { std::filesystem::remove_all(folder); }
    std::string folder;
};

Settings& TheSettings()
{
    static Settings settings;
    return settings;
}

ZRGeoBody* Prism(ZREntity* parent)
{
    std::vector<ZRPoint3D> corners;
    for (int i = 0; i < kPrismCorners; ++i)
    {
        const double a = 2 * GMath::Pi * i / kPrismCorners;
        const double r = 10 + 0.5 * std::sin(7 * a);
        corners.push_back(ZRPoint3D(r * std::cos(a), r * std::sin(a), 0.0));
    }
    auto* body = new ZRGeoBody(parent);
    body->BuildSolid(corners.data(), kPrismCorners, 5.0, ZRPoint3D(), ZRPoint3D(0, 0, 1));
    body->Update();
    return body;
}

void BM_TranslateArrayWithUndo(benchmark::State& state)
{
    TheSettings();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto model = std::make_unique<ZRModel>();
        model->Initialize(nullptr);
        model->UndoManager()->Enable(true);
        auto* object = new ZRObject(model.get(), nullptr, nullptr, "Column", true);
        *object->Geo() = Prism(model->GeoLayer());
        object->Update(true);
        std::vector<ZRObject*> copies(kArrayCopies, nullptr);
        state.ResumeTiming();

        model->UndoManager()->AddUndoState("ZROperationCopy", nullptr);
        object->Translate(25.0, 0, 0, false, kArrayCopies, copies.data(), true);
        for (ZRObject* copy : copies)
            copy->SaveState(ZRUNDO_ADDED, false, nullptr, nullptr);
        model->UndoManager()->CloseUndoState();
        benchmark::DoNotOptimize(copies.back());

        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kArrayCopies);
}

void BM_BodyDeepCopies(benchmark::State& state)
{
    std::unique_ptr<ZRGeoBody> body(Prism(nullptr));
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<ZRGeoBase>> copies;
        copies.reserve(kArrayCopies);
        for (int i = 0; i < kArrayCopies; ++i)
            copies.emplace_back(body->Duplicate(nullptr, true));
        benchmark::DoNotOptimize(copies.back().get());
        state.PauseTiming();
        copies.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kArrayCopies);
}
} // namespace

BENCHMARK(BM_TranslateArrayWithUndo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BodyDeepCopies)->Unit(benchmark::kMillisecond)->Iterations(3);
