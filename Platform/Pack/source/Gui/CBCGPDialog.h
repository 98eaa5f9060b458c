// CBCGPDialog: the UI pack's form of CDialog.
#pragma once

#include "CDialog.h"
#include "PlatformPackExport.h"

// A dialog in the pack's visual style; on wx the toolkit's theme draws it, so it is the modal
// and modeless CDialog with the pack's constructors (a template by number or by name).
class PLATFORM_PACK_API CBCGPDialog : public CDialog
{
    DECLARE_DYNAMIC(CBCGPDialog)

public:
    CBCGPDialog();
    explicit CBCGPDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // The name is a template number as zr::TemplateIdOfName reads it.
    explicit CBCGPDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CBCGPDialog() override;
};
