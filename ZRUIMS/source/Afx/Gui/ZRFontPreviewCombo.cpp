// The font preview combo box: its list of faces, its drawing and its data exchange.
#include "ZRFontPreviewCombo.h"

#include "CDC.h"
#include "CDataExchange.h"
#include "GdiWx.h"
#include "WxWindowLink.h"
#include "ZRFontFormats.h"
#include "ZRUpdateExchangeRules.h"

#include <wx/dc.h>
#include <wx/fontenum.h>
#include <wx/odcombo.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace
{
// The owner-drawn toolkit control; it hands drawing and measuring to the combo object.
class PreviewComboWindow : public wxOwnerDrawnComboBox
{
public:
    PreviewComboWindow(ZRFontPreviewCombo& owner, wxWindow* parent, int id, const wxPoint& at,
                       const wxSize& size, long style)
        : wxOwnerDrawnComboBox(parent, id, wxString(), at, size, 0, nullptr, style),
          m_owner(owner)
    {
        Bind(wxEVT_COMBOBOX_DROPDOWN,
             [this](wxCommandEvent& event)
             {
                 event.Skip();
                 m_owner.OnDropdown();
             });
    }

    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override
    {
        m_owner.DrawItem(dc, rect, item, (flags & wxODCB_PAINTING_CONTROL) != 0,
                         (flags & wxODCB_PAINTING_SELECTED) != 0);
    }
    wxCoord OnMeasureItem(size_t item) const override { return m_owner.MeasureItem(int(item)); }
    void OnDrawBackground(wxDC&, const wxRect&, int, int) const override {}

private:
    ZRFontPreviewCombo& m_owner;
};

wxFont PreviewFont(const CString& face, int height, bool antialiased)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = 400;
    lf.lfQuality = antialiased ? 4 : 0;
    std::strncpy(lf.lfFaceName, face.GetString(), sizeof lf.lfFaceName - 1);
    return zr::ToWxFont(lf);
}

CString ItemText(const CComboBox& combo, int item)
{
    CString text;
    combo.GetLBText(item, text);
    return text;
}
} // namespace

struct ZRFontPreviewCombo::Fonts
{
    std::map<std::string, wxFont> byFace;
};

ZRFontPreviewCombo::ZRFontPreviewCombo()
    : m_sampleColor(GetSysColor(COLOR_WINDOWTEXT)), m_fonts(std::make_unique<Fonts>())
{
}

ZRFontPreviewCombo::~ZRFontPreviewCombo()
{
    zr::DetachWxWindow(this);
}

BOOL ZRFontPreviewCombo::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    const long style = (dwStyle & 0x3) == CBS_DROPDOWNLIST ? wxCB_READONLY : 0;
    auto* combo = new PreviewComboWindow(*this, pParentWnd->m_pWxWindow, int(nID),
                                         wxPoint(rect.left, rect.top),
                                         wxSize(rect.right - rect.left, -1), style);
    combo->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, combo);
    return TRUE;
}

void ZRFontPreviewCombo::Init()
{
    if (m_glyphs.GetSafeHandle() == nullptr)
        m_glyphs.CreateTC(kTrueTypeMark, 15, COLORREF(0xFFFFFF));
    ResetContent();
    DeleteAllFonts();
    const std::set<std::string> trueType = zr::TrueTypeFamilies();
    std::set<std::string> listed;
    const wxArrayString faces = wxFontEnumerator::GetFacenames();
    for (const wxString& face : faces)
    {
        const std::string name(face.utf8_str().data());
        if (!listed.insert(name).second)
            continue;
        const int item = AddString(name.c_str());
        if (item < 0)
            continue;
        SetItemData(item, trueType.count(zr::FontFamilyKey(name.c_str())) ? kTrueTypeFont : 0);
        AddFont(name.c_str());
    }
    SetCurSel(0);
}

void ZRFontPreviewCombo::AddFont(const CString& faceName)
{
    if (m_style == NAME_GUI_FONT)
        return;
    // The font itself is made when the face is first drawn.
    m_fonts->byFace[faceName.GetString()] = wxFont();
}

void ZRFontPreviewCombo::DeleteAllFonts()
{
    m_fonts->byFace.clear();
}

int ZRFontPreviewCombo::GetFontCount() const
{
    return int(m_fonts->byFace.size());
}

void ZRFontPreviewCombo::SetFontHeight(int height, bool rebuild)
{
    if (height == m_fontHeight)
        return;
    m_fontHeight = height;
    if (rebuild)
        Init();
}

void ZRFontPreviewCombo::SetPreviewStyle(PreviewStyle style, bool rebuild)
{
    if (style == m_style)
        return;
    m_style = style;
    if (rebuild)
        Init();
}

int ZRFontPreviewCombo::MeasureItem(int item)
{
    const int height = m_fontHeight + 4;
    if (m_style != NAME_THEN_SAMPLE && m_style != SAMPLE_THEN_NAME)
    {
        m_widestName = 0;
        m_widestSample = 0;
        return height;
    }
    if (item < 0 || item >= GetCount() || m_pWxWindow == nullptr)
        return height;
    const CString face = ItemText(*this, item);
    const wxFont font = PreviewFont(face, m_fontHeight, true);
    const wxFont guiFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    int width = 0;
    int textHeight = 0;
    m_pWxWindow->GetTextExtent(wxString::FromUTF8(face.GetString()), &width, &textHeight, nullptr,
                               nullptr, &guiFont);
    m_widestName = std::max(m_widestName, width);
    m_pWxWindow->GetTextExtent(wxString::FromUTF8(m_sampleText.GetString()), &width, &textHeight,
                               nullptr, nullptr, font.IsOk() ? &font : nullptr);
    m_widestSample = std::max(m_widestSample, width);
    return height;
}

void ZRFontPreviewCombo::DrawItem(wxDC& dc, const wxRect& rect, int item, bool inControl,
                                  bool selected)
{
    if (item < 0 || item >= GetCount())
        return;
    const wxFont controlFont = m_pWxWindow != nullptr ? m_pWxWindow->GetFont() : dc.GetFont();
    const wxColour highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    const wxColour text = selected ? highlightText : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour sample = selected ? highlightText : zr::ToWxColour(m_sampleColor);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(selected ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)
                                 : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(rect);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    int left = rect.GetLeft();
    if (GetItemData(item) & kTrueTypeFont)
    {
        CDC cdc(&dc);
        m_glyphs.Draw(&cdc, 0, POINT{left + 5, rect.GetTop() + 4}, ILD_TRANSPARENT);
    }
    left += 15;

    const CString faceName = ItemText(*this, item);
    const wxString name = wxString::FromUTF8(faceName.GetString());
    const wxString sampleText = wxString::FromUTF8(m_sampleText.GetString());
    const auto found = m_fonts->byFace.find(faceName.GetString());
    if (found != m_fonts->byFace.end() && !found->second.IsOk())
        found->second = PreviewFont(faceName, m_fontHeight, false);
    const bool hasFace = found != m_fonts->byFace.end() && found->second.IsOk();
    const PreviewStyle style = hasFace ? m_style : NAME_GUI_FONT;
    // Draws the text at x, centred vertically; gives its width.
    auto draw = [&](const wxString& what, const wxFont& font, const wxColour& colour, int x)
    {
        dc.SetFont(font);
        dc.SetTextForeground(colour);
        const wxSize extent = dc.GetTextExtent(what);
        dc.DrawText(what, x, rect.GetTop() + (rect.GetHeight() - extent.GetHeight()) / 2);
        return extent.GetWidth();
    };
    switch (style)
    {
    case NAME_ONLY:
        draw(name, found->second, text, left + 10);
        break;
    case NAME_GUI_FONT:
        draw(name, controlFont, text, left + 10);
        break;
    case NAME_THEN_SAMPLE:
    {
        const int width = draw(name, controlFont, text, left + 10);
        draw(sampleText, found->second, sample, left + 20 + (inControl ? width : m_widestName));
        break;
    }
    case SAMPLE_THEN_NAME:
    {
        const int width = draw(sampleText, found->second, sample, left + 10);
        draw(name, controlFont, text, left + 20 + (inControl ? width : m_widestSample));
        break;
    }
    case SAMPLE_ONLY:
        draw(sampleText, found->second, text, left + 10);
        break;
    }
}

int ZRFontPreviewCombo::GetDropDownWidth() const
{
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
    switch (m_style)
    {
    case NAME_ONLY:
    case NAME_GUI_FONT:
        return scrollBar + 15 + m_widestName;
    case SAMPLE_ONLY:
        return scrollBar + 15 + m_widestSample;
    default:
        return scrollBar + 35 + m_widestName + m_widestSample;
    }
}

void ZRFontPreviewCombo::OnDropdown()
{
    if (m_style == NAME_THEN_SAMPLE || m_style == SAMPLE_THEN_NAME)
        for (int item = 0; item < GetCount(); ++item)
            MeasureItem(item);
    if (auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(m_pWxWindow))
        combo->SetPopupMinWidth(GetDropDownWidth());
}

void DDX_FontPreviewCombo(CDataExchange* pDX, int nIDC, CString& faceName)
{
    auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (combo == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        const int selected = combo->GetCurSel();
        faceName = selected == CB_ERR ? CString() : ItemText(*combo, selected);
        return;
    }
    const int found = combo->FindString(-1, faceName);
    combo->SetCurSel(found != CB_ERR ? found : 0);
}

void DDX_UpdateFontPreviewCombo(CDataExchange* pDX, int nIDC, CString& faceName, bool& defined)
{
    auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (combo == nullptr)
        return;
    const ZRString marker = zr::UndefinedMarker();
    if (pDX->m_bSaveAndValidate)
    {
        const int selected = combo->GetCurSel();
        if (selected == CB_ERR)
        {
            faceName.Empty();
            return;
        }
        faceName = ItemText(*combo, selected);
        defined = std::strcmp(faceName.GetString(), marker.GetString()) != 0;
        return;
    }
    if (defined)
    {
        int found = combo->FindStringExact(-1, faceName);
        if (found == CB_ERR)
            found = combo->AddString(faceName);
        combo->SetCurSel(found);
        return;
    }
    int found = combo->FindStringExact(-1, marker.GetString());
    if (found == CB_ERR)
        found = combo->InsertString(0, marker.GetString());
    combo->SetCurSel(found);
}
