// The toolkit side of tool bars: a wxAuiToolBar that shows the bar's buttons, the pack's art
// provider, and the bar's events turned into clicks, commands and messages.
#include "CBCGPToolBar.h"

#include "CBCGPToolbarComboBoxButton.h"
#include "CBCGPToolbarMenuButton.h"
#include "CDC.h"
#include "CString.h"
#include "WxWindowLink.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
CBCGPToolBar* BarOf(wxWindow* window)
{
    return dynamic_cast<CBCGPToolBar*>(zr::WndFromWx(window));
}

// The pack's look of a bar: the bar may draw over the background, a checked button shows
// highlighted whatever its kind, and every tool has the size the bar's layout gave it.
class PackToolBarArt : public wxAuiGenericToolBarArt
{
public:
    PackToolBarArt()
    {
        SetElementSize(wxAUI_TBART_DROPDOWN_SIZE, CBCGPToolbarMenuButton::kDropDownWidth);
    }

    wxAuiToolBarArt* Clone() override { return new PackToolBarArt; }

    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override
    {
        wxAuiGenericToolBarArt::DrawBackground(dc, wnd, rect);
        FillBar(dc, wnd);
    }
    void DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override
    {
        wxAuiGenericToolBarArt::DrawPlainBackground(dc, wnd, rect);
        FillBar(dc, wnd);
    }
    void DrawDropDownButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                            const wxRect& rect) override
    {
        const int state = item.GetState();
        if ((state & wxAUI_BUTTON_STATE_CHECKED) &&
            !(state & (wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_PRESSED)))
        {
            dc.SetPen(wxPen(m_highlightColour));
            dc.SetBrush(wxBrush(m_highlightColour.ChangeLightness(170)));
            dc.DrawRectangle(rect);
        }
        wxAuiGenericToolBarArt::DrawDropDownButton(dc, wnd, item, rect);
    }
    wxSize GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) override
    {
        CBCGPToolBar* bar = BarOf(wnd);
        const CBCGPToolbarButton* button =
            bar != nullptr ? bar->GetButton(int(item.GetUserData())) : nullptr;
        if (button == nullptr)
            return wxAuiGenericToolBarArt::GetToolSize(dc, wnd, item);
        return wxSize(button->Rect().Width(), button->Rect().Height());
    }

private:
    static void FillBar(wxDC& dc, wxWindow* wnd)
    {
        CBCGPToolBar* bar = BarOf(wnd);
        if (bar == nullptr)
            return;
        CDC cdc(&dc);
        bar->OnFillBackground(&cdc);
        // The context belongs to the paint.
        cdc.m_pWxDC = nullptr;
    }
};

// The pictures of a bar's buttons, cut from the image strips once.
class ButtonPictures
{
public:
    wxBitmap Get(const CBCGPToolBarImages* images, int index, const wxSize& size)
    {
        HBITMAP strip = images != nullptr ? images->GetImageWell() : nullptr;
        const auto key = std::make_pair(static_cast<const void*>(strip), index);
        if (const auto found = m_cache.find(key); found != m_cache.end())
            return found->second;
        wxBitmap picture = Cut(images, index, size);
        m_cache[key] = picture;
        return picture;
    }
    void Forget() { m_cache.clear(); }

private:
    static wxBitmap Cut(const CBCGPToolBarImages* images, int index, const wxSize& size)
    {
        wxImage image(size.x, size.y);
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), std::size_t(size.x) * std::size_t(size.y), 0);
        HBITMAP strip = images != nullptr ? images->GetImageWell() : nullptr;
        if (strip != nullptr && index >= 0 && index < images->GetCount())
        {
            const SIZE cell = images->GetImageSize();
            const int w = std::min<int>(cell.cx, size.x);
            const int h = std::min<int>(std::min<int>(cell.cy, size.y), int(strip->Height()));
            for (int y = 0; y < h; ++y)
            {
                for (int x = 0; x < w; ++x)
                {
                    const DWORD pixel = strip->At(LONG(index * cell.cx + x), LONG(y));
                    image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
                    image.SetAlpha(x, y, (pixel >> 24) & 0xFF);
                }
            }
        }
        return wxBitmap(image);
    }

    std::map<std::pair<const void*, int>, wxBitmap> m_cache;
};

// The toolkit window of a bar. Its clicks, drop-down clicks and combo-box choices go to the
// bar's object; command states come from the bar's own update pass in idle time.
class PackToolBarWindow : public wxAuiToolBar
{
public:
    PackToolBarWindow(wxWindow* parent, int id, long style)
        : wxAuiToolBar(parent, id, wxDefaultPosition, wxDefaultSize, style)
    {
        SetArtProvider(new PackToolBarArt);
        SetToolPacking(0);
        SetToolBorderPadding(0);
        SetToolSeparation(CBCGPToolbarButton::kSeparatorWidth);
        Bind(wxEVT_MENU, &PackToolBarWindow::OnTool, this);
        Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &PackToolBarWindow::OnDropDown, this);
        Bind(wxEVT_COMBOBOX, &PackToolBarWindow::OnCombo, this);
        Bind(wxEVT_LEFT_DCLICK, &PackToolBarWindow::OnDoubleClick, this);
    }

    void UpdateWindowUI(long flags) override
    {
        // The bar's own pass replaces the toolkit's per-tool update events.
        if ((flags & wxUPDATE_UI_FROMIDLE) != 0)
            if (CBCGPToolBar* bar = BarOf(this))
                bar->OnIdleUpdateCmdUI();
    }

    ButtonPictures& Pictures() { return m_pictures; }
    // Gives the spacers (in order) their widths and lays the tools out again.
    void SetGaps(const std::vector<int>& gaps)
    {
        std::size_t next = 0;
        for (size_t t = 0; t < GetToolCount() && next < gaps.size(); ++t)
        {
            wxAuiToolBarItem* item = FindToolByIndex(int(t));
            if (item == nullptr || item->GetUserData() != -1 || item->GetSizerItem() == nullptr)
                continue;
            item->SetSpacerPixels(gaps[next]);
            item->GetSizerItem()->AssignSpacer(wxSize(gaps[next], 1));
            ++next;
        }
        if (m_sizer != nullptr)
        {
            const wxSize client = GetClientSize();
            m_sizer->SetDimension(0, 0, client.x, client.y);
        }
        Refresh(false);
    }

    std::vector<std::uintptr_t> m_shown;
    std::vector<int> m_gaps;

private:
    // The button of a tool event: the item being pressed (tools may share a command), else
    // the first tool of the command.
    int ButtonIndex(int toolId) const
    {
        const wxAuiToolBarItem* item = m_actionItem;
        if (item == nullptr || item->GetId() != toolId)
            item = FindTool(toolId);
        return item != nullptr ? int(item->GetUserData()) : -1;
    }
    void OnTool(wxCommandEvent& event)
    {
        CBCGPToolBar* bar = BarOf(this);
        const int index = ButtonIndex(event.GetId());
        if (bar == nullptr || index < 0)
        {
            event.Skip();
            return;
        }
        bar->OnButtonClick(index, FALSE);
    }
    void OnDropDown(wxAuiToolBarEvent& event)
    {
        CBCGPToolBar* bar = BarOf(this);
        const int index = ButtonIndex(event.GetToolId());
        if (bar == nullptr || index < 0 || !event.IsDropDownClicked())
        {
            event.Skip();
            return;
        }
        // The press opened the menu; its release must not count as a click on the face.
        m_actionItem = nullptr;
        m_actionPos = wxPoint(-1, -1);
        SetPressedItem(nullptr);
        bar->OnButtonClick(index, TRUE);
    }
    void OnCombo(wxCommandEvent& event)
    {
        CBCGPToolBar* bar = BarOf(this);
        event.Skip(bar == nullptr);
        if (bar == nullptr)
            return;
        for (CBCGPToolbarButton* button : bar->GetAllButtons())
        {
            auto* combo = dynamic_cast<CBCGPToolbarComboBoxButton*>(button);
            if (combo != nullptr && combo->GetControlWnd() != nullptr &&
                combo->GetControlWnd()->m_pWxWindow == event.GetEventObject())
            {
                combo->OnComboSelection();
                return;
            }
        }
    }
    void OnDoubleClick(wxMouseEvent& event)
    {
        event.Skip();
        CWnd* wnd = zr::WndFromWx(this);
        if (wnd != nullptr && wnd->FindMessageEntry(WM_LBUTTONDBLCLK, 0, 0) != nullptr)
            wnd->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(event.GetX(), event.GetY()));
    }

    ButtonPictures m_pictures;
};

wxString ToolTipOf(const CBCGPToolbarButton* button)
{
    if (!button->m_strText.IsEmpty())
        return wxString::FromUTF8(button->m_strText.GetString());
    // The tooltip is the part of the command's string after its prompt.
    CString text;
    if (!text.LoadString(button->m_nID))
        return wxString();
    const int newline = text.Find('\n');
    return wxString::FromUTF8((newline >= 0 ? text.Mid(newline + 1) : text).GetString());
}
} // namespace

BOOL CBCGPToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || m_pWxWindow != nullptr ||
        (m_hWnd != nullptr && ::IsWindow(m_hWnd)))
        return FALSE;
    m_pParentWnd = pParentWnd;
    m_nID = nID;
    m_dwBarStyle = dwStyle & 0xFFFFu;
    m_dwStyle = dwStyle & 0xFFFF0000u;
    if (pParentWnd->m_pWxWindow == nullptr)
        return CreateHandle();
    long style = wxAUI_TB_HORIZONTAL | wxAUI_TB_NO_AUTORESIZE;
    if ((dwStyle & CBRS_TOOLTIPS) == 0)
        style |= wxAUI_TB_NO_TOOLTIPS;
    // The toolkit takes window ids below 32767 only; the bar keeps its own.
    auto* window =
        new PackToolBarWindow(pParentWnd->m_pWxWindow, nID < 32767 ? int(nID) : wxID_ANY, style);
    const CSize size = CalcFixedLayout(FALSE, TRUE);
    window->SetMinSize(wxSize(-1, size.cy));
    window->SetSize(wxSize(size.cx, size.cy));
    window->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, window);
    // Buttons put in before the window was made get their controls now.
    for (CBCGPToolbarButton* button : m_Buttons)
        button->OnChangeParentWnd(this);
    AdjustLayout();
    return m_pWxWindow == window;
}

BOOL CBCGPToolBar::DestroyWindow()
{
    for (CBCGPToolbarButton* button : m_Buttons)
        button->OnChangeParentWnd(nullptr);
    return zr::DestroyWxWindow(this);
}

void CBCGPToolBar::GetBarClientRect(CRect& rect) const
{
    if (m_pWxWindow != nullptr)
    {
        const wxSize size = m_pWxWindow->GetClientSize();
        rect = CRect(0, 0, size.x, size.y);
        return;
    }
    const CSize size = const_cast<CBCGPToolBar*>(this)->CalcFixedLayout(FALSE, TRUE);
    rect = CRect(0, 0, m_nLastWidth > 0 ? m_nLastWidth : size.cx, size.cy);
}

void CBCGPToolBar::SyncWindow()
{
    auto* window = dynamic_cast<PackToolBarWindow*>(m_pWxWindow);
    if (window == nullptr)
        return;
    window->SetMargins(m_cxLeftBorder, m_cxRightBorder, m_cyTopBorder, m_cyBottomBorder);
    const wxSize image(GetImageSize().cx, GetImageSize().cy);
    // What the window shows: the visible buttons with their sizes and pictures, and the gaps
    // before buttons placed right of where the one before ends.
    std::vector<std::uintptr_t> shown;
    std::vector<int> gaps;
    int end = m_cxLeftBorder;
    for (int i = 0; i < GetCount(); ++i)
    {
        const CBCGPToolbarButton* button = m_Buttons[std::size_t(i)];
        if (!button->IsVisible())
            continue;
        const int gap = std::max(0, int(button->Rect().left) - end);
        end = std::max(end, int(button->Rect().left)) + button->Rect().Width();
        if (gap > 0)
            gaps.push_back(gap);
        shown.insert(shown.end(),
                     {std::uintptr_t(i), reinterpret_cast<std::uintptr_t>(button),
                      std::uintptr_t(button->m_nID), std::uintptr_t(button->Rect().Width()),
                      std::uintptr_t(button->GetImage()), std::uintptr_t(gap > 0),
                      std::hash<std::string_view>()(button->m_strText.GetString())});
    }
    shown.insert(shown.end(), {reinterpret_cast<std::uintptr_t>(m_Images.GetImageWell()),
                               reinterpret_cast<std::uintptr_t>(m_HotImages.GetImageWell()),
                               reinterpret_cast<std::uintptr_t>(GetUserImages())});
    if (shown == window->m_shown && gaps != window->m_gaps)
    {
        // Only gaps changed: the spacers take their new widths without a new set of tools.
        window->m_gaps = gaps;
        window->SetGaps(gaps);
    }
    if (shown != window->m_shown)
    {
        window->m_shown = shown;
        window->m_gaps = gaps;
        window->Pictures().Forget();
        window->Clear();
        int x = m_cxLeftBorder;
        for (int i = 0; i < GetCount(); ++i)
        {
            CBCGPToolbarButton* button = m_Buttons[std::size_t(i)];
            CWnd* control = button->GetControlWnd();
            if (!button->IsVisible())
            {
                button->OnShow(FALSE);
                continue;
            }
            // A button placed right of where the one before ended keeps the gap.
            if (button->Rect().left > x)
                window->AddSpacer(button->Rect().left - x)->SetUserData(-1);
            x = std::max(x, int(button->Rect().left)) + button->Rect().Width();
            wxAuiToolBarItem* item = nullptr;
            if (button->IsSeparator())
                item = window->AddSeparator();
            else if (auto* wxControlWindow = dynamic_cast<wxControl*>(
                         control != nullptr ? control->m_pWxWindow : nullptr))
            {
                wxControlWindow->SetMinSize(wxSize(button->Rect().Width(), -1));
                item = window->AddControl(wxControlWindow);
                item->SetMinSize(wxSize(button->Rect().Width(), wxControlWindow->GetBestSize().y));
            }
            else
            {
                const CBCGPToolBarImages* images =
                    button->IsUserButton() ? GetUserImages() : &m_Images;
                item = window->AddTool(int(button->m_nID), wxString(),
                                       window->Pictures().Get(images, button->GetImage(), image),
                                       ToolTipOf(button));
                if (!button->IsUserButton() && m_HotImages.IsValid())
                    item->SetHoverBitmap(
                        window->Pictures().Get(&m_HotImages, button->GetImage(), image));
                item->SetHasDropDown(button->IsDropDown() != FALSE);
            }
            if (item != nullptr)
                item->SetUserData(long(i));
            button->OnShow(TRUE);
        }
        window->Realize();
    }
    // The buttons' states.
    bool changed = false;
    for (int t = 0; t < int(window->GetToolCount()); ++t)
    {
        wxAuiToolBarItem* item = window->FindToolByIndex(t);
        const CBCGPToolbarButton* button = item != nullptr && item->GetKind() == wxITEM_NORMAL
                                               ? GetButton(int(item->GetUserData()))
                                               : nullptr;
        if (button == nullptr)
            continue;
        int state = item->GetState() & ~(wxAUI_BUTTON_STATE_DISABLED | wxAUI_BUTTON_STATE_CHECKED);
        if (button->m_nStyle & TBBS_DISABLED)
            state |= wxAUI_BUTTON_STATE_DISABLED;
        if (button->m_nStyle & TBBS_CHECKED)
            state |= wxAUI_BUTTON_STATE_CHECKED;
        if (state != item->GetState())
        {
            item->SetState(state);
            changed = true;
        }
    }
    if (changed)
        window->Refresh(false);
}
