// ZRColor, the colour value of the whole system, its named constants and the display colours.
#pragma once

#include "ZRBaseObject.h"
#include "ZRKernelExport.h"

// Four floats r, g, b, a with the nominal range 0..1. Nothing clamps except Scale, Bias and
// Normalize; conversions to bytes keep only the low 8 bits, so values outside 0..1 wrap.
class ZRKERNEL_API ZRColor : public ZRBaseObject
{
    DECLARE_SERIAL(ZRColor)

public:
    float r;
    float g;
    float b;
    float a;

    // White with alpha 0.
    constexpr ZRColor() : r(1.0f), g(1.0f), b(1.0f), a(0.0f) {}
    ZRColor(const ZRColor& c);
    // Each value divided by 255 (not masked to 8 bits).
    constexpr ZRColor(unsigned short rr, unsigned short gg, unsigned short bb, unsigned short aa)
        : r(static_cast<float>(rr) / 255.0f), g(static_cast<float>(gg) / 255.0f),
          b(static_cast<float>(bb) / 255.0f), a(static_cast<float>(aa) / 255.0f)
    {
    }
    constexpr ZRColor(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    ZRColor(double r, double g, double b, double a);
    // An RGBQuad word 0xAABBGGRR.
    ZRColor(unsigned long word);
    ~ZRColor() override;

    ZRColor& operator=(const ZRColor& c);
    ZRColor& operator=(unsigned long word);

    ZRColor& ColorComposeRGB(unsigned short r, unsigned short g, unsigned short b,
                             unsigned short a);
    ZRColor& ColorComposeRGB(float r, float g, float b, float a);

    // The platform colour word 0x00BBGGRR; alpha is left out.
    operator unsigned long() const;
    // The word 0xAABBGGRR in which settings, streams and properties store a colour.
    unsigned long RGBQuad() const;
    // Each component times 255 rounded half away from zero, not masked to 8 bits.
    void ColorDecomposeRGB(unsigned short& r, unsigned short& g, unsigned short& b,
                           unsigned short& a) const;

    void ColorQueryRed(float& v) const { v = r; }
    void ColorQueryGreen(float& v) const { v = g; }
    void ColorQueryBlue(float& v) const { v = b; }
    void ColorQueryAlpha(float& v) const { v = a; }
    // The component times 255, truncated toward zero (0.5 gives 127).
    void ColorQueryRed(unsigned short& v) const;
    void ColorQueryGreen(unsigned short& v) const;
    void ColorQueryBlue(unsigned short& v) const;
    void ColorQueryAlpha(unsigned short& v) const;

    // Exact comparison of the four floats.
    bool operator==(const ZRColor& c) const;
    bool operator!=(const ZRColor& c) const { return !(*this == c); }
    // Comparison with the components of an RGBQuad word.
    bool operator==(unsigned long word) const;
    bool operator!=(unsigned long word) const { return !(*this == word); }
    bool operator==(int word) const { return *this == static_cast<unsigned long>(word); }
    bool operator!=(int word) const { return !(*this == word); }
    bool operator==(unsigned int word) const { return *this == static_cast<unsigned long>(word); }
    bool operator!=(unsigned int word) const { return !(*this == word); }

    // r, g, b times f, then all four clamped to 0..1 (alpha is not scaled).
    void Scale(float f);
    // d added to r, g, b, then all four clamped to 0..1.
    void Bias(float d);
    void Normalize();
    // The largest of r, g, b becomes 1; black becomes white.
    void Stretch();
    void GreyScale();

    // Hue in degrees, saturation and value 0..1; alpha 0. A hue outside 0..360 is taken
    // modulo 360.
    static ZRColor ColorComposeHSV(double h, double s, double v);
    static void ColorDecomposeHSV(ZRColor c, double* h, double* s, double* v);
    // HSV of a drawing-colour index 10..255; other indices leave the outputs unchanged.
    static void ColorAcadToHSV(unsigned short index, double* h, double* s, double* v);
    static unsigned short ColorHSVToAcad(double h, double s, double v);
    // Colour of a drawing-colour index 1..255; any other index gives black.
    static ZRColor ColorAcadToRGB(unsigned short index);
    static unsigned short ColorRGBToAcad(ZRColor c);

    using ZRBaseObject::Serialize;
    // Four 32-bit floats r, g, b, a in the stream, without a tag (16 bytes).
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
};

ZRKERNEL_API extern const ZRColor ZRCOLOR_WHITE;
ZRKERNEL_API extern const ZRColor ZRCOLOR_GRAY;
ZRKERNEL_API extern const ZRColor ZRCOLOR_DARKGRAY;
ZRKERNEL_API extern const ZRColor ZRCOLOR_BLACK;
ZRKERNEL_API extern const ZRColor ZRCOLOR_BLUE;
ZRKERNEL_API extern const ZRColor ZRCOLOR_GREEN;
ZRKERNEL_API extern const ZRColor ZRCOLOR_RED;
ZRKERNEL_API extern const ZRColor ZRCOLOR_YELLOW;
ZRKERNEL_API extern const ZRColor ZRCOLOR_MAGENTA;
ZRKERNEL_API extern const ZRColor ZRCOLOR_CYAN;
ZRKERNEL_API extern const ZRColor ZRCOLOR_DARKBLUE;
ZRKERNEL_API extern const ZRColor ZRCOLOR_DARKGREEN;
ZRKERNEL_API extern const ZRColor ZRCOLOR_DARKRED;
ZRKERNEL_API extern const ZRColor ZRCOLOR_DARKYELLOW;
ZRKERNEL_API extern const ZRColor ZRCOLOR_DARKMAGENTA;
ZRKERNEL_API extern const ZRColor ZRCOLOR_DARKCYAN;
ZRKERNEL_API extern const ZRColor ZRCOLOR_LIGHTRED;

// The process-wide display colours. The m_Default members hold the built-in values; the
// others are the values in use, which start as copies and which the colour settings overwrite.
class ZRKERNEL_API ZRColorValues
{
public:
    static ZRColor m_DefaultBackground;
    static ZRColor m_DefaultForeground;
    static ZRColor m_DefaultObjectActive;
    static ZRColor m_DefaultObjectSelected;
    static ZRColor m_DefaultObjectHover;
    static ZRColor m_DefaultBoundingBox;
    static ZRColor m_DefaultHandle;
    static ZRColor m_DefaultHandleObject;
    static ZRColor m_DefaultEdgeInvisible;
    static ZRColor m_DefaultEdgeProfile;
    static ZRColor m_DefaultEdgeOnEdge;

    static ZRColor m_Background;
    static ZRColor m_Foreground;
    static ZRColor m_ObjectActive;
    static ZRColor m_ObjectSelected;
    static ZRColor m_ObjectHover;
    static ZRColor m_BoundingBox;
    static ZRColor m_Handle;
    static ZRColor m_HandleObject;
    static ZRColor m_EdgeInvisible;
    static ZRColor m_EdgeProfile;
    static ZRColor m_EdgeOnEdge;

    static ZRColor m_PrintBackground;
    static ZRColor m_PrintForeground;
    static ZRColor m_SnapProcessBlend;
    static ZRColor m_Drag_deprecated;
    static ZRColor m_CrossHair_deprecated;
    static ZRColor m_Pivot_deprecated;
    static ZRColor m_Axis_deprecated;
    static ZRColor m_InsertHandle_deprecated;
    static ZRColor m_ToolbarBg_deprecated;
    static ZRColor m_ToolbarFg_deprecated;
    static ZRColor m_ToolbarHiliteBg_deprecated;
    static ZRColor m_ToolbarHiliteFg_deprecated;
    static ZRColor m_Annotation_deprecated;

    // Sets the defaults, the values in use (copies of the defaults) and the remaining colours,
    // in that order. The library's start-up calls it once when the library loads.
    static void Initialise();
};
