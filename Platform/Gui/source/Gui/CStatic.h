// CStatic: a static text control that draws itself with the colours its owner chooses.
#pragma once

#include "GuiTypes.h"

// A static control. Its wx window paints the text itself: at each paint it asks the control for
// its colours with the reflected colour request (WM_CTLCOLOR, CTLCOLOR_STATIC), fills its
// background with the brush the answer names and draws the text in the colour and font the
// request selected. Without an answer it uses the theme's colours. WS_BORDER draws a frame,
// WS_EX_STATICEDGE a sunken edge; clicks reach the owner only with SS_NOTIFY.
class PLATFORM_GUI_API CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)

public:
    CStatic();
    ~CStatic() override;

    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID = 0xFFFF);
    // Makes the control nID of the parent (made from a dialog layout) this object: the layout's
    // text control is replaced by one that this object paints, at the same place.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    // The background colour of the control's last paint; FALSE before the first.
    BOOL GetLastPaintedBackground(COLORREF* pColor) const;
};
