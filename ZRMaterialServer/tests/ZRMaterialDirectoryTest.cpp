// Scope: the name table of the catalogue index: byte order of the names with equal names in
// the order they were added, lookups, and catalogues added and removed afterwards.
#include "MaterialTestSupport.h"
#include "ZRMaterialDirectory.h"
#include "ZRParFile.h"
#include "ZRParFileDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace zr::test;

namespace
{
class NameTableTest : public MaterialFolderTest
{
protected:
    // A catalogue of the names (Windows-1252 bytes) read from disk, owned by the test.
    ZRParFile* Catalogue(const std::string& file, const std::vector<std::string>& names)
    {
        WriteBytes(Path(file), ParCatalogueText(names));
        auto* par = new ZRParFile(ZPath(file));
        EXPECT_TRUE(par->LoadDirectory(false));
        return par;
    }

    // Names from a small alphabet with long shared beginnings, so that many agree on their
    // first eight bytes or more and some repeat.
    static std::vector<std::string> RandomNames(std::mt19937& random, int count)
    {
        static const char* const kStems[] = {"Fliese_Wand_", "Fliese_Wand_Weiss_", "F", "",
                                             "Oak", "\xC4hre_"};
        static const char kLetters[] = {'a', 'b', 'B', '_', '\xE4', '0'};
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
        {
            std::string name = kStems[random() % 6];
            const int letters = int(random() % 14);
            for (int k = 0; k < letters; ++k)
                name += kLetters[random() % 6];
            if (name.empty())
                name = "x";
            names.push_back(name);
        }
        return names;
    }

    // "name|catalogue|offset" of every entry in table order.
    static std::vector<std::string> Walk(const ZRMaterialDirectory& table)
    {
        std::vector<std::string> out;
        for (const auto& entry : table)
            out.push_back(std::string(entry.first.GetString()) + "|" +
                          entry.second.m_pParFile->GetPath().GetString() + "|" +
                          std::to_string(entry.second.m_nOffset));
        return out;
    }

    // The same, as the ordered multimap of names gives it: the added entries stably sorted by
    // the bytes of their names.
    static std::vector<std::string> Expected(const std::vector<ZRParFile*>& added)
    {
        struct Item
        {
            std::string name;
            std::string line;
        };
        std::vector<Item> items;
        for (const ZRParFile* file : added)
            for (const ZRParFileEntry& e : file->GetEntries())
                items.push_back({e.m_strName.GetString(), std::string(e.m_strName.GetString()) +
                                                              "|" + file->GetPath().GetString() +
                                                              "|" + std::to_string(e.m_nOffset)});
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.name < b.name; });
        std::vector<std::string> out;
        for (const Item& item : items)
            out.push_back(item.line);
        return out;
    }
};
} // namespace

TEST_F(NameTableTest, NamesStandInByteOrderAndEqualNamesInTheOrderAdded)
{
    std::mt19937 random(64);
    ZRParFileDirectory files;
    std::vector<ZRParFile*> order;
    for (int c = 0; c < 6; ++c)
    {
        ZRParFile* par = Catalogue("k" + std::to_string(c) + ".par", RandomNames(random, 60));
        ASSERT_TRUE(files.AddParFile(par));
    }
    for (const auto& entry : files)
        order.push_back(entry.second);

    ZRMaterialDirectory table;
    table.Build(files, nullptr);
    EXPECT_EQ(Expected(order).size(), table.size());
    EXPECT_EQ(Expected(order), Walk(table));

    // Lookups agree with the walk.
    for (const ZRParFile* file : order)
        for (const ZRParFileEntry& e : file->GetEntries())
        {
            const std::string name = e.m_strName.GetString();
            const auto [first, last] = table.equal_range(name);
            ASSERT_NE(first, last) << name;
            EXPECT_EQ(name, first->first.GetString());
            EXPECT_EQ(size_t(last - first), table.count(name));
            EXPECT_EQ(first, table.find(name));
            EXPECT_EQ(first, table.lower_bound(name));
            const auto own = table.Find(e.m_strName, file, true);
            ASSERT_NE(table.end(), own);
            EXPECT_EQ(file, own->second.m_pParFile);
            EXPECT_EQ(e.m_nOffset, own->second.m_nOffset);
        }
    EXPECT_EQ(table.end(), table.find("Fliese_Wand_Weiss_zzz"));
    EXPECT_EQ(0u, table.count(""));

    // A catalogue removed and two added: the new entries come after the others of their name.
    ZRParFile* gone = order[2];
    table.RemoveParFile(gone);
    order.erase(order.begin() + 2);
    for (int c = 6; c < 8; ++c)
    {
        ZRParFile* par = Catalogue("k" + std::to_string(c) + ".par", RandomNames(random, 40));
        table.AddParFile(par);
        order.push_back(par);
        ASSERT_TRUE(files.AddParFile(par));
    }
    EXPECT_EQ(Expected(order), Walk(table));
}

TEST_F(NameTableTest, NamesKeptInTheCacheBytesEnterTheTableUnread)
{
    ZRParFileDirectory files;
    files.AddParFile(Catalogue("a.par", {"Eiche", "Buche", std::string(300, 'L')}));
    files.AddParFile(Catalogue("b.par", {"Wei\xDF", "Buche"}));
    const auto bytes = std::make_shared<const std::string>(files.SaveCache());
    ZRParFileDirectory cached;
    cached.LoadCache(bytes, "cache");

    ZRMaterialDirectory fromCache;
    fromCache.Build(cached, nullptr);
    // The catalogues drop their names as the index does after building the table.
    cached.CleanUp();
    std::vector<std::string> names;
    for (const auto& entry : fromCache)
        names.push_back(entry.first.GetString());
    EXPECT_EQ((std::vector<std::string>{"Buche", "Buche", "Eiche", std::string(300, 'L'),
                                        "Wei\xC3\x9F"}),
              names);
    ASSERT_EQ(2u, fromCache.count("Buche"));
    EXPECT_EQ(cached.FindParFile(ZPath("a.par"))->second, fromCache.find("Buche")->second.m_pParFile);
}
