// The ribbon's toolkit side: host row, wxRibbonBar pages built from the categories, states,
// the quick-access toolbar, the backstage view and the drop-down lists.
#include "CBCGPRibbonBarWindow.h"

#include "CBCGPBaseRibbonElement.h"
#include "CBCGPRibbonArt.h"
#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonPanel.h"
#include "CBCGPRibbonUndoButton.h"
#include "CBCGPTooltipManager.h"
#include "CBCGPVisualManager.h"
#include "CMDIFrameWnd.h"
#include "CString.h"
#include "WxWindowLink.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/popupwin.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

namespace
{
// The ribbons that have a window, for a change of the visual manager.
std::vector<CBCGPRibbonBar*>& LiveRibbons()
{
    static std::vector<CBCGPRibbonBar*> ribbons;
    return ribbons;
}

// Texts of the pack (Ribbon.str).
constexpr UINT kAddToQuickAccess = 0xE3F4;
constexpr UINT kRemoveFromQuickAccess = 0xE3F5;
constexpr UINT kBackstageBack = 0xE3F6;

wxString RibbonText(const std::string& text)
{
    return wxString::FromUTF8(text.c_str());
}

wxString ResourceText(UINT id)
{
    CString text;
    text.LoadString(id);
    return wxString::FromUTF8(text.GetString());
}

wxColour RibbonWindowColour(COLORREF color)
{
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

// A page of the ribbon that knows its category.
class CategoryPage : public wxRibbonPage
{
public:
    CategoryPage(wxRibbonBar* parent, CBCGPRibbonCategory* category, const wxString& label)
        : wxRibbonPage(parent, wxID_ANY, label), m_category(category)
    {
    }
    CBCGPRibbonCategory* Category() const { return m_category; }

private:
    CBCGPRibbonCategory* m_category;
};
} // namespace

// The bar's window: it runs the command-update pass in the toolkit's idle time.
class CBCGPRibbonBar::Window::Host : public wxPanel
{
public:
    Host(wxWindow* parent, CBCGPRibbonBar& bar) : wxPanel(parent, wxID_ANY), m_bar(bar)
    {
        // The backstage view keeps covering the frame; the binding ends with this window.
        parent->Bind(wxEVT_SIZE, &Host::OnParentSize, this);
    }
    void UpdateWindowUI(long flags) override
    {
        if ((flags & wxUPDATE_UI_FROMIDLE) != 0)
            m_bar.OnIdleUpdateCmdUI();
    }

private:
    void OnParentSize(wxSizeEvent& event)
    {
        event.Skip();
        if (Window* window = m_bar.GetWindow())
            window->PlaceBackstage();
    }

private:
    CBCGPRibbonBar& m_bar;
};

CBCGPRibbonBar::Window::Window(CBCGPRibbonBar& bar) : m_bar(bar) {}

CBCGPRibbonBar::Window::~Window()
{
    Destroy();
}

bool CBCGPRibbonBar::Window::Create(CWnd* pFrame, bool visible)
{
    wxWindow* parent = pFrame != nullptr ? pFrame->m_pWxWindow : nullptr;
    if (parent == nullptr)
        return false;
    m_pFrame = pFrame;
    m_host = new Host(parent, m_bar);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_mainButton = new wxButton(m_host, wxID_ANY, RibbonText(m_bar.m_strMainButton), wxDefaultPosition,
                                wxDefaultSize, wxBU_EXACTFIT);
    m_mainButton->Bind(wxEVT_BUTTON,
                       [this](wxCommandEvent&)
                       {
                           if (m_bar.IsBackstageMode())
                               m_bar.SetBackstageViewActve(!m_bar.IsBackstageViewActive());
                           else if (CBCGPRibbonCategory* main = m_bar.GetMainCategory())
                           {
                               wxMenu menu;
                               std::vector<CBCGPBaseRibbonElement*> elements;
                               main->GetElements(elements);
                               for (size_t i = 0; i < elements.size(); ++i)
                                   menu.Append(int(i) + 1, RibbonText(CBCGPBaseRibbonElement::StripAmpersands(
                                                               elements[i]->GetText())));
                               const int chosen = m_mainButton->GetPopupMenuSelectionFromUser(menu);
                               if (chosen > 0 && size_t(chosen) <= elements.size())
                                   elements[size_t(chosen) - 1]->NotifyCommand();
                           }
                       });
    m_qatBar = new wxAuiToolBar(m_host, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND);
    m_qatBar->Bind(wxEVT_TOOL,
                   [this](wxCommandEvent& event)
                   {
                       CBCGPBaseRibbonElement* element = m_bar.GetQATElement(event.GetId() - 1);
                       if (element != nullptr)
                           OnButtonClicked(element);
                   });
    m_qatBar->Bind(wxEVT_AUITOOLBAR_RIGHT_CLICK,
                   [this](wxAuiToolBarEvent& event)
                   {
                       if (CBCGPBaseRibbonElement* element =
                               m_bar.GetQATElement(event.GetToolId() - 1))
                           OnQuickAccessMenu(element, false);
                   });
    row->Add(m_mainButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 2);
    row->Add(m_qatBar, 1, wxALIGN_CENTER_VERTICAL);
    column->Add(row, 0, wxEXPAND);
    auto* ribbon = new wxRibbonBar(m_host, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS);
    m_ribbon = ribbon;
    m_art = new CBCGPRibbonArt(&m_bar);
    ribbon->SetArtProvider(m_art);
    ribbon->Bind(wxEVT_RIBBONBAR_PAGE_CHANGED,
                 [this](wxRibbonBarEvent& event)
                 {
                     event.Skip();
                     if (m_building)
                         return;
                     if (auto* page = dynamic_cast<CategoryPage*>(event.GetPage()))
                         m_bar.m_pActiveCategory = page->Category();
                 });
    ribbon->Bind(wxEVT_RIBBONBAR_TOGGLED,
                 [this, ribbon](wxRibbonBarEvent& event)
                 {
                     event.Skip();
                     m_bar.m_bMinimized = ribbon->ArePanelsShown() ? FALSE : TRUE;
                     UpdateHeight();
                 });
    column->Add(ribbon, 0, wxEXPAND);
    m_host->SetSizer(column);
    zr::AttachWxWindow(&m_bar, m_host);
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(pFrame); frame && frame->GetAuiManager())
    {
        wxAuiManager* aui = frame->GetAuiManager();
        aui->AddPane(m_host, wxAuiPaneInfo()
                                 .Name("Ribbon")
                                 .Top()
                                 .Layer(10)
                                 .CaptionVisible(false)
                                 .PaneBorder(false)
                                 .Floatable(false)
                                 .Movable(false)
                                 .Dockable(false)
                                 .Resizable(false)
                                 .CloseButton(false)
                                 .Gripper(false)
                                 .Show(visible));
    }
    else if (parent->GetSizer() != nullptr)
    {
        parent->GetSizer()->Insert(0, m_host, 0, wxEXPAND);
    }
    m_host->Show(visible);
    LiveRibbons().push_back(&m_bar);
    return true;
}

void CBCGPRibbonBar::Window::Destroy()
{
    auto& live = LiveRibbons();
    live.erase(std::remove(live.begin(), live.end(), &m_bar), live.end());
    CloseUndoList();
    if (m_host == nullptr)
        return;
    m_items.clear();
    m_pages.clear();
    if (m_backstage != nullptr)
    {
        m_backstage->Destroy();
        m_backstage = nullptr;
    }
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(m_pFrame); frame && frame->GetAuiManager())
    {
        frame->GetAuiManager()->DetachPane(m_host);
        frame->GetAuiManager()->Update();
    }
    // The elements' controls go with the pages.
    zr::DestroyWxWindow(&m_bar);
    m_host = nullptr;
    m_ribbon = nullptr;
    m_qatBar = nullptr;
    m_mainButton = nullptr;
    m_art = nullptr;
}

wxWindow* CBCGPRibbonBar::Window::GetHost() const
{
    return m_host;
}

wxWindow* CBCGPRibbonBar::Window::GetRibbon() const
{
    return m_ribbon;
}

wxWindow* CBCGPRibbonBar::Window::GetBackstage() const
{
    return m_backstage;
}

wxWindow* CBCGPRibbonBar::Window::GetUndoList() const
{
    return m_undoList;
}

wxRibbonPage* CBCGPRibbonBar::Window::GetPage(const CBCGPRibbonCategory* pCategory) const
{
    for (wxRibbonPage* page : m_pages)
    {
        if (static_cast<CategoryPage*>(page)->Category() == pCategory)
            return page;
    }
    return nullptr;
}

CBCGPRibbonCategory* CBCGPRibbonBar::Window::GetCategoryOfPage(const wxWindow* pPage) const
{
    for (wxRibbonPage* page : m_pages)
    {
        if (page == pPage)
            return static_cast<CategoryPage*>(page)->Category();
    }
    return nullptr;
}

CBCGPBaseRibbonElement* CBCGPRibbonBar::Window::GetElementAt(const wxRibbonButtonBar* pBar,
                                                             const wxRect& rect) const
{
    if (pBar == nullptr)
        return nullptr;
    for (const auto& [element, item] : m_items)
    {
        if (item.bar == pBar && pBar->GetItemRect(item.id) == rect)
            return const_cast<CBCGPBaseRibbonElement*>(element);
    }
    return nullptr;
}

wxRect CBCGPRibbonBar::Window::GetElementScreenRect(const CBCGPBaseRibbonElement* pElement) const
{
    const auto it = m_items.find(pElement);
    if (it != m_items.end())
    {
        wxRibbonButtonBar* bar = it->second.bar;
        if (!bar->IsShownOnScreen())
            return wxRect();
        wxRect rect = bar->GetItemRect(it->second.id);
        rect.Offset(bar->GetScreenPosition());
        return rect;
    }
    wxWindow* control = pElement != nullptr ? pElement->GetControl() : nullptr;
    return control != nullptr && control->IsShownOnScreen() ? control->GetScreenRect() : wxRect();
}

std::vector<const void*> CBCGPRibbonBar::Window::Signature() const
{
    std::vector<const void*> signature;
    for (const auto& category : m_bar.m_categories)
    {
        signature.push_back(category.get());
        for (int p = 0; p < category->GetPanelCount(); ++p)
        {
            const CBCGPRibbonPanel* panel = category->GetPanel(p);
            signature.push_back(panel);
            for (int i = 0; i < panel->GetCount(); ++i)
                signature.push_back(panel->GetElement(i));
        }
    }
    return signature;
}

void CBCGPRibbonBar::Window::DropPages()
{
    if (m_ribbon == nullptr)
        return;
    CloseUndoList();
    m_items.clear();
    m_pages.clear();
    // The toolkit destroys dropped pages only when idle; the elements' own controls go now, so
    // that the next build makes them afresh on its pages.
    for (const auto& category : m_bar.m_categories)
    {
        std::vector<CBCGPBaseRibbonElement*> elements;
        category->GetElements(elements);
        for (CBCGPBaseRibbonElement* element : elements)
            element->DestroyControl();
    }
    m_building = true;
    static_cast<wxRibbonBar*>(m_ribbon)->ClearPages();
    m_building = false;
    m_dirty = true;
}

void CBCGPRibbonBar::Window::Rebuild()
{
    if (m_ribbon == nullptr)
        return;
    if (m_dirty || Signature() != m_signature)
    {
        DropPages();
        BuildPages();
        m_signature = Signature();
        m_dirty = false;
    }
    m_mainButton->SetLabel(RibbonText(m_bar.m_strMainButton));
    m_mainButton->Show(m_bar.m_pMainCategory != nullptr || !m_bar.m_strMainButton.empty());
    SyncQAT();
    SyncOptions();
    SyncPages();
}

wxBitmap CBCGPRibbonBar::Window::Picture(const CBCGPRibbonCategory* pCategory, int index,
                                         bool large) const
{
    const CBCGPToolBarImages* images = nullptr;
    if (pCategory != nullptr)
        images = large ? &pCategory->GetLargeImages() : &pCategory->GetSmallImages();
    const SIZE cell = images != nullptr ? images->GetImageSize() : SIZE{large ? 32 : 16, large ? 32 : 16};
    wxImage image(int(cell.cx), int(cell.cy));
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), size_t(cell.cx) * size_t(cell.cy), 0);
    HBITMAP strip = images != nullptr ? images->GetImageWell() : nullptr;
    if (strip != nullptr && index >= 0 && index < images->GetCount())
    {
        const LONG h = std::min<LONG>(cell.cy, strip->Height());
        for (LONG y = 0; y < h; ++y)
        {
            for (LONG x = 0; x < cell.cx; ++x)
            {
                const DWORD pixel = strip->At(LONG(index) * cell.cx + x, y);
                image.SetRGB(int(x), int(y), (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF,
                             pixel & 0xFF);
                image.SetAlpha(int(x), int(y), (pixel >> 24) & 0xFF);
            }
        }
    }
    const double scale = m_host != nullptr ? m_host->GetContentScaleFactor() : 1.0;
    if (pCategory != nullptr && pCategory->IsImageScaled(large) && scale > 1.0)
        image.Rescale(int(std::lround(cell.cx * scale)), int(std::lround(cell.cy * scale)),
                      wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

wxString CBCGPRibbonBar::Window::ToolTipOf(CBCGPBaseRibbonElement* pElement) const
{
    if (!m_bar.IsToolTipEnabled())
        return wxString();
    pElement->UpdateTooltipInfo();
    std::string tip = pElement->GetToolTipText();
    if (tip.empty())
        tip = CBCGPBaseRibbonElement::StripAmpersands(pElement->GetText());
    const std::string description = pElement->GetDescription();
    if (m_bar.IsToolTipDescrEnabled() && !description.empty() && description != tip &&
        CBCGPTooltipManager::IsDescriptionShown(BCGP_TOOLTIP_TYPE_RIBBON))
        tip += "\n" + description;
    return RibbonText(tip);
}

void CBCGPRibbonBar::Window::BuildPages()
{
    auto* ribbon = static_cast<wxRibbonBar*>(m_ribbon);
    m_building = true;
    for (const auto& category : m_bar.m_categories)
    {
        auto* page = new CategoryPage(ribbon, category.get(), RibbonText(category->GetName()));
        m_pages.push_back(page);
        for (int p = 0; p < category->GetPanelCount(); ++p)
            BuildPanel(category->GetPanel(p), page, category.get());
    }
    m_building = false;
}

void CBCGPRibbonBar::Window::BuildPanel(CBCGPRibbonPanel* pPanel, wxWindow* pPage,
                                        CBCGPRibbonCategory* pCategory)
{
    auto* panel = new wxRibbonPanel(pPage, wxID_ANY, RibbonText(pPanel->GetName()));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    wxRibbonButtonBar* bar = nullptr;
    wxBoxSizer* column = nullptr;
    int rows = 0;
    int nextId = 1;
    for (int i = 0; i < pPanel->GetCount(); ++i)
    {
        CBCGPBaseRibbonElement* element = pPanel->GetElement(i);
        if (!element->IsVisible())
            continue;
        if (element->IsSeparator())
        {
            bar = nullptr;
            column = nullptr;
            sizer->Add(new wxStaticLine(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxLI_VERTICAL),
                       0, wxEXPAND | wxLEFT | wxRIGHT, 2);
            continue;
        }
        if (element->IsButtonBarItem())
        {
            column = nullptr;
            if (bar == nullptr)
            {
                bar = new wxRibbonButtonBar(panel);
                bar->SetShowToolTipsForDisabled(true);
                bar->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED,
                          [this](wxRibbonButtonBarEvent& event)
                          {
                              auto* target = static_cast<CBCGPBaseRibbonElement*>(
                                  event.GetBar()->GetItemClientData(event.GetButton()));
                              if (target != nullptr)
                                  OnButtonClicked(target);
                          });
                bar->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED,
                          [](wxRibbonButtonBarEvent& event)
                          {
                              auto* target = static_cast<CBCGPBaseRibbonElement*>(
                                  event.GetBar()->GetItemClientData(event.GetButton()));
                              if (target != nullptr)
                                  target->OnShowPopupMenu();
                          });
                bar->Bind(wxEVT_RIGHT_UP,
                          [this, bar](wxMouseEvent& event)
                          {
                              wxRibbonButtonBarButtonBase* hovered = bar->GetHoveredItem();
                              auto* target =
                                  hovered != nullptr
                                      ? static_cast<CBCGPBaseRibbonElement*>(
                                            bar->GetItemClientData(hovered))
                                      : nullptr;
                              if (target != nullptr)
                                  OnQuickAccessMenu(target, true);
                              else
                                  event.Skip();
                          });
                sizer->Add(bar, 0, wxEXPAND);
                nextId = 1;
            }
            auto* button = dynamic_cast<CBCGPRibbonButton*>(element);
            const int small = button != nullptr ? button->GetImageIndex(FALSE) : -1;
            const int large = button != nullptr ? button->GetImageIndex(TRUE) : -1;
            wxRibbonButtonKind kind = wxRIBBON_BUTTON_TOGGLE;
            if (element->HasMenu())
                kind = button != nullptr && button->IsDefaultCommand() ? wxRIBBON_BUTTON_HYBRID
                                                                       : wxRIBBON_BUTTON_DROPDOWN;
            const int id = nextId++;
            wxRibbonButtonBarButtonBase* item = bar->AddButton(
                id, RibbonText(CBCGPBaseRibbonElement::StripAmpersands(element->GetText())),
                Picture(pCategory, large >= 0 ? large : small, true),
                Picture(pCategory, small >= 0 ? small : large, false), wxNullBitmap, wxNullBitmap,
                kind, ToolTipOf(element));
            bar->SetItemClientData(item, element);
            if (button != nullptr && button->IsAlwaysLargeImage())
                bar->SetButtonMinSizeClass(id, wxRIBBON_BUTTONBAR_BUTTON_LARGE);
            else
                bar->SetButtonMaxSizeClass(id, wxRIBBON_BUTTONBAR_BUTTON_MEDIUM);
            m_items[element] = BarItem{bar, id, -1, -1};
            continue;
        }
        bar = nullptr;
        if (column == nullptr || rows == 3)
        {
            column = new wxBoxSizer(wxVERTICAL);
            sizer->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 3);
            rows = 0;
        }
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        const std::string label = CBCGPBaseRibbonElement::StripAmpersands(element->GetText());
        if (!label.empty())
        {
            auto* text = new wxStaticText(panel, wxID_ANY, RibbonText(label));
            line->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        }
        if (wxWindow* control = element->EnsureControl(panel))
        {
            control->SetToolTip(ToolTipOf(element));
            line->Add(control, 0, wxALIGN_CENTER_VERTICAL);
            element->OnAfterChangeRect(nullptr);
        }
        column->Add(line, 0, wxTOP | wxBOTTOM, 1);
        ++rows;
    }
    panel->SetSizer(sizer);
}

void CBCGPRibbonBar::Window::SyncPages()
{
    if (m_ribbon == nullptr)
        return;
    auto* ribbon = static_cast<wxRibbonBar*>(m_ribbon);
    m_building = true;
    for (size_t i = 0; i < m_pages.size(); ++i)
    {
        CBCGPRibbonCategory* category = static_cast<CategoryPage*>(m_pages[i])->Category();
        const int index = m_bar.GetCategoryIndex(category);
        const bool shown = m_bar.IsCategoryShown(index) != FALSE;
        if (ribbon->IsPageShown(i) != shown)
            ribbon->ShowPage(i, shown);
        const bool highlight = category->GetContextID() != 0;
        if (ribbon->IsPageHighlighted(i) != highlight)
            ribbon->AddPageHighlight(i, highlight);
    }
    ribbon->Realize();
    if (wxRibbonPage* active = GetPage(m_bar.m_pActiveCategory))
    {
        const int index = ribbon->GetPageNumber(active);
        if (index >= 0 && ribbon->GetActivePage() != index)
            ribbon->SetActivePage(size_t(index));
    }
    m_building = false;
    UpdateHeight();
    if (m_bar.m_pActiveCategory != nullptr)
        UpdateElementRects(m_bar.m_pActiveCategory);
}

void CBCGPRibbonBar::Window::SyncQAT()
{
    if (m_qatBar == nullptr)
        return;
    m_qatBar->ClearTools();
    for (int i = 0; i < m_bar.GetQATElementCount(); ++i)
    {
        const QATItem& item = m_bar.m_qat[size_t(i)];
        auto* button = dynamic_cast<CBCGPRibbonButton*>(item.element.get());
        const int small = button != nullptr ? button->GetImageIndex(FALSE) : -1;
        const wxString label = RibbonText(CBCGPBaseRibbonElement::StripAmpersands(item.element->GetText()));
        m_qatBar->AddTool(i + 1, label, Picture(item.imageCategory, small, false),
                          ToolTipOf(item.element.get()));
    }
    m_qatBar->Realize();
    m_qatBar->Show(m_bar.GetQATElementCount() > 0);
    m_host->Layout();
    UpdateHeight();
}

void CBCGPRibbonBar::Window::SyncOptions()
{
    if (m_ribbon == nullptr)
        return;
    auto* ribbon = static_cast<wxRibbonBar*>(m_ribbon);
    long style = ribbon->GetWindowStyleFlag();
    const long wanted = m_bar.m_bMinimizeButton ? (style | wxRIBBON_BAR_SHOW_TOGGLE_BUTTON)
                                                : (style & ~wxRIBBON_BAR_SHOW_TOGGLE_BUTTON);
    if (wanted != style)
        ribbon->SetWindowStyleFlag(wanted);
    const bool shown = !m_bar.m_bMinimized;
    if (ribbon->ArePanelsShown() != shown)
        ribbon->ShowPanels(shown);
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(m_pFrame); frame && frame->GetAuiManager())
    {
        // A loaded layout may have hidden the pane.
        wxAuiPaneInfo& pane = frame->GetAuiManager()->GetPane(m_host);
        if (pane.IsOk() && pane.IsShown() != ((m_bar.m_dwStyle & WS_VISIBLE) != 0))
            pane.Show((m_bar.m_dwStyle & WS_VISIBLE) != 0);
    }
    UpdateHeight();
}

void CBCGPRibbonBar::Window::UpdateHeight()
{
    if (m_host == nullptr)
        return;
    m_host->Layout();
    const int height = m_host->GetBestSize().y;
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(m_pFrame); frame && frame->GetAuiManager())
    {
        wxAuiPaneInfo& pane = frame->GetAuiManager()->GetPane(m_host);
        if (pane.IsOk() && (pane.min_size.y != height || pane.best_size.y != height))
        {
            pane.MinSize(wxSize(-1, height)).BestSize(wxSize(-1, height));
            frame->GetAuiManager()->Update();
        }
        return;
    }
    m_host->SetMinSize(wxSize(-1, height));
    if (wxWindow* parent = m_host->GetParent(); parent != nullptr && parent->GetSizer() != nullptr)
        parent->Layout();
    else
        m_host->SetSize(wxSize(parent != nullptr ? parent->GetClientSize().x : -1, height));
}

void CBCGPRibbonBar::Window::SyncStates(const std::vector<CBCGPBaseRibbonElement*>& elements)
{
    for (CBCGPBaseRibbonElement* element : elements)
    {
        const auto it = m_items.find(element);
        if (it == m_items.end())
        {
            if (element->GetControl() != nullptr)
                element->UpdateControl();
            continue;
        }
        BarItem& item = it->second;
        const int enabled = element->IsDisabled() ? 0 : 1;
        if (item.enabled != enabled)
        {
            item.bar->EnableButton(item.id, enabled != 0);
            item.enabled = enabled;
        }
        const int checked = element->IsChecked() ? 1 : 0;
        if (item.checked != checked && !element->HasMenu())
        {
            item.bar->ToggleButton(item.id, checked != 0);
            item.checked = checked;
        }
    }
    if (m_qatBar != nullptr)
    {
        bool changed = false;
        for (int i = 0; i < m_bar.GetQATElementCount(); ++i)
        {
            const bool enabled = !m_bar.GetQATElement(i)->IsDisabled();
            if (m_qatBar->GetToolEnabled(i + 1) != enabled)
            {
                m_qatBar->EnableTool(i + 1, enabled);
                changed = true;
            }
        }
        if (changed)
            m_qatBar->Refresh(false);
    }
}

void CBCGPRibbonBar::Window::OnButtonClicked(CBCGPBaseRibbonElement* pElement)
{
    auto* button = dynamic_cast<CBCGPRibbonButton*>(pElement);
    if (button != nullptr && button->HasMenu() && !button->IsDefaultCommand())
    {
        button->OnShowPopupMenu();
        return;
    }
    const auto it = m_items.find(pElement);
    if (it != m_items.end() && !pElement->HasMenu())
    {
        // The toolkit toggled the button; its checked state is the command's.
        it->second.bar->ToggleButton(it->second.id, pElement->IsChecked() != FALSE);
    }
    pElement->NotifyCommand();
}

void CBCGPRibbonBar::Window::OnQuickAccessMenu(CBCGPBaseRibbonElement* pElement, bool add)
{
    if (add && !pElement->CanBeAddedToQAT())
        return;
    wxMenu menu;
    if (add)
    {
        const std::vector<UINT> commands = m_bar.GetQuickAccessCommands();
        menu.Append(1, ResourceText(kAddToQuickAccess));
        menu.Enable(1, std::find(commands.begin(), commands.end(), pElement->GetID()) ==
                           commands.end());
    }
    else
    {
        menu.Append(1, ResourceText(kRemoveFromQuickAccess));
    }
    const UINT id = pElement->GetID();
    if (m_host->GetPopupMenuSelectionFromUser(menu) != 1)
        return;
    if (add)
        m_bar.AddToQAT(id);
    else
        m_bar.RemoveFromQAT(id);
}

void CBCGPRibbonBar::Window::ShowElementMenu(CBCGPRibbonButton* pButton)
{
    wxMenu menu;
    for (int i = 0; i < pButton->GetSubItemCount(); ++i)
    {
        CBCGPBaseRibbonElement* item = pButton->GetSubItem(i);
        if (item->IsSeparator())
            menu.AppendSeparator();
        else
            menu.Append(i + 1, RibbonText(CBCGPBaseRibbonElement::StripAmpersands(item->GetText())));
    }
    const wxRect rect = GetElementScreenRect(pButton);
    const wxPoint at = m_host->ScreenToClient(rect.IsEmpty() ? wxGetMousePosition()
                                                             : rect.GetBottomLeft());
    const int chosen = m_host->GetPopupMenuSelectionFromUser(menu, at);
    if (CBCGPBaseRibbonElement* item = pButton->GetSubItem(chosen - 1))
        item->NotifyCommand();
}

void CBCGPRibbonBar::Window::ShowUndoList(CBCGPRibbonUndoButton* pButton)
{
    CloseUndoList();
    auto* popup = new wxPopupTransientWindow(m_host, wxBORDER_SIMPLE);
    auto* list = new wxListBox(popup, wxID_ANY);
    for (int i = 0; i < pButton->GetActionCount(); ++i)
        list->Append(RibbonText(pButton->GetAction(i)));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND);
    popup->SetSizerAndFit(sizer);
    popup->SetSize(wxSize(std::max(popup->GetSize().x, 160), std::min(popup->GetSize().y, 300)));
    // Only a click on an entry or Return chooses: the toolkit may select a first entry by
    // itself when the list takes the focus, which must undo nothing.
    auto choose = [this, pButton](int index)
    {
        if (index == wxNOT_FOUND)
            return;
        CloseUndoList();
        pButton->OnChooseActions(index + 1);
    };
    list->Bind(wxEVT_LEFT_UP,
               [list, choose](wxMouseEvent& event)
               {
                   event.Skip();
                   choose(list->HitTest(event.GetPosition()));
               });
    list->Bind(wxEVT_KEY_DOWN,
               [list, choose](wxKeyEvent& event)
               {
                   if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
                       choose(list->GetSelection());
                   else
                       event.Skip();
               });
    popup->Bind(wxEVT_DESTROY,
                [this, popup](wxWindowDestroyEvent& event)
                {
                    if (event.GetEventObject() == popup && m_undoList == popup)
                        m_undoList = nullptr;
                    event.Skip();
                });
    const wxRect rect = GetElementScreenRect(pButton);
    popup->Position(rect.IsEmpty() ? wxGetMousePosition() : rect.GetBottomLeft(), wxSize(0, 0));
    m_undoList = popup;
    popup->Popup(list);
}

void CBCGPRibbonBar::Window::CloseUndoList()
{
    if (wxPopupTransientWindow* popup = m_undoList)
    {
        m_undoList = nullptr;
        // Destroying takes the popup's event handlers off as well; Dismiss would take them off
        // a second time when the toolkit has dismissed the popup already.
        popup->Hide();
        popup->Destroy();
    }
}

void CBCGPRibbonBar::Window::ShowBackstage(bool show)
{
    if (!show)
    {
        if (m_backstage != nullptr)
        {
            m_backstage->Destroy();
            m_backstage = nullptr;
        }
        return;
    }
    wxWindow* parent = m_host != nullptr ? m_host->GetParent() : nullptr;
    CBCGPRibbonCategory* main = m_bar.GetMainCategory();
    if (parent == nullptr || main == nullptr || m_backstage != nullptr)
        return;
    m_backstage = new wxPanel(parent, wxID_ANY);
    if (CBCGPVisualManager* manager = CBCGPVisualManager::GetExistingInstance())
        m_backstage->SetBackgroundColour(RibbonWindowColour(manager->GetRibbonColors().pageBack));
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* back = new wxButton(m_backstage, wxID_ANY, ResourceText(kBackstageBack));
    back->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_bar.SetBackstageViewActve(FALSE); });
    column->Add(back, 0, wxALL, 6);
    std::vector<CBCGPBaseRibbonElement*> elements;
    main->GetElements(elements);
    for (CBCGPBaseRibbonElement* element : elements)
    {
        if (element->IsSeparator())
        {
            column->Add(new wxStaticLine(m_backstage), 0, wxEXPAND | wxALL, 4);
            continue;
        }
        auto* button = new wxButton(
            m_backstage, wxID_ANY, RibbonText(CBCGPBaseRibbonElement::StripAmpersands(element->GetText())),
            wxDefaultPosition, wxSize(200, -1), wxBU_LEFT);
        button->SetToolTip(ToolTipOf(element));
        button->Enable(!element->IsDisabled());
        button->Bind(wxEVT_BUTTON,
                     [this, element](wxCommandEvent&)
                     {
                         // The view closes before the command runs (it may open a dialog).
                         m_bar.SetBackstageViewActve(FALSE);
                         element->NotifyCommand();
                     });
        column->Add(button, 0, wxLEFT | wxRIGHT | wxTOP, 6);
    }
    m_backstage->SetSizer(column);
    m_backstage->Bind(wxEVT_CHAR_HOOK,
                      [this](wxKeyEvent& event)
                      {
                          if (event.GetKeyCode() == WXK_ESCAPE)
                              m_bar.SetBackstageViewActve(FALSE);
                          else
                              event.Skip();
                      });
    PlaceBackstage();
    m_backstage->Raise();
    m_backstage->Show();
    back->SetFocus();
}

void CBCGPRibbonBar::Window::PlaceBackstage()
{
    if (m_backstage == nullptr || m_host == nullptr)
        return;
    wxWindow* parent = m_backstage->GetParent();
    const wxSize client = parent->GetClientSize();
    // The view covers the client area below the row of the main button.
    const int top = m_mainButton != nullptr ? m_mainButton->GetSize().y + 4 : 0;
    m_backstage->SetSize(0, top, client.x, std::max(0, client.y - top));
    m_backstage->Layout();
}

void CBCGPRibbonBar::Window::UpdateElementRects(CBCGPRibbonCategory* pCategory)
{
    wxRibbonPage* page = GetPage(pCategory);
    if (page == nullptr)
        return;
    const wxPoint origin = page->GetScreenPosition();
    std::vector<CBCGPBaseRibbonElement*> elements;
    pCategory->GetElements(elements);
    for (CBCGPBaseRibbonElement* element : elements)
    {
        wxRect rect = GetElementScreenRect(element);
        CRect placed;
        if (!rect.IsEmpty())
        {
            rect.Offset(-origin);
            placed = CRect(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
        }
        if (placed == element->GetRect())
            continue;
        element->SetRect(placed);
        element->OnAfterChangeRect(nullptr);
    }
}

void CBCGPRibbonBar::Window::ApplyVisualManager()
{
    if (m_art == nullptr)
        return;
    m_art->ApplyVisualManager();
    if (CBCGPVisualManager* manager = CBCGPVisualManager::GetExistingInstance())
        m_host->SetBackgroundColour(RibbonWindowColour(manager->GetRibbonColors().barBack));
    m_ribbon->Refresh();
    m_host->Refresh();
}

void CBCGPRibbonBar::OnChangeVisualManagerAll()
{
    for (CBCGPRibbonBar* ribbon : LiveRibbons())
        ribbon->OnChangeVisualManager();
}
