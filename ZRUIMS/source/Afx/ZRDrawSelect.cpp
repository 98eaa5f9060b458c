// The selection rectangle: corners, pulse and the size text in the status bar.
#include "ZRDrawSelect.h"

#include "CString.h"
#include "CWinApp.h"
#include "ZRBaseFrameWnd.h"
#include "ZRPoint2D.h"
#include "ZRUnits.h"

#include <cmath>

ZRDrawSelect::ZRDrawSelect(ZRViewInfo* view) : m_pSelectView(view)
{
    m_nViewFlags = 0x20000;
}

ZRDrawSelect::~ZRDrawSelect()
{
    // The view's animation set must not keep a destroyed overlay.
    StopAnimation();
}

void ZRDrawSelect::Init(const ZRPoint2D& p, const ZRPoint3D&)
{
    m_cRect = ZRRect(p, p);
    StartAnimation(m_pSelectView);
}

void ZRDrawSelect::Update(const ZRPoint2D& p, const ZRPoint3D&)
{
    m_cRect.max = p;
}

void ZRDrawSelect::Update(double dx, double dy, double)
{
    m_cRect.max.x += dx;
    m_cRect.max.y += dy;
}

void ZRDrawSelect::Animate()
{
    m_dPhase += ZRAnimation::m_dFrameTime * 2.0 * M_PI / 1000.0;
}

double ZRDrawSelect::GetAlpha() const
{
    return std::sin(m_dPhase);
}

const ZRColor& ZRDrawSelect::Orange()
{
    static const ZRColor orange(float(242.0 / 255.0), float(148.0 / 255.0), 0.0f, 1.0f);
    return orange;
}

void ZRDrawSelect::ShowSizeText() const
{
    ZRBaseFrameWnd* frame = dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd());
    if (frame == nullptr)
        return;
    const double w = std::fabs(m_cRect.max.x - m_cRect.min.x);
    const double h = std::fabs(m_cRect.max.y - m_cRect.min.y);
    const CString width = ZRConvertToUnit(w, false);
    const CString height = ZRConvertToUnit(h, false);
    const CString diagonal = ZRConvertToUnit(std::sqrt(w * w + h * h), false);
    CString format;
    format.LoadString(IDS_ZR_SELECT_SIZE);
    CString text;
    text.Format(format, static_cast<const char*>(width), static_cast<const char*>(height),
                static_cast<const char*>(diagonal));
    frame->SetMessageText(ID_ZR_MESSAGE_PANE, "%s", static_cast<const char*>(text));
}
