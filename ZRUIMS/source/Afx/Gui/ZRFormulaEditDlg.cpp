// The formula editor with its recent formulas.
#include "ZRFormulaEditDlg.h"

#include "CString.h"
#include "ZRFormula.h"
#include "ZRProcFormulaEdit.h"
#include "ZRRecentFormulas.h"

#include <vector>

namespace
{
constexpr int kEditorFormulaField = 1869;
constexpr int kEditorRecentList = 1870;
constexpr int kEditorRecentCaption = 1871;
constexpr int kEditorTakeOver = 1872;
} // namespace

BEGIN_MESSAGE_MAP(ZRFormulaEditDlg, ZRResizingDialog)
ON_BN_CLICKED(kEditorTakeOver, &ZRFormulaEditDlg::OnTakeOver)
END_MESSAGE_MAP()

ZRFormulaEditDlg::ZRFormulaEditDlg(ZRFormula* formula, bool valid, CWnd* pParentWnd)
    : ZRResizingDialog(kTemplate, pParentWnd), m_pFormula(formula), m_bValid(valid),
      m_bOriginalValid(valid)
{
    if (formula != nullptr)
        m_original = *formula;
    SetControlInfo(kEditorFormulaField, 0x0C);
    SetControlInfo(IDOK, 0x01);
    // Cancel stands below OK and goes with it.
    SetControlInfo(IDCANCEL, 0x01);
    SetControlInfo(kEditorRecentList, 0x06);
    SetControlInfo(kEditorTakeOver, 0x03);
    SetControlInfo(kEditorRecentCaption, 0x03);
    SetDialogRegistryVar("FormulaEditDlg");
    m_bRestorePosition = FALSE;
}

ZRFormulaEditDlg::~ZRFormulaEditDlg()
{
    m_cbRecent.DestroyWindow();
}

BOOL ZRFormulaEditDlg::OnInitDialog()
{
    // The field deletes itself with its window.
    auto* field = new ZRProcFormulaEdit;
    if (!zr::SubclassDlgItem(field, kEditorFormulaField, this))
        delete field;
    ZRResizingDialog::OnInitDialog();
    for (const ZRString& formula : zr::ReadRecentFormulas())
        m_cbRecent.AddString(formula);
    return FALSE;
}

void ZRFormulaEditDlg::DoDataExchange(CDataExchange* pDX)
{
    if (m_pFormula != nullptr)
        DDX_UpdateFormulaControl(pDX, kEditorFormulaField, *m_pFormula, m_bValid);
    DDX_Control(pDX, kEditorRecentList, m_cbRecent);
}

void ZRFormulaEditDlg::OnTakeOver()
{
    CString text;
    m_cbRecent.GetWindowText(text);
    if (text.IsEmpty())
        return;
    if (CWnd* field = GetDlgItem(kEditorFormulaField))
        field->SetWindowText(text);
}

void ZRFormulaEditDlg::OnCancel()
{
    if (m_pFormula != nullptr)
        *m_pFormula = m_original;
    m_bValid = m_bOriginalValid;
    ZRResizingDialog::OnCancel();
}

void ZRFormulaEditDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pFormula != nullptr && !m_pFormula->GetExpression().IsEmpty())
    {
        std::vector<ZRString> listed;
        const int count = m_cbRecent.GetCount();
        for (int i = 0; i < count && int(listed.size()) < m_nMaxRecent; ++i)
        {
            CString item;
            m_cbRecent.GetLBText(i, item);
            listed.emplace_back(item);
        }
        zr::WriteRecentFormulas(m_pFormula->GetExpression(), listed);
    }
    EndDialog(IDOK);
}
