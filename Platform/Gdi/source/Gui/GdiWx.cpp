// Colour, font and cursor conversions to wx, and the theme's colours and default font.
#include "GdiWx.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>
#include <wx/settings.h>

#include <cstring>
#include <map>

wxColour zr::ToWxColour(COLORREF color)
{
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF zr::FromWxColour(const wxColour& colour)
{
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}

wxFont zr::ToWxFont(const LOGFONTA& lf)
{
    const wxFont system = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const int pixels = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    wxFontInfo info = pixels > 0 ? wxFontInfo(wxSize(0, pixels))
                                 : wxFontInfo(system.IsOk() ? system.GetPointSize() : 10);
    info.FaceName(lf.lfFaceName[0] != '\0' ? wxString::FromUTF8(lf.lfFaceName)
                                          : system.GetFaceName())
        .Bold(lf.lfWeight >= FW_BOLD)
        .Italic(lf.lfItalic != 0)
        .Underlined(lf.lfUnderline != 0)
        .Strikethrough(lf.lfStrikeOut != 0);
    wxFont font(info);
    // A face the system does not know falls back to the default one.
    return font.IsOk() ? font : system;
}

wxCursor zr::ToWxCursor(HCURSOR cursor)
{
    switch (StockCursorOf(cursor))
    {
    case 32512:
        return wxCursor(wxCURSOR_ARROW);
    case 32513:
        return wxCursor(wxCURSOR_IBEAM);
    case 32514:
        return wxCursor(wxCURSOR_WAIT);
    case 32515:
        return wxCursor(wxCURSOR_CROSS);
    case 32649:
        return wxCursor(wxCURSOR_HAND);
    default:
        break;
    }
    const CursorImage* image = CursorImageOf(cursor);
    if (image == nullptr)
        return wxCursor();
    // Each resource becomes one wx cursor, kept for the life of the process like the handle.
    static std::map<const CursorImage*, wxCursor> made;
    auto it = made.find(image);
    if (it != made.end())
        return it->second;
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(image->data, image->size);
    wxImage picture;
    if (!picture.LoadFile(stream, wxBITMAP_TYPE_PNG))
        return wxCursor();
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, image->hotX);
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, image->hotY);
    return made.emplace(image, wxCursor(picture)).first->second;
}

COLORREF GetSysColor(int nIndex)
{
    // Without a running toolkit (model tests) the theme cannot be asked: the classic colours.
    if (wxTheApp == nullptr)
    {
        switch (nIndex)
        {
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_HIGHLIGHT:
            return RGB(0, 120, 215);
        case COLOR_HIGHLIGHTTEXT:
            return RGB(255, 255, 255);
        case COLOR_3DFACE:
            return RGB(240, 240, 240);
        case COLOR_GRAYTEXT:
            return RGB(109, 109, 109);
        case COLOR_HOTLIGHT:
            return RGB(0, 102, 204);
        case COLOR_WINDOWTEXT:
        case COLOR_BTNTEXT:
            return RGB(0, 0, 0);
        case COLOR_BTNSHADOW:
            return RGB(160, 160, 160);
        case COLOR_BTNHIGHLIGHT:
            return RGB(255, 255, 255);
        case COLOR_3DDKSHADOW:
            return RGB(105, 105, 105);
        case COLOR_3DLIGHT:
            return RGB(227, 227, 227);
        default:
            return 0;
        }
    }
    switch (nIndex)
    {
    case COLOR_HIGHLIGHT:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    case COLOR_HIGHLIGHTTEXT:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    case COLOR_GRAYTEXT:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    case COLOR_HOTLIGHT:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT));
    case COLOR_WINDOW:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    case COLOR_WINDOWTEXT:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    case COLOR_3DFACE:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE));
    case COLOR_BTNSHADOW:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    case COLOR_BTNTEXT:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    case COLOR_BTNHIGHLIGHT:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    case COLOR_3DDKSHADOW:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW));
    case COLOR_3DLIGHT:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT));
    default:
        return 0;
    }
}

void GetDefaultGuiLogFont(LOGFONTA* pLogFont)
{
    if (pLogFont == nullptr)
        return;
    std::memset(pLogFont, 0, sizeof(*pLogFont));
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const int pixels = font.GetPixelSize().GetHeight();
    pLogFont->lfHeight = pixels > 0 ? -pixels : -12;
    pLogFont->lfWeight = font.GetWeight() >= wxFONTWEIGHT_BOLD ? FW_BOLD : FW_NORMAL;
    pLogFont->lfItalic = font.GetStyle() == wxFONTSTYLE_ITALIC;
    const wxScopedCharBuffer face = font.GetFaceName().utf8_str();
    std::strncpy(pLogFont->lfFaceName, face.data(), LF_FACESIZE - 1);
}
