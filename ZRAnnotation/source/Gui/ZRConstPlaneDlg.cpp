// The construction-plane dialog.
#include "ZRConstPlaneDlg.h"

#include "Gui/ZRProcEdit.h"

BEGIN_MESSAGE_MAP(ZRConstPlaneDlg, CDialog)
ON_BN_CLICKED(ZRConstPlaneDlg::kResetButton, &ZRConstPlaneDlg::OnReset)
END_MESSAGE_MAP()

ZRConstPlaneDlg::ZRConstPlaneDlg(CWnd* pParent) : CDialog(kTemplate, pParent) {}

ZRConstPlaneDlg::~ZRConstPlaneDlg() = default;

BOOL ZRConstPlaneDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A length in the display unit that may not be empty; it deletes itself with its window.
    auto* edit = new ZRProcEdit(1, 1, 0);
    if (!edit->AttachToDlgItem(unsigned(kDistanceField), this))
        delete edit;
    UpdateData(FALSE);
    return TRUE;
}

void ZRConstPlaneDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Formula(pDX, kDistanceField, m_dValue);
}

void ZRConstPlaneDlg::OnReset()
{
    // Through the field, so that the exchange takes the 0 as the field's value.
    if (auto* edit = dynamic_cast<ZRProcEdit*>(GetDlgItem(kDistanceField)))
        edit->SetValue(0.0);
    else if (CWnd* field = GetDlgItem(kDistanceField))
        field->SetWindowText("0");
}
