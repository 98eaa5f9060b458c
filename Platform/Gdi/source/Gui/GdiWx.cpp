// Colour, font and cursor conversions to wx, and the theme's colours and default font.
#include "GdiWx.h"

#include <wx/image.h>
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
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (lf.lfFaceName[0] != '\0')
        font.SetFaceName(wxString::FromUTF8(lf.lfFaceName));
    if (lf.lfHeight < 0)
        font.SetPixelSize(wxSize(0, -lf.lfHeight));
    else if (lf.lfHeight > 0)
        font.SetPixelSize(wxSize(0, lf.lfHeight));
    font.SetWeight(lf.lfWeight >= FW_BOLD ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(lf.lfItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    font.SetUnderlined(lf.lfUnderline != 0);
    font.SetStrikethrough(lf.lfStrikeOut != 0);
    return font;
}

wxCursor zr::ToWxCursor(HCURSOR cursor)
{
    const CursorImage* image = CursorImageOf(cursor);
    if (image == nullptr)
        return wxCursor();
    // Each resource becomes one wx cursor, kept for the life of the process like the handle.
    static std::map<const CursorImage*, wxCursor> made;
    auto it = made.find(image);
    if (it != made.end())
        return it->second;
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
    switch (nIndex)
    {
    case COLOR_WINDOW:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    case COLOR_WINDOWTEXT:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    case COLOR_3DFACE:
        return zr::FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE));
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
