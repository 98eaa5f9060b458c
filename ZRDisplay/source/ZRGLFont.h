// The GL fonts of the views: 256 display lists of outline (or bitmap) glyphs, one per
// character code of Windows-1252, with their metrics, the text drawn with them, and the
// process-wide map of fonts by face name.
//
// Text handed to the fonts is UTF-8; it is turned into Windows-1252 codes before the lists
// are called, so an umlaut draws as its glyph. Lists are made in the GL context current at
// creation (the views share one context).
#pragma once

#include "WglFonts.h"
#include "ZRDisplayExport.h"

#include <map>
#include <string>

class CDC;
class ZRAngle;
class ZRModmat;
class ZRPoint3D;
class ZRRect;

// 0 outline polygons, 1 outline lines, any other value bitmaps.
typedef int GLFontType;

class ZRDISPLAY_API ZRGLFont
{
public:
    ZRGLFont();
    ZRGLFont(const ZRGLFont&) = default;
    ZRGLFont& operator=(const ZRGLFont&) = default;
    // Deletes the display lists when there are any (a context must be current then).
    virtual ~ZRGLFont();

    // Makes the 256 lists of the face (a font of 12 pixels em, weight 400) for the device
    // context; without a face the system's default face. Answers 1 on success, 0 when dc is
    // null, no lists can be had, the face cannot be made or its glyphs cannot be read.
    int CreateFontA(CDC* dc, const char* face, GLFontType type);
    // Deletes the lists and answers 1; 0 when there were none.
    int DestroyFont();
    void SetHidden(bool hidden) { m_bHidden = hidden; }
    bool IsHidden() const { return m_bHidden; }

    // The text at position, scaled and turned about x, y and z in that order; nothing without
    // lists, without text, with a scale component 0 or while hidden.
    void GLDrawText(const char* text, const ZRPoint3D& position, const ZRPoint3D& scale,
                    const ZRAngle& ax, const ZRAngle& ay, const ZRAngle& az) const;
    // Lines of text below the placement's origin, height high (the height of "I"), lines
    // lineGap apart, tabs at multiples of tabWidth; CR is ignored. extra is not read.
    void GLDrawText(const char* text, const ZRModmat& placement, double height, double extra,
                    double lineGap, double tabWidth) const;
    // The rectangle the multi-line form covers, in placement units; false without lists,
    // without text or without outline metrics.
    bool GLGetTextRect(ZRRect& rect, const char* text, double height, double extra, double lineGap,
                       double tabWidth) const;
    // Width (sum of the cell increments) and height (largest black-box height) in font units;
    // false without outline metrics.
    bool GLGetTextExtent(const char* text, double& width, double& height) const;

    unsigned GetListBase() const { return m_nListBase; }
    GLFontType GetFontType() const { return m_nFontType; }
    bool AreMetricsValid() const { return m_bMetricsValid; }
    double GetCharacterHeight() const { return m_dCharacterHeight; }
    const GLYPHMETRICSFLOAT& GetGlyphMetrics(unsigned char code) const { return m_aMetrics[code]; }
    void SetExtrusion(double extrusion) { m_dExtrusion = extrusion; }
    double GetExtrusion() const { return m_dExtrusion; }

    // The screen's device context that the fonts of the process are made for.
    static CDC* ScreenDC();

private:
    bool m_bHidden = false;
    GLFontType m_nFontType = 0;
    unsigned m_nListBase = 0;
    double m_dExtrusion = 0.0;
    GLYPHMETRICSFLOAT m_aMetrics[256];
    bool m_bMetricsValid = false;
    double m_dCharacterHeight = 0.0;
};

// Fonts by face name (compared case-sensitively); owns them.
class ZRDISPLAY_API ZRGLFontMap
{
public:
    ZRGLFontMap() = default;
    ZRGLFontMap(const ZRGLFontMap&) = delete;
    ZRGLFontMap& operator=(const ZRGLFontMap&) = delete;
    virtual ~ZRGLFontMap() { DeleteContent(); }

    // The font of that face, made (outline polygons, on the screen's context) at the first
    // ask; null when it cannot be made.
    ZRGLFont* GetGLFont(const char* face);
    // Deletes the font of that face with its lists; false when there is none.
    bool DeleteGLFont(const char* face);
    // Deletes every font with its lists and empties the map.
    void DeleteContent();
    // The font of that face if it was made, without making one.
    ZRGLFont* FindGLFont(const std::string& face) const;
    bool IsEmpty() const { return m_fonts.empty(); }

private:
    std::map<std::string, ZRGLFont*> m_fonts;
};
