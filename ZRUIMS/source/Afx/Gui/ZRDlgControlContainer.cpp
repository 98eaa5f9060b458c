// The XML dialog's windows: numeric fields, the windows behind the visual properties, commands
// and pictures.
#include "ZRDlgControlContainer.h"

#include "DlgControlWindow.h"
#include "GMath.h"
#include "Gui/WxWindowLink.h"
#include "ZRBitmapDIB.h"
#include "ZRDlgVisualProperty.h"
#include "ZRProcDrawing.h"
#include "ZRProcEdit.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <cmath>

namespace
{
wxString Wx(const ZRString& text)
{
    return wxString::FromUTF8(text.GetString());
}

ZRString Zr(const wxString& text)
{
    return ZRString(text.utf8_str().data());
}

// The window of a plain wx control.
class WxControlWindow : public zr::DlgControlWindow
{
public:
    WxControlWindow(wxWindow* window, Driver driver) : m_window(window), m_driver(driver) {}

    Driver GetDriver() const override { return m_driver; }
    ZRString GetText() override
    {
        if (auto* entry = dynamic_cast<wxTextEntry*>(m_window))
            return Zr(entry->GetValue());
        return Zr(m_window->GetLabel());
    }
    void SetText(const ZRString& text) override
    {
        if (auto* entry = dynamic_cast<wxTextEntry*>(m_window))
            entry->ChangeValue(Wx(text));
        else
            m_window->SetLabel(Wx(text));
    }
    void AddItem(const ZRString& label) override
    {
        if (auto* list = dynamic_cast<wxComboBox*>(m_window))
            list->Append(Wx(label));
    }
    bool GetSelectedItemText(ZRString& text) override
    {
        auto* list = dynamic_cast<wxComboBox*>(m_window);
        if (list == nullptr || list->GetSelection() == wxNOT_FOUND)
            return false;
        text = Zr(list->GetString(unsigned(list->GetSelection())));
        return true;
    }
    bool SelectItem(const ZRString& label) override
    {
        auto* list = dynamic_cast<wxComboBox*>(m_window);
        const int at = list != nullptr ? list->FindString(Wx(label), true) : wxNOT_FOUND;
        if (at == wxNOT_FOUND)
            return false;
        list->SetSelection(at);
        return true;
    }
    void ClearSelection() override
    {
        if (auto* list = dynamic_cast<wxComboBox*>(m_window))
        {
            list->SetSelection(wxNOT_FOUND);
            if (!list->HasFlag(wxCB_READONLY))
                list->ChangeValue(wxString());
        }
    }
    void SetImage(HBITMAP bitmap) override
    {
        if (bitmap == nullptr)
            return;
        const wxBitmap picture = zr::procdraw::PixelsToWx(bitmap);
        DeleteObject(bitmap);
        if (auto* still = dynamic_cast<wxStaticBitmap*>(m_window))
            still->SetBitmap(picture);
        else if (auto* button = dynamic_cast<wxButton*>(m_window))
            button->SetBitmap(picture);
    }
    void SetReadOnly(bool readOnly) override
    {
        if (auto* edit = dynamic_cast<wxTextCtrl*>(m_window))
            edit->SetEditable(!readOnly);
    }
    void SetThreeState(bool threeState) override
    {
        // wx fixes the third state when the box is made; the user may no longer choose it.
        if (auto* check = dynamic_cast<wxCheckBox*>(m_window); check != nullptr && !threeState)
            check->SetWindowStyleFlag(check->GetWindowStyleFlag() &
                                      ~long(wxCHK_ALLOW_3RD_STATE_FOR_USER));
    }
    void SetToolTip(const ZRString& text) override { m_window->SetToolTip(Wx(text)); }
    void Focus() override { m_window->SetFocus(); }
    void Enable(bool enable) override { m_window->Enable(enable); }
    void Show(bool show) override { m_window->Show(show); }

protected:
    wxWindow* m_window;
    Driver m_driver;
};

// The numeric input field.
class NumericWindow : public WxControlWindow
{
public:
    NumericWindow(ZRProcEdit* edit) : WxControlWindow(edit->m_pWxWindow, Driver::NumericEdit),
                                      m_edit(edit)
    {
    }

    Number GetNumber(LONG& value) override
    {
        if (GetText().IsEmpty())
            return Number::Empty;
        int whole = 0;
        if (!m_edit->GetValue(whole))
            return Number::Invalid;
        value = LONG(whole);
        return Number::Value;
    }
    Number GetNumber(double& value) override
    {
        if (GetText().IsEmpty())
            return Number::Empty;
        return m_edit->GetValue(value) ? Number::Value : Number::Invalid;
    }
    void SetNumber(LONG value) override { m_edit->SetValue(int(value)); }
    void SetNumber(double value) override { m_edit->SetValue(value); }
    void SetText(const ZRString& text) override
    {
        if (text.IsEmpty())
            m_edit->ClearValue();
        else
            WxControlWindow::SetText(text);
    }

private:
    ZRProcEdit* m_edit;
};

// The colour picker; (COLORREF)-1 is the automatic colour, shown as the face colour.
class ColorWindow : public WxControlWindow
{
public:
    explicit ColorWindow(wxColourPickerCtrl* picker)
        : WxControlWindow(picker, Driver::ColorButton), m_picker(picker)
    {
        picker->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& e)
                     {
                         m_automatic = false;
                         e.Skip();
                     });
    }
    COLORREF GetColor() override
    {
        if (m_automatic)
            return COLORREF(-1);
        const wxColour c = m_picker->GetColour();
        return COLORREF(c.Red() | (c.Green() << 8) | (c.Blue() << 16));
    }
    void SetColor(COLORREF color) override
    {
        m_automatic = color == COLORREF(-1);
        if (!m_automatic)
            m_picker->SetColour(wxColour(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    }

private:
    wxColourPickerCtrl* m_picker;
    bool m_automatic = true;
};
} // namespace

ZRDlgControlContainer::ZRDlgControlContainer(wxWindow* parent, ZRPropertyColl* properties,
                                             bool readOnly, bool embedded, bool luaMode,
                                             const ZRString& globalFunctions,
                                             const ZRString& afterEventCode,
                                             ZRPropertyColl* globals, CObject* currentObject)
    : ZRDynDialogEx(parent, embedded),
      zr::DlgControlContainerCore(properties, readOnly, luaMode, globalFunctions, afterEventCode,
                                  globals, currentObject)
{
    if (embedded)
        SetUseSystemButtons(false);
}

ZRDlgControlContainer::~ZRDlgControlContainer()
{
    for (auto& entry : m_controlObjects)
    {
        entry.first->m_pWindow.reset();
        zr::DetachWxWindow(entry.second);
        delete entry.second;
    }
}

UINT ZRDlgControlContainer::AddDlgControl(const char* className, const char* caption,
                                          DWORD style, DWORD exStyle, const RECT* rect,
                                          bool column, void* data, UINT id)
{
    return ZRDynDialogEx::AddDlgControl(className, caption, style, exStyle, rect, column, data,
                                        id);
}

UINT ZRDlgControlContainer::AddSubclassedDlgControl(const char* className, const char* caption,
                                                    DWORD style, DWORD exStyle, const RECT* rect,
                                                    bool column, void* data, UINT id)
{
    return ZRDynDialogEx::AddSubclassedDlgControl(className, caption, style, exStyle, rect,
                                                  column, data, id);
}

void* ZRDlgControlContainer::CreateControlObject(ZRDlgVisualProperty& property)
{
    if (property.m_nKind != ZRDlgVisualProperty::eEdit)
        return nullptr;
    auto* edit = new ZRProcEdit();
    edit->SetDataType(property.m_type == ZRVT_LONG ? 1u : 2u);
    // MINVAL and MAXVAL both 0 mean no range.
    if (property.m_dMinVal != 0.0 || property.m_dMaxVal != 0.0)
    {
        edit->SetMinValue(property.m_dMinVal);
        edit->SetMaxValue(property.m_dMaxVal);
    }
    edit->SupportUnit(property.m_type == ZRVT_DOUBLE && property.m_bUnit ? 1 : 0);
    if (property.m_type == ZRVT_DOUBLE && property.m_bPrecisionGiven)
        edit->SetCustomPrecision(1, property.m_nPrecision);
    edit->WantAccel(1);
    m_controlObjects.emplace_back(&property, edit);
    return edit;
}

bool ZRDlgControlContainer::OnInitDialog()
{
    // The numeric fields make their windows in the page, at the places the layout gave them.
    const auto& items = GetLayout().GetItems();
    CWnd* page = zr::WrapWxWindow(this);
    for (auto& [property, object] : m_controlObjects)
    {
        auto* edit = static_cast<ZRProcEdit*>(object);
        for (const auto& item : items)
            if (item->m_pData == object)
            {
                const wxRect at(ConvertDialogToPixels(wxPoint(item->m_rect.left, item->m_rect.top)),
                                ConvertDialogToPixels(wxSize(item->m_rect.Width(),
                                                             item->m_rect.Height())));
                edit->Create(item->m_dwStyle, RECT{at.x, at.y, at.GetRight() + 1, at.GetBottom() + 1},
                             page, item->m_nID);
                const ZRProcEdit::EButtonType button = property->m_bGetDistance ? ZRProcEdit::eDistance
                                                       : property->m_bGetAngle  ? ZRProcEdit::eAngle
                                                                                : ZRProcEdit::eNoButton;
                if (button != ZRProcEdit::eNoButton)
                    edit->EnableButton(button, 1);
                SetItemWindow(item->m_nID, edit->m_pWxWindow);
                if (edit->m_pWxWindow != nullptr)
                    edit->m_pWxWindow->Bind(wxEVT_KILL_FOCUS,
                                            [this, id = item->m_nID](wxFocusEvent& e)
                                            {
                                                e.Skip();
                                                CallAfter([this, id] { OnControlCommand(id, 0x200); });
                                            });
            }
    }
    ZRDynDialogEx::OnInitDialog();
    InitializeControls();
    return true;
}

std::unique_ptr<zr::DlgControlWindow>
ZRDlgControlContainer::MakeControlWindow(ZRDlgVisualProperty& property)
{
    using Driver = zr::DlgControlWindow::Driver;
    for (auto& [owner, object] : m_controlObjects)
        if (owner == &property && object->m_pWxWindow != nullptr)
            return std::make_unique<NumericWindow>(static_cast<ZRProcEdit*>(object));
    wxWindow* window = GetItemWindowByID(property.m_nID);
    if (window == nullptr)
        return nullptr;
    if (property.m_nKind == ZRDlgVisualProperty::eColorButton)
    {
        // The colour button is a colour picker in the button's place.
        auto* picker = new wxColourPickerCtrl(this, int(property.m_nID), *wxBLACK,
                                              window->GetPosition(), window->GetSize());
        picker->Show(window->IsShown());
        window->Destroy();
        SetItemWindow(property.m_nID, picker);
        return std::make_unique<ColorWindow>(picker);
    }
    const bool pack = property.m_nKind == ZRDlgVisualProperty::eButton ||
                      property.m_nKind == ZRDlgVisualProperty::ePictureButton;
    return std::make_unique<WxControlWindow>(window, pack ? Driver::PackButton : Driver::Plain);
}

void ZRDlgControlContainer::ExchangeControlData(bool save)
{
    UpdateData(save);
}

void ZRDlgControlContainer::OnControlCommand(UINT id, int code)
{
    if (code != 0 && code != 9 && code != 0x200)
        return;
    // The OK and Cancel buttons of a dialog of its own end it (Enter and Escape do not): OK
    // only once every value passed its test.
    if (code == 0 && id == 1 && IsSystemButton(id))
    {
        if (UpdatePropertyData(true))
            EndModalRun(1);
        return;
    }
    if (code == 0 && id == 2 && IsSystemButton(id))
    {
        EndModalRun(2);
        return;
    }
    HandleCommand(id);
}

bool ZRDlgControlContainer::IsSystemButton(UINT id) const
{
    for (ZRDlgVisualProperty* property : GetVisualProperties())
        if (property->m_nID == id)
            return false;
    return true;
}

HBITMAP ZRDlgControlContainer::FitPicture(HBITMAP bitmap)
{
    return FitPictureToControls(bitmap, this);
}

HBITMAP ZRDlgControlContainer::FitPictureToControls(HBITMAP bitmap, wxWindow* dialog)
{
    if (bitmap == nullptr || dialog == nullptr)
        return bitmap;
    const wxSize units = dialog->ConvertDialogToPixels(wxSize(10000, 10000));
    const double sx = units.x / 10000.0 / 1.5;
    const double sy = units.y / 10000.0 / 1.626;
    if (std::fabs(sx - 1.0) < GMath::Tight && std::fabs(sy - 1.0) < GMath::Tight)
        return bitmap;
    ZRBitmapDIB source;
    if (!source.Create(bitmap))
        return nullptr;
    const long width = std::lround(source.GetWidth() * sx);
    const long height = std::lround(source.GetHeight() * sy);
    ZRBitmapDIB scaled(source);
    if (width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF ||
        !scaled.Resize(int(width), int(height), false))
        return source.DetachHBitmap();
    return scaled.DetachHBitmap();
}
