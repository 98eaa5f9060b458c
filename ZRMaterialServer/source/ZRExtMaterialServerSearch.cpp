// Material search by words over the index's name table, and the history of recently used
// materials in the settings.
#include "ZRExtMaterialServer.h"

#include "COleDateTime.h"
#include "RegistryInfo.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRParFileManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace
{
const char* const kHistoryKey = "Velmora\\Settings\\Browsers\\MaterialBrowser\\History";
constexpr size_t kHistoryLimit = 100;
// History times are written and read in this one form, whatever the locale.
const char* const kHistoryTimeFormat = "%Y-%m-%d %H:%M:%S";

bool SearchIsSeparator(char c)
{
    return c == ' ' || c == '_' || c == '/' || c == '.';
}

// The letters that are spelt out in searches: sharp s, o, a and u umlaut (lower case, UTF-8).
void SearchReplaceLetters(std::string& word)
{
    static const struct
    {
        const char* from;
        const char* to;
    } kReplacements[] = {
        {"\xC3\x9F", "ss"}, {"\xC3\xB6", "oe"}, {"\xC3\xA4", "ae"}, {"\xC3\xBC", "ue"}};
    for (const auto& r : kReplacements)
        for (size_t at = word.find(r.from); at != std::string::npos; at = word.find(r.from, at + 2))
            word.replace(at, 2, r.to);
}

// The text lower-cased, split at the separators (empty pieces skipped), letters replaced.
std::vector<std::string> SearchWords(ZRString text)
{
    text.MakeLower();
    std::vector<std::string> words;
    const char* p = text.GetString();
    const char* end = p + text.GetLength();
    while (p < end)
    {
        while (p < end && SearchIsSeparator(*p))
            ++p;
        const char* start = p;
        while (p < end && !SearchIsSeparator(*p))
            ++p;
        if (p > start)
        {
            words.emplace_back(start, size_t(p - start));
            SearchReplaceLetters(words.back());
        }
    }
    return words;
}

std::string HistoryTimeText(time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, kHistoryTimeFormat, &local);
    return text;
}

// The local time of a history time text; false when it is not in the stored form.
bool HistoryParseTime(const char* text, std::tm& local)
{
    local = std::tm{};
    char rest = 0;
    if (std::sscanf(text, "%d-%d-%d %d:%d:%d%c", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &rest) != 6)
        return false;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    return true;
}

// Splits an entry at "|", empty pieces skipped.
std::vector<std::string> HistoryFields(const ZRString& entry)
{
    std::vector<std::string> fields;
    const std::string text(entry.GetString());
    for (size_t start = 0; start <= text.size();)
    {
        size_t bar = text.find('|', start);
        if (bar == std::string::npos)
            bar = text.size();
        if (bar > start)
            fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return fields;
}
} // namespace

void ZRExtMaterialServer::SearchBegin(const ZRString& text, unsigned step)
{
    m_strSearchText = text;
    m_nSearchStep = step;
    m_aSearchTokens.clear();
    m_cSearchPathMatches.clear();
    m_bSearchAnyPathMatches = false;
    m_strSearchKey.clear();
    for (const std::string& word : SearchWords(text))
    {
        SearchToken token;
        token.text = ZRString(word.c_str());
        token.wildcard = word.find('*') != std::string::npos;
        token.length = int(word.size());
        m_aSearchTokens.push_back(token);
        // Every matching name holds each piece between the stars of every word: the longest
        // is looked for first.
        for (size_t start = 0; start <= word.size();)
        {
            size_t star = word.find('*', start);
            if (star == std::string::npos)
                star = word.size();
            if (star - start > m_strSearchKey.size())
                m_strSearchKey = word.substr(start, star - start);
            start = star + 1;
        }
    }
    m_bSearching = m_pParFileManager && !m_aSearchTokens.empty();
    m_nSearchPosition = 0;
    if (!m_bSearching)
        return;
    PrepareSearchText();
    // The catalogues whose paths match, once per search: their entries match whatever
    // their names.
    for (const auto& entry : m_pParFileManager->GetParFileDirectory())
    {
        const bool matches = SearchMatch(entry.second->GetPath());
        m_cSearchPathMatches.emplace(entry.second, matches);
        m_bSearchAnyPathMatches = m_bSearchAnyPathMatches || matches;
    }
}

void ZRExtMaterialServer::PrepareSearchText()
{
    const ZRMaterialDirectory& table = m_pParFileManager->GetMaterialDirectory();
    if (m_nSearchTextGeneration == table.GetGeneration() &&
        m_aSearchOffsets.size() == table.size() + 1)
        return;
    m_strSearchNames.clear();
    m_aSearchOffsets.clear();
    m_aSearchOffsets.reserve(table.size() + 1);
    size_t bytes = 0;
    for (const auto& entry : table)
        bytes += size_t(entry.first.GetLength());
    m_strSearchNames.reserve(bytes + bytes / 16);
    for (const auto& entry : table)
    {
        m_aSearchOffsets.push_back(uint32_t(m_strSearchNames.size()));
        const std::string_view name = entry.first.View();
        if (std::all_of(name.begin(), name.end(), [](char c) { return (unsigned char)c < 0x80; }))
        {
            // ASCII lowers letter by letter and has no letters to replace.
            const size_t at = m_strSearchNames.size();
            m_strSearchNames.append(name);
            for (size_t i = at; i < m_strSearchNames.size(); ++i)
                if (m_strSearchNames[i] >= 'A' && m_strSearchNames[i] <= 'Z')
                    m_strSearchNames[i] = char(m_strSearchNames[i] - 'A' + 'a');
            continue;
        }
        // The separators are ASCII and no replacement makes one, so the name changed as a
        // whole gives the words changed one by one.
        ZRString lower = entry.first.ToString();
        lower.MakeLower();
        std::string text(lower.GetString(), size_t(lower.GetLength()));
        SearchReplaceLetters(text);
        m_strSearchNames.append(text);
    }
    m_aSearchOffsets.push_back(uint32_t(m_strSearchNames.size()));
    m_nSearchTextGeneration = table.GetGeneration();
}

unsigned ZRExtMaterialServer::SearchGetRange() const
{
    return m_pParFileManager ? unsigned(m_pParFileManager->GetMaterialDirectory().size()) : 0;
}

bool ZRExtMaterialServer::SearchEntryMatches(size_t position)
{
    const std::string_view text(m_strSearchNames.data() + m_aSearchOffsets[position],
                                m_aSearchOffsets[position + 1] - m_aSearchOffsets[position]);
    if (SearchMatchPrepared(text))
        return true;
    if (!m_bSearchAnyPathMatches)
        return false;
    const ZRParFile* file = m_pParFileManager->GetMaterialDirectory()[position].second.m_pParFile;
    auto known = m_cSearchPathMatches.find(file);
    if (known == m_cSearchPathMatches.end())
        known = m_cSearchPathMatches.emplace(file, file && SearchMatch(file->GetPath())).first;
    return known->second;
}

bool ZRExtMaterialServer::SearchNext(ZRMaterial** material, unsigned& counter)
{
    if (material)
        *material = nullptr;
    const size_t total = m_bSearching ? m_aSearchOffsets.size() - 1 : 0;
    if (!m_bSearching || m_nSearchPosition >= total)
    {
        m_bSearching = false;
        return false;
    }
    const ZRMaterialDirectory& table = m_pParFileManager->GetMaterialDirectory();
    ZRMaterial* found = nullptr;
    while (m_nSearchPosition < total && !found)
    {
        // The entries this slice may still examine: up to the next multiple of the step.
        size_t slice = total - m_nSearchPosition;
        if (m_nSearchStep != 0)
            slice = std::min<size_t>(slice, m_nSearchStep - counter % m_nSearchStep);
        const size_t last = m_nSearchPosition + slice;
        // Entries whose names cannot match are passed over: only where the key stands in the
        // text (or, when a catalogue's path matches, at every entry) is an entry tried.
        size_t next = last;
        if (m_bSearchAnyPathMatches || m_strSearchKey.empty())
        {
            for (size_t i = m_nSearchPosition; i < last && next == last; ++i)
                if (SearchEntryMatches(i))
                    next = i;
        }
        else
        {
            const char* base = m_strSearchNames.data();
            const char* from = base + m_aSearchOffsets[m_nSearchPosition];
            const char* end = base + m_aSearchOffsets[last];
            while (next == last && from < end)
            {
                const void* hit =
                    ::memmem(from, size_t(end - from), m_strSearchKey.data(), m_strSearchKey.size());
                if (!hit)
                    break;
                const uint32_t at = uint32_t(static_cast<const char*>(hit) - base);
                // The entry that holds the hit (a hit across two names is none of either).
                const size_t i = size_t(std::upper_bound(m_aSearchOffsets.begin() +
                                                             std::ptrdiff_t(m_nSearchPosition),
                                                         m_aSearchOffsets.begin() + std::ptrdiff_t(last + 1), at) -
                                        m_aSearchOffsets.begin()) - 1;
                if (at + m_strSearchKey.size() <= m_aSearchOffsets[i + 1] && SearchEntryMatches(i))
                    next = i;
                else
                    from = static_cast<const char*>(hit) + 1;
            }
        }
        const size_t examined = (next < last ? next + 1 : last) - m_nSearchPosition;
        if (next < last)
        {
            // A catalogue that cannot deliver the material counts as "not found".
            const auto& entry = table[next];
            if (!GetParFileMaterial(&found, entry.first.ToString(), entry.second.m_pParFile, false,
                                    true))
                found = nullptr;
        }
        m_nSearchPosition += examined;
        counter += unsigned(examined);
        if (m_nSearchStep != 0 && counter % m_nSearchStep == 0)
            break;
    }
    if (material)
        *material = found;
    else if (found)
        found->Release();
    return true;
}

bool ZRExtMaterialServer::SearchMatch(ZRString candidate) const
{
    candidate.MakeLower();
    std::string text(candidate.GetString(), size_t(candidate.GetLength()));
    SearchReplaceLetters(text);
    return SearchMatchPrepared(text);
}

bool ZRExtMaterialServer::SearchMatchPrepared(std::string_view candidate) const
{
    // The words of the candidate, split at the separators with empty pieces left out.
    std::string_view words[64];
    size_t count = 0;
    std::vector<std::string_view> more;
    for (size_t p = 0; p < candidate.size();)
    {
        while (p < candidate.size() && SearchIsSeparator(candidate[p]))
            ++p;
        const size_t start = p;
        while (p < candidate.size() && !SearchIsSeparator(candidate[p]))
            ++p;
        if (p == start)
            continue;
        if (count < 64)
            words[count++] = candidate.substr(start, p - start);
        else
            more.push_back(candidate.substr(start, p - start));
    }
    for (const SearchToken& token : m_aSearchTokens)
    {
        const std::string_view t(token.text.GetString(), size_t(token.length));
        std::string wordText;
        auto matches = [&](std::string_view word)
        {
            if (token.wildcard)
            {
                wordText.assign(word);
                return SearchWild(wordText.c_str(), token.text.GetString(), false, 0);
            }
            return word.substr(0, t.size()) == t ||
                   (word.size() > t.size() && word.substr(word.size() - t.size()) == t);
        };
        bool matched = false;
        for (size_t i = 0; i < count && !matched; ++i)
            matched = matches(words[i]);
        for (size_t i = 0; i < more.size() && !matched; ++i)
            matched = matches(more[i]);
        if (!matched)
            return false;
    }
    return true;
}

bool ZRExtMaterialServer::SearchWild(const char* text, const char* pattern, bool caseSensitive,
                                     char stop)
{
    auto atEnd = [stop](const char* p) { return *p == 0 || (stop != 0 && *p == stop); };
    auto same = [caseSensitive](char a, char b)
    {
        if (!caseSensitive)
        {
            if (a >= 'A' && a <= 'Z')
                a = char(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z')
                b = char(b - 'A' + 'a');
        }
        return a == b;
    };
    // After a mismatch the pattern goes back to just after the last "*" and the text to one
    // character after where that "*" was last tried.
    const char* starPattern = nullptr;
    const char* starText = nullptr;
    while (!atEnd(text))
    {
        if (*pattern == '*')
        {
            ++pattern;
            if (atEnd(pattern))
                return true;
            starPattern = pattern;
            starText = text;
        }
        else if (!atEnd(pattern) && same(*pattern, *text))
        {
            ++pattern;
            ++text;
        }
        else if (starPattern)
        {
            pattern = starPattern;
            text = ++starText;
        }
        else
            return false;
    }
    while (*pattern == '*')
        ++pattern;
    return atEnd(pattern);
}

bool ZRExtMaterialServer::LoadHistoryList()
{
    m_aHistory.clear();
    RegistryInfo reg;
    for (int i = 0;; ++i)
    {
        char value[32];
        std::snprintf(value, sizeof value, "Entry%d", i);
        CString text;
        if (!reg.GetValue(kHistoryKey, value, text, "", false))
            break;
        m_aHistory.emplace_back(text);
    }
    return true;
}

bool ZRExtMaterialServer::SaveHistoryList()
{
    RegistryInfo reg;
    reg.DeleteKey(kHistoryKey, true);
    for (size_t i = 0; i < m_aHistory.size(); ++i)
    {
        char value[32];
        std::snprintf(value, sizeof value, "Entry%d", int(i));
        reg.SetValue(kHistoryKey, value, CString(m_aHistory[i].GetString()));
    }
    return true;
}

bool ZRExtMaterialServer::AddToHistory(ZRMaterial* material)
{
    if (!material)
        return false;
    const ZRString catalogue = material->GetParFile() ? material->GetParFile()->GetPath() : "";
    const ZRString name = material->GetName();
    const time_t now = std::time(nullptr);
    std::tm midnight{};
    localtime_r(&now, &midnight);
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;
    const time_t today = std::mktime(&midnight);
    for (int i = int(m_aHistory.size()) - 1; i >= 0; --i)
    {
        const std::vector<std::string> fields = HistoryFields(m_aHistory[size_t(i)]);
        std::tm local{};
        if (fields.size() >= 3 && HistoryParseTime(fields[2].c_str(), local))
        {
            // Whole days between the entry and the start of today, to the half second.
            const double seconds =
                std::floor(std::difftime(today, std::mktime(&local)) * 2 + 0.5) / 2;
            if (std::trunc(seconds / 86400.0) > 0)
                break;
        }
        ZRString entryName, entryCatalogue;
        COleDateTime time;
        GetHistoryEntry(i, entryName, entryCatalogue, time);
        if (entryName == name && entryCatalogue == catalogue)
        {
            m_aHistory.erase(m_aHistory.begin() + i);
            break;
        }
    }
    ZRString entry;
    entry.Format("%s|%s|%s", name.GetString(), catalogue.IsEmpty() ? "<>" : catalogue.GetString(),
                 HistoryTimeText(now).c_str());
    m_aHistory.push_back(entry);
    while (m_aHistory.size() > kHistoryLimit)
        m_aHistory.erase(m_aHistory.begin());
    return SaveHistoryList();
}

bool ZRExtMaterialServer::GetHistoryEntry(int index, ZRString& name, ZRString& catalogue,
                                          COleDateTime& time) const
{
    if (index < 0 || index >= int(m_aHistory.size()))
        return false;
    const std::vector<std::string> fields = HistoryFields(m_aHistory[size_t(index)]);
    name = fields.size() > 0 ? fields[0].c_str() : "";
    catalogue = fields.size() > 1 ? fields[1].c_str() : "";
    if (catalogue == "<>")
        catalogue.Empty();
    const std::string text = fields.size() > 2 ? fields[2] : std::string();
    std::tm local{};
    if (!HistoryParseTime(text.c_str(), local) ||
        time.SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec) != 0)
        time.SetStatus(COleDateTime::invalid);
    return !text.empty();
}

void ZRExtMaterialServer::ClearHistory()
{
    m_aHistory.clear();
    SaveHistoryList();
}
