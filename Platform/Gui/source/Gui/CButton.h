// CButton: a push button control.
#pragma once

#include "GuiTypes.h"

// A push button on a wxButton; a click reaches the parent as WM_COMMAND with BN_CLICKED.
class PLATFORM_GUI_API CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)

public:
    CButton();
    ~CButton() override;

    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
};
