// Scope: the batched drawing of the everyday render modes against the drawing placement by
// placement, read back pixel by pixel: every mode over a scene of placed boxes, groups and
// loose lines mixing transparent, two-sided, faded, textured, lamina, unclipped and
// highlighted placements; the next frame after a placement moves, a material changes or a
// layer or object is hidden, with the rebuilds of each layer's buffers counted; and picks at
// fixed points that answer the same placements and faces whichever way the frames were drawn.
#include "RenderModeFixture.h"

#include "PlacementBatches.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRGroupNode.h"
#include "ZRLooseLineNode.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeTestSupport.h"
#include "ZRPointNode.h"
#include "ZRSelectionEnumerator.h"
#include "ZRSolidNode.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>

namespace
{

using namespace rendermodetest;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

ZRModmat Placed(double x, double y, double z, double angleZ = 0.0, double angleX = 0.0,
                double sx = 1.0, double sy = 1.0, double sz = 1.0)
{
    ZRModmat scale(sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1);
    const double cz = std::cos(angleZ), snz = std::sin(angleZ);
    const double cx = std::cos(angleX), snx = std::sin(angleX);
    ZRModmat rotZ(cz, snz, 0, 0, -snz, cz, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    ZRModmat rotX(1, 0, 0, 0, 0, cx, snx, 0, 0, -snx, cx, 0, 0, 0, 0, 1);
    ZRModmat move(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1);
    ZRModmat m = scale;
    m *= rotX;
    m *= rotZ;
    m *= move;
    return m;
}

// Loose lines: a zigzag over the scene with its own colour, stipple and width.
ZRLooseLineNode* Zigzag(double y, const ZRColor& color, int stippleFactor, float width)
{
    ZRNodeInfo info;
    auto* node = new ZRLooseLineNode(&info);
    node->SetColor(color);
    node->SetLineStyleStipple(stippleFactor, stippleFactor != 0 ? 0xF0F0 : 0);
    node->SetLineWidth(width);
    node->BeginNode();
    for (int i = 0; i <= 8; ++i)
        node->AddVert(ZRPoint3D(0.5 + i * 1.8, y + (i % 2 ? 0.7 : 0.0), 3.0));
    node->EndVertList();
    node->BeginEdgeList();
    for (unsigned i = 0; i < 8; ++i)
    {
        ZREdgeInfo edge(100 + i, i, i + 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace,
                        i == 3 ? ZRBaseEdge::Invisible : 0);
        node->AddEdge(new ZRBaseEdge(node, &edge));
    }
    node->EndEdgeList();
    node->EndNode();
    return node;
}

// The geometry of the render-mode tests: a unit square at height z and an edge across it.
ZRSolidNode* SquareAt(double z)
{
    std::vector<ZRPoint3D> loop{{-0.5, -0.5, z}, {0.5, -0.5, z}, {0.5, 0.5, z}, {-0.5, 0.5, z}};
    return zrdisplaytest::BuildFaceNode({loop}, ZRPoint3D(0, 0, 1)).release();
}

ZRSolidNode* EdgeAcross(double z)
{
    auto* node = new ZRSolidNode;
    node->BeginNode();
    node->AddVert(ZRPoint3D(-0.9, 1.0 / 64, z));
    node->AddVert(ZRPoint3D(0.9, 1.0 / 64, z));
    node->EndVertList();
    node->BeginEdgeList();
    ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
    node->AddEdge(new ZRBaseEdge(node, &info));
    node->EndEdgeList();
    node->EndNode();
    return node;
}

ZRSolidNode* Box()
{
    return zrdisplaytest::BuildBoxNode(ZRPoint3D(0, 0, 0), ZRPoint3D(1.4, 1.2, 1.0)).release();
}

// The test scene: owns its nodes; the list only borrows them.
struct Scene
{
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    std::vector<std::unique_ptr<ZRBaseNode>> owned;
    ZRNodeList list;

    ~Scene()
    {
        list.Clear(false);
        owned.clear();
    }
    template <class T> T* Add(std::unique_ptr<T> node)
    {
        T* raw = node.get();
        list.Append(raw);
        owned.push_back(std::move(node));
        return raw;
    }
    ZRMaterial* Material(const ZRColor& color, double transparency, double reflect,
                         const char* texture)
    {
        materials.push_back(std::make_unique<ZRMaterial>(ZRString("m"), color));
        ZRMaterial* m = materials.back().get();
        m->SetTextureColor(color.r, color.g, color.b);
        m->SetTransparency(transparency);
        m->SetReflect(reflect);
        if (texture != nullptr)
            m->SetTexturePath(ZRString(texture));
        return m;
    }
};

// Every kind of placement the renderers meet. The boxes lie apart in depth, so that no two
// faces of different colours share a depth and the order of drawing decides nothing.
void BuildMixedScene(Scene& scene, ZRViewInfo* view)
{
    ZRSolidNode* box = Box();
    const ZRColor colors[] = {{0.8f, 0.2f, 0.2f, 0.0f},
                              {0.2f, 0.7f, 0.3f, 0.0f},
                              {0.3f, 0.3f, 0.9f, 0.0f},
                              {0.9f, 0.8f, 0.1f, 0.0f}};
    unsigned key = 1;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
        {
            const int i = row * 6 + col;
            const double z = 0.05 * i;
            const ZRModmat m =
                Placed(0.6 + col * 2.6, 0.6 + row * 2.8, z, 0.35 * (i % 3), 0.3 * (i % 2),
                       i % 4 == 3 ? 1.3 : 1.0, 1.0, i % 5 == 4 ? 0.6 : 1.0);
            ZRMaterial* material = nullptr;
            if (i % 7 == 2)
                material = scene.Material(colors[(i + 1) % 4], 0.0, 0.4, nullptr);
            else if (i % 7 == 5)
                material = scene.Material(colors[(i + 2) % 4], 0.0, 0.0, "wood.jpg");
            auto* placed = scene.Add(
                std::make_unique<ZRTransformNode>(key++, m, 0.0, box, material, colors[i % 4]));
            if (i == 7)
                placed->SetColor(ZRColor(0.5f, 0.5f, 0.9f, 0.5f)); // transparent colour
            if (i == 8)
                placed->SetMaterial(scene.Material(colors[0], 0.3, 0.0, nullptr));
            if (i == 9)
            {
                placed->FadeOutHideUnhide(view, 0.5);
                placed->AnimatorHideUnhide().Animate();
            }
            if (i == 10)
                placed->SetFlag(5, true); // not clipped
            if (i == 11)
                placed->SetFlag(10, true); // edges over everything in the hidden-line modes
            if (i == 13)
                placed->SetFlag(12, true); // a pick's highlight mark
        }
    // Two-sided geometry, and faces on faces drawn nearer to the eye.
    ZRSolidNode* twoSided = Box();
    twoSided->SetFlag(16, true);
    scene.Add(std::make_unique<ZRTransformNode>(key++, Placed(13.0, 10.6, 2.0, 0.5, 2.5), 0.0,
                                                twoSided, nullptr, colors[2]));
    ZRSolidNode* lamina =
        zrdisplaytest::BuildFaceNode({{{0, 0, 0}, {1.5, 0, 0}, {1.5, 0.8, 0}, {0, 0.8, 0}}},
                                     ZRPoint3D(0, 0, 1))
            .release();
    lamina->SetFlag(21, true);
    scene.Add(std::make_unique<ZRTransformNode>(key++, Placed(0.6, 0.9, 1.0), 1.0, lamina, nullptr,
                                                colors[3]));
    // An object: a group of placements, one of them transparent, one of no solid.
    auto group = std::make_unique<ZRGroupNode>();
    group->Insert(
        new ZRTransformNode(key++, Placed(1.0, 11.3, 2.2, 0.2), 0.0, box, nullptr, colors[1]));
    group->Insert(new ZRTransformNode(key++, Placed(3.2, 11.1, 2.3, -0.2), 0.0, box,
                                      scene.Material(colors[0], 0.4, 0.0, nullptr), colors[0]));
    group->Insert(new ZRTransformNode(key++, Placed(5.5, 11.2, 2.4), 0.0,
                                      new ZRPointNode(1, ZRModmat(), ZRPoint3D(0.5, 0.5, 0)),
                                      nullptr, colors[2]));
    group->Insert(
        new ZRTransformNode(key++, Placed(7.4, 11.0, 2.5, 0.1, 0.4), 0.0, box, nullptr, colors[3]));
    scene.Add(std::move(group));
    // Loose lines: plain, stippled and wide.
    scene.Add(std::make_unique<ZRTransformNode>(
        key++, ZRModmat(), 0.0, Zigzag(0.3, ZRColor(0.9f, 0.9f, 0.2f, 0.0f), 0, 1.0f), nullptr,
        colors[0]));
    scene.Add(std::make_unique<ZRTransformNode>(
        key++, ZRModmat(), 0.0, Zigzag(5.2, ZRColor(0.2f, 0.9f, 0.9f, 0.0f), 2, 1.0f), nullptr,
        colors[1]));
    scene.Add(std::make_unique<ZRTransformNode>(
        key++, Placed(0.0, 8.1, 0.0), 0.0, Zigzag(0.0, ZRColor(0.9f, 0.3f, 0.9f, 0.0f), 0, 3.0f),
        nullptr, colors[2]));
}

using Frame = std::vector<std::uint8_t>;

class BatchedDrawingTest : public RenderModeTest
{
protected:
    void SetUp() override
    {
        RenderModeTest::SetUp();
        m_view->SetView(ZRPoint3D(0, 0, 0), -100.0, 100.0);
        m_view->SetScreenArea(ZRRect(0, 0, kWidth, kHeight));
        m_view->SetViewArea(ZRRect(0, 0, 16, 12), false);
        ZRColorValues::m_Background = ZRColor(0.1f, 0.1f, 0.15f, 0.0f);
        m_di->SetSelectionMode(3);
    }
    void TearDown() override
    {
        ZREnumerator::s_bBatchedDrawing = true;
        RenderModeTest::TearDown();
    }

    static Frame Read()
    {
        Frame pixels(static_cast<size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The frame of the layers drawn in the mode, the first layer starting the frame; with
    // highlighted, those nodes drawn over it as a highlight.
    Frame DrawLayers(RENDER_MODE mode, const std::vector<ZRNodeList*>& layers, bool batched,
                     ZRNodeList* highlighted = nullptr, ZRViewInfo* view = nullptr)
    {
        if (view == nullptr)
            view = m_view.get();
        ZREnumerator::s_bBatchedDrawing = batched;
        view->m_eRenderMode = mode;
        EXPECT_TRUE(view->MakeCurrent());
        ZREnumerator* renderer = m_di->GetRenderer(mode);
        renderer->SetViewInfo(view);
        for (size_t i = 0; i < layers.size(); ++i)
        {
            layers[i]->InitFaceFlags();
            renderer->Enumerate(layers[i], i == 0 ? 1 : 0);
        }
        if (highlighted != nullptr)
            view->RenderNodeList(mode, highlighted, nullptr);
        Frame frame = Read();
        view->MakeNotCurrent();
        return frame;
    }

    // The same scene seen in perspective, from above one corner.
    std::unique_ptr<ZRViewInfo> PerspectiveView()
    {
        auto view = std::make_unique<ZRViewInfo>(nullptr, m_di.get(), ZRViewInfo::VIEW_PERSP, 3);
        view->SetScreenArea(ZRRect(0, 0, kWidth, kHeight));
        view->SetView(ZRPoint3D(-3, -9, 14), ZRPoint3D(8, 6, 0), ZRPoint3D(0, 0, 1), 1.0, 200.0);
        view->SetPerspectiveViewArea(ZRAngle(0.9));
        return view;
    }

    // Pixels not in the background colour.
    static int Covered(const Frame& frame)
    {
        const ZRColor& bg = ZRColorValues::m_Background;
        const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
        int count = 0;
        for (size_t i = 0; i < frame.size(); i += 4)
            if (std::abs(frame[i] - byte(bg.r)) + std::abs(frame[i + 1] - byte(bg.g)) +
                    std::abs(frame[i + 2] - byte(bg.b)) >
                3)
                ++count;
        return count;
    }

    // Pixels that differ, with the first few named.
    static std::string Differences(const Frame& a, const Frame& b)
    {
        std::ostringstream out;
        int count = 0;
        for (size_t i = 0; i < a.size(); i += 4)
            if (!std::equal(a.begin() + i, a.begin() + i + 4, b.begin() + i))
            {
                if (++count <= 5)
                    out << " (" << (i / 4) % kWidth << ", " << (i / 4) / kWidth
                        << "): " << int(a[i]) << "," << int(a[i + 1]) << "," << int(a[i + 2])
                        << " vs " << int(b[i]) << "," << int(b[i + 1]) << "," << int(b[i + 2]);
            }
        if (count == 0)
            return "";
        return std::to_string(count) + " pixels differ:" + out.str();
    }
};

TEST_F(BatchedDrawingTest, EveryModeDrawsEachSceneAsPlacementByPlacement)
{
    Scene mixed;
    BuildMixedScene(mixed, m_view.get());
    ZRNodeList highlighted;
    highlighted.Append(*std::next(mixed.list.begin(), 13));
    // The scene of the render-mode tests: a square over an edge.
    Scene squareOverEdge;
    const ZRColor white(1.0f, 1.0f, 1.0f, 0.0f);
    squareOverEdge.Add(std::make_unique<ZRTransformNode>(1u, Placed(8, 6, 0, 0, 0, 8, 8, 1), 0.0,
                                                         SquareAt(0.5), nullptr, white));
    squareOverEdge.Add(std::make_unique<ZRTransformNode>(2u, Placed(8, 6, 0, 0, 0, 8, 8, 1), 0.0,
                                                         EdgeAcross(-0.5), nullptr, white));
    const auto persp = PerspectiveView();
    struct Case
    {
        const char* name;
        ZRNodeList* list;
        ZRNodeList* highlighted;
        ZRViewInfo* view;
    };
    for (const Case& c : {Case{"mixed, plan", &mixed.list, &highlighted, m_view.get()},
                          Case{"mixed, perspective", &mixed.list, nullptr, persp.get()},
                          Case{"square over edge", &squareOverEdge.list, nullptr, m_view.get()}})
        for (RENDER_MODE mode : {0, 1, 2, 3, 4, 5, 11, 14})
        {
            const Frame single = DrawLayers(mode, {c.list}, false, c.highlighted, c.view);
            EXPECT_GT(Covered(single), 40) << c.name << ", render mode " << mode;
            const auto before = c.list->Batches().BatchedTotal();
            const Frame batched = DrawLayers(mode, {c.list}, true, c.highlighted, c.view);
            EXPECT_EQ("", Differences(single, batched)) << c.name << ", render mode " << mode;
            // The same frame again comes from the buffers as they are.
            const unsigned built = c.list->Batches().RebuildCount();
            EXPECT_EQ("",
                      Differences(single, DrawLayers(mode, {c.list}, true, c.highlighted, c.view)))
                << c.name << ", render mode " << mode << ", second frame";
            EXPECT_EQ(built, c.list->Batches().RebuildCount()) << c.name << ", mode " << mode;
            if (mode <= 5)
            {
                EXPECT_GT(c.list->Batches().BatchedTotal(), before)
                    << c.name << ", render mode " << mode << " drew nothing from batches";
            }
        }
    highlighted.Clear(false);
}

// A second layer: a row of boxes of its own along the top.
void BuildRow(Scene& scene)
{
    ZRSolidNode* box = Box();
    for (int i = 0; i < 5; ++i)
        scene.Add(std::make_unique<ZRTransformNode>(static_cast<unsigned>(100 + i),
                                                    Placed(1.0 + i * 3.0, 10.6, 4.0, 0.2 * i), 0.0,
                                                    box, nullptr, ZRColor(0.6f, 0.6f, 0.6f, 0.0f)));
}

TEST_F(BatchedDrawingTest, AfterAChangeTheNextFrameIsRightAndOnlyItsLayerIsMadeAnew)
{
    Scene mixed, row;
    BuildMixedScene(mixed, m_view.get());
    BuildRow(row);
    const std::vector<ZRNodeList*> layers{&mixed.list, &row.list};
    auto* moving = static_cast<ZRTransformNode*>(*mixed.list.begin());
    auto* recoloured = static_cast<ZRTransformNode*>(*std::next(mixed.list.begin(), 4));
    auto* object = static_cast<ZRGroupNode*>(*std::next(mixed.list.begin(), 26));
    ASSERT_NE(nullptr, dynamic_cast<ZRGroupNode*>(static_cast<ZRBaseNode*>(object)));
    ZRMaterial* material = mixed.Material(ZRColor(0.9f, 0.5f, 0.1f, 0.0f), 0.0, 0.2, nullptr);
    struct Change
    {
        const char* what;
        std::function<void()> make;
        unsigned mixedRebuilds; // of the changed layer; the other layer's stay
    };
    const Change changes[] = {
        {"first frame", [] {}, 1},
        {"nothing", [] {}, 0},
        {"a placement moved",
         [&]
         {
             *moving = ZRTransformNode(1u, Placed(1.5, 0.9, 0.3, 0.5), 0.0, moving->RefGeoNode(),
                                       nullptr, moving->GetColor());
         },
         1},
        {"a material", [&] { recoloured->SetMaterial(material); }, 1},
        {"an object hidden", [&] { object->SetHidden(true); }, 0},
        {"a layer hidden", [&] { row.list.SetVisible(false); }, 0},
        {"the layer shown", [&] { row.list.SetVisible(true); }, 0},
    };
    for (RENDER_MODE mode : {3, 4, 2})
    {
        for (const Change& c : changes)
        {
            c.make();
            const unsigned mixedBefore = mixed.list.Batches().RebuildCount();
            const unsigned rowBefore = row.list.Batches().RebuildCount();
            const Frame batched = DrawLayers(mode, layers, true);
            const unsigned mixedAfter = mixed.list.Batches().RebuildCount();
            const unsigned rowAfter = row.list.Batches().RebuildCount();
            EXPECT_EQ("", Differences(DrawLayers(mode, layers, false), batched))
                << c.what << ", render mode " << mode;
            if (mode == 3)
            {
                EXPECT_EQ(c.mixedRebuilds, mixedAfter - mixedBefore) << c.what;
                EXPECT_EQ(c.what == changes[0].what ? 1u : 0u, rowAfter - rowBefore) << c.what;
            }
        }
        object->SetHidden(false);
    }
}

// A factory that keeps every face hit: the placement and the face.
class FaceHits : public ZRBaseSelFactory
{
public:
    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool) override { return Take(node, nullptr); }
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* p, bool) override
    {
        return Take(node, p);
    }
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* e, bool) override
    {
        return Take(node, e);
    }
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* f, bool) override
    {
        return Take(node, f);
    }

    std::vector<std::pair<const void*, const void*>> hits;

private:
    ZRBaseNode* Take(ZRBaseNode* node, const void* part)
    {
        hits.emplace_back(node, part);
        return node;
    }
};

TEST_F(BatchedDrawingTest, PicksAnswerTheSamePlacementsAndPartsAfterBatchedFrames)
{
    Scene mixed;
    BuildMixedScene(mixed, m_view.get());
    // Twenty points over the boxes of the scene, in window pixels (y downwards).
    std::vector<ZRPoint2D> points;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            points.push_back(
                m_view->XFormPointView2Screen(ZRPoint2D(1.2 + col * 2.9, 1.1 + row * 2.8)));
    const auto pickAll = [&](SELECTION_MODE selection)
    {
        std::vector<std::vector<std::pair<const void*, const void*>>> answers;
        m_di->SetSelectionMode(selection);
        for (const ZRPoint2D& p : points)
        {
            FaceHits factory;
            m_di->DoSelection(p, m_view->XFormPointScreen2View(p), m_view.get(), &factory,
                              &mixed.list, true);
            answers.push_back(factory.hits);
        }
        return answers;
    };
    for (RENDER_MODE mode : {3, 4})
        for (SELECTION_MODE selection : {3, 5, 6})
        {
            DrawLayers(mode, {&mixed.list}, false);
            const auto before = pickAll(selection);
            DrawLayers(mode, {&mixed.list}, true);
            const auto after = pickAll(selection);
            EXPECT_EQ(before, after) << "render mode " << mode << ", selection " << selection;
            size_t hit = 0;
            for (const auto& answer : before)
                hit += answer.empty() ? 0 : 1;
            EXPECT_GE(hit, 12u) << "selection " << selection;
        }
    m_di->SetSelectionMode(3);
}

} // namespace
