// The GL font's measurements: text rectangles and extents from the glyph metrics.
#include "ZRGLFont.h"

#include "ZRCodePage.h"
#include "ZRRect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

ZRGLFont::ZRGLFont()
{
    std::memset(m_aMetrics, 0, sizeof m_aMetrics);
}

bool ZRGLFont::GLGetTextRect(ZRRect& rect, const char* text, double height, double, double lineGap,
                             double tabWidth) const
{
    if (m_nListBase == 0 || text == nullptr || !m_bMetricsValid)
        return false;
    const std::string codes = zr::Utf8ToCp1252(text);
    const double s = m_dCharacterHeight > 0.0 ? height / m_dCharacterHeight : height;
    double x = 0.0, y = -(height + 0.5 * lineGap), right = 0.0, widest = 0.0;
    for (char c : codes)
    {
        const unsigned char code = static_cast<unsigned char>(c);
        if (code == '\t')
        {
            if (tabWidth > 0.0)
                x = (std::floor(x / tabWidth) + 1.0) * tabWidth;
        }
        else if (code == '\n')
        {
            x = 0.0;
            y -= m_dCharacterHeight * s + lineGap;
        }
        else if (code != '\r')
        {
            const GLYPHMETRICSFLOAT& m = m_aMetrics[code];
            right = x + (m.gmfptGlyphOrigin.x + m.gmfCellIncX) * s;
            x += m.gmfCellIncX * s;
        }
        widest = std::max(widest, right);
    }
    rect = ZRRect(0.0, y - 0.5 * lineGap, widest, 0.0);
    return true;
}

bool ZRGLFont::GLGetTextExtent(const char* text, double& width, double& height) const
{
    if (!m_bMetricsValid)
        return false;
    width = height = 0.0;
    if (text == nullptr)
        return true;
    for (char c : zr::Utf8ToCp1252(text))
    {
        const GLYPHMETRICSFLOAT& m = m_aMetrics[static_cast<unsigned char>(c)];
        width += m.gmfCellIncX;
        height = std::max(height, double(m.gmfBlackBoxY));
    }
    return true;
}

ZRGLFont* ZRGLFontMap::FindGLFont(const std::string& face) const
{
    auto it = m_fonts.find(face);
    return it == m_fonts.end() ? nullptr : it->second;
}
