// Turns texts into plane glyph outlines from an installed font.
#include "ZRQGraphicsText.h"

#include "GMath.h"
#include "GdiFonts.h"
#include "ZRCodePage.h"
#include "ZRPoint2D.h"
#include "ZRQGraphicsPath.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// Evaluates a cubic Bezier piece in Bernstein form.
class ZRBezierCurve
{
public:
    virtual ~ZRBezierCurve() = default;

    ZRPoint2D Evaluate(const ZRPoint2D* q, double t) const
    {
        ZRPoint2D p;
        for (int j = 0; j < 4; ++j)
        {
            const double b =
                m_fact[3] / (m_fact[j] * m_fact[3 - j]) * Power(t, j) * Power(1.0 - t, 3 - j);
            p += q[j] * b;
        }
        return p;
    }

    // count points from the piece's start to its end.
    void Sample(const ZRPoint2D* q, int count, std::vector<ZRPoint2D>& out) const
    {
        out.clear();
        const double step = 1.0 / (count - 1);
        double t = 0.0;
        for (int i = 0; i < count; ++i)
        {
            if (1.0 - t < 5e-6)
                t = 1.0;
            out.push_back(Evaluate(q, t));
            t += step;
        }
    }

private:
    static double Power(double v, int n)
    {
        double r = 1.0;
        for (int i = 0; i < n; ++i)
            r *= v;
        return r;
    }

    const double m_fact[4] = {1.0, 1.0, 2.0, 6.0};
};

double FromFixed(const FIXED& f)
{
    return double(f.value) + double(f.fract) / 65536.0;
}

MAT2 IdentityMat()
{
    MAT2 m{};
    m.eM11.value = 1;
    m.eM22.value = 1;
    return m;
}

// The character starting at text[i] (UTF-8) and its length in bytes; a byte that starts no
// valid sequence stands for itself as a Windows-1252 character.
unsigned DecodeChar(const char* text, std::size_t i, std::size_t& length)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned c = b(0);
    auto cont = [&](std::size_t k) { return (b(k) & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF && cont(1))
    {
        length = 2;
        return ((c & 0x1F) << 6) | (b(1) & 0x3F);
    }
    if (c >= 0xE0 && c <= 0xEF && cont(1) && cont(2))
    {
        const unsigned v = ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF))
        {
            length = 3;
            return v;
        }
    }
    if (c >= 0xF0 && c <= 0xF4 && cont(1) && cont(2) && cont(3))
    {
        const unsigned v =
            ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        if (v >= 0x10000 && v <= 0x10FFFF)
        {
            length = 4;
            return v;
        }
    }
    length = 1;
    if (c < 0x80)
        return c;
    const std::u16string u = zr::Utf8ToUtf16(zr::Cp1252ToUtf8(std::string_view(text + i, 1)));
    return u.empty() ? c : unsigned(u[0]);
}

// The figure's character: the Windows-1252 byte of the character, '?' where it has none.
char FigureChar(const char* text, std::size_t i, std::size_t length)
{
    const std::string b = zr::Utf8ToCp1252(std::string_view(text + i, length));
    return b.size() == 1 ? b[0] : '?';
}

// The screen's device context with the font selected, restored and released on leaving.
class SelectedFont
{
public:
    explicit SelectedFont(HFONT font) : m_dc(GetDC(nullptr)), m_previous(nullptr)
    {
        if (m_dc && font)
            m_previous = SelectObject(m_dc, font);
    }
    ~SelectedFont()
    {
        if (!m_dc)
            return;
        if (m_previous)
            SelectObject(m_dc, m_previous);
        ReleaseDC(nullptr, m_dc);
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Reads one record header or point from the outline buffer; false past its end.
template <class T> bool Read(const unsigned char* buf, std::size_t end, std::size_t at, T& out)
{
    if (at > end || end - at < sizeof(T))
        return false;
    std::memcpy(&out, buf + at, sizeof(T));
    return true;
}
} // namespace

ZRQGraphicsText::ZRQGraphicsText()
    : m_font(nullptr), m_flipY(false), m_height(10.0), m_lineSpacing(1.0), m_interpolationFactor(1),
      m_kerningPairs(nullptr), m_kerningCount(0)
{
}

ZRQGraphicsText::~ZRQGraphicsText()
{
    ReleaseFont();
}

void ZRQGraphicsText::ReleaseFont()
{
    if (m_font)
        DeleteObject(m_font);
    m_font = nullptr;
    delete[] m_kerningPairs;
    m_kerningPairs = nullptr;
    m_kerningCount = 0;
}

void ZRQGraphicsText::SetFont(const LOGFONTA& lf, bool flipY)
{
    m_flipY = flipY;
    ReleaseFont();
    m_font = CreateFontIndirectA(&lf);
    if (!m_font)
        return;
    SelectedFont dc(m_font);
    if (!dc.Dc())
        return;
    const DWORD count = GetKerningPairsW(dc.Dc(), 0, nullptr);
    if (count > 0)
    {
        m_kerningPairs = new KERNINGPAIR[count];
        m_kerningCount = int(GetKerningPairsW(dc.Dc(), count, m_kerningPairs));
    }
}

int ZRQGraphicsText::GetGraphicsText(ZRQGraphicsPath& path, const char* text, ZRPoint2D* pos,
                                     double scale) const
{
    if (!text || !*text || !pos || !m_font)
        return 0;
    const double startX = pos->x;
    {
        SelectedFont dc(m_font);
        TEXTMETRICA tm;
        if (!dc.Dc() || !GetTextMetricsA(dc.Dc(), &tm))
            return 0;
        pos->y = m_flipY ? pos->y + tm.tmAscent : pos->y - tm.tmAscent;
    }
    const MAT2 identity = IdentityMat();
    // Lines run down the page: towards -y, or +y when the target's y axis points down.
    const double lineStep = GMath::Divide(m_lineSpacing + m_height, scale);

    const std::size_t length = std::strlen(text);
    std::size_t i = 0;
    while (i < length)
    {
        std::size_t n = 1;
        const unsigned ch = DecodeChar(text, i, n);
        if (ch == '\r')
        {
            i += n;
            continue;
        }
        if (ch == '\n')
        {
            pos->x = startX;
            pos->y = m_flipY ? pos->y + lineStep : pos->y - lineStep;
            i += n;
            continue;
        }
        const Status s = RetrieveGlyph(ch, *pos, identity, path);
        std::size_t nextLength = 1;
        const unsigned next = i + n < length ? DecodeChar(text, i + n, nextLength) : 0;
        pos->x += RetrieveCellWidth(ch, next);
        path.CloseFigure(FigureChar(text, i, n));
        if (s != Ok)
            return int(i);
        i += n;
    }
    return int(length);
}

int ZRQGraphicsText::RetrieveCellWidth(unsigned ch, unsigned next) const
{
    SelectedFont dc(m_font);
    if (!dc.Dc())
        return -1;
    const MAT2 identity = IdentityMat();
    GLYPHMETRICS gm;
    if (GetGlyphOutlineW(dc.Dc(), ch, GGO_METRICS, &gm, 0, nullptr, &identity) == GDI_ERROR)
        return -1;
    return gm.gmCellIncX + gm.gmCellIncY;
}

ZRQGraphicsText::Status ZRQGraphicsText::RetrieveGlyph(unsigned ch, ZRPoint2D origin, MAT2 m,
                                                       ZRQGraphicsPath& path) const
{
    if (m_flipY)
    {
        // Mirrored in y: negate the second column's y inputs.
        auto negate = [](FIXED& f)
        {
            const int32_t raw = -((int32_t(f.value) << 16) | f.fract);
            f.value = short(raw >> 16);
            f.fract = WORD(raw & 0xFFFF);
        };
        negate(m.eM21);
        negate(m.eM22);
    }
    SelectedFont dc(m_font);
    if (!dc.Dc())
        return NoDeviceContext;
    GLYPHMETRICS gm;
    const UINT format = GGO_NATIVE | GGO_UNHINTED;
    const DWORD size = GetGlyphOutlineW(dc.Dc(), ch, format, &gm, 0, nullptr, &m);
    if (size == GDI_ERROR)
        return CharacterRefused;
    if (size == 0)
        return Ok;
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[size]);
    if (!buffer)
        return NoOutlineBuffer;
    if (GetGlyphOutlineW(dc.Dc(), ch, format, &gm, size, buffer.get(), &m) != size)
        return CharacterRefused;

    auto point = [&](const POINTFX& p)
    { return ZRPoint2D(origin.x + FromFixed(p.x), origin.y + FromFixed(p.y)); };
    // Every sample is rounded to single precision, as the outline's own resolution.
    auto addSample = [&](const ZRPoint2D& p)
    { path.AddPoint(ZRPoint2D(double(float(p.x)), double(float(p.y)))); };
    int samples = int(m_interpolationFactor * m_height * 0.5);
    if (samples < 4)
        samples = 4;
    else if (samples > 2000)
        samples = 1998;
    // The samples of one piece are held in a buffer sized from their count.
    std::vector<ZRPoint2D> buf;
    buf.reserve(std::size_t(samples));
    const ZRBezierCurve bezier;

    const unsigned char* bytes = buffer.get();
    std::size_t at = 0;
    while (at < size)
    {
        TTPOLYGONHEADER header;
        if (!Read(bytes, size, at, header) || header.dwType != TT_POLYGON_TYPE ||
            header.cb < sizeof header || header.cb > size - at)
            return NotAPolygon;
        const std::size_t end = at + header.cb;
        ZRPoint2D p = point(header.pfxStart);
        path.AddPoint(p);
        std::size_t c = at + sizeof header;
        while (c < end)
        {
            WORD head[2];
            if (!Read(bytes, end, c, head) || end - c - sizeof head < head[1] * sizeof(POINTFX))
                return NotAPolygon;
            const WORD type = head[0];
            const WORD n = head[1];
            std::vector<ZRPoint2D> q(n);
            for (WORD k = 0; k < n; ++k)
            {
                POINTFX fx;
                Read(bytes, end, c + sizeof head + k * sizeof fx, fx);
                q[k] = point(fx);
            }
            c += sizeof head + std::size_t(n) * sizeof(POINTFX);
            if (type == TT_PRIM_LINE)
            {
                for (const ZRPoint2D& v : q)
                    path.AddPoint(v);
                if (n > 0)
                    p = q[n - 1];
            }
            else if (type == TT_PRIM_QSPLINE)
            {
                // Between two control points the curve passes their midpoint; the record's
                // last point ends the spline.
                for (int k = 0; k + 1 < n; ++k)
                {
                    const ZRPoint2D& b = q[k];
                    const ZRPoint2D c2 = k + 2 == n ? q[k + 1] : (q[k] + q[k + 1]) * 0.5;
                    const ZRPoint2D cubic[4] = {p, p + (b - p) * 0.6666666865348816,
                                                b + (c2 - b) / 3.0, c2};
                    bezier.Sample(cubic, samples, buf);
                    for (const ZRPoint2D& v : buf)
                        addSample(v);
                    p = c2;
                }
            }
            else if (type == TT_PRIM_CSPLINE)
            {
                // Cubic pieces of CFF fonts: two controls and the end, sampled alike.
                for (int k = 0; k + 2 < n; k += 3)
                {
                    const ZRPoint2D cubic[4] = {p, q[k], q[k + 1], q[k + 2]};
                    bezier.Sample(cubic, samples, buf);
                    for (const ZRPoint2D& v : buf)
                        addSample(v);
                    p = q[k + 2];
                }
            }
        }
        path.Closepolygon();
        at = end;
    }
    return Ok;
}
