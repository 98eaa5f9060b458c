// Display lists of font glyphs from the GDI stand-ins' outlines and bitmaps.
#include "WglFonts.h"

#include "GdiFonts.h"
#include "ZRCodePage.h"
#include "ZRGLTessellator.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace
{
// Outlines are read this many times larger than the font's em in pixels, so that the 16.16
// coordinates and the integer metrics keep their precision.
constexpr double kWglOutlineMagnify = 64.0;

struct WglPoint
{
    double x, y;
};
using WglContour = std::vector<WglPoint>;

// The Unicode value of a Windows-1252 code.
UINT WglCharOf(DWORD code)
{
    const std::string utf8 = zr::Cp1252ToUtf8(std::string(1, char(code & 0xFF)));
    const std::u16string utf16 = zr::Utf8ToUtf16(utf8);
    return utf16.empty() ? UINT(code) : UINT(utf16[0]);
}

double WglFixed(const FIXED& f)
{
    return double(f.value) + double(f.fract) / 65536.0;
}

MAT2 WglMagnify()
{
    MAT2 m{};
    m.eM11.value = short(kWglOutlineMagnify);
    m.eM22.value = short(kWglOutlineMagnify);
    return m;
}

// Points of a quadratic and a cubic piece, the start excluded.
void WglQuadratic(WglContour& c, WglPoint a, WglPoint b, WglPoint e, int steps)
{
    for (int i = 1; i <= steps; ++i)
    {
        const double t = double(i) / steps, u = 1.0 - t;
        c.push_back({u * u * a.x + 2 * u * t * b.x + t * t * e.x,
                     u * u * a.y + 2 * u * t * b.y + t * t * e.y});
    }
}

void WglCubic(WglContour& c, WglPoint a, WglPoint b, WglPoint d, WglPoint e, int steps)
{
    for (int i = 1; i <= steps; ++i)
    {
        const double t = double(i) / steps, u = 1.0 - t;
        c.push_back(
            {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * d.x + t * t * t * e.x,
             u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * d.y + t * t * t * e.y});
    }
}

// Steps for a curve piece whose control polygon is `length` em long, so that the chord stays
// within the deviation.
int WglSteps(double length, double deviation)
{
    if (deviation <= 0.0)
        deviation = 0.002;
    // A parabola's chord error is about length^2 / (8 steps^2) for a full bend.
    const int steps = int(std::ceil(length / std::sqrt(8.0 * deviation)));
    return std::clamp(steps, 1, 32);
}

double WglDistance(WglPoint a, WglPoint b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The native outline records as closed point contours in em units.
bool WglContours(const std::vector<unsigned char>& bytes, double unit, double deviation,
                 std::vector<WglContour>& out)
{
    size_t at = 0;
    auto point = [&](const POINTFX& p) {
        return WglPoint{WglFixed(p.x) * unit, WglFixed(p.y) * unit};
    };
    while (at + sizeof(TTPOLYGONHEADER) <= bytes.size())
    {
        TTPOLYGONHEADER header;
        std::memcpy(&header, bytes.data() + at, sizeof header);
        if (header.cb < sizeof header || at + header.cb > bytes.size())
            return false;
        const size_t end = at + header.cb;
        WglContour contour{point(header.pfxStart)};
        size_t p = at + sizeof header;
        while (p + 4 <= end)
        {
            WORD type, n;
            std::memcpy(&type, bytes.data() + p, 2);
            std::memcpy(&n, bytes.data() + p + 2, 2);
            p += 4;
            if (p + size_t(n) * sizeof(POINTFX) > end)
                return false;
            std::vector<WglPoint> pts(n);
            for (WORD i = 0; i < n; ++i)
            {
                POINTFX fx;
                std::memcpy(&fx, bytes.data() + p + i * sizeof(POINTFX), sizeof fx);
                pts[i] = point(fx);
            }
            p += size_t(n) * sizeof(POINTFX);
            if (type == TT_PRIM_LINE)
                contour.insert(contour.end(), pts.begin(), pts.end());
            else if (type == TT_PRIM_QSPLINE)
            {
                // Between two control points the curve passes their midpoint.
                for (WORD i = 0; i + 1 < n; ++i)
                {
                    const WglPoint a = contour.back();
                    const WglPoint e = i + 2 == n ? pts[i + 1]
                                                  : WglPoint{(pts[i].x + pts[i + 1].x) / 2,
                                                             (pts[i].y + pts[i + 1].y) / 2};
                    WglQuadratic(
                        contour, a, pts[i], e,
                        WglSteps(WglDistance(a, pts[i]) + WglDistance(pts[i], e), deviation));
                }
            }
            else if (type == TT_PRIM_CSPLINE)
            {
                for (WORD i = 0; i + 2 < n; i += 3)
                {
                    const WglPoint a = contour.back();
                    WglCubic(contour, a, pts[i], pts[i + 1], pts[i + 2],
                             WglSteps(WglDistance(a, pts[i]) + WglDistance(pts[i], pts[i + 1]) +
                                          WglDistance(pts[i + 1], pts[i + 2]),
                                      deviation));
                }
            }
            else
                return false;
        }
        // The contour closes by itself: a last point equal to the start is dropped.
        if (contour.size() > 1 && WglDistance(contour.front(), contour.back()) < 1e-9)
            contour.pop_back();
        if (contour.size() >= 3)
            out.push_back(std::move(contour));
        at = end;
    }
    return true;
}

// Collects the tessellated triangles of a glyph's face.
class WglTriangles : public zrgl::TessellatorSink
{
public:
    std::vector<const double*> vertices;
    std::deque<std::array<double, 3>> made;

    void Begin(unsigned) override {}
    void Vertex(void* data) override { vertices.push_back(static_cast<const double*>(data)); }
    void End() override {}
    void* Combine(const double coords[3], void* const[4], const float[4]) override
    {
        made.push_back({coords[0], coords[1], coords[2]});
        return made.back().data();
    }
};

void WglFace(const std::vector<WglContour>& contours, double z, bool back)
{
    std::deque<std::array<double, 3>> points;
    zrgl::Tessellator tess;
    WglTriangles sink;
    tess.SetSink(&sink, true);
    tess.BeginPolygon();
    tess.Normal(0, 0, 1);
    for (const WglContour& c : contours)
    {
        tess.BeginContour();
        for (const WglPoint& p : c)
        {
            points.push_back({p.x, p.y, z});
            tess.Vertex(points.back().data(), points.back().data());
        }
        tess.EndContour();
    }
    tess.EndPolygon();
    glNormal3d(0, 0, back ? -1 : 1);
    glBegin(GL_TRIANGLES);
    for (size_t i = 0; i + 2 < sink.vertices.size(); i += 3)
    {
        // The back face runs the other way round, so that it faces -z.
        const double* a = sink.vertices[i];
        const double* b = sink.vertices[back ? i + 2 : i + 1];
        const double* c = sink.vertices[back ? i + 1 : i + 2];
        glVertex3d(a[0], a[1], z);
        glVertex3d(b[0], b[1], z);
        glVertex3d(c[0], c[1], z);
    }
    glEnd();
}

void WglSides(const std::vector<WglContour>& contours, double depth)
{
    for (const WglContour& c : contours)
    {
        glBegin(GL_QUAD_STRIP);
        for (size_t i = 0; i <= c.size(); ++i)
        {
            const WglPoint& p = c[i % c.size()];
            const WglPoint& q = c[(i + 1) % c.size()];
            // The side's normal is the edge direction turned by a quarter.
            const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
            if (len > 0)
                glNormal3d(dy / len, -dx / len, 0);
            glVertex3d(p.x, p.y, 0);
            glVertex3d(p.x, p.y, -depth);
        }
        glEnd();
    }
}

void WglLines(const std::vector<WglContour>& contours, double z)
{
    for (const WglContour& c : contours)
    {
        glBegin(GL_LINE_LOOP);
        for (const WglPoint& p : c)
            glVertex3d(p.x, p.y, z);
        glEnd();
    }
}
} // namespace

BOOL wglUseFontOutlines(HDC hdc, DWORD first, DWORD count, DWORD listBase, float deviation,
                        float extrusion, int format, GLYPHMETRICSFLOAT* metrics)
{
    TEXTMETRICA tm;
    if (listBase == 0 || GetTextMetricsA(hdc, &tm) == FALSE)
        return FALSE;
    // Glyphs come in logical units magnified; one em of the selected font becomes 1.
    const MAT2 magnify = WglMagnify();
    const double em = double(tm.tmHeight - tm.tmInternalLeading) * kWglOutlineMagnify;
    if (em <= 0)
        return FALSE;
    const double unit = 1.0 / em;
    for (DWORD i = 0; i < count; ++i)
    {
        const UINT ch = WglCharOf(first + i);
        GLYPHMETRICS gm;
        if (GetGlyphOutlineW(hdc, ch, GGO_METRICS, &gm, 0, nullptr, &magnify) == GDI_ERROR)
            return FALSE;
        std::vector<WglContour> contours;
        const DWORD size = GetGlyphOutlineW(hdc, ch, GGO_NATIVE, &gm, 0, nullptr, &magnify);
        if (size == GDI_ERROR)
            return FALSE;
        if (size > 0)
        {
            std::vector<unsigned char> bytes(size);
            if (GetGlyphOutlineW(hdc, ch, GGO_NATIVE, &gm, size, bytes.data(), &magnify) != size ||
                !WglContours(bytes, unit, deviation, contours))
                return FALSE;
        }
        if (metrics != nullptr)
        {
            GLYPHMETRICSFLOAT& m = metrics[i];
            m.gmfBlackBoxX = float(gm.gmBlackBoxX * unit);
            m.gmfBlackBoxY = float(gm.gmBlackBoxY * unit);
            m.gmfptGlyphOrigin.x = float(gm.gmptGlyphOrigin.x * unit);
            m.gmfptGlyphOrigin.y = float(gm.gmptGlyphOrigin.y * unit);
            m.gmfCellIncX = float(gm.gmCellIncX * unit);
            m.gmfCellIncY = float(gm.gmCellIncY * unit);
        }
        glNewList(listBase + i, GL_COMPILE);
        if (!contours.empty())
        {
            if (format == WGL_FONT_POLYGONS)
            {
                WglFace(contours, 0.0, false);
                if (extrusion > 0.0f)
                {
                    WglFace(contours, -double(extrusion), true);
                    WglSides(contours, extrusion);
                }
            }
            else
            {
                WglLines(contours, 0.0);
                if (extrusion > 0.0f)
                    WglLines(contours, -double(extrusion));
            }
        }
        glTranslated(gm.gmCellIncX * unit, gm.gmCellIncY * unit, 0.0);
        glEndList();
    }
    return TRUE;
}

BOOL wglUseFontBitmaps(HDC hdc, DWORD first, DWORD count, DWORD listBase)
{
    TEXTMETRICA tm;
    if (listBase == 0 || GetTextMetricsA(hdc, &tm) == FALSE)
        return FALSE;
    MAT2 identity{};
    identity.eM11.value = 1;
    identity.eM22.value = 1;
    // glBitmap reads rows padded to four bytes from the bottom; the caller's unpacking is
    // restored afterwards.
    GLint alignment = 4, rowLength = 0, skipRows = 0, skipPixels = 0, lsbFirst = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    glGetIntegerv(GL_UNPACK_SKIP_ROWS, &skipRows);
    glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &skipPixels);
    glGetIntegerv(GL_UNPACK_LSB_FIRST, &lsbFirst);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    BOOL ok = TRUE;
    for (DWORD i = 0; i < count && ok; ++i)
    {
        const UINT ch = WglCharOf(first + i);
        GLYPHMETRICS gm;
        const DWORD size = GetGlyphOutlineW(hdc, ch, GGO_BITMAP, &gm, 0, nullptr, &identity);
        if (size == GDI_ERROR)
        {
            ok = FALSE;
            break;
        }
        std::vector<unsigned char> top(size), bottomUp(size);
        if (size > 0 &&
            GetGlyphOutlineW(hdc, ch, GGO_BITMAP, &gm, size, top.data(), &identity) != size)
        {
            ok = FALSE;
            break;
        }
        glNewList(listBase + i, GL_COMPILE);
        if (size > 0)
        {
            const size_t pitch = size / gm.gmBlackBoxY;
            for (UINT row = 0; row < gm.gmBlackBoxY; ++row)
                std::memcpy(bottomUp.data() + row * pitch,
                            top.data() + (gm.gmBlackBoxY - 1 - row) * pitch, pitch);
            glBitmap(GLsizei(gm.gmBlackBoxX), GLsizei(gm.gmBlackBoxY), float(-gm.gmptGlyphOrigin.x),
                     float(LONG(gm.gmBlackBoxY) - gm.gmptGlyphOrigin.y), float(gm.gmCellIncX),
                     float(gm.gmCellIncY), bottomUp.data());
        }
        else
            glBitmap(0, 0, 0.0f, 0.0f, float(gm.gmCellIncX), float(gm.gmCellIncY), nullptr);
        glEndList();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, skipRows);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, skipPixels);
    glPixelStorei(GL_UNPACK_LSB_FIRST, lsbFirst);
    return ok;
}
