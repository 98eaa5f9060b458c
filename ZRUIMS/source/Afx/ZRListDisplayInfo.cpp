// The column layout of a browser list, its header text and its settings.
#include "ZRListDisplayInfo.h"

#include "CString.h"
#include "RegistryInfo.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
constexpr const char* kBrowsersKey = "Velmora\\Settings\\Browsers";

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A plain decimal conversion of one field: leading digits count, anything else (or nothing)
// gives 0; values beyond the 32-bit range are held at its ends.
int DecimalField(std::string_view field)
{
    const std::string copy(field);
    const long value = std::strtol(copy.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Cuts the text before the next separator; the rest follows the separator (empty when none).
std::string_view NextPart(std::string_view& text, char separator)
{
    const size_t at = text.find(separator);
    const std::string_view part = text.substr(0, at);
    text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    return part;
}
} // namespace

ZRListDisplayInfo::ZRListDisplayInfo(const char* headerText) : m_header(headerText ? headerText : "")
{
    Dispatch();
}

ZRListDisplayInfo::ZRListDisplayInfo(ZRListDisplayInfo* other)
{
    if (!other)
        return;
    other->Compact();
    m_header = other->m_header;
    m_sortColumn = other->m_sortColumn;
    m_ascending = other->m_ascending;
    m_sortFunc = other->m_sortFunc;
    Dispatch();
}

ZRListDisplayInfo& ZRListDisplayInfo::operator=(const ZRListDisplayInfo& other)
{
    if (this == &other)
        return *this;
    m_header = other.CompactText();
    m_sortColumn = other.m_sortColumn;
    m_ascending = other.m_ascending;
    Dispatch();
    return *this;
}

int ZRListDisplayInfo::Init(unsigned int headerTextId, const char* version, int sortColumn,
                            int ascending)
{
    const ZRString text(headerTextId);
    return Init(text.GetString(), version, sortColumn, ascending);
}

int ZRListDisplayInfo::Init(const char* headerText, const char* version, int sortColumn,
                            int ascending)
{
    m_header = headerText ? headerText : "";
    m_sortColumn = sortColumn;
    m_ascending = ascending;
    m_version = version ? version : "";
    m_sortFunc = nullptr;
    return Dispatch();
}

void ZRListDisplayInfo::SetString(const char* headerText)
{
    m_header = headerText ? headerText : "";
    Dispatch();
}

void ZRListDisplayInfo::AddField(const char* name, int width, int show, int order)
{
    if (order == -1)
        order = Size();
    m_columns.emplace_back(name, width, show, order);
}

int ZRListDisplayInfo::SetSortColumn(const char* name, int ascending)
{
    m_sortColumn = -1;
    const std::string_view wanted(name ? name : "");
    for (int i = 0; i < Size(); ++i)
    {
        if (std::string_view(m_columns[i].GetName().GetString()) == wanted)
        {
            m_ascending = ascending;
            m_sortColumn = i;
            return 1;
        }
    }
    return 0;
}

int ZRListDisplayInfo::SetSortColumn(int index, int ascending)
{
    m_ascending = ascending;
    if (index >= Size())
    {
        m_sortColumn = -1;
        return 0;
    }
    m_sortColumn = index;
    return 1;
}

int ZRListDisplayInfo::GetIndex(int order) const
{
    for (int i = 0; i < Size(); ++i)
        if (m_columns[i].GetOrder() == order)
            return i;
    return -1;
}

int ZRListDisplayInfo::Dispatch()
{
    m_columns.clear();
    const std::string header(m_header.GetString());
    std::string_view rest(header);
    while (!rest.empty())
    {
        std::string_view record = NextPart(rest, ';');
        rest = Trimmed(rest);
        const std::string_view name = NextPart(record, ':');
        const int width = DecimalField(NextPart(record, ':'));
        const int show = DecimalField(NextPart(record, ':'));
        const int order = DecimalField(NextPart(record, ':'));
        m_columns.emplace_back(std::string(name).c_str(), width, show, order);
    }
    return 1;
}

ZRString ZRListDisplayInfo::CompactText() const
{
    ZRString text;
    for (const ZRListDisplayItem& column : m_columns)
    {
        CString record;
        record.Format("%s:%d:%d:%d;", column.GetName().GetString(), column.GetWidth(),
                      column.GetShow(), column.GetOrder());
        text += record;
    }
    return text;
}

void ZRListDisplayInfo::Compact()
{
    m_header = CompactText();
}

bool ZRListDisplayInfo::ReadDisplayInfo(const char* browserName)
{
    m_browserName = browserName ? browserName : "";
    const CString key = CString(kBrowsersKey) + "\\" + m_browserName;
    RegistryInfo registry;
    CString version;
    registry.GetValue(key, "Version", version, "", true);
    if (std::string_view(version.GetString()) != std::string_view(m_version.GetString()))
    {
        registry.DeleteValue(key, "HeaderInfo");
        return false;
    }
    CString header;
    int sortColumn = 0;
    int ascending = 1;
    const bool headerRead = registry.GetValue(key, "Header", header, m_header.GetString(), true);
    const bool sortRead = registry.GetValue(key, "SortColumn", sortColumn, 0, true);
    const bool ascendingRead = registry.GetValue(key, "Ascending", ascending, 1, true);
    if (!headerRead || !sortRead || !ascendingRead)
        return false;
    m_header = header;
    m_sortColumn = sortColumn;
    m_ascending = ascending;
    Dispatch();
    return true;
}

int ZRListDisplayInfo::WriteDisplayInfo(const char* key)
{
    CString target = key ? key : "";
    if (target.IsEmpty())
        target = CString(kBrowsersKey) + "\\" + m_browserName;
    Compact();
    if (m_header.IsEmpty())
        return 1;
    RegistryInfo registry;
    registry.SetValue(target, "Version", m_version.GetString());
    registry.SetValue(target, "Header", m_header.GetString());
    registry.SetValue(target, "SortColumn", m_sortColumn);
    registry.SetValue(target, "Ascending", m_ascending);
    return 1;
}

ZRString ZRListDisplayInfo::GetName(int index) const
{
    return ValidIndex(index) ? m_columns[index].GetName() : ZRString();
}

int ZRListDisplayInfo::GetWidth(int index) const
{
    return ValidIndex(index) ? m_columns[index].GetWidth() : -2;
}

int ZRListDisplayInfo::GetShow(int index) const
{
    return ValidIndex(index) ? m_columns[index].GetShow() : 0;
}

int ZRListDisplayInfo::GetOrder(int index) const
{
    return ValidIndex(index) ? m_columns[index].GetOrder() : -2;
}

void ZRListDisplayInfo::SetName(const char* name, int index)
{
    if (ValidIndex(index))
        m_columns[index].SetName(name);
}

void ZRListDisplayInfo::SetWidth(int width, int index)
{
    if (ValidIndex(index))
        m_columns[index].SetWidth(width);
}

void ZRListDisplayInfo::SetShow(int show, int index)
{
    if (ValidIndex(index))
        m_columns[index].SetShow(show);
}

void ZRListDisplayInfo::SetOrder(int order, int index)
{
    if (ValidIndex(index))
        m_columns[index].SetOrder(order);
}
