// ZRFormulaEditDlg: the formula editor, a larger resizable field for one formula with the list
// of recently used formulas.
#pragma once

#include "CComboBox.h"
#include "ZRFormula.h"
#include "ZRResizingDialog.h"
#include "ZRUIMSExport.h"

// Template 2784: the formula field 1869, OK, Cancel, the recent formulas 1870 with their
// caption 1871 and the button 1872 that takes the chosen one into the field. The dialog keeps
// its size under "FormulaEditDlg" (its position is not restored). OK writes the formula's
// expression first into the recent list of the settings (zr::WriteRecentFormulas), followed by
// the listed ones. The field changes the formula as soon as it is left; Cancel gives the
// formula back the content and the valid flag it had when the editor opened.
class ZRUIMS_API ZRFormulaEditDlg : public ZRResizingDialog
{
public:
    static constexpr UINT kTemplate = 2784;

    // The formula (not owned) and whether it holds a value.
    ZRFormulaEditDlg(ZRFormula* formula, bool valid, CWnd* pParentWnd = nullptr);
    ~ZRFormulaEditDlg() override;

    BOOL OnInitDialog() override;
    bool IsValid() const { return m_bValid; }
    // The recent formulas' combo box.
    CComboBox& GetRecentList() { return m_cbRecent; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The data exchange first, so that the list gets the expression the field leaves in the
    // formula; then the list is written and the dialog ends.
    void OnOK() override;
    void OnCancel() override;
    void OnTakeOver();

    ZRFormula* m_pFormula;
    bool m_bValid;
    // The formula and the flag as they were when the editor opened.
    ZRFormula m_original;
    bool m_bOriginalValid;
    CComboBox m_cbRecent;
    int m_nMaxRecent = 50;

    DECLARE_MESSAGE_MAP()
};
