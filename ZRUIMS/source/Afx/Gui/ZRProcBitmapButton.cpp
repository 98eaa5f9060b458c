// Dialog-bar buttons with pictures.
#include "ZRProcBitmapButton.h"

#include "CDC.h"
#include "ZRBitmapLoading.h"
#include "ZRProcDrawing.h"
#include "ZRResourceTable.h"

#include <wx/button.h>
#include <wx/image.h>

#include <algorithm>

namespace
{
// A picture as it looks disabled: each pixel's brightness lifted halfway to white, in grey.
DWORD BitmapButtonGreyed(DWORD pixel)
{
    const DWORD r = (pixel >> 16) & 0xFF;
    const DWORD g = (pixel >> 8) & 0xFF;
    const DWORD b = pixel & 0xFF;
    const DWORD grey = (r * 30 + g * 59 + b * 11) / 100;
    const DWORD light = (grey + 255) / 2;
    return (pixel & 0xFF000000u) | (light << 16) | (light << 8) | light;
}

HBITMAP LoadNamedBitmapResource(LPCSTR name)
{
    const zr::BinaryResource* resource = zr::FindNamedBinaryResource("BITMAP", name);
    if (resource == nullptr)
        return nullptr;
    int width = 0;
    int height = 0;
    return ZRReadBitmapFileBytes(resource->data, resource->size, width, height);
}
} // namespace

BEGIN_MESSAGE_MAP(ZRProcBitmapButton, ZRProcButton)
ON_MESSAGE(WM_CREATE, &ThisClass::OnCreateMessage)
END_MESSAGE_MAP()

ZRProcBitmapButton::ZRProcBitmapButton() = default;

ZRProcBitmapButton::ZRProcBitmapButton(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey,
                                       int wantReturn, int arrowNavigation)
    : ZRProcButton(notifyCode, nextCtrlId, wantChar, wantKey, wantReturn, arrowNavigation)
{
}

ZRProcBitmapButton::~ZRProcBitmapButton() = default;

BOOL ZRProcBitmapButton::LoadBitmaps(HBITMAP normal, HBITMAP disabled, DWORD transparent)
{
    m_bitmap.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    m_nBitmapWidth = m_nBitmapHeight = 0;
    if (normal == nullptr)
    {
        if (disabled != nullptr)
            DeleteObject(disabled);
        return FALSE;
    }
    m_bitmap.Attach(normal);
    if (disabled != nullptr)
        m_bitmapDisabled.Attach(disabled);
    return PrepareBitmaps(transparent);
}

BOOL ZRProcBitmapButton::LoadBitmaps(LPCSTR normalName, LPCSTR disabledName, DWORD transparent)
{
    m_bitmap.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    m_nBitmapWidth = m_nBitmapHeight = 0;
    HBITMAP normal = normalName != nullptr ? LoadNamedBitmapResource(normalName) : nullptr;
    if (normal == nullptr)
        return FALSE;
    HBITMAP disabled = nullptr;
    if (disabledName != nullptr)
    {
        disabled = LoadNamedBitmapResource(disabledName);
        if (disabled == nullptr)
        {
            DeleteObject(normal);
            return FALSE;
        }
    }
    return LoadBitmaps(normal, disabled, transparent);
}

BOOL ZRProcBitmapButton::LoadBitmaps(UINT normalId, UINT disabledId, DWORD transparent)
{
    m_bitmap.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    m_nBitmapWidth = m_nBitmapHeight = 0;
    int width = 0;
    int height = 0;
    HBITMAP normal = ZRLoadBitmap(normalId, width, height);
    if (normal == nullptr)
        return FALSE;
    HBITMAP disabled = nullptr;
    if (disabledId != 0)
    {
        disabled = ZRLoadBitmap(disabledId, width, height);
        if (disabled == nullptr)
        {
            DeleteObject(normal);
            return FALSE;
        }
    }
    return LoadBitmaps(normal, disabled, transparent);
}

BOOL ZRProcBitmapButton::PrepareBitmaps(DWORD transparent)
{
    if (m_bitmap.GetSafeHandle() == nullptr)
        return FALSE;
    if (m_bitmapDisabled.GetSafeHandle() == nullptr && transparent != 0)
        m_bitmapDisabled.Attach(
            ZRReplaceColorBitmap(m_bitmap.GetSafeHandle(), transparent, 0xFFFFFF, nullptr));
    if (transparent != 0)
    {
        HBITMAP face = ZRReplaceColorBitmap(m_bitmap.GetSafeHandle(), transparent,
                                            GetSysColor(COLOR_BTNFACE), nullptr);
        if (face != nullptr)
        {
            m_bitmap.DeleteObject();
            m_bitmap.Attach(face);
        }
    }
    if (m_bitmapDisabled.GetSafeHandle() == nullptr)
        return FALSE;
    BITMAP info{};
    m_bitmap.GetBitmap(&info);
    m_nBitmapWidth = int(info.bmWidth);
    m_nBitmapHeight = int(info.bmHeight);
    ShowBitmaps();
    return TRUE;
}

void ZRProcBitmapButton::ShowBitmaps()
{
    Invalidate(FALSE);
}

LRESULT ZRProcBitmapButton::OnCreateMessage(WPARAM, LPARAM)
{
    // The button draws itself from now on.
    SetButtonStyle(BS_OWNERDRAW, FALSE);
    return 0;
}

BOOL ZRProcBitmapButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM && lParam != 0)
    {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    return ZRProcButton::OnChildNotify(message, wParam, lParam, pResult);
}

HBITMAP ZRProcBitmapButton::DrawItemPicture(UINT itemState, int width, int height) const
{
    using namespace zr::procdraw;
    HBITMAP canvas =
        CreateBitmap32(std::max(width, 1), std::max(height, 1), ThemePixel(wxSYS_COLOUR_BTNFACE));
    if (canvas == nullptr)
        return nullptr;
    const bool pushed = (itemState & ODS_SELECTED) != 0;
    const bool disabled = (itemState & ODS_DISABLED) != 0;
    const CRect all(0, 0, width, height);
    EdgePixels(canvas, all, !pushed);
    HBITMAP picture = disabled && m_bitmapDisabled.GetSafeHandle() != nullptr
                          ? m_bitmapDisabled.GetSafeHandle()
                          : m_bitmap.GetSafeHandle();
    if (picture != nullptr)
    {
        const bool greyed = disabled && m_bitmapDisabled.GetSafeHandle() == nullptr;
        const int x0 = (width - int(picture->Width())) / 2 + (pushed ? 1 : 0);
        const int y0 = (height - int(picture->Height())) / 2 + (pushed ? 1 : 0);
        for (LONG y = 0; y < picture->Height(); ++y)
        {
            for (LONG x = 0; x < picture->Width(); ++x)
            {
                const LONG tx = x0 + x;
                const LONG ty = y0 + y;
                if (tx < 0 || ty < 0 || tx >= canvas->Width() || ty >= canvas->Height())
                    continue;
                const DWORD p = picture->At(x, y);
                canvas->At(tx, ty) = greyed ? BitmapButtonGreyed(p) : p;
            }
        }
    }
    if ((itemState & ODS_FOCUS) != 0 && !disabled)
    {
        const int side = std::min(width, height);
        const int inset = side < 16 ? side / 4 : 3;
        FocusRectPixels(canvas, CRect(inset, inset, width - inset, height - inset));
    }
    return canvas;
}

void ZRProcBitmapButton::DrawItem(LPDRAWITEMSTRUCT draw)
{
    if (draw == nullptr || draw->hDC == nullptr)
        return;
    const CRect item(draw->rcItem);
    HBITMAP picture = DrawItemPicture(draw->itemState, item.Width(), item.Height());
    if (picture == nullptr)
        return;
    auto* dc = reinterpret_cast<CDC*>(draw->hDC);
    dc->StretchDIBits(item.left, item.top, item.Width(), item.Height(), 0, 0, item.Width(),
                      item.Height(), picture->pixels.data(),
                      reinterpret_cast<const BITMAPINFO*>(&picture->header), DIB_RGB_COLORS,
                      SRCCOPY);
    DeleteObject(picture);
}
