// CBCGPRibbonEdit: a text field element of the ribbon.
#pragma once

#include "CBCGPRibbonButton.h"

#include <string>

// A field of the given width with its label before it; on the ribbon's window it is a
// wxTextCtrl. Return in the field runs its command. The text lives in the element while it has
// no control and is the control's text while it has one.
class PLATFORM_PACK_API CBCGPRibbonEdit : public CBCGPRibbonButton
{
    DECLARE_DYNCREATE(CBCGPRibbonEdit)

public:
    CBCGPRibbonEdit();
    CBCGPRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel = nullptr, int nImage = -1);
    ~CBCGPRibbonEdit() override;

    void SetEditText(const std::string& text);
    std::string GetEditText() const;
    int GetWidth() const { return m_nWidth; }
    void SetWidth(int nWidth) { m_nWidth = nWidth; }

    // Whether the field's control exists.
    BOOL HasEditWindow() const { return GetControl() != nullptr; }
    // The control takes the keyboard focus; FALSE without one.
    BOOL SetEditFocus();
    // Selects the whole text of the control; FALSE without one.
    BOOL SelectAllEditText();
    // The colour of the field's text (its default character format); -1 the toolkit's own.
    void SetEditTextColor(COLORREF color);
    COLORREF GetEditTextColor() const { return m_clrText; }

    BOOL IsButtonBarItem() const override { return FALSE; }
    BOOL HasMenu() const override { return FALSE; }
    // The pack's copy: width and text besides the button's settings (the colour stays).
    void CopyFrom(const CBCGPBaseRibbonElement& src) override;
    int GetFixedWidth() const override { return m_nWidth; }
    void UpdateControl() override;

protected:
    wxWindow* CreateControl(wxWindow* pParent) override;

private:
    int m_nWidth = 60;
    std::string m_strEdit;
    COLORREF m_clrText = COLORREF(-1);
    bool m_bUpdating = false;
};
