// Drawing of edges, faces and points under the off-screen context, read back through GL
// feedback and selection.
#include "ZRBaseEdge.h"

#include "DisplayHandles.h"
#include "ZRBaseFace.h"
#include "ZRBaseFacet.h"
#include "ZRGLContextTest.h"
#include "ZRNodeInfo.h"
#include "ZRNodeTestSupport.h"
#include "ZRSolidNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <functional>
#include <set>
#include <vector>

namespace
{

class NodeDrawTest : public zrgl::ContextTest
{
protected:
    // The feedback tokens that the drawing produces (3D window coordinates).
    std::vector<GLfloat> Feedback(const std::function<void()>& draw)
    {
        std::vector<GLfloat> buffer(4096);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        GLint n = glRenderMode(GL_RENDER);
        EXPECT_GE(n, 0) << "feedback buffer overflow";
        buffer.resize(n > 0 ? n : 0);
        return buffer;
    }

    // The selection names of every hit (one name each).
    std::vector<GLuint> Selection(const std::function<void()>& draw)
    {
        std::vector<GLuint> buffer(4096);
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        draw();
        GLint hits = glRenderMode(GL_RENDER);
        EXPECT_GE(hits, 0) << "selection buffer overflow";
        std::vector<GLuint> names;
        size_t at = 0;
        for (GLint h = 0; h < hits; ++h)
        {
            GLuint count = buffer[at];
            for (GLuint k = 0; k < count; ++k)
                names.push_back(buffer[at + 3 + k]);
            at += 3 + count;
        }
        return names;
    }

    static int CountTokens(const std::vector<GLfloat>& feedback, GLenum token, int vertexFloats)
    {
        int count = 0;
        for (size_t i = 0; i < feedback.size();)
        {
            auto t = static_cast<GLenum>(feedback[i]);
            if (t == GL_POLYGON_TOKEN)
            {
                auto n = static_cast<int>(feedback[i + 1]);
                count += token == GL_POLYGON_TOKEN && n == 3;
                i += 2 + n * vertexFloats;
            }
            else if (t == GL_LINE_TOKEN || t == GL_LINE_RESET_TOKEN)
            {
                count += token == GL_LINE_TOKEN;
                i += 1 + 2 * vertexFloats;
            }
            else if (t == GL_POINT_TOKEN)
            {
                count += token == GL_POINT_TOKEN;
                i += 1 + vertexFloats;
            }
            else
            {
                ADD_FAILURE() << "unexpected feedback token " << t;
                break;
            }
        }
        return count;
    }
};

TEST_F(NodeDrawTest, EdgeWithoutViewEmitsBothVerticesWhateverItsAttributes)
{
    ZRSolidNode node;
    node.BeginNode();
    node.AddVert(ZRPoint3D(-0.5, -0.5, 0));
    node.AddVert(ZRPoint3D(0.5, 0.25, 0));
    node.EndVertList();
    node.EndNode();
    for (int attribs : {0, 1, 2, 3, 4, 7})
    {
        ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, attribs);
        ZRBaseEdge edge(&node, &info);
        edge.SetEdgeOnEdgeInVisible(true);
        std::vector<GLfloat> fb = Feedback(
            [&]
            {
                glBegin(GL_LINES);
                edge.Draw(nullptr, nullptr);
                glEnd();
            });
        ASSERT_EQ(fb.size(), 7u) << attribs;
        auto token = static_cast<GLenum>(fb[0]);
        EXPECT_TRUE(token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) << token;
        // Window coordinates of the 256-pixel viewport.
        EXPECT_FLOAT_EQ(fb[1], 64.0f);
        EXPECT_FLOAT_EQ(fb[2], 64.0f);
        EXPECT_FLOAT_EQ(fb[4], 192.0f);
        EXPECT_FLOAT_EQ(fb[5], 160.0f);
    }
}

TEST_F(NodeDrawTest, AShadedViewSkipsInvisibleEdgesAndModeZeroDrawsThem)
{
    ZRSolidNode node;
    node.BeginNode();
    node.AddVert(ZRPoint3D(-0.5, -0.5, 0));
    node.AddVert(ZRPoint3D(0.5, 0.25, 0));
    node.EndVertList();
    node.EndNode();
    ZRViewInfo view; // render mode 4
    struct Case
    {
        int attribs;
        RENDER_MODE mode;
        size_t values; // feedback values: 7 for a drawn line, 0 for none
    };
    for (Case c : {Case{1, 4, 0}, Case{0, 4, 7}, Case{2, 4, 7}, Case{1, 0, 7}})
    {
        view.m_eRenderMode = c.mode;
        ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, c.attribs);
        ZRBaseEdge edge(&node, &info);
        std::vector<GLfloat> fb = Feedback(
            [&]
            {
                glBegin(GL_LINES);
                edge.Draw(&view, nullptr);
                glEnd();
            });
        EXPECT_EQ(fb.size(), c.values) << c.attribs << " " << c.mode;
    }
}

TEST_F(NodeDrawTest, DynamicEdgesSkipEdgeOnEdgeInvisibleOnes)
{
    ZRSolidNode node;
    node.BeginNode();
    node.AddVert(ZRPoint3D(-0.5, 0, 0));
    node.AddVert(ZRPoint3D(0.5, 0, 0));
    node.EndNode();
    ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 4);
    ZRBaseEdge edge(&node, &info);
    auto lines = [&]
    {
        return CountTokens(Feedback(
                               [&]
                               {
                                   glBegin(GL_LINES);
                                   edge.DrawDynamic(nullptr, nullptr);
                                   glEnd();
                               }),
                           GL_LINE_TOKEN, 3);
    };
    EXPECT_EQ(lines(), 1);
    edge.SetEdgeOnEdgeInVisible(true);
    EXPECT_EQ(lines(), 0);
    // A profile edge without an instance is a silhouette and drawn.
    edge.SetEdgeAttribs(2);
    EXPECT_EQ(lines(), 1);
}

TEST_F(NodeDrawTest, FaceWithHoleDrawsOnlyTriangles)
{
    zrdisplaytest::Loop outer = {ZRPoint3D(-0.8, -0.8, 0), ZRPoint3D(0.8, -0.8, 0),
                                 ZRPoint3D(0.8, 0.8, 0), ZRPoint3D(-0.8, 0.8, 0)};
    zrdisplaytest::Loop inner = {ZRPoint3D(-0.2, -0.2, 0), ZRPoint3D(0.2, -0.2, 0),
                                 ZRPoint3D(0.2, 0.2, 0), ZRPoint3D(-0.2, 0.2, 0)};
    auto node = zrdisplaytest::BuildFaceNode({outer, inner}, ZRPoint3D(0, 0, 1));
    const ZRBaseFace* face = node->GetFace(0);
    int triangles = 0;
    for (int f = 0; f < face->GetNoFacets(); ++f)
        triangles += static_cast<int>(face->GetFacet(f)->m_nNoVerts / 3);
    std::vector<GLfloat> fb = Feedback([&] { node->DrawFace(1, nullptr, nullptr, nullptr); });
    EXPECT_EQ(CountTokens(fb, GL_POLYGON_TOKEN, 3), triangles);
    EXPECT_EQ(triangles, 8);

    // Selection drawing names the face.
    std::vector<GLuint> names = Selection([&] { node->DrawFace(0, nullptr, nullptr, nullptr); });
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(zrdisplay::DisplayHandles::Resolve(names[0]), face);
}

TEST_F(NodeDrawTest, PointsAreNamedByTheirVertex)
{
    ZRSolidNode node;
    node.BeginNode();
    node.AddVert(ZRPoint3D(-0.5, 0, 0));
    node.AddVert(ZRPoint3D(0.5, 0, 0));
    node.AddVert(ZRPoint3D(0, 0.5, 0));
    node.EndVertList();
    node.BeginEdgeList();
    ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
    node.AddEdge(new ZRBaseEdge(&node, &info));
    node.EndEdgeList();
    node.EndNode();

    std::vector<GLuint> names =
        Selection([&] { node.ZRBaseGeoNode::DrawPoint(1, nullptr, nullptr, nullptr); });
    ASSERT_EQ(names.size(), 3u);
    std::set<const void*> named;
    for (GLuint name : names)
        named.insert(zrdisplay::DisplayHandles::Resolve(name));
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_TRUE(named.count(node.GetVert(i))) << i;
    EXPECT_TRUE(
        Selection([&] { node.ZRBaseGeoNode::DrawPoint(2, nullptr, nullptr, nullptr); }).empty());

    // The solid names the two ends of every edge, and only in selection drawing.
    names = Selection([&] { node.DrawPoint(0, nullptr, nullptr, nullptr); });
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(zrdisplay::DisplayHandles::Resolve(names[0]), node.GetVert(0));
    EXPECT_EQ(zrdisplay::DisplayHandles::Resolve(names[1]), node.GetVert(1));
    EXPECT_TRUE(Selection([&] { node.DrawPoint(1, nullptr, nullptr, nullptr); }).empty());

    // Edges drawn for selection carry their own names; plain drawing emits every edge.
    names = Selection([&] { node.DrawEdge(0, nullptr, nullptr, nullptr); });
    ASSERT_EQ(names.size(), 1u);
    unsigned count = 0;
    EXPECT_EQ(zrdisplay::DisplayHandles::Resolve(names[0]), node.GetEdgeArray(count)[0]);
    EXPECT_EQ(CountTokens(Feedback([&] { node.DrawEdge(1, nullptr, nullptr, nullptr); }),
                          GL_LINE_TOKEN, 3),
              1);
}

} // namespace
