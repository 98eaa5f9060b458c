// CBCGPColorButton: the UI pack's colour button.
#pragma once

#include "CBCGPButton.h"

// A button that shows a colour and lets the user choose another: on wx a colour picker (the
// toolkit's colour button and dialog). A colour chosen by the user becomes the button's colour
// and reaches the parent as BN_CLICKED.
class PLATFORM_PACK_API CBCGPColorButton : public CBCGPButton
{
    DECLARE_DYNAMIC(CBCGPColorButton)

public:
    CBCGPColorButton();
    ~CBCGPColorButton() override;

    // Puts a colour picker in the place of the parent's control nID (same id, place and size);
    // a picker of the layout is taken as it is. FALSE without such a control.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    // The colour (0x00BBGGRR); (COLORREF)-1 while there is none.
    COLORREF GetColor() const { return m_Color; }
    void SetColor(COLORREF color);

protected:
    COLORREF m_Color = COLORREF(-1);
};
