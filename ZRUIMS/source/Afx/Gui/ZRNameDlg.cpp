// The dialog that asks for a name.
#include "ZRNameDlg.h"

#include "CDataExchange.h"
#include "ValueDialogStart.h"

ZRNameDlg::ZRNameDlg(const ZRString& name, UINT titleId, UINT labelId, CWnd* pParent)
    : CDialog(kTemplate, pParent), m_strTitle(zr::ValueDialogText(titleId)),
      m_strLabel(zr::ValueDialogText(labelId)), m_strName(name)
{
}

ZRNameDlg::~ZRNameDlg() = default;

BOOL ZRNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    zr::StartValueDialog(this, m_strTitle, {{2269, &m_strLabel}});
    UpdateData(FALSE);
    return TRUE;
}

void ZRNameDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 2090, m_strName);
}
