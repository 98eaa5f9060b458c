// The dialog that asks for two lengths and an option.
#include "ZRDoubleDistanceDlg.h"

#include "CButton.h"
#include "CfxInterfaceUtility.h"
#include "ValueDialogStart.h"
#include "ZRProcEdit.h"

#include <cfloat>

BEGIN_MESSAGE_MAP(ZRDoubleDistanceDlg, CDialog)
ON_BN_CLICKED(1755, &ZRDoubleDistanceDlg::OnHelp)
END_MESSAGE_MAP()

ZRDoubleDistanceDlg::ZRDoubleDistanceDlg() : CDialog(kTemplate) {}

ZRDoubleDistanceDlg::ZRDoubleDistanceDlg(double first, double second, const char* title,
                                         const char* firstLabel, const char* secondLabel,
                                         CWnd* pParent)
    : CDialog(kTemplate, pParent), m_strTitle(title), m_strFirstLabel(firstLabel),
      m_strSecondLabel(secondLabel), m_dFirst(first), m_dSecond(second)
{
}

ZRDoubleDistanceDlg::~ZRDoubleDistanceDlg() = default;

BOOL ZRDoubleDistanceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    zr::StartValueDialog(this, m_strTitle, {{2270, &m_strFirstLabel}, {2271, &m_strSecondLabel}});
    zr::AttachLengthField(this, 2689);
    zr::AttachLengthField(this, 2699);
    m_pOptionCheck = dynamic_cast<CButton*>(GetDlgItem(1468));
    if (m_pOptionCheck != nullptr)
    {
        m_pOptionCheck->EnableWindow(m_bOptionEnabled ? TRUE : FALSE);
        m_pOptionCheck->SetCheck(m_nOptionCheckedAtStart);
    }
    UpdateData(FALSE);
    return TRUE;
}

BOOL ZRDoubleDistanceDlg::DestroyWindow()
{
    m_pOptionCheck = nullptr;
    return CDialog::DestroyWindow();
}

void ZRDoubleDistanceDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Formula(pDX, 2699, m_dSecond);
    DDV_MinMaxFormula(pDX, m_dSecond, 0.000001, DBL_MAX, false);
    DDX_Formula(pDX, 2689, m_dFirst);
    DDV_MinMaxFormula(pDX, m_dFirst, 0.000001, DBL_MAX, false);
}

void ZRDoubleDistanceDlg::OnOK()
{
    if (m_pOptionCheck != nullptr)
        m_bOptionChecked = m_pOptionCheck->GetCheck() == BST_CHECKED;
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void ZRDoubleDistanceDlg::OnHelp()
{
    CfxHtmlHelp(GetSafeHwnd(), nullptr, 15, kHelpContext);
}
