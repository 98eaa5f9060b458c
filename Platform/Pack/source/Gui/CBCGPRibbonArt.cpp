// The ribbon's art in the visual manager's colours, with the manager's drawing over the pages.
#include "CBCGPRibbonArt.h"

#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonBarWindow.h"
#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"

#include <wx/ribbon/buttonbar.h>

namespace
{
wxColour ArtColour(COLORREF color)
{
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}
} // namespace

CBCGPRibbonArt::CBCGPRibbonArt(CBCGPRibbonBar* pBar) : m_pBar(pBar)
{
    ApplyVisualManager();
}

wxRibbonArtProvider* CBCGPRibbonArt::Clone() const
{
    auto* copy = new CBCGPRibbonArt(m_pBar);
    CloneTo(copy);
    return copy;
}

void CBCGPRibbonArt::ApplyVisualManager()
{
    CBCGPVisualManager* manager = CBCGPVisualManager::GetExistingInstance();
    if (manager == nullptr)
        return;
    const CBCGPVisualManager::RibbonColors colors = manager->GetRibbonColors();
    SetColourScheme(ArtColour(colors.barBack), ArtColour(colors.pageBack), ArtColour(colors.accent));
    SetColour(wxRIBBON_ART_TAB_CTRL_BACKGROUND_COLOUR, ArtColour(colors.barBack));
    SetColour(wxRIBBON_ART_TAB_CTRL_BACKGROUND_GRADIENT_COLOUR, ArtColour(colors.barBack));
    SetColour(wxRIBBON_ART_TAB_LABEL_COLOUR, ArtColour(colors.tabText));
    SetColour(wxRIBBON_ART_TAB_ACTIVE_LABEL_COLOUR, ArtColour(colors.tabText));
    SetColour(wxRIBBON_ART_TAB_HOVER_LABEL_COLOUR, ArtColour(colors.tabText));
    SetColour(wxRIBBON_ART_PANEL_LABEL_BACKGROUND_COLOUR, ArtColour(colors.panelLabelBack));
    SetColour(wxRIBBON_ART_PANEL_LABEL_BACKGROUND_GRADIENT_COLOUR, ArtColour(colors.panelLabelBack));
    SetColour(wxRIBBON_ART_PANEL_LABEL_COLOUR, ArtColour(colors.panelText));
    SetColour(wxRIBBON_ART_PANEL_HOVER_LABEL_COLOUR, ArtColour(colors.panelText));
    SetColour(wxRIBBON_ART_PANEL_MINIMISED_LABEL_COLOUR, ArtColour(colors.panelText));
    SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR, ArtColour(colors.buttonText));
}

void CBCGPRibbonArt::DrawPageBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    wxRibbonMSWArtProvider::DrawPageBackground(dc, wnd, rect);
    CBCGPVisualManager* manager = CBCGPVisualManager::GetExistingInstance();
    CBCGPRibbonBar::Window* window = m_pBar != nullptr ? m_pBar->GetWindow() : nullptr;
    CBCGPRibbonCategory* category =
        window != nullptr ? window->GetCategoryOfPage(wnd) : nullptr;
    if (manager == nullptr || category == nullptr)
        return;
    const wxSize size = wnd->GetClientSize();
    const CRect area(0, 0, size.x, size.y);
    category->SetRect(area);
    m_pBar->UpdateElementRects(category);
    CDC cdc(&dc);
    manager->OnDrawRibbonCategory(&cdc, category, area);
    // The context belongs to the paint.
    cdc.m_pWxDC = nullptr;
}

void CBCGPRibbonArt::DrawButtonBarButton(wxDC& dc, wxWindow* wnd, const wxRect& rect,
                                         wxRibbonButtonKind kind, long state,
                                         const wxString& label, const wxBitmap& bitmap_large,
                                         const wxBitmap& bitmap_small)
{
    CBCGPVisualManager* manager = CBCGPVisualManager::GetExistingInstance();
    CBCGPRibbonBar::Window* window = m_pBar != nullptr ? m_pBar->GetWindow() : nullptr;
    auto* element = window != nullptr ? dynamic_cast<CBCGPRibbonButton*>(window->GetElementAt(
                                            dynamic_cast<wxRibbonButtonBar*>(wnd), rect))
                                      : nullptr;
    COLORREF text = COLORREF(-1);
    if (manager != nullptr && element != nullptr)
    {
        CDC cdc(&dc);
        text = manager->OnFillRibbonButton(&cdc, element);
        cdc.m_pWxDC = nullptr;
    }
    if (text == COLORREF(-1))
    {
        wxRibbonMSWArtProvider::DrawButtonBarButton(dc, wnd, rect, kind, state, label,
                                                    bitmap_large, bitmap_small);
        return;
    }
    const wxColour normal = GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR);
    const wxColour disabled = GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR);
    SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR, ArtColour(text));
    SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR, ArtColour(text));
    wxRibbonMSWArtProvider::DrawButtonBarButton(dc, wnd, rect, kind, state, label, bitmap_large,
                                                bitmap_small);
    SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR, normal);
    SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR, disabled);
}

void CBCGPRibbonArt::DrawTabSeparator(wxDC& dc, wxWindow* wnd, const wxRect& rect,
                                      double visibility)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    wxRibbonMSWArtProvider::DrawTabSeparator(dc, wnd, rect, visibility);
}
