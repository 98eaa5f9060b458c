// Scope: resizing property sheets and the item resizer under Xvfb: anchored buttons and tab
// control, pages filling the grown page area (also after a wizard's Next), the rectangle kept
// in the settings and fitted into the work area, and resizer controls hidden while they do not
// fit.
#include "CPropertyPage.h"
#include "ModalScript.h"
#include "RegistryInfo.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "Gui/ZRDlgItemResizer.h"
#include "Gui/ZRResizingPropertySheet.h"

#include <wx/toplevel.h>

#include <string>

namespace
{
const auto* const g_sheetWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const char kPageOne[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="1010"><title>Erste</title>
    <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
      <object class="sizeritem"><flag>wxALL</flag><border>6</border>
        <object class="wxTextCtrl" name="1011"><size>180,-1</size></object></object>
    </object></object>
</resource>)";
const char kPageTwo[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="1012"><title>Zweite</title>
    <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
      <object class="sizeritem"><flag>wxALL</flag><border>6</border>
        <object class="wxCheckBox" name="1013"><label>Haken</label></object></object>
    </object></object>
</resource>)";
// A plain dialog for the resizer: a bar along the top that keeps its width and its distance
// to the right side, and a box in the corner.
const char kResizerHost[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="1014"><title>Host</title><size>400,300</size>
    <object class="wxStaticText" name="1015"><pos>20,10</pos><size>360,20</size><label>Leiste</label></object>
    <object class="wxStaticText" name="1016"><pos>300,260</pos><size>80,25</size><label>Ecke</label></object>
  </object>
</resource>)";

const zr::BinaryResource kSheetLayouts[] = {
    {"DIALOG", 1010, reinterpret_cast<const unsigned char*>(kPageOne), sizeof kPageOne - 1},
    {"DIALOG", 1012, reinterpret_cast<const unsigned char*>(kPageTwo), sizeof kPageTwo - 1},
    {"DIALOG", 1014, reinterpret_cast<const unsigned char*>(kResizerHost),
     sizeof kResizerHost - 1}};
const zr::BinaryResourceRegistration g_sheetLayouts("ZRResizingSheetTests", kSheetLayouts, 3);

using Sheet = zr::test::ModalScript<ZRResizingPropertySheet>;

wxTopLevelWindow* Top(CWnd& sheet)
{
    return dynamic_cast<wxTopLevelWindow*>(sheet.m_pWxWindow);
}

// The sheet's own child of that id.
wxRect Own(CWnd& sheet, int id)
{
    for (wxWindow* child : sheet.m_pWxWindow->GetChildren())
        if (child->GetId() == id)
            return child->GetRect();
    ADD_FAILURE() << "no control " << id;
    return wxRect();
}

// The active page in sheet client coordinates.
CRect ActivePage(ZRResizingPropertySheet& sheet)
{
    wxWindow* page = sheet.GetActivePage()->m_pWxWindow;
    const wxPoint at = sheet.m_pWxWindow->ScreenToClient(page->GetScreenPosition());
    return CRect(at.x, at.y, at.x + page->GetSize().x, at.y + page->GetSize().y);
}

void SizeTo(wxTopLevelWindow* top, const wxSize& size)
{
    top->SetSize(size);
    zr::test::WaitFor([&] { return top->GetSize() == size; });
    zr::test::Settle(150);
}

std::string Stored()
{
    CString text;
    RegistryInfo().GetValue("Velmora\\Settings\\Dialogs", "", text, "<missing>", false);
    return text.GetString();
}

using ZRResizingPropertySheetTest = zr::test::UimsFixture;
} // namespace

TEST_F(ZRResizingPropertySheetTest, ButtonsFollowTheCornerTheTabsStretchAndPagesFillTheirArea)
{
    CPropertyPage one(1010);
    CPropertyPage two(1012);
    Sheet sheet("Eigenschaften");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.script = [&](Sheet& s)
    {
        wxTopLevelWindow* top = Top(s);
        EXPECT_EQ(s.GetResizer().GetCount(), 4) << "OK, Cancel, Apply and the tabs";
        const wxSize start = top->GetSize();
        const wxRect ok = Own(s, IDOK);
        const wxRect cancel = Own(s, IDCANCEL);
        const wxRect tabs = Own(s, AFX_IDC_TAB_CONTROL);
        CRect pageBefore;
        s.GetPageRect(&pageBefore);
        SizeTo(top, start + wxSize(80, 60));
        EXPECT_EQ(Own(s, IDOK), wxRect(ok.x + 80, ok.y + 60, ok.width, ok.height));
        EXPECT_EQ(Own(s, IDCANCEL).GetPosition(), cancel.GetPosition() + wxPoint(80, 60));
        EXPECT_EQ(Own(s, AFX_IDC_TAB_CONTROL),
                  wxRect(tabs.x, tabs.y, tabs.width + 80, tabs.height + 60));
        CRect page;
        s.GetPageRect(&page);
        EXPECT_EQ(page.Width(), pageBefore.Width() + 80);
        EXPECT_EQ(page.Height(), pageBefore.Height() + 60);
        EXPECT_TRUE(ActivePage(s) == page);
        // The other page fills the same area when it is shown.
        s.SetActivePage(1);
        zr::test::Settle(100);
        EXPECT_TRUE(ActivePage(s) == page);
        // Not below the initial size.
        top->SetSize(start - wxSize(50, 50));
        zr::test::Settle(100);
        EXPECT_GE(top->GetSize().x, start.x);
        s.Click(IDCANCEL);
    };
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(ZRResizingPropertySheetTest, TheRectangleIsKeptAndFittedIntoTheWorkArea)
{
    CPropertyPage page(1010);
    wxRect closed;
    {
        Sheet sheet("Eigenschaften");
        sheet.AddPage(&page);
        sheet.script = [&](Sheet& s)
        {
            EXPECT_EQ(Stored(), "") << "a missing value is created empty";
            Top(s)->Move(120, 80);
            SizeTo(Top(s), Top(s)->GetSize() + wxSize(100, 50));
            zr::test::WaitFor([&] { return Top(s)->GetPosition() == wxPoint(120, 80); });
            closed = Top(s)->GetScreenRect();
            s.Click(IDOK);
        };
        EXPECT_EQ(sheet.DoModal(), IDOK);
    }
    EXPECT_EQ(Stored(), std::to_string(closed.x) + ";" + std::to_string(closed.y) + ";" +
                            std::to_string(closed.width) + ";" + std::to_string(closed.height));
    {
        Sheet sheet("Eigenschaften");
        sheet.AddPage(&page);
        sheet.script = [&](Sheet& s)
        {
            EXPECT_TRUE(zr::test::WaitFor([&] { return Top(s)->GetScreenRect() == closed; }));
            s.Click(IDCANCEL);
        };
        sheet.DoModal();
    }
    // Partly outside the work area (1280 x 1024 under Xvfb): placed and sized to the overlap.
    RegistryInfo().SetValue("Velmora\\Settings\\Dialogs", "", "900;800;600;500");
    {
        Sheet sheet("Eigenschaften");
        sheet.AddPage(&page);
        sheet.script = [&](Sheet& s)
        {
            EXPECT_TRUE(zr::test::WaitFor(
                [&] { return Top(s)->GetScreenRect() == wxRect(900, 800, 380, 224); }));
            s.Click(IDCANCEL);
        };
        sheet.DoModal();
    }
    // Wholly outside: the sheet keeps the rectangle it had.
    RegistryInfo().SetValue("Velmora\\Settings\\Dialogs", "", "5000;5000;600;500");
    {
        Sheet sheet("Eigenschaften");
        sheet.AddPage(&page);
        sheet.script = [&](Sheet& s)
        {
            EXPECT_LT(Top(s)->GetPosition().x, 1280);
            EXPECT_LT(Top(s)->GetSize().x, 600);
            s.Click(IDCANCEL);
        };
        sheet.DoModal();
    }
}

TEST_F(ZRResizingPropertySheetTest, AWizardShowsTheNextPageAtTheEnlargedSize)
{
    CPropertyPage one(1010);
    CPropertyPage two(1012);
    Sheet wizard("Assistent");
    wizard.SetWizardMode();
    wizard.AddPage(&one);
    wizard.AddPage(&two);
    wizard.script = [&](Sheet& s)
    {
        const wxPoint next = Own(s, ID_WIZNEXT).GetPosition();
        SizeTo(Top(s), Top(s)->GetSize() + wxSize(70, 40));
        EXPECT_EQ(Own(s, ID_WIZNEXT).GetPosition(), next + wxPoint(70, 40));
        s.Click(ID_WIZNEXT);
        zr::test::Settle(100);
        EXPECT_EQ(s.GetActiveIndex(), 1);
        CRect page;
        s.GetPageRect(&page);
        EXPECT_TRUE(ActivePage(s) == page);
        s.Click(ID_WIZFINISH);
    };
    EXPECT_EQ(wizard.DoModal(), IDOK);
}

TEST_F(ZRResizingPropertySheetTest, AResizerControlHidesWhileItDoesNotFitAndShowsAgain)
{
    CDialog host(1014);
    ASSERT_TRUE(host.Create(1014));
    wxTopLevelWindow* top = Top(host);
    top->SetClientSize(400, 300);
    zr::test::Settle(50);
    ZRDlgItemResizer resizer;
    resizer.Add(&host, 1015, 0x02 | 0x04 | 0x10);
    resizer.Add(&host, 1016, 0x02 | 0x08);
    resizer.Add(&host, 1017, 0x01); // no such control
    resizer.Add(&host, 1016, 0);    // flags 0 are ignored
    EXPECT_EQ(resizer.GetCount(), 2);
    EXPECT_EQ(resizer.GetInitialSize(), CSize(400, 300));
    wxWindow* bar = host.GetDlgItem(1015)->m_pWxWindow;
    wxWindow* corner = host.GetDlgItem(1016)->m_pWxWindow;

    top->SetClientSize(300, 250);
    zr::test::Settle(50);
    resizer.Resize(&host);
    EXPECT_FALSE(bar->IsShown()) << "360 wide, its left edge would be at -80";
    EXPECT_EQ(corner->GetRect(), wxRect(200, 210, 80, 25));

    top->SetClientSize(450, 320);
    zr::test::Settle(50);
    resizer.Resize(&host);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->GetRect(), wxRect(70, 10, 360, 20));
    EXPECT_EQ(corner->GetRect(), wxRect(350, 280, 80, 25));

    // A control that is gone is skipped.
    corner->Destroy();
    resizer.Resize(&host);
    resizer.Purge();
    EXPECT_EQ(resizer.GetCount(), 0);
    EXPECT_EQ(resizer.GetInitialSize(), CSize(400, 300));
    host.DestroyWindow();
}
