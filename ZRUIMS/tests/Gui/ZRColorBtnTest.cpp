// Scope: the colour button under Xvfb: its drawing (swatch, arrow, text), a click that opens the
// popup and takes a cell's colour and passes the click on, the other colour through the
// chooser (a cell's colour, a new colour, a cancelled chooser), a press outside the popup, and
// the data exchange of both colour buttons.
#include "CBCGPColorButton.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "ColorTable.h"
#include "WxTestEnvironment.h"
#include "WxWindowLink.h"
#include "ZRColor.h"
#include "ZRResourceTable.h"
#include "Gui/ZRColorBtn.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <functional>

namespace
{
const auto* const g_colorBtnWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const char kHostLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="29911">
    <title>Farben</title>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxButton" name="960"><size>60,22</size><label>Farbe</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="961"><label>Pack</label></object></object>
    </object>
  </object>
</resource>)";
const zr::BinaryResource kHost{"DIALOG", 29911, reinterpret_cast<const unsigned char*>(kHostLayout),
                               sizeof kHostLayout - 1};
const zr::BinaryResourceRegistration g_host("ZRColorBtnTests", &kHost, 1);

constexpr UINT kRunMessage = WM_USER + 93;

// The dialog around the buttons: it counts the clicks that reach it and runs posted work from
// inside a popup's modal loop.
class Host : public CDialog
{
public:
    int clicks = 0;
    std::function<void()> pending;

    void OnColorClicked() { ++clicks; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kRunMessage)
        {
            if (pending)
                pending();
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};
} // namespace

BEGIN_MESSAGE_MAP(Host, CDialog)
ON_BN_CLICKED(960, &Host::OnColorClicked)
END_MESSAGE_MAP()

namespace
{
COLORREF g_chosen = 0;
bool g_taken = false;
bool Chooser(COLORREF, COLORREF& chosen, CWnd*)
{
    chosen = g_chosen;
    return g_taken;
}

class ZRColorBtnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zr::ColorTable::Reset();
        ASSERT_TRUE(host.Create(29911));
        host.ShowWindow(SW_SHOW);
        button = new ZRColorBtn;
        ASSERT_TRUE(button->SubclassDlgItem(960, &host));
        ZRColorBtnDlg::SetColorChooser(&Chooser);
    }
    void TearDown() override
    {
        ZRColorBtnDlg::SetColorChooser(nullptr);
        host.DestroyWindow();
    }

    // Clicks the button with work to do inside the popup once it is open.
    void ClickWith(std::function<void(ZRColorBtnDlg&)> inside)
    {
        host.pending = [this, inside]
        {
            ZRColorBtnDlg& popup = button->m_dialog;
            EXPECT_TRUE(popup.IsModal());
            EXPECT_NE(popup.m_pWxWindow, nullptr);
            inside(popup);
        };
        host.PostMessage(kRunMessage);
        wxCommandEvent click(wxEVT_BUTTON, 960);
        click.SetEventObject(button->m_pWxWindow);
        button->m_pWxWindow->ProcessWindowEvent(click);
    }

    wxImage Drawn(UINT state)
    {
        wxBitmap bitmap(60, 22, 24);
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        {
            CDC dc(&memory);
            DRAWITEMSTRUCT draw{};
            draw.CtlType = ODT_BUTTON;
            draw.itemState = state;
            draw.hDC = reinterpret_cast<HDC>(&dc);
            draw.rcItem = RECT{0, 0, 60, 22};
            button->DrawItem(&draw);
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

    Host host;
    ZRColorBtn* button = nullptr; // deletes itself with its window
};
} // namespace

TEST_F(ZRColorBtnTest, TheButtonDrawsSwatchArrowAndFrame)
{
    button->SetColor(RGB(200, 30, 40));
    const wxImage image = Drawn(0);
    EXPECT_TRUE(Is(image, 20, 11, RGB(200, 30, 40))) << "the swatch";
    EXPECT_TRUE(Is(image, 5, 4, RGB(0, 0, 0))) << "its black outline";
    EXPECT_TRUE(Is(image, 54, 12, RGB(0, 0, 0))) << "the arrow's tip at right - 6, y + 1";
    EXPECT_TRUE(Is(image, 59, 10, RGB(0, 0, 0))) << "the raised frame's black right edge";
    EXPECT_TRUE(Is(image, 50, 8, RGB(255, 255, 255))) << "the separator's light line";

    const wxImage disabled = Drawn(ODS_DISABLED);
    EXPECT_FALSE(Is(disabled, 20, 11, RGB(200, 30, 40))) << "no swatch when disabled";
    EXPECT_TRUE(Is(disabled, 54, 12, RGB(255, 255, 255))) << "the etched arrow";
}

TEST_F(ZRColorBtnTest, AChosenCellBecomesTheColourAndTheClickGoesOn)
{
    ClickWith([](ZRColorBtnDlg& popup) { popup.SendMessage(WM_COMMAND, 1708 + 13); });
    EXPECT_EQ(button->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(zr::ColorTable::ranks[13], 1);
    EXPECT_EQ(host.clicks, 1);
    EXPECT_EQ(button->m_dialog.m_pWxWindow, nullptr) << "the popup is gone";

    ClickWith([](ZRColorBtnDlg& popup) { popup.SendMessage(WM_COMMAND, IDCANCEL); });
    EXPECT_EQ(button->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(host.clicks, 1) << "a cancelled popup keeps the click";

    ClickWith([](ZRColorBtnDlg& popup) { popup.OnLButtonDown(0, POINT{-5, 3}); });
    EXPECT_EQ(button->GetColor(), RGB(255, 0, 0)) << "a press outside cancels";
    EXPECT_EQ(host.clicks, 1);
}

TEST_F(ZRColorBtnTest, TheOtherColourTakesACellOrTheLeastRecentOne)
{
    button->SetColor(RGB(0, 0, 128));
    g_taken = true;
    g_chosen = RGB(0, 128, 0);
    ClickWith([](ZRColorBtnDlg& popup) { popup.SendMessage(WM_COMMAND, 1728); });
    EXPECT_EQ(button->GetColor(), RGB(0, 128, 0));
    EXPECT_EQ(zr::ColorTable::ranks[2], 1) << "the cell that holds it";
    EXPECT_EQ(zr::ColorTable::colors[10], RGB(255, 251, 240)) << "nothing replaced";

    g_chosen = RGB(1, 2, 3);
    ClickWith([](ZRColorBtnDlg& popup) { popup.SendMessage(WM_COMMAND, 1728); });
    EXPECT_EQ(zr::ColorTable::colors[10], RGB(1, 2, 3)) << "the cell of rank 20";
    EXPECT_EQ(button->GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(host.clicks, 2);

    g_taken = false;
    ClickWith(
        [](ZRColorBtnDlg& popup)
        {
            popup.SendMessage(WM_COMMAND, 1728);
            EXPECT_NE(popup.m_pWxWindow, nullptr);
            EXPECT_TRUE(popup.m_pWxWindow->IsShown()) << "a cancelled chooser leaves it open";
            popup.SendMessage(WM_COMMAND, IDCANCEL);
        });
    EXPECT_EQ(button->GetColor(), RGB(1, 2, 3));
}

TEST_F(ZRColorBtnTest, DataExchangeOfBothColourButtons)
{
    auto* pack = new CBCGPColorButton;
    ASSERT_TRUE(pack->SubclassDlgItem(961, &host));
    ZRColor color(0x00336699ul);
    COLORREF packColor = RGB(9, 8, 7);
    {
        CDataExchange load(&host, FALSE);
        DDX_Color(&load, 960, color);
        DDX_BCGColor(&load, 961, packColor);
        DDX_Color(&load, 961, packColor); // not a ZRColorBtn: nothing happens
    }
    EXPECT_EQ(button->GetColor(), 0x00336699u);
    EXPECT_EQ(pack->GetColor(), RGB(9, 8, 7));
    button->SetColor(RGB(10, 20, 30));
    pack->SetColor(RGB(40, 50, 60));
    {
        CDataExchange save(&host, TRUE);
        DDX_Color(&save, 960, color);
        DDX_BCGColor(&save, 961, packColor);
    }
    EXPECT_EQ(static_cast<unsigned long>(color), RGB(10, 20, 30));
    EXPECT_EQ(packColor, RGB(40, 50, 60));
    host.DestroyWindow();
    delete pack;
}
