// Scope: the bitmap control under Xvfb: pictures fitted when loaded (shrunk, never enlarged),
// the modes of picture, colour and text with what each draws (read back from a memory bitmap),
// strips and resources, and pictures read from a catalogue's "Bitmaps" storage.
#include "CDC.h"
#include "CFrameWnd.h"
#include "TestFolder.h"
#include "WxTestEnvironment.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRResourceTable.h"
#include "Gui/ZRBitmapCtrl.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <vector>

namespace
{
const auto* const g_bitmapCtrlWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const zr::StringResource kTexts[] = {{29971, "WWWWWW"}};
const zr::StringTableRegistration g_texts("ZRBitmapCtrlTests", kTexts, 1);

ZRBitmapDIB Picture(int w, int h, COLORREF colour)
{
    std::vector<unsigned char> bgra(size_t(w) * h * 4);
    for (size_t i = 0; i < bgra.size(); i += 4)
    {
        bgra[i] = GetBValue(colour);
        bgra[i + 1] = GetGValue(colour);
        bgra[i + 2] = GetRValue(colour);
        bgra[i + 3] = 255;
    }
    ZRBitmapDIB dib;
    EXPECT_TRUE(dib.Create(w, h, 32, bgra.data()));
    return dib;
}

class ZRBitmapCtrlTest : public zr::test::TestFolder
{
protected:
    void SetUp() override
    {
        zr::test::TestFolder::SetUp();
        ASSERT_TRUE(frame.Create("Vorschau"));
        ASSERT_TRUE(control.Create("", WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, &frame, 950));
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        zr::test::TestFolder::TearDown();
    }

    // What the control draws over its 100 x 100 area.
    wxImage Drawn()
    {
        wxBitmap bitmap(100, 100, 24);
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        {
            CDC dc(&memory);
            control.Draw(&dc, CRect(0, 0, 100, 100));
        }
        memory.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    static bool Is(const wxImage& image, int x, int y, COLORREF colour)
    {
        return image.GetRed(x, y) == GetRValue(colour) &&
               image.GetGreen(x, y) == GetGValue(colour) &&
               image.GetBlue(x, y) == GetBValue(colour);
    }
    // Pixels of the text (dark) in the band below the middle, where the text stands.
    static int TextPixels(const wxImage& image)
    {
        int dark = 0;
        for (int y = 50; y < 66; ++y)
            for (int x = 20; x < 80; ++x)
                dark += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 200;
        return dark;
    }

    CFrameWnd frame;
    ZRBitmapCtrl control;
};
} // namespace

TEST_F(ZRBitmapCtrlTest, PicturesShrinkToTheControlButAreNotEnlarged)
{
    EXPECT_EQ(control.GetMode(), 1);
    ASSERT_TRUE(control.LoadBitmapA(Picture(400, 200, RGB(255, 0, 0))));
    EXPECT_EQ(control.GetMode(), 0);
    EXPECT_EQ(control.GetBitmap()->GetWidth(), 100);
    EXPECT_EQ(control.GetBitmap()->GetHeight(), 50);
    ASSERT_TRUE(control.LoadBitmapA(Picture(50, 50, RGB(255, 0, 0))));
    EXPECT_EQ(control.GetBitmap()->GetWidth(), 50);
    const wxImage image = Drawn();
    EXPECT_TRUE(Is(image, 50, 50, RGB(255, 0, 0))) << "centred at its own size";
    EXPECT_TRUE(Is(image, 10, 10, RGB(255, 255, 255))) << "on the background";

    // The resource strip: 200 x 50 becomes 100 x 25; one image of it stays 50 x 50.
    ASSERT_TRUE(control.LoadBitmapA(1329u));
    EXPECT_EQ(control.GetBitmap()->GetWidth(), 100);
    EXPECT_EQ(control.GetBitmap()->GetHeight(), 25);
    ASSERT_TRUE(control.LoadExtractBitmap(1329, 50, 3));
    EXPECT_EQ(control.GetBitmap()->GetWidth(), 50);
    EXPECT_FALSE(control.LoadBitmapA(7998u)) << "no module has it";
    EXPECT_EQ(control.GetMode(), 0);
}

TEST_F(ZRBitmapCtrlTest, ColourDropsThePictureAndTextShowsOnlyOnTheBackground)
{
    ASSERT_TRUE(control.LoadBitmapA(Picture(60, 60, RGB(255, 0, 0))));
    control.SetBackgroundColor(RGB(0, 255, 0));
    ASSERT_TRUE(control.LoadColor(ZRColor(0x00FF0000ul)));
    EXPECT_TRUE(control.GetBitmap()->IsEmpty());
    EXPECT_TRUE(Is(Drawn(), 50, 50, RGB(0, 0, 255))) << "the colour, not the background";

    ASSERT_TRUE(control.LoadText(29971));
    EXPECT_EQ(control.GetMode(), 2);
    const wxImage text = Drawn();
    EXPECT_TRUE(Is(text, 2, 2, RGB(0, 255, 0)));
    EXPECT_TRUE(Is(text, 50, 30, RGB(0, 255, 0))) << "nothing above the middle";
    EXPECT_GT(TextPixels(text), 10) << "the text below the middle";

    // A picture without a text id shows the picture alone (the text is kept, not shown).
    ASSERT_TRUE(control.LoadBitmapA(Picture(80, 80, RGB(255, 0, 0))));
    EXPECT_EQ(control.GetMode(), 0);
    const wxImage picture = Drawn();
    EXPECT_TRUE(Is(picture, 50, 58, RGB(255, 0, 0)));
    EXPECT_EQ(TextPixels(picture), 0);
    ASSERT_TRUE(control.LoadBitmapA(Picture(80, 80, RGB(255, 0, 0)), false, 29971));
    EXPECT_EQ(control.GetMode(), 3);
    EXPECT_GT(TextPixels(Drawn()), 10);
}

TEST_F(ZRBitmapCtrlTest, AStreamNameIsReadFromTheBitmapsStorage)
{
    const std::string catalogue = Folder() + "/objects.cat";
    {
        ZRBitmapDIB dib = Picture(30, 20, RGB(0, 0, 255));
        unsigned long size = 0;
        unsigned char* data = nullptr;
        ASSERT_TRUE(dib.Write(size, data, PICTURE_FORMAT_PNG));
        ZRArchive archive(catalogue.c_str(), 0, true, false);
        ZRIOStream item("Bitmaps\\Item1", archive, 0);
        item.Write(data, unsigned(size));
        delete[] data;
    }
    ASSERT_TRUE(control.LoadBitmapA(ZRString((catalogue + ";Item1").c_str())));
    EXPECT_EQ(control.GetBitmap()->GetWidth(), 30);
    ASSERT_TRUE(control.LoadBitmapA(ZRString((catalogue + ";Bitmaps\\Item1").c_str())));
    EXPECT_FALSE(control.LoadBitmapA(ZRString((catalogue + ";Item2").c_str())));
}
