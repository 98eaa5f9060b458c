// Scope: solid, loose-line and point nodes drawn under the off-screen context: styled face
// colours, transparency and fades read back from the framebuffer, edge colours and
// visibility, display lists and dynamic edges, colour-identifier picking against the
// extracted hidden-line segments, line stipple and width, and point colours.
#include "ZRSolidNode.h"

#include "HLRSegment.h"
#include "ZRBaseEdge.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRGLContextTest.h"
#include "ZRLooseLineNode.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeTestSupport.h"
#include "ZRPointNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <array>
#include <functional>
#include <vector>

namespace
{

// Window row 128 has its pixel centres at y = 128.5, that is NDC y = 1/256.
constexpr double kRowY = 1.0 / 256.0;

class SolidDrawTest : public zrgl::ContextTest
{
protected:
    void SetUp() override
    {
        zrgl::ContextTest::SetUp();
        m_background = ZRColorValues::m_Background;
        m_foreground = ZRColorValues::m_Foreground;
        m_selfColor = ZRDisplayInterface::m_bUseSelfColor;
        m_lists = ZRDisplayInterface::m_bUseDisplayLists;
        ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
        ZRColorValues::m_Foreground = ZRColor(1.0f, 1.0f, 1.0f, 0.0f);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_view.m_eRenderMode = 4;
    }
    void TearDown() override
    {
        ZRColorValues::m_Background = m_background;
        ZRColorValues::m_Foreground = m_foreground;
        ZRDisplayInterface::m_bUseSelfColor = m_selfColor;
        ZRDisplayInterface::m_bUseDisplayLists = m_lists;
        ZRDisplayInterface::m_bHiLight = false;
        zrgl::ContextTest::TearDown();
    }

    static std::array<float, 4> Pixel(int x, int y)
    {
        std::array<float, 4> p{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_FLOAT, p.data());
        return p;
    }
    static float Depth(int x, int y)
    {
        float d = 0;
        glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
        return d;
    }
    static void ExpectRgb(const std::array<float, 4>& p, double r, double g, double b)
    {
        EXPECT_NEAR(p[0], r, 1.5 / 255) << "red";
        EXPECT_NEAR(p[1], g, 1.5 / 255) << "green";
        EXPECT_NEAR(p[2], b, 1.5 / 255) << "blue";
    }

    // A square over the middle of the target, placed (identity) with material or colour.
    static ZRSolidNode* Square(double z = 0)
    {
        std::vector<ZRPoint3D> loop{{-0.5, -0.5, z}, {0.5, -0.5, z}, {0.5, 0.5, z}, {-0.5, 0.5, z}};
        return zrdisplaytest::BuildFaceNode({loop}, ZRPoint3D(0, 0, 1)).release();
    }

    // A solid with one edge across row 128 (x from -0.5 to 0.5) with the attributes.
    static ZRSolidNode* OneEdge(int attribs, double y = kRowY)
    {
        auto* node = new ZRSolidNode;
        node->BeginNode();
        node->AddVert(ZRPoint3D(-0.5, y, 0));
        node->AddVert(ZRPoint3D(0.5, y, 0));
        node->EndVertList();
        node->BeginEdgeList();
        ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, attribs);
        node->AddEdge(new ZRBaseEdge(node, &info));
        node->EndEdgeList();
        node->EndNode();
        return node;
    }

    std::vector<GLuint> SelectionHits(const std::function<void()>& draw)
    {
        std::vector<GLuint> buffer(1024);
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        draw();
        GLint hits = glRenderMode(GL_RENDER);
        std::vector<GLuint> names;
        for (GLint h = 0, at = 0; h < hits; ++h)
        {
            names.push_back(buffer[at + 3]);
            at += 3 + buffer[at];
        }
        return names;
    }

    static int FeedbackValues(const std::function<void()>& draw)
    {
        std::vector<GLfloat> buffer(1024);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        return glRenderMode(GL_RENDER);
    }

    ZRViewInfo m_view;
    ZRColor m_background, m_foreground;
    bool m_selfColor = false, m_lists = true;
};

TEST_F(SolidDrawTest, ReflectivityMixesTheColourWithGreyTintedWhenMetallic)
{
    for (bool metallic : {false, true})
    {
        glClear(GL_COLOR_BUFFER_BIT);
        ZRMaterial material(ZRString("m"), ZRColor(0.2f, 0.4f, 0.6f, 0.0f));
        material.SetTextureColor(0.2f, 0.4f, 0.6f);
        material.SetReflect(0.5);
        material.SetMetallicReflectionOn(metallic);
        ZRTransformNode placement(1, ZRModmat(), 0.0, Square(), &material, ZRColor());
        placement.DrawFace(2, &m_view, nullptr, nullptr);
        if (metallic)
            ExpectRgb(Pixel(128, 128), 0.1 + 0.475 / 3, 0.2 + 0.475 * 2 / 3, 0.775);
        else
            ExpectRgb(Pixel(128, 128), 0.575, 0.675, 0.775);
    }
}

TEST_F(SolidDrawTest, TransparencyBlendsWithoutDepthWritesUnlessCutOut)
{
    struct Case
    {
        double transparency;
        bool cutOut;
        double scale; // drawn colour over black: the alpha, 0 when the alpha test drops it
        bool depthWritten;
    };
    for (Case c :
         {Case{0.3, false, 0.7, false}, Case{0.3, true, 0.7, true}, Case{0.45, true, 0.55, true}})
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        ZRMaterial material(ZRString("m"), ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
        material.SetTextureColor(1, 1, 1);
        material.SetTransparency(c.transparency);
        material.SetBluescreenOn(c.cutOut);
        ZRTransformNode placement(1, ZRModmat(), 0.0, Square(), &material, ZRColor());
        placement.DrawFace(2, &m_view, nullptr, nullptr);
        glDisable(GL_DEPTH_TEST);
        ExpectRgb(Pixel(128, 128), c.scale, c.scale, c.scale);
        EXPECT_EQ(Depth(128, 128) < 0.9f, c.depthWritten) << c.transparency << " " << c.cutOut;
        EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "state restored";
        GLboolean mask = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
        EXPECT_TRUE(mask);
    }
    // The alpha test drops alpha 0.45 (transparency 0.55 counts as transparent, which hides
    // faces only in modes 2 and 5).
    glClear(GL_COLOR_BUFFER_BIT);
    ZRMaterial material(ZRString("m"), ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
    material.SetTextureColor(1, 1, 1);
    material.SetTransparency(0.55);
    material.SetBluescreenOn(true);
    {
        ZRTransformNode dropped(1, ZRModmat(), 0.0, Square(), &material, ZRColor());
        dropped.DrawFace(2, &m_view, nullptr, nullptr);
    }
    ExpectRgb(Pixel(128, 128), 0, 0, 0);
}

TEST_F(SolidDrawTest, TransparentPlacementsDrawNoFacesInHiddenLineModes)
{
    ZRMaterial material(ZRString("m"), ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
    material.SetTextureColor(1, 1, 1);
    material.SetTransparency(0.6);
    struct Case
    {
        RENDER_MODE mode;
        bool drawn;
    };
    for (Case c : {Case{2, false}, Case{5, false}, Case{4, true}})
    {
        glClear(GL_COLOR_BUFFER_BIT);
        m_view.m_eRenderMode = c.mode;
        ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
        ZRTransformNode placement(1, ZRModmat(), 0.0, Square(), &material, ZRColor());
        placement.DrawFace(2, &m_view, nullptr, nullptr);
        EXPECT_EQ(Pixel(128, 128)[0] > 0.2f, c.drawn) << c.mode;
    }
    // Without material a placement marked transparent draws in no styled mode.
    glClear(GL_COLOR_BUFFER_BIT);
    m_view.m_eRenderMode = 4;
    ZRTransformNode marked(1, ZRModmat(), 0.0, Square(), nullptr, ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
    marked.SetFlag(1, true);
    marked.DrawFace(2, &m_view, nullptr, nullptr);
    ExpectRgb(Pixel(128, 128), 0, 0, 0);
}

TEST_F(SolidDrawTest, HideUnhideFadeBlendsFacesAndEdges)
{
    ZRTransformNode faces(1, ZRModmat(), 0.0, Square(), nullptr, ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
    ZRTransformNode edges(2, ZRModmat(), 0.0, OneEdge(0), nullptr, ZRColor());
    for (ZRTransformNode* node : {&faces, &edges})
    {
        node->FadeOutHideUnhide(&m_view, 0.5);
        node->AnimatorHideUnhide().Animate(); // alpha 0.5, still running
        ASSERT_FALSE(node->IsFinishedHideUnhide());
    }
    faces.DrawFace(2, &m_view, nullptr, nullptr);
    ExpectRgb(Pixel(128, 160), 0.5, 0.5, 0.5);
    edges.DrawEdge(2, &m_view, nullptr, nullptr);
    ExpectRgb(Pixel(100, 128), 0.75, 0.75, 0.75);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(SolidDrawTest, OwnLineWidthIsDrawnAndThenRestored)
{
    // The plain edge changes no state; the own width widens the line only while it draws.
    for (bool own : {false, true})
    {
        glClear(GL_COLOR_BUFFER_BIT);
        ZRSolidNode* node = OneEdge(0);
        if (own)
        {
            node->SetFlag(19, true);
            node->SetLineWidth(5.0f);
        }
        ZRTransformNode placement(1, ZRModmat(), 0.0, node, nullptr, ZRColor());
        placement.DrawEdge(2, &m_view, nullptr, nullptr);
        EXPECT_EQ(Pixel(128, 130)[0] > 0.5f, own) << own;
        GLfloat width = 0.0f;
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_FLOAT_EQ(width, 1.0f) << own;
        EXPECT_FALSE(glIsEnabled(GL_BLEND)) << own;
    }
}

TEST_F(SolidDrawTest, InvisibleEdgesAreNamedForSelectionOnlyInRenderModeZero)
{
    ZRTransformNode placement(1, ZRModmat(), 0.0, OneEdge(ZRBaseEdge::Invisible), nullptr,
                              ZRColor());
    m_view.m_eRenderMode = 0;
    EXPECT_EQ(SelectionHits([&] { placement.DrawEdge(0, &m_view, nullptr, nullptr); }).size(), 1u);
    m_view.m_eRenderMode = 3;
    EXPECT_TRUE(SelectionHits([&] { placement.DrawEdge(0, &m_view, nullptr, nullptr); }).empty());
}

TEST_F(SolidDrawTest, OwnEdgeColoursStayVisibleOnTheBackground)
{
    ZRDisplayInterface::m_bUseSelfColor = true;
    struct Case
    {
        float object;
        float drawn;
    };
    for (Case c : {Case{0.05f, 0.95f}, Case{0.1f, 0.1f}})
    {
        glClear(GL_COLOR_BUFFER_BIT);
        ZRTransformNode placement(1, ZRModmat(), 0.0, OneEdge(0), nullptr,
                                  ZRColor(c.object, c.object, c.object, 0));
        placement.DrawEdge(2, &m_view, nullptr, nullptr);
        ExpectRgb(Pixel(128, 128), c.drawn, c.drawn, c.drawn);
    }
}

TEST_F(SolidDrawTest, DynamicEdgesAreCollectedOnlyWhileRecordingTheEdgeList)
{
    for (bool lists : {false, true})
    {
        ZRDisplayInterface::m_bUseDisplayLists = lists;
        ZRSolidNode* node = OneEdge(ZRBaseEdge::EdgeOnEdge);
        ZRTransformNode placement(1, ZRModmat(), 0.0, node, nullptr, ZRColor());
        glClear(GL_COLOR_BUFFER_BIT);
        placement.DrawEdge(2, &m_view, nullptr, nullptr);
        EXPECT_EQ(node->DynamicEdges().Count(), lists ? 1u : 0u);
        // Either way the edge is on screen: statically or as a dynamic edge.
        ExpectRgb(Pixel(128, 128), 1, 1, 1);
        node->DeleteGLCallList();
    }
}

TEST_F(SolidDrawTest, PointsAreDrawnOnlyForSelection)
{
    ZRSolidNode* node = OneEdge(0);
    ZRTransformNode placement(1, ZRModmat(), 0.0, node, nullptr, ZRColor());
    EXPECT_GT(FeedbackValues([&] { placement.DrawPoint(0, &m_view, nullptr, nullptr); }), 0);
    for (unsigned kind : {1u, 2u})
        EXPECT_EQ(FeedbackValues([&] { placement.DrawPoint(kind, &m_view, nullptr, nullptr); }), 0)
            << kind;
}

TEST_F(SolidDrawTest, IdentifierColoursMatchTheExtractedSegments)
{
    // Two solids share an edge-on-edge edge (within the loose tolerance, reversed); each has
    // a second edge of its own at other rows.
    auto build = [](double shift, bool reversed, double ownY)
    {
        auto* node = new ZRSolidNode;
        node->BeginNode();
        node->AddVert(ZRPoint3D(-0.5 + shift, kRowY, 0));
        node->AddVert(ZRPoint3D(0.5, kRowY + shift, 0));
        node->AddVert(ZRPoint3D(-0.5, ownY, 0));
        node->AddVert(ZRPoint3D(0.5, ownY, 0));
        node->EndVertList();
        node->BeginEdgeList();
        ZREdgeInfo shared(1, reversed ? 1 : 0, reversed ? 0 : 1, ZRBaseEdge::NoFace,
                          ZRBaseEdge::NoFace, ZRBaseEdge::EdgeOnEdge);
        ZREdgeInfo own(2, 2, 3, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
        node->AddEdge(new ZRBaseEdge(node, &shared));
        node->AddEdge(new ZRBaseEdge(node, &own));
        node->EndEdgeList();
        node->EndNode();
        return node;
    };
    ZRSolidNode* a = build(0, false, 0.25 + kRowY);
    ZRSolidNode* b = build(1e-4, true, -0.25 + kRowY);
    EXPECT_TRUE(a->IsFlag(17));
    ZRTransformNode pa(1, ZRModmat(), 0.0, a, nullptr, ZRColor());
    ZRTransformNode pb(2, ZRModmat(), 0.0, b, nullptr, ZRColor());
    m_view.m_eRenderMode = 0;

    std::vector<lumo::SegmentBase> before;
    a->ExtractEdgeList(before, &m_view, &pa);
    EXPECT_EQ(before.size(), 2u);

    a->UpdateEdgeOnEdge(&pa, b, &pb, true);
    unsigned count = 0;
    ZRBaseEdge** ea = a->GetEdgeArray(count);
    ZRBaseEdge** eb = b->GetEdgeArray(count);
    EXPECT_TRUE(ea[0]->IsEdgeOnEdgeInVisible());
    EXPECT_TRUE(eb[0]->IsEdgeOnEdgeInVisible());

    std::vector<lumo::SegmentBase> segA;
    std::vector<lumo::HLRSegment> segB;
    a->ExtractEdgeList(segA, &m_view, &pa);
    b->ExtractEdgeList(segB, &m_view, &pb);
    ASSERT_EQ(segA.size(), 1u);
    ASSERT_EQ(segB.size(), 1u);
    EXPECT_EQ(segB[0].m_nFlags, lumo::HLRSegment::Active);
    EXPECT_EQ(segB[0].m_pNode, &pb);
    EXPECT_NE(segA[0].m_nId, 0u);
    EXPECT_NE(segA[0].m_nId, segB[0].m_nId);
    EXPECT_LT(segA[0].m_nId, 1u << 24);

    glClear(GL_COLOR_BUFFER_BIT);
    a->DrawEdgeListID(&m_view, &pa);
    b->DrawEdgeListID(&m_view, &pb);
    auto id = [](const std::array<float, 4>& p)
    {
        auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
        return byte(p[0]) << 16 | byte(p[1]) << 8 | byte(p[2]);
    };
    EXPECT_EQ(id(Pixel(128, 128)), 0u) << "the shared edge is hidden on both";
    EXPECT_EQ(id(Pixel(128, 160)), segA[0].m_nId);
    EXPECT_EQ(id(Pixel(128, 96)), segB[0].m_nId);
}

// A renderer whose hooks take the drawing over (or not).
class HookRenderer : public ZREnumerator
{
public:
    explicit HookRenderer(bool take) : m_bTake(take) {}
    bool DrawSolidNodeFace(ZRSolidNode*, ZRViewInfo*, ZRTransformNode*) override { return m_bTake; }
    bool DrawSolidNodeEdge(ZRSolidNode*, ZRViewInfo*, ZRTransformNode*) override { return m_bTake; }
    bool DrawLooseLineNodeEdge(ZRLooseLineNode*, ZRViewInfo*, ZRTransformNode*) override
    {
        return m_bTake;
    }

private:
    bool m_bTake;
};

TEST_F(SolidDrawTest, RendererHooksTakeStyledDrawingOverButNotSelection)
{
    for (bool take : {false, true})
    {
        HookRenderer renderer(take);
        glClear(GL_COLOR_BUFFER_BIT);
        ZRTransformNode faces(1, ZRModmat(), 0.0, Square(), nullptr,
                              ZRColor(0.0f, 1.0f, 0.0f, 0.0f));
        faces.DrawFace(2, &m_view, nullptr, &renderer);
        EXPECT_EQ(Pixel(128, 160)[1] > 0.5f, !take) << "faces " << take;

        glClear(GL_COLOR_BUFFER_BIT);
        ZRTransformNode edges(1, ZRModmat(), 0.0, OneEdge(0), nullptr, ZRColor());
        edges.DrawEdge(2, &m_view, nullptr, &renderer);
        EXPECT_EQ(Pixel(128, 128)[0] > 0.5f, !take) << "edges " << take;
        EXPECT_EQ(SelectionHits([&] { edges.DrawEdge(0, &m_view, nullptr, &renderer); }).size(),
                  1u);
    }
}

TEST_F(SolidDrawTest, HighlightingDrawsTheSelectionColour)
{
    ZRColor selected = ZRColorValues::m_ObjectSelected;
    ZRColorValues::m_ObjectSelected = ZRColor(1.0f, 0.0f, 1.0f, 0.0f);
    ZRDisplayInterface::m_bHiLight = true;
    ZRTransformNode faces(1, ZRModmat(), 0.0, Square(), nullptr, ZRColor(0.0f, 1.0f, 0.0f, 0.0f));
    faces.DrawFace(2, &m_view, nullptr, nullptr);
    ExpectRgb(Pixel(128, 160), 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ZRTransformNode edges(1, ZRModmat(), 0.0, OneEdge(0), nullptr, ZRColor());
    edges.DrawEdge(2, &m_view, nullptr, nullptr);
    ExpectRgb(Pixel(128, 128), 1, 0, 1);
    ZRColorValues::m_ObjectSelected = selected;
}

TEST_F(SolidDrawTest, FacesOfAPlacementShareItsIdentifierColour)
{
    ZRSolidNode* node = Square();
    ZRTransformNode placement(1, ZRModmat(), 0.0, node, nullptr, ZRColor());
    ZRTransformNode other(2, ZRModmat(), 0.0, Square(), nullptr, ZRColor());
    auto id = [](const std::array<float, 4>& p)
    {
        auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
        return byte(p[0]) << 16 | byte(p[1]) << 8 | byte(p[2]);
    };
    node->DrawFaceListID(&m_view, &placement);
    const unsigned first = id(Pixel(128, 160));
    static_cast<ZRSolidNode*>(other.RefGeoNode())->DrawFaceListID(&m_view, &other);
    const unsigned second = id(Pixel(128, 160));
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    node->DrawFaceListID(&m_view, &placement);
    EXPECT_EQ(id(Pixel(128, 160)), first) << "stable while the placement lives";
}

// A horizontal loose line across row 128 with the record's style.
ZRLooseLineNode* LooseLine(const ZRNodeInfo& info, int attribs = 0)
{
    auto* node = new ZRLooseLineNode(&info);
    node->BeginNode();
    node->AddVert(ZRPoint3D(-0.5, kRowY, 0));
    node->AddVert(ZRPoint3D(0.5, kRowY, 0));
    node->EndVertList();
    node->BeginEdgeList();
    ZREdgeInfo edge(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, attribs);
    node->AddEdge(new ZRBaseEdge(node, &edge));
    node->EndEdgeList();
    node->EndNode();
    return node;
}

int LitInRow(int row, int from, int to)
{
    std::vector<float> red(to - from);
    glReadPixels(from, row, to - from, 1, GL_RED, GL_FLOAT, red.data());
    int lit = 0;
    for (float v : red)
        lit += v > 0.5f;
    return lit;
}

TEST_F(SolidDrawTest, LooseLineStippleNeedsFactorAndPattern)
{
    ZRDisplayInterface::m_bUseDisplayLists = false;
    struct Case
    {
        int factor;
        unsigned short pattern;
        bool solid;
    };
    for (Case c : {Case{3, 0, true}, Case{0, 0x00FF, true}, Case{3, 0x00FF, false}})
    {
        glClear(GL_COLOR_BUFFER_BIT);
        ZRNodeInfo info;
        info.m_nStippleFactor = c.factor;
        info.m_nStipplePattern = c.pattern;
        ZRTransformNode placement(1, ZRModmat(), 0.0, LooseLine(info), nullptr, ZRColor());
        placement.DrawEdge(2, &m_view, nullptr, nullptr);
        int lit = LitInRow(128, 70, 186);
        EXPECT_EQ(lit == 116, c.solid) << c.factor << " " << c.pattern << " lit " << lit;
        EXPECT_GT(lit, 0);
        EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    }
}

TEST_F(SolidDrawTest, LooseLineWidthOneKeepsTheCurrentWidth)
{
    ZRDisplayInterface::m_bUseDisplayLists = false;
    for (float width : {1.0f, 1.5f})
    {
        glClear(GL_COLOR_BUFFER_BIT);
        glLineWidth(5.0f);
        ZRNodeInfo info;
        info.m_fLineWidth = width;
        ZRTransformNode placement(1, ZRModmat(), 0.0, LooseLine(info), nullptr, ZRColor());
        placement.DrawEdge(2, &m_view, nullptr, nullptr);
        // Two rows away from the line only a width of 5 reaches.
        EXPECT_EQ(LitInRow(130, 100, 150) > 0, width == 1.0f) << width;
        GLfloat now = 0;
        glGetFloatv(GL_LINE_WIDTH, &now);
        EXPECT_EQ(now, 5.0f);
        glLineWidth(1.0f);
    }
}

TEST_F(SolidDrawTest, InvisibleLooseLineSkippedInModeThreeButRecorded)
{
    m_view.m_eRenderMode = 3;
    for (bool lists : {false, true})
    {
        ZRDisplayInterface::m_bUseDisplayLists = lists;
        glClear(GL_COLOR_BUFFER_BIT);
        ZRLooseLineNode* node = LooseLine(ZRNodeInfo(), ZRBaseEdge::Invisible);
        ZRTransformNode placement(1, ZRModmat(), 0.0, node, nullptr, ZRColor());
        placement.DrawEdge(2, &m_view, nullptr, nullptr);
        EXPECT_EQ(LitInRow(128, 100, 150) > 0, lists) << lists;
        EXPECT_TRUE(
            SelectionHits([&] { placement.DrawEdge(0, &m_view, nullptr, nullptr); }).empty());
        node->DeleteGLCallList();
    }
}

TEST_F(SolidDrawTest, LooseLinesKeepOwnColoursVisibleAndMatchTheirIdentifiers)
{
    ZRDisplayInterface::m_bUseDisplayLists = false;
    ZRDisplayInterface::m_bUseSelfColor = true;
    ZRNodeInfo info;
    info.m_cColor = ZRColor(0.05f, 0.05f, 0.05f, 0.0f);
    ZRLooseLineNode* node = LooseLine(info);
    ZRTransformNode placement(1, ZRModmat(), 0.0, node, nullptr, ZRColor());
    placement.DrawEdge(2, &m_view, nullptr, nullptr);
    ExpectRgb(Pixel(128, 128), 0.95, 0.95, 0.95);

    glClear(GL_COLOR_BUFFER_BIT);
    node->DrawEdgeListID(&m_view, &placement);
    std::vector<lumo::HLRSegment> segments;
    node->ExtractEdgeList(segments, &m_view, &placement);
    ASSERT_EQ(segments.size(), 1u);
    std::array<float, 4> p = Pixel(128, 128);
    auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
    EXPECT_EQ(byte(p[0]) << 16 | byte(p[1]) << 8 | byte(p[2]), segments[0].m_nId);
    EXPECT_EQ(segments[0].m_Start.x, -0.5);
    std::vector<lumo::SegmentBase> none;
    node->ExtractEdgeList(none, nullptr, &placement);
    EXPECT_TRUE(none.empty()) << "no segments without a view";
}

TEST_F(SolidDrawTest, PointNodeDrawsBlackInRenderModeFour)
{
    ZRDisplayInterface::m_bUseSelfColor = true;
    glClearColor(1, 1, 1, 1);
    struct Case
    {
        RENDER_MODE mode;
        double r, g, b;
    };
    for (Case c : {Case{4, 0, 0, 0}, Case{3, 1, 0, 0}})
    {
        glClear(GL_COLOR_BUFFER_BIT);
        ZRPointNode point(7, ZRModmat(), ZRPoint3D(0, 0, 0));
        point.SetColor(ZRColor(1.0f, 0.0f, 0.0f, 0.0f));
        m_view.m_eRenderMode = c.mode;
        point.DrawEdge(2, &m_view, nullptr, nullptr);
        ExpectRgb(Pixel(128, 128), c.r, c.g, c.b);
    }
    glClearColor(0, 0, 0, 0);
}

} // namespace
