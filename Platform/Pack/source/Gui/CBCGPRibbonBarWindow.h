// CBCGPRibbonBar::Window: the toolkit side of a ribbon: the row with the main button and the
// quick-access toolbar, the wxRibbonBar with its pages, panels and button bars, the backstage
// view and the drop-down lists (window code: it includes wx).
#pragma once

#include "CBCGPRibbonBar.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <map>
#include <utility>
#include <vector>

class CBCGPRibbonArt;
class CBCGPRibbonPanel;
class wxAuiToolBar;
class wxButton;
class wxPanel;
class wxPopupTransientWindow;
class wxRibbonButtonBar;
class wxRibbonPage;
class wxWindow;

class PLATFORM_PACK_API CBCGPRibbonBar::Window
{
public:
    explicit Window(CBCGPRibbonBar& bar);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Makes the host window at the top of the frame's toolkit window.
    bool Create(CWnd* pFrame, bool visible);
    void Destroy();

    // The pages are destroyed now and built again at the next Rebuild (elements or categories
    // are about to go).
    void DropPages();
    // The pages are built again at the next Rebuild.
    void MarkDirty() { m_dirty = true; }
    // Builds the pages again when the categories, panels or elements changed, then shows them
    // as the bar's state says.
    void Rebuild();
    void SyncPages();
    void SyncQAT();
    void SyncOptions();
    // The controls show the elements' states.
    void SyncStates(const std::vector<CBCGPBaseRibbonElement*>& elements);
    void ShowBackstage(bool show);
    void ShowElementMenu(CBCGPRibbonButton* pButton);
    void ShowUndoList(CBCGPRibbonUndoButton* pButton);
    void UpdateElementRects(CBCGPRibbonCategory* pCategory);
    void ApplyVisualManager();

    // The windows: the host (the bar's window), the toolkit ribbon, the quick-access toolbar,
    // the backstage view (null while closed), the open undo list (null when none).
    wxWindow* GetHost() const;
    wxWindow* GetRibbon() const;
    wxAuiToolBar* GetQuickAccessBar() const { return m_qatBar; }
    wxButton* GetMainButton() const { return m_mainButton; }
    wxWindow* GetBackstage() const;
    wxWindow* GetUndoList() const;
    // The page of a category; null when it has none.
    wxRibbonPage* GetPage(const CBCGPRibbonCategory* pCategory) const;
    // The category a page shows; null for another window.
    CBCGPRibbonCategory* GetCategoryOfPage(const wxWindow* pPage) const;
    // The element of the button-bar item drawn in that rectangle of the bar; null when none.
    CBCGPBaseRibbonElement* GetElementAt(const wxRibbonButtonBar* pBar, const wxRect& rect) const;
    // Where the element shows on the screen; empty while it does not show.
    wxRect GetElementScreenRect(const CBCGPBaseRibbonElement* pElement) const;

private:
    class Host;
    struct BarItem
    {
        wxRibbonButtonBar* bar = nullptr;
        int id = 0;
        int enabled = -1;
        int checked = -1;
    };

    // Builds the pages of every category.
    void BuildPages();
    void BuildPanel(CBCGPRibbonPanel* pPanel, wxWindow* pPage, CBCGPRibbonCategory* pCategory);
    // The bitmap of a button's picture; a transparent one when there is none.
    wxBitmap Picture(const CBCGPRibbonCategory* pCategory, int index, bool large) const;
    // The text of an element's tooltip with its description.
    wxString ToolTipOf(CBCGPBaseRibbonElement* pElement) const;
    // The pointers the pages were built from, in order.
    std::vector<const void*> Signature() const;
    // The host's height follows the ribbon's.
    void UpdateHeight();
    void OnButtonClicked(CBCGPBaseRibbonElement* pElement);
    void OnQuickAccessMenu(CBCGPBaseRibbonElement* pElement, bool add);
    void CloseUndoList();

public:
    // Lays the backstage view over the frame's client area.
    void PlaceBackstage();

private:

    CBCGPRibbonBar& m_bar;
    CWnd* m_pFrame = nullptr;
    Host* m_host = nullptr;
    wxButton* m_mainButton = nullptr;
    wxAuiToolBar* m_qatBar = nullptr;
    wxWindow* m_ribbon = nullptr;
    CBCGPRibbonArt* m_art = nullptr;
    wxPanel* m_backstage = nullptr;
    wxPopupTransientWindow* m_undoList = nullptr;
    std::vector<wxRibbonPage*> m_pages;
    std::map<const CBCGPBaseRibbonElement*, BarItem> m_items;
    std::vector<const void*> m_signature;
    bool m_dirty = true;
    bool m_building = false;
};
