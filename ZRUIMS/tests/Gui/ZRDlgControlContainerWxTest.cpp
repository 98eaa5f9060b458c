// Scope: a dialog built from a description as an embedded page under Xvfb - its controls as wx
// windows with their values, Enter and Escape that leave it open, Tab and Shift+Tab with
// wrapping, a list choice that takes the values, and OK ending a dialog of its own once the
// values pass their bounds.
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRDlgVisualProperty.h"
#include "ZRPropertyColl.h"
#include "Gui/ZRDlgControlContainer.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <fstream>
#include <string>

namespace
{
const auto* const g_dlgContainerWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class ZRDlgControlContainerWxTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        m_properties.Add("Width", 80.0);
        m_properties.Add("Name", ZRString("Regal"));
        m_properties.Add("Wood", long(2));
        const std::string path = m_folder.File("shelf.xml");
        std::ofstream(path, std::ios::binary)
            << "<PropertyDialog NAME='Regal'><Controls>"
               "<CONTROL TYPE='EDIT' PROPERTYNAME='Width'>Breite</CONTROL>"
               "<CONTROL TYPE='EDIT' PROPERTYNAME='Name' VARTYPE='STRING'/>"
               "<CONTROL TYPE='COMBOBOX' PROPERTYNAME='Wood' VARTYPE='NUMBER'>"
               "<ITEM VALUE='1'>Oak</ITEM><ITEM VALUE='2'>Beech</ITEM></CONTROL>"
               "<CONTROL TYPE='CHECKBOX' PROPERTYNAME='Open'>Offen</CONTROL>"
               "</Controls></PropertyDialog>";
        m_frame = new wxFrame(nullptr, wxID_ANY, "Regal", wxDefaultPosition, wxSize(500, 400));
        m_dialog = new ZRDlgControlContainer(m_frame, &m_properties, false, true, false,
                                             ZRString(), ZRString(), nullptr, nullptr);
        m_dialog->CreateDialogFromXML(path.c_str(), false);
        ASSERT_TRUE(m_dialog->CreateInside(m_frame));
        m_frame->Show();
        ASSERT_TRUE(zr::test::WaitFor([&] { return m_frame->IsShownOnScreen(); }));
        m_frame->Raise();
        zr::test::Settle(100);
    }
    void TearDown() override
    {
        m_frame->Destroy();
        zr::test::Settle(50);
        zr::test::UimsFixture::TearDown();
    }

    wxWindow* Control(const char* name)
    {
        for (ZRDlgVisualProperty* property : m_dialog->GetVisualProperties())
            if (property->m_strPropertyName == name)
                return m_dialog->GetItemWindowByID(property->m_nID) != nullptr
                           ? m_dialog->GetItemWindowByID(property->m_nID)
                           : wxWindow::FindWindowById(int(property->m_nID), m_dialog);
        return nullptr;
    }
    void Focus(wxWindow* window)
    {
        window->SetFocus();
        ASSERT_TRUE(zr::test::WaitFor([&] { return wxWindow::FindFocus() == window; }));
    }
    void Key(int key, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator simulator;
        simulator.Char(key, modifiers);
        zr::test::Settle(100);
    }

    zr::test::TempFolder m_folder;
    ZRPropertyColl m_properties;
    wxFrame* m_frame = nullptr;
    ZRDlgControlContainer* m_dialog = nullptr;
};
} // namespace

TEST_F(ZRDlgControlContainerWxTest, ControlsShowTheStoredValues)
{
    EXPECT_STREQ("Regal", m_dialog->GetDlgTitle());
    auto* width = dynamic_cast<wxTextCtrl*>(Control("Width"));
    ASSERT_NE(nullptr, width);
    EXPECT_EQ(80.0, std::stod(width->GetValue().ToStdString()));
    EXPECT_EQ("Regal", dynamic_cast<wxTextCtrl*>(Control("Name"))->GetValue());
    EXPECT_EQ("Beech", dynamic_cast<wxComboBox*>(Control("Wood"))->GetValue());
    auto* open = dynamic_cast<wxCheckBox*>(Control("Open"));
    ASSERT_NE(nullptr, open);
    EXPECT_EQ(wxCHK_UNDETERMINED, open->Get3StateValue());
}

TEST_F(ZRDlgControlContainerWxTest, EnterAndEscapeLeaveTheDialogOpen)
{
    Focus(Control("Name"));
    Key(WXK_ESCAPE);
    Key(WXK_RETURN);
    EXPECT_TRUE(m_dialog->IsShown());
    EXPECT_TRUE(m_frame->IsShown());
    // Enter moves on as Tab does.
    EXPECT_EQ(Control("Wood"), wxWindow::FindFocus());
}

TEST_F(ZRDlgControlContainerWxTest, ShiftTabFromTheFirstControlWrapsToTheLast)
{
    Focus(Control("Width"));
    Key(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(Control("Open"), wxWindow::FindFocus());
    Key(WXK_TAB);
    EXPECT_EQ(Control("Width"), wxWindow::FindFocus());
}

TEST_F(ZRDlgControlContainerWxTest, ChoosingInTheListStoresTheValue)
{
    auto* wood = dynamic_cast<wxComboBox*>(Control("Wood"));
    wood->SetSelection(0);
    wxCommandEvent event(wxEVT_COMBOBOX, wood->GetId());
    event.SetEventObject(wood);
    wood->GetEventHandler()->ProcessEvent(event);
    zr::test::Settle(50);
    long value = 0;
    EXPECT_TRUE(m_properties.Get("Wood", value));
    EXPECT_EQ(1, value);
}

TEST(ZRDlgControlContainerModalTest, OkEndsTheDialogOnceTheValuesPass)
{
    static std::vector<std::string> boxes;
    boxes.clear();
    const zr::MessageBoxHandler previous = zr::SetMessageBoxHandler(
        [](const char* text, UINT)
        {
            boxes.emplace_back(text);
            return IDOK;
        });
    zr::test::TempFolder folder;
    const std::string path = folder.File("modal.xml");
    std::ofstream(path) << "<Controls><CONTROL TYPE='EDIT' PROPERTYNAME='Width' MAX='100'/>"
                           "</Controls>";
    ZRPropertyColl properties;
    properties.Add("Width", 50.0);
    auto* dialog = new ZRDlgControlContainer(nullptr, &properties, false, false, false,
                                             ZRString(), ZRString(), nullptr, nullptr);
    dialog->CreateDialogFromXML(path.c_str(), false);
    // The first OK finds a value above its bound and keeps the dialog; the second ends it.
    wxTheApp->CallAfter(
        [dialog]
        {
            auto* width = dynamic_cast<wxTextCtrl*>(
                wxWindow::FindWindowById(int(dialog->GetVisualProperties().back()->m_nID), dialog));
            ASSERT_NE(nullptr, width);
            for (const char* value : {"170", "70"})
            {
                width->SetValue(value);
                wxCommandEvent click(wxEVT_BUTTON, 1);
                click.SetEventObject(dialog->GetItemWindowByID(1));
                dialog->GetEventHandler()->ProcessEvent(click);
            }
        });
    EXPECT_EQ(1, dialog->DoModal());
    double width = 0.0;
    EXPECT_TRUE(properties.Get("Width", width));
    EXPECT_DOUBLE_EQ(70.0, width);
    // Only the bound's message was shown.
    EXPECT_EQ(1u, boxes.size());
    EXPECT_NE(std::string::npos, boxes.empty() ? std::string::npos : boxes[0].find("100.00"));
    delete dialog;
    zr::SetMessageBoxHandler(previous);
}

TEST(ZRDlgControlContainerScrollTest, TabScrollsTheFocusedControlIntoView)
{
    zr::test::TempFolder folder;
    const std::string path = folder.File("long.xml");
    {
        std::ofstream description(path);
        description << "<Controls>";
        for (int i = 0; i < 30; ++i)
            description << "<CONTROL TYPE='EDIT' VARTYPE='STRING' PROPERTYNAME='P" << i << "'/>";
        description << "</Controls>";
    }
    ZRPropertyColl properties;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Lang", wxDefaultPosition, wxSize(400, 200));
    auto* dialog = new ZRDlgControlContainer(frame, &properties, false, true, false, ZRString(),
                                             ZRString(), nullptr, nullptr);
    dialog->CreateDialogFromXML(path.c_str(), false);
    ASSERT_TRUE(dialog->CreateInside(frame));
    frame->Show();
    ASSERT_TRUE(zr::test::WaitFor([&] { return frame->IsShownOnScreen(); }));
    frame->SendSizeEvent();
    zr::test::Settle(100);
    ASSERT_GT(dialog->GetVertRange(), 0);
    wxWindow* first = dialog->GetItemWindow(0);
    first->SetFocus();
    ASSERT_TRUE(zr::test::WaitFor([&] { return wxWindow::FindFocus() == first; }));
    for (int i = 0; i < 15; ++i)
    {
        wxUIActionSimulator().Char(WXK_TAB);
        zr::test::Settle(30);
    }
    wxWindow* focused = wxWindow::FindFocus();
    EXPECT_EQ(dialog->GetItemWindow(15), focused);
    EXPECT_GT(dialog->GetVertPos(), 0);
    ASSERT_NE(nullptr, focused);
    EXPECT_LE(focused->GetRect().GetBottom(), dialog->GetClientSize().y - 20);
    EXPECT_GE(focused->GetPosition().y, 0);
    frame->Destroy();
    zr::test::Settle(50);
}
