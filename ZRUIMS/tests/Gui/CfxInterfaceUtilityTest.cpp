// Scope: the interface utility functions on windows under Xvfb: the pick buttons' pictures and
// tooltips, caption and bold fonts (default and replaced source), enabling window chains and
// the enabled test up to the top-level window, image-list drawing by parameter block, placing
// a window below the ribbon and the growing outline.
#include "CDC.h"
#include "CString.h"
#include "CfxInterfaceUtility.h"
#include "GdiBitmaps.h"
#include "ImageListDraw.h"
#include "ProcTestFakes.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRInterfaceServices.h"
#include "ZRResourceTable.h"
#include "Gui/ZRProcButton.h"

#include <wx/anybutton.h>
#include <wx/dcmemory.h>
#include <wx/tooltip.h>
#include <wx/window.h>

#include <memory>

namespace zr_cfx_windows_test
{
const auto* const g_cfxWindowsEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kCfxLayout = 29983;

const char kCfxLayoutText[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="29983">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxButton" name="201"><label>Abgreifen</label></object></object>
      <object class="sizeritem"><object class="wxStaticText" name="202"><label>Titel</label></object></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="203"/></object>
    </object>
  </object>
</resource>
)";

const zr::BinaryResource kCfxLayoutResource{"DIALOG", kCfxLayout,
                                            reinterpret_cast<const unsigned char*>(kCfxLayoutText),
                                            sizeof kCfxLayoutText - 1};
const zr::BinaryResourceRegistration g_cfxLayouts("ZRCfxWindowsTests", &kCfxLayoutResource, 1);

// A font source that gives one font for everything.
class FixedFonts : public zr::DialogFontSource
{
public:
    CFont font;
    CFont* GetCaptionFont(CWnd*) override { return &font; }
    CFont* GetBoldFont(CWnd*) override { return &font; }
};

class CfxWindowsTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        zr::InputBackend::Install(nullptr);
        app = std::make_unique<zr::test::TestApp>();
        frame = std::make_unique<zr::test::TestFrame>();
        ASSERT_TRUE(frame->Create("Hilfsfunktionen"));
        app->m_pMainWnd = frame.get();
        tool = std::make_unique<ZRProcBase>();
        tool->Create();
        tool->SetDisplay(kCfxLayout, SW_SHOW);
        ASSERT_TRUE(tool->IsDisplayOn());
        bar = tool->GetDisplay();
    }
    void TearDown() override
    {
        tool.reset();
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        frame.reset();
        app.reset();
        zr::test::Settle(20);
        zr::test::UimsFixture::TearDown();
    }

    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    std::unique_ptr<ZRProcBase> tool;
    CWnd* bar = nullptr;
};

TEST_F(CfxWindowsTest, PickButtonsShowTheirPicturesAndTooltips)
{
    auto* button = new ZRProcButton;
    ASSERT_TRUE(tool->SubClass(201, button));
    auto* window = dynamic_cast<wxAnyButton*>(button->m_pWxWindow);
    ASSERT_NE(window, nullptr);
    const wxSize before = window->GetSize();
    CfxSetGetDistanceButton(*button, true, ZRString());
    EXPECT_TRUE(window->GetBitmap().IsOk());
    EXPECT_EQ(window->GetBitmap().GetWidth(), 16);
    CString tip;
    tip.LoadString(3255);
    ASSERT_NE(window->GetToolTip(), nullptr);
    EXPECT_EQ(window->GetToolTip()->GetTip(), wxString::FromUTF8(tip.GetString()));
    EXPECT_EQ(window->GetSize(), window->GetBestSize());
    EXPECT_GE(window->GetSize().x, before.x);

    CfxSetGetObjectButton(*button, false, ZRString("Objekt wählen"));
    EXPECT_EQ(window->GetToolTip()->GetTip(), wxString::FromUTF8("Objekt wählen"));
    tip.LoadString(3257);
    EXPECT_FALSE(tip.IsEmpty());
}

TEST_F(CfxWindowsTest, CaptionAndBoldFontsComeFromTheDialogFontOrAReplacedSource)
{
    wxWindow* label = bar->GetDlgItem(202)->m_pWxWindow;
    const int height = label->GetFont().GetPixelSize().GetHeight();
    CfxSetBoldFont(bar, 202);
    EXPECT_GE(label->GetFont().GetNumericWeight(), wxFONTWEIGHT_BOLD);
    CfxSetCaptionFont(bar, 202);
    EXPECT_GT(label->GetFont().GetPixelSize().GetHeight(), height);
    EXPECT_GE(label->GetFont().GetNumericWeight(), wxFONTWEIGHT_BOLD);

    FixedFonts fixed;
    LOGFONTA lf{};
    lf.lfHeight = -9;
    lf.lfWeight = FW_NORMAL;
    ASSERT_TRUE(fixed.font.CreateFontIndirect(&lf));
    zr::DialogFontSource* previous = zr::DialogFontSource::Install(&fixed);
    CfxSetBoldFont(bar, 202);
    EXPECT_EQ(bar->GetDlgItem(202)->GetFont(), &fixed.font);
    EXPECT_LT(label->GetFont().GetNumericWeight(), wxFONTWEIGHT_BOLD);
    // A control the dialog lacks is left alone.
    CfxSetCaptionFont(bar, 299);
    zr::DialogFontSource::Install(previous);
}

TEST_F(CfxWindowsTest, EnabledMeansTheWindowAndEveryAncestor)
{
    CWnd* edit = bar->GetDlgItem(203);
    EXPECT_TRUE(CfxIsWindowEnabled(edit));
    EXPECT_TRUE(CfxIsWindowEnabled(nullptr));
    // Only the top-level window is disabled.
    frame->EnableWindow(FALSE);
    EXPECT_TRUE(edit->m_pWxWindow->IsThisEnabled());
    EXPECT_FALSE(CfxIsWindowEnabled(edit));
    CfxEnableToParentWindow(edit, TRUE);
    EXPECT_TRUE(CfxIsWindowEnabled(edit));
    EXPECT_TRUE(frame->m_pWxWindow->IsThisEnabled());

    CfxEnableChildWindows(bar, FALSE);
    for (int id : {201, 202, 203})
        EXPECT_FALSE(bar->GetDlgItem(id)->m_pWxWindow->IsThisEnabled()) << id;
    EXPECT_TRUE(CfxIsWindowEnabled(bar));
    CfxEnableChildWindows(bar, TRUE);
    EXPECT_TRUE(CfxIsWindowEnabled(edit));
}

TEST_F(CfxWindowsTest, DrawIndirectDrawsThePartOfTheImageOverTheBackground)
{
    // Two 4 x 4 images: red, and blue with a transparent (magenta) pixel at (1, 1).
    HBITMAP strip = CreateBitmap32(8, 4, 0xFF0000);
    for (LONG y = 0; y < 4; ++y)
        for (LONG x = 4; x < 8; ++x)
            strip->At(x, y) = 0x0000FF;
    strip->At(5, 1) = 0xFF00FF;
    CBitmap bitmap;
    bitmap.Attach(strip);
    CImageList list;
    ASSERT_TRUE(list.Create(4, 4, ILC_COLOR32 | ILC_MASK, 2, 0));
    ASSERT_EQ(list.Add(&bitmap, RGB(255, 0, 255)), 0);

    const auto draw = [&](UINT style)
    {
        wxBitmap target(10, 10, 24);
        wxMemoryDC memory(target);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        CDC dc(&memory);
        // Image 1 from (1, 1), 2 x 2 pixels, at (2, 2), over green.
        EXPECT_TRUE(CfxDrawIndirect(&list, &dc, 1, POINT{2, 2}, SIZE{2, 2}, POINT{1, 1}, style, 0,
                                    RGB(0, 255, 0), CLR_DEFAULT, 0, 0, 0));
        memory.SelectObject(wxNullBitmap);
        return target.ConvertToImage();
    };
    const auto rgb = [](const wxImage& image, int x, int y)
    { return (image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) | image.GetBlue(x, y); };
    const wxImage normal = draw(ILD_NORMAL);
    EXPECT_EQ(rgb(normal, 2, 2), 0x00FF00); // the transparent pixel shows the background
    EXPECT_EQ(rgb(normal, 3, 2), 0x0000FF);
    EXPECT_EQ(rgb(normal, 3, 3), 0x0000FF);
    EXPECT_EQ(rgb(normal, 4, 4), 0xFFFFFF); // outside the part
    EXPECT_EQ(rgb(normal, 1, 1), 0xFFFFFF);
    const wxImage transparent = draw(ILD_TRANSPARENT);
    EXPECT_EQ(rgb(transparent, 2, 2), 0xFFFFFF);
    EXPECT_EQ(rgb(transparent, 3, 3), 0x0000FF);

    // The short form fills in the list and the block's size.
    IMAGELISTDRAWPARAMS params{};
    params.cbSize = 12;
    params.i = 5;
    EXPECT_EQ(CfxDrawIndirect(&list, &params), 0);
    EXPECT_EQ(params.cbSize, 68u);
    EXPECT_EQ(params.himl, list.GetSafeHandle());
    EXPECT_EQ(CfxDrawIndirect(nullptr, &params), 0);
}

TEST_F(CfxWindowsTest, DialogGoesBelowTheRibbonAndTheOutlineGrows)
{
    frame->m_pWxWindow->SetSize(100, 100, 400, 300);
    frame->m_pWxWindow->Show();
    zr::test::Settle(100);
    CWnd* edit = bar->GetDlgItem(203);
    CfxPositionDialog(edit, CSize(5, 7));
    // The ribbon has no window of its own yet: it takes no room.
    const wxPoint expected = frame->m_pWxWindow->ClientToScreen(wxPoint(5, 7));
    EXPECT_EQ(edit->m_pWxWindow->GetScreenPosition(), expected);
    CfxPositionDialog(nullptr, CSize(1, 1));

    const wxPoint origin = frame->m_pWxWindow->ClientToScreen(wxPoint(0, 0));
    CfxAnimateResize(CRect(origin.x + 10, origin.y + 10, origin.x + 20, origin.y + 20),
                     CRect(origin.x + 50, origin.y + 40, origin.x + 250, origin.y + 200));
    CfxAnimateResize(edit, CRect(origin.x, origin.y, origin.x + 100, origin.y + 100));
    zr::test::Settle(20);
}
} // namespace zr_cfx_windows_test
