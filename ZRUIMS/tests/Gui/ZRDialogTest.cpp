// Scope: the dialog and property page bases under Xvfb: pictures painted into placeholder
// controls (read back from a memory bitmap), pictures for missing controls, fading in and out
// by timer steps and at once, and the merging of two dialog layouts.
#include "CDC.h"
#include "CFrameWnd.h"
#include "WxTestEnvironment.h"
#include "ZRBitmapDIB.h"
#include "ZRResourceTable.h"
#include "Gui/CfxMergeResourceTemplates.h"
#include "Gui/ZRDialog.h"
#include "Gui/ZRPropertyPage.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include <memory>
#include <vector>

namespace
{
const auto* const g_dialogWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const char kPictureLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="29901">
    <title>Bild</title>
    <object class="wxBoxSizer">
      <orient>wxHORIZONTAL</orient>
      <object class="sizeritem"><border>10</border><flag>wxALL</flag>
        <object class="wxStaticText" name="901"><size>60,120</size></object></object>
      <object class="sizeritem"><object class="wxButton" name="902"><label>Los</label></object></object>
      <object class="sizeritem"><object class="wxBoxSizer"><orient>wxVERTICAL</orient>
        <object class="sizeritem"><object class="wxCheckBox" name="903"><label>A</label></object></object>
      </object></object>
    </object>
  </object>
</resource>)";

const char kSecondLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="29902">
    <title>Zweite</title>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxTextCtrl" name="911"/></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="912"/></object>
      <object class="sizeritem"><object class="wxButton" name="913"><label>OK</label></object></object>
    </object>
  </object>
</resource>)";

const zr::BinaryResource kLayouts[] = {
    {"DIALOG", 29901, reinterpret_cast<const unsigned char*>(kPictureLayout),
     sizeof kPictureLayout - 1},
    {"DIALOG", 29902, reinterpret_cast<const unsigned char*>(kSecondLayout),
     sizeof kSecondLayout - 1}};
const zr::BinaryResourceRegistration g_layouts("ZRDialogTests", kLayouts, 2);

// A picture of one colour (0x00BBGGRR).
ZRBitmapDIB* Picture(int w, int h, COLORREF colour)
{
    std::vector<unsigned char> bgra(size_t(w) * h * 4);
    for (size_t i = 0; i < bgra.size(); i += 4)
    {
        bgra[i] = GetBValue(colour);
        bgra[i + 1] = GetGValue(colour);
        bgra[i + 2] = GetRValue(colour);
        bgra[i + 3] = 255;
    }
    auto* dib = new ZRBitmapDIB;
    EXPECT_TRUE(dib->Create(w, h, 32, bgra.data()));
    return dib;
}

// What the window's pictures paint on white.
template <class Window> wxImage Painted(Window& window)
{
    const wxSize size = window.m_pWxWindow->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    {
        CDC dc(&memory);
        window.PaintBitmaps(&dc);
    }
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool Is(const wxImage& image, int x, int y, COLORREF colour)
{
    return image.GetRed(x, y) == GetRValue(colour) && image.GetGreen(x, y) == GetGValue(colour) &&
           image.GetBlue(x, y) == GetBValue(colour);
}

bool AllWhite(const wxImage& image)
{
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight() * 3; ++i)
        if (p[i] != 255)
            return false;
    return true;
}

// The named controls of a layout object and everything below it (sizers and items not
// counted).
int CountControls(const wxXmlNode* node)
{
    int count = 0;
    for (const wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext())
    {
        if (child->GetName() != "object")
            continue;
        const wxString kind = child->GetAttribute("class");
        if (!kind.Contains("Sizer") && kind != "sizeritem" && child->HasAttribute("name"))
            ++count;
        count += CountControls(child);
    }
    return count;
}

class ZRDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create(29901)); }
    void TearDown() override { dialog.DestroyWindow(); }

    ZRDialog dialog{29901u};
};
} // namespace

TEST_F(ZRDialogTest, AWidePictureFillsATallPlaceholdersWidthCentredVertically)
{
    dialog.SetBitmap(901, Picture(40, 20, RGB(255, 0, 0)));
    CRect area;
    ASSERT_TRUE(zr::PlaceholderArea(&dialog, 901, area));
    ASSERT_EQ(area.Width(), 60);
    ASSERT_EQ(area.Height(), 120);
    const wxImage image = Painted(dialog);
    // Room 58 x 118: the picture becomes 58 x 29 at (1, 46) within the area.
    const int x0 = area.left + 1;
    const int y0 = area.top + 46;
    EXPECT_TRUE(Is(image, x0, y0, RGB(255, 0, 0)));
    EXPECT_TRUE(Is(image, x0 + 57, y0 + 28, RGB(255, 0, 0)));
    EXPECT_FALSE(Is(image, x0, y0 + 29, RGB(255, 0, 0))) << "29 rows high";
    EXPECT_TRUE(Is(image, x0 + 20, area.top + 20, GetSysColor(COLOR_BTNFACE)))
        << "face colour above the picture";
    EXPECT_TRUE(Is(image, area.left, area.top + 60, RGB(0, 0, 0))) << "the frame";
    EXPECT_EQ(dialog.GetBitmap(901)->GetWidth(), 40) << "the registered picture stays unscaled";

    dialog.SetBitmap(901, Picture(10, 10, RGB(0, 0, 255)));
    EXPECT_TRUE(Is(Painted(dialog), area.left + 30, area.top + 60, RGB(0, 0, 255)))
        << "a later picture replaces the first";
    dialog.RemoveBitmap(901);
    dialog.RemoveBitmap(901);
    EXPECT_TRUE(AllWhite(Painted(dialog)));
}

TEST_F(ZRDialogTest, APictureForAMissingControlIsNeverDrawn)
{
    dialog.SetBitmap(999, Picture(8, 8, RGB(255, 0, 0)));
    EXPECT_TRUE(AllWhite(Painted(dialog)));
    dialog.SetBitmap(901, 7999u);
    ASSERT_NE(dialog.GetBitmap(901), nullptr);
    EXPECT_TRUE(dialog.GetBitmap(901)->IsEmpty()) << "no module has that bitmap";
    CRect area;
    ASSERT_TRUE(zr::PlaceholderArea(&dialog, 901, area));
    const wxImage image = Painted(dialog);
    EXPECT_TRUE(Is(image, area.left + 30, area.top + 60, GetSysColor(COLOR_BTNFACE)))
        << "an empty picture leaves the box";
}

TEST_F(ZRDialogTest, FadingInTakesTenStepsAndOffShowsAtOnce)
{
    dialog.EnableFade(true, 10);
    dialog.FadeWindow(SW_SHOW);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetFadeLevel(), 0);
    EXPECT_EQ(dialog.GetFadeShowCommand(), SW_SHOW);
    EXPECT_NE(dialog.GetExStyle() & WS_EX_LAYERED, 0u);
    for (int step = 1; step < 10; ++step)
        dialog.SendMessage(WM_TIMER, ZRDialog::kFadeInTimer);
    EXPECT_EQ(dialog.GetFadeLevel(), 90);
    EXPECT_EQ(dialog.GetFadeShowCommand(), SW_SHOW) << "still fading after nine steps";
    dialog.SendMessage(WM_TIMER, ZRDialog::kFadeInTimer);
    EXPECT_EQ(dialog.GetFadeLevel(), 100);
    EXPECT_EQ(dialog.GetFadeShowCommand(), -1);

    // The timer steps by itself: fading out ends hidden.
    dialog.FadeWindow(SW_HIDE);
    EXPECT_TRUE(dialog.IsWindowVisible()) << "shown until the fade ends";
    ASSERT_TRUE(zr::test::WaitFor(
        [&]
        {
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
            return dialog.GetFadeShowCommand() == -1;
        }));
    EXPECT_EQ(dialog.GetFadeLevel(), 0);
    EXPECT_FALSE(dialog.IsWindowVisible());

    dialog.EnableFade(false, 10);
    dialog.FadeWindow(SW_SHOW);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetFadeShowCommand(), -1);
    dialog.FadeWindow(SW_HIDE);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST(CfxMergeResourceTemplates, TheMergedLayoutHoldsTheControlsOfBoth)
{
    EXPECT_EQ(CfxMergeResourceTemplates(29901, 29909), nullptr);
    EXPECT_EQ(CfxMergeResourceTemplates(29909, 29901), nullptr);
    std::unique_ptr<wxXmlDocument> merged(CfxMergeResourceTemplates(29901, 29902));
    ASSERT_NE(merged, nullptr);
    const wxXmlNode* object = merged->GetRoot()->GetChildren();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetAttribute("name"), "29901");
    EXPECT_EQ(object->GetAttribute("class"), "wxDialog");
    EXPECT_EQ(CountControls(object), 3 + 3);
    bool titled = false;
    for (const wxXmlNode* child = object->GetChildren(); child != nullptr; child = child->GetNext())
        titled = titled || (child->GetName() == "title" && child->GetNodeContent() == "Bild");
    EXPECT_TRUE(titled) << "the first template's properties";
}

TEST(ZRPropertyPage, PicturesAreFittedIntoThePlaceholderLessAPixel)
{
    CFrameWnd host;
    ASSERT_TRUE(host.Create("Seiten"));
    ZRPropertyPage page(29901, 0);
    ASSERT_TRUE(page.Create(&host));
    // 100 x 10 shrinks to 58 x 5 in the 58 x 118 inside; 4 x 4 stays 4 x 4, centred.
    page.SetBitmap(901, Picture(100, 10, RGB(0, 128, 0)));
    CRect area;
    ASSERT_TRUE(zr::PlaceholderArea(&page, 901, area));
    wxImage image = Painted(page);
    EXPECT_TRUE(Is(image, area.left + 1, area.top + 60, RGB(0, 128, 0)));
    EXPECT_TRUE(Is(image, area.right - 2, area.top + 60, RGB(0, 128, 0)));
    EXPECT_EQ(page.GetBitmap(901)->GetWidth(), 100) << "drawing leaves the picture";
    page.SetBitmap(901, Picture(4, 4, RGB(0, 128, 0)));
    image = Painted(page);
    EXPECT_TRUE(Is(image, area.left + 29, area.top + 59, RGB(0, 128, 0)));
    EXPECT_FALSE(Is(image, area.left + 20, area.top + 59, RGB(0, 128, 0)));
    page.SetBitmap(905, Picture(4, 4, RGB(0, 128, 0)));
    page.RemoveBitmap(901);
    EXPECT_TRUE(AllWhite(Painted(page)));
    page.DestroyWindow();
    host.DestroyWindow();
}
