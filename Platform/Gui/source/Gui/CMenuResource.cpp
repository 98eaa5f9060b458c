// Menus read from "MENU" resources, and the default entry of a menu.
#include "CMenu.h"

#include "ZRResourceTable.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The words, texts and numbers of a menu text, one at a time.
class MenuTokens
{
public:
    MenuTokens(const char* text, std::size_t size) : m_text(text), m_end(text + size) {}

    enum Kind
    {
        End,
        Word,
        Text,
        Comma,
        Open,
        Close,
        Bad
    };

    Kind Next(std::string& value)
    {
        SkipBlanks();
        value.clear();
        if (m_text >= m_end)
            return End;
        const char c = *m_text;
        if (c == ',')
        {
            ++m_text;
            return Comma;
        }
        if (c == '{' || c == '}')
        {
            ++m_text;
            return c == '{' ? Open : Close;
        }
        if (c == '"')
            return ReadText(value);
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
        {
            while (m_text < m_end &&
                   (std::isalnum(static_cast<unsigned char>(*m_text)) || *m_text == '_'))
                value += *m_text++;
            return Word;
        }
        return Bad;
    }

private:
    void SkipBlanks()
    {
        while (m_text < m_end)
        {
            if (std::isspace(static_cast<unsigned char>(*m_text)))
                ++m_text;
            else if (*m_text == '#' || (*m_text == '/' && m_text + 1 < m_end && m_text[1] == '/'))
                while (m_text < m_end && *m_text != '\n')
                    ++m_text;
            else
                break;
        }
    }

    Kind ReadText(std::string& value)
    {
        ++m_text;
        while (m_text < m_end)
        {
            const char c = *m_text++;
            if (c == '"')
            {
                if (m_text < m_end && *m_text == '"')
                {
                    value += '"';
                    ++m_text;
                    continue;
                }
                return Text;
            }
            if (c == '\\' && m_text < m_end && (*m_text == 't' || *m_text == '\\'))
            {
                value += *m_text++ == 't' ? '\t' : '\\';
                continue;
            }
            if (c == '\n')
                return Bad;
            value += c;
        }
        return Bad;
    }

    const char* m_text;
    const char* m_end;
};

constexpr int kMaxMenuDepth = 16;

bool IsWord(const std::string& value, const char* word)
{
    if (value.size() != std::char_traits<char>::length(word))
        return false;
    for (std::size_t i = 0; i < value.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(value[i])) != word[i])
            return false;
    return true;
}

bool ParseId(const std::string& value, UINT_PTR& id)
{
    if (value.empty() || !std::isdigit(static_cast<unsigned char>(value[0])))
        return false;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(value.c_str(), &end, 0);
    if (end == nullptr || *end != '\0' || number > 0xFFFFFFFFull)
        return false;
    id = UINT_PTR(number);
    return true;
}

// The entries up to the END (or closing brace) of a popup, or up to the end of the text for
// the top level.
bool ParseEntries(MenuTokens& tokens, CMenu& menu, int depth)
{
    std::string value;
    MenuTokens::Kind kind = tokens.Next(value);
    while (true)
    {
        if (kind == MenuTokens::End)
            return depth == 0;
        if (kind == MenuTokens::Close || (kind == MenuTokens::Word && IsWord(value, "END")))
            return depth > 0;
        if (kind != MenuTokens::Word)
            return false;
        if (IsWord(value, "MENUITEM"))
        {
            kind = tokens.Next(value);
            if (kind == MenuTokens::Word && IsWord(value, "SEPARATOR"))
            {
                menu.AppendMenu(MF_SEPARATOR);
                kind = tokens.Next(value);
                continue;
            }
            if (kind != MenuTokens::Text)
                return false;
            const std::string text = value;
            UINT_PTR id = 0;
            if (tokens.Next(value) != MenuTokens::Comma || tokens.Next(value) != MenuTokens::Word ||
                !ParseId(value, id))
                return false;
            UINT flags = MF_STRING;
            kind = tokens.Next(value);
            while (kind == MenuTokens::Comma)
            {
                if (tokens.Next(value) != MenuTokens::Word)
                    return false;
                if (IsWord(value, "GRAYED"))
                    flags |= MF_GRAYED;
                else if (IsWord(value, "CHECKED"))
                    flags |= MF_CHECKED;
                else if (IsWord(value, "DEFAULT"))
                    flags |= MFS_DEFAULT;
                else
                    return false;
                kind = tokens.Next(value);
            }
            menu.AppendMenu(flags, id, text.c_str());
            continue;
        }
        if (IsWord(value, "POPUP"))
        {
            if (depth + 1 > kMaxMenuDepth || tokens.Next(value) != MenuTokens::Text)
                return false;
            const std::string text = value;
            kind = tokens.Next(value);
            if (!(kind == MenuTokens::Open || (kind == MenuTokens::Word && IsWord(value, "BEGIN"))))
                return false;
            CMenu sub;
            sub.CreatePopupMenu();
            if (!ParseEntries(tokens, sub, depth + 1))
                return false;
            menu.AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), text.c_str());
            kind = tokens.Next(value);
            continue;
        }
        return false;
    }
}
} // namespace

BOOL CMenu::LoadMenuText(const char* text, std::size_t size)
{
    if (text == nullptr)
        return FALSE;
    CMenu read;
    read.CreatePopupMenu();
    MenuTokens tokens(text, size);
    if (!ParseEntries(tokens, read, 0))
        return FALSE;
    m_entries.swap(read.m_entries);
    m_bCreated = true;
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("MENU", nIDResource);
    if (resource == nullptr)
        return FALSE;
    return LoadMenuText(reinterpret_cast<const char*>(resource->data), resource->size);
}

BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos)
{
    int found = -1;
    if (uItem != 0xFFFFFFFFu)
    {
        found = Find(uItem, fByPos ? MF_BYPOSITION : MF_BYCOMMAND);
        if (found < 0)
            return FALSE;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        if (int(i) == found)
            m_entries[i].flags |= MFS_DEFAULT;
        else
            m_entries[i].flags &= ~MFS_DEFAULT;
    }
    return TRUE;
}

UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        const Entry& entry = m_entries[i];
        if ((entry.flags & MFS_DEFAULT) == 0)
            continue;
        if ((entry.flags & (MF_GRAYED | MF_DISABLED)) != 0 && (gmdiFlags & GMDI_USEDISABLED) == 0)
            return 0xFFFFFFFFu;
        return fByPos ? UINT(i) : (entry.sub ? 0xFFFFFFFFu : UINT(entry.id));
    }
    return 0xFFFFFFFFu;
}
