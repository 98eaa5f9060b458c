// Scope: the material selection overlay on the display's off-screen context: the set drawn in
// the hover colour, an empty set drawing nothing, a second set replacing the first, and copies
// that draw their own set after the original is gone (pixels read back).
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "Solid/ZRGeoBody.h"
#include "ZRBaseDocument.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRDrawMaterialSelection.h"
#include "ZRGeoEntity.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int kPixels = 64;
using Picture = std::array<float, 4 * kPixels * kPixels>;

class SceneDocument : public ZRBaseDocument
{
public:
    ZRModel* model = nullptr;
    ZRModel* Model() override { return model; }
    ZRDisplayInterface* DisplayInterface() override
    {
        return model != nullptr ? model->DisplayInterface() : nullptr;
    }
};

class ZRDrawMaterialSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("LP_NUM_THREADS", "2", 0);
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        hover = ZRColorValues::m_ObjectHover;
        ZRColorValues::m_ObjectHover = ZRColor(0.0f, 1.0f, 0.0f, 0.5f);
        model = std::make_unique<ZRModel>();
        model->Initialize(&doc);
        doc.model = model.get();
        ZRDisplayInterface* display = model->DisplayInterface();
        display->GLInitialize();
        // The highlight draws only while a pick mode is set.
        display->SetSelectionMode(1);
        // A front view along +y whose 64 pixels show world x and z from -1 to 11.
        front = std::make_unique<ZRViewInfo>(nullptr, display, ZRViewInfo::EViewType(2), 3);
        front->SetScreenArea(ZRRect(0, 0, kPixels, kPixels));
        ASSERT_NE(ZRViewInfo::s_hRC, nullptr);
        front->SetView(ZRPoint3D(5, -100, 5), ZRPoint3D(5, 0, 5), ZRPoint3D(0, 0, 1), -1000.0,
                       1000.0);
        front->SetViewArea(ZRRect(-6, -6, 6, 6), false);
        left = Box(ZRPoint3D(0, -2, 2), ZRPoint3D(4, 2, 8));
        right = Box(ZRPoint3D(6, -2, 2), ZRPoint3D(10, 2, 8));
    }
    void TearDown() override
    {
        if (ZRViewInfo::s_hCurrentRC != nullptr)
            front->MakeNotCurrent();
        model->DeleteAll();
        front.reset();
        model.reset();
        ZRColorValues::m_ObjectHover = hover;
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }

    ZRObject* Box(const ZRPoint3D& min, const ZRPoint3D& max)
    {
        auto* object = new ZRObject(model.get(), nullptr, nullptr, "box", true);
        auto* body = new ZRGeoBody(model->GeoLayer());
        body->BuildSolid(ZRCube(min, max));
        body->Update();
        *object->Geo() = body;
        object->Update(true);
        object->Display(false);
        return object;
    }

    Picture Shown(ZRDrawBase& overlay)
    {
        Picture pixels{};
        EXPECT_TRUE(front->MakeCurrent());
        front->InitGLViewport();
        front->InitGLProjectionMatrix(0.0);
        front->InitGLViewMatrix();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        overlay.Show(front.get());
        glFinish();
        glReadPixels(0, 0, kPixels, kPixels, GL_RGBA, GL_FLOAT, pixels.data());
        front->MakeNotCurrent();
        return pixels;
    }
    static int Lit(const Picture& pixels)
    {
        int n = 0;
        for (int i = 0; i < kPixels * kPixels; ++i)
            n += pixels[size_t(4 * i)] + pixels[size_t(4 * i + 1)] + pixels[size_t(4 * i + 2)] >
                 0.05f;
        return n;
    }
    // Whether the pixel (x from the left, y from the bottom) shows the hover colour (green).
    static bool Hovered(const Picture& pixels, int x, int y)
    {
        const size_t i = size_t(4 * (y * kPixels + x));
        return pixels[i + 1] > 0.2f && pixels[i] < 0.05f && pixels[i + 2] < 0.05f;
    }
    static bool Dark(const Picture& pixels, int x, int y)
    {
        const size_t i = size_t(4 * (y * kPixels + x));
        return pixels[i] + pixels[i + 1] + pixels[i + 2] < 0.05f;
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    ZRColor hover;
    SceneDocument doc;
    std::unique_ptr<ZRModel> model;
    std::unique_ptr<ZRViewInfo> front;
    ZRObject* left = nullptr;
    ZRObject* right = nullptr;
};

// World x 2 lies at pixel 16, x 8 at pixel 48; z 5 at pixel 32.
constexpr int kLeftX = 11;
constexpr int kRightX = 53;
constexpr int kMidY = 32;

TEST_F(ZRDrawMaterialSelectionTest, EmptySetDrawsNothing)
{
    ZRDrawMaterialSelection overlay;
    EXPECT_TRUE(overlay.IsManaged());
    EXPECT_EQ(Lit(Shown(overlay)), 0);
    overlay.SetObjectVector({left});
    overlay.SetObjectVector({});
    EXPECT_EQ(Lit(Shown(overlay)), 0);
}

TEST_F(ZRDrawMaterialSelectionTest, OnlyTheLatestSetIsDrawnInTheHoverColour)
{
    ZRDrawMaterialSelection overlay;
    overlay.SetObjectVector({left});
    Picture pixels = Shown(overlay);
    EXPECT_TRUE(Hovered(pixels, kLeftX, kMidY));
    EXPECT_TRUE(Dark(pixels, kRightX, kMidY));

    overlay.SetObjectVector({right, right});
    EXPECT_EQ(overlay.GetObjects().Count(), 1);
    pixels = Shown(overlay);
    EXPECT_TRUE(Dark(pixels, kLeftX, kMidY));
    EXPECT_TRUE(Hovered(pixels, kRightX, kMidY));

    overlay.Clear();
    EXPECT_EQ(Lit(Shown(overlay)), 0);
}

TEST_F(ZRDrawMaterialSelectionTest, CopiesDrawTheirOwnSetAfterTheOriginalIsGone)
{
    auto original = std::make_unique<ZRDrawMaterialSelection>();
    original->SetObjectVector({left});
    ZRDrawMaterialSelection copy(*original);
    ZRDrawMaterialSelection assigned;
    assigned.SetObjectVector({right});
    assigned = *original;
    original.reset();

    for (ZRDrawMaterialSelection* overlay : {&copy, &assigned})
    {
        EXPECT_EQ(overlay->GetSelList(), &overlay->GetObjects());
        const Picture pixels = Shown(*overlay);
        EXPECT_TRUE(Hovered(pixels, kLeftX, kMidY));
        EXPECT_TRUE(Dark(pixels, kRightX, kMidY));
    }
    // The copies' sets are their own: clearing one leaves the other.
    copy.Clear();
    EXPECT_EQ(Lit(Shown(copy)), 0);
    EXPECT_TRUE(Hovered(Shown(assigned), kLeftX, kMidY));
}

} // namespace
