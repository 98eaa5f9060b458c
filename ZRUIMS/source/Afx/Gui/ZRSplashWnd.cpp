// ZRSplashWnd: loading the pictures, the clock and glow phases and the text lines.
#include "ZRSplashWnd.h"

#include "CDC.h"
#include "GdiWx.h"
#include "RegistryInfo.h"
#include "ZRAppInfo.h"
#include "ZRBitmapLoading.h"
#include "ZRMemDC.h"
#include "ZRResourceTable.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/display.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int kSplashClockFrameWidth = 213;
constexpr int kSplashGlowFrameWidth = 350;
constexpr int kSplashClockRadius = 201;
constexpr int kSplashClockTop = 141;
constexpr int kSplashClockCentreY = 342;
constexpr double kSplashStepMs = 1500.0;

// A bitmap resource decoded with its alpha (0xAARRGGBB words); null when missing.
HBITMAP SplashLoadResource(unsigned int id)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("BITMAP", id);
    if (!resource || !resource->size)
        return nullptr;
    Gdiplus::Bitmap* decoded = ZRDecodeGdiplusBitmap(resource->data, resource->size);
    if (!decoded)
        return nullptr;
    const int w = int(decoded->GetWidth());
    const int h = int(decoded->GetHeight());
    HBITMAP section = CreateBitmap32(w, h);
    if (section)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                section->At(x, y) = decoded->Scan0()[size_t(y) * w + x];
    }
    delete decoded;
    return section;
}

// The section as a wx image; with alpha, the top byte of each word is its opacity.
wxImage SplashImage(HBITMAP section, bool alpha)
{
    if (!section)
        return wxImage();
    const int w = section->Width();
    const int h = section->Height();
    wxImage image(w, h, false);
    if (alpha)
        image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* a = alpha ? image.GetAlpha() : nullptr;
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const DWORD pixel = section->At(x, y);
            const size_t i = size_t(y) * w + x;
            rgb[3 * i] = (pixel >> 16) & 0xFF;
            rgb[3 * i + 1] = (pixel >> 8) & 0xFF;
            rgb[3 * i + 2] = pixel & 0xFF;
            if (a)
                a[i] = (pixel >> 24) & 0xFF;
        }
    }
    return image;
}

// Frame `index` of a strip as a wx image with alpha.
wxImage SplashFrame(HBITMAP strip, int width, int index)
{
    HBITMAP frame = nullptr;
    if (!ZRExtractBitmap(frame, strip, width, index) || !frame)
        return wxImage();
    wxImage image = SplashImage(frame, true);
    DeleteObject(frame);
    return image;
}

// The copy of an image whose opacity is scaled by alpha (0..255).
wxImage SplashFaded(const wxImage& image, int alpha)
{
    wxImage faded = image.Copy();
    if (faded.IsOk() && faded.HasAlpha())
    {
        unsigned char* a = faded.GetAlpha();
        const size_t n = size_t(faded.GetWidth()) * faded.GetHeight();
        for (size_t i = 0; i < n; ++i)
            a[i] = (unsigned char)((a[i] * alpha + 127) / 255);
    }
    return faded;
}

wxFont SplashFont(int height)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = 700;
    std::strcpy(lf.lfFaceName, "Arial"); // fontconfig finds the nearest face where Arial is missing
    return zr::ToWxFont(lf);
}
} // namespace

ZRSplashWnd::ZRSplashWnd(const ZRString& picturePath, const ZRString& caption, Clock clock)
    : m_clock(std::move(clock)), m_strMessage(ZRString(3756u)), m_timer(this)
{
    if (!picturePath.IsEmpty())
    {
        int w = 0, h = 0;
        HBITMAP picture = ZRLoadBitmap(picturePath, w, h);
        m_picture = SplashImage(picture, false);
        if (picture)
            DeleteObject(picture);
    }
    else
    {
        HBITMAP picture = SplashLoadResource(1403);
        m_picture = SplashImage(picture, true);
        if (picture)
            DeleteObject(picture);
        m_hClockStrip = SplashLoadResource(1405);
        HBITMAP glow = SplashLoadResource(1404);
        m_glowBase = SplashFrame(glow, kSplashGlowFrameWidth, 1);
        m_glowPulse = SplashFrame(glow, kSplashGlowFrameWidth, 2);
        if (glow)
            DeleteObject(glow);
        CutClockFrame();
        m_bAnimated = m_picture.IsOk();
    }
    if (m_picture.IsOk())
    {
        m_nWidth = m_picture.GetWidth();
        m_nHeight = m_picture.GetHeight();
    }

    m_largeFont = SplashFont(-15);
    m_smallFont = SplashFont(-8);
    RegistryInfo registry;
    registry.GetValue("Velmora\\Settings\\Startup", "ShowVersionOnStartup", m_bShowVersion, false,
                      true);

    const wxSize screen = wxGetDisplaySize();
    Create(nullptr, wxID_ANY, wxString::FromUTF8(static_cast<const char*>(caption)),
           wxPoint((screen.x - m_nWidth) / 2, (screen.y - m_nHeight) / 2),
           wxSize(m_nWidth, m_nHeight), wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP);
    SetClientSize(m_nWidth, m_nHeight);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ZRSplashWnd::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &ZRSplashWnd::OnEraseBackground, this);
    Bind(wxEVT_TIMER, &ZRSplashWnd::OnTimer, this);
    if (m_bAnimated)
    {
        m_dStopwatchStart = m_clock();
        m_timer.Start(20);
    }
}

ZRSplashWnd::~ZRSplashWnd()
{
    m_timer.Stop();
    if (m_hClockStrip)
        DeleteObject(m_hClockStrip);
}

void ZRSplashWnd::SetMessageText(const ZRString& text)
{
    std::lock_guard<std::mutex> lock(m_messageMutex);
    m_strMessage = text;
}

ZRString ZRSplashWnd::GetMessageText() const
{
    std::lock_guard<std::mutex> lock(m_messageMutex);
    return m_strMessage;
}

void ZRSplashWnd::CutClockFrame()
{
    m_clockFrame = SplashFrame(m_hClockStrip, kSplashClockFrameWidth, m_nFrameIndex);
}

double ZRSplashWnd::Elapsed() const
{
    return m_clock() - m_dStopwatchStart;
}

void ZRSplashWnd::OnEraseBackground(wxEraseEvent&) {}

void ZRSplashWnd::OnTimer(wxTimerEvent&)
{
    Refresh(true);
}

void ZRSplashWnd::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    CDC target(&paint);
    const wxSize size = GetClientSize();
    const CRect rect(0, 0, size.x, size.y);
    ZRMemDC memory(&target, &rect);
    if (memory.m_pWxDC)
        Draw(*memory.m_pWxDC);
}

void ZRSplashWnd::Draw(wxDC& dc)
{
    if (!m_picture.IsOk())
        return;
    const wxSize client(m_nWidth, m_nHeight);
    const int cx = client.x / 2;
    const wxRect clockSquare(cx - kSplashClockRadius, kSplashClockTop, 2 * kSplashClockRadius,
                             2 * kSplashClockRadius);
    if (m_bAnimated)
    {
        if (m_bRestart)
        {
            m_dStopwatchStart = m_clock();
            m_bRestart = false;
        }
        const double t = Elapsed();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(clockSquare);
        if (!m_bFinished)
        {
            // The grey sector grows clockwise from twelve o'clock over 1.5 s.
            const double s = std::clamp(t / kSplashStepMs, 0.0, 0.9999);
            const double sweep = 360.0 * s;
            if (sweep >= 0.5)
            {
                dc.SetBrush(wxBrush(wxColour(128, 128, 128)));
                dc.DrawEllipticArc(clockSquare.x, clockSquare.y, clockSquare.width,
                                   clockSquare.height, 90.0 - sweep, 90.0);
            }
        }
        else
        {
            const double f = t / kSplashStepMs * 0.5;
            const int alpha = int(std::clamp((1.0 - std::cos(2.0 * M_PI * f)) * 128.0, 0.0, 255.0));
            const int gx = cx - kSplashGlowFrameWidth / 2;
            const int gy = kSplashClockCentreY - kSplashGlowFrameWidth / 2;
            if (m_glowBase.IsOk())
                dc.DrawBitmap(wxBitmap(m_glowBase), gx, gy, true);
            if (m_glowPulse.IsOk() && alpha > 0)
                dc.DrawBitmap(wxBitmap(SplashFaded(m_glowPulse, alpha)), gx, gy, true);
        }
        dc.DrawBitmap(wxBitmap(m_picture), 0, 0, true);
        if (!m_bFinished && m_clockFrame.IsOk())
            dc.DrawBitmap(wxBitmap(m_clockFrame), cx - m_clockFrame.GetWidth() / 2,
                          kSplashClockCentreY - m_clockFrame.GetHeight() / 2, true);
        if (Elapsed() >= kSplashStepMs)
        {
            if (m_nFrameIndex < 8)
            {
                ++m_nFrameIndex;
                CutClockFrame();
                m_dStopwatchStart = m_clock();
            }
            else if (!m_bFinished)
            {
                m_bRestart = true;
                m_bFinished = true;
            }
        }
    }
    else
    {
        const CPoint origin =
            ZRCenteredBitmapOrigin(CSize(client.x, client.y), m_nWidth, m_nHeight);
        dc.DrawBitmap(wxBitmap(m_picture), origin.x, origin.y, false);
    }

    dc.SetTextForeground(*wxWHITE);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (m_bShowVersion)
    {
        dc.SetFont(m_smallFont);
        const wxString version = wxString::FromUTF8(static_cast<const char*>(AppInfo().ExeVer()));
        const wxSize extent = dc.GetTextExtent(version);
        dc.DrawText(version, client.x - 10 - extent.x, 8);
    }
    dc.SetFont(m_largeFont);
    const wxString message = wxString::FromUTF8(static_cast<const char*>(GetMessageText()));
    const wxSize extent = dc.GetTextExtent(message);
    dc.DrawText(message, cx - extent.x / 2, client.y - 30);
}
