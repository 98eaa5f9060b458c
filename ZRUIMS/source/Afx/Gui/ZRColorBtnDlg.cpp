// The colour popup: cells in the table's colours, the other colour, placement and ending.
#include "ZRColorBtnDlg.h"

#include "CDC.h"
#include "ColorTable.h"
#include "GdiWx.h"
#include "WxWindowLink.h"
#include "ZRColorBtn.h"

#include <wx/colordlg.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

namespace
{
ZRColorBtnDlg::ColorChooser g_chooser = nullptr;

bool ChooseWithSystemDialog(COLORREF initial, COLORREF& chosen, CWnd* parent)
{
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(zr::ToWxColour(initial));
    wxColourDialog dialog(parent != nullptr ? parent->m_pWxWindow : nullptr, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    chosen = zr::FromWxColour(dialog.GetColourData().GetColour());
    return true;
}

// The popup window: a click outside it (or losing it otherwise) ends the dialog with Cancel.
class ColorPopup : public wxPopupTransientWindow
{
public:
    explicit ColorPopup(wxWindow* parent) : wxPopupTransientWindow(parent, wxBORDER_SIMPLE) {}

protected:
    void OnDismiss() override
    {
        if (auto* dialog = dynamic_cast<ZRColorBtnDlg*>(zr::WndFromWx(this)))
            dialog->EndDialog(IDCANCEL);
    }
};
} // namespace

BEGIN_MESSAGE_MAP(ZRColorBtnDlg, CDialog)
ON_COMMAND_RANGE(1708, 1727, &ZRColorBtnDlg::OnColor)
ON_BN_CLICKED(1728, &ZRColorBtnDlg::OnOther)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

COLORREF (&ZRColorBtnDlg::m_cColorTable)[20] = zr::ColorTable::colors;
BYTE (&ZRColorBtnDlg::m_nUsedIdx)[20] = zr::ColorTable::ranks;

void ZRColorBtnDlg::SetColorChooser(ColorChooser chooser)
{
    g_chooser = chooser;
}

ZRColorBtnDlg::ZRColorBtnDlg(CWnd* pParent) : CDialog(kTemplate, pParent) {}

ZRColorBtnDlg::~ZRColorBtnDlg() = default;

wxWindow* ZRColorBtnDlg::CreateTemplateWindow(wxWindow* parent)
{
    if (!zr::LoadPanelLayout(kTemplate))
        return nullptr;
    // Without a parent of its own the popup belongs to its button's window.
    if (parent == nullptr && m_pParentButton != nullptr)
        parent = m_pParentButton->m_pWxWindow;
    auto* popup = new ColorPopup(parent);
    auto* panel = new wxPanel();
    if (!wxXmlResource::Get()->LoadPanel(panel, popup, wxString::Format("%u", kTemplate)))
    {
        delete panel;
        popup->Destroy();
        return nullptr;
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, 1, wxEXPAND);
    popup->SetSizerAndFit(sizer);
    return popup;
}

BOOL ZRColorBtnDlg::OnInitDialog()
{
    m_bEnded = false;
    CDialog::OnInitDialog();
    for (size_t i = 0; i < m_cells.size(); ++i)
    {
        auto cell = std::make_unique<Cell>();
        cell->m_pOwner = this;
        if (zr::SubclassDlgItem(cell.get(), kFirstCell + UINT(i), this))
        {
            cell->SetButtonStyle(BS_OWNERDRAW, FALSE);
            m_cells[i] = std::move(cell);
        }
    }
    auto* popup = dynamic_cast<wxPopupTransientWindow*>(m_pWxWindow);
    if (popup == nullptr)
        return TRUE;
    RECT button{0, 0, 0, 0};
    if (m_pParentButton != nullptr && zr::GetWindowRect(m_pParentButton, &button))
    {
        int display = wxDisplay::GetFromPoint(wxPoint(button.left, button.top));
        const wxRect area =
            wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetGeometry();
        const wxSize size = popup->GetSize();
        const CPoint at = zr::ColorPopupOrigin(
            CRect(button.left, button.top, button.right, button.bottom), CSize(size.x, size.y),
            CSize(area.GetRight() + 1, area.GetBottom() + 1));
        popup->Move(at.x, at.y);
    }
    popup->Popup();
    return TRUE;
}

void ZRColorBtnDlg::EndDialog(int nResult)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    if (auto* popup = dynamic_cast<wxPopupTransientWindow*>(m_pWxWindow);
        popup != nullptr && popup->IsShown())
        popup->Dismiss();
    CDialog::EndDialog(nResult);
}

void ZRColorBtnDlg::OnOK()
{
    EndDialog(IDOK);
}

void ZRColorBtnDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

void ZRColorBtnDlg::OnLButtonDown(UINT, POINT point)
{
    if (m_pWxWindow == nullptr)
        return;
    const wxSize size = m_pWxWindow->GetSize();
    if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y)
        EndDialog(IDCANCEL);
}

void ZRColorBtnDlg::Cell::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (m_pOwner != nullptr)
        m_pOwner->DrawCell(lpDrawItemStruct);
}

void ZRColorBtnDlg::DrawCell(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == nullptr || lpDrawItemStruct->CtlID < kFirstCell ||
        lpDrawItemStruct->CtlID >= kFirstCell + zr::ColorTable::kCells)
        return;
    auto* dc = reinterpret_cast<CDC*>(lpDrawItemStruct->hDC);
    RECT rect = lpDrawItemStruct->rcItem;
    rect.right += 1;
    rect.bottom += 1;
    dc->FillSolidRect(&rect, zr::ColorTable::colors[lpDrawItemStruct->CtlID - kFirstCell]);
}

void ZRColorBtnDlg::OnColor(UINT nID)
{
    m_nChosen = int(nID - kFirstCell);
    zr::ColorTable::Choose(m_nChosen);
    EndDialog(IDOK);
}

void ZRColorBtnDlg::OnOther()
{
    // The popup lets go of the pointer while the chooser runs and takes it again after a
    // cancel.
    auto* popup = dynamic_cast<wxPopupTransientWindow*>(m_pWxWindow);
    if (popup != nullptr && popup->IsShown())
        popup->Dismiss();
    COLORREF chosen = m_cCurrent;
    const bool taken = g_chooser != nullptr
                           ? g_chooser(m_cCurrent, chosen, m_pParentButton)
                           : ChooseWithSystemDialog(m_cCurrent, chosen, m_pParentButton);
    if (!taken)
    {
        if (popup != nullptr && !m_bEnded)
            popup->Popup();
        return;
    }
    m_nChosen = zr::ColorTable::TakeColor(chosen);
    EndDialog(IDOK);
}
