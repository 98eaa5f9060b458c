// ZRMaterial's pictures: the tint (with an independent HSV reference), the average colour, the
// file names beside a catalogue, JPEG copies and writing a material into a catalogue.
#include "MaterialTestSupport.h"
#include "ZRBitmapDIB.h"
#include "ZRExtMaterialServer.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace zr::test;

namespace
{
struct Pixel
{
    int r, g, b, a;
};

// Tints a one-row picture of the pixels and returns them.
std::vector<Pixel> Tinted(const std::vector<Pixel>& pixels, double hue, double saturation,
                          double luminance, bool separateDestination = false)
{
    std::vector<unsigned char> bytes;
    for (const Pixel& p : pixels)
        bytes.insert(bytes.end(), {(unsigned char)p.b, (unsigned char)p.g, (unsigned char)p.r,
                                   (unsigned char)p.a});
    ZRBitmapDIB source;
    source.Create(int(pixels.size()), 1, 32, bytes.data());
    ZRBitmapDIB destination;
    destination.Create(int(pixels.size()), 1, 32);
    ZRBitmapDIB* target = separateDestination ? &destination : &source;
    ZRMaterial::ComputeTextureTint(&source, target, hue, saturation, luminance);
    std::vector<Pixel> out;
    target->BeginPixelAccess();
    for (int x = 0; x < int(pixels.size()); ++x)
    {
        const RGBQUAD* q = target->GetPixels(x, 0);
        out.push_back({q->rgbRed, q->rgbGreen, q->rgbBlue, q->rgbReserved});
    }
    target->EndPixelAccess(false);
    return out;
}

std::string RunReference(const std::string& input)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::string();
    const pid_t pid = fork();
    if (pid == 0)
    {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        const std::string script = ZR_MATERIAL_TEST_DIR "/tint_reference.py";
        char* argv[] = {const_cast<char*>(ZR_PYTHON3), const_cast<char*>(script.c_str()),
                        const_cast<char*>(input.c_str()), nullptr};
        execv(argv[0], argv);
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, std::size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

using MaterialFilesTest = MaterialFolderTest;
} // namespace

TEST(ZRMaterialTintTest, HueLuminanceAndAlpha)
{
    const std::vector<Pixel> red = {{255, 0, 0, 77}};
    for (bool separate : {false, true})
    {
        std::vector<Pixel> out = Tinted(red, 30.0, 0.0, 0.0, separate);
        EXPECT_EQ(255, out[0].r);
        EXPECT_EQ(127, out[0].g);
        EXPECT_EQ(0, out[0].b);
        EXPECT_EQ(77, out[0].a);
    }
    const std::vector<Pixel> mixed = {{0, 0, 0, 0}, {12, 200, 90, 255}, {255, 255, 255, 128}};
    for (const Pixel& p : Tinted(mixed, -40.0, 0.5, 2.0))
    {
        EXPECT_EQ(255, p.r);
        EXPECT_EQ(255, p.g);
        EXPECT_EQ(255, p.b);
    }
    EXPECT_EQ(128, Tinted(mixed, -40.0, 0.5, 2.0)[2].a);
    // Pictures of different sizes are left alone.
    ZRBitmapDIB a, b;
    FillBitmap(a, 2, 2, 255, 0, 0);
    FillBitmap(b, 3, 2, 0, 0, 0);
    ZRMaterial::ComputeTextureTint(&a, &b, 30.0, 0.0, 0.0);
    b.BeginPixelAccess();
    EXPECT_EQ(0, b.GetPixels(0, 0)->rgbRed);
    b.EndPixelAccess(false);
}

TEST_F(MaterialFilesTest, TintAgreesWithAnIndependentHsvReference)
{
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> level(0, 255);
    std::vector<Pixel> pixels(3000);
    for (Pixel& p : pixels)
        p = {level(random), level(random), level(random), 255};
    const double settings[][3] = {
        {30.0, 0.0, 0.0}, {-75.0, 0.6, -0.3}, {200.0, -1.0, 0.4}, {359.0, 0.2, 0.0}};
    for (const auto& s : settings)
    {
        std::ostringstream input;
        input << s[0] << ' ' << s[1] << ' ' << s[2] << '\n';
        for (const Pixel& p : pixels)
            input << p.r << ' ' << p.g << ' ' << p.b << '\n';
        WriteBytes(Path("pixels.txt"), input.str());
        std::istringstream reference(RunReference(Path("pixels.txt")));
        const std::vector<Pixel> ours = Tinted(pixels, s[0], s[1], s[2]);
        int worst = 0;
        for (size_t i = 0; i < pixels.size(); ++i)
        {
            int r = -1, g = -1, b = -1;
            reference >> r >> g >> b;
            ASSERT_TRUE(reference) << "reference ended at pixel " << i;
            worst = std::max(
                {worst, std::abs(r - ours[i].r), std::abs(g - ours[i].g), std::abs(b - ours[i].b)});
        }
        EXPECT_LE(worst, 1) << s[0] << " " << s[1] << " " << s[2];
    }
}

TEST_F(MaterialFilesTest, AverageColourSamplesTheDiagonalOfThePreview)
{
    ZRBitmapDIB preview;
    FillBitmap(preview, 100, 50, 0, 0, 0);
    preview.BeginPixelAccess();
    for (int i = 0; i < 50; ++i)
    {
        RGBQUAD* p = preview.GetPixels(i, i);
        p->rgbRed = p->rgbGreen = p->rgbBlue = 255;
    }
    preview.EndPixelAccess(true);
    ASSERT_TRUE(preview.Write(ZPath("preview.png"), PICTURE_FORMAT_PNG));

    ZRMaterial m;
    m.SetTexturePath(ZPath("missing.jpg"));
    m.SetPreviewPath(ZPath("preview.png"));
    const ZRColor average = m.GetAverageColor();
    EXPECT_FLOAT_EQ(255.0f / 256.0f, average.r);
    EXPECT_FLOAT_EQ(255.0f / 256.0f, average.g);
    EXPECT_FLOAT_EQ(255.0f / 256.0f, average.b);
    EXPECT_EQ(1.0f, average.a);

    // Without a preview the average stays as it was; a colour material answers its colour.
    ZRMaterial none;
    none.SetTexturePath(ZPath("missing.jpg"));
    EXPECT_EQ(ZRColor(), none.GetAverageColor());
    ZRMaterial colour("Rot", ZRColor(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(ZRColor(1.0f, 0.0f, 0.0f, 0.0f), colour.GetAverageColor());
}

TEST(ZRMaterialPathTest, FileNamesBesideACatalogue)
{
    const ZRString catalogue = "C:\\Mat\\Wood.par";
    EXPECT_EQ(ZRString("C:\\Mat\\Wood.tex\\oak.jpg"),
              ZRMaterial::CreatePath(catalogue, "tex", "D:\\Pics\\oak.jpg"));
    EXPECT_EQ(ZRString(), ZRMaterial::CreatePath(catalogue, "tex", ""));
    const ZRString fromStream =
        ZRMaterial::CreatePath(catalogue, "tex", "C:\\Proj\\a.t3d;\\Textures\\Tex\\1234567_png");
    EXPECT_EQ(ZRString("C:\\Mat\\Wood.tex\\1234567.png"), fromStream);

    ZRMaterial m;
    m.SetTexturePath("D:\\Pics\\oak.jpg");
    m.SetPreviewPath("C:\\Proj\\a.t3d;\\Textures\\Prv\\77_jpg");
    m.SetPrmPath("D:\\Pics\\oak_prm.jpg");
    EXPECT_EQ(ZRString("C:\\Mat\\Wood.prv\\oak_prm.jpg"), m.CreatePrmPath(catalogue));
    m.CreateRelativeFileNames(catalogue);
    EXPECT_EQ(ZRString(".\\Wood.tex\\oak.jpg"), m.GetTexturePath());
    EXPECT_EQ(ZRString("C:\\Proj\\a.t3d;\\Textures\\Prv\\77_jpg"), m.GetPreviewPath());
    EXPECT_EQ(ZRString(".\\Wood.prv\\oak_prm.jpg"), m.GetPrmPath());
    m.ResolveRelativeFileNames(catalogue);
    EXPECT_EQ(ZRString("C:\\Mat\\Wood.tex\\oak.jpg"), m.GetTexturePath());
    EXPECT_EQ(ZRString("C:\\Mat\\Wood.prv\\oak_prm.jpg"), m.GetPrmPath());
}

TEST_F(MaterialFilesTest, MaterialFromABitmapWritesItsPictures)
{
    WriteBytes(Path("Kat/Neu.par"), "Vireo_Software_Unified_Fileformat Version V0401\r\n\r\n");
    ZRBitmapDIB bitmap;
    FillBitmap(bitmap, 300, 150, 40, 80, 120);
    ZRMaterial m;
    m.SetName("A/B\\C:D*E?F\"G<H>I|J");
    m.SetTextureBitmap(bitmap);
    EXPECT_EQ(ZRString(ZRMaterial::PlaceholderPath()), m.GetTexturePath());
    ASSERT_TRUE(m.GetPreviewBitmap());
    EXPECT_EQ(140, m.GetPreviewSizeU());
    EXPECT_EQ(70, m.GetPreviewSizeV());

    ZRParFile catalogue(ZPath("Kat/Neu.par"));
    ASSERT_TRUE(catalogue.AddMaterial(&m));
    const std::string texture = Path("Kat/Neu.tex/A_B_C_D_E_F_G_H_I_J.jpg");
    const std::string preview = Path("Kat/Neu.prv/A_B_C_D_E_F_G_H_I_J.pic");
    ZRBitmapDIB read;
    ASSERT_TRUE(read.Read(ZRString(texture.c_str())));
    EXPECT_EQ(300, read.GetWidth());
    ASSERT_TRUE(read.Read(ZRString(preview.c_str())));
    EXPECT_EQ(140, read.GetWidth());
    const std::string text = ReadBytes(Path("Kat/Neu.par"));
    EXPECT_NE(std::string::npos,
              text.find("FileName= \".\\Neu.tex\\A_B_C_D_E_F_G_H_I_J.jpg\",\r\n"
                        "PreviewFileName= \".\\Neu.prv\\A_B_C_D_E_F_G_H_I_J.pic\",\r\n"));
    // The material now refers to the files beside the catalogue.
    ZRBitmapDIB again;
    EXPECT_TRUE(again.Read(m.GetTexturePath()));
}

TEST_F(MaterialFilesTest, PicturesFromOutsideTheCatalogueAreNotCopied)
{
    ZRBitmapDIB bitmap;
    FillBitmap(bitmap, 4, 4, 1, 2, 3);
    WriteBytes(Path("Privat/notiz.txt"), "");
    ASSERT_TRUE(bitmap.Write(ZPath("Privat/geheim.jpg"), PICTURE_FORMAT_JPG));
    WriteBytes(Path("A/Kat.par"),
               "Vireo_Software_Unified_Fileformat Version V0401\r\n\r\n"
               "RtrSurfaceClass \"Fremd\"= [\r\nTextureClass \"\" = [\r\nFileName= \"" +
                   Path("Privat/geheim.jpg") + "\",\r\nPreviewFileName= \"..\\..\\" +
                   "Privat\\geheim.jpg\",\r\n],\r\n],\r\n");
    ZRParFile catalogue(ZPath("A/Kat.par"));
    std::unique_ptr<ZRParFile> copy(catalogue.Copy(ZPath("B/Kat.par")));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(Exists(Path("B/Kat.tex/geheim.jpg")));
    EXPECT_FALSE(Exists(Path("B/Kat.prv/geheim.jpg")));
    // The entry is written all the same, naming the picture where it is.
    const std::string text = ReadBytes(Path("B/Kat.par"));
    std::string stored = Path("Privat/geheim.jpg");
    std::replace(stored.begin(), stored.end(), '/', '\\');
    EXPECT_NE(std::string::npos, text.find("FileName= \"" + stored + "\",\r\n")) << text;

    // A folder the user chose for materials may give pictures.
    ZRMaterial::SetPictureSourceFolders({ZPath("Privat")});
    std::unique_ptr<ZRParFile> allowed(catalogue.Copy(ZPath("C/Kat.par")));
    ZRMaterial::SetPictureSourceFolders({});
    ASSERT_TRUE(allowed);
    EXPECT_TRUE(Exists(Path("C/Kat.tex/geheim.jpg")));
}

TEST_F(MaterialFilesTest, TextureAsJpegFile)
{
    ZRBitmapDIB bitmap;
    FillBitmap(bitmap, 8, 8, 200, 10, 10);
    ASSERT_TRUE(bitmap.Write(ZPath("tex.JPG"), PICTURE_FORMAT_JPG));
    ASSERT_TRUE(bitmap.Write(ZPath("tex.png"), PICTURE_FORMAT_PNG));
    ZRMaterial m;
    EXPECT_FALSE(m.CopyTextureToJPGFile(ZPath("none.jpg")));
    m.SetTexturePath(ZPath("tex.JPG"));
    ASSERT_TRUE(m.CopyTextureToJPGFile(ZPath("copy.jpg")));
    EXPECT_EQ(ReadBytes(Path("tex.JPG")), ReadBytes(Path("copy.jpg")));
    m.SetTexturePath(ZPath("tex.png"));
    ASSERT_TRUE(m.CopyTextureToJPGFile(ZPath("converted.jpg")));
    EXPECT_EQ(std::string("\xff\xd8"), ReadBytes(Path("converted.jpg")).substr(0, 2));
    ZRMaterial missing;
    missing.SetTexturePath(ZPath("missing.png"));
    EXPECT_FALSE(missing.CopyTextureToJPGFile(ZPath("nothing.jpg")));
}

TEST_F(MaterialFilesTest, TintIsAppliedWhenPicturesLoad)
{
    ZRBitmapDIB red;
    FillBitmap(red, 4, 4, 255, 0, 0);
    ASSERT_TRUE(red.Write(ZPath("red.png"), PICTURE_FORMAT_PNG));
    ZRMaterial m;
    m.SetTexturePath(ZPath("red.png"));
    m.SetTextureTintOn(true);
    m.SetTextureTintHue(30.0);
    m.PrepareBitmaps(true, true);
    ASSERT_TRUE(m.GetTextureBitmap());
    ASSERT_TRUE(m.GetPreviewBitmap());
    m.GetTextureBitmap()->BeginPixelAccess();
    EXPECT_EQ(127, m.GetTextureBitmap()->GetPixels(1, 1)->rgbGreen);
    m.GetTextureBitmap()->EndPixelAccess(false);
    // The preview, made from the tinted texture, is tinted a second time.
    m.GetPreviewBitmap()->BeginPixelAccess();
    EXPECT_EQ(254, m.GetPreviewBitmap()->GetPixels(1, 1)->rgbGreen);
    m.GetPreviewBitmap()->EndPixelAccess(false);
}
