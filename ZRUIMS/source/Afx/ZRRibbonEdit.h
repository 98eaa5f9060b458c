// ZRRibbonEdit: a ribbon text field holding one number, typed as a value or a formula, with
// lengths in centimetres on the program's side and in the display unit in the field.
#pragma once

#include "CBCGPRibbonEdit.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// The field's text is the only store of its value. Its rules are those of the numeric text
// (ZRNumericText). The last text the program or an evaluation wrote is the restore text an
// error message puts back. The error id runs from -1 (none) to an interpreter error's id on a failed
// evaluation and to -2 once that error was shown.
class ZRUIMS_API ZRRibbonEdit : public CBCGPRibbonEdit
{
    DECLARE_DYNCREATE(ZRRibbonEdit)

public:
    ZRRibbonEdit();
    // The pack's field of that command, width and label.
    ZRRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel = nullptr, int nImage = -1);
    ~ZRRibbonEdit() override;

    void SupportUnit(int on) { m_bSupportUnit = on; }
    int IsSupportUnit() const { return m_bSupportUnit; }
    void SetCustomPrecision(int on, int digits)
    {
        m_bCustomPrecision = on;
        m_nCustomPrecision = digits;
    }
    int IsCustomPrecision() const { return m_bCustomPrecision; }
    int GetCustomPrecision() const { return m_nCustomPrecision; }
    void SetDataType(UINT type) { m_nDataType = type; }
    UINT GetDataType() const { return m_nDataType; }
    void DisallowEmpty(int on) { m_bDisallowEmpty = on; }
    int IsDisallowEmpty() const { return m_bDisallowEmpty; }
    int IsMaxPrecision() const { return m_bMaxPrecision; }
    int GetErrorId() const { return m_nErrorId; }

    // Centimetres (with unit support) written in the display unit; always TRUE.
    BOOL SetValue(int value);
    BOOL SetValue(double value);
    // The field read back (centimetres with unit support; the int form truncates toward zero).
    // An empty field fails without a message; a formula that cannot be evaluated is reported
    // (ReportError) and fails.
    BOOL GetValue(int& value);
    BOOL GetValue(double& value);
    BOOL ClearValue();

    // The pack's copy; from another ZRRibbonEdit also its settings and error id (not the
    // restore text).
    void CopyFrom(const CBCGPBaseRibbonElement& src) override;
    // The pack's layout, then the field's text in the dialogs' text colour.
    void OnAfterChangeRect(CDC* pDC) override;

protected:
    // Evaluates the text (in the display unit, not converted) and writes it back formatted;
    // an empty text is 0 unless empty is disallowed. On an interpreter error the error id is
    // kept, the field takes the focus with its text selected, out is not written and the check
    // fails.
    BOOL VerifyInput(double* out);
    // Shows the pending error once (resource text 3220 and the error's text), then puts the
    // restore text back; FALSE when no error is pending.
    BOOL ReportError();

private:
    UINT m_nDataType = 2;
    ZRString m_strRestore;
    int m_nErrorId = -1;
    int m_bMaxPrecision = 0;
    int m_bCustomPrecision = 0;
    int m_bSupportUnit = 1;
    int m_bDisallowEmpty = 0;
    int m_nCustomPrecision = 0;
};
