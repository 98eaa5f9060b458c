// ZRColorBtn: a button that shows a colour swatch and opens the colour popup.
#pragma once

#include "CButton.h"
#include "ZRColorBtnDlg.h"
#include "ZRUIMSExport.h"

class CArchive;
class CDataExchange;
class ZRColor;

// An owner-drawn push button: a raised frame, the colour swatch (or, with show colour off, the
// window text), an etched separator and a drop-down arrow. A click opens the popup under the
// button; a colour chosen there becomes the button's colour and the click goes on to the
// parent, a cancelled popup keeps the click. A button made with new deletes itself when its
// window is destroyed. The 20 colours and their ranks are shared by all colour buttons.
class ZRUIMS_API ZRColorBtn : public CButton
{
    DECLARE_DYNCREATE(ZRColorBtn)

public:
    ZRColorBtn();
    ~ZRColorBtn() override;

    // Makes the parent's button nID this object's window, drawn by the object.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    COLORREF GetColor() const { return m_color; }
    // Stores the colour and repaints the button.
    void SetColor(COLORREF color);
    // Shows the window text in place of the swatch when off.
    void SetShowColor(BOOL show);
    BOOL GetShowColor() const { return m_bShowColor; }

    // The shared table in the profile (see zr::ColorTable).
    static int Store();
    static int Load();
    static void Reset();
    // The table's 80 bytes of colours, then its 20 bytes of ranks.
    virtual void Serialize(CArchive& ar);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void PostNcDestroy() override;

    // The click: runs the popup; TRUE (the click is kept) unless a colour was chosen.
    BOOL OnClicked();

    // The popup; its parent button is this button.
    ZRColorBtnDlg m_dialog;

protected:
    LRESULT OnCommandReflect(WPARAM wParam, LPARAM lParam);

private:
    BOOL m_bShowColor = TRUE;
    COLORREF m_color = 0xFFFFFF;

    DECLARE_MESSAGE_MAP()
};

// The colour of a ZRColorBtn dialog item and the member (nothing when the item is not one).
ZRUIMS_API void DDX_Color(CDataExchange* pDX, int nIDC, COLORREF& value);
ZRUIMS_API void DDX_Color(CDataExchange* pDX, int nIDC, ZRColor& value);
// The same for the pack's colour button (CBCGPColorButton).
ZRUIMS_API void DDX_BCGColor(CDataExchange* pDX, int nIDC, COLORREF& value);
ZRUIMS_API void DDX_BCGColor(CDataExchange* pDX, int nIDC, ZRColor& value);
