// The multi-value data exchange of edits, combo boxes, buttons and sliders.
#include "ZRUpdateDataExchange.h"

#include "CBCGPColorButton.h"
#include "CButton.h"
#include "CComboBoxEx.h"
#include "CString.h"
#include "ZRColor.h"
#include "ZRProcEdit.h"
#include "ZRProcEditSliderCtrl.h"
#include "ZRSliderCtrl.h"
#include "ZRUpdateExchangeRules.h"

namespace
{
template <class Control> Control* UpdateExchangeControl(CDataExchange* pDX, int nIDC)
{
    return dynamic_cast<Control*>(pDX->PrepareCtrl(nIDC));
}

CString UpdateExchangeEntry(const CComboBox& combo, int index)
{
    CString text;
    combo.GetLBText(index, text);
    return text;
}

// Appends an entry (as an item of an extended combo box) and gives its index.
int UpdateExchangeAppend(CComboBox& combo, const char* text)
{
    if (auto* extended = dynamic_cast<CComboBoxEx*>(&combo))
    {
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT;
        item.iItem = -1;
        item.pszText = const_cast<char*>(text);
        return extended->InsertItem(&item);
    }
    return combo.AddString(text);
}

// Puts the marker first (an item of an extended combo box, an insertion into a plain one).
void UpdateExchangeMarkerFirst(CComboBox& combo, const ZRString& marker)
{
    if (auto* extended = dynamic_cast<CComboBoxEx*>(&combo))
    {
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT;
        item.iItem = 0;
        item.pszText = const_cast<char*>(marker.GetString());
        extended->InsertItem(&item);
        return;
    }
    combo.InsertString(0, marker);
}

// The marker entry's index, CB_ERR when the list has none.
int UpdateExchangeMarker(const CComboBox& combo)
{
    const ZRString marker = zr::UndefinedMarker();
    for (int i = 0; i < combo.GetCount(); ++i)
        if (UpdateExchangeEntry(combo, i).Compare(marker) == 0)
            return i;
    return CB_ERR;
}
} // namespace

void DDX_UpdateCMProcEditControl(CDataExchange* pDX, int nIDC, double& value, bool& defined)
{
    auto* edit = dynamic_cast<ZRProcEdit*>(pDX->PrepareEditCtrl(nIDC));
    if (edit == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        double read = 0.0;
        defined = edit->GetValue(read) != FALSE;
        if (defined)
            value = read;
        return;
    }
    if (defined)
        edit->SetValue(value);
    else
        edit->SetWindowText("");
}

void DDX_UpdateCMProcEditControl(CDataExchange* pDX, int nIDC, int& value, bool& defined)
{
    auto* edit = dynamic_cast<ZRProcEdit*>(pDX->PrepareEditCtrl(nIDC));
    if (edit == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        int read = 0;
        defined = edit->GetValue(read) != FALSE;
        if (defined)
            value = read;
        return;
    }
    if (defined)
        edit->SetValue(value);
    else
        edit->SetWindowText("");
}

void DDX_UpdateCMProcEditControl(CDataExchange* pDX, int nIDC, ZRString& value, bool& defined)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        CString text;
        control->GetWindowText(text);
        zr::SaveUndefinableText(text, value, defined);
        return;
    }
    control->SetWindowText(defined ? value : zr::UndefinedMarker());
}

void DDX_UpdateComboControl(CDataExchange* pDX, int nIDC, ZRString& value, bool& defined)
{
    auto* combo = UpdateExchangeControl<CComboBox>(pDX, nIDC);
    if (combo == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        const int selection = combo->GetCurSel();
        if (selection != CB_ERR)
            zr::SaveUndefinableText(UpdateExchangeEntry(*combo, selection), value, defined);
        return;
    }
    if (defined)
    {
        int index = combo->FindStringExact(-1, value);
        if (index == CB_ERR)
            index = UpdateExchangeAppend(*combo, value);
        combo->SetCurSel(index);
        return;
    }
    int marker = UpdateExchangeMarker(*combo);
    if (marker == CB_ERR)
    {
        // The plain combo box's add; an extended one gets the marker first.
        if (dynamic_cast<CComboBoxEx*>(combo) != nullptr)
        {
            UpdateExchangeMarkerFirst(*combo, zr::UndefinedMarker());
            marker = 0;
        }
        else
            marker = combo->AddString(zr::UndefinedMarker());
    }
    combo->SetCurSel(marker);
}

void DDX_UpdateComboControl(CDataExchange* pDX, int nIDC, int& index, bool& defined)
{
    auto* combo = UpdateExchangeControl<CComboBox>(pDX, nIDC);
    if (combo == nullptr)
        return;
    const bool marked = UpdateExchangeMarker(*combo) != CB_ERR;
    if (pDX->m_bSaveAndValidate)
    {
        zr::SaveComboIndex(combo->GetCurSel(), marked, index, defined);
        return;
    }
    if (defined)
    {
        combo->SetCurSel(zr::ComboPositionOfIndex(index, marked));
        return;
    }
    if (!marked)
        UpdateExchangeMarkerFirst(*combo, zr::UndefinedMarker());
    combo->SetCurSel(0);
}

void DDX_UpdateComboIdx(CDataExchange* pDX, int nIDC, int& index, bool& defined)
{
    auto* combo = UpdateExchangeControl<CComboBox>(pDX, nIDC);
    if (combo == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        const int selection = combo->GetCurSel();
        const bool isMarker =
            selection != CB_ERR && zr::IsUndefinedMarker(UpdateExchangeEntry(*combo, selection));
        zr::SaveComboEntryIndex(selection, isMarker, index, defined);
        return;
    }
    if (defined)
    {
        combo->SetCurSel(index);
        return;
    }
    int marker = UpdateExchangeMarker(*combo);
    if (marker == CB_ERR)
        marker = combo->AddString(zr::UndefinedMarker());
    combo->SetCurSel(marker);
}

void DDX_UpdateCheckboxControl(CDataExchange* pDX, int nIDC, bool& value, bool& defined)
{
    auto* button = UpdateExchangeControl<CButton>(pDX, nIDC);
    if (button == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        int state = BST_UNCHECKED;
        DDX_Check(pDX, nIDC, state);
        if (state == BST_INDETERMINATE)
        {
            defined = false;
            return;
        }
        value = state == BST_CHECKED;
        defined = true;
        return;
    }
    button->SetButtonStyle(defined ? BS_AUTOCHECKBOX : BS_AUTO3STATE);
    button->SetCheck(defined ? (value ? BST_CHECKED : BST_UNCHECKED) : BST_INDETERMINATE);
}

void DDX_UpdateRadiobuttonControl(CDataExchange* pDX, int nIDC, int& index, bool& defined)
{
    if (pDX->m_bSaveAndValidate)
    {
        int checked = -2;
        DDX_Radio(pDX, nIDC, checked);
        if (checked == -2)
            return;
        if (checked == -1)
        {
            defined = false;
            return;
        }
        index = checked;
        defined = true;
        return;
    }
    int shown = defined ? index : -1;
    DDX_Radio(pDX, nIDC, shown);
}

void DDX_UpdateBCGColorButtonControl(CDataExchange* pDX, int nIDC, ZRColor& value, bool& defined)
{
    auto* button = UpdateExchangeControl<CBCGPColorButton>(pDX, nIDC);
    if (button == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        const COLORREF color = button->GetColor();
        if (color == COLORREF(-1))
        {
            defined = false;
            return;
        }
        value = ZRColor(static_cast<unsigned long>(color));
        defined = true;
        return;
    }
    button->SetColor(defined ? COLORREF(static_cast<unsigned long>(value)) : COLORREF(-1));
}

void DDX_UpdateCMSliderCtrl(CDataExchange* pDX, int nIDC, double& value, bool& defined)
{
    auto* slider = UpdateExchangeControl<ZRSliderCtrl>(pDX, nIDC);
    if (slider == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        if (!slider->IsInitialized())
            defined = false;
        else
        {
            value = slider->GetRealPos();
            defined = true;
        }
    }
    else if (defined)
    {
        slider->Initialize(true);
        slider->SetRealPos(value);
    }
    else
        slider->Initialize(false);
    slider->UpdateLabel();
}

void DDX_UpdateCMSliderCtrl(CDataExchange* pDX, int nIDC, int& position, bool& defined)
{
    auto* slider = UpdateExchangeControl<ZRSliderCtrl>(pDX, nIDC);
    if (slider == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        if (!slider->IsInitialized())
            defined = false;
        else
        {
            position = slider->GetPos();
            defined = true;
        }
    }
    else if (defined)
    {
        slider->Initialize(true);
        slider->SetPos(position);
        slider->Invalidate(TRUE);
    }
    else
        slider->Initialize(false);
    slider->UpdateLabel();
}

void DDX_UpdateCMProcEditSliderCtrl(CDataExchange* pDX, int nIDC, double& value, bool& defined)
{
    auto* control = UpdateExchangeControl<ZRProcEditSliderCtrl>(pDX, nIDC);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        if (control->GetSlider() == nullptr || !control->IsInitialized())
            defined = false;
        else
        {
            value = control->GetRealPos();
            defined = true;
        }
        return;
    }
    if (defined)
        control->SetRealPos(value);
    else if (control->GetSlider() != nullptr && control->GetEdit() != nullptr)
        control->Initialize(false);
}
