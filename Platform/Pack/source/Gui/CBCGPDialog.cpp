// The pack's dialog over the modal and modeless CDialog.
#include "CBCGPDialog.h"

IMPLEMENT_DYNAMIC(CBCGPDialog, CDialog)

CBCGPDialog::CBCGPDialog() = default;

CBCGPDialog::CBCGPDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

CBCGPDialog::CBCGPDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(zr::TemplateIdOfName(lpszTemplateName), pParentWnd)
{
}

CBCGPDialog::~CBCGPDialog() = default;
