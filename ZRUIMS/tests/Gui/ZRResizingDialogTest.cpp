// Scope: resizing dialogs under Xvfb: the placement written when the dialog closes and read
// when it opens (size, position with its switch, the full-screen limit, maximised and hidden,
// short and damaged texts), the control rules on resizing, the minimum size, and dragging the
// size grip.
#include "ModalScript.h"
#include "RegistryInfo.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "Gui/ZRResizingDialog.h"
#include "Gui/ZRScreenAreas.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <string>

namespace
{
const auto* const g_resizingWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

// Template 1000: a list that fills the dialog, a status line along the bottom, a fixed
// label and the OK and Cancel buttons at the bottom right.
const char kResizingLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="1000">
    <title>Liste</title>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><flag>wxALL</flag><border>8</border>
        <object class="wxStaticText" name="1003"><label>Einträge:</label></object></object>
      <object class="sizeritem"><flag>wxALL</flag><border>8</border>
        <object class="wxListBox" name="1001"><size>200,120</size></object></object>
      <object class="sizeritem"><flag>wxALL</flag><border>8</border>
        <object class="wxStaticText" name="1002"><label>Bereit</label><size>200,20</size></object></object>
      <object class="sizeritem"><flag>wxALL|wxALIGN_RIGHT</flag><border>8</border>
        <object class="wxBoxSizer"><orient>wxHORIZONTAL</orient>
          <object class="sizeritem"><object class="wxButton" name="1"><label>OK</label></object></object>
          <object class="sizeritem"><object class="wxButton" name="2"><label>Abbrechen</label></object></object>
        </object></object>
    </object>
  </object>
</resource>)";

const zr::BinaryResource kResizingLayoutResource{
    "DIALOG", 1000, reinterpret_cast<const unsigned char*>(kResizingLayout),
    sizeof kResizingLayout - 1};
const zr::BinaryResourceRegistration g_resizingLayouts("ZRResizingDialogTests",
                                                       &kResizingLayoutResource, 1);

class ListDialog : public ZRResizingDialog
{
public:
    ListDialog() : ZRResizingDialog(1000)
    {
        SetControlInfo(1001, 0x0C);
        SetControlInfo(1002, 0x05);
        SetControlInfo(1003, 0);
        SetControlInfo(IDOK, 0x03);
        SetControlInfo(IDCANCEL, 0x03);
    }
};

using Dialog = zr::test::ModalScript<ListDialog>;

wxTopLevelWindow* Top(CWnd& dialog)
{
    return dynamic_cast<wxTopLevelWindow*>(dialog.m_pWxWindow);
}

wxRect Rect(CWnd& dialog, int id)
{
    return dialog.GetDlgItem(id)->m_pWxWindow->GetRect();
}

std::string Stored()
{
    CString text;
    RegistryInfo().GetValue("Velmora\\Settings\\Dialogs", "3e8", text, "<missing>", false);
    return text.GetString();
}

void Store(const char* text)
{
    RegistryInfo().SetValue("Velmora\\Settings\\Dialogs", "3e8", text);
}

// Sizes the window and lets the toolkit deliver its size events.
void SizeTo(wxTopLevelWindow* top, int w, int h)
{
    top->SetSize(w, h);
    zr::test::WaitFor([&] { return top->GetSize() == wxSize(w, h); });
    zr::test::Settle(100);
}

using ZRResizingDialogTest = zr::test::UimsFixture;
} // namespace

TEST_F(ZRResizingDialogTest, ClosingWritesThePlacementUnderTheTemplateIdInHex)
{
    Dialog dialog;
    EXPECT_EQ(std::string(dialog.GetDialogRegistryVar()), "3e8");
    dialog.script = [&](Dialog& d)
    {
        EXPECT_EQ(Stored(), "") << "a missing value is created empty";
        Top(d)->Move(100, 50);
        SizeTo(Top(d), 400, 300);
        zr::test::WaitFor([&] { return Top(d)->GetPosition() == wxPoint(100, 50); });
        d.Click(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Stored(), "100;50;400;300;1;1");
}

TEST_F(ZRResizingDialogTest, ReopeningRestoresTheSizeAndThePositionOnlyWhenAskedTo)
{
    Store("100;50;400;300;1;1");
    Dialog first;
    first.script = [&](Dialog& d)
    {
        EXPECT_EQ(Top(d)->GetSize(), wxSize(400, 300));
        EXPECT_NE(Top(d)->GetPosition(), wxPoint(100, 50));
        d.Click(IDCANCEL);
    };
    first.DoModal();

    Store("100;50;400;300;1;1");
    Dialog second;
    second.m_bRestorePosition = TRUE;
    second.script = [&](Dialog& d)
    {
        EXPECT_EQ(Top(d)->GetSize(), wxSize(400, 300));
        EXPECT_TRUE(zr::test::WaitFor([&] { return Top(d)->GetPosition() == wxPoint(100, 50); }))
            << Top(d)->GetPosition().x << "," << Top(d)->GetPosition().y;
        d.Click(IDCANCEL);
    };
    second.DoModal();

    // Partly outside the work area: moved to the overlap's top-left corner, size kept.
    Store("-100;-60;400;300;1;1");
    Dialog third;
    third.m_bRestorePosition = TRUE;
    third.script = [&](Dialog& d)
    {
        EXPECT_TRUE(zr::test::WaitFor([&] { return Top(d)->GetPosition() == wxPoint(0, 0); }));
        EXPECT_EQ(Top(d)->GetSize(), wxSize(400, 300));
        d.Click(IDCANCEL);
    };
    third.DoModal();
}

TEST_F(ZRResizingDialogTest, AStoredWidthBeyondTheScreenIsCutToIt)
{
    Store("10;10;50000;300;1;1");
    Dialog dialog;
    dialog.script = [&](Dialog& d)
    {
        EXPECT_EQ(Top(d)->GetSize().x, zr::FullScreenClientSize().cx);
        EXPECT_EQ(Top(d)->GetSize().y, 300);
        d.Click(IDCANCEL);
    };
    dialog.DoModal();
}

TEST_F(ZRResizingDialogTest, ShowCommandThreeOpensMaximised)
{
    Store("10;10;400;300;3;1");
    Dialog dialog;
    dialog.script = [&](Dialog& d)
    {
        EXPECT_TRUE(zr::test::WaitFor([&] { return Top(d)->IsMaximized(); }));
        d.Click(IDCANCEL);
    };
    dialog.DoModal();
    EXPECT_EQ(Stored().substr(Stored().size() - 4), ";3;1");
}

TEST_F(ZRResizingDialogTest, ShortOrDamagedTextsLeaveTheTemplatesSize)
{
    wxSize templateSize;
    {
        Dialog plain;
        plain.script = [&](Dialog& d)
        {
            templateSize = Top(d)->GetSize();
            d.Click(IDCANCEL);
        };
        plain.DoModal();
    }
    for (const char* text :
         {"100;50;400", "100;5x;400;300", "100;50;0;300;1;1", "100;50;-400;300;1;1"})
    {
        Store(text);
        Dialog dialog;
        dialog.script = [&](Dialog& d)
        {
            EXPECT_EQ(Top(d)->GetSize(), templateSize) << text;
            EXPECT_FALSE(Top(d)->IsMaximized()) << text;
            d.Click(IDCANCEL);
        };
        dialog.DoModal();
    }
    // A damaged rectangle still lets the show command count.
    Store("100;x;400;300;3;1");
    Dialog maximised;
    maximised.script = [&](Dialog& d)
    {
        EXPECT_TRUE(zr::test::WaitFor([&] { return Top(d)->IsMaximized(); }));
        d.Click(IDCANCEL);
    };
    maximised.DoModal();
}

TEST_F(ZRResizingDialogTest, ControlsFollowTheirRulesAndTheDialogKeepsItsMinimumSize)
{
    Dialog dialog;
    dialog.script = [&](Dialog& d)
    {
        wxTopLevelWindow* top = Top(d);
        const wxSize start = top->GetSize();
        EXPECT_EQ(top->GetMinSize(), start) << "the template's size is the least";
        const wxRect list = Rect(d, 1001);
        const wxRect status = Rect(d, 1002);
        const wxRect label = Rect(d, 1003);
        const wxRect ok = Rect(d, IDOK);
        SizeTo(top, start.x + 50, start.y + 40);
        EXPECT_EQ(Rect(d, 1001), wxRect(list.x, list.y, list.width + 50, list.height + 40));
        EXPECT_EQ(Rect(d, 1002), wxRect(status.x, status.y, status.width + 50, status.height))
            << "0x05 stretches and does not move";
        EXPECT_EQ(Rect(d, 1003), label) << "a rule of 0 is not stored";
        EXPECT_EQ(Rect(d, IDOK), wxRect(ok.x + 50, ok.y + 40, ok.width, ok.height));
        // Back to the start: everything where it was.
        SizeTo(top, start.x, start.y);
        EXPECT_EQ(Rect(d, 1001), list);
        EXPECT_EQ(Rect(d, IDOK), ok);
        // Smaller than the template is refused.
        top->SetSize(start.x - 60, start.y - 60);
        zr::test::Settle(100);
        EXPECT_GE(top->GetSize().x, start.x);
        EXPECT_GE(top->GetSize().y, start.y);
        d.Click(IDCANCEL);
    };
    dialog.DoModal();
}

TEST_F(ZRResizingDialogTest, TheGripAnswersAsTheSizingCornerAndCanBeDragged)
{
    Dialog dialog;
    dialog.script = [&](Dialog& d)
    {
        wxTopLevelWindow* top = Top(d);
        zr::test::Settle(100);
        const wxRect window = top->GetScreenRect();
        const CPoint corner(window.GetRight() - 2, window.GetBottom() - 2);
        EXPECT_EQ(d.OnNcHitTest(corner), 17);
        EXPECT_EQ(d.OnNcHitTest(CPoint(window.x + 5, window.y + 5)), 1);
        d.m_bSizeGrip = FALSE;
        EXPECT_EQ(d.OnNcHitTest(corner), 1);
        d.m_bSizeGrip = TRUE;

        const wxSize start = top->GetSize();
        const wxRect ok = Rect(d, IDOK);
        wxUIActionSimulator mouse;
        mouse.MouseMove(corner.x, corner.y);
        zr::test::Settle(50);
        mouse.MouseDown();
        zr::test::Settle(50);
        mouse.MouseMove(corner.x + 60, corner.y + 40);
        zr::test::Settle(50);
        mouse.MouseUp();
        EXPECT_TRUE(zr::test::WaitFor([&] { return top->GetSize() == start + wxSize(60, 40); }))
            << top->GetSize().x << "x" << top->GetSize().y;
        zr::test::Settle(100);
        EXPECT_EQ(Rect(d, IDOK).GetPosition(), ok.GetPosition() + wxPoint(60, 40));
        d.Click(IDCANCEL);
    };
    dialog.DoModal();
}
