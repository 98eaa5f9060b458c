// ZRProcBase, window side: the tool's dialog bar (made, shown, hidden, replaced), its
// controls attached to the tool, and values exchanged with them by control id.
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CScrollBar.h"
#include "CSliderCtrl.h"
#include "CSpinButtonCtrl.h"
#include "CString.h"
#include "CWinThread.h"
#include "ControlTypes.h"
#include "ZRBaseFrameWnd.h"
#include "ZRProcBase.h"
#include "ZRProcControlBase.h"
#include "ZRProcDialogBar.h"
#include "ZRProcEdit.h"
#include "ZRProcNaviControl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

namespace
{
ZRBaseFrameWnd* ToolFrame()
{
    return dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd());
}

// The class name of a window, cut to n characters.
std::string ClassOf(CWnd* wnd, size_t n)
{
    char name[64] = {};
    GetClassName(wnd->GetSafeHwnd(), name, int(sizeof name));
    return std::string(name).substr(0, n);
}

bool ClassIs(const std::string& name, const char* kind)
{
    return strcasecmp(name.c_str(), kind) == 0;
}

// A check box or radio button (the style's kind bits 2 and 4).
bool IsCheckButton(CWnd* wnd)
{
    return (wnd->GetStyle() & 6u) != 0;
}

std::string TextOf(CWnd* wnd)
{
    CString text;
    wnd->GetWindowText(text);
    return text.GetString();
}
} // namespace

void ZRProcBase::SetDisplay(UINT templateID, int nCmdShow)
{
    m_nDisplayID = templateID;
    if (m_pDisplay != nullptr)
    {
        if (auto* bar = dynamic_cast<ZRProcDialogBar*>(m_pDisplay))
        {
            ZRBaseFrameWnd* frame = ToolFrame();
            if (frame != nullptr)
                frame->UpdateDialogBar(nullptr);
            bar->ShowWindow(SW_HIDE);
            bar->UpdateDialogControls(frame, FALSE);
        }
        m_pDisplay->DestroyWindow();
        delete m_pDisplay;
        m_pDisplay = nullptr;
    }
    m_pDisplay = new ZRProcDialogBar;
    if (nCmdShow == SW_SHOW)
        ShowDisplay();
}

void ZRProcBase::ShowDisplay()
{
    if (m_pDisplay == nullptr)
        return;
    if (m_pDisplay->GetSafeHwnd() != nullptr)
    {
        if (auto* bar = dynamic_cast<ZRProcDialogBar*>(m_pDisplay))
        {
            ZRBaseFrameWnd* frame = ToolFrame();
            if (frame != nullptr)
                frame->UpdateDialogBar(bar);
            bar->ShowWindow(SW_SHOW);
            bar->UpdateDialogControls(frame, FALSE);
            if (frame != nullptr)
                frame->RecalcLayout(TRUE);
        }
        else
            m_pDisplay->ShowWindow(SW_SHOW);
    }
    else if (m_nDisplayID != UINT(-1))
        CreateDisplay(SW_SHOW);
}

bool ZRProcBase::CreateDisplay(int nCmdShow)
{
    auto* bar = dynamic_cast<ZRProcDialogBar*>(m_pDisplay);
    CWnd* main = AfxGetMainWnd();
    if (bar == nullptr || main == nullptr ||
        !bar->Create("", main, TRUE, m_nDisplayID, 0x40001430u, 0x80C1, 32, 1))
        return false;
    bar->SetBorders(0, 0, 0, 0);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    bar->SetControlBarStyle(0);
    if (!m_strCaption.IsEmpty())
        bar->SetWindowText(m_strCaption);
    ZRBaseFrameWnd* frame = ToolFrame();
    if (frame != nullptr)
        frame->UpdateDialogBar(bar);
    // Until the frame docks its panes the bar shows itself.
    if (nCmdShow != SW_HIDE)
        bar->ShowWindow(SW_SHOW);
    if (frame != nullptr)
        frame->RecalcLayout(TRUE);
    bar->UpdateDialogControls(frame, FALSE);
    return true;
}

bool ZRProcBase::Show(int nCmdShow)
{
    if (m_pDisplay == nullptr)
        return false;
    if (m_pDisplay->GetSafeHwnd() == nullptr)
        return nCmdShow != SW_HIDE && m_nDisplayID != UINT(-1) && CreateDisplay(nCmdShow);
    if (auto* bar = dynamic_cast<ZRProcDialogBar*>(m_pDisplay))
    {
        ZRBaseFrameWnd* frame = ToolFrame();
        if (frame != nullptr)
            frame->UpdateDialogBar(nCmdShow == SW_SHOW ? bar : nullptr);
        bar->ShowWindow(nCmdShow);
        bar->UpdateDialogControls(frame, FALSE);
        if (nCmdShow == SW_SHOW && frame != nullptr)
            frame->RecalcLayout(TRUE);
    }
    else
        m_pDisplay->ShowWindow(nCmdShow);
    return true;
}

bool ZRProcBase::IsDisplayOn() const
{
    return m_pDisplay != nullptr && m_pDisplay->GetSafeHwnd() != nullptr &&
           m_pDisplay->IsWindowVisible();
}

bool ZRProcBase::SubClass(UINT id, CWnd* control)
{
    if (m_pDisplay == nullptr || control == nullptr || m_pDisplay->GetDlgItem(int(id)) == nullptr)
        return false;
    auto* base = dynamic_cast<ZRProcControlBase*>(control);
    const bool attached = base != nullptr ? base->AttachToDlgItem(id, m_pDisplay)
                                          : zr::SubclassDlgItem(control, id, m_pDisplay) != FALSE;
    if (!attached)
        return false;
    if (base != nullptr)
    {
        base->SetTool(this);
        m_arrControls.push_back(control);
    }
    return true;
}

CWnd* ZRProcBase::GetDlgItem(int id) const
{
    return m_pDisplay != nullptr ? m_pDisplay->GetDlgItem(id) : nullptr;
}

int ZRProcBase::GetCheckedRadioButton(int first, int last)
{
    auto* bar = dynamic_cast<CBCGPDialogBar*>(m_pDisplay);
    return bar != nullptr ? bar->GetCheckedRadioButton(first, last) : 0;
}

void ZRProcBase::CheckRadioButton(int first, int last, int check)
{
    if (auto* bar = dynamic_cast<CBCGPDialogBar*>(m_pDisplay))
        bar->CheckRadioButton(first, last, check);
}

void ZRProcBase::CheckDlgButton(int id, UINT state)
{
    if (auto* bar = dynamic_cast<CBCGPDialogBar*>(m_pDisplay))
        bar->CheckDlgButton(id, state);
}

UINT ZRProcBase::IsDlgButtonChecked(int id)
{
    auto* bar = dynamic_cast<CBCGPDialogBar*>(m_pDisplay);
    return bar != nullptr ? bar->IsDlgButtonChecked(id) : UINT(-1);
}

bool ZRProcBase::ShowControl(int id, bool show)
{
    CWnd* child = GetDlgItem(id);
    return child != nullptr && child->ShowWindow(show ? SW_SHOW : SW_HIDE) != FALSE;
}

bool ZRProcBase::EnableControl(int id, bool enable)
{
    CWnd* child = GetDlgItem(id);
    return child != nullptr && child->EnableWindow(enable ? TRUE : FALSE) != FALSE;
}

bool ZRProcBase::SetFocus(int id, bool force)
{
    if (m_pDisplay == nullptr || m_pDisplay->GetSafeHwnd() == nullptr)
        return false;
    CWnd* child = m_pDisplay->GetDlgItem(id);
    if (child == nullptr)
        return false;
    if (force || (child->IsWindowVisible() && child->IsWindowEnabled()))
        child->SetFocus();
    return true;
}

void ZRProcBase::ClearControl(int id)
{
    CWnd* child = GetDlgItem(id);
    if (child == nullptr)
        return;
    const std::string kind = ClassOf(child, 15);
    if (ClassIs(kind, "SCROLLBAR"))
    {
        if (auto* bar = dynamic_cast<CScrollBar*>(child))
            bar->SetScrollPos(0);
    }
    else if (ClassIs(kind, "LISTBOX"))
    {
        if (auto* list = dynamic_cast<CListBox*>(child))
            list->ResetContent();
    }
    else if (ClassIs(kind, "COMBOBOX"))
    {
        if (auto* combo = dynamic_cast<CComboBox*>(child))
            combo->ResetContent();
    }
    else if (!ClassIs(kind, "BUTTON"))
        child->SetWindowText("");
}

bool ZRProcBase::GetValues(int id, void* out, PROC_DATA_TYPE type)
{
    if (m_pDisplay == nullptr || m_pDisplay->GetSafeHwnd() == nullptr)
        return false;
    CWnd* child = m_pDisplay->GetDlgItem(id);
    if (child == nullptr || !child->IsWindowEnabled())
        return false;
    const std::string kind = ClassOf(child, 19);
    std::string text;
    char number[32] = {};
    if (auto* navi = dynamic_cast<ZRProcNaviControl*>(child))
    {
        std::snprintf(number, sizeof number, "%lf", navi->GetAngle().Rad() * 180.0 / M_PI);
        text = number;
    }
    else if (ClassIs(kind, "msctls_trackbar32"))
    {
        auto* slider = dynamic_cast<CSliderCtrl*>(child);
        std::snprintf(number, sizeof number, "%d", slider != nullptr ? slider->GetPos() : 0);
        text = number;
    }
    else if (ClassIs(kind, "SCROLLBAR"))
    {
        auto* bar = dynamic_cast<CScrollBar*>(child);
        std::snprintf(number, sizeof number, "%d", bar != nullptr ? bar->GetScrollPos() : 0);
        text = number;
    }
    else
    {
        if (ClassIs(kind, "LISTBOX"))
        {
            auto* list = dynamic_cast<CListBox*>(child);
            const int selected = list != nullptr ? list->GetCurSel() : LB_ERR;
            if (type == PROC_INT)
            {
                std::snprintf(number, sizeof number, "%d", selected);
                text = number;
            }
            else if (list != nullptr && selected >= 0)
            {
                CString item;
                list->GetText(selected, item);
                text = item.GetString();
            }
        }
        else if (ClassIs(kind, "COMBOBOX"))
        {
            auto* combo = dynamic_cast<CComboBox*>(child);
            const int selected = combo != nullptr ? combo->GetCurSel() : CB_ERR;
            if (type == PROC_INT)
            {
                std::snprintf(number, sizeof number, "%d", selected);
                text = number;
            }
            else
            {
                if (combo != nullptr && selected >= 0)
                {
                    CString item;
                    combo->GetLBText(selected, item);
                    text = item.GetString();
                }
                if (text.empty())
                    text = TextOf(child);
            }
        }
        else if (ClassIs(kind, "BUTTON") && IsCheckButton(child) &&
                 dynamic_cast<CButton*>(child) != nullptr)
        {
            auto* button = static_cast<CButton*>(child);
            if (type == PROC_CHAR)
            {
                *static_cast<char*>(out) = char(button->GetCheck());
                return true;
            }
            if (type == PROC_INT)
            {
                std::snprintf(number, sizeof number, "%u", button->GetState());
                text = number;
            }
            else if (type == PROC_BOOL)
                text = button->GetCheck() != 0 ? "1" : "0";
            else
                text = TextOf(child);
        }
        else
            text = TextOf(child);
        if (text.empty())
            return false;
    }
    // The numeric field evaluates its formula and converts lengths to centimetres itself.
    if (auto* edit = dynamic_cast<ZRProcEdit*>(child))
    {
        if (type == PROC_DOUBLE)
        {
            double value = 0.0;
            if (!edit->GetValue(value))
                return false;
            *static_cast<double*>(out) = value;
            return true;
        }
        if (type == PROC_INT)
        {
            ZRProcTextToValue(text.c_str(), out, type);
            int& value = *static_cast<int*>(out);
            value = edit->ZRConvertCurrUnitToCM(value);
            return true;
        }
    }
    ZRProcTextToValue(text.c_str(), out, type);
    return true;
}

bool ZRProcBase::SetValues(int id, const void* in, PROC_DATA_TYPE type)
{
    if (m_pDisplay == nullptr || m_pDisplay->GetSafeHwnd() == nullptr)
        return false;
    CWnd* child = m_pDisplay->GetDlgItem(id);
    if (child == nullptr || !child->IsWindowEnabled())
        return false;
    const std::string kind = ClassOf(child, 19);
    const int precision = type == PROC_DOUBLE ? ZRProcValuePrecision() : 2;
    const std::string text =
        in != nullptr ? std::string(ZRProcValueToText(in, type, precision).GetString()) : "";
    const int value = std::atoi(text.c_str());
    if (auto* navi = dynamic_cast<ZRProcNaviControl*>(child))
    {
        // Degrees, taken modulo 360.
        if (type == PROC_DOUBLE && in != nullptr)
        {
            double degrees = std::fmod(*static_cast<const double*>(in), 360.0);
            if (degrees < 0)
                degrees += 360.0;
            navi->SetAngle(ZRAngle(degrees * M_PI / 180.0));
        }
    }
    else if (ClassIs(kind, "SCROLLBAR"))
    {
        if (auto* bar = dynamic_cast<CScrollBar*>(child); bar != nullptr && in != nullptr)
            bar->SetScrollPos(value, TRUE);
    }
    else if (ClassIs(kind, "msctls_trackbar32"))
    {
        if (auto* slider = dynamic_cast<CSliderCtrl*>(child))
        {
            slider->SetPos(value);
            slider->Invalidate();
        }
    }
    else if (ClassIs(kind, "LISTBOX"))
    {
        auto* list = dynamic_cast<CListBox*>(child);
        if (list == nullptr)
            return false;
        const int answer = type == PROC_INT && in != nullptr
                               ? list->SetCurSel(*static_cast<const int*>(in))
                               : list->AddString(text.c_str());
        if (answer == LB_ERR || answer == LB_ERRSPACE)
            return false;
    }
    else if (ClassIs(kind, "COMBOBOX"))
    {
        auto* combo = dynamic_cast<CComboBox*>(child);
        if (combo == nullptr)
            return false;
        int answer = 0;
        if (type == PROC_INT && in != nullptr)
        {
            answer = combo->SetCurSel(*static_cast<const int*>(in));
            if (answer >= 0)
            {
                CString item;
                combo->GetLBText(answer, item);
                combo->SetWindowText(item);
            }
        }
        else
        {
            answer = combo->AddString(text.c_str());
            combo->SetWindowText(text.c_str());
        }
        if (answer == CB_ERR || answer == CB_ERRSPACE)
            return false;
    }
    else if (ClassIs(kind, "BUTTON") && IsCheckButton(child) && in != nullptr &&
             dynamic_cast<CButton*>(child) != nullptr)
    {
        auto* button = static_cast<CButton*>(child);
        if (type == PROC_INT)
        {
            const int state = *static_cast<const int*>(in);
            button->SetState((state & 4) != 0);
            button->SetCheck(state & 3);
        }
        else if (type == PROC_CHAR)
            button->SetCheck(*static_cast<const char*>(in));
        else if (type == PROC_BOOL)
            button->SetCheck(*static_cast<const bool*>(in) ? BST_CHECKED : BST_UNCHECKED);
        else
            button->SetWindowText(text.c_str());
    }
    else if (ClassIs(kind, "msctls_updown32"))
    {
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(child);
            spin != nullptr && in != nullptr && type == PROC_INT)
            spin->SetPos(*static_cast<const int*>(in));
    }
    else if (auto* edit = dynamic_cast<ZRProcEdit*>(child);
             edit != nullptr && in != nullptr && (type == PROC_INT || type == PROC_DOUBLE))
    {
        // Shown in the displayed unit, stored in centimetres and accepted as the field's text.
        if (type == PROC_INT)
            edit->ShowExchanged(*static_cast<const int*>(in));
        else
            edit->ShowExchanged(*static_cast<const double*>(in));
        edit->SetSel(0, -1);
    }
    else
    {
        child->SetWindowText(text.c_str());
        if (ClassIs(kind, "EDIT"))
        {
            if (auto* edit = dynamic_cast<CEdit*>(child))
                edit->SetSel(0, -1);
        }
    }
    return true;
}
