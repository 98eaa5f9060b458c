// ZRExtMaterialServer's naming scheme: catalogue paths, family names, new names, valid names
// and the material groups.
#include "MaterialTestSupport.h"
#include "ZRExtMaterialServer.h"

#include <gtest/gtest.h>

TEST(MaterialServerNamesTest, CataloguePaths)
{
    ZRString catalogue = "unchanged";
    ZRString name = "unchanged";
    EXPECT_TRUE(ZRExtMaterialServer::SplitMatDirectory("a>b>c", &catalogue, &name));
    EXPECT_EQ(ZRString("a>b"), catalogue);
    EXPECT_EQ(ZRString("c"), name);
    EXPECT_FALSE(ZRExtMaterialServer::SplitMatDirectory("abc", &catalogue, &name));
    EXPECT_EQ(ZRString("a>b"), catalogue);
    EXPECT_EQ(ZRString("x.par>Eiche"), ZRExtMaterialServer::MakeMatDirectory("x.par", "Eiche"));
    EXPECT_EQ(ZRString("x.par"), ZRExtMaterialServer::MakeMatDirectory("x.par", ""));
}

TEST(MaterialServerNamesTest, ExpandedFamilyNames)
{
    struct Case
    {
        const char* name;
        bool expanded;
        const char* base; // what the base output holds afterwards
    };
    const Case cases[] = {
        {"Tile/007", true, "Tile"}, {"Tile/07a", false, "Tile"}, {"Tile/", false, "-"},
        {"Tile", false, "-"},       {"A/B/001", false, "A"},
    };
    for (const Case& c : cases)
    {
        ZRString base = "-";
        ZRString number = "-";
        EXPECT_EQ(c.expanded, ZRExtMaterialServer::IsExpandedPolyName(c.name, &base, &number))
            << c.name;
        EXPECT_EQ(ZRString(c.base), base) << c.name;
    }
    ZRString number;
    ZRExtMaterialServer::IsExpandedPolyName("Tile/007", nullptr, &number);
    EXPECT_EQ(ZRString("007"), number);
}

TEST(MaterialServerNamesTest, MakingAndChangingFamilyNames)
{
    struct Case
    {
        const char* name;
        int number;
        const char* made;
    };
    const Case cases[] = {{"Tile*", 12, "Tile/012"},
                          {"Tile*", 1234, "Tile/1234"},
                          {"Tile/003", 5, "Tile/005"},
                          {"Oak", 1, "Oak/001"}};
    for (const Case& c : cases)
    {
        ZRString name = c.name;
        EXPECT_TRUE(ZRExtMaterialServer::MakePolyName(name, c.number));
        EXPECT_EQ(ZRString(c.made), name) << c.name << " " << c.number;
    }
    ZRString name = "Marble/007";
    EXPECT_TRUE(ZRExtMaterialServer::CompactPolyName(name));
    EXPECT_EQ(ZRString("Marble*"), name);
    EXPECT_FALSE(ZRExtMaterialServer::CompactPolyName(name));
    EXPECT_TRUE(ZRExtMaterialServer::ExpandPolyName(name, 7));
    EXPECT_EQ(ZRString("Marble/007"), name);
    EXPECT_FALSE(ZRExtMaterialServer::ExpandPolyName(name, 8));

    const std::pair<const char*, const char*> increased[] = {
        {"Tile/003", "Tile (2)/003"}, {"Oak (2)", "Oak (3)"}, {"Oak", "Oak (2)"}};
    for (const auto& [from, to] : increased)
    {
        ZRString n = from;
        EXPECT_TRUE(ZRExtMaterialServer::IncreaseMaterialName(n));
        EXPECT_EQ(ZRString(to), n);
    }
    ZRString family = "Tile*";
    EXPECT_FALSE(ZRExtMaterialServer::IncreaseMaterialName(family));
    EXPECT_EQ(ZRString("Tile*"), family);
}

TEST(MaterialServerNamesTest, ValidNames)
{
    for (const char* bad :
         {"", "default", "DeFaUlT", "A:B", "a?", "a\\b", "a\"b", "a<b", "a>b", "a|b", "a*"})
        EXPECT_FALSE(ZRExtMaterialServer::IsMaterialNameValid(bad)) << bad;
    for (const char* good : {"Tile/001", "Eiche geölt", "defaults"})
        EXPECT_TRUE(ZRExtMaterialServer::IsMaterialNameValid(good)) << good;
}

TEST(MaterialServerNamesTest, MaterialGroups)
{
    ZRExtMaterialServer server;
    ASSERT_GT(server.GetMatGroupDisplayNameCount(), 2);
    EXPECT_EQ(999, server.GetMatGroupOrder("NOSUCHGROUP"));
    EXPECT_EQ(10, server.GetMatGroupOrder("WOOD"));
    EXPECT_EQ(ZRString("Holz"), server.GetMatGroupDisplayName(ZRString("WOOD")));
    EXPECT_EQ(ZRString("WOOD"), server.GetMatGroupInternalName("Holz"));
    EXPECT_EQ(ZRString(), server.GetMatGroupInternalName("Keine Gruppe")); // NONE
    EXPECT_EQ(ZRString(), server.GetMatGroupInternalName("Unbekannt"));
    EXPECT_EQ(ZRString(3259u), server.GetMatGroupDisplayName(ZRString()));
    EXPECT_EQ(ZRString(3676u), server.GetMatGroupDisplayName(ZRString("NOSUCHGROUP")));
    EXPECT_FALSE(ZRString(3676u).IsEmpty());
    std::vector<int> orders = {42};
    server.GetMatGroupOrderVector(orders);
    ASSERT_EQ(size_t(server.GetMatGroupDisplayNameCount()), orders.size());
    EXPECT_EQ(server.GetMatGroupOrder("FABRIC"), orders[0]); // first in internal-name order
    EXPECT_EQ(ZRString("Stoff"), server.GetMatGroupDisplayName(0));
}
