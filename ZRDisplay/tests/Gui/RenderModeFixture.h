// The fixture of the render-mode, picking and cross-section tests: a display interface with
// a 64 x 64 plan view on the shared off-screen context, a private settings store, read-back
// helpers and a node that draws fixed geometry and records how it was asked to draw.
#pragma once

#include "TestRegistryStore.h"
#include "ZRBaseReferencedNode.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRNodeList.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace rendermodetest
{

// One drawing call of a recording node with the GL state it met.
struct DrawCall
{
    int id;
    char what; // 'F' faces, 'E' edges, 'P' points
    unsigned mode;
    bool withRenderer;
    bool depthWrites;
    bool depthTest;
    double polygonOffset; // of the placement, when there is one
    GLint stippleRepeat;
    GLint stipplePattern;
    bool stipple;
    bool selfColor;
};

inline std::vector<DrawCall>& Calls()
{
    static std::vector<DrawCall> calls;
    return calls;
}

inline DrawCall Record(int id, char what, unsigned mode, bool renderer, double offset)
{
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    GLint repeat = 0, pattern = 0;
    glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &repeat);
    glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
    return DrawCall{id,
                    what,
                    mode,
                    renderer,
                    mask == GL_TRUE,
                    glIsEnabled(GL_DEPTH_TEST) == GL_TRUE,
                    offset,
                    repeat,
                    pattern,
                    glIsEnabled(GL_LINE_STIPPLE) == GL_TRUE,
                    ZRDisplayInterface::m_bUseSelfColor};
}

// Geometry that records its calls. Faces: a square over the view's middle at height z in
// its colour; edges: a line across the middle row; points: the square's centre. Without
// names of its own: selection records of it carry the top-level name only.
class RecNode : public ZRBaseReferencedNode
{
public:
    explicit RecNode(int id, double z = 0.0) : m_id(id), m_z(z) {}
    unsigned Key() const override { return static_cast<unsigned>(m_id); }
    unsigned SetKey(unsigned key) override
    {
        const unsigned old = Key();
        m_id = static_cast<int>(key);
        return old;
    }
    ZRCube Extents() const override
    {
        return ZRCube(ZRPoint3D(-0.5, -0.5, m_z), ZRPoint3D(0.5, 0.5, m_z));
    }
    void DrawFace(unsigned mode, ZRViewInfo*, ZRTransformNode* instance,
                  ZREnumerator* renderer) override
    {
        Calls().push_back(Record(m_id, 'F', mode, renderer != nullptr, Offset(instance)));
        glColor3d(m_color.r, m_color.g, m_color.b);
        glBegin(GL_QUADS);
        glVertex3d(-0.5, -0.5, m_z);
        glVertex3d(0.5, -0.5, m_z);
        glVertex3d(0.5, 0.5, m_z);
        glVertex3d(-0.5, 0.5, m_z);
        glEnd();
    }
    void DrawEdge(unsigned mode, ZRViewInfo*, ZRTransformNode* instance,
                  ZREnumerator* renderer) override
    {
        Calls().push_back(Record(m_id, 'E', mode, renderer != nullptr, Offset(instance)));
        glColor3d(1, 1, 1);
        glBegin(GL_LINES);
        glVertex3d(-0.5, 1.0 / 64, m_z);
        glVertex3d(0.5, 1.0 / 64, m_z);
        glEnd();
    }
    void DrawPoint(unsigned mode, ZRViewInfo*, ZRTransformNode* instance,
                   ZREnumerator* renderer) override
    {
        Calls().push_back(Record(m_id, 'P', mode, renderer != nullptr, Offset(instance)));
        glBegin(GL_POINTS);
        glVertex3d(0, 0, m_z);
        glEnd();
    }
    void SetMaterial(ZRMaterial*) override {}
    void SetColor(const ZRColor& color) override { m_color = color; }
    int Contain(const ZRPlane&) const override { return 0; }
    double GetMaxDist(const ZRPlane&, ZRPoint3D&, bool) const override { return 0; }
    double GetMinDist(const ZRPlane&, ZRPoint3D&, bool) const override { return 0; }
    bool IsFinishedHideUnhide() override { return !m_fading; }

    bool m_fading = false;

private:
    static double Offset(ZRTransformNode* instance)
    {
        return instance != nullptr ? instance->GetPolygonOffset() : -1.0;
    }

    int m_id;
    double m_z;
    ZRColor m_color{1.0f, 1.0f, 1.0f, 0.0f};
};

class RenderModeTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        // Mesa's software rasteriser starts one thread per core unless told otherwise.
        setenv("LP_NUM_THREADS", "2", 0);
        RegistryStoreTest::SetUp();
        Calls().clear();
        m_background = ZRColorValues::m_Background;
        m_foreground = ZRColorValues::m_Foreground;
        ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
        ZRColorValues::m_Foreground = ZRColor(1.0f, 1.0f, 1.0f, 0.0f);
        m_di = std::make_unique<ZRDisplayInterface>();
        m_di->GLInitialize();
        m_view = std::make_unique<ZRViewInfo>(nullptr, m_di.get(), ZRViewInfo::VIEW_PLAN, 3);
        ASSERT_NE(ZRViewInfo::s_hRC, nullptr);
        m_view->SetView(ZRPoint3D(0, 0, 0), -10.0, 10.0);
        m_view->SetScreenArea(ZRRect(0, 0, 64, 64));
        m_view->SetViewArea(ZRRect(-1, -1, 1, 1), false);
    }
    void TearDown() override
    {
        if (ZRViewInfo::s_hCurrentRC != nullptr)
            m_view->MakeNotCurrent();
        m_view.reset();
        m_di.reset();
        ZRColorValues::m_Background = m_background;
        ZRColorValues::m_Foreground = m_foreground;
        ZRDisplayInterface::m_bHiLight = false;
        ZRDisplayInterface::m_bDrawOnlyFonts = false;
        RegistryStoreTest::TearDown();
    }

    // One whole frame of the list in the mode's renderer, left current for reading.
    void Draw(RENDER_MODE mode, ZRNodeList& list)
    {
        m_view->m_eRenderMode = mode;
        ASSERT_TRUE(m_view->MakeCurrent());
        ZREnumerator* renderer = m_di->GetRenderer(mode);
        ASSERT_NE(renderer, nullptr);
        renderer->SetViewInfo(m_view.get());
        renderer->Enumerate(&list, 3);
    }

    static std::array<float, 3> Pixel(int x, int y)
    {
        std::array<float, 4> p{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_FLOAT, p.data());
        return {p[0], p[1], p[2]};
    }
    static bool IsLit(int x, int y)
    {
        const auto p = Pixel(x, y);
        return p[0] + p[1] + p[2] > 1.5f;
    }

    std::unique_ptr<ZRDisplayInterface> m_di;
    std::unique_ptr<ZRViewInfo> m_view;
    ZRColor m_background, m_foreground;
};

// Order of the ids of the calls of one kind.
inline std::vector<int> Order(char what)
{
    std::vector<int> ids;
    for (const DrawCall& c : Calls())
        if (c.what == what)
            ids.push_back(c.id);
    return ids;
}

inline const DrawCall* Find(int id, char what, int nth = 0)
{
    for (const DrawCall& c : Calls())
        if (c.id == id && c.what == what && nth-- == 0)
            return &c;
    return nullptr;
}

} // namespace rendermodetest
