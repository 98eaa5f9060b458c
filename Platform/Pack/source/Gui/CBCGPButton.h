// CBCGPButton: the UI pack's form of CButton.
#pragma once

#include "CButton.h"
#include "PlatformPackExport.h"

// A push button drawn in the pack's visual style; on wx the toolkit's theme draws it. The pack
// keeps its own account of a button drawn as a check box: whether it is one, whether it is
// checked and whether it shows the indeterminate state.
class PLATFORM_PACK_API CBCGPButton : public CButton
{
    DECLARE_DYNAMIC(CBCGPButton)

public:
    CBCGPButton();
    ~CBCGPButton() override;

    BOOL IsCheckButton() const { return m_bCheckButton; }
    BOOL IsChecked() const { return m_bChecked; }
    BOOL IsIndeterminate() const { return m_bIndeterminate; }

protected:
    BOOL m_bCheckButton = FALSE;
    BOOL m_bChecked = FALSE;
    BOOL m_bIndeterminate = FALSE;
};
