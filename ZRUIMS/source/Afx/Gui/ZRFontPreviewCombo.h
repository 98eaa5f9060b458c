// ZRFontPreviewCombo: a combo box listing the installed fonts, each with a TrueType mark and a
// preview of its face, and the data exchange that binds it to a face name.
#pragma once

#include "CComboBox.h"
#include "CString.h"
#include "ZRImageList.h"
#include "ZRUIMSExport.h"

#include <memory>

class CDataExchange;
class wxDC;
class wxRect;

// Each entry is a face name; its item data holds the font type bits (4: TrueType, from the
// font's format as fontconfig reports it). Preview fonts are kept per face at the font height
// and made as the entries are first drawn.
class ZRUIMS_API ZRFontPreviewCombo : public CComboBox
{
public:
    enum PreviewStyle
    {
        NAME_ONLY = 0,        // the name, drawn in its own face
        NAME_GUI_FONT = 1,    // the name in the control's font; no preview fonts
        NAME_THEN_SAMPLE = 2, // the name, then the sample in the face
        SAMPLE_THEN_NAME = 3, // the sample in the face, then the name
        SAMPLE_ONLY = 4,      // only the sample, in the face
    };
    static constexpr DWORD kTrueTypeFont = 4;
    // The TrueType mark: a bitmap 15 pixels wide, white transparent.
    static constexpr UINT kTrueTypeMark = 1413;

    ZRFontPreviewCombo();
    ~ZRFontPreviewCombo() override;

    // Makes the owner-drawn control (CBS_DROPDOWNLIST: no typing).
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Fills the list with every installed face, once each, in the system's order, and selects
    // the first.
    void Init();
    // Keeps a preview font for the face (not in style NAME_GUI_FONT), made when the face is first
    // drawn.
    void AddFont(const CString& faceName);
    void DeleteAllFonts();
    // Store a changed value and, with the flag, fill the list anew.
    void SetFontHeight(int height, bool rebuild);
    int GetFontHeight() const { return m_fontHeight; }
    void SetPreviewStyle(PreviewStyle style, bool rebuild);
    PreviewStyle GetPreviewStyle() const { return m_style; }
    // Every pair of entries is equal (the list keeps the system's order).
    int CompareItem(const void*) const { return 0; }
    // The number of preview fonts made.
    int GetFontCount() const;

    // Drawing and measuring of entry `item` (-1: none) into the rectangle; inControl: the
    // entry shown in the control's field, selected: highlighted.
    void DrawItem(wxDC& dc, const wxRect& rect, int item, bool inControl, bool selected);
    int MeasureItem(int item);
    // The width of the drop-down list for the style from the widest name and sample.
    int GetDropDownWidth() const;
    void OnDropdown();

    CString m_sampleText = "abcdeABCDE";
    COLORREF m_sampleColor;

private:
    struct Fonts;
    std::unique_ptr<Fonts> m_fonts;
    ZRImageList m_glyphs;
    int m_fontHeight = 16;
    PreviewStyle m_style = NAME_THEN_SAMPLE;
    int m_widestName = 0;
    int m_widestSample = 0;
};

// Saving gives the selected face ("" without a selection); loading selects the first entry
// that begins with the name (without regard to case), else the first entry.
ZRUIMS_API void DDX_FontPreviewCombo(CDataExchange* pDX, int nIDC, CString& faceName);
// The multi-value exchange with the undefined marker (string 3518): saving without a selection
// empties the name and leaves the flag; otherwise the name is the selected text and the flag
// true unless that text is the marker. Loading a defined name selects its entry (added when
// missing); an undefined one selects the marker, inserted first when the list has none.
ZRUIMS_API void DDX_UpdateFontPreviewCombo(CDataExchange* pDX, int nIDC, CString& faceName,
                                           bool& defined);
