// Scope: materials as OpenGL textures under the off-screen context: the lazy upload and its
// single failed attempt, names handed to the garbage collector, blue-screen keying, and the
// texture matrix with its random variants, compared with the matrix GL holds.
#include "ZRMaterial.h"

#include "TempFolder.h"
#include "ZRAngle.h"
#include "ZRBitmapDIB.h"
#include "ZRGLContextTest.h"
#include "ZRGLGarbageCollector.h"
#include "ZRModmat.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace
{

class MaterialGLTest : public zrgl::ContextTest
{
protected:
    static bool WritePicture(const std::string& path, int width, int height)
    {
        ZRBitmapDIB bitmap;
        std::vector<unsigned char> rows(size_t(width) * height * 3, 200);
        return bitmap.Create(width, height, 24, rows.data()) &&
               bitmap.Write(ZRString(path.c_str()), PICTURE_FORMAT_PNG);
    }

    static ZRModmat GLTextureMatrix()
    {
        double m[16];
        glGetDoublev(GL_TEXTURE_MATRIX, m);
        return ZRModmat(m);
    }

    // GL keeps its matrices in single precision.
    static void ExpectSame(const ZRModmat& a, const ZRModmat& b, const char* what,
                           double tolerance = 1e-12)
    {
        double x[16], y[16];
        a.Doubles(x);
        b.Doubles(y);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(x[i], y[i], tolerance * std::max(1.0, std::fabs(x[i])))
                << what << " element " << i;
    }

    // Where the transform takes a texture coordinate.
    static ZRPoint3D Map(const ZRModmat& m, double u, double v)
    {
        ZRPoint3D out;
        m.XFormPnt(ZRPoint3D(u, v, 0), out);
        return out;
    }
};

TEST_F(MaterialGLTest, AMissingTextureIsTriedOnceUntilDeleted)
{
    zr::test::TempFolder folder;
    const std::string path = folder.File("wood.png");
    ZRMaterial material;
    material.SetTexturePath(ZRString(path.c_str()));
    EXPECT_EQ(material.GetGLTexture(), 0u);
    ASSERT_TRUE(WritePicture(path, 8, 4));
    EXPECT_EQ(material.GetGLTexture(), 0u); // no second attempt
    material.DeleteGLTexture();
    const unsigned name = material.GetGLTexture();
    ASSERT_NE(name, 0u);
    EXPECT_TRUE(glIsTexture(name));
    EXPECT_EQ(material.GetGLTexture(), name);
    // The picture is freed after the upload; its size stays known.
    EXPECT_EQ(material.GetTextureBitmap(), nullptr);
    EXPECT_EQ(material.GetTextureSizeU(), 8);
    EXPECT_EQ(material.GetTextureSizeV(), 4);

    s_vTexturesToDelete.clear();
    material.DeleteGLTexture();
    ASSERT_EQ(s_vTexturesToDelete.size(), 1u);
    EXPECT_EQ(s_vTexturesToDelete[0], name);
    s_vTexturesToDelete.clear();
    glDeleteTextures(1, &name);
}

TEST_F(MaterialGLTest, BlueScreenKeysPixelsWithinTheDifference)
{
    // White, nearly white, black.
    unsigned char rows[] = {255, 255, 255, 254, 255, 255, 0, 0, 0};
    ZRBitmapDIB picture;
    ASSERT_TRUE(picture.Create(3, 1, 24, rows));
    struct Case
    {
        double difference;
        unsigned char alpha[3];
    };
    const Case cases[] = {{0.0, {0, 255, 255}}, {0.01, {0, 0, 255}}, {1.0, {0, 0, 0}}};
    for (const Case& c : cases)
    {
        ZRMaterial material;
        material.SetTextureBitmap(picture);
        material.SetBluescreenColor(1.0f, 1.0f, 1.0f);
        material.SetBluescreenDiff(c.difference);
        material.CreateBlueScreenTextureData();
        ZRBitmapDIB* keyed = material.GetTextureBitmap();
        ASSERT_TRUE(keyed->BeginPixelAccess());
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(keyed->GetPixels(x, 0)->rgbReserved, c.alpha[x])
                << "difference " << c.difference << " pixel " << x;
        keyed->EndPixelAccess(false);
    }
}

TEST_F(MaterialGLTest, RandomVariantsTurnAndMirrorBySeed)
{
    ZRMaterial material;
    material.SetRandomMapping(true);
    material.SetScaleU(100);
    material.SetScaleV(100);
    // Seed 0: neither turn nor mirror.
    ExpectSame(material.GetTextureMatrix(0), ZRModmat(), "seed 0");
    // Seed 13: a quarter turn for equal scales.
    ZRPoint3D p = Map(material.GetTextureMatrix(13), 1, 0);
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(std::fabs(p.y), 1, 1e-12);
    // Seed 130: two quarter turns and a mirror along U: (u, v) -> (u, -v).
    p = Map(material.GetTextureMatrix(130), 0.25, 0.5);
    EXPECT_NEAR(p.x, 0.25, 1e-12);
    EXPECT_NEAR(p.y, -0.5, 1e-12);
    // Unequal scales: seed 13 gives a half turn.
    material.SetScaleV(50);
    const ZRPoint3D plain = Map(material.GetTextureMatrix(0), 30, 40);
    p = Map(material.GetTextureMatrix(13), 30, 40);
    EXPECT_NEAR(p.x, -plain.x, 1e-12);
    EXPECT_NEAR(p.y, -plain.y, 1e-12);
}

TEST_F(MaterialGLTest, FitToExtentsKeepsOnlyRotationAndRandomMapping)
{
    ZRMaterial material;
    material.SetScaleU(40);
    material.SetScaleV(70);
    material.SetOffsetU(12);
    material.SetOffsetV(-3);
    material.SetMirror(true);
    material.SetRot(M_PI / 6);
    material.SetFitToExtents(true);
    ZRModmat turn;
    turn.Rotate(ZRAngle(-M_PI / 6), 2, false);
    ExpectSame(material.GetTextureMatrix(0), turn, "fit to extents");
}

TEST_F(MaterialGLTest, TheMatrixEqualsTheOneLoadedIntoGL)
{
    struct Case
    {
        double scaleU, scaleV, offsetU, offsetV, rotation;
        bool mirror, random;
        int seed;
    };
    const Case cases[] = {
        {100, 100, 0, 0, 0, false, false, 0},  {25, 50, 10, -7, 0.3, false, false, 0},
        {25, 50, 10, -7, 0.3, true, false, 0}, {80, 80, 3, 4, -1.2, false, true, 13},
        {80, 30, 3, 4, 2.0, true, true, 130},  {60, 60, 0, 1, 0, false, true, 26 * 13},
    };
    for (const Case& c : cases)
    {
        ZRMaterial material;
        material.SetScaleU(c.scaleU);
        material.SetScaleV(c.scaleV);
        material.SetOffsetU(c.offsetU);
        material.SetOffsetV(c.offsetV);
        material.SetRot(c.rotation);
        material.SetMirror(c.mirror);
        material.SetRandomMapping(c.random);
        material.SetGLTextureMatrix(c.seed);
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
        ExpectSame(material.GetTextureMatrix(c.seed), GLTextureMatrix(), "case", 1e-6);
    }
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

} // namespace
