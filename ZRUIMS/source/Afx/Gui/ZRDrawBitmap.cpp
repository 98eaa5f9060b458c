// Drawing a bitmap centred into a window.
#include "CWnd.h"
#include "ZRBitmapLoading.h"

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/window.h>

#include <algorithm>

namespace
{
// The top-left width x height pixels of the section as a toolkit bitmap.
wxBitmap SectionPartAsWx(HBITMAP bitmap, int width, int height)
{
    width = std::min<int>(width, bitmap->Width());
    height = std::min<int>(height, bitmap->Height());
    if (width <= 0 || height <= 0)
        return wxBitmap();
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const DWORD p = bitmap->At(x, y);
            image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    }
    return wxBitmap(image);
}
} // namespace

void ZRDrawBitmap(CWnd* wnd, HBITMAP bitmap, int width, int height)
{
    if (wnd == nullptr || wnd->m_pWxWindow == nullptr || bitmap == nullptr)
        return;
    const wxBitmap picture = SectionPartAsWx(bitmap, width, height);
    if (!picture.IsOk())
        return;
    const wxSize client = wnd->m_pWxWindow->GetClientSize();
    const CPoint at = ZRCenteredBitmapOrigin(CSize(client.x, client.y), width, height);
    wxClientDC dc(wnd->m_pWxWindow);
    dc.DrawBitmap(picture, at.x, at.y);
}
