// The slider with its edit field: the parts in the slider's place, ranges, positions and the
// notifications between them.
#include "ZRProcEditSliderCtrl.h"

#include "CRect.h"
#include "WxWindowLink.h"
#include "ZREvent.h"
#include "ZRProcEdit.h"
#include "ZRSliderMath.h"

#include <wx/panel.h>
#include <wx/textctrl.h>

#include <cmath>

namespace
{
// Slider styles of the inner slider: a thumb pointing both ways, no tick marks.
constexpr DWORD kEditSliderBothWays = 0x0018u;
// A slider with a transparent background.
constexpr DWORD kEditSliderTransparent = 0x1000u;
constexpr DWORD kEditSliderTabStop = 0x00010000u;
constexpr int kEditSliderEditId = 1;
constexpr int kEditSliderSliderId = 2;

struct EditSliderNotification
{
    NMHDR hdr;
    int phase;
};
} // namespace

BEGIN_MESSAGE_MAP(ZRProcEditSliderCtrl::ZREditSlider, CBCGPSliderCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

ZRProcEditSliderCtrl::ZREditSlider::ZREditSlider()
{
    // A slider drawn by us can leave its thumb out.
    SetDrawnTrackBar(true);
}

ZRProcEditSliderCtrl::ZREditSlider::~ZREditSlider() = default;

void ZRProcEditSliderCtrl::ZREditSlider::OnLButtonDown(UINT nFlags, CPoint point)
{
    ModifyStyle(TBS_NOTHUMB, 0);
    CBCGPSliderCtrl::OnLButtonDown(nFlags, point);
    CRect channel;
    GetChannelRect(&channel);
    int lo = 0;
    int hi = 0;
    GetRange(lo, hi);
    const int width = channel.right - channel.left;
    const int position =
        width > 0 ? lo + int((double(hi) - lo) * (point.x - channel.left) / width) : lo;
    SetPos(position);
    Invalidate(TRUE);
    if (CWnd* container = GetParent())
        container->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, position),
                               reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

BEGIN_MESSAGE_MAP(ZRProcEditSliderCtrl, CBCGPSliderCtrl)
ZR_PROC_CONTROL_MESSAGES()
ON_WM_SIZE()
// The inner slider's moves.
{WM_HSCROLL, 0, 0, 0,
 [](CCmdTarget* target, WPARAM wParam, LPARAM) -> LRESULT
 {
     static_cast<ZRProcEditSliderCtrl*>(target)->OnSliderScroll(LOWORD(wParam));
     return 0;
 }},
    // The field's notification of a wheel step.
    {WM_NOTIFY, 1, kEditSliderEditId, kEditSliderEditId,
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT
     { return static_cast<ZRProcEditSliderCtrl*>(target)->OnEditNotify(wParam, lParam); }},
    END_MESSAGE_MAP()

        ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcEditSliderCtrl, CBCGPSliderCtrl)

            ZRProcEditSliderCtrl::ZRProcEditSliderCtrl()
    : ZRProcControlBase(this, kNone, kNone, 0, 0, 1, 1, 1)
{
    SetDrawnTrackBar(true);
}

ZRProcEditSliderCtrl::ZRProcEditSliderCtrl(UINT notifyCode, UINT nextCtrlId)
    : ZRProcControlBase(this, notifyCode, nextCtrlId, 1, 0, 0, 1, 1)
{
    SetDrawnTrackBar(true);
}

ZRProcEditSliderCtrl::~ZRProcEditSliderCtrl()
{
    delete m_pSlider;
    delete m_pEdit;
}

wxWindow* ZRProcEditSliderCtrl::CreateDrawnWindow(wxWindow* parent, int id, const RECT& rect)
{
    return new wxPanel(parent, id, wxPoint(rect.left, rect.top),
                       wxSize(rect.right - rect.left, rect.bottom - rect.top), wxTAB_TRAVERSAL);
}

void ZRProcEditSliderCtrl::PreSubclassWindow()
{
    wxWindow* container = m_pWxWindow;
    if (container == nullptr || HasParts())
        return;
    ModifyStyle(0, kEditSliderTransparent);
    const DWORD child = WS_CHILD | kEditSliderTabStop | (container->IsShown() ? WS_VISIBLE : 0) |
                        (container->IsEnabled() ? 0 : WS_DISABLED);
    const wxSize client = container->GetClientSize();
    const int w = client.x;
    const int h = client.y;

    m_pSlider = new ZREditSlider;
    m_pSlider->Create(child | kEditSliderBothWays, RECT{0, 0, w - m_nEditWidth, h}, this,
                      kEditSliderSliderId);

    // The container deletes the field.
    m_pEdit = new ZRProcEdit(0, 1, 0);
    m_pEdit->SetAutoDestroy(0);
    m_pEdit->Create(child,
                    RECT{w - m_nEditWidth, h / 2 - m_nEditHeight / 2, w, h / 2 + m_nEditHeight / 2},
                    this, kEditSliderEditId);
    m_pEdit->SetWheelStep(1.0);
    m_pEdit->WantWheelNotify(1);
    if (auto* text = dynamic_cast<wxTextCtrl*>(m_pEdit->m_pWxWindow))
    {
        text->SetWindowStyleFlag(text->GetWindowStyleFlag() | wxTE_RIGHT);
        if (container->GetParent() != nullptr)
            text->SetFont(container->GetParent()->GetFont());
        // Leaving the field: after the field's own checks.
        text->Bind(wxEVT_KILL_FOCUS,
                   [this, container](wxFocusEvent& event)
                   {
                       event.Skip();
                       container->CallAfter(
                           [this, container]
                           {
                               if (zr::WndFromWx(container) == this)
                                   OnEditValue();
                           });
                   });
    }
    // A range set before the parts existed applies to them now.
    SetRealRange(m_dSliderMin, m_dSliderMax, m_dEditMin, m_dEditMax, m_nDecimals);
    LayoutParts(w, h);
}

void ZRProcEditSliderCtrl::SetRealRange(double minimum, double maximum, int decimals)
{
    SetRealRange(minimum, maximum, minimum, maximum, decimals);
}

void ZRProcEditSliderCtrl::SetRealRange(double sliderMin, double sliderMax, double editMin,
                                        double editMax, int decimals)
{
    m_dPos = zr::ClampToEditRange(m_dPos, editMin, editMax);
    m_dSliderMin = sliderMin;
    m_dSliderMax = sliderMax;
    m_dEditMin = editMin;
    m_dEditMax = editMax;
    m_nDecimals = decimals;
    if (HasParts())
    {
        m_pSlider->SetRange(zr::EditSliderPosition(sliderMin, decimals),
                            zr::EditSliderPosition(sliderMax, decimals), TRUE);
        m_pSlider->Invalidate(TRUE);
        m_pEdit->SetMinValue(editMin);
        m_pEdit->SetMaxValue(editMax);
        m_pEdit->SetCustomPrecision(1, decimals);
    }
    if (m_bAutoEditWidth)
        ApplyAutomaticWidth();
}

void ZRProcEditSliderCtrl::GetSliderRealRange(double& minimum, double& maximum) const
{
    minimum = m_dSliderMin;
    maximum = m_dSliderMax;
}

void ZRProcEditSliderCtrl::GetEditRealRange(double& minimum, double& maximum) const
{
    minimum = m_dEditMin;
    maximum = m_dEditMax;
}

void ZRProcEditSliderCtrl::SetRealPos(double value)
{
    m_dPos = value * m_dMultiply;
    if (!HasParts())
        return;
    m_pSlider->ModifyStyle(TBS_NOTHUMB, 0);
    m_pEdit->SetValue(m_dPos);
    m_pSlider->SetPos(zr::EditSliderPosition(m_dPos, m_nDecimals));
    m_pSlider->Invalidate(TRUE);
}

void ZRProcEditSliderCtrl::SetMultiply(double factor)
{
    if (factor != 0.0 && std::isfinite(factor))
        m_dMultiply = factor;
}

void ZRProcEditSliderCtrl::SetRealTicFreq(double)
{
    // The inner slider is made without tick marks (TBS_NOTICKS): a frequency shows nothing.
}

bool ZRProcEditSliderCtrl::IsInitialized() const
{
    return m_pSlider != nullptr && (m_pSlider->GetStyle() & TBS_NOTHUMB) == 0;
}

void ZRProcEditSliderCtrl::Initialize(bool initialized)
{
    if (!HasParts())
        return;
    if (initialized)
    {
        m_pSlider->ModifyStyle(TBS_NOTHUMB, 0);
        m_pEdit->SetValue(m_dPos);
    }
    else
    {
        m_pSlider->ModifyStyle(0, TBS_NOTHUMB);
        m_pEdit->ClearValue();
    }
    m_pSlider->Invalidate(TRUE);
}

void ZRProcEditSliderCtrl::SetEditWidth(int width)
{
    m_nEditWidth = width;
    m_bAutoEditWidth = false;
    if (m_pWxWindow != nullptr)
        LayoutParts(m_pWxWindow->GetClientSize().x, m_pWxWindow->GetClientSize().y);
}

void ZRProcEditSliderCtrl::EnableAutomaticEditWidth(bool enable)
{
    m_bAutoEditWidth = enable;
    if (enable)
        ApplyAutomaticWidth();
    else if (m_pWxWindow != nullptr)
        LayoutParts(m_pWxWindow->GetClientSize().x, m_pWxWindow->GetClientSize().y);
}

void ZRProcEditSliderCtrl::ApplyAutomaticWidth()
{
    wxWindow* field = m_pEdit != nullptr ? m_pEdit->m_pWxWindow : nullptr;
    if (field == nullptr || m_pWxWindow == nullptr)
        return;
    const wxSize zero = field->GetTextExtent("0");
    m_nEditWidth = zr::EditSliderCharacters(m_dEditMin, m_dEditMax, m_nDecimals) * zero.x + 4;
    m_nEditHeight = zero.y + 4;
    LayoutParts(m_pWxWindow->GetClientSize().x, m_pWxWindow->GetClientSize().y);
}

void ZRProcEditSliderCtrl::LayoutParts(int width, int height)
{
    if (!HasParts() || m_pSlider->m_pWxWindow == nullptr || m_pEdit->m_pWxWindow == nullptr)
        return;
    m_pSlider->m_pWxWindow->SetSize(0, 0, width - m_nEditWidth, height, wxSIZE_ALLOW_MINUS_ONE);
    m_pEdit->m_pWxWindow->SetSize(width - m_nEditWidth, height / 2 - m_nEditHeight / 2,
                                  m_nEditWidth, m_nEditHeight / 2 * 2, wxSIZE_ALLOW_MINUS_ONE);
}

void ZRProcEditSliderCtrl::OnSize(UINT, int cx, int cy)
{
    LayoutParts(cx, cy);
}

void ZRProcEditSliderCtrl::OnSliderScroll(UINT nSBCode)
{
    if (!HasParts())
        return;
    const int position = m_pSlider->GetPos();
    m_dPos = zr::EditSliderValue(position, m_nDecimals);
    m_pEdit->SetValue(m_dPos);
    NotifyParent(nSBCode, position);
}

void ZRProcEditSliderCtrl::OnEditValue()
{
    if (!HasParts())
        return;
    double value = 0.0;
    if (!m_pEdit->GetValue(value))
        return;
    m_pSlider->ModifyStyle(TBS_NOTHUMB, 0);
    m_dPos = value;
    m_pSlider->SetPos(zr::EditSliderPosition(value, m_nDecimals));
    m_pSlider->Invalidate(TRUE);
    m_pEdit->SetValue(m_dPos);
    NotifyParent(SB_THUMBPOSITION, m_pSlider->GetPos());
}

LRESULT ZRProcEditSliderCtrl::OnEditNotify(WPARAM, LPARAM lParam)
{
    const auto* note = reinterpret_cast<const EditSliderNotification*>(lParam);
    if (note != nullptr && note->phase == 3)
        OnEditValue();
    return 0;
}

void ZRProcEditSliderCtrl::NotifyParent(UINT code, int position)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_HSCROLL, MAKEWPARAM(code, WORD(position)),
                            reinterpret_cast<LPARAM>(GetSafeHwnd()));
    HScroll(code, UINT(position));
}

void ZRProcEditSliderCtrl::HScroll(UINT, UINT)
{
    if (m_nNotifyCode != kNone)
        Post(new ZREventNotify(m_nNotifyCode, GetDlgCtrlID()));
}
