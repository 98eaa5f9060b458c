// Image strips read from picture files and from "BITMAP" resources through the toolkit.
#include "CBCGPToolBarImages.h"

#include "ZRFileSystem.h"
#include "ZRResourceTable.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <string>

namespace
{
void EnsureImageHandlers()
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxInitAllImageHandlers();
}

// A 32-bit strip of the picture; a picture without alpha or mask is transparent where it is
// light grey.
HBITMAP StripOf(const wxImage& image)
{
    if (!image.IsOk())
        return nullptr;
    HBITMAP strip = CreateBitmap32(image.GetWidth(), image.GetHeight());
    if (strip == nullptr)
        return nullptr;
    const bool alpha = image.HasAlpha();
    const bool mask = image.HasMask();
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const unsigned char r = image.GetRed(x, y);
            const unsigned char g = image.GetGreen(x, y);
            const unsigned char b = image.GetBlue(x, y);
            DWORD opacity = 0xFF;
            if (alpha)
                opacity = image.GetAlpha(x, y);
            else if (mask)
                opacity = image.IsTransparent(x, y) ? 0 : 0xFF;
            else if (r == 192 && g == 192 && b == 192)
                opacity = 0;
            strip->At(x, y) = (opacity << 24) | (DWORD(r) << 16) | (DWORD(g) << 8) | DWORD(b);
        }
    }
    return strip;
}
} // namespace

BOOL CBCGPToolBarImages::Load(LPCTSTR lpszBmpFileName)
{
    if (lpszBmpFileName == nullptr || *lpszBmpFileName == '\0')
        return FALSE;
    EnsureImageHandlers();
    const std::string path = zr::NativePath(lpszBmpFileName);
    if (!wxFileExists(wxString::FromUTF8(path)))
        return FALSE;
    wxImage image;
    {
        // A damaged file gives no picture, not a message box of the toolkit.
        wxLogNull quiet;
        if (!image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_ANY))
            return FALSE;
    }
    HBITMAP strip = StripOf(image);
    if (strip == nullptr)
        return FALSE;
    SetImageWell(strip);
    return TRUE;
}

BOOL CBCGPToolBarImages::Load(UINT uiResID)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("BITMAP", uiResID);
    if (resource == nullptr)
        return FALSE;
    EnsureImageHandlers();
    wxMemoryInputStream stream(resource->data, resource->size);
    wxImage image;
    {
        wxLogNull quiet;
        if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY))
            return FALSE;
    }
    HBITMAP strip = StripOf(image);
    if (strip == nullptr)
        return FALSE;
    SetImageWell(strip);
    return TRUE;
}
