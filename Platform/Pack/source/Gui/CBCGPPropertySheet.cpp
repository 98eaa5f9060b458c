// The UI pack's property sheet.
#include "CBCGPPropertySheet.h"

IMPLEMENT_DYNAMIC(CBCGPPropertySheet, CPropertySheet)

CBCGPPropertySheet::CBCGPPropertySheet() = default;

CBCGPPropertySheet::CBCGPPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
}

CBCGPPropertySheet::CBCGPPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

CBCGPPropertySheet::~CBCGPPropertySheet() = default;
