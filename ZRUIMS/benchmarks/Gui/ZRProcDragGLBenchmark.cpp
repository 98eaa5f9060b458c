// Scope: one move of a rubber band over a 1920 x 1080 view picture (the old figure drawn
// again, the new one drawn, 200 segments each, and one copy of the picture for the window),
// next to re-rendering a scene of 100,000 triangles into the same picture, shaded, with the
// same copy, in the same run.
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRDisplayInterface.h"
#include "ZRDragLine.h"
#include "ZREnumerator.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeList.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace
{

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Twelve triangles a box.
constexpr int kBoxes = 100000 / 12 + 1;
constexpr int kSegments = 200;

ZRSolidNode* DragBenchBox()
{
    auto* node = new ZRSolidNode;
    node->BeginNode();
    for (unsigned c = 0; c < 8; ++c)
        node->AddVert(ZRPoint3D(c & 1 ? 1 : 0, c & 2 ? 1 : 0, c & 4 ? 1 : 0));
    node->EndVertList();
    const unsigned sides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    const ZRPoint3D normals[6] = {{0, 0, -1}, {0, 0, 1},  {0, -1, 0},
                                  {0, 1, 0},  {-1, 0, 0}, {1, 0, 0}};
    node->BeginFaceList();
    for (unsigned s = 0; s < 6; ++s)
    {
        ZRFaceInfo info(s + 1, 0xFFFFFFFFu, &normals[s]);
        auto* face = new ZRBaseFace(node, &info);
        node->AddFace(face);
        face->BeginFace();
        face->BeginLoop();
        for (unsigned v : sides[s])
            face->AddVert(v, nullptr);
        face->EndLoop();
        face->EndFace();
    }
    node->EndFaceList();
    node->BeginEdgeList();
    node->EndEdgeList();
    node->EndNode();
    return node;
}

// A full-HD plan view over a grid of boxes of random heights, the picture rendered once.
struct DragBenchScene
{
    std::unique_ptr<ZRDisplayInterface> di;
    std::unique_ptr<ZRViewInfo> view;
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    ZRNodeList list;
    std::vector<unsigned char> picture;
    bool ok = false;

    DragBenchScene()
    {
        setenv("LP_NUM_THREADS", "2", 0);
        di = std::make_unique<ZRDisplayInterface>();
        di->GLInitialize();
        di->SetSelectionMode(1);
        view = std::make_unique<ZRViewInfo>(nullptr, di.get(), ZRViewInfo::VIEW_PLAN, 3);
        const int perRow = int(std::ceil(std::sqrt(kBoxes * 16.0 / 9.0)));
        const double side = perRow * 2.0;
        view->SetView(ZRPoint3D(0, 0, 0), -100.0, 100.0);
        view->SetScreenArea(ZRRect(0, 0, kWidth, kHeight));
        view->SetViewArea(ZRRect(0, 0, side, side * 9.0 / 16.0), false);
        ZRSolidNode* box = DragBenchBox();
        std::mt19937 random(11);
        std::uniform_real_distribution<double> height(0.0, 20.0);
        for (int i = 0; i < kBoxes; ++i)
        {
            ZRModmat m;
            m.Translate(ZRPoint3D((i % perRow) * 2.0, (i / perRow) * 2.0, height(random)), false);
            nodes.push_back(std::make_unique<ZRTransformNode>(unsigned(i), m, 0.0, box, nullptr,
                                                              ZRColor(0.8f, 0.7f, 0.6f, 0.0f)));
            list.Append(nodes.back().get());
        }
        ok = Render();
    }
    ~DragBenchScene()
    {
        list.Clear(false);
        nodes.clear();
        view.reset();
        di.reset();
    }
    // The scene into the picture, and the picture read back as the window's copy.
    bool Render()
    {
        if (!view->MakeCurrent())
            return false;
        ZREnumerator* renderer = di->GetRenderer(3);
        renderer->SetViewInfo(view.get());
        renderer->Enumerate(&list, 3);
        glFinish();
        Copy();
        return true;
    }
    void Copy()
    {
        int w = 0, h = 0;
        view->ReadPicture(picture, w, h);
        view->MakeNotCurrent();
    }
};

DragBenchScene& Scene()
{
    static DragBenchScene scene;
    return scene;
}

void BM_BandMove(benchmark::State& state)
{
    DragBenchScene& scene = Scene();
    if (!scene.ok)
    {
        state.SkipWithError("no GL context");
        return;
    }
    // A zigzag of 199 fixed segments and the segment to the cursor.
    std::vector<ZRPoint2D> points;
    const ZRRect& area = scene.view->GetViewArea();
    for (int i = 0; i < kSegments; ++i)
        points.emplace_back(area.min.x + area.Width() * (i + 0.5) / kSegments,
                            area.min.y + area.Height() * (i % 2 == 0 ? 0.3 : 0.7));
    ZRDragLine band(scene.di.get(), points.data(), kSegments);
    band.DrawBeg(scene.view.get());
    const ZRPoint2D cursors[2] = {area.min + ZRPoint2D(10, 10), area.max - ZRPoint2D(10, 10)};
    int k = 0;
    for (auto _ : state)
    {
        band.Draw(scene.view.get(), cursors[k ^= 1]);
        scene.view->MakeCurrent();
        glFinish();
        scene.Copy();
    }
    band.DrawEnd(scene.view.get());
    state.counters["segments"] = kSegments;
}

void BM_SceneRender(benchmark::State& state)
{
    DragBenchScene& scene = Scene();
    if (!scene.ok)
    {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state)
        scene.Render();
    state.counters["triangles"] = kBoxes * 12;
}

BENCHMARK(BM_BandMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneRender)->Unit(benchmark::kMillisecond);

} // namespace
