// Scope: placed instances drawn under the off-screen context: the geometry appears in the
// placement's frame, the GL matrices are left as found, and groups and loose lines draw
// through it.
#include "ZRTransformNode.h"

#include "ZRBaseEdge.h"
#include "ZRGLContextTest.h"
#include "ZRGroupNode.h"
#include "ZRLooseLineNode.h"
#include "ZRMaterial.h"
#include "ZRNodeInfo.h"

#include <epoxy/gl.h>

#include <vector>

namespace
{

class TransformDrawTest : public zrgl::ContextTest
{
protected:
    // The 2D window coordinates of every line end drawn.
    std::vector<GLfloat> LineEnds(ZRBaseNode& node)
    {
        std::vector<GLfloat> buffer(1024);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        node.DrawEdge(1, nullptr, nullptr, nullptr);
        GLint n = glRenderMode(GL_RENDER);
        std::vector<GLfloat> ends;
        for (GLint i = 0; i + 4 < n; i += 5)
        {
            ends.push_back(buffer[i + 1]);
            ends.push_back(buffer[i + 2]);
            ends.push_back(buffer[i + 3]);
            ends.push_back(buffer[i + 4]);
        }
        return ends;
    }

    static ZRLooseLineNode* OneLine()
    {
        auto* node = new ZRLooseLineNode;
        node->BeginNode();
        node->AddVert(ZRPoint3D(0, 0, 0));
        node->AddVert(ZRPoint3D(0.5, 0, 0));
        node->EndVertList();
        node->BeginEdgeList();
        ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
        node->AddEdge(new ZRBaseEdge(node, &info));
        node->EndEdgeList();
        node->EndNode();
        return node;
    }
};

TEST_F(TransformDrawTest, GeometryIsDrawnInThePlacementFrame)
{
    const ZRModmat shift(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.5, 0.25, 0, 1);
    ZRTransformNode node(1, shift, 0.0, OneLine(), nullptr, ZRColor());
    GLdouble before[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, before);
    const std::vector<GLfloat> ends = LineEnds(node);
    ASSERT_EQ(ends.size(), 4u);
    // NDC (-0.5, 0.25) and (0, 0.25) in the 256-pixel viewport.
    EXPECT_FLOAT_EQ(ends[0], 64.0f);
    EXPECT_FLOAT_EQ(ends[1], 160.0f);
    EXPECT_FLOAT_EQ(ends[2], 128.0f);
    EXPECT_FLOAT_EQ(ends[3], 160.0f);
    GLdouble after[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(before[i], after[i]);
}

TEST_F(TransformDrawTest, TextureMatrixIsResetAfterAMaterialFace)
{
    ZRMaterial material(ZRString("m"), ZRColor());
    ZRTransformNode node(1, ZRModmat(), 0.0, OneLine(), &material, ZRColor());
    glMatrixMode(GL_TEXTURE);
    glScaled(2.0, 2.0, 2.0);
    glMatrixMode(GL_MODELVIEW);
    node.DrawFace(1, nullptr, nullptr, nullptr);
    GLdouble texture[16];
    glGetDoublev(GL_TEXTURE_MATRIX, texture);
    EXPECT_EQ(texture[0], 1.0);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST_F(TransformDrawTest, GroupsDrawEveryChildPlacement)
{
    ZRGroupNode group;
    const ZRModmat up(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0.5, 0, 1);
    ZRLooseLineNode* line = OneLine();
    group.Insert(new ZRTransformNode(1, ZRModmat(), 0.0, line, nullptr, ZRColor()));
    group.Insert(new ZRTransformNode(2, up, 0.0, line, nullptr, ZRColor()));
    EXPECT_EQ(line->RefCount(), 2);
    const std::vector<GLfloat> ends = LineEnds(group);
    ASSERT_EQ(ends.size(), 8u);
    EXPECT_FLOAT_EQ(ends[1], 128.0f);
    EXPECT_FLOAT_EQ(ends[5], 192.0f);
}

TEST_F(TransformDrawTest, BoundingBoxHasTwelveEdgesAndRestoresTheLineWidth)
{
    ZRCube box(ZRPoint3D(-0.5, -0.5, -0.5), ZRPoint3D(0.5, 0.5, 0.5));
    ZRPoint3D corners[8];
    box.Points(corners);
    ZRGroupNode group;
    std::vector<GLfloat> buffer(1024);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    group.DrawBBox(corners, nullptr, true);
    const GLint n = glRenderMode(GL_RENDER);
    EXPECT_EQ(n, 12 * 5);
    GLfloat width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
}

} // namespace
