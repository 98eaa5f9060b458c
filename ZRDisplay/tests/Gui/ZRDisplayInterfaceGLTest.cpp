// Scope: the display interface and the renderer base under the off-screen context: GL set-up
// once with renderers initialised in mode order, display-list names, drawing outside a
// render-selection bracket, the construction light, nodes drawn without clipping, and
// repeatable random effects from frame to frame; the light solution's lists reserved.
#include "ZRDisplayInterface.h"

#include "ZRBaseNode.h"
#include "ZREnumerator.h"
#include "ZRGLContextTest.h"
#include "ZRNodeList.h"
#include "ZRPhotonMap.h"
#include "ZRRandom.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace
{

std::vector<std::string> g_calls;

class Node : public ZRBaseNode
{
public:
    explicit Node(int id) : m_nId(id) {}
    unsigned Key() const override { return static_cast<unsigned>(m_nId); }
    unsigned SetKey(unsigned) override { return Key(); }
    ZRCube Extents() const override { return ZRCube(); }
    void Init() override {}
    void DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    void DrawEdge(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    void DrawPoint(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    void SetMaterial(ZRMaterial*) override {}
    void SetColor(const ZRColor&) override {}
    int Contain(const ZRPlane&) const override { return 1; }
    double GetMaxDist(const ZRPlane&, ZRPoint3D&, bool) const override { return 0.0; }
    double GetMinDist(const ZRPlane&, ZRPoint3D&, bool) const override { return 0.0; }
    int m_nId;
};

// Records each node drawn with the GL state at that moment and a random number.
class Recorder : public ZREnumerator
{
public:
    explicit Recorder(ZRDisplayInterface* di = nullptr, int mode = 0)
        : ZREnumerator(di), m_nMode(mode)
    {
    }
    void ReadSettings() override { g_calls.push_back("read " + std::to_string(m_nMode)); }
    void Initialize() override
    {
        ZREnumerator::Initialize();
        g_calls.push_back("init " + std::to_string(m_nMode));
    }
    void ForEach(ZRBaseNode* node) override
    {
        Drawn d;
        d.id = static_cast<Node*>(node)->m_nId;
        d.depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
        d.clipPlane = glIsEnabled(GL_CLIP_PLANE0) == GL_TRUE;
        d.random = zr::Rand();
        drawn.push_back(d);
    }
    struct Drawn
    {
        int id;
        bool depthTest;
        bool clipPlane;
        int random;
    };
    std::vector<Drawn> drawn;
    int m_nMode;
};

template <int Mode> ZREnumerator* MakeRecorder(ZRDisplayInterface* di)
{
    return new Recorder(di, Mode);
}

struct PlainView : ZRViewInfo
{
    explicit PlainView(EViewType type)
    {
        m_eViewType = type;
        m_cScreenArea = ZRRect(0.0, 0.0, 256.0, 256.0);
        m_cViewArea = ZRRect(-1.0, -1.0, 1.0, 1.0);
    }
};

class DisplayGLTest : public zrgl::ContextTest
{
protected:
    void SetUp() override
    {
        ContextTest::SetUp();
        g_calls.clear();
        for (int mode = 0; mode < ZRDisplayInterface::kRenderModeCount; ++mode)
            m_former[mode] = ZRDisplayInterface::SetRendererClass(mode, nullptr);
        ZRDisplayInterface::SetRendererClass(1, MakeRecorder<1>);
        ZRDisplayInterface::SetRendererClass(3, MakeRecorder<3>);
        ZRDisplayInterface::SetRendererClass(12, MakeRecorder<12>);
        ZRDisplayInterface::SetRendererClass(8, MakeRecorder<8>);
    }
    void TearDown() override
    {
        for (int mode = 0; mode < ZRDisplayInterface::kRenderModeCount; ++mode)
            ZRDisplayInterface::SetRendererClass(mode, m_former[mode]);
        ContextTest::TearDown();
    }

    ZRDisplayInterface::RendererClass m_former[ZRDisplayInterface::kRenderModeCount] = {};
};

TEST_F(DisplayGLTest, GLSetUpRunsOnceWithRenderersInModeOrder)
{
    ZRDisplayInterface di;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    di.GLInitInterface();
    EXPECT_TRUE(di.IsGLInitialized());
    EXPECT_EQ((std::vector<std::string>{"read 1", "init 1", "read 3", "init 3", "read 8", "init 8",
                                        "read 12", "init 12"}),
              g_calls);
    GLint align = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &align);
    EXPECT_EQ(1, align);
    EXPECT_GE(di.GLGetMaxClippingPlanes(), 6);
    EXPECT_GE(di.GLGetMaxTextureUnits(), 1);
    g_calls.clear();
    di.GLInitInterface();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_GE(ZREnumerator::s_cSolidNodes.capacity(), 10000u);
    // Room for the light solution is reserved with the GL state.
    EXPECT_GE(ZRPhotonMap::s_photons.capacity(), 100000u);
    EXPECT_GE(ZRPhotonMap::s_ledLights.capacity(), 10000u);
}

TEST_F(DisplayGLTest, NewListKeepsAGivenNameAndMakesOneForZero)
{
    unsigned list = 0;
    ZRDisplayInterface::GLNewList(list, GL_COMPILE);
    EXPECT_TRUE(ZRDisplayInterface::GLListRecordInProgress());
    ZRDisplayInterface::GLEndList();
    EXPECT_FALSE(ZRDisplayInterface::GLListRecordInProgress());
    EXPECT_NE(0u, list);
    unsigned given = list + 40;
    ZRDisplayInterface::GLNewList(given, GL_COMPILE);
    ZRDisplayInterface::GLEndList();
    EXPECT_EQ(list + 40, given);
    EXPECT_EQ(GL_TRUE, glIsList(given));
    glDeleteLists(list, 1);
    glDeleteLists(given, 1);

    ZRDisplayInterface::GLSetUserColor(ZRColor(0.25f, 0.5f, 0.75f, 1.0f));
    const ZRColor c = ZRDisplayInterface::GLGetUserColor();
    EXPECT_FLOAT_EQ(0.5f, c.g);
}

TEST_F(DisplayGLTest, RenderOutsideARenderSelectionDrawsNothing)
{
    ZRDisplayInterface di;
    Node node(1);
    ZRNodeList list;
    list.Append(new Node(2));
    di.SetSelectionMode(1);
    di.GLRender(&node, nullptr);
    di.GLRender(&list, nullptr);
    EXPECT_TRUE(static_cast<Recorder*>(di.GetRenderer(1))->drawn.empty());
    // Selection mode 0: the bracket does not open.
    di.SetSelectionMode(0);
    PlainView view(ZRViewInfo::VIEW_PLAN);
    di.GLBeginRenderSelection(&view, false, false);
    EXPECT_EQ(nullptr, di.GetRenderSelectionRenderer());
    EXPECT_FALSE(ZRDisplayInterface::m_bHiLight);
    list.Clear(true);
}

TEST_F(DisplayGLTest, ConstructionLightIsAHeadLightOutsidePerspective)
{
    PlainView plan(ZRViewInfo::VIEW_PLAN);
    ZREnumerator r;
    r.SetViewInfo(&plan);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(5.0, 0.0, 0.0);
    glEnable(GL_LIGHTING);
    r.ApplyLight();
    GLfloat v[4] = {};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, v);
    EXPECT_FLOAT_EQ(0.7f, v[0]);
    EXPECT_FLOAT_EQ(1.0f, v[3]);
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, v);
    EXPECT_NEAR(0.33f, v[1], 1e-6);
    EXPECT_FLOAT_EQ(1.0f, v[3]);
    // Set in eye space despite the model-view translation.
    glGetLightfv(GL_LIGHT0, GL_POSITION, v);
    EXPECT_FLOAT_EQ(0.0f, v[0]);
    EXPECT_FLOAT_EQ(1000000.0f, v[2]);
    EXPECT_FLOAT_EQ(1.0f, v[3]);
    EXPECT_EQ(GL_TRUE, glIsEnabled(GL_LIGHT0));
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(5.0, m[12]);

    // Perspective: a point light at the eye, placed by the current matrix.
    PlainView persp(ZRViewInfo::VIEW_PERSP);
    persp.m_cEyePoint = ZRPoint3D(1.0, 2.0, 3.0);
    r.SetViewInfo(&persp);
    r.ApplyLight();
    glGetLightfv(GL_LIGHT0, GL_POSITION, v);
    EXPECT_FLOAT_EQ(6.0f, v[0]);
    EXPECT_FLOAT_EQ(3.0f, v[2]);

    r.TurnOffLight();
    EXPECT_EQ(GL_FALSE, glIsEnabled(GL_LIGHT0));
    EXPECT_EQ(GL_TRUE, glIsEnabled(GL_CULL_FACE));
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glLoadIdentity();
}

TEST_F(DisplayGLTest, NodesNotClippedComeLastWithoutClipPlanesAndDepthTest)
{
    ZRNodeList list;
    auto* free = new Node(1);
    free->SetFlag(5, true);
    list.Append(free);
    list.Append(new Node(2));
    Recorder r;
    for (bool clipOn : {true, false})
    {
        PlainView view(ZRViewInfo::VIEW_PLAN);
        view.m_vClipPlanes = {ZRPoint4D(1, 0, 0, 1)};
        if (clipOn)
            view.EnableClipPlanes();
        r.SetViewInfo(&view);
        r.drawn.clear();
        glEnable(GL_DEPTH_TEST);
        r.TraverseList(&list, 1);
        ASSERT_EQ(2u, r.drawn.size());
        EXPECT_EQ(2, r.drawn[0].id);
        EXPECT_TRUE(r.drawn[0].depthTest);
        EXPECT_EQ(clipOn, r.drawn[0].clipPlane);
        EXPECT_EQ(1, r.drawn[1].id);
        EXPECT_FALSE(r.drawn[1].depthTest);
        EXPECT_FALSE(r.drawn[1].clipPlane);
        EXPECT_EQ(GL_TRUE, glIsEnabled(GL_DEPTH_TEST));
        EXPECT_EQ(clipOn, glIsEnabled(GL_CLIP_PLANE0) == GL_TRUE);
        EXPECT_TRUE(ZREnumerator::s_cNoClipNodes.empty());
        view.DisableClipPlanes();
    }
    // A hidden list draws nothing.
    list.SetVisible(false);
    PlainView view(ZRViewInfo::VIEW_PLAN);
    r.SetViewInfo(&view);
    r.drawn.clear();
    r.TraverseList(&list, 1);
    EXPECT_TRUE(r.drawn.empty());
    list.Clear(true);
}

TEST_F(DisplayGLTest, TwoFramesDrawTheSameRandomEffects)
{
    ZRNodeList list;
    for (int i = 0; i < 3; ++i)
        list.Append(new Node(i));
    PlainView view(ZRViewInfo::VIEW_PLAN);
    Recorder r;
    r.SetViewInfo(&view);
    r.Enumerate(&list, 3);
    const auto first = r.drawn;
    zr::Rand();
    r.drawn.clear();
    r.Enumerate(&list, 2);
    ASSERT_EQ(3u, first.size());
    ASSERT_EQ(3u, r.drawn.size());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(first[i].random, r.drawn[i].random);
    EXPECT_FALSE(r.IsSceneDirty());
    EXPECT_FALSE(r.IsLightDirty());
    list.Clear(true);
}

} // namespace

namespace
{

// A view on the shared context, as documents draw: its constructor sets up the interface.
TEST(DisplayRenderSelectionTest, ExtraNodesAreDrawnInsideTheBracketOnly)
{
    const auto former = ZRDisplayInterface::SetRendererClass(1, MakeRecorder<1>);
    g_calls.clear();
    {
        ZRDisplayInterface di;
        ZRViewInfo view(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
        ASSERT_NE(nullptr, ZRViewInfo::s_hRC);
        EXPECT_TRUE(di.IsGLInitialized());
        EXPECT_EQ((std::vector<std::string>{"read 1", "init 1"}), g_calls);
        view.SetScreenArea(ZRRect(0, 0, 64, 64));
        auto* wire = static_cast<Recorder*>(di.GetRenderer(1));

        di.SetSelectionMode(1);
        di.GLBeginRenderSelection(&view, true, true);
        EXPECT_EQ(wire, di.GetRenderSelectionRenderer());
        EXPECT_TRUE(ZRDisplayInterface::m_bHiLight);
        EXPECT_FALSE(ZRDisplayInterface::m_bEnableClipPlanes);
        EXPECT_EQ(GL_TRUE, glIsEnabled(GL_STENCIL_TEST));
        // Hidden nodes are drawn too: the highlight shows what was picked.
        Node hidden(7);
        hidden.SetFlag(0, true);
        di.GLRender(&hidden, nullptr);
        di.GLRender(static_cast<ZRBaseNode*>(nullptr), nullptr);
        ASSERT_EQ(1u, wire->drawn.size());
        EXPECT_EQ(7, wire->drawn[0].id);
        EXPECT_TRUE(wire->IsVisibilityCheckOn());
        di.GLEndRenderSelection(&view, true, true);
        EXPECT_EQ(nullptr, di.GetRenderSelectionRenderer());
        EXPECT_FALSE(ZRDisplayInterface::m_bHiLight);
        EXPECT_TRUE(ZRDisplayInterface::m_bEnableClipPlanes);

        wire->drawn.clear();
        di.GLRender(&hidden, nullptr);
        EXPECT_TRUE(wire->drawn.empty());

        // A context already current is used and left current; without one, no view here
        // has a window to take it.
        ASSERT_TRUE(view.MakeCurrent());
        EXPECT_TRUE(di.GLEnsureActiveContextBegin(nullptr));
        di.GLEnsureActiveContextEnd();
        EXPECT_NE(nullptr, ZRViewInfo::s_hCurrentRC);
        view.MakeNotCurrent();
        EXPECT_FALSE(di.GLEnsureActiveContextBegin(nullptr));
        di.GLEnsureActiveContextEnd();
    }
    ZRDisplayInterface::SetRendererClass(1, former);
}

// Highlights and rubber bands go over the picture the view keeps: opening the bracket must not
// clear it to the background.
TEST(DisplayRenderSelectionTest, TheBracketKeepsTheViewsPicture)
{
    ZRDisplayInterface di;
    ZRViewInfo view(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
    view.SetScreenArea(ZRRect(0, 0, 32, 32));
    ASSERT_TRUE(view.MakeCurrent());
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<unsigned char> before, after;
    int w = 0, h = 0;
    ASSERT_TRUE(view.ReadPicture(before, w, h));
    view.MakeNotCurrent();
    di.SetSelectionMode(1);
    di.GLBeginRenderSelection(&view, true, false);
    di.GLEndRenderSelection(&view, true, false);
    ASSERT_TRUE(view.MakeCurrent());
    ASSERT_TRUE(view.ReadPicture(after, w, h));
    view.MakeNotCurrent();
    EXPECT_TRUE(before == after);
}

} // namespace
