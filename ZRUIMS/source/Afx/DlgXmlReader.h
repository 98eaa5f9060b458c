// DlgXmlReader: the reading of XML dialog descriptions - the text, the parts of the document
// and the forms of attribute values - without anything of the dialog built from them.
#pragma once

#include "CRect.h"
#include "ZRUIMSExport.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace pugi
{
class xml_document;
class xml_node;
} // namespace pugi

namespace zr
{
// Descriptions come with catalogues and plug-ins, so reading is bounded: a file is read only
// up to kMaxBytes, a document of more than kMaxNodes nodes is dropped whole, no entity is
// expanded (the parser leaves every "&...;" as it stands; ConvertHTMLCharacters replaces the
// few the format knows), and every search is iterative, so deep nesting costs no stack. A
// damaged document keeps what the parser built up to the fault.
class ZRUIMS_API DlgXmlReader
{
public:
    static constexpr std::size_t kMaxBytes = std::size_t(16) << 20;
    static constexpr std::size_t kMaxNodes = 200000;
    // Coordinates of rectangles are held within this distance of 0.
    static constexpr long kMaxCoordinate = 1000000;

    // The program's text (UTF-8) of a description's bytes: CR LF becomes LF, a byte-order mark
    // goes, and text that is not valid UTF-8 is taken as Windows-1252. Reading stops at a zero
    // byte.
    static std::string DecodeText(const char* data, std::size_t size);
    // Parses the text into the document. False, with an empty document, when the text or the
    // tree is beyond the bounds; a text the parser cannot read wholly gives what it built.
    static bool Parse(const std::string& text, pugi::xml_document& document);
    // Reads a file (a path as stored; either separator) and parses it; false with an empty
    // document when it is missing, unreadable or beyond the bounds.
    static bool ReadFile(const std::string& path, pugi::xml_document& document);

    // The dialog element: the given element when its name is PROPERTYDIALOG in any case, else
    // the first descendant named exactly "PropertyDialog", else "PROPERTYDIALOG". Null when none.
    static pugi::xml_node FindDialog(const pugi::xml_node& given);
    // The first descendant named exactly "Controls", else "CONTROLS".
    static pugi::xml_node FindControls(const pugi::xml_node& given);
    // The first descendant named exactly "Properties".
    static pugi::xml_node FindConstants(const pugi::xml_node& given);
    // The first descendant (depth first, document order) named exactly name; null when none.
    static pugi::xml_node FindDescendant(const pugi::xml_node& given, const char* name);
    // The element's name is name in any case.
    static bool NameIs(const pugi::xml_node& node, const char* name);
    static bool SameName(const char* a, const char* b);

    // The value of the first child node that carries one (text, CDATA), cut to at most limit
    // bytes (0: no limit) at a character boundary and converted; empty when none.
    static std::string ElementText(const pugi::xml_node& element, std::size_t limit);
    // "&gt;", "&lt;", "&amp;", "&nbsp;" and the German letters "&Auml;" ... "&szlig;", each
    // replaced over the whole text in that order; nothing else.
    static std::string ConvertHTMLCharacters(std::string text);

    // Value forms: a flag ("1", "T", "t", "Y", "y" first), a decimal integer, a real number (C
    // locale), style bits (decimal, "0x" hexadecimal or leading-zero octal), each read over at
    // most the first 255 bytes.
    static bool Flag(const char* text);
    static long Integer(const char* text);
    static double Real(const char* text);
    static uint32_t Style(const char* text);
    // Four numbers left, top, right, bottom separated by "," or ";"; false (rectangle
    // unchanged) when there are fewer.
    static bool Rect(const char* text, CRect& rect);
    // Two numbers x and y: moves the rectangle; false (unchanged) when fewer.
    static bool Pos(const char* text, CRect& rect);
    // A width or height of 1 or more sets right or bottom from left or top; false otherwise.
    static bool Width(const char* text, CRect& rect);
    static bool Height(const char* text, CRect& rect);
    // "r,g,b" as r + 256 g + 65536 b; false and 0 with fewer than two commas.
    static bool Color(const char* text, uint32_t& color);
};
} // namespace zr
