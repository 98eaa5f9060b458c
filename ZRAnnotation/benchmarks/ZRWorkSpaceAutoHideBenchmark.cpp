// The automatic hiding pass of the axonometric view on a scene of 500 walls, 50 fronts and
// 2,000 other objects, against one walk over the same objects computing their extents.
#include "FakeSceneDocument.h"
#include "FakeWall.h"

#include "SettingsStore.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRLayer.h"
#include "ZRModmat.h"
#include "ZRPoint4D.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
using zranno::test::FakeSceneDocument;
using zranno::test::FakeWall;

class BoxObject : public ZRObject
{
public:
    BoxObject(ZRModel* model, const ZRCube& box)
        : ZRObject(model, model->CurrentLayer(), nullptr, nullptr, true), box(box)
    {
    }
    bool ExtentsGeo(ZRCube& out) const override
    {
        out = box;
        return true;
    }
    ZRCube box;
};

ZRModmat Placement(double degrees, const ZRPoint3D& t)
{
    const double a = degrees / 57.29577951308232;
    return ZRModmat(ZRPoint4D(std::cos(a), std::sin(a), 0, 0),
                    ZRPoint4D(-std::sin(a), std::cos(a), 0, 0), ZRPoint4D(0, 0, 1, 0),
                    ZRPoint4D(t.x, t.y, t.z, 1));
}

bool FixedDisplay(int& width, int& height)
{
    width = 1280;
    height = 1024;
    return true;
}

// The scene: walls in rooms of 500 x 400 on a grid, a front on every tenth wall, and furniture.
struct Scene
{
    Scene()
    {
        store = std::make_unique<zr::test::SettingsStore>();
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        zranno::SetPrimaryDisplaySizeHook(&FixedDisplay);
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_OFF;
        host = std::make_unique<zranno::test::RecordingApp>();
        doc = std::make_unique<FakeSceneDocument>();
        ZRModel* model = doc->model.get();
        ZRDisplayInterface* display = model->DisplayInterface();
        const auto show = [&](ZRObject* object)
        {
            object->AddDisplayNode(display->GLCreateTransform(
                object->DisplayKey(), ZRModmat(), 0.0, nullptr, nullptr, ZRColor(), nullptr));
        };
        for (int i = 0; i < 500; ++i)
        {
            const int room = i / 4;
            const ZRPoint3D corner((room % 10) * 520.0, (room / 10) * 420.0, 0.0);
            auto* wall = new FakeWall(model, 500, 20, 250);
            wall->insertCondition = 1 + 2 * (i % 2);
            wall->SetTransform(Placement(90.0 * (i % 4), corner), true);
            show(wall);
            if (i % 10 == 0)
                new ZRFrontObject(doc->workSpace, corner + ZRPoint3D(0, -300, 0),
                                  ZRPoint2D(500, 310), ZRAngle(0.0), ZRString("Front"));
        }
        for (int i = 0; i < 2000; ++i)
        {
            const ZRPoint3D at((i % 50) * 100.0, (i / 50) * 130.0, 0.0);
            auto* box = new BoxObject(model, ZRCube(at, at + ZRPoint3D(60, 50, 80)));
            show(box);
        }
        ZRDisplayInterface::m_bAutoHideWalls = true;
        doc->workSpace->SetAxonoView(-70, 30, ZRPoint3D(2500, 2000, 0));
    }
    ~Scene()
    {
        doc.reset();
        host.reset();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    std::unique_ptr<zranno::test::RecordingApp> host;
    std::unique_ptr<FakeSceneDocument> doc;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void BM_UpdateBacksideVisibility(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state)
        scene.doc->workSpace->UpdateBacksideVisibility(0.5, 0.5);
}
BENCHMARK(BM_UpdateBacksideVisibility)->Unit(benchmark::kMillisecond);

void BM_ExtentsWalk(benchmark::State& state)
{
    Scene& scene = TheScene();
    ZRModel* model = scene.doc->model.get();
    for (auto _ : state)
    {
        double sum = 0.0;
        for (ZRModel::TreeIterator it(model->CurrentLayer(), false); *it; ++it)
            sum += (*it)->CalcExtents().max.x;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ExtentsWalk)->Unit(benchmark::kMillisecond);
} // namespace
