// The code editor's syntax settings: word delimiters, escape sequences, foldable block types,
// colour blocks and keywords, read from a small XML file and handed to the outline parser and
// the colouring.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"
#include "ZRXmlColouring.h"
#include "ZRXmlOutlineParser.h"

#include <string>
#include <string_view>
#include <vector>

class ZRUIMS_API ZRSyntaxSettings
{
public:
    struct ColourBlock
    {
        std::string opening, closing;
        ZRXmlColouring::Colour colour = 0;
    };
    struct Keyword
    {
        std::string word;
        ZRXmlColouring::Colour colour = 0, background = 0;
        bool caseSensitive = false;
    };

    // Reads the settings from XML text (DTD entities are never expanded). On failure the
    // settings stay empty and error says why and where.
    bool Load(std::string_view xml, ZRString* error = nullptr);
    // The editor's own settings, resource 2171 of type "TEXTFILE"; false when it is missing.
    bool LoadDefault(ZRString* error = nullptr);

    void ApplyTo(ZRXmlOutlineParser& parser) const;
    void ApplyTo(ZRXmlColouring& colouring) const;

    // White space and these characters end words and tag names.
    const std::string& Delimiters() const { return m_delimiters; }
    const std::vector<std::string>& EscapeSequences() const { return m_escapes; }
    const std::vector<ZROutlineBlockType>& BlockTypes() const { return m_blockTypes; }
    const std::vector<ColourBlock>& ColourBlocks() const { return m_colourBlocks; }
    const std::vector<Keyword>& Keywords() const { return m_keywords; }

private:
    std::string m_delimiters;
    std::vector<std::string> m_escapes;
    std::vector<ZROutlineBlockType> m_blockTypes;
    std::vector<ColourBlock> m_colourBlocks;
    std::vector<Keyword> m_keywords;
};
