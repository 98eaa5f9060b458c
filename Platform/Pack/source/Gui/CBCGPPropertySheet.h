// CBCGPPropertySheet: the UI pack's form of CPropertySheet.
#pragma once

#include "CPropertySheet.h"
#include "PlatformPackExport.h"

// A property sheet in the pack's visual style; on wx the toolkit's theme draws it, so it is
// the framework's sheet with the pack's constructors.
class PLATFORM_PACK_API CBCGPPropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CBCGPPropertySheet)

public:
    CBCGPPropertySheet();
    explicit CBCGPPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CBCGPPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr,
                                UINT iSelectPage = 0);
    ~CBCGPPropertySheet() override;
};
