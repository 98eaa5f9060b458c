// Benchmarks of a rectangle selection over 5,000 box objects in a plan view on the display's
// off-screen context: the selection tools' object rule (reduction, listed and ignored objects,
// the whole-inside test of a rectangle dragged to the right) over the pick, against the bare
// pick of the same rectangle with a factory that only counts its hits.
#include "RegistryInfo.h"
#include "SelectionRules.h"
#include "Solid/ZRGeoBody.h"
#include "ZRBaseFace.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRGeoEntity.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRNodeInfo.h"
#include "ZRObject.h"
#include "ZRSelectList.h"
#include "ZRSelectionEnumerator.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <memory>
#include <vector>

namespace
{
constexpr int kColumns = 100;
constexpr int kRows = 50;

// A unit square face at height 0 (the picture a box shows from above).
ZRSolidNode* UnitSquare()
{
    auto* node = new ZRSolidNode;
    node->BeginNode();
    const ZRPoint3D corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    unsigned index[4];
    for (int i = 0; i < 4; ++i)
        index[i] = node->AddVert(corners[i]) - 1;
    node->EndVertList();
    node->BeginFaceList();
    const ZRPoint3D normal(0, 0, 1);
    ZRFaceInfo info(1, 0xFFFFFFFFu, &normal);
    auto* face = new ZRBaseFace(node, &info);
    node->AddFace(face);
    face->BeginFace();
    face->BeginLoop();
    for (unsigned i : index)
        face->AddVert(i, nullptr);
    face->EndLoop();
    face->EndFace();
    node->EndFaceList();
    node->BeginEdgeList();
    node->EndEdgeList();
    node->EndNode();
    return node;
}

// A private folder for the settings store, removed at exit.
struct Scratch
{
    Scratch()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zr-selectbench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        setenv("ZR_REGISTRY", (folder + "/registry.db").c_str(), 1);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
    }
    ~Scratch() { std::filesystem::remove_all(folder); }
    std::string folder;
};

// 100 x 50 boxes of 1 x 1 x 1 at a spacing of 2, each shown by a placed square keyed by its
// object; a plan view of 512 x 256 pixels over them. Made once.
struct Scene
{
    Scene()
    {
        setenv("LP_NUM_THREADS", "2", 0);
        model.Initialize(nullptr);
        display = model.DisplayInterface();
        display->GLInitialize();
        display->SetSelectionMode(1);
        view = std::make_unique<ZRViewInfo>(nullptr, display, ZRViewInfo::VIEW_PLAN, 3);
        view->SetScreenArea(ZRRect(0, 0, 512, 256));
        view->SetView(ZRPoint3D(0, 0, 0), -1000.0, 1000.0);
        view->SetViewArea(ZRRect(-3, -3, 203, 103), false);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
            {
                const ZRPoint3D min(2.0 * column, 2.0 * row, 0);
                auto* object = new ZRObject(&model, nullptr, nullptr, "Kasten", true);
                auto* body = new ZRGeoBody(model.GeoLayer());
                body->BuildSolid(ZRCube(min, min + ZRPoint3D(1, 1, 1)));
                body->Update();
                *object->Geo() = body;
                object->Update(true);
                ZRModmat place;
                place.Identity();
                place.Translate(min, false);
                nodes.push_back(std::make_unique<ZRTransformNode>(
                    object->DisplayKey(), place, 0.0, UnitSquare(), nullptr, ZRColor()));
                list.Append(nodes.back().get());
            }
        // Dragged to the right over the left half: the boxes of the first 50 columns lie
        // wholly inside, those of the 51st are cut (picked, but not selected).
        press = ZRPoint2D(-1, -1);
        release = ZRPoint2D(100.5, 101);
        ZRPoint2D a;
        ZRPoint2D b;
        view->XFormPointView2Screen(press, a);
        view->XFormPointView2Screen(release, b);
        screen = ZRRect(a, b);
    }
    ~Scene()
    {
        // The list only refers to the placed squares.
        list.Clear(false);
        nodes.clear();
        view.reset();
        model.DeleteAll();
    }

    Scratch scratch;
    ZRModel model;
    ZRDisplayInterface* display = nullptr;
    std::unique_ptr<ZRViewInfo> view;
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    ZRNodeList list;
    ZRPoint2D press;
    ZRPoint2D release;
    ZRRect screen;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

class CountingFactory : public ZRBaseSelFactory
{
public:
    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool) override
    {
        ++hits;
        return node;
    }
    ZRBaseNode* CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool) override { return nullptr; }
    ZRBaseNode* CreateEdgeNode(ZRBaseNode*, ZRBaseEdge*, bool) override { return nullptr; }
    ZRBaseNode* CreateFaceNode(ZRBaseNode*, ZRBaseFace*, bool) override { return nullptr; }
    long hits = 0;
};

// The object rule of the selection tools over the pick, as a tool of selection type 1 runs it
// (with the index of its lists made for the pick).
class ToolFactory : public ZRBaseSelFactory
{
public:
    explicit ToolFactory(Scene& scene)
        : rules(selection, ignore, 1, false, false, scene.view.get(), scene.press, scene.release)
    {
    }
    ~ToolFactory() override
    {
        selection.Clear(true);
        ignore.Clear(true);
    }
    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool rect) override
    {
        rules.index = index;
        return zr::action::ApplyObjectRule(rules, node, rect);
    }
    ZRBaseNode* CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool) override { return nullptr; }
    ZRBaseNode* CreateEdgeNode(ZRBaseNode*, ZRBaseEdge*, bool) override { return nullptr; }
    ZRBaseNode* CreateFaceNode(ZRBaseNode*, ZRBaseFace*, bool) override { return nullptr; }

    ZRSelectList selection;
    ZRSelectList ignore;
    zr::action::PickRules rules;
    // The index of the lists while a pick runs, as the tools keep it.
    zr::action::PickIndex* index = nullptr;
};

void BM_BarePickOfTheRectangle(benchmark::State& state)
{
    Scene& scene = TheScene();
    long hits = 0;
    for (auto _ : state)
    {
        CountingFactory factory;
        scene.display->DoSelection(scene.screen, ZRRect(scene.press, scene.release),
                                   scene.view.get(), &factory, &scene.list, true);
        hits = factory.hits;
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_BarePickOfTheRectangle)->Unit(benchmark::kMillisecond);

void BM_RectangleSelectionOfTheTools(benchmark::State& state)
{
    Scene& scene = TheScene();
    ToolFactory factory(scene);
    for (auto _ : state)
    {
        factory.selection.Clear(true);
        const zr::action::PickIndex index(factory.selection, factory.ignore, factory.index);
        scene.display->DoSelection(scene.screen, ZRRect(scene.press, scene.release),
                                   scene.view.get(), &factory, &scene.list, true);
    }
    state.counters["selected"] = double(factory.selection.Count());
}
BENCHMARK(BM_RectangleSelectionOfTheTools)->Unit(benchmark::kMillisecond);
} // namespace
