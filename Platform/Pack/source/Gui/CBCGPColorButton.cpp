// The pack's colour button on the toolkit's colour picker.
#include "CBCGPColorButton.h"

#include "GdiWx.h"
#include "WxWindowLink.h"

#include <wx/clrpicker.h>
#include <wx/sizer.h>

IMPLEMENT_DYNAMIC(CBCGPColorButton, CBCGPButton)

namespace
{
wxColourPickerCtrl* PickerOf(const CWnd* wnd)
{
    return dynamic_cast<wxColourPickerCtrl*>(wnd->m_pWxWindow);
}
} // namespace

CBCGPColorButton::CBCGPColorButton() = default;

CBCGPColorButton::~CBCGPColorButton() = default;

BOOL CBCGPColorButton::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (pParent == nullptr || pParent->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    wxWindow* old = pParent->m_pWxWindow->FindWindow(int(nID));
    if (old == nullptr || old == pParent->m_pWxWindow)
        return FALSE;
    auto* picker = dynamic_cast<wxColourPickerCtrl*>(old);
    if (picker == nullptr)
    {
        wxWindow* parent = old->GetParent();
        picker = new wxColourPickerCtrl(parent, old->GetId(), *wxBLACK, old->GetPosition(),
                                        old->GetSize());
        picker->SetMinSize(old->GetMinSize());
        picker->Show(old->IsShown());
        picker->Enable(old->IsEnabled());
        if (wxSizer* sizer = old->GetContainingSizer())
            sizer->Replace(old, picker, true);
        picker->MoveAfterInTabOrder(old);
        old->Destroy();
        parent->Layout();
    }
    m_dwStyle =
        WS_CHILD | (picker->IsShown() ? WS_VISIBLE : 0) | (picker->IsEnabled() ? 0 : WS_DISABLED);
    zr::AttachWxWindow(this, picker);
    if (m_Color != COLORREF(-1))
        picker->SetColour(zr::ToWxColour(m_Color));
    picker->Bind(wxEVT_COLOURPICKER_CHANGED,
                 [picker](wxColourPickerEvent& event)
                 {
                     event.Skip();
                     auto* button = dynamic_cast<CBCGPColorButton*>(zr::WndFromWx(picker));
                     if (button == nullptr)
                         return;
                     button->m_Color = zr::FromWxColour(event.GetColour());
                     if (CWnd* parent = button->GetParent())
                         parent->SendMessage(WM_COMMAND, MAKEWPARAM(picker->GetId(), BN_CLICKED),
                                             reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
                 });
    return TRUE;
}

void CBCGPColorButton::SetColor(COLORREF color)
{
    m_Color = color;
    if (wxColourPickerCtrl* picker = PickerOf(this); picker != nullptr && color != COLORREF(-1))
        picker->SetColour(zr::ToWxColour(color));
}
