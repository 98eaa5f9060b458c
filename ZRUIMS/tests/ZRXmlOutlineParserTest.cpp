// The outline parser: element blocks, tag names matched without regard to case, the limit of
// block types, offsets beyond 64 KB, settings block types, fold levels, and a cross-check of
// the element blocks against the element tree pugixml reads from the same text.
#include "ZRXmlOutlineParser.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using Span = std::pair<int, int>;

// The block types an XML syntax file gives: quoted values, comments, declarations, CDATA.
void AddXmlSettings(ZRXmlOutlineParser& parser)
{
    auto add = [&](const char* open, const char* close) {
        ZROutlineBlockType type;
        type.opening = open;
        type.closing = close;
        type.replacement = "...";
        type.nested = false;
        parser.AddBlockType(type);
    };
    add("<!--", "-->");
    add("<![CDATA[", "]]>");
    add("<?", "?>");
    add("\"", "\"");
    add("'", "'");
}

std::vector<Span> TagSpans(const ZRXmlOutlineParser& parser)
{
    std::vector<Span> spans;
    for (const ZROutlineLexeme& b : parser.Blocks())
        if (parser.GetBlockType(b.block).isTag)
            spans.emplace_back(b.start, b.end);
    return spans;
}

std::vector<Span> ParseXml(const std::string& text)
{
    ZRXmlOutlineParser parser;
    parser.SetXmlMode(true);
    parser.Parse(text);
    return TagSpans(parser);
}

} // namespace

TEST(ZRXmlOutlineParserTest, ElementsBecomeBlocks)
{
    struct Case
    {
        const char* text;
        std::vector<Span> blocks;
    };
    const Case cases[] = {
        // An element holding a self-closing element: both are blocks.
        {"<a><b/></a>", {{0, 11}, {3, 7}}},
        {"<a x=1><b y=2 /></a>", {{0, 20}, {7, 16}}},
        // Closing tags match without regard to case.
        {"<a>t</A>", {{0, 8}}},
        {"<Item><ITEM></item></iTeM>", {{0, 26}, {6, 19}}},
        // A stray "/" in the element text stays on the stack: the element is no block.
        {"<a>1/2</a>", {}},
        {"<r><a>1/2</a><b></b></r>", {{13, 20}}},
        // Unmatched tags give no complete block.
        {"<a><b></a>", {}},
        {"</a>", {}},
        {"plain text", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseXml(c.text), c.blocks) << c.text;
}

TEST(ZRXmlOutlineParserTest, BlockTypesPerNameUpToTheLimit)
{
    ZRXmlOutlineParser parser;
    parser.SetXmlMode(true);
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += "<t" + std::to_string(i) + "/>";
    text += "<T0></t0>";
    parser.Parse(text);
    EXPECT_EQ(parser.GetBlockTypeCount(), 512);
    std::vector<ZROutlineLexeme> blocks = parser.Blocks();
    ASSERT_EQ(blocks.size(), 513u);
    EXPECT_EQ(blocks[511].block, 511); // <t511/>
    // The upper-case name shares the type of "<t0>".
    EXPECT_EQ(blocks.back().block, 0);
    EXPECT_EQ(parser.GetBlockType(0).opening, "<t0>");
    EXPECT_TRUE(parser.GetBlockType(0).isTag);
}

TEST(ZRXmlOutlineParserTest, OffsetsBeyond64KBKeepTheirBlocks)
{
    std::string text = "<a>" + std::string(70000, 'x') + "<b>y</b></a>";
    const int b = 3 + 70000;
    EXPECT_EQ(ParseXml(text), (std::vector<Span>{{0, static_cast<int>(text.size())}, {b, b + 8}}));

    ZRXmlOutlineParser parser;
    parser.SetXmlMode(true);
    parser.Parse(text);
    const ZROutlineLexeme inner = parser.Blocks()[1];
    EXPECT_EQ(text.substr(inner.nameStart, inner.nameEnd - inner.nameStart), "b");
}

TEST(ZRXmlOutlineParserTest, SettingsBlockTypesComeFirst)
{
    // Quoted values hide "/" and ">" from the tag scan; comments hide whole tags.
    ZRXmlOutlineParser parser;
    AddXmlSettings(parser);
    parser.SetXmlMode(true);
    const std::string text = "<a href=\"x/y>\"><!-- <b> --><c v='1/2'/></a>";
    parser.Parse(text);
    EXPECT_EQ(TagSpans(parser), (std::vector<Span>{{0, 43}, {27, 39}}));
    // The comment and the two values are blocks of their own settings types.
    std::vector<std::tuple<int, int, int>> others;
    for (const ZROutlineLexeme& l : parser.Blocks())
        if (!parser.GetBlockType(l.block).isTag)
            others.emplace_back(l.block, l.start, l.end);
    EXPECT_EQ(others, (std::vector<std::tuple<int, int, int>>{{3, 8, 14}, {0, 15, 27}, {4, 32, 37}}));

    // Escapes are skipped inside a value; an unended value runs to the end of the text.
    ZRXmlOutlineParser escaped;
    AddXmlSettings(escaped);
    escaped.AddEscapeSequence("\\\"");
    escaped.Parse("x \"a\\\"b\" \"open");
    ASSERT_EQ(escaped.Blocks().size(), 2u);
    EXPECT_EQ(escaped.Blocks()[0].end, 8);
    EXPECT_EQ(escaped.Blocks()[1].end, 14);
}

TEST(ZRXmlOutlineParserTest, WithoutXmlModeOnlySettingsTypes)
{
    ZRXmlOutlineParser parser;
    ZROutlineBlockType braces;
    braces.opening = "{";
    braces.closing = "}";
    parser.AddBlockType(braces);
    parser.Parse("<a>{ { } }</a>");
    std::vector<Span> spans;
    for (const ZROutlineLexeme& b : parser.Blocks())
        spans.emplace_back(b.start, b.end);
    EXPECT_EQ(spans, (std::vector<Span>{{3, 10}, {5, 8}}));
    EXPECT_EQ(parser.GetBlockTypeCount(), 1);
}

TEST(ZRXmlOutlineParserTest, FoldLevelsFollowTheBlocks)
{
    ZRXmlOutlineParser parser;
    parser.SetXmlMode(true);
    const std::string text = "<a>\n <b>\n  x\n </b><c/>\n</a>\ntail";
    parser.Parse(text);
    const int B = ZRXmlOutlineParser::FoldBase, H = ZRXmlOutlineParser::FoldHeader;
    EXPECT_EQ(parser.FoldLevels(text), (std::vector<int>{B + H, B + 1 + H, B + 2, B + 2, B + 1, B}));
}

// Random well-formed documents (no "/" in element text, which the matching keeps unmatched):
// the element blocks are exactly the elements pugixml reads, in document order.
TEST(ZRXmlOutlineParserTest, CrossCheckWithPugixml)
{
    std::mt19937 random(90017);
    const char* names[] = {"a", "Bb", "item", "x-y", "n.s", "p_q", "Data"};
    for (int round = 0; round < 200; ++round)
    {
        std::string text = "<?xml version=\"1.0\"?>\n";
        std::function<void(int)> element = [&](int depth) {
            const std::string name = names[random() % 7];
            text += "<" + name;
            if (random() % 2)
                text += " k=\"1/2 > 0\" m='a/b'";
            if (depth > 4 || random() % 4 == 0)
            {
                text += random() % 2 ? "/>" : " />";
                return;
            }
            text += ">";
            int children = static_cast<int>(random() % 4);
            for (int i = 0; i < children; ++i)
            {
                switch (random() % 4)
                {
                case 0: text += "\n  text &amp; more > less"; break;
                case 1: text += "<!-- <c>/</c> -->"; break;
                case 2: text += "<![CDATA[</a> / ]]>"; break;
                default: break;
                }
                element(depth + 1);
            }
            text += "</" + name + (random() % 2 ? ">" : " >");
        };
        element(0);

        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str(), pugi::parse_default)) << text;
        std::vector<std::pair<int, std::string>> expected;
        std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node node) {
            for (pugi::xml_node child : node.children())
                if (child.type() == pugi::node_element)
                {
                    expected.emplace_back(static_cast<int>(child.offset_debug()) - 1, child.name());
                    walk(child);
                }
        };
        walk(doc);

        ZRXmlOutlineParser parser;
        AddXmlSettings(parser);
        parser.SetXmlMode(true);
        parser.Parse(text);
        std::vector<std::pair<int, std::string>> found;
        for (const Span& s : TagSpans(parser))
        {
            const std::string name = text.substr(s.first + 1, text.find_first_of(" />", s.first) - s.first - 1);
            found.emplace_back(s.first, name);
            // The block ends with the element: its own closing tag or the end of its start tag.
            const std::string last = text.substr(text.rfind('<', s.second - 1));
            if (static_cast<int>(text.rfind('<', s.second - 1)) != s.first)
                EXPECT_TRUE(last.starts_with("</" + name) && text[s.second - 1] == '>') << last;
            else
                EXPECT_EQ(text.substr(s.second - 2, 2), "/>");
        }
        EXPECT_EQ(found, expected) << text;
    }
}
