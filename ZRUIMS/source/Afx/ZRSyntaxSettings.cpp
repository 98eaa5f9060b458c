// Reading the code editor's syntax settings with pugixml.
#include "ZRSyntaxSettings.h"

#include "CfxInterfaceUtility.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace
{

const char kWhiteSpace[] = " \t\r\n";

bool ParseColour(const char* text, ZRXmlColouring::Colour& colour)
{
    std::string_view t(text);
    if (t.size() != 7 || t[0] != '#')
        return false;
    char* end = nullptr;
    unsigned long rgb = std::strtoul(text + 1, &end, 16);
    if (end != text + 7)
        return false;
    // #RRGGBB to the COLORREF word 0x00BBGGRR.
    colour = static_cast<ZRXmlColouring::Colour>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) |
                                                 ((rgb >> 16) & 0xFF));
    return true;
}

bool Flag(const pugi::xml_node& node, const char* name, bool fallback)
{
    pugi::xml_attribute a = node.attribute(name);
    return a ? a.as_bool(fallback) : fallback;
}

} // namespace

bool ZRSyntaxSettings::Load(std::string_view xml, ZRString* error)
{
    *this = ZRSyntaxSettings();
    auto fail = [&](const std::string& why) {
        *this = ZRSyntaxSettings();
        if (error)
            *error = ZRString(why.c_str());
        return false;
    };
    pugi::xml_document doc;
    // No DOCTYPE handling: entities of a document type are never expanded.
    pugi::xml_parse_result r =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype);
    if (!r)
        return fail(std::string(r.description()) + " at offset " + std::to_string(r.offset));
    pugi::xml_node root = doc.child("SyntaxSettings");
    if (!root)
        return fail("no SyntaxSettings element");

    ZRSyntaxSettings s;
    s.m_delimiters = std::string(kWhiteSpace) + root.child_value("Delimiters");
    for (pugi::xml_node e : root.child("EscapeSequences").children("Escape"))
        if (*e.child_value())
            s.m_escapes.emplace_back(e.child_value());
    for (pugi::xml_node b : root.child("BlockTypes").children("Block"))
    {
        ZROutlineBlockType type;
        type.opening = b.attribute("open").value();
        type.closing = b.attribute("close").value();
        type.replacement = b.attribute("replace").as_string(type.opening.c_str());
        type.nested = Flag(b, "nested", true);
        type.ignored = Flag(b, "ignore", false);
        if (type.opening.empty() || type.closing.empty())
            return fail("a block type without opening or closing text at offset " +
                        std::to_string(b.offset_debug()));
        s.m_blockTypes.push_back(type);
    }
    for (pugi::xml_node b : root.child("ColourBlocks").children("Block"))
    {
        ColourBlock block{b.attribute("open").value(), b.attribute("close").value(), 0};
        if (block.opening.empty() || !ParseColour(b.attribute("colour").value(), block.colour))
            return fail("a colour block without opening text or colour at offset " +
                        std::to_string(b.offset_debug()));
        s.m_colourBlocks.push_back(block);
    }
    for (pugi::xml_node k : root.children("Keywords"))
    {
        Keyword keyword;
        keyword.caseSensitive = Flag(k, "caseSensitive", false);
        keyword.background = 0xFFFFFF;
        if (!ParseColour(k.attribute("colour").value(), keyword.colour) ||
            (k.attribute("background") &&
             !ParseColour(k.attribute("background").value(), keyword.background)))
            return fail("keywords without a valid colour at offset " +
                        std::to_string(k.offset_debug()));
        // A list split at ";", empty pieces skipped.
        std::string_view list = k.child_value();
        while (!list.empty())
        {
            size_t cut = list.find(';');
            std::string_view word = list.substr(0, cut);
            size_t first = word.find_first_not_of(kWhiteSpace);
            if (first != std::string_view::npos)
            {
                word = word.substr(first, word.find_last_not_of(kWhiteSpace) - first + 1);
                keyword.word = word;
                s.m_keywords.push_back(keyword);
            }
            list = cut == std::string_view::npos ? std::string_view() : list.substr(cut + 1);
        }
    }
    *this = std::move(s);
    return true;
}

bool ZRSyntaxSettings::LoadDefault(ZRString* error)
{
    ZRString text;
    if (!CfxLoadTextResource(2171, text))
    {
        *this = ZRSyntaxSettings();
        if (error)
            *error = "the syntax settings resource is missing";
        return false;
    }
    return Load(std::string_view(text.GetString(), static_cast<size_t>(text.GetLength())), error);
}

void ZRSyntaxSettings::ApplyTo(ZRXmlOutlineParser& parser) const
{
    if (!m_delimiters.empty())
        parser.SetDelimiters(m_delimiters);
    for (const std::string& e : m_escapes)
        parser.AddEscapeSequence(e);
    for (const ZROutlineBlockType& type : m_blockTypes)
        parser.AddBlockType(type);
}

void ZRSyntaxSettings::ApplyTo(ZRXmlColouring& colouring) const
{
    if (!m_delimiters.empty())
        colouring.SetDelimiters(m_delimiters);
    for (const ColourBlock& b : m_colourBlocks)
        colouring.AddColourBlock(b.opening, b.closing, b.colour);
    for (const Keyword& k : m_keywords)
        colouring.AddKeyword(k.word, k.colour, k.background, k.caseSensitive);
}
