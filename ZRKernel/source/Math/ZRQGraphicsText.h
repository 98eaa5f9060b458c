// Turns texts into plane glyph outlines from an installed font.
#pragma once

#include "GdiTypes.h"
#include "ZRKernelExport.h"

class ZRPoint2D;
class ZRQGraphicsPath;

// Asks the font engine for each character's outline, samples its curve pieces and collects
// the contours, one figure per character, in a ZRQGraphicsPath. Owns its font and the font's
// kerning pairs; not copyable, as both belong to one object.
class ZRKERNEL_API ZRQGraphicsText
{
public:
    // Results of RetrieveGlyph.
    enum Status
    {
        Ok = 0,
        NoDeviceContext = 1,
        NoOutlineBuffer = 3,
        NotAPolygon = 6,
        CharacterRefused = 7
    };

    ZRQGraphicsText();
    ZRQGraphicsText(const ZRQGraphicsText&) = delete;
    ZRQGraphicsText& operator=(const ZRQGraphicsText&) = delete;
    virtual ~ZRQGraphicsText();

    // Replaces the font by the one lf describes and reads its kerning pairs; when no font can
    // be made the object is left without one. flipY: the target's y axis points down.
    void SetFont(const LOGFONTA& lf, bool flipY);
    // Nominal text height (line step and sampling density), default 10.
    void SetHeight(double height) { m_height = height; }
    // Extra distance between lines, default 1.
    void SetLineSpacing(double spacing) { m_lineSpacing = spacing; }
    // Density factor of the curve sampling, default 1.
    void SetInterpolationFactor(int factor) { m_interpolationFactor = factor; }

    // Appends the outlines of text (UTF-8) to path. pos is the top left of the first line; it
    // is moved to the baseline and advanced past each character, and a line feed moves it to
    // the next line. Gives the text's length in bytes, or the byte offset of the character
    // whose outline failed (the walk stops there, keeping what was added before). Without a
    // font nothing is added and the result is 0.
    int GetGraphicsText(ZRQGraphicsPath& path, const char* text, ZRPoint2D* pos,
                        double scale) const;

protected:
    // The advance of one character in logical units; -1 when the font engine fails.
    int RetrieveCellWidth(unsigned ch, unsigned next) const;
    // Appends the contours of one character, placed at origin and transformed by m.
    Status RetrieveGlyph(unsigned ch, ZRPoint2D origin, MAT2 m, ZRQGraphicsPath& path) const;

private:
    // Font handle and kerning pairs are released together.
    void ReleaseFont();

    HFONT m_font;
    bool m_flipY;
    double m_height;
    double m_lineSpacing;
    int m_interpolationFactor;
    KERNINGPAIR* m_kerningPairs;
    int m_kerningCount;
};
