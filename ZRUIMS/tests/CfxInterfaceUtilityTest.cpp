// Scope: the interface utility functions without windows: trailing zeros of number texts, the
// e-mail check against the regular expression it stands for, the help in help mode 1 and from
// the help folder, sounds, text resources and command labels, the folder choice, the internet
// check against the local test server and a closed port, and the frames of the growing outline.
#include "CfxInterfaceUtility.h"

#include "CString.h"
#include "LocalHttpServer.h"
#include "RegistryInfo.h"
#include "UimsTestFixture.h"
#include "WinModules.h"
#include "ZRFileSystem.h"
#include "ZRInterfaceServices.h"
#include "ZRResourceTable.h"
#include "ZRString.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace
{
const unsigned char kWave[] = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
const char kText[] = "Erste Zeile\nZweite Zeile\0danach nichts mehr";
const zr::BinaryResource kResources[] = {
    {"WAVE", 64501, kWave, sizeof kWave},
    {"TEXTFILE", 64502, reinterpret_cast<const unsigned char*>(kText), sizeof kText - 1}};
const zr::BinaryResourceRegistration g_resources("ZRUIMSTests", kResources, 2);
const zr::StringResource kStrings[] = {{64510, "Status\n&Kurz"},
                                       {64511, "Ohne Zeilenumbruch"},
                                       {64512, "Lang\nMi&t&te\nRest"},
                                       {64513, "Ordner wählen"}};
const zr::StringTableRegistration g_strings("ZRUIMSTests", kStrings, 4);

// Writes down what the functions ask of the desktop and answers as told.
class RecordingServices : public zr::InterfaceServices
{
public:
    std::vector<std::string> pages;
    std::vector<std::vector<unsigned char>> sounds;
    std::vector<std::string> folderRequests;
    bool answer = true;
    std::string folder = "/home/planer/Projekte";

    bool OpenHelpPage(const std::string& path) override
    {
        pages.push_back(path);
        return answer;
    }
    bool PlayWave(const unsigned char* data, std::size_t size) override
    {
        sounds.emplace_back(data, data + size);
        return answer;
    }
    bool ChooseFolder(const std::string& title, const std::string& start, bool newFolderButton,
                      CWnd*, std::string& chosen) override
    {
        folderRequests.push_back(title + "|" + start + "|" + (newFolderButton ? "new" : "-"));
        chosen = folder;
        return answer;
    }
};

class CfxInterfaceUtilityTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        previous = zr::InterfaceServices::Install(&services);
    }
    void TearDown() override
    {
        zr::InterfaceServices::Install(previous);
        zr::test::UimsFixture::TearDown();
    }

    RecordingServices services;
    zr::InterfaceServices* previous = nullptr;
};

TEST(CfxInterfaceUtility, RemovesTrailingZerosAfterThePointOnly)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {{"12.500", "12.5"},  {"3.000", "3"}, {"1200", "1200"}, {"0.050", "0.05"},
                 {"-0.000000", "-0"}, {"", ""},       {"100.", "100"},  {"2.500000", "2.5"},
                 {"10.0", "10"},      {"10", "10"}};
    for (const auto& c : cases)
    {
        ZRString text(c.in);
        CfxRemoveTrailingZeros(text);
        EXPECT_STREQ(c.out, text) << c.in;
    }
}

// The expression the check stands for, as the standard library's engine matches it.
bool ByExpression(const std::string& text)
{
    static const std::regex pattern(
        "^[_a-z0-9-]+(\\.[_a-z0-9-]+)*@[a-z0-9-]+(\\.[a-z0-9-]+)*(\\.[a-z]{2,4})$");
    return !text.empty() && std::regex_match(text, pattern);
}

TEST(CfxInterfaceUtility, EmailCheckAgreesWithTheExpression)
{
    const struct
    {
        const char* address;
        bool valid;
    } cases[] = {{"anna.berg@beispiel.de", true},
                 {"a.b.c_d@mail.example.com", true},
                 {"info@mein-shop.de", true},
                 {"x-y@a-b.c-d.info", true},
                 {"Anna@beispiel.de", false},
                 {"anna@beispielde", false},
                 {"anna@beispiel.abcde", false},
                 {"anna@beispiel.d", false},
                 {"anna..berg@beispiel.de", false},
                 {".anna@beispiel.de", false},
                 {"anna@.beispiel.de", false},
                 {"anna@beispiel.de.", false},
                 {"anna@@beispiel.de", false},
                 {"anna@beispiel.d3", false},
                 {"@beispiel.de", false},
                 {"", false},
                 {"anna berg@beispiel.de", false},
                 {"anna@bei@spiel.de", false},
                 {"m\xc3\xbcller@beispiel.de", false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CfxCheckForValidEmailAdress(ZRString(c.address)), c.valid) << c.address;
        EXPECT_EQ(ByExpression(c.address), c.valid) << c.address;
    }
    // Random texts over the characters that matter.
    const char alphabet[] = "ab9_-.@Z";
    std::mt19937 random(9162);
    std::uniform_int_distribution<int> pick(0, int(sizeof alphabet) - 2);
    std::uniform_int_distribution<int> length(0, 12);
    for (int i = 0; i < 20000; ++i)
    {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        ASSERT_EQ(CfxCheckForValidEmailAdress(ZRString(text.c_str())), ByExpression(text)) << text;
    }
    // A very long address costs no recursion.
    const std::string huge = std::string(300000, 'a') + "@" + std::string(300000, 'b') + ".de";
    EXPECT_TRUE(CfxCheckForValidEmailAdress(ZRString(huge.c_str())));
}

TEST_F(CfxInterfaceUtilityTest, HelpModeOneShowsTheRequestInsteadOfTheHelp)
{
    RegistryInfo registry;
    ASSERT_TRUE(registry.SetValue("Velmora\\Settings", "HelpMode", 1));
    EXPECT_EQ(CfxHtmlHelp(nullptr, nullptr, 15, 0x10000 + 33354), nullptr);
    std::filesystem::path program(zr::ProgramPath());
    program.replace_extension(".CHM");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text,
              "HelpMode:\nFile: " + program.string() + "\nCommand: 15\nID: 0x1824A");
    EXPECT_TRUE(services.pages.empty());

    // With a file: the file beside the program.
    EXPECT_EQ(CfxHtmlHelp(nullptr, "ZRWall8.chm", 0, 0), nullptr);
    EXPECT_EQ(Boxes()[1].text,
              "HelpMode:\nFile: " + zr::ProgramFolder() + "/ZRWall8.chm\nCommand: 0\nID: 0x0");
}

TEST_F(CfxInterfaceUtilityTest, HelpOpensTheContextPageOfTheHelpFolderAndLogsAMissingOne)
{
    // A help file named relative to the program's folder, so that its help folder lies in the
    // test's own folder.
    zr::test::TempFolder temp;
    const std::string file =
        std::filesystem::relative(std::filesystem::path(temp.Path()) / "ZRUimsTestHelp.chm",
                                  zr::ProgramFolder())
            .string();
    int mode = -1;
    EXPECT_EQ(CfxHtmlHelp(nullptr, file.c_str(), 15, 65543), nullptr);
    // The mode was missing: it is written back with 0.
    RegistryInfo registry;
    EXPECT_TRUE(registry.GetValue("Velmora\\Settings", "HelpMode", mode, -1, false));
    EXPECT_EQ(mode, 0);
    EXPECT_TRUE(services.pages.empty());
    EXPECT_NE(LogText().find("ZRUimsTestHelp/65543.html"), std::string::npos) << LogText();
    EXPECT_TRUE(Boxes().empty());

    const std::filesystem::path folder =
        std::filesystem::path(temp.Path()) / "Help" / "ZRUimsTestHelp";
    std::filesystem::create_directories(folder);
    for (const char* page : {"65543.html", "index.html"})
        std::ofstream(folder / page) << "<html></html>";
    EXPECT_EQ(CfxHtmlHelp(nullptr, file.c_str(), 15, 65543), nullptr);
    EXPECT_EQ(CfxHtmlHelp(nullptr, (file.substr(0, file.size() - 3) + "CHM").c_str(), 0, 0),
              nullptr);
    ASSERT_EQ(services.pages.size(), 2u);
    EXPECT_TRUE(std::filesystem::equivalent(services.pages[0], folder / "65543.html"));
    EXPECT_TRUE(std::filesystem::equivalent(services.pages[1], folder / "index.html"));
    EXPECT_EQ(zr::HelpPagePath("/opt/Orsental/Orsental.CHM", 15, 0x20000 + 2866),
              "/opt/Orsental/Help/Orsental/133938.html");
}

TEST_F(CfxInterfaceUtilityTest, SoundsPlayTheWaveResourceUnlessSwitchedOff)
{
    EXPECT_TRUE(CfxPlaySound(64501));
    ASSERT_EQ(services.sounds.size(), 1u);
    EXPECT_EQ(services.sounds[0], std::vector<unsigned char>(kWave, kWave + sizeof kWave));
    bool enabled = false;
    RegistryInfo registry;
    EXPECT_TRUE(
        registry.GetValue("Velmora\\Settings\\Sounds", "EnableSounds", enabled, false, false));
    EXPECT_TRUE(enabled);
    // A player that cannot start, and a missing resource.
    services.answer = false;
    EXPECT_FALSE(CfxPlaySound(64501));
    services.answer = true;
    EXPECT_FALSE(CfxPlaySound(64599));

    ASSERT_TRUE(registry.SetValue("Velmora\\Settings\\Sounds", "EnableSounds", false));
    services.sounds.clear();
    EXPECT_TRUE(CfxPlaySound(64501));
    EXPECT_TRUE(CfxPlaySound(64599));
    EXPECT_TRUE(services.sounds.empty());
}

TEST_F(CfxInterfaceUtilityTest, TextResourcesAndCommandLabels)
{
    ZRString text("alt");
    ASSERT_TRUE(CfxLoadTextResource(64502, text));
    EXPECT_STREQ(text, "Erste Zeile\nZweite Zeile");
    text = "alt";
    EXPECT_FALSE(CfxLoadTextResource(64599, text));
    EXPECT_STREQ(text, "alt");

    const struct
    {
        unsigned id;
        const char* label;
    } labels[] = {{64510, "Kurz"}, {64511, ""}, {64512, "Mitte"}, {64599, ""}};
    for (const auto& c : labels)
        EXPECT_STREQ(CfxLoadCommandLabel(c.id), c.label) << c.id;
    EXPECT_STREQ(CfxGetLanguageCode(), "de");
}

TEST_F(CfxInterfaceUtilityTest, FolderChoiceStartsAtTheFolderOrTheRootAndKeepsItOnCancel)
{
    ZRString folder("/home/planer/Alt/");
    EXPECT_TRUE(CfxBrowserForFolder(folder, 64513, true, "/home", nullptr));
    EXPECT_STREQ(folder, "/home/planer/Projekte");
    folder.Empty();
    EXPECT_TRUE(CfxBrowserForFolder(folder, 64513, false, "C:\\Projekte\\", nullptr));
    EXPECT_EQ(services.folderRequests,
              (std::vector<std::string>{"Ordner wählen|/home/planer/Alt|new",
                                        "Ordner wählen|C:\\Projekte|-"}));
    services.answer = false;
    folder = "/srv";
    EXPECT_FALSE(CfxBrowserForFolder(folder, 64513, false, nullptr, nullptr));
    EXPECT_STREQ(folder, "/srv");
}

TEST_F(CfxInterfaceUtilityTest, InternetCheckAnswersForTheTestServerAndNotForAClosedPort)
{
    std::string agent;
    int closedPort = 0;
    {
        zr::test::LocalHttpServer server{[&](const zr::test::HttpRequest& request)
                                         {
                                             agent = request.Header("User-Agent");
                                             return std::string("Hallo");
                                         }};
        const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/check";
        EXPECT_TRUE(CfxIsInternetAvailable(ZRString(url.c_str())));
        closedPort = server.Port();
    }
    EXPECT_EQ(agent, "InternetCheck");
    const auto start = std::chrono::steady_clock::now();
    const std::string closed = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    EXPECT_FALSE(CfxIsInternetAvailable(ZRString(closed.c_str())));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    // Only web addresses are tried.
    EXPECT_FALSE(CfxIsInternetAvailable(ZRString("file:///etc/hostname")));
    EXPECT_FALSE(CfxIsInternetAvailable(ZRString("")));
}

TEST(CfxInterfaceUtility, GrowingOutlineRunsFortyFramesShortOfTheTarget)
{
    const CRect from(0, 0, 10, 10);
    const CRect to(100, 50, 410, 250);
    EXPECT_EQ(zr::AnimateResizeFrame(from, to, 0), from);
    EXPECT_EQ(zr::AnimateResizeFrame(from, to, 20), CRect(50, 25, 210, 130));
    // 39/40 of the way, cut to whole pixels: the target itself is never drawn.
    EXPECT_EQ(zr::AnimateResizeFrame(from, to, 39), CRect(97, 48, 400, 244));
    EXPECT_EQ(zr::AnimateResizeFrame(to, from, 39), CRect(2, 1, 20, 16));
}
} // namespace
