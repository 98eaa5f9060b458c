// ZRColor's conversions, the named colour constants and the display colour table.
#include "ZRColor.h"

#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

IMPLEMENT_SERIAL(ZRColor, ZRBaseObject, VERSIONABLE_SCHEMA | 1)

namespace
{
float ByteToComponent(unsigned long byte)
{
    return static_cast<float>(byte & 0xFF) / 255.0f;
}

// Rounds half away from zero and keeps the whole integer; the caller masks when it wants a
// byte. The product is formed in single precision first, as the stored words were made.
int64_t ComponentToInt(float c)
{
    double d = static_cast<double>(c * 255.0f);
    if (std::isnan(d))
        return 0;
    d += d < 0 ? -0.5 : 0.5;
    // Keeps out-of-range values from overflowing the conversion; they wrap like any other.
    if (d >= 9.2e18 || d <= -9.2e18)
        return 0;
    return static_cast<int64_t>(d);
}

unsigned long ComponentToByte(float c)
{
    return static_cast<unsigned long>(ComponentToInt(c) & 0xFF);
}

unsigned short ComponentTruncated(float c)
{
    float p = c * 255.0f;
    if (std::isnan(p) || p >= 2147483647.0f || p <= -2147483647.0f)
        return 0;
    return static_cast<unsigned short>(static_cast<int32_t>(p));
}

float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// A component from its byte; the named colours are made from these at compile time.
constexpr float B(unsigned short byte)
{
    return static_cast<float>(byte) / 255.0f;
}

// A colour from component bytes and a given alpha; used for the display colours.
ZRColor Bytes(unsigned short r, unsigned short g, unsigned short b, float a = 0.0f)
{
    return ZRColor(B(r), B(g), B(b), a);
}

// Half away from zero, as the colour index rules round.
long RoundHalfAway(double v)
{
    return static_cast<long>(std::round(v));
}
} // namespace

ZRColor::ZRColor(const ZRColor& c) : ZRBaseObject(), r(c.r), g(c.g), b(c.b), a(c.a) {}

ZRColor::ZRColor(double rr, double gg, double bb, double aa)
    : r(static_cast<float>(rr)), g(static_cast<float>(gg)), b(static_cast<float>(bb)),
      a(static_cast<float>(aa))
{
}

ZRColor::ZRColor(unsigned long word)
{
    *this = word;
}

ZRColor::~ZRColor() = default;

ZRColor& ZRColor::operator=(const ZRColor& c)
{
    r = c.r;
    g = c.g;
    b = c.b;
    a = c.a;
    return *this;
}

ZRColor& ZRColor::operator=(unsigned long word)
{
    r = ByteToComponent(word);
    g = ByteToComponent(word >> 8);
    b = ByteToComponent(word >> 16);
    a = ByteToComponent(word >> 24);
    return *this;
}

ZRColor& ZRColor::ColorComposeRGB(unsigned short rr, unsigned short gg, unsigned short bb,
                                  unsigned short aa)
{
    r = static_cast<float>(rr) / 255.0f;
    g = static_cast<float>(gg) / 255.0f;
    b = static_cast<float>(bb) / 255.0f;
    a = static_cast<float>(aa) / 255.0f;
    return *this;
}

ZRColor& ZRColor::ColorComposeRGB(float rr, float gg, float bb, float aa)
{
    r = rr;
    g = gg;
    b = bb;
    a = aa;
    return *this;
}

ZRColor::operator unsigned long() const
{
    return ComponentToByte(r) | ComponentToByte(g) << 8 | ComponentToByte(b) << 16;
}

unsigned long ZRColor::RGBQuad() const
{
    return ComponentToByte(r) | ComponentToByte(g) << 8 | ComponentToByte(b) << 16 |
           ComponentToByte(a) << 24;
}

void ZRColor::ColorDecomposeRGB(unsigned short& rr, unsigned short& gg, unsigned short& bb,
                                unsigned short& aa) const
{
    rr = static_cast<unsigned short>(ComponentToInt(r));
    gg = static_cast<unsigned short>(ComponentToInt(g));
    bb = static_cast<unsigned short>(ComponentToInt(b));
    aa = static_cast<unsigned short>(ComponentToInt(a));
}

void ZRColor::ColorQueryRed(unsigned short& v) const
{
    v = ComponentTruncated(r);
}

void ZRColor::ColorQueryGreen(unsigned short& v) const
{
    v = ComponentTruncated(g);
}

void ZRColor::ColorQueryBlue(unsigned short& v) const
{
    v = ComponentTruncated(b);
}

void ZRColor::ColorQueryAlpha(unsigned short& v) const
{
    v = ComponentTruncated(a);
}

bool ZRColor::operator==(const ZRColor& c) const
{
    return r == c.r && g == c.g && b == c.b && a == c.a;
}

bool ZRColor::operator==(unsigned long word) const
{
    return a == ByteToComponent(word >> 24) && b == ByteToComponent(word >> 16) &&
           g == ByteToComponent(word >> 8) && r == ByteToComponent(word);
}

void ZRColor::Scale(float f)
{
    r = Clamp01(r * f);
    g = Clamp01(g * f);
    b = Clamp01(b * f);
    a = Clamp01(a);
}

void ZRColor::Bias(float d)
{
    r = Clamp01(r + d);
    g = Clamp01(g + d);
    b = Clamp01(b + d);
    a = Clamp01(a);
}

void ZRColor::Normalize()
{
    r = Clamp01(r);
    g = Clamp01(g);
    b = Clamp01(b);
    a = Clamp01(a);
}

void ZRColor::Stretch()
{
    float m = r > g ? r : g;
    if (b > m)
        m = b;
    if (m > 0.0f)
    {
        r /= m;
        g /= m;
        b /= m;
    }
    else
        r = g = b = 1.0f;
}

void ZRColor::GreyScale()
{
    r = g = b = 0.299f * r + 0.587f * g + 0.114f * b;
}

ZRColor ZRColor::ColorComposeHSV(double h, double s, double v)
{
    double rr, gg, bb;
    if (s == 0.0)
        rr = gg = bb = v;
    else
    {
        if (!std::isfinite(h))
            h = 0.0;
        h = std::fmod(h, 360.0);
        if (h < 0.0)
            h += 360.0;
        double hh = h / 60.0;
        double i = std::floor(hh);
        double f = hh - i;
        double p = v * (1.0 - s);
        double q = v * (1.0 - s * f);
        double t = v * (1.0 - s * (1.0 - f));
        switch (static_cast<int>(i))
        {
        case 0:
            rr = v, gg = t, bb = p;
            break;
        case 1:
            rr = q, gg = v, bb = p;
            break;
        case 2:
            rr = p, gg = v, bb = t;
            break;
        case 3:
            rr = p, gg = q, bb = v;
            break;
        case 4:
            rr = t, gg = p, bb = v;
            break;
        default:
            rr = v, gg = p, bb = q;
            break;
        }
    }
    auto quantise = [](double c)
    {
        double t = std::trunc(c * 255.0);
        return static_cast<float>(t) / 255.0f;
    };
    return ZRColor(quantise(rr), quantise(gg), quantise(bb), 0.0f);
}

void ZRColor::ColorDecomposeHSV(ZRColor c, double* h, double* s, double* v)
{
    double rr = static_cast<double>(ComponentToByte(c.r)) / 255.0;
    double gg = static_cast<double>(ComponentToByte(c.g)) / 255.0;
    double bb = static_cast<double>(ComponentToByte(c.b)) / 255.0;
    double mx = std::max(rr, std::max(gg, bb));
    double mn = std::min(rr, std::min(gg, bb));
    double hh = 0.0, ss = 0.0;
    if (mx != 0.0)
    {
        double d = mx - mn;
        ss = d / mx;
        if (ss != 0.0)
        {
            double rc = (mx - rr) / d, gc = (mx - gg) / d, bc = (mx - bb) / d;
            if (rr == mx)
                hh = bc - gc;
            else if (gg == mx)
                hh = 2.0 + rc - bc;
            else
                hh = 4.0 + gc - rc;
            hh *= 60.0;
            if (hh < 0.0)
                hh += 360.0;
        }
    }
    if (v)
        *v = mx;
    if (s)
        *s = ss;
    if (h)
        *h = hh;
}

void ZRColor::ColorAcadToHSV(unsigned short index, double* h, double* s, double* v)
{
    double hh, ss, vv;
    if (index >= 10 && index <= 249)
    {
        int m = index % 10;
        hh = (index / 10 - 1) * 15.0;
        ss = (m % 2) ? 1.0 : 0.5;
        vv = 1.0 - (m - m % 2) * 0.1;
    }
    else if (index >= 250 && index <= 255)
    {
        hh = 0.0;
        ss = 0.0;
        vv = (index - 249) / 7.0;
    }
    else
        return;
    if (h)
        *h = hh;
    if (s)
        *s = ss;
    if (v)
        *v = vv;
}

unsigned short ZRColor::ColorHSVToAcad(double h, double s, double v)
{
    long hi = RoundHalfAway(h / 15.0);
    if (hi == 24)
        hi = 0;
    long si = RoundHalfAway(2.0 * s);
    if (si == 0)
    {
        long k = RoundHalfAway(7.0 * v);
        if (k == 0)
            return 8;
        if (k == 7)
            return 7;
        return static_cast<unsigned short>(249 + k);
    }
    long k = RoundHalfAway(5.0 * v);
    if (k == 0)
        return 8;
    return static_cast<unsigned short>(10 * hi + 19 - 2 * k + si);
}

ZRColor ZRColor::ColorAcadToRGB(unsigned short index)
{
    switch (index)
    {
    case 1:
        return ZRCOLOR_RED;
    case 2:
        return ZRCOLOR_YELLOW;
    case 3:
        return ZRCOLOR_GREEN;
    case 4:
        return ZRCOLOR_CYAN;
    case 5:
        return ZRCOLOR_BLUE;
    case 6:
        return ZRCOLOR_MAGENTA;
    case 7:
        return ZRCOLOR_BLACK;
    case 8:
        return ZRCOLOR_DARKGRAY;
    case 9:
        return ZRCOLOR_DARKRED;
    default:
        break;
    }
    // Indices without an HSV form keep h, s, v at zero, which is black.
    double h = 0.0, s = 0.0, v = 0.0;
    ColorAcadToHSV(index, &h, &s, &v);
    return ColorComposeHSV(h, s, v);
}

unsigned short ZRColor::ColorRGBToAcad(ZRColor c)
{
    const ZRColor* named[] = {&ZRCOLOR_RED,   &ZRCOLOR_YELLOW,   &ZRCOLOR_GREEN,
                              &ZRCOLOR_CYAN,  &ZRCOLOR_BLUE,     &ZRCOLOR_MAGENTA,
                              &ZRCOLOR_BLACK, &ZRCOLOR_DARKGRAY, &ZRCOLOR_DARKRED};
    for (unsigned short i = 0; i < 9; ++i)
    {
        if (c == *named[i])
            return static_cast<unsigned short>(i + 1);
    }
    double h = 0.0, s = 0.0, v = 0.0;
    ColorDecomposeHSV(c, &h, &s, &v);
    return ColorHSVToAcad(h, s, v);
}

void ZRColor::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
        stream << r << g << b << a;
    else
        stream >> r >> g >> b >> a;
}

// The named colours are constant data, fixed before any code of the library runs.
constinit const ZRColor ZRCOLOR_WHITE(B(255), B(255), B(255), 0.0f);
constinit const ZRColor ZRCOLOR_GRAY(B(192), B(192), B(192), 0.0f);
constinit const ZRColor ZRCOLOR_DARKGRAY(B(128), B(128), B(128), 0.0f);
constinit const ZRColor ZRCOLOR_BLACK(B(0), B(0), B(0), 0.0f);
constinit const ZRColor ZRCOLOR_BLUE(B(0), B(0), B(255), 0.0f);
constinit const ZRColor ZRCOLOR_GREEN(B(0), B(255), B(0), 0.0f);
constinit const ZRColor ZRCOLOR_RED(B(255), B(0), B(0), 0.0f);
constinit const ZRColor ZRCOLOR_YELLOW(B(255), B(255), B(0), 0.0f);
constinit const ZRColor ZRCOLOR_MAGENTA(B(255), B(0), B(255), 0.0f);
constinit const ZRColor ZRCOLOR_CYAN(B(0), B(255), B(255), 0.0f);
constinit const ZRColor ZRCOLOR_DARKBLUE(B(0), B(0), B(128), 0.0f);
constinit const ZRColor ZRCOLOR_DARKGREEN(B(0), B(128), B(0), 0.0f);
constinit const ZRColor ZRCOLOR_DARKRED(B(128), B(0), B(0), 0.0f);
constinit const ZRColor ZRCOLOR_DARKYELLOW(B(128), B(128), B(0), 0.0f);
constinit const ZRColor ZRCOLOR_DARKMAGENTA(B(128), B(0), B(128), 0.0f);
constinit const ZRColor ZRCOLOR_DARKCYAN(B(0), B(128), B(128), 0.0f);
constinit const ZRColor ZRCOLOR_LIGHTRED(B(255), B(128), B(128), 0.0f);

// The display colours take their values in ZRColorValues::Initialise, which the library's
// start-up calls in its fixed order. Their storage is constant-initialised so that no
// constructor of this file can run after the start-up and overwrite them.
constinit ZRColor ZRColorValues::m_DefaultBackground;
constinit ZRColor ZRColorValues::m_DefaultForeground;
constinit ZRColor ZRColorValues::m_DefaultObjectActive;
constinit ZRColor ZRColorValues::m_DefaultObjectSelected;
constinit ZRColor ZRColorValues::m_DefaultObjectHover;
constinit ZRColor ZRColorValues::m_DefaultBoundingBox;
constinit ZRColor ZRColorValues::m_DefaultHandle;
constinit ZRColor ZRColorValues::m_DefaultHandleObject;
constinit ZRColor ZRColorValues::m_DefaultEdgeInvisible;
constinit ZRColor ZRColorValues::m_DefaultEdgeProfile;
constinit ZRColor ZRColorValues::m_DefaultEdgeOnEdge;

constinit ZRColor ZRColorValues::m_Background;
constinit ZRColor ZRColorValues::m_Foreground;
constinit ZRColor ZRColorValues::m_ObjectActive;
constinit ZRColor ZRColorValues::m_ObjectSelected;
constinit ZRColor ZRColorValues::m_ObjectHover;
constinit ZRColor ZRColorValues::m_BoundingBox;
constinit ZRColor ZRColorValues::m_Handle;
constinit ZRColor ZRColorValues::m_HandleObject;
constinit ZRColor ZRColorValues::m_EdgeInvisible;
constinit ZRColor ZRColorValues::m_EdgeProfile;
constinit ZRColor ZRColorValues::m_EdgeOnEdge;

constinit ZRColor ZRColorValues::m_PrintBackground;
constinit ZRColor ZRColorValues::m_PrintForeground;
constinit ZRColor ZRColorValues::m_SnapProcessBlend;
constinit ZRColor ZRColorValues::m_Drag_deprecated;
constinit ZRColor ZRColorValues::m_CrossHair_deprecated;
constinit ZRColor ZRColorValues::m_Pivot_deprecated;
constinit ZRColor ZRColorValues::m_Axis_deprecated;
constinit ZRColor ZRColorValues::m_InsertHandle_deprecated;
constinit ZRColor ZRColorValues::m_ToolbarBg_deprecated;
constinit ZRColor ZRColorValues::m_ToolbarFg_deprecated;
constinit ZRColor ZRColorValues::m_ToolbarHiliteBg_deprecated;
constinit ZRColor ZRColorValues::m_ToolbarHiliteFg_deprecated;
constinit ZRColor ZRColorValues::m_Annotation_deprecated;

void ZRColorValues::Initialise()
{
    m_DefaultBackground = ZRCOLOR_WHITE;
    m_DefaultForeground = ZRCOLOR_BLACK;
    m_DefaultObjectActive = Bytes(0, 135, 170, 0.3f);
    m_DefaultObjectSelected = Bytes(0, 135, 170, 1.0f);
    m_DefaultObjectHover = Bytes(242, 148, 0, 0.1f);
    m_DefaultBoundingBox = ZRCOLOR_RED;
    m_DefaultHandle = Bytes(128, 128, 128, 1.0f);
    m_DefaultHandleObject = Bytes(128, 128, 128, 1.0f);
    m_DefaultEdgeInvisible = ZRCOLOR_GRAY;
    m_DefaultEdgeProfile = ZRCOLOR_DARKGRAY;
    m_DefaultEdgeOnEdge = ZRCOLOR_DARKYELLOW;

    m_Background = m_DefaultBackground;
    m_Foreground = m_DefaultForeground;
    m_ObjectActive = m_DefaultObjectActive;
    m_ObjectSelected = m_DefaultObjectSelected;
    m_ObjectHover = m_DefaultObjectHover;
    m_BoundingBox = m_DefaultBoundingBox;
    m_Handle = m_DefaultHandle;
    m_HandleObject = m_DefaultHandleObject;
    m_EdgeInvisible = m_DefaultEdgeInvisible;
    m_EdgeProfile = m_DefaultEdgeProfile;
    m_EdgeOnEdge = m_DefaultEdgeOnEdge;

    m_PrintBackground = ZRCOLOR_WHITE;
    m_PrintForeground = ZRCOLOR_BLACK;
    m_SnapProcessBlend = Bytes(242, 148, 0, 0.25f);
    m_Drag_deprecated = ZRCOLOR_MAGENTA;
    m_CrossHair_deprecated = ZRCOLOR_BLACK;
    m_Pivot_deprecated = ZRCOLOR_MAGENTA;
    m_Axis_deprecated = ZRCOLOR_MAGENTA;
    m_InsertHandle_deprecated = Bytes(128, 128, 192);
    // The desktop's menu colour has no counterpart here; the usual light menu grey stands in.
    m_ToolbarBg_deprecated = ZRColor(0x00F0F0F0ul);
    m_ToolbarFg_deprecated = ZRCOLOR_BLUE;
    m_ToolbarHiliteBg_deprecated = ZRCOLOR_BLUE;
    m_ToolbarHiliteFg_deprecated = ZRCOLOR_WHITE;
    m_Annotation_deprecated = ZRCOLOR_BLUE;
}
