// The code editor's character colours: colour blocks and keywords of the syntax settings, then
// the XML colouring of tags (brackets and "/" blue, names and attributes red, "=" blue).
#pragma once

#include "ZRUIMSExport.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZRUIMS_API ZRXmlColouring
{
public:
    // Colours are COLORREF words (0x00BBGGRR).
    using Colour = uint32_t;
    static constexpr Colour Blue = 0xFF0000;
    static constexpr Colour Red = 0x0000FF;

    struct CharColour
    {
        Colour text = 0;
        Colour background = 0;
        bool operator==(const CharColour&) const = default;
    };

    ZRXmlColouring(Colour defaultText = 0x000000, Colour defaultBackground = 0xFFFFFF);

    // A block of the settings from its opening to its closing text (or the end of the text)
    // in one colour, such as a quoted attribute value.
    void AddColourBlock(const std::string& opening, const std::string& closing, Colour text);
    // Whole words (between delimiters) in their own colours.
    void AddKeyword(const std::string& word, Colour text, Colour background, bool caseSensitive);
    // The characters that separate words.
    void SetDelimiters(const std::string& delimiters) { m_delimiters = delimiters; }
    // With XML colouring off only the settings colour the text.
    void SetXmlColouring(bool on) { m_xml = on; }
    bool IsXmlColouring() const { return m_xml; }

    Colour DefaultText() const { return m_defaultText; }
    Colour DefaultBackground() const { return m_defaultBackground; }

    // The colours of every byte of the text (UTF-8 sequences take the colour of their bytes).
    std::vector<CharColour> Colours(std::string_view text) const;

private:
    struct Block
    {
        std::string opening, closing;
        Colour text;
    };
    struct Keyword
    {
        std::string word;
        Colour text, background;
        bool caseSensitive;
    };

    void ApplySettings(std::string_view text, std::vector<CharColour>& colours) const;
    void ApplyXml(std::string_view text, std::vector<CharColour>& colours) const;

    Colour m_defaultText;
    Colour m_defaultBackground;
    bool m_xml = true;
    std::string m_delimiters;
    std::vector<Block> m_blocks;
    std::vector<Keyword> m_keywords;
};
