// Scope: the everyday renderers (wire frame, stipple, shaded, plain shaded, hidden line,
// hidden line with shading, fake shadow) drawing 64 x 64 scenes: the order and GL state in
// which nodes are asked to draw, and pixels read back.
#include "RenderModeFixture.h"

#include "RegistryInfo.h"
#include "ZRBaseEdge.h"
#include "ZRCrossSectionEnumerator.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeTestSupport.h"
#include "ZRSolidNode.h"
#include "ZRTextNode.h"

namespace
{

using namespace rendermodetest;

const char* const kDisplayKey = "Velmora\\Settings\\Display";

class BasicRenderModesTest : public RenderModeTest
{
};

TEST_F(BasicRenderModesTest, ShadedDrawsTransparentAndFadingNodesLastWithoutDepthWrites)
{
    RecNode transparent(1), opaque(2), fading(3), last(4);
    transparent.SetFlag(4, true);
    fading.m_fading = true;
    ZRNodeList list;
    for (ZRBaseNode* n : std::vector<ZRBaseNode*>{&transparent, &opaque, &fading, &last})
        list.Append(n);
    Draw(3, list);
    EXPECT_EQ((std::vector<int>{2, 4, 1, 3}), Order('F'));
    EXPECT_TRUE(Order('E').empty());
    for (int id : {2, 4})
        EXPECT_TRUE(Find(id, 'F')->depthWrites) << id;
    for (int id : {1, 3})
        EXPECT_FALSE(Find(id, 'F')->depthWrites) << id;
    for (const DrawCall& c : Calls())
    {
        EXPECT_EQ(2u, c.mode);
        EXPECT_FALSE(c.withRenderer);
        EXPECT_TRUE(c.depthTest);
    }
    list.Clear(false);
}

TEST_F(BasicRenderModesTest, HiddenLineDrawsTransparentEdgesOnlyAndNoHiddenLineEdgesOnTop)
{
    RecNode solid(1), transparent(2), fading(3), onTop(4);
    transparent.SetFlag(4, true);
    fading.m_fading = true;
    onTop.SetFlag(10, true);
    ZRNodeList list;
    for (ZRBaseNode* n : std::vector<ZRBaseNode*>{&solid, &transparent, &fading, &onTop})
        list.Append(n);
    Draw(2, list);
    EXPECT_EQ((std::vector<int>{1, 4}), Order('F'));
    // Edges of a group in reverse order; the flag-10 node once more at the end.
    EXPECT_EQ((std::vector<int>{4, 1, 3, 2, 4}), Order('E'));
    EXPECT_TRUE(Find(4, 'E', 0)->depthTest);
    EXPECT_FALSE(Find(4, 'E', 0)->depthWrites);
    EXPECT_FALSE(Find(4, 'E', 1)->depthTest);
    list.Clear(false);
}

TEST_F(BasicRenderModesTest, LaminaFacesComeLastByOffsetWithoutDepthWrites)
{
    ZRNodeList list;
    std::vector<std::unique_ptr<ZRTransformNode>> placed;
    for (double offset : {3.0, 1.0, 2.0})
    {
        auto* geo = new RecNode(10 + static_cast<int>(offset));
        geo->SetFlag(21, true);
        placed.push_back(std::make_unique<ZRTransformNode>(
            static_cast<unsigned>(offset), ZRModmat(), offset, geo, nullptr, ZRColor()));
        list.Append(placed.back().get());
    }
    // An offset without flag 21 is an ordinary face.
    auto* flat = new RecNode(20);
    placed.push_back(
        std::make_unique<ZRTransformNode>(20u, ZRModmat(), 5.0, flat, nullptr, ZRColor()));
    list.Append(placed.back().get());
    RecNode plain(30);
    list.Append(&plain);
    for (RENDER_MODE mode : {3, 4})
    {
        Calls().clear();
        Draw(mode, list);
        EXPECT_EQ((std::vector<int>{20, 30, 11, 12, 13}), Order('F')) << mode;
        for (int id : {11, 12, 13})
            EXPECT_FALSE(Find(id, 'F')->depthWrites) << id;
        EXPECT_TRUE(Find(30, 'F')->depthWrites);
        m_view->MakeNotCurrent();
    }
    list.Clear(false);
}

// A cross-section renderer that only counts its calls.
int g_sectionCalls = 0;
class CountingSection : public ZRCrossSectionEnumerator
{
public:
    using ZRCrossSectionEnumerator::ZRCrossSectionEnumerator;
    void Enumerate() override { ++g_sectionCalls; }
};
ZREnumerator* MakeCountingSection(ZRDisplayInterface* di)
{
    return new CountingSection(di);
}

class RecText : public ZRTextNode
{
public:
    RecText()
        : ZRTextNode(nullptr, "A", "NoSuchFont", ZRModmat(), 1.0, 0.0, 0.0, 0.0, ZRColor(),
                     ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 0)))
    {
    }
    void DrawFace(unsigned mode, ZRViewInfo*, ZRTransformNode*, ZREnumerator* r) override
    {
        Calls().push_back(Record(99, 'F', mode, r != nullptr, -1));
    }
};

TEST_F(BasicRenderModesTest, OnlyFontsDrawsTextNodesWithoutCapsOrBackground)
{
    auto former = ZRDisplayInterface::SetRendererClass(10, MakeCountingSection);
    m_di->CreateRenderer(10);
    ZRDisplayInterface::SetRendererClass(10, former);
    RecNode box(1);
    RecText text;
    ZRNodeList list;
    list.Append(&box);
    list.Append(&text);
    ZREnumerator* shade = m_di->GetRenderer(3);
    for (bool fontsOnly : {false, true})
    {
        ZRDisplayInterface::m_bDrawOnlyFonts = fontsOnly;
        Calls().clear();
        g_sectionCalls = 0;
        Draw(3, list);
        const std::vector<int> expected =
            fontsOnly ? std::vector<int>{99} : std::vector<int>{1, 99};
        EXPECT_EQ(expected, Order('F'));
        EXPECT_EQ(fontsOnly ? 0 : 1, g_sectionCalls);
        EXPECT_EQ(!fontsOnly, shade->IsDrawBackground());
        m_view->MakeNotCurrent();
    }
    list.Clear(false);
}

TEST_F(BasicRenderModesTest, WireFrameHighlightMarksTheLastOfSeveralNodes)
{
    ZRDisplayInterface::m_bHiLight = true;
    RecNode a(1), b(2), c(3);
    ZRNodeList three;
    three.Append(&a);
    three.Append(&b);
    three.Append(&c);
    a.SetFlag(12, true);
    Draw(1, three);
    EXPECT_FALSE(a.IsFlag(12));
    EXPECT_FALSE(b.IsFlag(12));
    EXPECT_TRUE(c.IsFlag(12));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Order('E'));
    EXPECT_TRUE(Order('F').empty());
    EXPECT_FALSE(Find(1, 'E')->depthTest);
    m_view->MakeNotCurrent();

    ZRNodeList one;
    one.Append(&c);
    Draw(0, one);
    EXPECT_FALSE(c.IsFlag(12));
    three.Clear(false);
    one.Clear(false);
}

TEST_F(BasicRenderModesTest, StippleReadsItsFactorAndDashesThePassWithoutDepthTest)
{
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue(kDisplayKey, "StippleFactor", 2.5));
    RecNode node(1);
    ZRNodeList list;
    list.Append(&node);
    Draw(5, list);
    // Dashed edges, the faces, then solid edges.
    ASSERT_EQ((std::vector<int>{1, 1}), Order('E'));
    const DrawCall* dashed = Find(1, 'E', 0);
    EXPECT_TRUE(dashed->stipple);
    EXPECT_EQ(2, dashed->stippleRepeat);
    EXPECT_EQ(0xF0F0, dashed->stipplePattern);
    EXPECT_FALSE(dashed->depthTest);
    const DrawCall* solid = Find(1, 'E', 1);
    EXPECT_FALSE(solid->stipple);
    EXPECT_TRUE(solid->depthTest);
    EXPECT_TRUE(Find(1, 'F')->depthWrites);
    list.Clear(false);
}

// A solid with one edge from x -0.9 to 0.9 along row 32 at height z.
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

ZRSolidNode* SquareAt(double z)
{
    std::vector<ZRPoint3D> loop{{-0.5, -0.5, z}, {0.5, -0.5, z}, {0.5, 0.5, z}, {-0.5, 0.5, z}};
    return zrdisplaytest::BuildFaceNode({loop}, ZRPoint3D(0, 0, 1)).release();
}

TEST_F(BasicRenderModesTest, AnEdgeBehindAFaceIsHiddenDashedOrShownByMode)
{
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue(kDisplayKey, "StippleFactor", 2.5));
    const ZRColor white(1.0f, 1.0f, 1.0f, 0.0f);
    ZRTransformNode face(1, ZRModmat(), 0.0, SquareAt(0.5), nullptr, white);
    ZRTransformNode edge(2, ZRModmat(), 0.0, EdgeAcross(-0.5), nullptr, white);
    ZRNodeList list;
    list.Append(&face);
    list.Append(&edge);
    // Columns 17 to 46 lie behind the square, 4 to 14 beside it.
    for (RENDER_MODE mode : {1, 2, 5})
    {
        Draw(mode, list);
        for (int x = 4; x <= 14; ++x)
            EXPECT_TRUE(IsLit(x, 32)) << "mode " << mode << " column " << x;
        if (mode == 1)
        {
            for (int x = 17; x <= 46; ++x)
                EXPECT_TRUE(IsLit(x, 32)) << "wire frame, column " << x;
        }
        if (mode == 2)
        {
            for (int x = 17; x <= 46; ++x)
                EXPECT_FALSE(IsLit(x, 32)) << "hidden line, column " << x;
        }
        if (mode == 5)
        {
            // Dashes and gaps of 4 x 2 pixels each behind the square.
            std::vector<int> runs{1};
            for (int x = 18; x <= 46; ++x)
            {
                if (IsLit(x, 32) == IsLit(x - 1, 32))
                    ++runs.back();
                else
                    runs.push_back(1);
            }
            ASSERT_GE(runs.size(), 3u);
            for (size_t i = 1; i + 1 < runs.size(); ++i)
                EXPECT_EQ(8, runs[i]) << "run " << i;
        }
        m_view->MakeNotCurrent();
    }
    list.Clear(false);
}

TEST_F(BasicRenderModesTest, PlainShadeSkipsFullyTransparentAndFakeShadowIsBlack)
{
    struct Case
    {
        RENDER_MODE mode;
        ZRColor color;
        bool transparentFlag;
        std::array<float, 3> centre;
    };
    ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 1.0f, 0.0f);
    const Case cases[] = {
        {14, ZRColor(1.0f, 0.0f, 0.0f, 0.0f), false, {1, 0, 0}},
        {14, ZRColor(1.0f, 0.0f, 0.0f, 1.0f), false, {0, 0, 1}},
        {14, ZRColor(1.0f, 0.0f, 0.0f, 0.0f), true, {0, 0, 1}},
        {14, ZRColor(1.0f, 0.0f, 0.0f, 0.5f), false, {0.5f, 0, 0.5f}},
        {11, ZRColor(1.0f, 0.0f, 0.0f, 0.0f), false, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        ZRTransformNode face(1, ZRModmat(), 0.0, SquareAt(0.0), nullptr, c.color);
        face.SetFlag(1, c.transparentFlag);
        ZRNodeList list;
        list.Append(&face);
        Draw(c.mode, list);
        const auto p = Pixel(32, 32);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(c.centre[i], p[i], 2.0 / 255) << "mode " << c.mode << " channel " << i;
        // Nothing beside the square.
        EXPECT_NEAR(1.0f, Pixel(4, 4)[2], 2.0 / 255);
        m_view->MakeNotCurrent();
        list.Clear(false);
    }
}

TEST_F(BasicRenderModesTest, HiddenLineWithShadingDrawsWithoutSelfColourThenStoresTheSetting)
{
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue(kDisplayKey, "HLEUseSelfColor", true));
    ZRDisplayInterface::m_bUseSelfColor = true;
    RecNode node(1);
    ZRNodeList list;
    list.Append(&node);
    Draw(4, list);
    EXPECT_EQ((std::vector<int>{1}), Order('F'));
    EXPECT_EQ((std::vector<int>{1}), Order('E'));
    EXPECT_FALSE(Find(1, 'F')->selfColor);
    EXPECT_FALSE(Find(1, 'E')->selfColor);
    EXPECT_TRUE(ZRDisplayInterface::m_bUseSelfColor);
    list.Clear(false);
    ZRDisplayInterface::m_bUseSelfColor = false;
}

TEST_F(BasicRenderModesTest, TheModeTableHasTheEverydayRenderers)
{
    struct Row
    {
        RENDER_MODE mode;
        bool vector, bitmap;
    };
    for (Row r :
         {Row{0, true, false}, Row{1, true, false}, Row{2, true, false}, Row{3, false, true},
          Row{4, true, true}, Row{5, false, true}, Row{11, false, true}, Row{14, false, true}})
    {
        ZREnumerator* renderer = m_di->GetRenderer(r.mode);
        ASSERT_NE(renderer, nullptr) << r.mode;
        EXPECT_EQ(r.vector, renderer->IsVectorRenderer()) << r.mode;
        EXPECT_EQ(r.bitmap, renderer->IsBitmapRenderer()) << r.mode;
        EXPECT_TRUE(renderer->IsSupported());
        EXPECT_FALSE(renderer->IsSlowRenderer());
    }
    EXPECT_NE(nullptr, dynamic_cast<ZRCrossSectionEnumerator*>(m_di->GetRenderer(10)));
    for (SELECTION_MODE mode = 2; mode <= 7; ++mode)
        EXPECT_NE(nullptr, m_di->GetSelector(mode)) << mode;
    EXPECT_EQ(nullptr, m_di->GetSelector(1));
}

} // namespace
