// The window-free rules of the file dialogs.
#include "ZRFileDialogRules.h"

#include "CfxFile.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
// The patterns of the filter's pairs, in order.
std::vector<std::string> Patterns(const char* filter)
{
    std::vector<std::string> patterns;
    std::string_view rest(filter != nullptr ? filter : "");
    int part = 0;
    while (!rest.empty())
    {
        const size_t bar = rest.find('|');
        const std::string_view piece = rest.substr(0, bar);
        if (part % 2 == 1)
            patterns.emplace_back(piece);
        ++part;
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
    return patterns;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The pattern's part after its first '.'; empty when it has none.
std::string_view PatternExtension(std::string_view pattern)
{
    const size_t dot = pattern.find('.');
    return dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
}

int Decimal(std::string_view field)
{
    const std::string copy(field);
    const long value = std::strtol(copy.c_str(), nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
}
} // namespace

bool zr::CutAtLastSeparator(const ZRString& path, ZRString& folder)
{
    const std::string_view text(path.GetString());
    const size_t separator = text.find_last_of("\\/");
    if (separator == std::string_view::npos)
        return false;
    folder = ZRString(std::string(text.substr(0, separator)).c_str());
    return true;
}

ZRString zr::FilterPatternAt(const char* filter, int index)
{
    const std::vector<std::string> patterns = Patterns(filter);
    if (index < 1 || index > int(patterns.size()))
        return ZRString();
    return ZRString(patterns[size_t(index - 1)].c_str());
}

int zr::FilterIndexOfExtension(const char* filter, const char* extension)
{
    const std::vector<std::string> patterns = Patterns(filter);
    for (size_t i = 0; i < patterns.size(); ++i)
        if (EqualNoCase(PatternExtension(patterns[i]), extension != nullptr ? extension : ""))
            return int(i) + 1;
    return -1;
}

int zr::UniqueFilterIndexOfExtension(const char* filter, const char* extension)
{
    const std::vector<std::string> patterns = Patterns(filter);
    int found = 0;
    for (size_t i = 0; i < patterns.size(); ++i)
    {
        if (!EqualNoCase(PatternExtension(patterns[i]), extension != nullptr ? extension : ""))
            continue;
        if (found != 0)
            return 0;
        found = int(i) + 1;
    }
    return found;
}

ZRString zr::CompleteExportName(const ZRString& typed, const char* filter, int& typeIndex)
{
    const std::string_view name(typed.GetString());
    const size_t separator = name.find_last_of("\\/");
    const size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos && (separator == std::string_view::npos || dot > separator))
    {
        const int matched = FilterIndexOfExtension(filter, std::string(name.substr(dot + 1)).c_str());
        if (matched > 0)
        {
            typeIndex = matched;
            return typed;
        }
    }
    const ZRString pattern = FilterPatternAt(filter, typeIndex);
    if (pattern.IsEmpty())
        return typed;
    ZRString stem = typed;
    CfxRemoveFileExt(stem);
    std::string completed;
    for (const char* p = pattern.GetString(); *p != '\0'; ++p)
    {
        if (*p == '*')
            completed += stem.GetString();
        else
            completed += *p;
    }
    return ZRString(completed.c_str());
}

bool zr::ParseRectangleText(const char* text, RECT& rect)
{
    std::string_view rest(text != nullptr ? text : "");
    std::vector<std::string_view> parts;
    while (true)
    {
        const size_t semicolon = rest.find(';');
        parts.push_back(rest.substr(0, semicolon));
        if (semicolon == std::string_view::npos)
            break;
        rest.remove_prefix(semicolon + 1);
    }
    if (parts.size() != 4)
        return false;
    rect = RECT{Decimal(parts[0]), Decimal(parts[1]), Decimal(parts[2]), Decimal(parts[3])};
    return true;
}

ZRString zr::FormatRectangleText(const RECT& rect)
{
    ZRString text;
    text.Format("%d;%d;%d;%d", int(rect.left), int(rect.top), int(rect.right), int(rect.bottom));
    return text;
}

POINT zr::KeepOnScreen(const RECT& remembered, SIZE screen)
{
    LONG left = remembered.left < 0 ? 0 : remembered.left;
    LONG top = remembered.top < 0 ? 0 : remembered.top;
    if (remembered.right > screen.cx)
        left += screen.cx - remembered.right;
    if (remembered.bottom > screen.cy)
        top += screen.cy - remembered.bottom;
    return POINT{left, top};
}

zr::OptionsButtonPlace zr::PlaceOptionsButton(const RECT& fileNameBox, const RECT& cancel)
{
    OptionsButtonPlace place{};
    place.boxWidth = int(2 * cancel.left - cancel.right - fileNameBox.left - 8);
    const LONG width = cancel.right - cancel.left;
    const LONG height = cancel.bottom - cancel.top;
    place.button.left = cancel.left - width - 4;
    place.button.top = cancel.top;
    place.button.right = place.button.left + width;
    place.button.bottom = cancel.top + height;
    return place;
}
