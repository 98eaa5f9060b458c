// The GL font's display lists, its text drawing and the font map.
#include "ZRGLFont.h"

#include "CDC.h"
#include "GdiFonts.h"
#include "ZRAngle.h"
#include "ZRCodePage.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
// The bytes of one run of ordinary characters through the lists from the list base.
void GLFontCallRun(const std::string& run)
{
    if (!run.empty())
        glCallLists(GLsizei(run.size()), GL_UNSIGNED_BYTE, run.data());
}
} // namespace

ZRGLFont::~ZRGLFont()
{
    if (m_nListBase != 0)
        DestroyFont();
}

int ZRGLFont::DestroyFont()
{
    if (m_nListBase == 0)
        return 0;
    glDeleteLists(m_nListBase, 256);
    m_nListBase = 0;
    m_bMetricsValid = false;
    return 1;
}

CDC* ZRGLFont::ScreenDC()
{
    // Kept for the life of the process: fonts are made on it whenever a view starts.
    static CDC* screen = new CDC;
    return screen;
}

int ZRGLFont::CreateFontA(CDC* dc, const char* face, GLFontType type)
{
    // A font made again lets its former lists go first, so they do not leak.
    DestroyFont();
    m_nListBase = glGenLists(256);
    m_nFontType = type;
    while (glGetError() != GL_NO_ERROR)
    {
    }
    if (dc == nullptr || m_nListBase == 0)
        return 0;
    std::memset(m_aMetrics, 0, sizeof m_aMetrics);
    m_bMetricsValid = false;
    HDC hdc = dc->GetSafeHdc();
    if (hdc == nullptr)
        return 0;
    // Without a face the system's default face stands for the stock system font.
    LOGFONTA lf{};
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = 0;      // ANSI_CHARSET
    lf.lfOutPrecision = 7; // OUT_TT_ONLY_PRECIS
    if (face != nullptr)
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectA(&lf);
    if (font == nullptr)
        return 0;
    HGDIOBJ previous = SelectObject(hdc, font);
    BOOL result = FALSE;
    if (type == 0 || type == 1)
    {
        result = wglUseFontOutlines(hdc, 0, 256, m_nListBase, 0.0f, float(m_dExtrusion),
                                    type == 0 ? WGL_FONT_POLYGONS : WGL_FONT_LINES, m_aMetrics);
        m_bMetricsValid = result != FALSE;
    }
    else
        result = wglUseFontBitmaps(hdc, 0, 256, m_nListBase);
    if (m_bMetricsValid)
        m_dCharacterHeight = m_aMetrics['I'].gmfBlackBoxY;
    SelectObject(hdc, previous);
    DeleteObject(font);
    return result != FALSE ? 1 : 0;
}

void ZRGLFont::GLDrawText(const char* text, const ZRPoint3D& position, const ZRPoint3D& scale,
                          const ZRAngle& ax, const ZRAngle& ay, const ZRAngle& az) const
{
    if (m_nListBase == 0 || text == nullptr || scale.x == 0.0 || scale.y == 0.0 || scale.z == 0.0 ||
        m_bHidden)
        return;
    const std::string codes = zr::Utf8ToCp1252(text);
    glPushMatrix();
    glTranslated(position.x, position.y, position.z);
    glScaled(scale.x, scale.y, scale.z);
    glRotated(ax.Rad() * 180.0 / M_PI, 1, 0, 0);
    glRotated(ay.Rad() * 180.0 / M_PI, 0, 1, 0);
    glRotated(az.Rad() * 180.0 / M_PI, 0, 0, 1);
    glListBase(m_nListBase);
    GLFontCallRun(codes);
    glPopMatrix();
}

void ZRGLFont::GLDrawText(const char* text, const ZRModmat& placement, double height, double,
                          double lineGap, double tabWidth) const
{
    if (m_nListBase == 0 || text == nullptr || m_bHidden)
        return;
    const std::string codes = zr::Utf8ToCp1252(text);
    glPushMatrix();
    glEnable(GL_NORMALIZE);
    const double top = height + 0.5 * lineGap;
    const double s = m_dCharacterHeight > 0.0 ? height / m_dCharacterHeight : height;
    double m[16];
    placement.Doubles(m);
    glMultMatrixd(m);
    glTranslated(0.0, -top, 0.0);
    glScaled(s, s, s);
    glListBase(m_nListBase);
    const double tab = tabWidth / s;
    const double gap = lineGap / s;
    std::string run;
    double x = 0.0;
    for (char c : codes)
    {
        const unsigned char code = static_cast<unsigned char>(c);
        if (code == '\t')
        {
            GLFontCallRun(run);
            run.clear();
            if (tab > 0.0)
            {
                // The lists have moved the pen by the run's increments already.
                const double next = (std::floor(x / tab) + 1.0) * tab;
                glTranslated(next - x, 0.0, 0.0);
                x = next;
            }
        }
        else if (code == '\n')
        {
            GLFontCallRun(run);
            run.clear();
            glTranslated(-x, 0.0, 0.0);
            x = 0.0;
            glTranslated(0.0, -(m_dCharacterHeight + gap), 0.0);
        }
        else if (code != '\r')
        {
            run.push_back(c);
            if (m_bMetricsValid)
                x += m_aMetrics[code].gmfCellIncX;
        }
    }
    GLFontCallRun(run);
    glDisable(GL_NORMALIZE);
    glPopMatrix();
}

ZRGLFont* ZRGLFontMap::GetGLFont(const char* face)
{
    const std::string name = face != nullptr ? face : "";
    if (ZRGLFont* font = FindGLFont(name))
        return font;
    auto* font = new ZRGLFont;
    if (font->CreateFontA(ZRGLFont::ScreenDC(), face, 0) == 0)
    {
        delete font;
        return nullptr;
    }
    m_fonts[name] = font;
    return font;
}

bool ZRGLFontMap::DeleteGLFont(const char* face)
{
    auto it = m_fonts.find(face != nullptr ? face : "");
    if (it == m_fonts.end())
        return false;
    it->second->DestroyFont();
    delete it->second;
    m_fonts.erase(it);
    return true;
}

void ZRGLFontMap::DeleteContent()
{
    for (auto& entry : m_fonts)
    {
        entry.second->DestroyFont();
        delete entry.second;
    }
    m_fonts.clear();
}
