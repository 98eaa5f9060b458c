// Material search by words over the index's name table, and the history of recently used
// materials in the settings.
#include "ZRExtMaterialServer.h"

#include "COleDateTime.h"
#include "RegistryInfo.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRParFileManager.h"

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
    for (const std::string& word : SearchWords(text))
    {
        SearchToken token;
        token.text = ZRString(word.c_str());
        token.wildcard = word.find('*') != std::string::npos;
        token.length = int(word.size());
        m_aSearchTokens.push_back(token);
    }
    m_bSearching = m_pParFileManager && !m_aSearchTokens.empty();
    if (m_bSearching)
        m_itSearch = m_pParFileManager->GetMaterialDirectory().begin();
}

unsigned ZRExtMaterialServer::SearchGetRange() const
{
    return m_pParFileManager ? unsigned(m_pParFileManager->GetMaterialDirectory().size()) : 0;
}

bool ZRExtMaterialServer::SearchNext(ZRMaterial** material, unsigned& counter)
{
    if (material)
        *material = nullptr;
    if (!m_bSearching || m_itSearch == m_pParFileManager->GetMaterialDirectory().end())
    {
        m_bSearching = false;
        return false;
    }
    const auto end = m_pParFileManager->GetMaterialDirectory().end();
    ZRMaterial* found = nullptr;
    while (m_itSearch != end && !found)
    {
        const ZRString name = m_itSearch->first.ToString();
        ZRParFile* file = m_itSearch->second.m_pParFile;
        bool matched = SearchMatch(name);
        if (!matched && file)
        {
            auto known = m_cSearchPathMatches.find(file);
            if (known == m_cSearchPathMatches.end())
                known = m_cSearchPathMatches.emplace(file, SearchMatch(file->GetPath())).first;
            matched = known->second;
        }
        if (matched)
        {
            // A catalogue that cannot deliver the material counts as "not found".
            if (!GetParFileMaterial(&found, name, file, false, true))
                found = nullptr;
        }
        ++m_itSearch;
        ++counter;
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
    const std::vector<std::string> words = SearchWords(candidate);
    for (const SearchToken& token : m_aSearchTokens)
    {
        const char* t = token.text.GetString();
        const size_t length = size_t(token.length);
        bool matched = false;
        for (const std::string& word : words)
        {
            if (token.wildcard)
                matched = SearchWild(word.c_str(), t, false, 0);
            else
                matched = word.compare(0, length, t, length) == 0 ||
                          (word.size() > length &&
                           word.compare(word.size() - length, length, t, length) == 0);
            if (matched)
                break;
        }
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
