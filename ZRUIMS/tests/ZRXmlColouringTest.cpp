// The editor's character colours: brackets and "/" blue, tag contents red with "=" blue, text
// outside tags in the default colours, script tags and what the settings coloured left alone.
#include "ZRXmlColouring.h"

#include <gtest/gtest.h>

namespace
{

constexpr ZRXmlColouring::Colour kGreen = 0x008000;
constexpr ZRXmlColouring::Colour kKeyword = 0x808000;

// One letter per character: B blue, R red, G green, K keyword, . default text.
std::string Letters(const ZRXmlColouring& colouring, const std::string& text)
{
    std::string out;
    for (const auto& c : colouring.Colours(text))
        out += c.text == ZRXmlColouring::Blue  ? 'B'
               : c.text == ZRXmlColouring::Red ? 'R'
               : c.text == kGreen              ? 'G'
               : c.text == kKeyword            ? 'K'
               : c.text == colouring.DefaultText() ? '.'
                                                   : '?';
    return out;
}

} // namespace

TEST(ZRXmlColouringTest, TagsAndText)
{
    ZRXmlColouring colouring;
    colouring.AddColourBlock("\"", "\"", kGreen);
    struct Case
    {
        const char* text;
        const char* letters;
    };
    const Case cases[] = {
        {"<a>x</a>", "BRB.BBRB"},
        {"<a b=\"1\"/>", "BRRRBGGGBB"},
        {"a/b<c", ".B.B."},          // "/" and "<" everywhere; no ">" closes the tag
        {"x > y", "..B.."},
        {"<%= v %>", "B......B"},     // script tags keep the settings' colours
        {"<% a=\"s\" %>", "B....GGG..B"},
        {"<a\n  k='1'>", "BRRRRRBRRRB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Letters(colouring, c.text), c.letters) << c.text;
}

TEST(ZRXmlColouringTest, KeywordsAndSwitchingOff)
{
    ZRXmlColouring colouring;
    colouring.AddKeyword("Width", kKeyword, 0xEEEEEE, false);
    colouring.AddKeyword("ID", kKeyword, 0xEEEEEE, true);
    // Keywords keep their colour inside tags; outside tags the XML rules give the defaults.
    EXPECT_EQ(Letters(colouring, "<p WIDTH=1 id=2 ID=3>"), "BRRKKKKKBRRRRBRRKKBRB");
    EXPECT_EQ(Letters(colouring, "width"), ".....");
    const auto colours = colouring.Colours("<p width=1>");
    EXPECT_EQ(colours[3].background, 0xEEEEEEu);
    EXPECT_EQ(colours[1].background, colouring.DefaultBackground());

    colouring.SetXmlColouring(false);
    EXPECT_EQ(Letters(colouring, "<p width=1>"), "...KKKKK...");
}
