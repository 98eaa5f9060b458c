// Benchmarks of a material drop onto 2,000 parts of one object in a windowless view: the drop
// from OnDrop to the closed undo state, against an undo state that only sets the same names on
// the same parts; and one OnDragOver (pick and target collection) against the bare pick of the
// same point.
#include "CMDIChildWnd.h"
#include "InputBackend.h"
#include "MaterialDropScene.h"
#include "MessageQueue.h"
#include "RegistryInfo.h"
#include "ZRDrawMaterialDragEx.h"
#include "ZREditInfo.h"
#include "ZRExtMaterialServer.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRMaterial.h"
#include "ZRMaterialDragData.h"
#include "ZRMaterialDragHandler.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRSelectList.h"
#include "ZRTransformNode.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace zr::materialtest;
constexpr int kParts = 2000;

// A factory that takes nothing: the bare pick.
class NoFactory : public ZRBaseSelFactory
{
public:
    ZRBaseNode* CreateObjectNode(ZRBaseNode*, bool) override { return nullptr; }
    ZRBaseNode* CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool) override { return nullptr; }
    ZRBaseNode* CreateEdgeNode(ZRBaseNode*, ZRBaseEdge*, bool) override { return nullptr; }
    ZRBaseNode* CreateFaceNode(ZRBaseNode*, ZRBaseFace*, bool) override { return nullptr; }
};

// The application, a document of one object with 2,000 parts showing Oak in a view, and the
// drop handler prepared for a catalogue material; a private settings store.
struct Bench
{
    Bench()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zr-dropbench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        setenv("ZR_REGISTRY", (folder + "/registry.db").c_str(), 1);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        ZRDisplayInterface::m_bHardwareAcceleration = false;
        input = std::make_shared<zr::ScriptedInput>();
        zr::InputBackend::Install(input);
        app = std::make_unique<DropApp>();
        frame = std::make_unique<DropFrame>();
        frame->CreateHandle();
        app->m_pMainWnd = frame.get();
        model = std::make_unique<ZRModel>();
        model->Initialize(&document);
        model->UndoManager()->Enable(true);
        document.model = model.get();
        child = std::make_unique<CMDIChildWnd>();
        child->Create("Ansicht", frame.get());
        view = std::make_unique<DropView>();
        view->Create(child.get(), &document);
        view->OnInitialUpdate();
        child->SetActiveView(view.get(), FALSE);
        input->Place(view->GetSafeHwnd(), RECT{0, 0, 200, 100}, frame->GetSafeHwnd());
        frame->MDIActivate(child.get());
        view->SetActive();

        root = new ZRObject(model.get(), nullptr, nullptr, "cabinet", true);
        *root->Geo() = new ZRGeoGroup(model->GeoLayer());
        root->MakeUserGroup(false);
        for (int i = 0; i < kParts; ++i)
        {
            auto* part = new ZRObject(model.get(), root, nullptr, "part", true);
            part->SetMaterialName("Oak", true);
            parts.push_back(part);
        }
        ZRModmat identity;
        identity.Identity();
        node = std::make_unique<ZRTransformNode>(parts.front()->DisplayKey(), identity, 0.0,
                                                 nullptr, nullptr, ZRColor());
        document.display.hits = {node.get()};
        for (const char* name : {"Oak", "Walnut"})
            catalogue.AddMaterialToCache(new ZRMaterial(name, ZRColor(0.5f, 0.3f, 0.1f, 0.0f)));
        handler.Initialize(&catalogue, 1);
    }
    ~Bench()
    {
        document.display.hits.clear();
        model->DeleteAll();
        child->SetActiveView(nullptr, FALSE);
        app->SetActiveView(nullptr);
        view.reset();
        child.reset();
        app->m_pMainWnd = nullptr;
        frame.reset();
        model.reset();
        app.reset();
        zr::InputBackend::Install(nullptr);
        std::filesystem::remove_all(folder);
    }
    bool Over() { return handler.OnDragOver(view.get(), 0, CPoint(50, 50), &data, 1, nullptr); }
    // The drop and its animation stepped to the end, where the parts change.
    void DropAndFinish()
    {
        handler.OnDrop(view.get(), 0, CPoint(50, 50), &data, 1, nullptr);
        ZRDrawMaterialDragEx* animation = handler.GetDropAnimation();
        while (animation->GetAnimationView() != nullptr && !animation->IsFinished())
            animation->Animate();
        if (animation->GetAnimationView() != nullptr)
            animation->StopAnimation();
    }

    std::string folder;
    std::shared_ptr<zr::ScriptedInput> input;
    std::unique_ptr<DropApp> app;
    std::unique_ptr<DropFrame> frame;
    DropDocument document;
    std::unique_ptr<ZRModel> model;
    std::unique_ptr<CMDIChildWnd> child;
    std::unique_ptr<DropView> view;
    ZRObject* root = nullptr;
    std::vector<ZRObject*> parts;
    std::unique_ptr<ZRTransformNode> node;
    ZRExtMaterialServer catalogue;
    ZRMaterialDragHandler handler;
    ZRMaterialDragData data;
};

Bench& Scene()
{
    static Bench bench;
    return bench;
}

void BM_DropOnto2000Parts(benchmark::State& state)
{
    Bench& b = Scene();
    const ZRViewInfo::EAnimationMode mode = ZRViewInfo::s_eAnimationMode;
    ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_ALWAYS;
    int round = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The parts carry the other material each round, so every round changes all of them.
        b.handler.PrepareForDrag(b.model.get(), (round++ % 2) != 0 ? "Oak" : "Walnut",
                                 CSize(32, 32), ZRColor(), false, {});
        b.Over();
        if (b.handler.GetTargetList().Count() != kParts)
        {
            state.SkipWithError("not every part is a target");
            break;
        }
        state.ResumeTiming();
        b.DropAndFinish();
    }
    ZRViewInfo::s_eAnimationMode = mode;
    state.SetItemsProcessed(state.iterations() * kParts);
}
BENCHMARK(BM_DropOnto2000Parts)->Unit(benchmark::kMillisecond);

void BM_UndoStateSettingTheSameNames(benchmark::State& state)
{
    Bench& b = Scene();
    int round = 0;
    for (auto _ : state)
    {
        const ZRString name = (round++ % 2) != 0 ? "Oak" : "Walnut";
        b.document.AddUndoState("ZREditMaterial", nullptr);
        ZREditInfo edit(43, ZRUNDO_CHANGED);
        for (ZRObject* part : b.parts)
        {
            part->PreEdit(edit, true);
            part->SetMaterialName(name, true);
        }
        b.document.CloseUndoState();
    }
    state.SetItemsProcessed(state.iterations() * kParts);
}
BENCHMARK(BM_UndoStateSettingTheSameNames)->Unit(benchmark::kMillisecond);

void BM_DragOver(benchmark::State& state)
{
    Bench& b = Scene();
    b.handler.PrepareForDrag(b.model.get(), "Walnut", CSize(32, 32), ZRColor(), false, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(b.Over());
}
BENCHMARK(BM_DragOver)->Unit(benchmark::kMicrosecond);

void BM_BarePick(benchmark::State& state)
{
    Bench& b = Scene();
    NoFactory factory;
    ZRViewInfo* vi = b.view->ViewInfo();
    for (auto _ : state)
        benchmark::DoNotOptimize(b.document.display.DoSelection(
            ZRPoint2D(50, 50), vi->XFormPointScreen2View(ZRPoint2D(50, 50)), vi, &factory,
            "DefaultLayer", false));
}
BENCHMARK(BM_BarePick)->Unit(benchmark::kMicrosecond);

} // namespace
