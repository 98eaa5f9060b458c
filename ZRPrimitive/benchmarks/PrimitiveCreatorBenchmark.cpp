// Building a cylinder and a cone of many segments through their creators, against sweeping the
// same outline with the body's extrusion constructor alone, and rebuilding a primitive sphere
// object against building its rings alone: what a large segment count costs beyond the solid
// itself.
#include "PrimitiveCreatorCone.h"
#include "PrimitiveCreatorCylinder.h"
#include "PrimitiveCreatorSphere.h"
#include "ZRPrimitiveObject.h"

#include "RegistryInfo.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRGeoBody.h"
#include "ZRGeoEntity.h"
#include "ZRModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>

namespace
{

// A settings store of its own in a private temporary folder for the whole run, so that the
// creators' settings reads never reach the user's settings.
class PrivateSettings
{
public:
    PrivateSettings()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zrprimbench.XXXXXX";
        if (char* made = ::mkdtemp(pattern.data()))
        {
            m_folder = made;
            ::setenv("ZR_REGISTRY", (m_folder / "registry.db").c_str(), 1);
            RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        }
    }
    ~PrivateSettings()
    {
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }

private:
    std::filesystem::path m_folder;
};

const PrivateSettings settings;

template <class Creator> void ThroughCreator(benchmark::State& state)
{
    ZRModel model;
    model.Initialize(nullptr);
    Creator creator;
    creator.m_cParameter.m_nSegments = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        ZRGeoEntity* entity = creator.CreatePrimitive(&model);
        benchmark::DoNotOptimize(entity);
        // Only the building counts; the entity holds the only reference to its body and takes
        // it along.
        state.PauseTiming();
        delete entity;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The outline the creator builds, swept by the extrusion constructor without the creator.
template <class Creator> void ExtrusionAlone(benchmark::State& state)
{
    ZRModel model;
    model.Initialize(nullptr);
    Creator creator;
    creator.m_cParameter.m_nSegments = static_cast<int>(state.range(0));
    delete creator.CreatePrimitive(&model);
    const ZRPolygon outline = [&]
    {
        if constexpr (std::is_same_v<Creator, ZRPrimitiveCreatorCylinder>)
            return creator.GetExtrusionPolygon();
        else
            return creator.GetBasePolygon();
    }();
    for (auto _ : state)
    {
        auto* body = new ZRGeoBody(model.GeoLayer(), outline.GetData(), outline.QueryNoPnts(),
                                   100.0, GMath::Origin, GMath::UnitZ, false, ZREdgeFlags(-1), 0.0,
                                   0.0, 0.0, 2, 0.0, 2);
        benchmark::DoNotOptimize(body);
        state.PauseTiming();
        delete body;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Rebuilding a built sphere object, as typing a new value does: the creator's solid, the new
// carrier and body objects, the old ones removed and the edges smoothed.
void SphereObjectUpdate(benchmark::State& state)
{
    ZRModel model;
    model.Initialize(nullptr);
    auto* object = new ZRPrimitiveObject(&model, nullptr);
    object->InitCreator(PRIMITIVE_SPHERE);
    static_cast<ZRPrimitiveCreatorSphere*>(object->GetPrimitiveCreator())
        ->m_cParameter.m_nSegments = static_cast<int>(state.range(0));
    object->CreatePrimitive();
    for (auto _ : state)
        benchmark::DoNotOptimize(object->UpdatePrimitive(false));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The rings of the same sphere turned into a body and nothing else.
class SphereRings : public ZRPrimitiveCreatorSphere
{
public:
    using ZRPrimitiveCreatorSphere::CreateFromSweepDisks;
};

void SphereSweepDisksAlone(benchmark::State& state)
{
    ZRModel model;
    model.Initialize(nullptr);
    SphereRings creator;
    const int n = static_cast<int>(state.range(0));
    creator.m_cParameter.m_nSegments = n;
    delete creator.CreatePrimitive(&model);
    for (auto _ : state)
    {
        ZRGeoBody* body = creator.CreateFromSweepDisks(&model, n - 1, n);
        benchmark::DoNotOptimize(body);
        state.PauseTiming();
        delete body;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(SphereObjectUpdate)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(SphereSweepDisksAlone)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughCreator<ZRPrimitiveCreatorCylinder>)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExtrusionAlone<ZRPrimitiveCreatorCylinder>)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughCreator<ZRPrimitiveCreatorCone>)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExtrusionAlone<ZRPrimitiveCreatorCone>)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
