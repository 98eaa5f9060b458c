// ZRProcFormulaEdit, the edit field of formula values: it checks and evaluates the typed text
// when the focus leaves it, reports errors, shows the value in its tooltip, offers the
// variables of the formula's evaluator in its context menu and opens the formula editor (F2);
// and the data exchange of such fields with formulas.
#pragma once

#include "CBCGPEdit.h"
#include "CDataExchange.h"
#include "ZRProcControlWiring.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

class CMenu;
class ZRFormula;

// The field is bound to a formula (not owned) with SetValue or the data exchange. A typed text
// becomes the formula's expression in the current unit when the field is left (see
// zr::FormulaInput::Verify): a plain sum becomes its value, an expression over variables stays
// normalised; the empty text and the undefined marker leave the formula and count as not
// valid. A text that does not evaluate keeps the focus in the field, its error shown in a
// message box (string 3220 and the interpreter's error text), and the field goes back to its
// last accepted text. Escape, or leaving toward the Cancel button, skips the check. A comma
// typed becomes a period.
//
// The error id runs through -1 (none), an error's string id (after a failed check) and -2 (the
// error was shown, or Escape pressed). The field deletes itself after its window is gone
// unless a tool owns it.
//
// Its background is yellow while its formula editor runs. The context menu (menu 2947's first
// popup) holds the formula editor, the edit commands and a submenu of the variables that can be
// inserted at the caret.
class ZRUIMS_API ZRProcFormulaEdit : public CBCGPEdit, public ZRProcControlBase
{
public:
    // The commands of the context menu; variable items count up from kFirstVariableCommand.
    static constexpr UINT kEditorCommand = 33065;
    static constexpr UINT kUndoCommand = 33510;
    static constexpr UINT kCutCommand = 33511;
    static constexpr UINT kCopyCommand = 33512;
    static constexpr UINT kPasteCommand = 33513;
    static constexpr UINT kDeleteCommand = 33514;
    static constexpr UINT kSelectAllCommand = 33515;
    static constexpr UINT kFirstVariableCommand = 34800;
    static constexpr UINT kContextMenu = 2947;

    ZRProcFormulaEdit();
    ~ZRProcFormulaEdit() override;

    // Binds the formula (null unbinds). With a formula the field shows its value text, or for
    // valid false the undefined marker, when the formula loses its expression (unit none, its
    // value stale); that text is the last accepted one. False without a window.
    bool SetValue(ZRFormula* formula, bool valid);
    // Checks the text (VerifyInput); on failure reports the error and answers false.
    bool GetValue(bool& valid);
    // Checks and evaluates the text into the bound formula; false without a formula or when it
    // does not evaluate (the focus is back in the field then).
    bool VerifyInput(bool* valid);
    // Shows the pending error; false when there is none.
    bool ReportError();
    // Empties the text; false without a window.
    bool ClearValue();
    ZRFormula* GetFormula() const { return m_pFormula; }
    void SetHilite(bool hilite);
    bool IsHilite() const { return m_bHilite; }
    int GetErrorId() const { return m_nErrorID; }
    const ZRString& GetLastText() const { return m_strLastText; }
    // The tooltip's text (with a bound formula; empty otherwise).
    ZRString OnTooltipText() const;
    // Opens the formula editor for the bound formula (as F2 does).
    void LaunchEditor();

    // Escape marks the next focus loss as cancelled; F2 opens the formula editor; then the
    // control base's translation.
    BOOL PreTranslateMessage(MSG* msg);
    ZR_DECLARE_PROC_CONTROL_HANDLERS()

public:
    int Numeric(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int Literal(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int SpecialChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int SpecialKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int SpecialKeyUp(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;

    // The context menu at a desktop point ((-1, -1): the middle of the field).
    void OnContextMenu(CWnd* pWnd, CPoint point);

    // True while a formula editor opened from any formula field runs.
    static bool m_bInsideEditor;

protected:
    void InstallTooltip();
    LRESULT OnCreateMessage(WPARAM wParam, LPARAM lParam);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    // Inserts " name " at the caret, replacing the selection.
    void InsertVariable(const ZRString& name);
    // Runs a command of the context menu.
    void RunMenuCommand(UINT command, const CMenu& variables);
    void ApplyColours();

    ZRFormula* m_pFormula = nullptr;
    int m_nErrorID = -1;
    ZRString m_strError;
    ZRString m_strLastText;
    bool m_bTooltipInstalled = false;
    // The highlight colour, yellow.
    COLORREF m_crHilite = 0x00FFFF;
    bool m_bHilite = false;

    DECLARE_MESSAGE_MAP()
};

// The data exchange of a formula field (the control must be a ZRProcFormulaEdit, subclassed
// before the exchange runs; another control is left alone). Saving checks the text with the
// valid flag and reports an error without failing the exchange; loading binds the formula and
// shows it, or the undefined marker for valid false.
ZRUIMS_API void DDX_UpdateFormulaControl(CDataExchange* pDX, int nIDC, ZRFormula& formula,
                                         bool& valid);
// As DDX_UpdateFormulaControl with a valid flag that starts true.
ZRUIMS_API void DDX_FormulaEdit(CDataExchange* pDX, int nIDC, ZRFormula& formula);
// Unbinds the field and empties its text.
ZRUIMS_API void DDX_ClearFormulaEdit(CDataExchange* pDX, int nIDC);
