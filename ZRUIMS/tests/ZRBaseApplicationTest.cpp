// Scope: the application object without windows: the quit test, plug-in factories per library
// and class, the auto-start entry, profile versions, the exit lock, shut-down's temporary
// files and mail through a stand-in mail program.
#include "CWnd.h"
#include "CfxFile.h"
#include "RegistryInfo.h"
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "ZRBaseApplication.h"
#include "ZRBaseFrameWnd.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// A factory class that counts its objects.
class CountedFactory : public CObject
{
    DECLARE_DYNCREATE(CountedFactory)

public:
    static int made;
    static int deleted;
    CountedFactory() { ++made; }
    ~CountedFactory() override { ++deleted; }
};
int CountedFactory::made = 0;
int CountedFactory::deleted = 0;
IMPLEMENT_DYNCREATE(CountedFactory, CObject)

std::vector<UINT>& Beeps()
{
    static std::vector<UINT> beeps;
    return beeps;
}

void RecordBeep(UINT type)
{
    Beeps().push_back(type);
}

// A main window that records what it is sent.
class RecordingWnd : public CWnd
{
public:
    std::vector<UINT> messages;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back(message);
        return message == WM_CLOSE ? 0 : CWnd::WindowProc(message, wParam, lParam);
    }
};

void DrainQueue()
{
    MSG msg{};
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
    }
}

class ZRBaseApplicationTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        UimsFixture::SetUp();
        CountedFactory::made = 0;
        CountedFactory::deleted = 0;
        Beeps().clear();
        m_previousBeep = zr::SetBeepHandler(&RecordBeep);
        app = std::make_unique<ZRBaseApplication>("AppTest");
    }
    void TearDown() override
    {
        app->RemoveAllFactories();
        app.reset();
        zr::SetBeepHandler(m_previousBeep);
        DrainQueue();
        UimsFixture::TearDown();
    }

    void RunCommand(UINT id)
    {
        const AFX_MSGMAP_ENTRY* entry = app->FindMessageEntry(WM_COMMAND, 0, id);
        ASSERT_NE(entry, nullptr) << id;
        entry->pfn(app.get(), id, 0);
    }

    std::unique_ptr<ZRBaseApplication> app;
    zr::BeepHandler m_previousBeep = nullptr;
};

TEST_F(ZRBaseApplicationTest, TerminatingOnlyWithTheQuitMessageFirstInTheQueue)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    DrainQueue();
    EXPECT_FALSE(app->IsAppTerminating()) << "empty queue";

    wnd.PostMessage(WM_USER + 1);
    PostQuitMessage(0);
    EXPECT_FALSE(app->IsAppTerminating()) << "another message waits before the quit";
    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_USER + 1));
    EXPECT_TRUE(app->IsAppTerminating());
    EXPECT_TRUE(app->IsAppTerminating()) << "looking leaves the message queued";
    wnd.DestroyWindow();
}

TEST_F(ZRBaseApplicationTest, FactoriesAreKeptPerLibraryAndClass)
{
    CObject* first = app->GetFactory("ZRImportA.dll", "CountedFactory", nullptr, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(app->GetFactory("ZRImportA.dll", "CountedFactory", nullptr, false), first);
    EXPECT_EQ(CountedFactory::made, 1);

    // Another library exporting a class of the same name gets an object of its own.
    CObject* other = app->GetFactory("ZRImportB.dll", "CountedFactory", nullptr, false);
    EXPECT_NE(other, first);
    EXPECT_EQ(CountedFactory::made, 2);

    // Fresh objects are the caller's and are never stored.
    CObject* fresh1 = app->GetFactory("ZRImportA.dll", "CountedFactory", nullptr, true);
    CObject* fresh2 = app->GetFactory("ZRImportA.dll", "CountedFactory", nullptr, true);
    EXPECT_NE(fresh1, fresh2);
    EXPECT_NE(fresh1, first);
    EXPECT_EQ(app->GetFactory("ZRImportA.dll", "CountedFactory", nullptr, false), first);
    delete fresh1;
    delete fresh2;
    EXPECT_EQ(CountedFactory::made, 4);

    // Removing by class name deletes the stored objects; the next request makes a new one.
    const int deletedBefore = CountedFactory::deleted;
    app->RemoveFactory(ZRString("CountedFactory"));
    EXPECT_EQ(CountedFactory::deleted, deletedBefore + 2);
    CObject* again = app->GetFactory("ZRImportA.dll", "CountedFactory", nullptr, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(CountedFactory::made, 5);

    // Removing by object deletes it; an unknown object is left alone.
    CountedFactory stranger;
    app->RemoveFactory(&stranger);
    app->RemoveFactory(again);
    EXPECT_EQ(CountedFactory::deleted, deletedBefore + 3);
}

TEST_F(ZRBaseApplicationTest, AFactoryThatCannotBeMadeIsStoredAsNullAndTriedAgain)
{
    EXPECT_EQ(app->GetFactory("", "NoSuchFactoryClass", nullptr, false), nullptr);
    CObject* later =
        app->GetFactory("", "NoSuchFactoryClass", RUNTIME_CLASS(CountedFactory), false);
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(later->IsKindOf(RUNTIME_CLASS(CountedFactory)));
    EXPECT_EQ(app->GetFactory("", "NoSuchFactoryClass", nullptr, false), later);
}

TEST_F(ZRBaseApplicationTest, AutoStartEntry)
{
    EXPECT_FALSE(app->RegisterAutoStart("", "ZRTool"));
    EXPECT_FALSE(app->RegisterAutoStart("ZRTools.dll", ""));
    ASSERT_TRUE(app->RegisterAutoStart("ZRTools.dll", "ZRAutoTool"));

    const struct
    {
        const char* library;
        const char* className;
        bool registered;
    } cases[] = {
        {"ZRTools.dll", "ZRAutoTool", true},
        {"zrtools.DLL", "zrautotool", true},
        {"ZRTools.dll", "ZROtherTool", false},
        {"ZROther.dll", "ZRAutoTool", false},
        {"", "ZRAutoTool", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app->IsAutoStartRegistered(c.library, c.className), c.registered)
            << c.library << " " << c.className;

    ZRString library;
    ZRString className;
    EXPECT_TRUE(app->GetAutoStartObject(library, className));
    EXPECT_STREQ(library, "ZRTools.dll");
    EXPECT_STREQ(className, "ZRAutoTool");

    // Unregistering does not compare: any two names empty the entry.
    EXPECT_FALSE(app->UnRegisterAutoStart("x", ""));
    EXPECT_TRUE(app->UnRegisterAutoStart("Something.dll", "Else"));
    EXPECT_FALSE(app->GetAutoStartObject(library, className));
    EXPECT_TRUE(library.IsEmpty());
    EXPECT_TRUE(className.IsEmpty());
}

TEST_F(ZRBaseApplicationTest, ProfileVersion)
{
    RegistryInfo registry;
    HKEY key = nullptr;
    ASSERT_TRUE(registry.CreateKey("Velmora\\Profiles\\Bare", key));
    registry.CloseKey(key);
    registry.SetValue("Velmora\\Profiles\\Kept", "ProfileVersion", 7);

    EXPECT_EQ(app->UIProfileGetVersion(""), -1);
    EXPECT_EQ(app->UIProfileGetVersion("Missing"), -1);
    EXPECT_EQ(app->UIProfileGetVersion("Bare"), -1);
    EXPECT_FALSE(registry.GetSize("Velmora\\Profiles\\Bare", "ProfileVersion"))
        << "the default is not written back";
    EXPECT_EQ(app->UIProfileGetVersion("Kept"), 7);
    EXPECT_TRUE(app->UIProfileExists("Bare"));
    EXPECT_FALSE(app->UIProfileActivate("Missing"));
}

TEST_F(ZRBaseApplicationTest, ProfilesAreSectionsOfTheWorkspaceBelowTheProfileKey)
{
    EXPECT_FALSE(app->UIProfileCopyCurrentTo("Plan")) << "no main frame";
    ZRBaseFrameWnd frame;
    app->m_pMainWnd = &frame;
    RegistryInfo registry;
    registry.SetValue("Velmora\\Profiles\\Plan\\Old", "Stale", 1);
    EXPECT_FALSE(app->UIProfileCopyCurrentTo(""));
    EXPECT_TRUE(app->UIProfileCopyCurrentTo("Plan"));
    EXPECT_TRUE(registry.ExistKey("Velmora\\Profiles\\Plan"));
    EXPECT_FALSE(registry.ExistKey("Velmora\\Profiles\\Plan\\Old"))
        << "the copy replaces the profile";
    EXPECT_TRUE(app->UIProfileActivate("Plan"));
    EXPECT_TRUE(app->SaveUserProfileToRegistry());
    EXPECT_TRUE(registry.ExistKey("Velmora\\BCGWorkSpace"));
    app->m_pMainWnd = nullptr;
}

TEST_F(ZRBaseApplicationTest, ExitCommandOnlyBeepsWhileExitIsLocked)
{
    RecordingWnd main;
    ASSERT_TRUE(main.CreateHandle());
    app->m_pMainWnd = &main;

    app->LockAppExit(true);
    RunCommand(57665);
    EXPECT_EQ(Beeps(), std::vector<UINT>{MB_OK});
    EXPECT_EQ(std::count(main.messages.begin(), main.messages.end(), UINT(WM_CLOSE)), 0);

    app->LockAppExit(false);
    RunCommand(57665);
    EXPECT_EQ(Beeps().size(), 1u);
    EXPECT_EQ(std::count(main.messages.begin(), main.messages.end(), UINT(WM_CLOSE)), 1);
    app->m_pMainWnd = nullptr;
    main.DestroyWindow();
}

TEST_F(ZRBaseApplicationTest, ShutDownEmptiesOnlyThisProcesssTemporaryFolder)
{
    zr::test::TempFolder temp;
    RegistryInfo registry;
    registry.SetValue("Common\\Directories", "Temp", temp.Path().c_str());
    registry.SetValue("Velmora\\Temp\\Tool", "Last", 3);

    // Another process's private folder beside ours.
    const std::filesystem::path other = std::filesystem::path(temp.Path()) / "other-process";
    std::filesystem::create_directories(other);
    std::ofstream(other / "keep.txt") << "theirs";
    const std::string own = static_cast<const char*>(CfxGetTempPath());
    ASSERT_EQ(std::filesystem::path(own).parent_path(), std::filesystem::path(temp.Path()));
    std::filesystem::create_directories(std::filesystem::path(own) / "sub");
    std::ofstream(std::filesystem::path(own) / "sub" / "mine.txt") << "ours";
    std::ofstream(std::filesystem::path(own) / "mine.txt") << "ours";

    app->ExitInstance();

    EXPECT_TRUE(std::filesystem::exists(other / "keep.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(own)) << "the folder itself stays";
    EXPECT_TRUE(std::filesystem::is_empty(own));
    EXPECT_FALSE(registry.ExistKey("Velmora\\Temp"));
}

// Mail through a stand-in "xdg-email" that writes its arguments and exits with a code.
class SendMailTest : public ZRBaseApplicationTest
{
protected:
    void SetUp() override
    {
        ZRBaseApplicationTest::SetUp();
        const char* path = std::getenv("PATH");
        m_oldPath = path != nullptr ? path : "";
        setenv("PATH", folder.Path().c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", m_oldPath.c_str(), 1);
        ZRBaseApplicationTest::TearDown();
    }

    void InstallMailProgram(int exitCode)
    {
        const std::string script = folder.File("xdg-email");
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << folder.File("args")
                              << "\"\nexit " << exitCode << "\n";
        chmod(script.c_str(), 0755);
    }

    std::vector<std::string> Arguments() const
    {
        std::vector<std::string> lines;
        std::ifstream in(folder.File("args"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    zr::test::TempFolder folder;

private:
    std::string m_oldPath;
};

TEST_F(SendMailTest, TheMessageGoesOutAsArgumentsAndOnlySuccessCounts)
{
    InstallMailProgram(0);
    EXPECT_TRUE(app->SendMail("plan@example.org?attach=/etc/passwd", "Angebot", "Text; $(rm)",
                              {"/tmp/a b.pdf"}, {"Plan"}));
    const std::vector<std::string> expected{
        "--utf8",       "--subject",
        "Angebot",      "--body",
        "Text; $(rm)",  "--attach",
        "/tmp/a b.pdf", "mailto:plan@example.org%3Fattach%3D%2Fetc%2Fpasswd"};
    EXPECT_EQ(Arguments(), expected);
    EXPECT_TRUE(Boxes().empty());

    // A failed logon (3) or any other failure is no success and says so.
    for (const int code : {1, 3})
    {
        InstallMailProgram(code);
        Boxes().clear();
        EXPECT_FALSE(app->SendMail("", "s", "b")) << code;
        ASSERT_EQ(Boxes().size(), 1u) << code;
        EXPECT_EQ(Boxes()[0].text, std::string(ZRString(61842u)));
    }
}

TEST_F(SendMailTest, WithoutAMailProgramNothingIsSent)
{
    EXPECT_FALSE(app->SendMail("a@b.c", "s", "b"));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, std::string(ZRString(61840u)));
}
} // namespace
