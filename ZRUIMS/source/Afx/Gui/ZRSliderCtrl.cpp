// The real-valued slider: positions, the "no value" state, presses and the label.
#include "ZRSliderCtrl.h"

#include "CRect.h"
#include "ZRSliderMath.h"

#include <cstdio>

namespace
{
// Whether the format takes exactly one double (one of f, e, g with flags, width, precision and
// an optional l) besides "%%": any other format would read an argument that is not there.
bool TakesOneDouble(const char* format)
{
    int conversions = 0;
    for (const char* p = format; *p != '\0'; ++p)
    {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0')
            ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (*p == '.')
            for (++p; *p >= '0' && *p <= '9'; ++p)
            {
            }
        if (*p == 'l')
            ++p;
        if (*p != 'f' && *p != 'e' && *p != 'g' && *p != 'F' && *p != 'E' && *p != 'G')
            return false;
        ++conversions;
    }
    return conversions == 1;
}
} // namespace

BEGIN_MESSAGE_MAP(ZRSliderCtrl, CBCGPSliderCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()

ZRSliderCtrl::ZRSliderCtrl()
{
    SetDrawnTrackBar(true);
}

ZRSliderCtrl::~ZRSliderCtrl() = default;

void ZRSliderCtrl::SetRealRange(double minimum, double maximum)
{
    m_dMin = minimum;
    m_dMax = maximum;
}

double ZRSliderCtrl::GetRealPos() const
{
    int lo = 0;
    int hi = 0;
    GetRange(lo, hi);
    return zr::SliderRealValue(GetPos(), lo, hi, m_dMin, m_dMax);
}

void ZRSliderCtrl::SetRealPos(double value)
{
    int lo = 0;
    int hi = 0;
    GetRange(lo, hi);
    // The position keeps the whole range (a 16-bit offset would wrap for ranges of more than
    // 32767 positions).
    SetPos(zr::SliderPositionOf(value, lo, hi, m_dMin, m_dMax));
    Invalidate(TRUE);
}

bool ZRSliderCtrl::IsInitialized() const
{
    return (GetStyle() & TBS_NOTHUMB) == 0;
}

void ZRSliderCtrl::Initialize(bool initialized)
{
    if (initialized)
        ModifyStyle(TBS_NOTHUMB, 0);
    else
        ModifyStyle(0, TBS_NOTHUMB);
    Invalidate(TRUE);
}

void ZRSliderCtrl::UpdateLabel()
{
    if (m_nLabelID == UINT(-1))
        return;
    CWnd* parent = GetParent();
    CWnd* label = parent != nullptr ? parent->GetDlgItem(int(m_nLabelID)) : nullptr;
    if (label == nullptr)
        return;
    if (!IsInitialized())
    {
        label->SetWindowText(m_strNotInitialized);
        return;
    }
    char text[256];
    const double value = m_dLabelFactor * GetRealPos();
    if (TakesOneDouble(m_strLabelFormat))
        std::snprintf(text, sizeof text, m_strLabelFormat, value);
    else
        std::snprintf(text, sizeof text, "%g", value);
    label->SetWindowText(text);
}

void ZRSliderCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CRect channel;
    GetChannelRect(&channel);
    const bool inside = point.x >= channel.left && point.x <= channel.right;
    if (!inside)
    {
        if (IsInitialized())
        {
            Initialize(false);
            UpdateLabel();
            return;
        }
        CBCGPSliderCtrl::OnLButtonDown(nFlags, point);
        UpdateLabel();
        return;
    }
    if (!IsInitialized())
    {
        Initialize(true);
        int lo = 0;
        int hi = 0;
        GetRange(lo, hi);
        const double span = double(hi) - lo;
        const int width = channel.right - channel.left;
        const double offset = width > 0 ? span * (point.x - channel.left) / width : 0.0;
        SetPos(lo + int(offset));
        UpdateLabel();
        return;
    }
    CBCGPSliderCtrl::OnLButtonDown(nFlags, point);
    UpdateLabel();
}

void ZRSliderCtrl::HScroll(UINT, UINT)
{
    UpdateLabel();
}
