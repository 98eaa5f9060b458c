// ZRColorBtnDlg: the colour popup of a colour button.
#pragma once

#include "CButton.h"
#include "CDialog.h"
#include "ZRUIMSExport.h"

#include <array>
#include <memory>

class ZRColorBtn;

// Template 2757: a popup (wxPopupTransientWindow) under its button with the 20 colour cells
// 1708 to 1727, drawn in the table's colours (zr::ColorTable), and the other-colour button
// 1728. A cell ends it with OK and makes that cell the most recently chosen; a click outside
// the popup or Escape ends it with Cancel. The other-colour button asks the colour chooser
// (the system colour dialog, fully open, starting at the current colour): a colour chosen
// there takes the cell that holds it or the least recently chosen cell and ends with OK; a
// cancelled chooser leaves the popup open.
class ZRUIMS_API ZRColorBtnDlg : public CDialog
{
public:
    static constexpr UINT kTemplate = 2757;
    static constexpr UINT kFirstCell = 1708;
    static constexpr UINT kOther = 1728;

    // The chooser of other colours: true with the colour chosen, false when cancelled. Tests
    // put their own in; null puts the system colour dialog back.
    using ColorChooser = bool (*)(COLORREF initial, COLORREF& chosen, CWnd* parent);
    static void SetColorChooser(ColorChooser chooser);

    // The shared table (zr::ColorTable): colours and use ranks of the 20 cells.
    static COLORREF (&m_cColorTable)[20];
    static BYTE (&m_nUsedIdx)[20];

    explicit ZRColorBtnDlg(CWnd* pParent = nullptr);
    ~ZRColorBtnDlg() override;

    // Places the popup under its button (zr::ColorPopupOrigin) and opens it.
    BOOL OnInitDialog() override;
    // Closes the popup (letting go of the pointer), then ends the dialog; a second end is
    // ignored.
    void EndDialog(int nResult);

    // The button the popup belongs to (its placement), the cell chosen and the colour the
    // popup opened with.
    ZRColorBtn* m_pParentButton = nullptr;
    int m_nChosen = 0;
    COLORREF m_cCurrent = 0xFFFFFF;

    // Draws cell id (1708 to 1727): its colour, one pixel wider to the right and bottom.
    void DrawCell(LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnColor(UINT nID);
    void OnOther();
    // A left press at a point of the popup (client coordinates): outside it ends with Cancel.
    void OnLButtonDown(UINT nFlags, POINT point);

protected:
    wxWindow* CreateTemplateWindow(wxWindow* parent) override;
    void OnOK() override;
    void OnCancel() override;

private:
    class Cell : public CButton
    {
    public:
        ZRColorBtnDlg* m_pOwner = nullptr;
        void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    };

    std::array<std::unique_ptr<Cell>, 20> m_cells;
    bool m_bEnded = false;

    DECLARE_MESSAGE_MAP()
};
