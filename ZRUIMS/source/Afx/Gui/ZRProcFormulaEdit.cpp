// The formula edit field: typing, checking on leaving, errors, tooltip, context menu and the
// formula editor; and its data exchange.
#include "ZRProcFormulaEdit.h"

#include "AfxMessageBox.h"
#include "CMenu.h"
#include "CString.h"
#include "InputApi.h"
#include "WxWindowLink.h"
#include "ZRFormula.h"
#include "ZRFormulaEditDlg.h"
#include "ZRFormulaInput.h"
#include "ZRUpdateExchangeRules.h"

#include <wx/textctrl.h>

#include <vector>

namespace
{
constexpr unsigned kFormulaEditF2 = 0x71;

wxTextCtrl* FormulaEditText(const CWnd* wnd)
{
    return wnd != nullptr ? dynamic_cast<wxTextCtrl*>(wnd->m_pWxWindow) : nullptr;
}

// The popup's first submenu: the variables.
CMenu* FormulaEditVariables(const CMenu& popup)
{
    for (UINT i = 0; i < popup.GetMenuItemCount(); ++i)
        if (CMenu* sub = popup.GetSubMenu(int(i)))
            return sub;
    return nullptr;
}
} // namespace

bool ZRProcFormulaEdit::m_bInsideEditor = false;

BEGIN_MESSAGE_MAP(ZRProcFormulaEdit, CBCGPEdit)
ZR_PROC_CONTROL_MESSAGES()
ON_MESSAGE(WM_CREATE, &ThisClass::OnCreateMessage)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcFormulaEdit, CBCGPEdit)

ZRProcFormulaEdit::ZRProcFormulaEdit() : ZRProcControlBase(this, kNone, kNone, 0, 0, 0, 0, 1)
{
    SetDlgCode(0);
}

ZRProcFormulaEdit::~ZRProcFormulaEdit() = default;

LRESULT ZRProcFormulaEdit::OnCreateMessage(WPARAM, LPARAM)
{
    wxWindow* window = m_pWxWindow;
    if (window == nullptr)
        return 0;
    InstallTooltip();
    window->Bind(wxEVT_CONTEXT_MENU,
                 [this, window](wxContextMenuEvent& event)
                 {
                     // Unbound, the field keeps the toolkit's own menu.
                     if (zr::WndFromWx(window) != this || m_pFormula == nullptr)
                     {
                         event.Skip();
                         return;
                     }
                     const wxPoint at = event.GetPosition();
                     OnContextMenu(this, CPoint(at.x, at.y));
                 });
    return 0;
}

bool ZRProcFormulaEdit::SetValue(ZRFormula* formula, bool valid)
{
    m_pFormula = formula;
    ZRString text;
    if (formula != nullptr)
    {
        if (valid)
            text = formula->GetValueString();
        else
        {
            text = zr::UndefinedMarker();
            formula->SetExpression("", ZRUnitNone);
        }
        m_strLastText = text;
    }
    if (m_pWxWindow == nullptr)
        return false;
    SetWindowText(text);
    return true;
}

bool ZRProcFormulaEdit::GetValue(bool& valid)
{
    if (VerifyInput(&valid))
        return true;
    ReportError();
    return false;
}

bool ZRProcFormulaEdit::VerifyInput(bool* valid)
{
    if (m_pFormula == nullptr)
        return false;
    CString text;
    GetWindowText(text);
    const zr::FormulaInput::Check check = zr::FormulaInput::Verify(
        m_pFormula, text, m_strLastText,
        [](const ZRString& notice) { AfxMessageBox(notice, MB_OK | MB_ICONINFORMATION); });
    if (valid != nullptr)
        *valid = check.valid;
    if (check.accepted)
    {
        if (check.newText)
        {
            m_strLastText = check.text;
            SetWindowText(check.text);
            SetSel(0, -1);
        }
        return true;
    }
    if (check.errorId != -1)
    {
        m_nErrorID = check.errorId;
        m_strError = check.error;
    }
    if (m_pWxWindow != nullptr)
        SetFocus();
    return false;
}

bool ZRProcFormulaEdit::ReportError()
{
    if (m_nErrorID == -1 || m_nErrorID == -2)
        return false;
    ZRString message;
    message.LoadString(zr::kFormulaErrorText);
    message += m_strError;
    m_nErrorID = -2;
    // In the formula editor the user goes on editing the text.
    if (!m_bInsideEditor && m_pWxWindow != nullptr)
        SetWindowText(m_strLastText);
    AfxMessageBox(message, MB_OK);
    return true;
}

bool ZRProcFormulaEdit::ClearValue()
{
    if (m_pWxWindow == nullptr)
        return false;
    SetWindowText("");
    return true;
}

void ZRProcFormulaEdit::SetHilite(bool hilite)
{
    m_bHilite = hilite;
    ApplyColours();
}

void ZRProcFormulaEdit::ApplyColours()
{
    wxTextCtrl* text = FormulaEditText(this);
    if (text == nullptr)
        return;
    text->SetBackgroundColour(
        m_bHilite ? wxColour(GetRValue(m_crHilite), GetGValue(m_crHilite), GetBValue(m_crHilite))
                  : wxNullColour);
    text->Refresh();
}

ZRString ZRProcFormulaEdit::OnTooltipText() const
{
    return m_pFormula != nullptr ? zr::FormulaInput::TooltipText(*m_pFormula) : ZRString();
}

void ZRProcFormulaEdit::InstallTooltip()
{
    wxWindow* window = m_pWxWindow;
    if (m_bTooltipInstalled || window == nullptr)
        return;
    m_bTooltipInstalled = true;
    // The text is asked for each time the mouse comes over the field.
    window->Bind(wxEVT_ENTER_WINDOW,
                 [this, window](wxMouseEvent& event)
                 {
                     event.Skip();
                     if (zr::WndFromWx(window) != this)
                         return;
                     const ZRString tip = OnTooltipText();
                     if (tip.IsEmpty())
                         window->UnsetToolTip();
                     else
                         window->SetToolTip(wxString::FromUTF8(tip.GetString()));
                 });
}

BOOL ZRProcFormulaEdit::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN)
    {
        if (msg->wParam == VK_ESCAPE)
            m_nErrorID = -2;
        else if (msg->wParam == kFormulaEditF2)
            LaunchEditor();
        Invalidate();
    }
    InstallTooltip();
    return BasePreTranslateMessage(msg);
}

int ZRProcFormulaEdit::Numeric(unsigned, unsigned, unsigned)
{
    m_nErrorID = -1;
    return 2;
}

int ZRProcFormulaEdit::Literal(unsigned, unsigned, unsigned)
{
    m_nErrorID = -1;
    return 2;
}

int ZRProcFormulaEdit::SpecialChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    if (nChar == ',')
    {
        SendMessage(WM_CHAR, '.', LPARAM(MAKELPARAM(nRepCnt, nFlags)));
        return 0;
    }
    m_nErrorID = -1;
    return 2;
}

int ZRProcFormulaEdit::SpecialKeyDown(unsigned, unsigned, unsigned)
{
    return 2;
}

int ZRProcFormulaEdit::SpecialKeyUp(unsigned, unsigned, unsigned)
{
    return 2;
}

void ZRProcFormulaEdit::OnSetFocus(CWnd* pOldWnd)
{
    CBCGPEdit::OnSetFocus(pOldWnd);
    // After the click that brought the focus has placed the caret.
    if (wxTextCtrl* text = FormulaEditText(this))
        text->CallAfter([text] { text->SelectAll(); });
}

void ZRProcFormulaEdit::OnKillFocus(CWnd* pNewWnd)
{
    const int newId = pNewWnd != nullptr ? pNewWnd->GetDlgCtrlID() : 0;
    // Escape, an error just shown, leaving for Cancel, or no formula: nothing to check.
    if (m_nErrorID == -2 || newId == IDCANCEL || m_pFormula == nullptr)
    {
        CBCGPEdit::OnKillFocus(pNewWnd);
        m_nErrorID = -1;
        return;
    }
    if (VerifyInput(nullptr))
        CBCGPEdit::OnKillFocus(pNewWnd);
    else
        ReportError();
}

void ZRProcFormulaEdit::OnContextMenu(CWnd*, CPoint point)
{
    wxTextCtrl* text = FormulaEditText(this);
    if (m_pFormula == nullptr || text == nullptr)
        return;
    SetFocus();
    if (point.x == -1 && point.y == -1)
    {
        const wxRect r = text->GetScreenRect();
        point = CPoint(r.x + r.width / 2, r.y + r.height / 2);
    }
    CMenu menu;
    if (!menu.LoadMenu(kContextMenu))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    const bool editable = text->IsEditable();
    long from = 0;
    long to = 0;
    text->GetSelection(&from, &to);
    const bool selection = from != to;
    const long length = text->GetLastPosition();
    const auto enable = [popup](UINT command, bool on)
    { popup->EnableMenuItem(command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
    enable(kEditorCommand, !m_bInsideEditor);
    enable(kUndoCommand, text->CanUndo() && editable);
    enable(kCutCommand, selection && editable);
    enable(kCopyCommand, selection);
    enable(kPasteCommand, text->CanPaste() && editable);
    enable(kDeleteCommand, selection && editable);
    enable(kSelectAllCommand, length > 0 && !(from == 0 && to == length));

    CMenu* variables = FormulaEditVariables(*popup);
    if (variables != nullptr)
    {
        const std::vector<zr::FormulaInput::Variable> names =
            zr::FormulaInput::Variables(*m_pFormula);
        UINT command = kFirstVariableCommand;
        for (const zr::FormulaInput::Variable& variable : names)
        {
            const ZRString item = variable.name + "\t" + variable.description;
            variables->AppendMenu(MF_STRING, command++, item);
        }
        if (!names.empty())
            variables->DeleteMenu(0, MF_BYPOSITION);
        else
            variables->EnableMenuItem(0, MF_BYPOSITION | MF_GRAYED);
    }
    const UINT chosen = UINT(popup->TrackPopupMenu(
        TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, this));
    if (chosen != 0 && variables != nullptr)
        RunMenuCommand(chosen, *variables);
}

void ZRProcFormulaEdit::RunMenuCommand(UINT command, const CMenu& variables)
{
    wxTextCtrl* text = FormulaEditText(this);
    if (text == nullptr)
        return;
    switch (command)
    {
    case kEditorCommand:
        LaunchEditor();
        return;
    case kUndoCommand:
        text->Undo();
        return;
    case kCutCommand:
        text->Cut();
        return;
    case kCopyCommand:
        text->Copy();
        return;
    case kPasteCommand:
        text->Paste();
        return;
    case kDeleteCommand:
    {
        long from = 0;
        long to = 0;
        text->GetSelection(&from, &to);
        text->Remove(from, to);
        return;
    }
    case kSelectAllCommand:
        text->SelectAll();
        return;
    default:
        break;
    }
    if (command < kFirstVariableCommand)
        return;
    CString label;
    if (variables.GetMenuString(command, label, MF_BYCOMMAND) == 0)
        return;
    const int tab = label.Find('\t');
    InsertVariable(tab >= 0 ? ZRString(label.Left(tab)) : ZRString(label));
}

void ZRProcFormulaEdit::InsertVariable(const ZRString& name)
{
    if (wxTextCtrl* text = FormulaEditText(this))
        text->WriteText(wxString::FromUTF8((" " + name + " ").GetString()));
}

void ZRProcFormulaEdit::LaunchEditor()
{
    if (m_pFormula == nullptr)
        return;
    SetHilite(true);
    bool valid = false;
    if (!VerifyInput(&valid))
        ReportError();
    struct InsideEditor
    {
        InsideEditor() { m_bInsideEditor = true; }
        ~InsideEditor() { m_bInsideEditor = false; }
    } inside;
    ZRFormulaEditDlg editor(m_pFormula, valid, this);
    editor.DoModal();
    SetValue(m_pFormula, editor.IsValid());
    SetHilite(false);
}

void DDX_UpdateFormulaControl(CDataExchange* pDX, int nIDC, ZRFormula& formula, bool& valid)
{
    auto* field = dynamic_cast<ZRProcFormulaEdit*>(pDX->PrepareEditCtrl(nIDC));
    if (field == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        // The error is shown; the exchange goes on with the last accepted text.
        if (!field->VerifyInput(&valid))
            field->ReportError();
        return;
    }
    field->SetValue(&formula, valid);
}

void DDX_FormulaEdit(CDataExchange* pDX, int nIDC, ZRFormula& formula)
{
    bool valid = true;
    DDX_UpdateFormulaControl(pDX, nIDC, formula, valid);
}

void DDX_ClearFormulaEdit(CDataExchange* pDX, int nIDC)
{
    auto* field = dynamic_cast<ZRProcFormulaEdit*>(pDX->PrepareEditCtrl(nIDC));
    if (field == nullptr)
        return;
    field->SetValue(nullptr, false);
    field->ClearValue();
}
