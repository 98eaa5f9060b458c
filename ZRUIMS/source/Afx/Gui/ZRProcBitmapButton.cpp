// Dialog-bar buttons with pictures.
#include "ZRProcBitmapButton.h"

#include "ZRBitmapLoading.h"
#include "ZRResourceTable.h"

#include <wx/button.h>
#include <wx/image.h>

namespace
{
wxBitmap WxBitmapOfSection(HBITMAP bitmap)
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

ZRProcBitmapButton::ZRProcBitmapButton() = default;

ZRProcBitmapButton::ZRProcBitmapButton(UINT notifyCode, UINT nextCtrlId, int wantChar,
                                       int wantKey, int wantReturn, int arrowNavigation)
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
    auto* button = dynamic_cast<wxButton*>(m_pWxWindow);
    if (button == nullptr || m_bitmap.GetSafeHandle() == nullptr)
        return;
    button->SetBitmap(WxBitmapOfSection(m_bitmap.GetSafeHandle()));
    if (m_bitmapDisabled.GetSafeHandle() != nullptr)
        button->SetBitmapDisabled(WxBitmapOfSection(m_bitmapDisabled.GetSafeHandle()));
}
