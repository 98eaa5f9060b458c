// The code editor's outline parser: settings block types, XML tag tokens and element matching.
#include "ZRXmlOutlineParser.h"

#include <algorithm>
#include <cctype>

namespace
{

bool StartsAt(std::string_view text, int offset, const std::string& what)
{
    return !what.empty() && text.substr(static_cast<size_t>(offset)).starts_with(what);
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

ZROutlineLexeme Token(int token, int start, int end)
{
    ZROutlineLexeme l;
    l.type = ZROutlineLexeme::XmlToken;
    l.block = token;
    l.start = start;
    l.end = end;
    return l;
}

} // namespace

ZRXmlOutlineParser::ZRXmlOutlineParser(int maxBlockTypes)
    : m_maxBlockTypes(maxBlockTypes), m_delimiters(" \t\r\n<>/=\"'")
{
}

int ZRXmlOutlineParser::AddBlockType(const ZROutlineBlockType& type)
{
    m_blockTypes.push_back(type);
    if (!type.isTag)
    {
        ++m_settingsTypes;
        for (const std::string* text : {&type.opening, &type.closing})
            if (!text->empty())
                m_startsSomething[static_cast<unsigned char>((*text)[0])] = true;
    }
    return static_cast<int>(m_blockTypes.size()) - 1;
}

void ZRXmlOutlineParser::AddEscapeSequence(const std::string& sequence)
{
    if (sequence.empty())
        return;
    m_escapes.push_back(sequence);
    m_startsSomething[static_cast<unsigned char>(sequence[0])] = true;
}

void ZRXmlOutlineParser::Parse(std::string_view text)
{
    m_results.clear();
    m_insideTag = false;
    DoParse(text);
}

std::vector<ZROutlineLexeme> ZRXmlOutlineParser::Blocks() const
{
    std::vector<ZROutlineLexeme> blocks;
    for (const ZROutlineLexeme& l : m_results)
        if (l.type == ZROutlineLexeme::Block)
            blocks.push_back(l);
    std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) {
        return a.start != b.start ? a.start < b.start : a.end > b.end;
    });
    return blocks;
}

std::vector<int> ZRXmlOutlineParser::FoldLevels(std::string_view text) const
{
    std::vector<int> lineStarts{0};
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            lineStarts.push_back(static_cast<int>(i) + 1);
    auto lineOf = [&](int offset) {
        return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) -
                                lineStarts.begin()) - 1;
    };
    // A block from line a to line b raises the level of lines a+1 .. b and makes a a header.
    std::vector<int> delta(lineStarts.size() + 1, 0);
    std::vector<bool> header(lineStarts.size(), false);
    for (const ZROutlineLexeme& b : Blocks())
    {
        int first = lineOf(b.start);
        int last = lineOf(std::max(b.start, b.end - 1));
        if (last <= first)
            continue;
        header[first] = true;
        ++delta[first + 1];
        --delta[last + 1];
    }
    std::vector<int> levels(lineStarts.size());
    int level = 0;
    for (size_t line = 0; line < lineStarts.size(); ++line)
    {
        level += delta[line];
        levels[line] = FoldBase + level + (header[line] ? FoldHeader : 0);
    }
    return levels;
}

bool ZRXmlOutlineParser::AtEscape(std::string_view text, int offset, int& length) const
{
    for (const std::string& e : m_escapes)
        if (StartsAt(text, offset, e))
        {
            length = static_cast<int>(e.size());
            return true;
        }
    return false;
}

ZROutlineLexeme ZRXmlOutlineParser::ScanSettingsTypes(std::string_view text, int& offset,
                                                      bool& found) const
{
    const int size = static_cast<int>(text.size());
    found = false;
    for (int i = 0; i < static_cast<int>(m_blockTypes.size()) && !m_blockTypes[i].isTag; ++i)
    {
        const ZROutlineBlockType& type = m_blockTypes[i];
        ZROutlineLexeme l;
        l.block = i;
        l.start = offset;
        if (type.nested)
        {
            const std::string* what = nullptr;
            if (StartsAt(text, offset, type.opening))
            {
                l.type = ZROutlineLexeme::BlockStart;
                what = &type.opening;
            }
            else if (StartsAt(text, offset, type.closing))
            {
                l.type = ZROutlineLexeme::BlockEnd;
                what = &type.closing;
            }
            if (!what)
                continue;
            l.end = offset + static_cast<int>(what->size());
            offset = l.end;
            found = true;
            return l;
        }
        if (!StartsAt(text, offset, type.opening))
            continue;
        // A block that runs to its closing text, or to the end of the text.
        int pos = offset + static_cast<int>(type.opening.size());
        int end = -1;
        if (m_escapes.empty())
        {
            size_t found = text.find(type.closing, static_cast<size_t>(pos));
            pos = found == std::string_view::npos ? size : static_cast<int>(found);
        }
        while (pos < size)
        {
            int escape = 0;
            if (AtEscape(text, pos, escape))
            {
                pos += escape;
                continue;
            }
            if (StartsAt(text, pos, type.closing))
            {
                end = type.closing == "\n" ? pos : pos + static_cast<int>(type.closing.size());
                break;
            }
            ++pos;
        }
        if (end < 0)
        {
            if (type.ignored)
                continue;
            end = size;
        }
        l.type = ZROutlineLexeme::Block;
        l.end = end;
        offset = end;
        found = true;
        return l;
    }
    return {};
}

ZROutlineLexeme ZRXmlOutlineParser::GetNext(std::string_view text, int& offset, int searchEnd)
{
    const int end = std::min(searchEnd, static_cast<int>(text.size()));
    while (offset < end)
    {
        const char c = text[static_cast<size_t>(offset)];
        if (m_startsSomething[static_cast<unsigned char>(c)])
        {
            int escape = 0;
            if (AtEscape(text, offset, escape))
            {
                offset += escape;
                continue;
            }
            bool found = false;
            ZROutlineLexeme settings = ScanSettingsTypes(text, offset, found);
            if (found)
                return settings;
        }
        if (!m_xmlMode)
        {
            ++offset;
            continue;
        }
        if (c == '<' || c == '>' || c == '/')
        {
            m_insideTag = c == '<' ? true : c == '>' ? false : m_insideTag;
            int token = c == '<'   ? ZROutlineLexeme::Open
                        : c == '>' ? ZROutlineLexeme::Close
                                   : ZROutlineLexeme::Slash;
            ++offset;
            return Token(token, offset - 1, offset);
        }
        if (m_insideTag)
        {
            size_t stop = text.find_first_of(m_delimiters, static_cast<size_t>(offset));
            if (stop != std::string_view::npos && static_cast<int>(stop) > offset)
            {
                ZROutlineLexeme name = Token(ZROutlineLexeme::TagName, offset, static_cast<int>(stop));
                name.nameStart = name.start;
                name.nameEnd = name.end;
                offset = name.end;
                m_insideTag = false;
                return name;
            }
        }
        ++offset;
    }
    return {};
}

int ZRXmlOutlineParser::TagBlockType(std::string_view text, const ZROutlineLexeme& head)
{
    std::string name = "<";
    name += text.substr(static_cast<size_t>(head.nameStart),
                        static_cast<size_t>(head.nameEnd - head.nameStart));
    name += '>';
    std::string key = Lower(name);
    auto it = m_tagTypes.find(key);
    if (it != m_tagTypes.end())
        return it->second;
    if (static_cast<int>(m_blockTypes.size()) >= m_maxBlockTypes)
        return -1;
    ZROutlineBlockType type;
    type.opening = type.closing = type.replacement = name;
    type.isTag = true;
    int index = AddBlockType(type);
    m_tagTypes.emplace(std::move(key), index);
    return index;
}

void ZRXmlOutlineParser::DoParse(std::string_view text)
{
    using L = ZROutlineLexeme;
    std::vector<L> stack(1); // an empty bottom entry
    auto isToken = [](const L& l, int token) { return l.type == L::XmlToken && l.block == token; };
    // A block end closes the block start on top of the stack, or waits on the stack itself.
    auto closeBlock = [&](const L& blockEnd) {
        const L& top = stack.back();
        if (top.type == L::BlockStart && top.block == blockEnd.block)
        {
            L block = top;
            block.type = L::Block;
            block.end = blockEnd.end;
            stack.pop_back();
            PushResult(block);
        }
        else
            stack.push_back(blockEnd);
    };

    const int size = static_cast<int>(text.size());
    int offset = 0;
    for (;;)
    {
        L l = GetNext(text, offset, size);
        if (l.type == L::EndOfText)
            break;
        L& top = stack.back();
        switch (l.type)
        {
        case L::Block:
            PushResult(l);
            continue;
        case L::BlockStart:
            stack.push_back(l);
            continue;
        case L::BlockEnd:
            closeBlock(l);
            continue;
        default:
            break;
        }
        switch (l.block)
        {
        case L::Open:
            stack.push_back(l);
            break;
        case L::Slash:
            if (isToken(top, L::Open))
            {
                top.block = L::EndTagOpen;
                top.end = l.end;
            }
            else
                stack.push_back(l);
            break;
        case L::TagName:
            if (isToken(top, L::Open) || isToken(top, L::EndTagOpen))
            {
                top.block = isToken(top, L::Open) ? L::OpenTagHead : L::EndTagHead;
                top.end = l.end;
                top.nameStart = l.nameStart;
                top.nameEnd = l.nameEnd;
            }
            break;
        case L::Close:
            if (isToken(top, L::Slash))
            {
                L emptyEnd = Token(L::EmptyTagEnd, top.start, l.end);
                stack.pop_back();
                if (isToken(stack.back(), L::OpenTagHead))
                {
                    L block = stack.back();
                    stack.pop_back();
                    block.type = L::Block;
                    block.block = TagBlockType(text, block);
                    block.end = l.end;
                    PushResult(block);
                }
                else
                    stack.push_back(emptyEnd);
            }
            else if (isToken(top, L::OpenTagHead))
            {
                L start = top;
                start.type = L::BlockStart;
                start.block = TagBlockType(text, top);
                start.end = l.end;
                stack.back() = start;
            }
            else if (isToken(top, L::EndTagHead))
            {
                L blockEnd = top;
                blockEnd.type = L::BlockEnd;
                blockEnd.block = TagBlockType(text, top);
                blockEnd.end = l.end;
                stack.pop_back();
                closeBlock(blockEnd);
            }
            break;
        default:
            break;
        }
    }
    while (stack.size() > 1)
    {
        PushResult(stack.back());
        stack.pop_back();
    }
}

void ZRXmlOutlineParser::PushResult(const ZROutlineLexeme& lexeme)
{
    if (lexeme.block >= 0 && lexeme.block < static_cast<int>(m_blockTypes.size()))
        m_results.push_back(lexeme);
}
