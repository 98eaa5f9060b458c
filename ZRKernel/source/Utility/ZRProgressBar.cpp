// Progress levels sent to the main window.
#include "ZRProgressBar.h"

#include "CWinThread.h"
#include "CWnd.h"

namespace
{
ZRString ProgressText(unsigned textId)
{
    ZRString text;
    if (textId != 0xFFFFFFFFu)
        text.LoadString(textId);
    return text;
}

LRESULT SendToMainWindow(UINT message, WPARAM wParam)
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->SendMessage(message, wParam, 0) : 0;
}
} // namespace

ZRProgressBar::ZRProgressBar() = default;

ZRProgressBar::ZRProgressBar(const ZRString& text, int steps, double min, double max, bool flag1,
                             bool flag2)
{
    Create(text, steps, min, max, flag1, flag2);
}

ZRProgressBar::ZRProgressBar(unsigned textId, int steps, double min, double max, bool flag1,
                             bool flag2)
{
    Create(ProgressText(textId), steps, min, max, flag1, flag2);
}

// Two owners would close the main window's level twice and take an enclosing level with it.
ZRProgressBar::ZRProgressBar(const ZRProgressBar& other) : m_pCancelFlag(other.m_pCancelFlag) {}

ZRProgressBar::~ZRProgressBar()
{
    if (m_bCreated && AfxGetMainWnd() != nullptr)
        SendToMainWindow(ZR_WM_PROGRESSBAR_DESTROY, 0);
}

void ZRProgressBar::Create(const ZRString& text, int steps, double min, double max, bool flag1,
                           bool flag2)
{
    ZRProgressBarParams params;
    params.mask = ZRPB_RANGE | ZRPB_STEPS | ZRPB_TEXT | ZRPB_FLAG1 | ZRPB_CANCELFLAG | ZRPB_FLAG2;
    params.text = text;
    params.steps = steps;
    params.rangeMin = min;
    params.rangeMax = max;
    params.flag1 = flag1;
    params.flag2 = flag2;
    params.cancelFlagAddress = &m_pCancelFlag;
    if (AfxGetMainWnd() == nullptr)
        return;
    SendToMainWindow(ZR_WM_PROGRESSBAR_CREATE, reinterpret_cast<WPARAM>(&params));
    m_bCreated = true;
}

void ZRProgressBar::SendText(unsigned mask, const ZRString& text)
{
    ZRProgressBarParams params;
    params.mask = mask;
    params.text = text;
    SendSet(params);
}

void ZRProgressBar::SendSet(ZRProgressBarParams& params)
{
    if (m_bCreated)
        SendToMainWindow(ZR_WM_PROGRESSBAR_SET, reinterpret_cast<WPARAM>(&params));
}

void ZRProgressBar::SetRange(double min, double max)
{
    ZRProgressBarParams params;
    params.mask = ZRPB_RANGE;
    params.rangeMin = min;
    params.rangeMax = max;
    SendSet(params);
}

void ZRProgressBar::SetSteps(int steps)
{
    ZRProgressBarParams params;
    params.mask = ZRPB_STEPS;
    params.steps = steps;
    SendSet(params);
}

void ZRProgressBar::SetPos(int pos)
{
    ZRProgressBarParams params;
    params.mask = ZRPB_POS;
    params.pos = pos;
    SendSet(params);
}

void ZRProgressBar::SetText(const ZRString& text)
{
    SendText(ZRPB_TEXT, text);
}

void ZRProgressBar::SetText(unsigned textId)
{
    if (m_bCreated)
        SetText(ProgressText(textId));
}

void ZRProgressBar::SetTextSize(const ZRString& text)
{
    SendText(ZRPB_TEXTSIZE, text);
}

void ZRProgressBar::SetTextSize(unsigned textId)
{
    if (m_bCreated)
        SetTextSize(ProgressText(textId));
}

void ZRProgressBar::ExpandTextSize(const ZRString& text)
{
    SendText(ZRPB_EXPANDTEXTSIZE, text);
}

void ZRProgressBar::ExpandTextSize(unsigned textId)
{
    if (m_bCreated)
        ExpandTextSize(ProgressText(textId));
}

void ZRProgressBar::Step(int n)
{
    if (m_bCreated)
        SendToMainWindow(ZR_WM_PROGRESSBAR_STEP, static_cast<WPARAM>(static_cast<intptr_t>(n)));
}

bool ZRProgressBar::IsCanceled() const
{
    return m_pCancelFlag != nullptr && *m_pCancelFlag;
}

bool ZRProgressBar::CanReThrow()
{
    if (!m_bCreated || AfxGetMainWnd() == nullptr)
        return false;
    bool answer = false;
    SendToMainWindow(ZR_WM_PROGRESSBAR_CANRETHROW, reinterpret_cast<WPARAM>(&answer));
    return answer;
}

void ZRProgressBar::Enable(bool enable)
{
    SendToMainWindow(ZR_WM_PROGRESSBAR_ENABLE, enable ? 1 : 0);
}

bool ZRProgressBar::IsEnabled()
{
    return SendToMainWindow(ZR_WM_PROGRESSBAR_ISENABLED, 0) != 0;
}
