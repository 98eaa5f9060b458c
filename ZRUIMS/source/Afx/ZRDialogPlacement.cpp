// Placement texts of resizing dialogs and sheets, and their fitting to the screen.
#include "ZRDialogPlacement.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The fields of the text split at ";" (at most max of them).
std::vector<std::string> PlacementFields(const char* text, size_t max)
{
    std::vector<std::string> fields;
    if (text == nullptr || *text == '\0')
        return fields;
    const char* start = text;
    while (fields.size() < max)
    {
        const char* end = std::strchr(start, ';');
        if (end == nullptr)
        {
            fields.emplace_back(start);
            break;
        }
        fields.emplace_back(start, end);
        start = end + 1;
    }
    return fields;
}

// A decimal integer with an optional sign and blanks around it; false for anything else and
// for numbers beyond the 32-bit range.
bool PlacementInt(const std::string& field, int& value)
{
    const char* begin = field.data();
    const char* end = begin + field.size();
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    int parsed = 0;
    const auto [at, error] = std::from_chars(begin, end, parsed);
    if (error != std::errc() || at != end)
        return false;
    value = parsed;
    return true;
}

// The four rectangle fields; false unless all four are numbers.
bool PlacementRect(const std::vector<std::string>& fields, int out[4])
{
    if (fields.size() < 4)
        return false;
    int read[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!PlacementInt(fields[size_t(i)], read[i]))
            return false;
    std::copy(read, read + 4, out);
    return true;
}
} // namespace

zr::DialogPlacement zr::ParseDialogPlacement(const char* text)
{
    DialogPlacement placement;
    const std::vector<std::string> fields = PlacementFields(text, 6);
    int rect[4] = {};
    if (PlacementRect(fields, rect))
    {
        placement.hasRect = true;
        placement.left = rect[0];
        placement.top = rect[1];
        placement.width = rect[2];
        placement.height = rect[3];
    }
    int value = 0;
    if (fields.size() >= 5 && PlacementInt(fields[4], value))
        placement.showCommand = value;
    if (fields.size() >= 6 && PlacementInt(fields[5], value))
        placement.visible = value;
    return placement;
}

ZRString zr::FormatDialogPlacement(const RECT& window, int showCommand, bool visible)
{
    ZRString text;
    text.Format("%d;%d;%d;%d;%d;%d", window.left, window.top, window.right - window.left,
                window.bottom - window.top, showCommand, visible ? 1 : 0);
    return text;
}

bool zr::ParseSheetPlacement(const char* text, RECT& window)
{
    int rect[4] = {};
    if (!PlacementRect(PlacementFields(text, 4), rect) || rect[2] <= 0 || rect[3] <= 0)
        return false;
    window = RectOfPlacement(POINT{rect[0], rect[1]}, SIZE{rect[2], rect[3]});
    return true;
}

ZRString zr::FormatSheetPlacement(const RECT& window)
{
    ZRString text;
    text.Format("%d;%d;%d;%d", window.left, window.top, window.right - window.left,
                window.bottom - window.top);
    return text;
}

SIZE zr::LimitToFullScreen(SIZE size, SIZE fullScreen)
{
    return SIZE{std::min(size.cx, fullScreen.cx), std::min(size.cy, fullScreen.cy)};
}

RECT zr::RectOfPlacement(POINT topLeft, SIZE size)
{
    const long long right = static_cast<long long>(topLeft.x) + size.cx;
    const long long bottom = static_cast<long long>(topLeft.y) + size.cy;
    return RECT{topLeft.x, topLeft.y, int(std::clamp<long long>(right, INT_MIN, INT_MAX)),
                int(std::clamp<long long>(bottom, INT_MIN, INT_MAX))};
}

bool zr::IntersectRects(const RECT& a, const RECT& b, RECT& overlap)
{
    overlap = RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
    if (overlap.left >= overlap.right || overlap.top >= overlap.bottom)
    {
        overlap = RECT{0, 0, 0, 0};
        return false;
    }
    return true;
}

POINT zr::DialogPositionInWorkArea(const RECT& stored, const RECT& workArea)
{
    RECT overlap{};
    if (IntersectRects(stored, workArea, overlap))
        return POINT{overlap.left, overlap.top};
    return POINT{stored.left, stored.top};
}
