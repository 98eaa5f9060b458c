// The code editor's character colours from the syntax settings and the XML rules.
#include "ZRXmlColouring.h"

#include <algorithm>
#include <cctype>

namespace
{

bool SameText(std::string_view a, std::string_view b, bool caseSensitive)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (caseSensitive ? x != y : std::tolower(x) != std::tolower(y))
            return false;
    }
    return true;
}

} // namespace

ZRXmlColouring::ZRXmlColouring(Colour defaultText, Colour defaultBackground)
    : m_defaultText(defaultText), m_defaultBackground(defaultBackground),
      m_delimiters(" \t\r\n<>/=\"'!?;,:()[]{}")
{
}

void ZRXmlColouring::AddColourBlock(const std::string& opening, const std::string& closing,
                                    Colour text)
{
    if (!opening.empty())
        m_blocks.push_back({opening, closing, text});
}

void ZRXmlColouring::AddKeyword(const std::string& word, Colour text, Colour background,
                                bool caseSensitive)
{
    if (!word.empty())
        m_keywords.push_back({word, text, background, caseSensitive});
}

std::vector<ZRXmlColouring::CharColour> ZRXmlColouring::Colours(std::string_view text) const
{
    std::vector<CharColour> colours(text.size(), CharColour{m_defaultText, m_defaultBackground});
    ApplySettings(text, colours);
    if (m_xml)
        ApplyXml(text, colours);
    return colours;
}

void ZRXmlColouring::ApplySettings(std::string_view text, std::vector<CharColour>& colours) const
{
    auto isDelimiter = [&](size_t i) { return m_delimiters.find(text[i]) != std::string::npos; };
    size_t i = 0;
    while (i < text.size())
    {
        bool matched = false;
        for (const Block& b : m_blocks)
        {
            if (!text.substr(i).starts_with(b.opening))
                continue;
            size_t close = b.closing.empty() ? std::string_view::npos
                                             : text.find(b.closing, i + b.opening.size());
            size_t end = close == std::string_view::npos ? text.size() : close + b.closing.size();
            for (size_t k = i; k < end; ++k)
                colours[k].text = b.text;
            i = end;
            matched = true;
            break;
        }
        if (matched)
            continue;
        if (isDelimiter(i))
        {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !isDelimiter(end))
            ++end;
        std::string_view word = text.substr(i, end - i);
        for (const Keyword& k : m_keywords)
            if (SameText(word, k.word, k.caseSensitive))
            {
                for (size_t c = i; c < end; ++c)
                    colours[c] = {k.text, k.background};
                break;
            }
        i = end;
    }
}

void ZRXmlColouring::ApplyXml(std::string_view text, std::vector<CharColour>& colours) const
{
    // A character lies in a tag when a "<" stands before it and a ">" after it, with no other
    // bracket in between; open and close are that tag's brackets.
    const size_t npos = std::string_view::npos;
    size_t open = npos, close = npos;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '<' || c == '>' || c == '/')
        {
            colours[i].text = Blue;
            if (c == '<')
            {
                open = i;
                close = text.find_first_of("<>", i + 1);
                if (close != npos && text[close] != '>')
                    close = npos;
            }
            else if (c == '>')
                open = close = npos;
            continue;
        }
        if (close == npos)
        {
            colours[i] = {m_defaultText, m_defaultBackground};
            continue;
        }
        // Script between "<%" and "%>" keeps what the settings gave it.
        if (open + 1 < close && text[open + 1] == '%' && text[close - 1] == '%')
            continue;
        if (colours[i].text != m_defaultText)
            continue;
        colours[i].text = c == '=' ? Blue : Red;
    }
}
