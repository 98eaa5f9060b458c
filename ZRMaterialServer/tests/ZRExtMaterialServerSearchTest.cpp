// ZRExtMaterialServer's search by words over the name table (prefixes, suffixes, wildcards,
// spelt-out umlauts, slices) with a cross-check of the wildcard match against the C library's
// fnmatch, and the history of recently used materials in the settings.
#include "COleDateTime.h"
#include "MaterialTestSupport.h"
#include "RegistryInfo.h"
#include "ZRColor.h"
#include "ZRExtMaterialServer.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRParFileManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fnmatch.h>
#include <memory>
#include <random>
#include <set>

using namespace zr::test;

namespace
{
const char* const kHistoryKey = "Velmora\\Settings\\Browsers\\MaterialBrowser\\History";

// Exposes the wildcard match.
class SearchProbe : public ZRExtMaterialServer
{
public:
    using ZRExtMaterialServer::SearchWild;
    using ZRExtMaterialServer::ZRExtMaterialServer;
    bool Matches(const ZRString& candidate) const { return SearchMatch(candidate); }
};

class MaterialSearchTest : public MaterialFolderTest
{
protected:
    void SetUp() override
    {
        MaterialFolderTest::SetUp();
        root = Path("Kataloge");
        std::filesystem::create_directories(root);
        SetSetting("Common\\Directories", "ParFiles", root + "#Kataloge;");
        SetSetting("Common\\Files\\MaterialServer", "CacheFileName", Path("MaterialCache.dat"));
    }

    void TearDown() override
    {
        server.reset();
        index.reset();
        MaterialFolderTest::TearDown();
    }

    ZRExtMaterialServer& Start(bool history = false)
    {
        server.reset();
        index = std::make_unique<ZRParFileManager>();
        index->Update(false);
        server = std::make_unique<ZRExtMaterialServer>(index.get(), history);
        return *server;
    }

    // The names of every material the search delivers.
    std::set<std::string> Found(const char* text)
    {
        std::set<std::string> names;
        server->SearchBegin(text, 7);
        unsigned counter = 0;
        ZRMaterial* m = nullptr;
        while (server->SearchNext(&m, counter))
            if (m)
            {
                names.insert(m->GetName().GetString());
                m->Release();
            }
        EXPECT_EQ(server->SearchGetRange(), counter) << text;
        return names;
    }

    std::string root;
    std::unique_ptr<ZRParFileManager> index;
    std::unique_ptr<ZRExtMaterialServer> server;
};
} // namespace

TEST_F(MaterialSearchTest, WordsMatchPrefixesSuffixesAndWildcards)
{
    WriteBytes(
        root + "/Muster.par",
        ParCatalogueText({"Dark_Oak_01", "Oakwood", "Darkoak", "Cloaked", "Weiss_matt", "Marble",
                          "Oak_Tile", "Stone.Tile", "Gr\xFCn"})); // Windows-1252 on disk
    WriteBytes(root + "/Fliesen/Boden.par", ParCatalogueText({"Granit"}));
    Start();
    struct Case
    {
        const char* text;
        std::set<std::string> names;
    };
    const Case cases[] = {
        {"oak", {"Dark_Oak_01", "Oakwood", "Darkoak", "Oak_Tile"}},
        {"OAK", {"Dark_Oak_01", "Oakwood", "Darkoak", "Oak_Tile"}},
        {"weiß", {"Weiss_matt"}},
        {"mar*le", {"Marble"}},
        {"*oak*", {"Dark_Oak_01", "Oakwood", "Darkoak", "Cloaked", "Oak_Tile"}},
        {"oak tile", {"Oak_Tile"}},
        {"tile/oak", {"Oak_Tile"}},
        {"gruen", {"Grün"}},
        {"GRÜN", {"Grün"}},
        {"fliesen", {"Granit"}}, // the words of the catalogue's path count too
        {"oak granit", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.names, Found(c.text)) << c.text;
}

// Random names and search texts: the search delivers, in table order and with every slice
// size, exactly the entries whose name or catalogue path matches word by word.
TEST_F(MaterialSearchTest, DeliversTheEntriesThatMatchWordByWord)
{
    std::mt19937 random(105);
    const char* const pieces[] = {"Eiche", "eich", "Oak", "oak", "Wei\xDF", "weiss", "Gr\xFCn",
                                  "gruen", "_", ".", " ", "/", "Tile", "ti", "01", "k"};
    auto randomName = [&]
    {
        std::string name;
        const int n = 1 + int(random() % 5);
        for (int i = 0; i < n; ++i)
            name += pieces[random() % 16];
        return name;
    };
    for (int c = 0; c < 5; ++c)
    {
        std::vector<std::string> names;
        for (int i = 0; i < 40; ++i)
            names.push_back(randomName());
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        // One catalogue lies in a folder whose name is a search word.
        WriteBytes(root + (c == 3 ? "/Oak/k3.par" : "/k" + std::to_string(c) + ".par"),
                   ParCatalogueText(names));
    }
    Start();
    SearchProbe reference(index.get(), false);
    const char* const texts[] = {"oak",    "eiche",    "wei\xC3\x9F", "gruen tile", "*k",
                                 "o*k",    "ti*e oak", "GR\xC3\x9CN", "1",          "k",
                                 "e*c*e", "*",        "oak/eich",     "zzz",        ". eich"};
    for (const char* text : texts)
    {
        reference.SearchBegin(text, 0);
        std::vector<std::string> expected;
        for (const auto& entry : index->GetMaterialDirectory())
            if (reference.Matches(entry.first.ToString()) ||
                reference.Matches(entry.second.m_pParFile->GetPath()))
                expected.push_back(entry.first.GetString());
        for (unsigned step : {0u, 1u, 7u, 1000u})
        {
            std::vector<std::string> delivered;
            server->SearchBegin(text, step);
            unsigned counter = 0;
            ZRMaterial* m = nullptr;
            while (server->SearchNext(&m, counter))
            {
                if (m)
                {
                    delivered.push_back(m->GetName().GetString());
                    m->Release();
                }
                if (step != 0 && !m)
                {
                    EXPECT_TRUE(counter % step == 0 || counter == server->SearchGetRange());
                }
            }
            EXPECT_EQ(expected, delivered) << text << " step " << step;
            EXPECT_EQ(server->SearchGetRange(), counter) << text;
        }
    }
}

TEST_F(MaterialSearchTest, SeparatorsAloneEndTheSearchAtOnce)
{
    WriteBytes(root + "/a.par", ParCatalogueText({"Eiche"}));
    Start();
    for (const char* text : {"", " _/.", "  "})
    {
        server->SearchBegin(text, 0);
        unsigned counter = 0;
        ZRMaterial* m = reinterpret_cast<ZRMaterial*>(1);
        EXPECT_FALSE(server->SearchNext(&m, counter)) << text;
        EXPECT_EQ(nullptr, m);
        EXPECT_EQ(0u, counter);
    }
}

TEST_F(MaterialSearchTest, SlicesOfTheStepReportProgress)
{
    std::vector<std::string> names;
    for (int i = 0; i < 120; ++i)
        names.push_back("M" + std::to_string(1000 + i));
    WriteBytes(root + "/a.par", ParCatalogueText(names));
    Start();
    ASSERT_EQ(120u, server->SearchGetRange());
    server->SearchBegin("zzz", 50);
    unsigned counter = 0;
    std::vector<unsigned> counters;
    ZRMaterial* m = nullptr;
    while (server->SearchNext(&m, counter))
    {
        EXPECT_EQ(nullptr, m);
        counters.push_back(counter);
    }
    EXPECT_EQ((std::vector<unsigned>{50, 100, 120}), counters);
    EXPECT_FALSE(server->SearchNext(&m, counter));
}

TEST(MaterialSearchWild, AgreesWithTheCLibrarysFnmatch)
{
    const struct
    {
        const char* text;
        const char* pattern;
        bool caseSensitive;
        char stop;
        bool match;
    } fixed[] = {{"marble", "mar*le", false, 0, true},
                 {"MARBLE", "mar*le", false, 0, true},
                 {"MARBLE", "mar*le", true, 0, false},
                 {"marbles", "mar*le", false, 0, false},
                 {"", "*", false, 0, true},
                 {"", "", false, 0, true},
                 {"a", "", false, 0, false},
                 {"abc;def", "a*c", false, ';', true},
                 {"abc", "a*c;zzz", false, ';', true},
                 {"aaab", "*a*ab", false, 0, true}};
    for (const auto& f : fixed)
        EXPECT_EQ(f.match, SearchProbe::SearchWild(f.text, f.pattern, f.caseSensitive, f.stop))
            << f.text << " " << f.pattern;

    std::mt19937 random(31);
    const char letters[] = "abAB";
    auto make = [&](int maximum, bool stars)
    {
        std::string out;
        const int n = int(random() % unsigned(maximum + 1));
        for (int i = 0; i < n; ++i)
            out += stars && random() % 4 == 0 ? '*' : letters[random() % 4];
        return out;
    };
    for (int i = 0; i < 20000; ++i)
    {
        const std::string text = make(8, false);
        const std::string pattern = make(6, true);
        const bool expected = ::fnmatch(pattern.c_str(), text.c_str(), FNM_CASEFOLD) == 0;
        ASSERT_EQ(expected, SearchProbe::SearchWild(text.c_str(), pattern.c_str(), false, 0))
            << "text \"" << text << "\" pattern \"" << pattern << "\"";
    }
}

TEST_F(MaterialSearchTest, AMaterialAddedAgainTodayMovesToTheEnd)
{
    ZRExtMaterialServer& s = Start(true);
    ZRParFile holz(ZRString("/Kataloge/Holz.par"));
    ZRMaterial oak("Eiche", ZRColor());
    oak.SetParFile(&holz);
    ZRMaterial beech("Buche", ZRColor());
    beech.SetParFile(&holz);
    ZRMaterial loose("Lose", ZRColor());
    ASSERT_TRUE(s.AddToHistory(&oak));
    ASSERT_TRUE(s.AddToHistory(&beech));
    ASSERT_TRUE(s.AddToHistory(&oak));
    ASSERT_TRUE(s.AddToHistory(&loose));
    EXPECT_FALSE(s.AddToHistory(nullptr));
    ASSERT_EQ(3, s.GetHistoryListSize());
    ZRString name, catalogue;
    COleDateTime time;
    const char* expected[] = {"Buche", "Eiche", "Lose"};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(s.GetHistoryEntry(i, name, catalogue, time));
        EXPECT_EQ(ZRString(expected[i]), name);
    }
    // Without catalogue: "<>" stored, an empty catalogue read back; the time is now's.
    EXPECT_EQ(ZRString(""), catalogue);
    EXPECT_EQ(COleDateTime::valid, time.GetStatus());
    EXPECT_NEAR(double(COleDateTime::GetCurrentTime()), double(time), 2.0 / 86400);
    EXPECT_EQ("Lose|<>|", GetSetting(kHistoryKey, "Entry2").substr(0, 8));
    EXPECT_EQ(0u, GetSetting(kHistoryKey, "Entry0").find("Buche|/Kataloge/Holz.par|"));
    EXPECT_FALSE(s.GetHistoryEntry(3, name, catalogue, time));
    EXPECT_FALSE(s.GetHistoryEntry(-1, name, catalogue, time));

    // A second server with history reads the stored list.
    ZRExtMaterialServer other(index.get(), true);
    EXPECT_EQ(3, other.GetHistoryListSize());
    other.ClearHistory();
    EXPECT_EQ(0, other.GetHistoryListSize());
    EXPECT_EQ("<missing>", GetSetting(kHistoryKey, "Entry0"));
}

TEST_F(MaterialSearchTest, AnEntryFromBeforeYesterdayStaysAndTheNewOneFollows)
{
    char old[32];
    const time_t then = std::time(nullptr) - 3 * 86400;
    std::tm local{};
    localtime_r(&then, &local);
    std::strftime(old, sizeof old, "%Y-%m-%d %H:%M:%S", &local);
    SetSetting(kHistoryKey, "Entry0", std::string("Eiche|<>|") + old);
    SetSetting(kHistoryKey, "Entry1", "Kaputt|<>|");
    ZRExtMaterialServer& s = Start(true);
    ASSERT_EQ(2, s.GetHistoryListSize());
    ZRString name, catalogue;
    COleDateTime time;
    EXPECT_FALSE(s.GetHistoryEntry(1, name, catalogue, time)); // no time
    ASSERT_TRUE(s.GetHistoryEntry(0, name, catalogue, time));
    EXPECT_EQ(local.tm_mday, time.GetDay());
    EXPECT_EQ(local.tm_hour, time.GetHour());
    ZRMaterial oak("Eiche", ZRColor());
    ASSERT_TRUE(s.AddToHistory(&oak));
    ASSERT_EQ(3, s.GetHistoryListSize());
    EXPECT_EQ(std::string("Eiche|<>|") + old, GetSetting(kHistoryKey, "Entry0"));
    ASSERT_TRUE(s.GetHistoryEntry(2, name, catalogue, time));
    EXPECT_EQ(ZRString("Eiche"), name);
}

TEST_F(MaterialSearchTest, TheHundredAndFirstEntryDropsTheOldest)
{
    ZRExtMaterialServer& s = Start(true);
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    for (int i = 0; i < 101; ++i)
    {
        materials.push_back(
            std::make_unique<ZRMaterial>(ZRString(("M" + std::to_string(i)).c_str()), ZRColor()));
        ASSERT_TRUE(s.AddToHistory(materials.back().get()));
    }
    EXPECT_EQ(100, s.GetHistoryListSize());
    EXPECT_EQ(0u, GetSetting(kHistoryKey, "Entry0").find("M1|<>|"));
    EXPECT_EQ(0u, GetSetting(kHistoryKey, "Entry99").find("M100|<>|"));
    EXPECT_EQ("<missing>", GetSetting(kHistoryKey, "Entry100"));
}
