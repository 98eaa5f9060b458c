// Pixel drawing of the owner-drawn dialog-bar controls.
#include "ZRProcDrawing.h"

#include <wx/image.h>

#include <algorithm>

namespace zr::procdraw
{
DWORD ThemePixel(wxSystemColour colour)
{
    const wxColour c = wxSystemSettings::GetColour(colour);
    return (DWORD(c.Red()) << 16) | (DWORD(c.Green()) << 8) | DWORD(c.Blue());
}

void FillPixels(HBITMAP bitmap, const CRect& rect, DWORD pixel)
{
    if (bitmap == nullptr)
        return;
    const LONG left = std::max<LONG>(rect.left, 0);
    const LONG top = std::max<LONG>(rect.top, 0);
    const LONG right = std::min<LONG>(rect.right, bitmap->Width());
    const LONG bottom = std::min<LONG>(rect.bottom, bitmap->Height());
    for (LONG y = top; y < bottom; ++y)
        for (LONG x = left; x < right; ++x)
            bitmap->At(x, y) = pixel;
}

void FramePixels(HBITMAP bitmap, const CRect& rect, DWORD pixel)
{
    FillPixels(bitmap, CRect(rect.left, rect.top, rect.right, rect.top + 1), pixel);
    FillPixels(bitmap, CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), pixel);
    FillPixels(bitmap, CRect(rect.left, rect.top, rect.left + 1, rect.bottom), pixel);
    FillPixels(bitmap, CRect(rect.right - 1, rect.top, rect.right, rect.bottom), pixel);
}

void EdgePixels(HBITMAP bitmap, const CRect& rect, bool raised)
{
    const DWORD light = ThemePixel(wxSYS_COLOUR_BTNHIGHLIGHT);
    const DWORD face = ThemePixel(wxSYS_COLOUR_3DLIGHT);
    const DWORD shadow = ThemePixel(wxSYS_COLOUR_BTNSHADOW);
    const DWORD dark = ThemePixel(wxSYS_COLOUR_3DDKSHADOW);
    auto band = [bitmap](const CRect& r, DWORD upperLeft, DWORD lowerRight)
    {
        FillPixels(bitmap, CRect(r.left, r.bottom - 1, r.right, r.bottom), lowerRight);
        FillPixels(bitmap, CRect(r.right - 1, r.top, r.right, r.bottom), lowerRight);
        FillPixels(bitmap, CRect(r.left, r.top, r.right - 1, r.top + 1), upperLeft);
        FillPixels(bitmap, CRect(r.left, r.top, r.left + 1, r.bottom - 1), upperLeft);
    };
    const CRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    if (raised)
    {
        band(rect, light, dark);
        band(inner, face, shadow);
    }
    else
    {
        band(rect, shadow, light);
        band(inner, dark, face);
    }
}

void FocusRectPixels(HBITMAP bitmap, const CRect& rect)
{
    if (bitmap == nullptr)
        return;
    auto dot = [bitmap](LONG x, LONG y)
    {
        if (x >= 0 && y >= 0 && x < bitmap->Width() && y < bitmap->Height() && ((x + y) & 1) == 0)
            bitmap->At(x, y) ^= 0x00FFFFFFu;
    };
    for (LONG x = rect.left; x < rect.right; ++x)
    {
        dot(x, rect.top);
        dot(x, rect.bottom - 1);
    }
    for (LONG y = rect.top + 1; y < rect.bottom - 1; ++y)
    {
        dot(rect.left, y);
        dot(rect.right - 1, y);
    }
}

wxBitmap PixelsToWx(HBITMAP bitmap)
{
    if (bitmap == nullptr || bitmap->Width() <= 0 || bitmap->Height() <= 0)
        return wxBitmap();
    wxImage image(bitmap->Width(), bitmap->Height());
    for (LONG y = 0; y < bitmap->Height(); ++y)
    {
        for (LONG x = 0; x < bitmap->Width(); ++x)
        {
            const DWORD p = bitmap->At(x, y);
            image.SetRGB(int(x), int(y), (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    }
    return wxBitmap(image);
}
} // namespace zr::procdraw
