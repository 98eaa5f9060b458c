// The off-screen drawing fixture of the annotation tests: GL feedback read back as primitives,
// and the context with a fresh settings store, a recording main window and the scene document
// whose views use the context's frame.
#pragma once

#include "FakeSceneDocument.h"

#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRGLContextTest.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <functional>
#include <memory>
#include <vector>

namespace zranno::test
{

// One primitive from GL's feedback: its token and its vertices (x, y, z, r, g, b, a).
struct Primitive
{
    GLenum token = 0;
    std::vector<std::vector<float>> vertices;
};

inline std::vector<Primitive> Feedback(const std::function<void()>& draw)
{
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint n = glRenderMode(GL_RENDER);
    EXPECT_GE(n, 0) << "feedback buffer overflow";
    std::vector<Primitive> out;
    for (GLint i = 0; i < n;)
    {
        Primitive p;
        p.token = GLenum(buffer[size_t(i++)]);
        int count = 0;
        if (p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN)
            count = 2;
        else if (p.token == GL_POLYGON_TOKEN)
            count = int(buffer[size_t(i++)]);
        else if (p.token == GL_POINT_TOKEN)
            count = 1;
        else
            break;
        for (int k = 0; k < count; ++k, i += 7)
            p.vertices.emplace_back(buffer.begin() + i, buffer.begin() + i + 7);
        out.push_back(p);
    }
    return out;
}

inline bool IsLine(const Primitive& p)
{
    return p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN;
}

// The off-screen context with a fresh settings store, a recording main window and the scene
// document, whose views use the context's 256 x 256 frame.
class AnnotationDrawTest : public zrgl::ContextTest
{
protected:
    void SetUp() override
    {
        zrgl::ContextTest::SetUp();
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        host = std::make_unique<zranno::test::RecordingApp>();
        scene = std::make_unique<FakeSceneDocument>(ZRRect(0, 0, kWidth, kHeight));
    }
    void TearDown() override
    {
        scene.reset();
        host.reset();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
        zrgl::ContextTest::TearDown();
    }
    // A view looking down on the plane z = 0 with one view unit per pixel from (x0, y0) at the
    // lower left, its GL matrices loaded.
    ZRViewInfo* LookDown(FakeSceneDocument::ViewIndex index, double x0, double y0)
    {
        ZRViewInfo* vi = scene->Info(index);
        vi->SetView(ZRPoint3D(0, 0, 1000), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0), -5000, 5000);
        vi->SetViewArea(ZRRect(x0, y0, x0 + kWidth, y0 + kHeight), false);
        vi->InitGLViewport();
        vi->InitGLProjectionMatrix(0.0);
        vi->InitGLViewMatrix();
        return vi;
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    std::unique_ptr<zranno::test::RecordingApp> host;
    std::unique_ptr<FakeSceneDocument> scene;
};

} // namespace zranno::test
