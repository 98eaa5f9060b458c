// Scope: the file dialogs under Xvfb, the native chooser driven through its wx interface -
// remembered folders and file types per directory key (and none without one), completed
// export names with the overwrite question, and the options dialog's chooser really shown.
#include "RegistryInfo.h"
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "Gui/ZRExportFileDialog.h"
#include "Gui/ZRFileDialog.h"
#include "Gui/ZROptionsFileDialog.h"

#include <wx/filedlg.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace
{
const auto* const g_fileDialogWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr const char* kImages = "Bitmap|*.bmp|JPEG|*.jpg|";

// What the user does in the chooser, one answer per showing: the path accepted (empty:
// Cancel) and the type chosen (-1: as shown).
struct Choice
{
    std::string path;
    int type = -1;
};

// A dialog whose chooser is answered by the script instead of a user.
template <class Dialog> class Scripted : public Dialog
{
public:
    using Dialog::Dialog;
    std::vector<Choice> choices;
    int shown = 0;
    std::string shownFolder;
    std::string shownName;
    int shownType = -1;

protected:
    int RunChooser(wxFileDialog&, CFileDialog::ChooserState& state) override
    {
        shownFolder = state.folder.GetString();
        shownName = state.fileName.GetString();
        shownType = state.filterIndex;
        if (shown >= int(choices.size()))
            return wxID_CANCEL;
        const Choice& choice = choices[size_t(shown++)];
        if (choice.path.empty())
            return wxID_CANCEL;
        state.paths = {CString(choice.path.c_str())};
        if (choice.type >= 0)
            state.filterIndex = choice.type;
        return wxID_OK;
    }
};

class ZRFileDialogTest : public zr::test::UimsFixture
{
protected:
    static std::string Setting(const char* key, const char* name)
    {
        CString text;
        if (!RegistryInfo().GetValue(key, name, text, "", false))
            return "<missing>";
        return text.GetString();
    }
    static int Type(const char* name)
    {
        unsigned long value = 99;
        RegistryInfo().GetValue("Velmora\\Settings\\Dialogs", name, value, 99ul, false);
        return int(value);
    }
    std::string Folder() const { return m_files.Path(); }

private:
    zr::test::TempFolder m_files;
};
} // namespace

TEST_F(ZRFileDialogTest, InitialFoldersAreCutAtTheLastSeparator)
{
    struct Case
    {
        const char* path;
        const char* remembered;
    };
    const Case cases[] = {
        {"C:\\Data\\Plans\\", "C:\\Data\\Plans"},
        {"C:\\Data\\Plans", "C:\\Data"},
        {"/data/plans/", "/data/plans"},
        {"/data/plans", "/data"},
    };
    for (const Case& c : cases)
    {
        ZRFileDialog dialog(TRUE, "Plans", "Pläne", nullptr);
        dialog.SetInitialDir(c.path);
        EXPECT_EQ(Setting("Common\\Directories", "Plans"), c.remembered) << c.path;
    }
    // A path without a separator is kept but not written.
    RegistryInfo().DeleteValue("Common\\Directories", "Plans");
    ZRFileDialog dialog(TRUE, "Plans", "Pläne", nullptr);
    dialog.SetInitialDir("plans");
    EXPECT_EQ(Setting("Common\\Directories", "Plans"), "<missing>");
}

TEST_F(ZRFileDialogTest, TheChosenFolderAndTypeAreRememberedAndShownNextTime)
{
    const std::string folder = Folder() + "/Pläne";
    Scripted<ZRFileDialog> first(TRUE, "Plans", "Pläne", nullptr, nullptr,
                                 OFN_HIDEREADONLY, kImages);
    first.choices = {{folder + "/room.jpg", 0}};
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(std::string(first.GetPathName().GetString()), folder + "/room.jpg");
    EXPECT_EQ(Setting("Common\\Directories", "Plans"), folder);
    // The extension chose the type, whatever the chooser showed.
    EXPECT_EQ(Type("PlansFilter"), 2);

    std::filesystem::create_directories(folder);
    Scripted<ZRFileDialog> second(TRUE, "Plans", "Pläne", nullptr, nullptr,
                                  OFN_HIDEREADONLY, kImages);
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    EXPECT_EQ(second.shownFolder, folder);
    EXPECT_EQ(second.shownType, 1);
}

TEST_F(ZRFileDialogTest, ADialogWithoutKeyRemembersOnlyTheSharedType)
{
    RegistryInfo().SetValue("Velmora\\Settings\\Dialogs", "Filter", 2ul);
    Scripted<ZRFileDialog> dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, kImages);
    dialog.choices = {{Folder() + "/a/b.bmp", -1}};
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.shownType, 1);
    // No folder and no rectangle were written, under any name (the logs' folder is the
    // fixture's).
    for (const char* key : {"Common\\Directories", "Velmora\\Settings\\Dialogs"})
    {
        int position = 0;
        CString name, text;
        while (RegistryInfo().GetNextStringValue(key, position, name, text))
            if (name != "LogsMainRoot")
                ADD_FAILURE() << "written: " << name.GetString();
    }
    // Nothing is stored after IDOK without a key.
    EXPECT_EQ(Type("Filter"), 2);
}

TEST_F(ZRFileDialogTest, AnExtensionOfTwoPatternsLeavesTheType)
{
    RegistryInfo().SetValue("Velmora\\Settings\\Dialogs", "DxfFilter", 2ul);
    Scripted<ZRFileDialog> dialog(TRUE, "Dxf", nullptr, nullptr, nullptr, OFN_HIDEREADONLY,
                                  "Plan|*.dxf|Old plan|*.dxf|");
    dialog.choices = {{Folder() + "/plan.dxf", -1}};
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Type("DxfFilter"), 2);

    // Presetting the type stores it at once.
    dialog.SetInitialFilterIdx(1);
    EXPECT_EQ(Type("DxfFilter"), 1);

    // A stored type beyond the filter's pairs shows the first.
    RegistryInfo().SetValue("Velmora\\Settings\\Dialogs", "DxfFilter", 7ul);
    dialog.choices.clear();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.shownType, 0);
}

TEST_F(ZRFileDialogTest, ExportNamesAreCompletedFromTheChosenType)
{
    RegistryInfo().SetValue("Velmora\\Settings\\Dialogs", "ViewFilter", 2ul);
    const std::string view = Folder() + "/view";
    Scripted<ZRExportFileDialog> completed("View", "Ansicht speichern", kImages);
    completed.choices = {{view, -1}};
    ASSERT_EQ(completed.DoModal(), IDOK);
    EXPECT_EQ(std::string(completed.FileName().GetString()), view + ".jpg");
    EXPECT_EQ(completed.GetFilterIndex(), 2u);

    Scripted<ZRExportFileDialog> typed("View", "Ansicht speichern", kImages);
    typed.choices = {{view + ".bmp", 1}};
    ASSERT_EQ(typed.DoModal(), IDOK);
    EXPECT_EQ(std::string(typed.FileName().GetString()), view + ".bmp");
    EXPECT_EQ(typed.GetFilterIndex(), 1u);
    EXPECT_EQ(Type("ViewFilter"), 1);
    EXPECT_TRUE(Boxes().empty());

    EXPECT_EQ(std::string(typed.GetExtensionFromIndex(2).GetString()), "*.jpg");
    EXPECT_EQ(typed.GetIndexFromExtension("BMP"), 1);
    EXPECT_EQ(typed.GetIndexFromExtension("png"), -1);
}

TEST_F(ZRFileDialogTest, OverwritingAnExistingFileIsAskedFirst)
{
    const std::string existing = Folder() + "/view.jpg";
    std::ofstream(existing) << "picture";
    RegistryInfo().SetValue("Velmora\\Settings\\Dialogs", "ViewFilter", 2ul);

    Answer() = IDNO;
    Scripted<ZRExportFileDialog> refused("View", "Ansicht speichern", kImages);
    refused.choices = {{Folder() + "/view", -1}, {}};
    EXPECT_EQ(refused.DoModal(), IDCANCEL);
    // No kept the dialog open: the chooser came again with the completed name.
    EXPECT_EQ(refused.shown, 2);
    EXPECT_EQ(refused.shownName, "view.jpg");
    EXPECT_EQ(refused.shownFolder, Folder());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find(existing), std::string::npos);
    EXPECT_EQ(Boxes()[0].type & 0xF, MB_YESNO);

    Answer() = IDYES;
    Scripted<ZRExportFileDialog> accepted("View", "Ansicht speichern", kImages);
    accepted.choices = {{existing, -1}};
    EXPECT_EQ(accepted.DoModal(), IDOK);
    EXPECT_EQ(accepted.shown, 1);
    EXPECT_EQ(Boxes().size(), 2u);
}

namespace
{
// An options dialog shown for real: its chooser is closed as soon as it is up.
class ClosingOptionsDialog : public ZROptionsFileDialog
{
public:
    using ZROptionsFileDialog::ZROptionsFileDialog;
    bool initDone = false;

protected:
    void OnInitDone() override
    {
        ZROptionsFileDialog::OnInitDone();
        initDone = true;
        wxFileDialog* chooser = GetFileDialog();
        wxTheApp->CallAfter([chooser] { chooser->EndModal(wxID_CANCEL); });
    }
};
} // namespace

TEST_F(ZRFileDialogTest, TheOptionsDialogShowsTheNativeChooserWithItsButton)
{
    ClosingOptionsDialog dialog(TRUE, "Options", "Öffnen", nullptr, nullptr, OFN_HIDEREADONLY,
                                kImages);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.initDone);
    EXPECT_EQ(dialog.GetTemplateId(), ZRFileDialog::kStandardTemplate);
    // The folder setting was written back on reading, empty.
    EXPECT_EQ(Setting("Common\\Directories", "Options"), "");
    // A rectangle is kept only as the toolkit reported it; a chooser closed at once has none.
    const std::string rect = Setting("Velmora\\Settings\\Dialogs", "Options");
    EXPECT_TRUE(rect == "<missing>" || rect.find(";20;20") == std::string::npos) << rect;
}

TEST_F(ZRFileDialogTest, ANameWithoutExtensionTakesTheDefaultOne)
{
    Scripted<ZRFileDialog> dialog(FALSE, "Plans", nullptr, "dxf");
    dialog.choices = {{Folder() + "/Erdgeschoss", -1}};
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetPathName().GetString()), Folder() + "/Erdgeschoss.dxf");
    EXPECT_EQ(std::string(dialog.GetFileName().GetString()), "Erdgeschoss.dxf");
    EXPECT_EQ(std::string(dialog.GetFileTitle().GetString()), "Erdgeschoss");
    EXPECT_EQ(std::string(dialog.GetFileExt().GetString()), "dxf");
    EXPECT_EQ(std::string(dialog.GetFolderPath().GetString()), Folder());
}
