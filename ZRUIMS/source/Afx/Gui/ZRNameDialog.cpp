// The dialog that asks for a name.
#include "ZRNameDialog.h"

#include "CDataExchange.h"

IMPLEMENT_DYNAMIC(ZRNameDialog, CDialog)

ZRNameDialog::ZRNameDialog(const ZRString& title, const ZRString& prompt, CWnd* pParentWnd)
    : CDialog(kTemplate, pParentWnd), m_strTitle(title), m_strPrompt(prompt)
{
}

ZRNameDialog::ZRNameDialog(UINT titleId, UINT promptId, CWnd* pParentWnd)
    : CDialog(kTemplate, pParentWnd)
{
    m_strTitle.LoadString(titleId);
    m_strPrompt.LoadString(promptId);
}

ZRNameDialog::~ZRNameDialog() = default;

BOOL ZRNameDialog::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    if (!m_strTitle.IsEmpty())
        SetWindowText(m_strTitle);
    if (!m_strPrompt.IsEmpty())
        if (CWnd* prompt = GetDlgItem(2091))
            prompt->SetWindowText(m_strPrompt);
    UpdateData(FALSE);
    return result;
}

void ZRNameDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 2090, m_strName);
}
