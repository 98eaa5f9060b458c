// The dialog that asks for one length.
#include "ZRDistanceDlg.h"

#include "ZRProcEdit.h"
#include "ValueDialogStart.h"

ZRDistanceDlg::ZRDistanceDlg() : CDialog(kTemplate) {}

ZRDistanceDlg::ZRDistanceDlg(UINT titleId, UINT labelId, double distance, CWnd* pParent)
    : CDialog(kTemplate, pParent), m_strTitle(zr::ValueDialogText(titleId)),
      m_strLabel(zr::ValueDialogText(labelId)), m_dDistance(distance)
{
}

ZRDistanceDlg::~ZRDistanceDlg() = default;

BOOL ZRDistanceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    zr::StartValueDialog(this, m_strTitle, {{2269, &m_strLabel}});
    zr::AttachLengthField(this, 1829);
    UpdateData(FALSE);
    return TRUE;
}

void ZRDistanceDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Formula(pDX, 1829, m_dDistance);
    DDV_MinMaxFormula(pDX, m_dDistance, -10000.0, 10000.0, false);
}
