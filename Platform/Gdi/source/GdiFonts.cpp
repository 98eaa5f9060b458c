// Fonts of the GDI stand-ins: creation by name, the screen device context they are selected
// into, metrics, kerning pairs and native glyph outlines.
#include "GdiFonts.h"
#include "GdiRegions.h"

#include "GdiBitmaps.h"

#include "ZRCodePage.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct HFONT__
{
    FT_Face face = nullptr;
    // Logical units (pixels) per font unit.
    double scale = 1.0;
    // Ascent and descent in font units (the Windows metrics of the font where it has them).
    double ascent = 0.0;
    double descent = 0.0;
    double em = 0.0;
    LONG weight = FW_NORMAL;
    BYTE italic = 0;
    BYTE charSet = 0;
};

struct HDC__
{
    HFONT font = nullptr;
};

namespace
{
// FreeType faces are not safe for concurrent use and the handle sets are shared, so every
// entry point works under this one lock.
std::mutex& Lock()
{
    static std::mutex m;
    return m;
}

// Live handles: a handle not in its set is refused, so a stale or foreign pointer is never
// dereferenced. Never destroyed, as handles may outlive static destruction.
std::set<HFONT>& Fonts()
{
    static auto* s = new std::set<HFONT>;
    return *s;
}

std::set<HDC>& Contexts()
{
    static auto* s = new std::set<HDC>;
    return *s;
}

FT_Library Library()
{
    static FT_Library lib = []
    {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            return FT_Library(nullptr);
        return l;
    }();
    return lib;
}

HFONT LiveFont(HDC hdc)
{
    if (!hdc || !Contexts().count(hdc))
        return nullptr;
    HFONT f = hdc->font;
    return f && Fonts().count(f) ? f : nullptr;
}

// The file and face index of the installed scalable font that best matches the request.
bool MatchFont(const LOGFONTA& lf, std::string& file, int& index)
{
    static const bool ready = FcInit() == FcTrue;
    if (!ready)
        return false;
    const std::string family(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(
        pattern, FC_FAMILY,
        reinterpret_cast<const FcChar8*>(family.empty() ? "sans-serif" : family.c_str()));
    if (lf.lfWeight > 0)
        FcPatternAddInteger(pattern, FC_WEIGHT,
                            FcWeightFromOpenType(int(std::min(lf.lfWeight, LONG(1000)))));
    FcPatternAddInteger(pattern, FC_SLANT, lf.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return false;
    FcChar8* path = nullptr;
    bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path;
    if (found)
    {
        file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch)
            index = 0;
    }
    FcPatternDestroy(match);
    return found;
}

double FromFixed(const FIXED& f)
{
    return double(f.value) + double(f.fract) / 65536.0;
}

FIXED ToFixed(double v)
{
    // The 16.16 range ends at +-32768 logical units.
    const double limit = 32767.0 + 65535.0 / 65536.0;
    v = v > limit ? limit : (v < -32768.0 ? -32768.0 : v);
    const int32_t raw = int32_t(std::lround(v * 65536.0));
    FIXED f;
    f.value = short(raw >> 16);
    f.fract = WORD(raw & 0xFFFF);
    return f;
}

// Font units to transformed logical units.
struct Transform
{
    double scale, m11, m12, m21, m22;
    void Apply(double x, double y, double& ox, double& oy) const
    {
        x *= scale;
        y *= scale;
        ox = m11 * x + m21 * y;
        oy = m12 * x + m22 * y;
    }
    POINTFX Fx(double x, double y) const
    {
        double ox, oy;
        Apply(x, y, ox, oy);
        return POINTFX{ToFixed(ox), ToFixed(oy)};
    }
};

// Builds the native outline records of one glyph.
class OutlineWriter
{
public:
    explicit OutlineWriter(const Transform& t) : m_t(t) {}

    // False when the outline's tags do not form valid pieces.
    bool Contour(const FT_Outline& o, int first, int last)
    {
        struct Pt
        {
            double x, y;
            int tag;
        };
        auto at = [&](int i) {
            return Pt{double(o.points[i].x), double(o.points[i].y), FT_CURVE_TAG(o.tags[i])};
        };
        const int n = last - first + 1;
        if (n < 2)
            return true; // a lone point encloses nothing
        // The contour starts on the curve: at its first point, else its last, else midway
        // between the two conic controls at its ends.
        std::vector<Pt> seq;
        Pt start;
        if (at(first).tag == FT_CURVE_TAG_ON)
        {
            start = at(first);
            for (int i = first + 1; i <= last; ++i)
                seq.push_back(at(i));
        }
        else if (at(last).tag == FT_CURVE_TAG_ON)
        {
            start = at(last);
            for (int i = first; i < last; ++i)
                seq.push_back(at(i));
        }
        else
        {
            if (at(first).tag != FT_CURVE_TAG_CONIC || at(last).tag != FT_CURVE_TAG_CONIC)
                return false;
            const Pt a = at(first), b = at(last);
            start = Pt{(a.x + b.x) / 2, (a.y + b.y) / 2, FT_CURVE_TAG_ON};
            for (int i = first; i <= last; ++i)
                seq.push_back(at(i));
        }
        seq.push_back(start); // the piece back to the start closes the contour

        const std::size_t header = m_bytes.size();
        TTPOLYGONHEADER h{};
        h.dwType = TT_POLYGON_TYPE;
        h.pfxStart = m_t.Fx(start.x, start.y);
        Append(&h, sizeof h);
        m_open = -1;
        std::vector<Pt> run;
        int runTag = FT_CURVE_TAG_ON;
        for (std::size_t i = 0; i < seq.size(); ++i)
        {
            const Pt& p = seq[i];
            const bool closing = i + 1 == seq.size();
            if (p.tag != FT_CURVE_TAG_ON)
            {
                if (!run.empty() && runTag != p.tag)
                    return false;
                runTag = p.tag;
                run.push_back(p);
                continue;
            }
            if (run.empty())
            {
                // The implied line back to the start is left out, as the contour is closed.
                if (!closing)
                    LinePoint(m_t.Fx(p.x, p.y));
                continue;
            }
            if (runTag == FT_CURVE_TAG_CUBIC && run.size() != 2)
                return false;
            std::vector<POINTFX> pts;
            for (const Pt& c : run)
                pts.push_back(m_t.Fx(c.x, c.y));
            pts.push_back(m_t.Fx(p.x, p.y));
            Record(runTag == FT_CURVE_TAG_CUBIC ? TT_PRIM_CSPLINE : TT_PRIM_QSPLINE, pts);
            run.clear();
        }
        if (!run.empty())
            return false;
        if (m_bytes.size() == header + sizeof h)
        {
            m_bytes.resize(header); // no pieces: nothing to outline
            return true;
        }
        const DWORD cb = DWORD(m_bytes.size() - header);
        std::memcpy(&m_bytes[header], &cb, sizeof cb);
        return true;
    }

    const std::vector<unsigned char>& Bytes() const { return m_bytes; }

private:
    void Append(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
    }

    void LinePoint(const POINTFX& p)
    {
        if (m_open < 0)
        {
            m_open = long(m_bytes.size());
            const WORD head[2] = {TT_PRIM_LINE, 0};
            Append(head, sizeof head);
        }
        Append(&p, sizeof p);
        WORD count;
        std::memcpy(&count, &m_bytes[std::size_t(m_open) + 2], sizeof count);
        ++count;
        std::memcpy(&m_bytes[std::size_t(m_open) + 2], &count, sizeof count);
    }

    void Record(WORD type, const std::vector<POINTFX>& pts)
    {
        m_open = -1;
        const WORD head[2] = {type, WORD(pts.size())};
        Append(head, sizeof head);
        Append(pts.data(), pts.size() * sizeof(POINTFX));
    }

    const Transform& m_t;
    std::vector<unsigned char> m_bytes;
    // Offset of the line record that further line points join, -1 when none is open.
    long m_open = -1;
};

// The characters of Windows-1252 as Unicode values (the range kerning pairs are read for).
std::vector<WORD> Cp1252Characters()
{
    std::vector<WORD> chars;
    for (int b = 0x20; b <= 0xFF; ++b)
    {
        const char byte = char(b);
        const std::string utf8 = zr::Cp1252ToUtf8(std::string_view(&byte, 1));
        const std::u16string u = zr::Utf8ToUtf16(utf8);
        if (u.size() == 1 && !(u[0] >= 0x80 && u[0] < 0xA0))
            chars.push_back(WORD(u[0]));
    }
    return chars;
}
} // namespace

HFONT CreateFontIndirectA(const LOGFONTA* lf)
{
    if (!lf)
        return nullptr;
    std::string file;
    int index = 0;
    std::lock_guard<std::mutex> guard(Lock());
    if (!Library() || !MatchFont(*lf, file, index))
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.c_str(), index, &face) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)
    {
        FT_Done_Face(face);
        return nullptr;
    }
    auto* font = new HFONT__;
    font->face = face;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0)
    {
        font->ascent = os2->usWinAscent;
        font->descent = os2->usWinDescent;
    }
    else
    {
        font->ascent = face->ascender;
        font->descent = -face->descender;
    }
    const double upem = face->units_per_EM;
    if (font->ascent + font->descent <= 0)
    {
        font->ascent = 0.8 * upem;
        font->descent = 0.2 * upem;
    }
    const double cell = font->ascent + font->descent;
    if (lf->lfHeight < 0)
        font->em = -double(lf->lfHeight);
    else
        font->em = (lf->lfHeight > 0 ? double(lf->lfHeight) : 16.0) * upem / cell;
    font->scale = font->em / upem;
    font->weight = lf->lfWeight > 0 ? lf->lfWeight : (os2 ? LONG(os2->usWeightClass) : FW_NORMAL);
    font->italic = lf->lfItalic ? 1 : 0;
    font->charSet = lf->lfCharSet;
    Fonts().insert(font);
    return font;
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (DeleteBitmapObject(object) || DeleteRegionObject(object))
        return TRUE;
    std::lock_guard<std::mutex> guard(Lock());
    auto font = static_cast<HFONT>(object);
    if (!object || !Fonts().erase(font))
        return FALSE;
    FT_Done_Face(font->face);
    delete font;
    return TRUE;
}

HDC GetDC(HWND hwnd)
{
    if (hwnd)
        return nullptr;
    std::lock_guard<std::mutex> guard(Lock());
    HDC dc = new HDC__;
    Contexts().insert(dc);
    return dc;
}

int ReleaseDC(HWND, HDC hdc)
{
    std::lock_guard<std::mutex> guard(Lock());
    if (!hdc || !Contexts().erase(hdc))
        return 0;
    delete hdc;
    return 1;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    std::lock_guard<std::mutex> guard(Lock());
    auto font = static_cast<HFONT>(object);
    if (!hdc || !Contexts().count(hdc) || !object || !Fonts().count(font))
        return nullptr;
    HFONT previous = hdc->font;
    hdc->font = font;
    return previous;
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* tm)
{
    std::lock_guard<std::mutex> guard(Lock());
    HFONT f = LiveFont(hdc);
    if (!f || !tm)
        return FALSE;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f->face, FT_SFNT_OS2));
    *tm = TEXTMETRICA{};
    tm->tmAscent = LONG(std::lround(f->ascent * f->scale));
    tm->tmDescent = LONG(std::lround(f->descent * f->scale));
    tm->tmHeight = tm->tmAscent + tm->tmDescent;
    tm->tmInternalLeading = std::max(0L, long(tm->tmHeight - std::lround(f->em)));
    tm->tmAveCharWidth = LONG(std::lround(
        (os2 && os2->version != 0xFFFF ? os2->xAvgCharWidth : f->face->max_advance_width / 2) *
        f->scale));
    tm->tmMaxCharWidth = LONG(std::lround(f->face->max_advance_width * f->scale));
    tm->tmWeight = f->weight;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = f->italic;
    tm->tmCharSet = f->charSet;
    return TRUE;
}

DWORD GetKerningPairsW(HDC hdc, DWORD count, KERNINGPAIR* pairs)
{
    std::lock_guard<std::mutex> guard(Lock());
    HFONT f = LiveFont(hdc);
    if (!f || !FT_HAS_KERNING(f->face))
        return 0;
    static const std::vector<WORD> chars = Cp1252Characters();
    std::vector<FT_UInt> glyphs;
    for (WORD c : chars)
        glyphs.push_back(FT_Get_Char_Index(f->face, c));
    DWORD found = 0;
    for (std::size_t i = 0; i < chars.size(); ++i)
        for (std::size_t j = 0; j < chars.size(); ++j)
        {
            if (!glyphs[i] || !glyphs[j])
                continue;
            FT_Vector k;
            if (FT_Get_Kerning(f->face, glyphs[i], glyphs[j], FT_KERNING_UNSCALED, &k) != 0)
                continue;
            const int amount = int(std::lround(k.x * f->scale));
            if (amount == 0)
                continue;
            if (pairs && count)
            {
                if (found == count)
                    return found;
                pairs[found] = KERNINGPAIR{chars[i], chars[j], amount};
            }
            ++found;
        }
    return found;
}

namespace
{
// The glyph's outline in font units rendered one bit a pixel (GGO_BITMAP): rows from the top,
// each padded to four bytes, a set bit inside the glyph; gm takes the bitmap's size and place.
DWORD GlyphBitmap(const FT_Outline& source, const Transform& t, double advance, GLYPHMETRICS* gm,
                  DWORD size, void* buffer)
{
    if (!gm)
        return GDI_ERROR;
    double incX, incY;
    t.Apply(advance, 0.0, incX, incY);
    *gm = GLYPHMETRICS{};
    gm->gmCellIncX = short(std::lround(incX));
    gm->gmCellIncY = short(std::lround(incY));
    gm->gmBlackBoxX = gm->gmBlackBoxY = 1;
    if (source.n_points <= 0)
        return 0; // a blank glyph has no bits
    FT_Outline outline{};
    if (FT_Outline_New(Library(), source.n_points, source.n_contours, &outline) != 0)
        return GDI_ERROR;
    FT_Outline_Copy(&source, &outline);
    // Logical units in 26.6 fixed point, as the rasteriser takes them.
    for (int i = 0; i < outline.n_points; ++i)
    {
        double x, y;
        t.Apply(double(source.points[i].x), double(source.points[i].y), x, y);
        outline.points[i].x = FT_Pos(std::lround(x * 64.0));
        outline.points[i].y = FT_Pos(std::lround(y * 64.0));
    }
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const long left = long(std::floor(double(box.xMin) / 64.0));
    const long bottom = long(std::floor(double(box.yMin) / 64.0));
    const long right = long(std::ceil(double(box.xMax) / 64.0));
    const long top = long(std::ceil(double(box.yMax) / 64.0));
    const unsigned width = unsigned(std::max(1L, right - left));
    const unsigned height = unsigned(std::max(1L, top - bottom));
    const unsigned pitch = (width + 31) / 32 * 4;
    const DWORD bytes = DWORD(pitch) * height;
    gm->gmBlackBoxX = width;
    gm->gmBlackBoxY = height;
    gm->gmptGlyphOrigin.x = LONG(left);
    gm->gmptGlyphOrigin.y = LONG(top);
    if (!buffer || size == 0)
    {
        FT_Outline_Done(Library(), &outline);
        return bytes;
    }
    if (size < bytes)
    {
        FT_Outline_Done(Library(), &outline);
        return GDI_ERROR;
    }
    std::memset(buffer, 0, bytes);
    FT_Outline_Translate(&outline, -left * 64, -bottom * 64);
    FT_Bitmap target{};
    target.rows = height;
    target.width = width;
    target.pitch = int(pitch); // positive: the first row is the top one
    target.buffer = static_cast<unsigned char*>(buffer);
    target.num_grays = 2;
    target.pixel_mode = FT_PIXEL_MODE_MONO;
    const FT_Error error = FT_Outline_Get_Bitmap(Library(), &outline, &target);
    FT_Outline_Done(Library(), &outline);
    return error == 0 ? bytes : GDI_ERROR;
}
} // namespace

DWORD GetGlyphOutlineW(HDC hdc, UINT ch, UINT format, GLYPHMETRICS* gm, DWORD size, void* buffer,
                       const MAT2* mat)
{
    const UINT kind = format & ~UINT(GGO_UNHINTED);
    if (!mat || (kind != GGO_METRICS && kind != GGO_NATIVE && kind != GGO_BITMAP))
        return GDI_ERROR;
    std::lock_guard<std::mutex> guard(Lock());
    HFONT f = LiveFont(hdc);
    if (!f)
        return GDI_ERROR;
    FT_Face face = f->face;
    // A character the font lacks gets its default glyph, as the system font engine does.
    const FT_UInt glyph = FT_Get_Char_Index(face, ch);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
            0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return GDI_ERROR;
    const Transform t{f->scale, FromFixed(mat->eM11), FromFixed(mat->eM12), FromFixed(mat->eM21),
                      FromFixed(mat->eM22)};
    const FT_Outline& outline = face->glyph->outline;

    if (kind == GGO_BITMAP)
        return GlyphBitmap(outline, t, double(face->glyph->metrics.horiAdvance), gm, size, buffer);

    if (kind == GGO_METRICS)
    {
        if (!gm)
            return GDI_ERROR;
        double ax, ay;
        t.Apply(double(face->glyph->metrics.horiAdvance), 0.0, ax, ay);
        *gm = GLYPHMETRICS{};
        gm->gmCellIncX = short(std::lround(ax));
        gm->gmCellIncY = short(std::lround(ay));
        gm->gmBlackBoxX = gm->gmBlackBoxY = 1;
        if (outline.n_points > 0)
        {
            FT_BBox box;
            FT_Outline_Get_CBox(&outline, &box);
            double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
            const double xs[2] = {double(box.xMin), double(box.xMax)};
            const double ys[2] = {double(box.yMin), double(box.yMax)};
            for (double x : xs)
                for (double y : ys)
                {
                    double ox, oy;
                    t.Apply(x, y, ox, oy);
                    minX = std::min(minX, ox);
                    maxX = std::max(maxX, ox);
                    minY = std::min(minY, oy);
                    maxY = std::max(maxY, oy);
                }
            gm->gmptGlyphOrigin.x = LONG(std::floor(minX));
            gm->gmptGlyphOrigin.y = LONG(std::ceil(maxY));
            gm->gmBlackBoxX = UINT(std::max(1.0, std::ceil(maxX) - std::floor(minX)));
            gm->gmBlackBoxY = UINT(std::max(1.0, std::ceil(maxY) - std::floor(minY)));
        }
        return 1;
    }

    OutlineWriter writer(t);
    int first = 0;
    for (int c = 0; c < outline.n_contours; ++c)
    {
        const int last = outline.contours[c];
        if (last < first || last >= outline.n_points || !writer.Contour(outline, first, last))
            return GDI_ERROR;
        first = last + 1;
    }
    const std::vector<unsigned char>& bytes = writer.Bytes();
    if (!buffer || size == 0)
        return DWORD(bytes.size());
    if (size < bytes.size())
        return GDI_ERROR;
    std::memcpy(buffer, bytes.data(), bytes.size());
    return DWORD(bytes.size());
}
