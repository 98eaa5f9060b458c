// Scope: image strips read from picture files: a PNG keeps its transparency, a picture without
// one is transparent where it is light grey, a stored Windows path is found, and a missing or
// damaged file leaves the strip as it was.
#include "CBCGPToolBarImages.h"
#include "TempFolder.h"
#include "WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <fstream>
#include <string>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

std::string SavePicture(const zr::test::TempFolder& folder, const char* name, bool alpha)
{
    wxInitAllImageHandlers();
    wxImage image(48, 22);
    image.SetRGB(wxRect(0, 0, 48, 22), 192, 192, 192);
    image.SetRGB(wxRect(24, 0, 24, 22), 10, 20, 30);
    if (alpha)
    {
        image.InitAlpha();
        for (int x = 0; x < 48; ++x)
            for (int y = 0; y < 22; ++y)
                image.SetAlpha(x, y, x < 24 ? 128 : 255);
    }
    const std::string path = folder.File(name);
    EXPECT_TRUE(
        image.SaveFile(wxString::FromUTF8(path), alpha ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_BMP));
    return path;
}

TEST(ToolBarImages, LoadsStripsWithTheirTransparency)
{
    zr::test::TempFolder folder;
    CBCGPToolBarImages images;
    ASSERT_TRUE(images.SetImageSize(SIZE{24, 22}));
    ASSERT_TRUE(images.Load(SavePicture(folder, "Bilder.png", true).c_str()));
    EXPECT_EQ(images.GetCount(), 2);
    EXPECT_EQ(images.GetImageWell()->At(0, 0) >> 24, 128u);
    EXPECT_EQ(images.GetImageWell()->At(30, 5), 0xFF0A141Eu);

    // The stored form of the path: backslashes and another case of the name.
    const std::string bmp = SavePicture(folder, "Grau.bmp", false);
    std::string stored = folder.Path() + "\\GRAU.BMP";
    ASSERT_TRUE(images.Load(stored.c_str()));
    EXPECT_EQ(images.GetImageWell()->At(0, 0) >> 24, 0u);
    EXPECT_EQ(images.GetImageWell()->At(30, 5) >> 24, 0xFFu);

    HBITMAP before = images.GetImageWell();
    std::ofstream(folder.File("kaputt.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n kaputt";
    EXPECT_FALSE(images.Load(folder.File("kaputt.png").c_str()));
    EXPECT_FALSE(images.Load(folder.File("fehlt.png").c_str()));
    EXPECT_FALSE(images.Load(""));
    EXPECT_EQ(images.GetImageWell(), before);
}
} // namespace
