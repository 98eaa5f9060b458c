// Reading of dialog descriptions: decoding, bounded parsing, the searches and the value forms.
#include "DlgXmlReader.h"

#include "ZRCodePage.h"
#include "ZRFileSystem.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <locale.h>
#include <strings.h>

namespace
{
// At most the first 255 bytes of a value, as the value forms read them.
std::string Head(const char* text)
{
    if (text == nullptr)
        return std::string();
    return std::string(text, strnlen(text, 255));
}

// Strict UTF-8: no overlong forms, surrogates or values above U+10FFFF.
bool IsValidUtf8(const std::string& text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;)
    {
        const unsigned char c = p[i];
        if (c < 0x80)
        {
            ++i;
            continue;
        }
        std::size_t follow = 0;
        uint32_t value = 0;
        if (c >= 0xC2 && c <= 0xDF)
        {
            follow = 1;
            value = c & 0x1Fu;
        }
        else if (c >= 0xE0 && c <= 0xEF)
        {
            follow = 2;
            value = c & 0x0Fu;
        }
        else if (c >= 0xF0 && c <= 0xF4)
        {
            follow = 3;
            value = c & 0x07u;
        }
        else
            return false;
        if (i + follow >= n)
            return false;
        for (std::size_t k = 1; k <= follow; ++k)
        {
            if ((p[i + k] & 0xC0u) != 0x80u)
                return false;
            value = (value << 6) | (p[i + k] & 0x3Fu);
        }
        if ((follow == 2 && value < 0x800) || (follow == 3 && value < 0x10000) ||
            (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            return false;
        i += follow + 1;
    }
    return true;
}

long Clamp(long value, long low, long high)
{
    return std::max(low, std::min(high, value));
}

// atoi held within the coordinate bound.
long Coordinate(const char* text)
{
    errno = 0;
    const long value = std::strtol(text, nullptr, 10);
    return Clamp(value, -zr::DlgXmlReader::kMaxCoordinate, zr::DlgXmlReader::kMaxCoordinate);
}

// The numbers of the text split at the separators (at most count of them).
int Numbers(const char* text, const char* separators, long* numbers, int count)
{
    std::string copy = Head(text);
    int found = 0;
    char* state = nullptr;
    for (char* token = strtok_r(copy.data(), separators, &state); token != nullptr && found < count;
         token = strtok_r(nullptr, separators, &state))
        numbers[found++] = Coordinate(token);
    return found;
}

void ReplaceAll(std::string& text, const char* from, const char* to)
{
    const std::size_t fromLength = std::strlen(from);
    const std::size_t toLength = std::strlen(to);
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + toLength))
        text.replace(at, fromLength, to);
}

std::size_t CountNodes(const pugi::xml_node& root, std::size_t stopAt)
{
    std::size_t count = 0;
    pugi::xml_node node = root.first_child();
    while (node && count <= stopAt)
    {
        ++count;
        if (node.first_child())
            node = node.first_child();
        else
        {
            while (node && node != root && !node.next_sibling())
                node = node.parent();
            if (!node || node == root)
                break;
            node = node.next_sibling();
        }
    }
    return count;
}
} // namespace

std::string zr::DlgXmlReader::DecodeText(const char* data, std::size_t size)
{
    std::string text(data != nullptr ? data : "", data != nullptr ? strnlen(data, size) : 0);
    bool utf8 = false;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
    {
        text.erase(0, 3);
        utf8 = true;
    }
    if (!utf8 && !IsValidUtf8(text))
        text = zr::Cp1252ToUtf8(text);
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lines += text[i];
    return lines;
}

bool zr::DlgXmlReader::Parse(const std::string& text, pugi::xml_document& document)
{
    document.reset();
    if (text.size() > kMaxBytes)
        return false;
    // Without parse_escapes the parser leaves entities and character references as written.
    const unsigned options = pugi::parse_default & ~pugi::parse_escapes;
    document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (CountNodes(document, kMaxNodes) > kMaxNodes)
    {
        document.reset();
        return false;
    }
    return true;
}

bool zr::DlgXmlReader::ReadFile(const std::string& path, pugi::xml_document& document)
{
    document.reset();
    std::ifstream in(zr::NativePath(path), std::ios::binary);
    if (!in)
        return false;
    // Read in blocks up to one byte beyond the bound, so that a longer file is told apart.
    std::string bytes;
    char block[4096];
    while (bytes.size() <= kMaxBytes && in.read(block, sizeof block).gcount() > 0)
        bytes.append(block, std::size_t(in.gcount()));
    if (bytes.size() > kMaxBytes)
        return false;
    return Parse(DecodeText(bytes.data(), bytes.size()), document);
}

bool zr::DlgXmlReader::SameName(const char* a, const char* b)
{
    return a != nullptr && b != nullptr && strcasecmp(a, b) == 0;
}

bool zr::DlgXmlReader::NameIs(const pugi::xml_node& node, const char* name)
{
    return node.type() == pugi::node_element && SameName(node.name(), name);
}

pugi::xml_node zr::DlgXmlReader::FindDescendant(const pugi::xml_node& given, const char* name)
{
    pugi::xml_node node = given.first_child();
    while (node)
    {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0)
            return node;
        if (node.first_child())
            node = node.first_child();
        else
        {
            while (node && node != given && !node.next_sibling())
                node = node.parent();
            if (!node || node == given)
                break;
            node = node.next_sibling();
        }
    }
    return pugi::xml_node();
}

pugi::xml_node zr::DlgXmlReader::FindDialog(const pugi::xml_node& given)
{
    if (NameIs(given, "PROPERTYDIALOG"))
        return given;
    pugi::xml_node found = FindDescendant(given, "PropertyDialog");
    return found ? found : FindDescendant(given, "PROPERTYDIALOG");
}

pugi::xml_node zr::DlgXmlReader::FindControls(const pugi::xml_node& given)
{
    pugi::xml_node found = FindDescendant(given, "Controls");
    return found ? found : FindDescendant(given, "CONTROLS");
}

pugi::xml_node zr::DlgXmlReader::FindConstants(const pugi::xml_node& given)
{
    return FindDescendant(given, "Properties");
}

std::string zr::DlgXmlReader::ElementText(const pugi::xml_node& element, std::size_t limit)
{
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
    {
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata)
            continue;
        std::string text = child.value();
        if (limit != 0 && text.size() > limit)
        {
            std::size_t cut = limit;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u)
                --cut;
            text.resize(cut);
        }
        return ConvertHTMLCharacters(text);
    }
    return std::string();
}

std::string zr::DlgXmlReader::ConvertHTMLCharacters(std::string text)
{
    static const char* const replacements[][2] = {
        {"&gt;", ">"},         {"&lt;", "<"},         {"&amp;", "&"},
        {"&nbsp;", " "},       {"&Auml;", "\xC3\x84"}, {"&Ouml;", "\xC3\x96"},
        {"&Uuml;", "\xC3\x9C"}, {"&auml;", "\xC3\xA4"}, {"&ouml;", "\xC3\xB6"},
        {"&uuml;", "\xC3\xBC"}, {"&szlig;", "\xC3\x9F"}};
    for (const auto& pair : replacements)
        ReplaceAll(text, pair[0], pair[1]);
    return text;
}

bool zr::DlgXmlReader::Flag(const char* text)
{
    return text != nullptr && text[0] != '\0' && std::strchr("1TtYy", text[0]) != nullptr;
}

long zr::DlgXmlReader::Integer(const char* text)
{
    const std::string head = Head(text);
    return Clamp(std::strtol(head.c_str(), nullptr, 10), INT32_MIN, INT32_MAX);
}

double zr::DlgXmlReader::Real(const char* text)
{
    const std::string head = Head(text);
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(head.c_str(), nullptr, c);
}

uint32_t zr::DlgXmlReader::Style(const char* text)
{
    const std::string head = Head(text);
    return static_cast<uint32_t>(std::strtoll(head.c_str(), nullptr, 0));
}

bool zr::DlgXmlReader::Rect(const char* text, CRect& rect)
{
    long numbers[4];
    if (Numbers(text, ",;", numbers, 4) < 4)
        return false;
    rect.SetRect(int(numbers[0]), int(numbers[1]), int(numbers[2]), int(numbers[3]));
    return true;
}

bool zr::DlgXmlReader::Pos(const char* text, CRect& rect)
{
    long numbers[2];
    if (Numbers(text, ",;", numbers, 2) < 2)
        return false;
    rect.OffsetRect(int(numbers[0]), int(numbers[1]));
    return true;
}

bool zr::DlgXmlReader::Width(const char* text, CRect& rect)
{
    const long value = Coordinate(Head(text).c_str());
    if (value < 1)
        return false;
    rect.right = int(Clamp(long(rect.left) + value, -2 * kMaxCoordinate, 2 * kMaxCoordinate));
    return true;
}

bool zr::DlgXmlReader::Height(const char* text, CRect& rect)
{
    const long value = Coordinate(Head(text).c_str());
    if (value < 1)
        return false;
    rect.bottom = int(Clamp(long(rect.top) + value, -2 * kMaxCoordinate, 2 * kMaxCoordinate));
    return true;
}

bool zr::DlgXmlReader::Color(const char* text, uint32_t& color)
{
    color = 0;
    const std::string head = Head(text);
    if (std::count(head.begin(), head.end(), ',') < 2)
        return false;
    const std::size_t first = head.find(',');
    const std::size_t second = head.find(',', first + 1);
    const long r = Clamp(std::strtol(head.c_str(), nullptr, 10), INT32_MIN, INT32_MAX);
    const long g = Clamp(std::strtol(head.c_str() + first + 1, nullptr, 10), INT32_MIN, INT32_MAX);
    const long b =
        Clamp(std::strtol(head.c_str() + second + 1, nullptr, 10), INT32_MIN, INT32_MAX);
    color = static_cast<uint32_t>(static_cast<uint64_t>(r) + 256u * static_cast<uint64_t>(g) +
                                  65536u * static_cast<uint64_t>(b));
    return true;
}
