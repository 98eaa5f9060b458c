// The code editor's outline parser: finds the foldable blocks of a text from the block types of
// the syntax settings and, in XML mode, every element from its opening to its closing tag.
#pragma once

#include "ZRUIMSExport.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// One kind of foldable block: its opening and closing texts and the text shown when folded.
struct ZROutlineBlockType
{
    std::string opening;
    std::string closing;
    std::string replacement;
    bool nested = true;
    // An ignored type that finds no closing text gives no block; the scan tries the next type.
    bool ignored = false;
    // Made by the parser for a tag name met in XML mode ("<name>").
    bool isTag = false;
};

// What the scan and the element matching pass around. Offsets are byte offsets into the text,
// end exclusive; they are kept in full, so elements beyond 64 KB get their blocks too.
struct ZROutlineLexeme
{
    enum Type : int
    {
        EndOfText = -1,
        Block = 1,
        BlockStart = 2,
        BlockEnd = 3,
        XmlToken = 4,
    };
    // Block numbers of XML tokens (block numbers of 0 or more index the block types).
    enum Token : int
    {
        Open = -3,         // "<"
        Close = -4,        // ">"
        Slash = -5,        // "/"
        TagName = -6,      // the name after "<"
        OpenTagHead = -7,  // "<" with its name
        EndTagOpen = -8,   // "</"
        EndTagHead = -9,   // "</" with its name
        EmptyTagEnd = -10, // "/>"
    };

    int type = EndOfText;
    int block = -1;
    int start = 0;
    int end = 0;
    // The range of the tag name for the name tokens and heads.
    int nameStart = 0;
    int nameEnd = 0;
};

class ZRUIMS_API ZRXmlOutlineParser
{
public:
    explicit ZRXmlOutlineParser(int maxBlockTypes = 512);
    virtual ~ZRXmlOutlineParser() = default;

    // Block types of the syntax settings; they come in front of the tag types.
    int AddBlockType(const ZROutlineBlockType& type);
    // Sequences that stand for themselves wherever they occur (such as "\"" in a string).
    void AddEscapeSequence(const std::string& sequence);
    // The characters that end a tag name (white space, "<", ">", "/", "=" and quotes by default).
    void SetDelimiters(const std::string& delimiters) { m_delimiters = delimiters; }

    void SetXmlMode(bool on) { m_xmlMode = on; }
    bool IsXmlMode() const { return m_xmlMode; }

    // Scans the text and collects the blocks found (see Results). The tag types found in
    // earlier runs are kept, as the editor keeps them while the text changes.
    void Parse(std::string_view text);

    // The lexemes handed on by the last Parse, in the order found: complete blocks, and the
    // unmatched starts and ends left over at the end; all with a valid block type.
    const std::vector<ZROutlineLexeme>& Results() const { return m_results; }
    // The complete blocks of the last Parse, sorted by start (outer blocks before inner ones).
    std::vector<ZROutlineLexeme> Blocks() const;

    int GetBlockTypeCount() const { return static_cast<int>(m_blockTypes.size()); }
    const ZROutlineBlockType& GetBlockType(int index) const { return m_blockTypes[index]; }
    int GetMaxBlockTypes() const { return m_maxBlockTypes; }

    // The fold level of every line (lines end at "\n"): the number of blocks that contain the
    // line's start, plus a header flag for the lines on which a block starts and that it
    // spans beyond.
    static constexpr int FoldBase = 0x400;
    static constexpr int FoldHeader = 0x2000;
    std::vector<int> FoldLevels(std::string_view text) const;

protected:
    // The next lexeme from offset up to searchEnd; offset moves past it.
    virtual ZROutlineLexeme GetNext(std::string_view text, int& offset, int searchEnd);
    // Matches the lexemes of the text into blocks.
    virtual void DoParse(std::string_view text);
    // Keeps a lexeme when its block number is a valid block type.
    virtual void PushResult(const ZROutlineLexeme& lexeme);

private:
    ZROutlineLexeme ScanSettingsTypes(std::string_view text, int& offset, bool& found) const;
    bool AtEscape(std::string_view text, int offset, int& length) const;
    // The tag block type of the name, added while there is room; -1 otherwise.
    int TagBlockType(std::string_view text, const ZROutlineLexeme& head);

    int m_maxBlockTypes;
    bool m_insideTag = false;
    bool m_xmlMode = false;
    int m_settingsTypes = 0;
    std::string m_delimiters;
    std::vector<std::string> m_escapes;
    // The first characters of every escape sequence and settings opening or closing text: the
    // scan tries them only where such a character stands.
    bool m_startsSomething[256] = {};
    std::vector<ZROutlineBlockType> m_blockTypes;
    // Lower-case "<name>" to the index of its tag type.
    std::map<std::string, int> m_tagTypes;
    std::vector<ZROutlineLexeme> m_results;
};
