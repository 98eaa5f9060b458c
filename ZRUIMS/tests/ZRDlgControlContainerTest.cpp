// Scope: dialogs built from descriptions without windows - labels in front of edit fields,
// values between controls and collections (lists, bounds, check boxes, dates), conditions, Lua
// event code, database lists, debug messages, and what a description from outside may not do.
#include "DlgTestContainer.h"

#include "CfxFile.h"
#include "LuaTestInterpreter.h"
#include "RegistryInfo.h"
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace
{
class ZRDlgControlContainerTest : public zr::test::UimsFixture
{
protected:
    // Writes the description into the test folder and builds a dialog of it.
    zr::test::DlgTestContainer& Build(const std::string& controls, bool lua = false,
                                      bool setDefaults = false)
    {
        const std::string path = m_folder.File("dialog.xml");
        std::ofstream(path, std::ios::binary)
            << "<PropertyDialog NAME='Test'><Controls>" << controls << "</Controls></PropertyDialog>";
        m_dialog = std::make_unique<zr::test::DlgTestContainer>(&m_properties, lua, &m_globals,
                                                                m_readOnly);
        m_dialog->CreateDialogFromXML(path.c_str(), setDefaults);
        m_dialog->InitializeControls();
        return *m_dialog;
    }
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    zr::test::TempFolder m_folder;
    ZRPropertyColl m_properties;
    ZRPropertyColl m_globals;
    bool m_readOnly = false;
    std::unique_ptr<zr::test::DlgTestContainer> m_dialog;
};

const char* const kWoods = "<ITEM VALUE='1'>Oak</ITEM><ITEM VALUE='2'>Beech</ITEM>";
} // namespace

TEST_F(ZRDlgControlContainerTest, LabelOfAnEditTakesItsShareOfTheRectangle)
{
    struct Case
    {
        const char* attributes;
        CRect label;
        CRect edit;
    } cases[] = {{"RECT='0,10,200,22'", CRect(10, 10, 110, 22), CRect(110, 10, 210, 22)},
                 {"RECT='0,10,200,22' LABELWIDTH='30'", CRect(10, 10, 40, 22),
                  CRect(40, 10, 210, 22)},
                 {"RECT='10,10,110,22'", CRect(10, 10, 60, 22), CRect(10, 10, 60, 22)}};
    for (const Case& c : cases)
    {
        auto& dialog = Build(std::string("<CONTROL TYPE='TEXT'>Head</CONTROL>"
                                         "<CONTROL TYPE='EDIT' PROPERTYNAME='W' ") +
                             c.attributes + ">Width</CONTROL>");
        ZRDlgVisualProperty* edit = dialog.Property("W");
        ASSERT_NE(nullptr, edit->m_pBuddy) << c.attributes;
        EXPECT_EQ(c.label, dialog.Placed(edit->m_pBuddy->m_nID)) << c.attributes;
        EXPECT_EQ(c.edit, dialog.Placed(edit->m_nID)) << c.attributes;
    }
}

TEST_F(ZRDlgControlContainerTest, ListShowsTheLabelOfAStoredValueAndStoresTheChosenOne)
{
    m_properties.Add("Wood", long(2));
    auto& dialog = Build(std::string("<CONTROL TYPE='COMBOBOX' VARTYPE='NUMBER' "
                                     "PROPERTYNAME='Wood'>") + kWoods + "</CONTROL>");
    zr::test::FakeDlgWindow& list = dialog.Window("Wood");
    EXPECT_EQ((std::vector<std::string>{"Oak", "Beech"}), list.m_items);
    EXPECT_EQ("Beech", std::string(list.GetText()));
    ASSERT_TRUE(list.SelectItem("Oak"));
    ASSERT_TRUE(dialog.UpdatePropertyData(true));
    long wood = 0;
    EXPECT_TRUE(m_properties.Get("Wood", wood));
    EXPECT_EQ(1, wood);

    // A value that is not in the list shows nothing and goes on the next save.
    m_properties.Add("Wood", long(3));
    ASSERT_TRUE(dialog.UpdatePropertyData(false));
    EXPECT_EQ("", std::string(list.GetText()));
    ASSERT_TRUE(dialog.UpdatePropertyData(true));
    EXPECT_FALSE(m_properties.HasProperty("Wood"));
}

TEST_F(ZRDlgControlContainerTest, EditableListShowsAndTakesValuesOutsideTheList)
{
    m_properties.Add("Wood", long(3));
    auto& dialog = Build(std::string("<CONTROL TYPE='COMBOBOXEDIT' VARTYPE='NUMBER' "
                                     "PROPERTYNAME='Wood'>") + kWoods + "</CONTROL>");
    zr::test::FakeDlgWindow& list = dialog.Window("Wood");
    EXPECT_EQ("3", std::string(list.GetText()));
    list.SetText("4");
    ASSERT_TRUE(dialog.UpdatePropertyData(true));
    long wood = 0;
    EXPECT_TRUE(m_properties.Get("Wood", wood));
    EXPECT_EQ(4, wood);
}

TEST_F(ZRDlgControlContainerTest, UpperBoundRefusesAValueWithItsMessage)
{
    m_properties.Add("Height", 100.0);
    m_properties.Add("Shelf", 10.0);
    auto& dialog = Build("<CONTROL TYPE='EDIT' PROPERTYNAME='Shelf' VARTYPE='DOUBLE' "
                         "MAX='Height/2' MIN='5'/>");
    zr::test::FakeDlgWindow& edit = dialog.Window("Shelf");
    edit.m_text = "60";
    EXPECT_FALSE(dialog.UpdatePropertyData(true));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::string(ZRString(3389u, "50.00")), Boxes()[0].text);
    EXPECT_NE(std::string::npos, Boxes()[0].text.find("50.00"));
    EXPECT_EQ(1, edit.m_focused);
    double shelf = 0.0;
    EXPECT_TRUE(m_properties.Get("Shelf", shelf));
    EXPECT_DOUBLE_EQ(10.0, shelf);

    edit.m_text = "2";
    EXPECT_FALSE(dialog.UpdatePropertyData(true));
    EXPECT_EQ(std::string(ZRString(3392u, "5.00")), Boxes().back().text);
    edit.m_text = "45";
    EXPECT_TRUE(dialog.UpdatePropertyData(true));
    EXPECT_TRUE(m_properties.Get("Shelf", shelf));
    EXPECT_DOUBLE_EQ(45.0, shelf);
}

TEST_F(ZRDlgControlContainerTest, CheckBoxDateAndDefaults)
{
    m_properties.Add("Open", true);
    m_properties.Add("Since", COleDateTime(2020, 1, 2, 0, 0, 0));
    auto& dialog = Build("<CONTROL TYPE='CHECKBOX' PROPERTYNAME='Open'/>"
                         "<CONTROL TYPE='DATEPICKER' PROPERTYNAME='Since'/>"
                         "<CONTROL TYPE='EDIT' PROPERTYNAME='Name' VARTYPE='STRING' DEFAULT='Shelf'/>",
                         false, true);
    EXPECT_EQ(1, dialog.Property("Open")->m_nValue);
    EXPECT_STREQ("Shelf", dialog.Property("Name")->m_strValue);
    // The user leaves the check box undecided and unticks the date.
    dialog.Property("Open")->m_nValue = 2;
    dialog.Property("Since")->m_date.SetStatus(COleDateTime::null);
    ASSERT_TRUE(dialog.UpdatePropertyData(true));
    EXPECT_FALSE(m_properties.HasProperty("Open"));
    EXPECT_FALSE(m_properties.HasProperty("Since"));
    ZRString name;
    EXPECT_TRUE(m_properties.Get("Name", name));
    EXPECT_STREQ("Shelf", name);
}

TEST_F(ZRDlgControlContainerTest, ConditionsEnableAndShowControlsWithTheirLabels)
{
    m_properties.Add("Doors", long(0));
    auto& dialog = Build("<CONTROL TYPE='EDIT' PROPERTYNAME='Doors' VARTYPE='NUMBER'/>"
                         "<CONTROL TYPE='EDIT' PROPERTYNAME='Handle' ENABLE='Doors &gt; 0' "
                         "VISIBLE='Doors &lt; 5'>Handle</CONTROL>");
    zr::test::FakeDlgWindow& handle = dialog.Window("Handle");
    auto& label =
        static_cast<zr::test::FakeDlgWindow&>(*dialog.Property("Handle")->m_pBuddy->GetControlWnd());
    EXPECT_FALSE(handle.m_enabled);
    EXPECT_FALSE(label.m_enabled);
    dialog.Window("Doors").m_text = "7";
    dialog.UpdateControls();
    EXPECT_TRUE(handle.m_enabled);
    EXPECT_FALSE(handle.m_shown);
}

TEST_F(ZRDlgControlContainerTest, ReadOnlyKeepsButtonsUsable)
{
    m_readOnly = true;
    auto& dialog = Build("<CONTROL TYPE='EDIT' PROPERTYNAME='A' VARTYPE='STRING'/>"
                         "<CONTROL TYPE='COMBOBOX' PROPERTYNAME='B'/>"
                         "<CONTROL TYPE='COLORBUTTON' PROPERTYNAME='C'/>"
                         "<CONTROL TYPE='BUTTON' PROPERTYNAME='D'>Go</CONTROL>");
    EXPECT_TRUE(dialog.Window("A").m_readOnly);
    EXPECT_FALSE(dialog.Window("B").m_enabled);
    EXPECT_TRUE(dialog.Window("C").m_enabled);
    EXPECT_TRUE(dialog.Window("D").m_enabled);
}

TEST_F(ZRDlgControlContainerTest, UnknownAttributesAreLoggedAndShownOnlyWhenDebugging)
{
    Build("<CONTROL TYPE='EDIT' PROPERTYNAME='A' COLOUR='red'/>");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_NE(std::string::npos, LogText().find("Unknown Attribute: COLOUR"));
    EXPECT_NE(std::string::npos, LogText().find("DynDialogCtrlContainer"));
    RegistryInfo().SetValue("Velmora\\Settings\\Browsers\\ObjectBrowser", "DebugForms", true);
    Build("<CONTROL TYPE='EDIT' PROPERTYNAME='A' COLOUR='red'/>");
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Unknown Attribute: COLOUR", Boxes()[0].text);
}

TEST_F(ZRDlgControlContainerTest, DatabaseListFollowsTheItemsAndLeavesTheFileAlone)
{
    const std::string copy = m_folder.File("woods.mdb");
    std::filesystem::copy_file(ZR_ACCESS_FIXTURES "/jet3-test.mdb", copy);
    const std::string before = Bytes(copy);
    auto& dialog = Build("<CONTROL TYPE='COMBOBOX' PROPERTYNAME='A' DBFILE='" + copy +
                         "' DBQUERY='SELECT A FROM Table1' DBFIELD='A'><ITEM>first</ITEM>"
                         "</CONTROL>");
    EXPECT_EQ((std::vector<std::string>{"first", "a", "abcdefg"}), dialog.Window("A").m_items);
    EXPECT_EQ(before, Bytes(copy));
    // The database program's own reading of the file gives the same rows.
    std::string exported;
    if (FILE* pipe = popen(("mdb-export '" + copy + "' Table1 2>/dev/null").c_str(), "r"))
    {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            exported.append(buffer, n);
        pclose(pipe);
    }
    if (!exported.empty())
    {
        EXPECT_NE(std::string::npos, exported.find("\n\"a\","));
        EXPECT_NE(std::string::npos, exported.find("\n\"abcdefg\","));
    }
}

TEST_F(ZRDlgControlContainerTest, FilesOutsideTheDialogsFoldersAndOtherStatementsAreRefused)
{
    zr::test::TempFolder elsewhere;
    const std::string outside = elsewhere.File("other.mdb");
    std::filesystem::copy_file(ZR_ACCESS_FIXTURES "/jet3-test.mdb", outside);
    std::filesystem::copy_file(ZR_ACCESS_FIXTURES "/jet3-test.mdb", m_folder.File("in.mdb"));
    auto& dialog = Build(
        "<CONTROL TYPE='COMBOBOX' PROPERTYNAME='A' DBFILE='" + outside +
        "' DBQUERY='SELECT A FROM Table1' DBFIELD='A'/>"
        "<CONTROL TYPE='COMBOBOX' PROPERTYNAME='B' DBFILE='" + m_folder.File("sub/../../x.mdb") +
        "' DBQUERY='SELECT A FROM Table1' DBFIELD='A'/>"
        "<CONTROL TYPE='COMBOBOX' PROPERTYNAME='C' DBFILE='" + m_folder.File("in.mdb") +
        "' DBQUERY='SELECT A FROM Table1; DELETE FROM Table1' DBFIELD='A'/>"
        "<CONTROL TYPE='COMBOBOX' PROPERTYNAME='D' DBFILE='" + m_folder.File("in.mdb") +
        "' DBQUERY='DELETE FROM Table1' DBFIELD='A'/>");
    for (const char* name : {"A", "B", "C", "D"})
        EXPECT_TRUE(dialog.Window(name).m_items.empty()) << name;
    EXPECT_NE(std::string::npos, LogText().find("Database file refused"));
    EXPECT_NE(std::string::npos, LogText().find("Database query refused"));
    EXPECT_EQ(nullptr, dialog.LoadResourceBitmap(outside.c_str(), false, false, false));
    EXPECT_EQ(nullptr, dialog.LoadResourceBitmap("../x.bmp", false, false, false));
    EXPECT_NE(std::string::npos, LogText().find("Picture file refused"));
}

TEST_F(ZRDlgControlContainerTest, LuaEventCodeFillsListsAndWritesProperties)
{
    zr::test::RegisterLuaInterpreter();
    m_properties.Add("Count", 1.0);
    auto& dialog = Build(
        "<CONTROL TYPE='COMBOBOX' PROPERTYNAME='Size' "
        "ONINITIALIZE=\"'Small=1;Medium=2;;Large'\"/>"
        "<CONTROL TYPE='EDIT' PROPERTYNAME='Count' "
        "ONVALUECHANGED='Properties.Twice = Properties.Count * 2'/>"
        "<CONTROL TYPE='BUTTON' PROPERTYNAME='Go' ONCLICK='Properties.Count = 9'>Go</CONTROL>",
        true);
    ZRDlgVisualProperty* size = dialog.Property("Size");
    ASSERT_EQ(3u, size->m_listValues.size());
    EXPECT_STREQ("Medium", size->m_listValues[1]->m_strLabel);
    EXPECT_STREQ("2", size->m_listValues[1]->m_strValue);
    EXPECT_STREQ("Large", size->m_listValues[2]->GetEffectiveValue());

    dialog.Window("Count").m_text = "4";
    ASSERT_TRUE(dialog.UpdatePropertyData(true));
    double twice = 0.0;
    EXPECT_TRUE(m_properties.Get("Twice", twice));
    EXPECT_DOUBLE_EQ(8.0, twice);

    dialog.HandleCommand(dialog.Property("Go")->m_nID);
    double count = 0.0;
    EXPECT_TRUE(m_properties.Get("Count", count));
    EXPECT_DOUBLE_EQ(9.0, count);
    EXPECT_EQ("9.00", dialog.Window("Count").m_text.substr(0, 4));
}

TEST_F(ZRDlgControlContainerTest, RadioGroupsTextsAndPictureButtons)
{
    m_properties.Add("Doors", long(2));
    m_properties.Add("Look", ZRString("P3"));
    auto& dialog = Build("<CONTROL TYPE='RADIOBUTTON' PROPERTYNAME='Doors'>"
                         "<ITEM VALUE='1'>One</ITEM><ITEM VALUE='2'>Two</ITEM></CONTROL>"
                         "<CONTROL TYPE='RADIOBUTTON' PROPERTYNAME='Empty'/>"
                         "<CONTROL TYPE='TEXT' PROPERTYNAME='Note'>A<ITEM>B</ITEM><ITEM>C</ITEM>"
                         "</CONTROL>"
                         "<CONTROL TYPE='PICTUREBUTTON' PROPERTYNAME='Look'>"
                         "<ITEM>P1</ITEM><ITEM>P2</ITEM><ITEM>P3</ITEM></CONTROL>");
    ZRDlgVisualProperty* doors = dialog.Property("Doors");
    EXPECT_EQ(1, doors->m_nRadioIndex);
    // The second button is a property of its own that follows the group's first.
    const auto& all = dialog.GetVisualProperties();
    const auto at = std::find(all.begin(), all.end(), doors);
    ASSERT_NE(all.end(), at + 1);
    EXPECT_EQ(ZRDlgVisualProperty::eRadioItem, at[1]->m_nKind);
    EXPECT_STREQ("Two", at[1]->m_strLabel);
    doors->m_nRadioIndex = 0;
    ASSERT_TRUE(dialog.UpdatePropertyData(true));
    long value = 0;
    EXPECT_TRUE(m_properties.Get("Doors", value));
    EXPECT_EQ(1, value);
    // A group without buttons makes no window.
    EXPECT_EQ(0u, dialog.Property("Empty")->m_nID);

    EXPECT_STREQ("AB\nC\n", dialog.Property("Note")->m_strLabel);

    ZRDlgVisualProperty* look = dialog.Property("Look");
    // The entry shown is a picture: the button has no text.
    EXPECT_EQ("", dialog.Window("Look").m_text);
    dialog.HandleButtonClick(look->m_nID);
    EXPECT_STREQ("P1", look->m_strValue);
    look->m_strValue = "P9";
    look->SetListPicture();
    EXPECT_EQ(std::string(ZRString(3518u).GetString()), dialog.Window("Look").m_text);
}

TEST_F(ZRDlgControlContainerTest, MultiSelectionPlaceholderKeepsNoValue)
{
    m_properties.Add("Name", ZRString("Shelf"));
    m_dialog = std::make_unique<zr::test::DlgTestContainer>(&m_properties);
    m_dialog->SetMultiSelect(true);
    const std::string path = m_folder.File("multi.xml");
    std::ofstream(path) << "<Controls><CONTROL TYPE='COMBOBOX' PROPERTYNAME='Wood' "
                           "VARTYPE='NUMBER'><ITEM VALUE='1'>Oak</ITEM></CONTROL>"
                           "<CONTROL TYPE='EDIT' VARTYPE='STRING' PROPERTYNAME='Name'/></Controls>";
    m_dialog->CreateDialogFromXML(path.c_str(), false);
    m_dialog->InitializeControls();
    const std::string placeholder = ZRString(3518u).GetString();
    EXPECT_EQ(placeholder, m_dialog->Window("Wood").m_text);
    m_dialog->Property("Name")->m_strValue = placeholder.c_str();
    ASSERT_TRUE(m_dialog->UpdatePropertyData(true));
    EXPECT_FALSE(m_properties.HasProperty("Wood"));
    EXPECT_FALSE(m_properties.HasProperty("Name"));
}

TEST_F(ZRDlgControlContainerTest, DatabaseBelowTheInstallationAndFailingQueries)
{
    zr::test::TempFolder installation;
    std::filesystem::copy_file(ZR_ACCESS_FIXTURES "/jet3-test.mdb", installation.File("woods.mdb"));
    RegistryInfo().SetValue("Common\\Installation", "Path", installation.Path().c_str());
    RegistryInfo().SetValue("Velmora\\Settings\\Browsers\\ObjectBrowser", "DebugForms", true);
    auto& dialog = Build("<CONTROL TYPE='COMBOBOX' PROPERTYNAME='A' DBFILE='.\\woods.mdb' "
                         "DBQUERY='SELECT A, B FROM Table1' DBFIELD='A' DBVALUEFIELD='B'/>"
                         "<CONTROL TYPE='COMBOBOX' PROPERTYNAME='B' DBFILE='.\\woods.mdb' "
                         "DBQUERY='SELECT A FROM Missing' DBFIELD='A'/>");
    ZRDlgVisualProperty* list = dialog.Property("A");
    ASSERT_EQ(2u, list->m_listValues.size());
    EXPECT_STREQ("hijklmnop", list->m_listValues[1]->m_strValue);
    EXPECT_TRUE(dialog.Property("B")->m_listValues.empty());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(0u, Boxes()[0].text.rfind("CDaoException: ", 0)) << Boxes()[0].text;
}
