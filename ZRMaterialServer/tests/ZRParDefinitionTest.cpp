// Reading and writing one material block of the catalogue format: tokens, value forms, the
// derived values, malformed blocks and the entries that a rewrite keeps or drops.
#include "ZRParDefinition.h"

#include "ZRMaterial.h"

#include <gtest/gtest.h>

#include <clocale>

#include <string>

namespace
{
// Parses `entries` inside a block named "M" into a fresh material.
bool ParseEntries(ZRMaterial& m, const std::string& entries)
{
    m.SetDefinition(("RtrSurfaceClass \"M\"= [\n" + entries + "\n]").c_str());
    return m.ParseDefinition();
}

std::string Built(ZRMaterial& m)
{
    EXPECT_TRUE(m.BuildDefinition());
    return m.GetDefinition().GetString();
}
} // namespace

TEST(ZRParDefinitionTest, Tokens)
{
    const ZRString text = " Key_1.5 = \"a b\" ,[ ]\x01\"open";
    const EParToken expected[] = {PT_WORD,  PT_EQUALS, PT_STRING, PT_COMMA, PT_OPEN,
                                  PT_CLOSE, PT_ERROR,  PT_ERROR,  PT_END,   PT_END};
    const char* const texts[] = {"Key_1.5", "", "a b"};
    int cursor = 0;
    for (int i = 0; i < int(std::size(expected)); ++i)
    {
        ZRString token;
        EXPECT_EQ(expected[i], ZRParDefinition::NextToken(text, token, cursor)) << i;
        if (i < 3 && i != 1)
        {
            EXPECT_EQ(ZRString(texts[i]), token);
        }
    }
    EXPECT_EQ(text.GetLength(), cursor);
}

TEST(ZRParDefinitionTest, NumbersAreWrittenInTheirShortForm)
{
    const std::pair<double, const char*> cases[] = {
        {1.0, "1"},   {0.5, "0.5"},     {0.0, "0"},     {1.0 / 3.0, "0.333333"},
        {0.1, "0.1"}, {-2.25, "-2.25"}, {100.0, "100"}, {1e-7, "0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ZRString(text), ZRParDefinition::FormatNumber(value)) << value;
    EXPECT_EQ(ZRString("[rgb=1]"), ZRParDefinition::FormatColor(ZRColor()));
    EXPECT_EQ(ZRString("[r=1, g=0.5, b=0]"),
              ZRParDefinition::FormatColor(ZRColor(1.0f, 0.5f, 0.0f, 0.0f)));
}

TEST(ZRParDefinitionTest, SurfaceColourIsScaledByTheDiffuseFactor)
{
    struct Case
    {
        const char* entries;
        float r, g, b;
    } cases[] = {
        {"SurfaceColor= [rgb=0.8], DiffuseF= 0.5", 0.4f, 0.4f, 0.4f},
        {"DiffuseF= 3, SurfaceColor= [r=0.5 g=0.1, b=0]", 1.0f, 0.3f, 0.0f},
        {"SurfaceColor= [rgbft=0.2, x=5, r=0.7]", 0.7f, 0.2f, 0.2f},
        {"Color= [rgb=0.1], SurfaceColor= [g=0.5]", 1.0f, 0.5f, 1.0f},
    };
    for (const Case& c : cases)
    {
        ZRMaterial m;
        ASSERT_TRUE(ParseEntries(m, c.entries)) << c.entries;
        EXPECT_FLOAT_EQ(c.r, m.GetTextureColor().r) << c.entries;
        EXPECT_FLOAT_EQ(c.g, m.GetTextureColor().g) << c.entries;
        EXPECT_FLOAT_EQ(c.b, m.GetTextureColor().b) << c.entries;
        EXPECT_EQ(0.0f, m.GetTextureColor().a);
    }
}

TEST(ZRParDefinitionTest, FlagsAndFresnel)
{
    struct Case
    {
        const char* entries;
        bool fresnel, bump;
    } cases[] = {
        {"Transparency= 0.6", true, false},
        {"Transparency= 0.5", false, false},
        {"Transparency= 0.9, TVCDFresnelOn= 0", false, false},
        {"TVCDFresnelOn= 1", true, false},
        {"BumpSync= 2", false, false},
        {"BumpSync= 1", false, true},
        {"BumpSync= on", false, false},
        {"", false, false},
    };
    for (const Case& c : cases)
    {
        ZRMaterial m;
        ASSERT_TRUE(ParseEntries(m, c.entries)) << c.entries;
        EXPECT_EQ(c.fresnel, m.IsFresnelReflectionOn()) << c.entries;
        EXPECT_EQ(c.bump, m.IsBumpMapOn()) << c.entries;
    }
}

TEST(ZRParDefinitionTest, EmptyBlockKeepsTheFields)
{
    ZRMaterial m;
    m.SetTextureColor(0.5f, 0.5f, 0.5f);
    m.SetTexturePath("a/b.jpg");
    m.SetTransparency(0.7);
    m.SetDefinition("RtrSurfaceClass \"Leer\"= []");
    ASSERT_TRUE(m.ParseDefinition());
    EXPECT_EQ(ZRString("Leer"), m.GetName());
    EXPECT_EQ(0.5f, m.GetTextureColor().r);
    EXPECT_EQ(ZRString("a\\b.jpg"), m.GetTexturePath());
    EXPECT_TRUE(m.IsFresnelReflectionOn());
}

TEST(ZRParDefinitionTest, TextureBlockAndInfoValues)
{
    ZRMaterial m;
    ASSERT_TRUE(ParseEntries(m, "TextureClass \"ignored\" = [\n"
                                "FileName= \"./Wood.tex/oak.jpg\", PreviewFileName= \"p.pic\",\n"
                                "UScale= 2, VScale= 0.5, UOffset= 0.25, Rotation= 1.5,\n"
                                "Mirror= 1, TVCDVAlternate= 1, RandomTurn= 0.25,\n"
                                "BlueScreenOn= 1, BlueScreenColor= [r=0, g=0, b=1],\n"
                                "AverageColor= [rgb=0.5], Unknown= [1, 2]\n"
                                "],\n"
                                "ObjectInfo = [\n"
                                "Integer Breite= 30, Double Dicke= 1.5,\n"
                                "String Hersteller= \"Holz AG\", Color Fuge= [rgb=0.2],\n"
                                "Blob Daten= [1, 2], Integer Hoehe= 20\n"
                                "],\n"
                                "PreviewFileName= \"mat.jpg\""));
    EXPECT_EQ(ZRString(".\\Wood.tex\\oak.jpg"), m.GetTexturePath());
    EXPECT_EQ(ZRString("p.pic"), m.GetPreviewPath());
    EXPECT_EQ(ZRString("mat.jpg"), m.GetPrmPath());
    EXPECT_EQ(2.0, m.GetScaleU());
    EXPECT_EQ(0.5, m.GetScaleV());
    EXPECT_EQ(0.25, m.GetOffsetU());
    EXPECT_EQ(1.5, m.GetRot());
    EXPECT_TRUE(m.IsMirror());
    EXPECT_FALSE(m.IsAlternateU());
    EXPECT_TRUE(m.IsAlternateV());
    EXPECT_TRUE(m.IsRandomMapping());
    EXPECT_TRUE(m.IsBluescreenOn());
    EXPECT_EQ(ZRColor(0.0f, 0.0f, 1.0f, 0.0f), m.GetBluescreenColor());
    EXPECT_EQ(30, m.GetInfoAsInt("Breite"));
    EXPECT_EQ(1.5, m.GetInfoAsDouble("Dicke"));
    EXPECT_EQ(ZRString("Holz AG"), m.GetInfoAsString("Hersteller"));
    EXPECT_FALSE(m.HasInfo("Daten"));
    EXPECT_EQ(20, m.GetInfoAsInt("Hoehe"));

    const std::string text = Built(m);
    EXPECT_NE(std::string::npos, text.find("RandomTurn= 0.5,\n"));
    EXPECT_NE(std::string::npos, text.find("Mirror= 1,\n"));
    EXPECT_NE(std::string::npos, text.find("AverageColor= [rgb=0.5],\n"));
    // The unknown texture entry is carried over and closes the block without a comma.
    EXPECT_NE(std::string::npos, text.find("Unknown= [1, 2]\n],\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Integer Breite= 30,\n"));
    EXPECT_NE(std::string::npos, text.find("String Hersteller= \"Holz AG\",\n"));
    EXPECT_NE(std::string::npos, text.find("Color Fuge= [rgb=0.2],\n")) << text;
    EXPECT_NE(std::string::npos, text.find("PreviewFileName= \"mat.jpg\",\n"));
}

TEST(ZRParDefinitionTest, MalformedBlocksAreRejected)
{
    const char* const texts[] = {
        "RtrOtherClass \"M\"= []",
        "RtrSurfaceClass M= []",
        "RtrSurfaceClass \"M\" []",
        "RtrSurfaceClass \"M\"= [ EmissionF 0.5 ]",
        "RtrSurfaceClass \"M\"= [ SurfaceColor= rgb=1 ]",
        "RtrSurfaceClass \"M\"= [ SurfaceColor= [rgb 1] ]",
        "RtrSurfaceClass \"M\"= [ TextureClass = [] ]",
        "RtrSurfaceClass \"M\"= [ ObjectInfo [] ]",
    };
    for (const char* text : texts)
    {
        ZRMaterial m;
        m.SetDefinition(text);
        EXPECT_FALSE(m.ParseDefinition()) << text;
    }
    // A first token that is not a word is passed over, and a value of the wrong kind is left.
    ZRMaterial m;
    m.SetDefinition(", \"M\"= [ EmissionF= \"x\", SpecularF= 0.5, ¤ ReflectF= 0.25 ]");
    ASSERT_TRUE(m.ParseDefinition());
    EXPECT_EQ(0.0, m.GetEmission());
    EXPECT_EQ(0.5, m.GetSpecular());
    EXPECT_EQ(0.25, m.GetReflect());
}

TEST(ZRParDefinitionTest, ColourMaterialIsWrittenExactly)
{
    ZRMaterial m;
    m.SetName("Weiß");
    m.SetEmission(0.2);
    EXPECT_EQ("RtrSurfaceClass \"Weiß\"= [\n"
              "SurfaceColor= [rgb=1],\n"
              "EmissionF= 0.2,\n"
              "DiffuseF= 1,\n"
              "SpecularF= 0,\n"
              "ReflectF= 0,\n"
              "Transparency= 0,\n"
              "TVCDDiffuseF= 0,\n"
              "TVCDRadiationF= 0,\n"
              "TVCDRadiationVisibleF= 0,\n"
              "BumpSync= 0,\n"
              "BumpScale= 0.001,\n"
              "TVCDWavOn= 0,\n"
              "TVCDWavScale= 0.001,\n"
              "TVCDWavLength= 0.05,\n"
              "TVCDWavTurb= 0.5,\n"
              "TVCDFresnelOn= 0,\n"
              "TVCDMetalOn= 0,\n"
              "TVCDTexTintOn= 0,\n"
              "TVCDTexTintHue= 0,\n"
              "TVCDTexTintSat= 0,\n"
              "TVCDTexTintLum= 0,\n"
              "PreviewType= 1,]",
              Built(m));
}

TEST(ZRParDefinitionTest, RewriteKeepsUnknownEntriesAndDropsTheOthers)
{
    ZRMaterial m;
    ASSERT_TRUE(ParseEntries(m, "Smoothness= 0.5, Herkunft= [a=1, b=\"x, y\"],\n"
                                "TVCDAutomaticMapping= 1, Color= [rgb=0.3],\n"
                                "TextureClass \"\" = [ FileName= \"oak.jpg\" ],\n"
                                "Zahl = 7\n"));
    m.SetTexturePath(""); // now a colour material
    const std::string text = Built(m);
    EXPECT_NE(std::string::npos, text.find("\nHerkunft= [a=1, b=\"x, y\"],\n")) << text;
    // The value text stands as it was, up to the closing bracket.
    EXPECT_EQ(text.size() - 13, text.find("\nZahl = 7\n\n,]")) << text;
    for (const char* dropped : {"Smoothness", "TVCDAutomaticMapping", "\nColor", "TextureClass"})
        EXPECT_EQ(std::string::npos, text.find(dropped)) << dropped;

    // Building again from the built text gives the same text.
    EXPECT_EQ(text, Built(m));

    // An unreadable colour of the previous text makes Build fail and keeps the text.
    m.SetDefinition("RtrSurfaceClass \"M\"= [ Color= [rgb 1] ]");
    EXPECT_FALSE(m.BuildDefinition());
    EXPECT_EQ(ZRString("RtrSurfaceClass \"M\"= [ Color= [rgb 1] ]"), m.GetDefinition());
}

TEST(ZRParDefinitionTest, UnknownEntriesThatWouldSwallowTheRebuiltBlockAreDropped)
{
    // An unknown value cut short inside brackets by a bad byte, and one whose string has no
    // closing quote: carried over as they stand, they took in the texture or info block written
    // after them, and the rebuilt block read without its texture or its information.
    struct Case
    {
        const char* entries;
        const char* texture;
        const char* info;
    };
    const Case cases[] = {
        {"Herkunft= [a \x01 b,\nTextureClass \"\" = [ FileName= \"oak.jpg\" ],", "oak.jpg", ""},
        {"ObjectInfo= [ Integer Breite= 3, ],\nHerkunft= \"offen,", "", "Breite"},
    };
    for (const Case& c : cases)
    {
        ZRMaterial m;
        ASSERT_TRUE(ParseEntries(m, c.entries)) << c.entries;
        const std::string text = Built(m);
        ZRMaterial again;
        again.SetDefinition(text.c_str());
        ASSERT_TRUE(again.ParseDefinition()) << text;
        EXPECT_EQ(ZRString(c.texture), again.GetTexturePath()) << text;
        EXPECT_EQ(*c.info != 0, again.HasProperty(c.info)) << text;
        EXPECT_EQ(std::string::npos, text.find("Herkunft")) << text;
    }
}

TEST(ZRParDefinitionTest, TextureMaterialBuiltTwiceIsStable)
{
    ZRMaterial m;
    m.SetName("Eiche");
    m.SetTexturePath(".\\Holz.tex\\eiche.jpg");
    m.SetScaleU(2.0);
    m.SetInfo("Breite", 30);
    const std::string first = Built(m);
    EXPECT_NE(std::string::npos, first.find("TextureClass \"\" = [\n"
                                            "FileName= \".\\Holz.tex\\eiche.jpg\",\n"
                                            "PreviewFileName= \"\",\n"
                                            "UScale= 2,\n"));
    EXPECT_NE(std::string::npos, first.find("GammaCorrPict= 1,\n"
                                            "AverageColor= [rgb=1],\n"
                                            "],\n"
                                            "ObjectInfo = [\n"
                                            "Integer Breite= 30,\n"
                                            "],]"));
    ZRMaterial again;
    again.SetDefinition(first.c_str());
    ASSERT_TRUE(again.ParseDefinition());
    EXPECT_EQ(first, Built(again));
}

TEST(ZRParDefinitionTest, NumbersIgnoreTheProcessLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        GTEST_SKIP() << "no German locale installed";
    ZRMaterial m;
    const bool parsed = ParseEntries(m, "EmissionF= 0.25, Transparency= 1,5");
    const ZRString written = ZRParDefinition::FormatNumber(0.75);
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(0.25, m.GetEmission());
    EXPECT_EQ(1.0, m.GetTransparency()); // "1" and then "5" as an unknown word
    EXPECT_EQ(ZRString("0.75"), written);
}
