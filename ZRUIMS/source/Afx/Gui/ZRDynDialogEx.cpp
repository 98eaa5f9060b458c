// The run-time dialog: controls made from their records, the data exchange, Tab and Enter, and
// running modal or modeless.
#include "ZRDynDialogEx.h"

#include "COleDateTime.h"
#include "CWnd.h"
#include "Gui/WxWindowLink.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

namespace
{
constexpr int kButton = 0x80;
constexpr int kEdit = 0x81;
constexpr int kStatic = 0x82;
constexpr int kComboBox = 0x85;
constexpr int kDatePicker = 0x8F;

bool IsRadio(DWORD style)
{
    return (style & 0xFu) == 9 || (style & 0xFu) == 4;
}
bool IsCheck(DWORD style)
{
    const DWORD type = style & 0xFu;
    return type == 2 || type == 3 || type == 5 || type == 6;
}
} // namespace

ZRDynDialogEx::ZRDynDialogEx(wxWindow* parent, bool scrolling)
    : ZRScrollDialog(scrolling), m_pParentWindow(parent)
{
    SetNeverShowGrip(true);
}

ZRDynDialogEx::~ZRDynDialogEx()
{
    if (m_pModalFrame != nullptr)
    {
        wxDialog* frame = m_pModalFrame;
        m_pModalFrame = nullptr;
        frame->Destroy();
    }
}

UINT ZRDynDialogEx::Add(const char* className, int classNumber, const char* caption, DWORD style,
                        DWORD exStyle, const RECT* rect, bool column, void* data, UINT id,
                        bool subclassed)
{
    const UINT result =
        m_layout.Add(className, classNumber, caption, style, exStyle, rect, column, data, id,
                     subclassed);
    m_windows.push_back(nullptr);
    return result;
}

UINT ZRDynDialogEx::AddDlgControl(const char* className, const char* caption, DWORD style,
                                  DWORD exStyle, const RECT* rect, bool column, void* data,
                                  UINT id)
{
    return Add(className, -1, caption, style, exStyle, rect, column, data, id, false);
}

UINT ZRDynDialogEx::AddDlgControl(int classNumber, const char* caption, DWORD style,
                                  DWORD exStyle, const RECT* rect, bool column, void* data,
                                  UINT id)
{
    return Add(nullptr, classNumber, caption, style, exStyle, rect, column, data, id, false);
}

UINT ZRDynDialogEx::AddSubclassedDlgControl(const char* className, const char* caption,
                                            DWORD style, DWORD exStyle, const RECT* rect,
                                            bool column, void* data, UINT id)
{
    return Add(className, -1, caption, style, exStyle, rect, column, data, id, true);
}

wxWindow* ZRDynDialogEx::GetItemWindow(std::size_t index) const
{
    return index < m_windows.size() ? m_windows[index] : nullptr;
}

wxWindow* ZRDynDialogEx::GetItemWindowByID(UINT id) const
{
    const auto& items = m_layout.GetItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->m_nID == id)
            return m_windows[i];
    return nullptr;
}

void ZRDynDialogEx::SetItemWindow(UINT id, wxWindow* window)
{
    const auto& items = m_layout.GetItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->m_nID == id)
            m_windows[i] = window;
}

void ZRDynDialogEx::AddSystemButtons()
{
    const int row = m_layout.GetRow() + 6;
    const RECT ok{10, row, 60, row + 18};
    const RECT cancel{65, row, 115, row + 18};
    // The rows moved on by the first button place the second one lower: keep them in one row.
    AddDlgControl(kButton, "OK", 0x50010000u, 0, &ok, false, nullptr, 1);
    AddDlgControl(kButton, "Annuleren", 0x50010000u, 0, &cancel, false, nullptr, 2);
}

bool ZRDynDialogEx::MakePage(wxWindow* parent)
{
    const CRect units = m_layout.GetDlgRect();
    if (!CreatePage(parent, wxSize(1, 1)))
        return false;
    const wxSize size = ConvertDialogToPixels(wxSize(units.right, units.bottom));
    SetClientSize(size);
    const auto& items = m_layout.GetItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        m_windows[i] = CreateItem(*items[i]);
    Bind(wxEVT_CHAR_HOOK, &ZRDynDialogEx::OnCharHook, this);
    OnInitDialog();
    return true;
}

wxWindow* ZRDynDialogEx::CreateItem(const ZRDynDialogItem& item)
{
    CRect units = item.m_rect;
    if (units.left > units.right)
        std::swap(units.left, units.right);
    if (units.top > units.bottom)
        std::swap(units.top, units.bottom);
    const wxPoint at = ConvertDialogToPixels(wxPoint(units.left, units.top));
    const wxSize size = ConvertDialogToPixels(wxSize(units.Width(), units.Height()));
    const int id = int(item.m_nID);
    const wxString caption = wxString::FromUTF8(item.m_strCaption.GetString());
    const DWORD style = item.m_dwStyle;
    wxWindow* window = nullptr;
    if (item.m_bSubclassed && item.m_pData != nullptr)
    {
        // The control object makes its own window in the page.
        auto* object = static_cast<CWnd*>(item.m_pData);
        window = object->m_pWxWindow;
        if (window != nullptr)
            window->SetSize(wxRect(at, size));
        return window;
    }
    switch (item.m_nClassNumber)
    {
    case kButton:
        if (IsCheck(style))
        {
            const bool three = (style & 0xFu) == 5 || (style & 0xFu) == 6;
            window = new wxCheckBox(this, id, caption, at, size,
                                    three ? wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER : 0);
        }
        else if (IsRadio(style))
            window = new wxRadioButton(this, id, caption, at, size,
                                       (style & kGroup) != 0 ? wxRB_GROUP : 0);
        else if ((style & 0xFu) == 7)
            window = new wxStaticBox(this, id, caption, at, size);
        else
            window = new wxButton(this, id, caption, at, size);
        break;
    case kEdit:
        window = new wxTextCtrl(this, id, caption, at, size);
        break;
    case kStatic:
        if ((style & 0x1Fu) == 0x0E)
            window = new wxStaticBitmap(this, id, wxNullBitmap, at, size);
        else
            window = new wxStaticText(this, id, caption, at, size, wxST_NO_AUTORESIZE);
        break;
    case kComboBox:
        // The rectangle holds the drop-down list; the field itself is one row high.
        window = new wxComboBox(this, id, wxString(), at, wxSize(size.x, -1), 0, nullptr,
                                (style & 0x3u) == 3 ? wxCB_READONLY : wxCB_DROPDOWN);
        break;
    case kDatePicker:
        window = new wxDatePickerCtrl(this, id, wxDefaultDateTime, at, size,
                                      wxDP_DROPDOWN | wxDP_SHOWCENTURY | wxDP_ALLOWNONE);
        break;
    default:
        return nullptr;
    }
    window->Show((style & kVisible) != 0);
    window->Enable((style & kDisabled) == 0);
    return window;
}

bool ZRDynDialogEx::OnInitDialog()
{
    ZRScrollDialog::OnInitDialog();
    // Commands of the controls, by the notification codes of the framework.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { OnControlCommand(UINT(e.GetId()), 0); });
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { OnControlCommand(UINT(e.GetId()), 0); });
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& e) { OnControlCommand(UINT(e.GetId()), 0); });
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { OnControlCommand(UINT(e.GetId()), 9); });
    for (wxWindow* window : m_windows)
        if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
            edit->Bind(wxEVT_KILL_FOCUS,
                       [this, edit](wxFocusEvent& e)
                       {
                           e.Skip();
                           const UINT id = UINT(edit->GetId());
                           CallAfter([this, id] { OnControlCommand(id, 0x200); });
                       });
    UpdateData(false);
    return true;
}

void ZRDynDialogEx::OnControlCommand(UINT id, int code)
{
    if (code != 0)
        return;
    if (id == 1)
        OnOK();
    else if (id == 2)
        OnCancel();
}

bool ZRDynDialogEx::EndModalRun(int result)
{
    if (m_pModalFrame == nullptr || !m_pModalFrame->IsModal())
        return false;
    m_pModalFrame->EndModal(result);
    return true;
}

void ZRDynDialogEx::OnOK()
{
    UpdateData(true);
    if (!EndModalRun(1) && m_bModeless)
        Destroy();
}

void ZRDynDialogEx::OnCancel()
{
    if (!EndModalRun(2) && m_bModeless)
        Destroy();
}

bool ZRDynDialogEx::CreateInside(wxWindow* parent)
{
    return MakePage(parent);
}

int ZRDynDialogEx::DoModal()
{
    if (m_bUseSystemButtons)
        AddSystemButtons();
    if (m_bModeless)
    {
        if (!MakePage(m_pParentWindow))
            return -1;
        Show();
        return 1;
    }
    // The frame stays (hidden) after the run, so that the page and its values outlive it; it
    // goes with the page.
    auto* frame = new wxDialog(m_pParentWindow, wxID_ANY, wxString::FromUTF8(m_strTitle.GetString()),
                               wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    // Enter and Escape are the page's (Tab moves on, Escape is a Cancel).
    frame->SetEscapeId(wxID_NONE);
    m_pModalFrame = frame;
    if (!MakePage(frame))
        return -1;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(this, 1, wxEXPAND);
    frame->SetSizerAndFit(sizer);
    frame->CentreOnParent();
    GotoFirstCtrl();
    const int result = frame->ShowModal();
    frame->Hide();
    return result;
}

bool ZRDynDialogEx::IsTabStop(std::size_t index) const
{
    wxWindow* window = m_windows[index];
    return window != nullptr && (m_layout.GetItems()[index]->m_dwStyle & kTabStop) != 0 &&
           window->IsEnabled() && window->IsShown();
}

bool ZRDynDialogEx::GotoFirstCtrl()
{
    for (std::size_t i = 0; i < m_windows.size(); ++i)
        if (IsTabStop(i))
        {
            m_windows[i]->SetFocus();
            m_windows[i]->Raise();
            return true;
        }
    return false;
}

bool ZRDynDialogEx::GotoCtrl(wxWindow* window, bool forward)
{
    const std::size_t n = m_windows.size();
    std::size_t at = n;
    for (std::size_t i = 0; i < n; ++i)
        if (m_windows[i] != nullptr && m_windows[i] == window)
        {
            at = i;
            break;
        }
    if (at == n || n < 2)
        return false;
    std::size_t next = at;
    bool found = false;
    for (std::size_t tried = 0; tried + 1 < n && !found; ++tried)
    {
        next = forward ? (next + 1) % n : (next + n - 1) % n;
        found = IsTabStop(next);
    }
    if (!found)
        return false;
    wxWindow* target = m_windows[next];
    const int bottom = GetClientSize().y;
    while (target->GetRect().GetBottom() > bottom - 20)
    {
        const int before = target->GetPosition().y;
        ScrollVert(wxEVT_SCROLLWIN_LINEDOWN, 0);
        if (target->GetPosition().y == before)
            break;
    }
    while (target->GetPosition().y < 0)
    {
        const int before = target->GetPosition().y;
        ScrollVert(wxEVT_SCROLLWIN_LINEUP, 0);
        if (target->GetPosition().y == before)
            break;
    }
    target->SetFocus();
    return true;
}

void ZRDynDialogEx::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key == WXK_TAB || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.ControlDown())
    {
        wxWindow* window = wxWindow::FindFocus();
        // The edit field inside a combo box stands for the combo box.
        if (window != nullptr && window->GetParent() != this && window->GetParent() != nullptr)
            window = window->GetParent();
        if (GotoCtrl(window, !event.ShiftDown()))
            return;
    }
    if (key == WXK_ESCAPE)
    {
        OnCancel();
        return;
    }
    event.Skip();
}

void ZRDynDialogEx::UpdateData(bool save)
{
    DoDataExchange(save);
}

void ZRDynDialogEx::DoDataExchange(bool save)
{
    for (std::size_t i = m_windows.size(); i-- > 0;)
        ExchangeItem(i, save);
}

void ZRDynDialogEx::ExchangeItem(std::size_t index, bool save)
{
    const ZRDynDialogItem& item = *m_layout.GetItems()[index];
    wxWindow* window = m_windows[index];
    if (item.m_pData == nullptr || window == nullptr || item.m_bSubclassed)
        return;
    if (auto* check = dynamic_cast<wxCheckBox*>(window))
    {
        int& state = *static_cast<int*>(item.m_pData);
        if (save)
            state = check->Get3StateValue() == wxCHK_UNDETERMINED ? 2
                    : check->GetValue()                           ? 1
                                                                  : 0;
        else if (state == 2 && check->Is3State())
            check->Set3StateValue(wxCHK_UNDETERMINED);
        else
            check->SetValue(state == 1);
    }
    else if (dynamic_cast<wxRadioButton*>(window) != nullptr)
    {
        // The buttons of the group: this one and the following ones without the group style.
        int& selected = *static_cast<int*>(item.m_pData);
        const auto& items = m_layout.GetItems();
        if (save)
            selected = -1;
        for (std::size_t i = index, button = 0; i < items.size(); ++i, ++button)
        {
            auto* radio = dynamic_cast<wxRadioButton*>(m_windows[i]);
            if (radio == nullptr || (i != index && (items[i]->m_dwStyle & kGroup) != 0))
                break;
            if (save && radio->GetValue())
                selected = int(button);
            else if (!save)
                radio->SetValue(int(button) == selected);
        }
    }
    else if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
    {
        ZRString& text = *static_cast<ZRString*>(item.m_pData);
        if (save)
            text = edit->GetValue().utf8_str().data();
        else
            edit->ChangeValue(wxString::FromUTF8(text.GetString()));
    }
    else if (auto* label = dynamic_cast<wxStaticText*>(window))
    {
        ZRString& text = *static_cast<ZRString*>(item.m_pData);
        if (save)
            text = label->GetLabel().utf8_str().data();
        else
            label->SetLabel(wxString::FromUTF8(text.GetString()));
    }
    else if (auto* picker = dynamic_cast<wxDatePickerCtrl*>(window))
    {
        COleDateTime& date = *static_cast<COleDateTime*>(item.m_pData);
        if (save)
        {
            const wxDateTime value = picker->GetValue();
            if (value.IsValid())
                date = COleDateTime(value.GetYear(), int(value.GetMonth()) + 1, value.GetDay(),
                                    0, 0, 0);
            else
                date.SetStatus(COleDateTime::null);
        }
        else if (date.GetStatus() == COleDateTime::valid)
            picker->SetValue(wxDateTime(wxDateTime::wxDateTime_t(date.GetDay()),
                                        wxDateTime::Month(date.GetMonth() - 1), date.GetYear()));
        else
            picker->SetValue(wxInvalidDateTime);
    }
}
