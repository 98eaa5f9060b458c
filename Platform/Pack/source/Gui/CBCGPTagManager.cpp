// Colour entries of style texts and their tint.
#include "CBCGPTagManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

COLORREF CBCGPTagManager::s_clrBase = COLORREF(-1);
COLORREF CBCGPTagManager::s_clrTarget = COLORREF(-1);

namespace
{
struct Hsl
{
    double h, s, l;
};

Hsl ToHsl(COLORREF c)
{
    const double r = (c & 0xFF) / 255.0;
    const double g = ((c >> 8) & 0xFF) / 255.0;
    const double b = ((c >> 16) & 0xFF) / 255.0;
    const double hi = std::max({r, g, b});
    const double lo = std::min({r, g, b});
    Hsl out{0.0, 0.0, (hi + lo) / 2.0};
    const double d = hi - lo;
    if (d <= 0.0)
        return out;
    out.s = out.l > 0.5 ? d / (2.0 - hi - lo) : d / (hi + lo);
    if (hi == r)
        out.h = (g - b) / d + (g < b ? 6.0 : 0.0);
    else if (hi == g)
        out.h = (b - r) / d + 2.0;
    else
        out.h = (r - g) / d + 4.0;
    out.h /= 6.0;
    return out;
}

double HueToChannel(double p, double q, double t)
{
    t -= std::floor(t);
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

COLORREF FromHsl(const Hsl& c)
{
    double r = c.l, g = c.l, b = c.l;
    if (c.s > 0.0)
    {
        const double q = c.l < 0.5 ? c.l * (1.0 + c.s) : c.l + c.s - c.l * c.s;
        const double p = 2.0 * c.l - q;
        r = HueToChannel(p, q, c.h + 1.0 / 3.0);
        g = HueToChannel(p, q, c.h);
        b = HueToChannel(p, q, c.h - 1.0 / 3.0);
    }
    auto channel = [](double v) { return BYTE(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return RGB(channel(r), channel(g), channel(b));
}

bool ReadNumber(std::string_view text, int& value)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && value >= 0 && value <= 255;
}
} // namespace

void CBCGPTagManager::SetBaseColor(COLORREF clrBase, COLORREF clrTarget)
{
    s_clrBase = clrBase;
    s_clrTarget = clrTarget;
}

BOOL CBCGPTagManager::ParseColor(const std::string& text, COLORREF& color)
{
    COLORREF read = 0;
    if (text.size() == 7 && text[0] == '#')
    {
        unsigned value = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
        if (ec != std::errc() || ptr != text.data() + 7)
            return FALSE;
        read = RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }
    else
    {
        const size_t first = text.find(',');
        const size_t second = first == std::string::npos ? first : text.find(',', first + 1);
        int r = 0, g = 0, b = 0;
        if (second == std::string::npos ||
            !ReadNumber(std::string_view(text).substr(0, first), r) ||
            !ReadNumber(std::string_view(text).substr(first + 1, second - first - 1), g) ||
            !ReadNumber(std::string_view(text).substr(second + 1), b))
            return FALSE;
        read = RGB(r, g, b);
    }
    if (s_clrBase != COLORREF(-1) && s_clrTarget != COLORREF(-1))
    {
        Hsl hsl = ToHsl(read);
        hsl.h += ToHsl(s_clrTarget).h - ToHsl(s_clrBase).h;
        hsl.h -= std::floor(hsl.h);
        read = FromHsl(hsl);
    }
    color = read;
    return TRUE;
}
