// The editor's syntax settings: the built-in settings fold and colour a document, keyword lists
// and colours are read, and bad settings are refused with a reason and leave nothing behind.
#include "ZRSyntaxSettings.h"

#include <gtest/gtest.h>

TEST(ZRSyntaxSettingsTest, BuiltInSettingsFoldAndColour)
{
    ZRSyntaxSettings settings;
    ZRString error;
    ASSERT_TRUE(settings.LoadDefault(&error)) << error.GetString();
    EXPECT_FALSE(settings.BlockTypes().empty());

    // A comment hides its tags, quoted values hide "/" and ">", namespaced names stay whole.
    const std::string text = "<?xml version=\"1.0\"?>\n<ns:a k=\"1/2>\">\n<!-- <b> -->\n"
                             "<c v='x/y'/></NS:A>";
    ZRXmlOutlineParser parser;
    settings.ApplyTo(parser);
    parser.SetXmlMode(true);
    parser.Parse(text);
    std::vector<std::string> tags;
    for (const ZROutlineLexeme& b : parser.Blocks())
        if (parser.GetBlockType(b.block).isTag)
            tags.push_back(text.substr(b.start, b.end - b.start));
    EXPECT_EQ(tags, (std::vector<std::string>{text.substr(22), "<c v='x/y'/>"}));

    ZRXmlColouring colouring;
    settings.ApplyTo(colouring);
    const auto colours = colouring.Colours("<a k=\"v\">");
    EXPECT_EQ(colours[6].text, 0x800080u); // the quoted value keeps the settings' colour
    EXPECT_EQ(colours[1].text, ZRXmlColouring::Red);
}

TEST(ZRSyntaxSettingsTest, KeywordsAndColours)
{
    ZRSyntaxSettings settings;
    ASSERT_TRUE(settings.Load(R"(<SyntaxSettings>
        <Keywords colour="#0000FF" background="#102030" caseSensitive="yes"> IF; ;THEN ;</Keywords>
        <Keywords colour="#FF0000">width</Keywords>
        <ColourBlocks><Block open="&quot;" close="&quot;" colour="#112233"/></ColourBlocks>
      </SyntaxSettings>)"));
    ASSERT_EQ(settings.Keywords().size(), 3u);
    EXPECT_EQ(settings.Keywords()[0].word, "IF");
    EXPECT_EQ(settings.Keywords()[1].word, "THEN");
    EXPECT_TRUE(settings.Keywords()[1].caseSensitive);
    // #RRGGBB becomes the COLORREF word 0x00BBGGRR.
    EXPECT_EQ(settings.Keywords()[0].colour, 0xFF0000u);
    EXPECT_EQ(settings.Keywords()[0].background, 0x302010u);
    EXPECT_EQ(settings.Keywords()[2].colour, 0x0000FFu);
    EXPECT_FALSE(settings.Keywords()[2].caseSensitive);
    EXPECT_EQ(settings.ColourBlocks()[0].colour, 0x332211u);
}

TEST(ZRSyntaxSettingsTest, BadSettingsAreRefused)
{
    const char* cases[] = {
        "<SyntaxSettings><BlockTypes>",
        "<Other/>",
        "<SyntaxSettings><BlockTypes><Block open='{'/></BlockTypes></SyntaxSettings>",
        "<SyntaxSettings><ColourBlocks><Block open='x' colour='red'/></ColourBlocks></SyntaxSettings>",
        "<SyntaxSettings><Keywords colour='#12345'>a</Keywords></SyntaxSettings>",
    };
    for (const char* xml : cases)
    {
        ZRSyntaxSettings settings;
        ASSERT_TRUE(settings.Load("<SyntaxSettings><Keywords colour='#000000'>k</Keywords></SyntaxSettings>"));
        ZRString error;
        EXPECT_FALSE(settings.Load(xml, &error)) << xml;
        EXPECT_FALSE(error.IsEmpty()) << xml;
        EXPECT_TRUE(settings.Keywords().empty()) << xml;
    }

    // Entities of a document type are not expanded into the settings.
    ZRSyntaxSettings settings;
    settings.Load("<!DOCTYPE s [<!ENTITY e \"EXPANDED\">]><SyntaxSettings>"
                  "<Keywords colour='#000000'>&e;</Keywords></SyntaxSettings>");
    for (const auto& k : settings.Keywords())
        EXPECT_EQ(k.word.find("EXPANDED"), std::string::npos);
}
