// The main frame's nested progress levels: the handlers of the progress messages, the bar and
// the Cancel button in the status bar, and the cancel check between steps.
#include "ZRBaseFrameWnd.h"

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonProgressBar.h"
#include "GMath.h"
#include "Gui/ZRSplashScreen.h"
#include "ZRBaseApplication.h"
#include "ZRProgressInput.h"

namespace
{
constexpr int kBarWidth = 400;
constexpr int kBarHeight = 22;
constexpr UINT kCancelText = 3635;

ZRProgressBarParams* Record(WPARAM wParam)
{
    return reinterpret_cast<ZRProgressBarParams*>(wParam);
}

ZRSplashScreen* SplashScreen()
{
    ZRBaseApplication* app = ZRApp();
    return app != nullptr ? app->GetSplashScreen() : nullptr;
}
} // namespace

double ZRBaseFrameWnd::GetProgressPos(int position) const
{
    if (!m_bProgressEnabled || m_lstProgress.empty())
        return 0.0;
    const ZRProgressBarParams& level = *m_lstProgress.back();
    const double local = level.steps != 0 ? double(position) / level.steps : 0.0;
    const double low = GMath::Interpolate(level.absoluteStart, level.absoluteEnd, level.rangeMin);
    const double high = GMath::Interpolate(level.absoluteStart, level.absoluteEnd, level.rangeMax);
    return GMath::Interpolate(low, high, local);
}

LRESULT ZRBaseFrameWnd::OnProgressBarCreate(WPARAM wParam, LPARAM)
{
    ZRProgressBarParams* record = Record(wParam);
    if (!m_bProgressEnabled || record == nullptr)
        return 0;
    if (record->cancelFlagAddress != nullptr)
        *record->cancelFlagAddress = &m_bProgressCanceled;
    if (m_lstProgress.empty())
    {
        m_lstProgress.push_back(std::make_unique<ZRProgressBarParams>(*record));
        CBCGPRibbonStatusBarPane* prompt = m_wndStatusBar.GetElement(0);
        m_strProgressPrompt = prompt != nullptr ? prompt->GetText() : "";
        // Without a status bar there is nothing to show the progress in.
        if (m_wndStatusBar.GetSafeHwnd() != nullptr &&
            m_wndStatusBar.FindByID(ID_STATUSBAR_PROGRESS) == nullptr)
        {
            auto* bar = new CBCGPRibbonProgressBar(ID_STATUSBAR_PROGRESS, kBarWidth, kBarHeight);
            bar->SetRange(0, 100);
            m_wndStatusBar.AddElement(bar, "");
        }
        m_bProgressCanceled = false;
        m_bProgressCancelable = record->flag1;
        m_bProgressAnyInput = record->flag2;
        RecalcProgressBar();
        return 0;
    }
    const ZRProgressBarParams& parent = *m_lstProgress.back();
    auto level = std::make_unique<ZRProgressBarParams>(*record);
    // The new level spans the next step of its parent.
    level->absoluteStart = GetProgressPos(parent.pos);
    level->absoluteEnd = GetProgressPos(parent.pos + 1);
    // A nested level can make the progress cancelable, never the other way.
    if (m_bProgressCancelable)
        level->flag1 = true;
    if (m_bProgressAnyInput)
        level->flag2 = true;
    // The outer text stays on display.
    if (!parent.text.IsEmpty())
        level->text = parent.text;
    const bool changed = parent.text != level->text || level->flag1 != m_bProgressCancelable ||
                         level->flag2 != m_bProgressAnyInput;
    m_bProgressCancelable = level->flag1;
    m_bProgressAnyInput = level->flag2;
    m_lstProgress.push_back(std::move(level));
    if (changed)
        RecalcProgressBar();
    return 0;
}

LRESULT ZRBaseFrameWnd::OnProgressBarSet(WPARAM wParam, LPARAM)
{
    const ZRProgressBarParams* record = Record(wParam);
    if (!m_bProgressEnabled || record == nullptr)
        return 0;
    if ((record->mask & ZRPB_CANCELFLAG) && record->cancelFlagAddress != nullptr)
        *record->cancelFlagAddress = &m_bProgressCanceled;
    if (!m_lstProgress.empty())
    {
        ZRProgressBarParams& top = *m_lstProgress.back();
        if (record->mask & ZRPB_TEXT)
        {
            if (m_lstProgress.size() == 1)
            {
                if (top.text != record->text)
                {
                    top.text = record->text;
                    RecalcProgressBar();
                }
            }
            else if (m_lstProgress[m_lstProgress.size() - 2]->text.IsEmpty())
            {
                // A nested level shows its own text only below a level without one.
                top.text = record->text;
                RecalcProgressBar();
            }
        }
        if ((record->mask & ZRPB_POS) && top.pos != record->pos)
            top.pos = record->pos;
        if ((record->mask & ZRPB_RANGE) &&
            (top.rangeMin != record->rangeMin || top.rangeMax != record->rangeMax))
        {
            top.rangeMin = record->rangeMin;
            top.rangeMax = record->rangeMax;
            top.pos = 0;
        }
        if ((record->mask & ZRPB_STEPS) && top.steps != record->steps)
        {
            top.steps = record->steps;
            top.pos = 0;
        }
    }
    if ((record->mask & ZRPB_TEXTSIZE) && m_strProgressWidth != record->text)
        m_strProgressWidth = record->text;
    if ((record->mask & ZRPB_EXPANDTEXTSIZE) &&
        m_strProgressWidth.GetLength() < record->text.GetLength())
        m_strProgressWidth = record->text;
    m_bProgressDirty = true;
    return 0;
}

LRESULT ZRBaseFrameWnd::OnProgressBarGet(WPARAM wParam, LPARAM)
{
    ZRProgressBarParams* record = Record(wParam);
    if (!m_bProgressEnabled || record == nullptr)
        return 0;
    if ((record->mask & ZRPB_CANCELFLAG) && record->cancelFlagAddress != nullptr)
        *record->cancelFlagAddress = &m_bProgressCanceled;
    if (m_lstProgress.empty())
        return 0;
    const ZRProgressBarParams& top = *m_lstProgress.back();
    if (record->mask & ZRPB_TEXT)
        record->text = top.text;
    if (record->mask & ZRPB_POS)
        record->pos = top.pos;
    if (record->mask & ZRPB_RANGE)
    {
        record->rangeMin = top.rangeMin;
        record->rangeMax = top.rangeMax;
    }
    if (record->mask & ZRPB_STEPS)
        record->steps = top.steps;
    return 0;
}

LRESULT ZRBaseFrameWnd::OnProgressBarStep(WPARAM wParam, LPARAM)
{
    if (!m_bProgressEnabled)
        return 0;
    if (m_bProgressDirty)
        RecalcProgressBar();
    auto* bar =
        dynamic_cast<CBCGPRibbonProgressBar*>(m_wndStatusBar.FindByID(ID_STATUSBAR_PROGRESS));
    if (bar == nullptr || m_lstProgress.empty())
        return 0;
    ZRProgressBarParams& top = *m_lstProgress.back();
    top.pos += int(static_cast<intptr_t>(wParam));
    // Whole percents only, so the bar is drawn at most a hundred times; the small allowance keeps
    // 29 steps of 100 from showing as 28 %.
    const int percent = int(GetProgressPos(top.pos) * 100.0 + 1e-9);
    if (percent != m_nProgressPercent)
    {
        bar->SetPos(percent, TRUE);
        m_nProgressPercent = percent;
    }
    if (m_bProgressCancelable && !m_bProgressCanceled &&
        zr::PeekProgressCancel(m_bProgressAnyInput ? zr::ProgressInputMode::AnyInput
                                                   : zr::ProgressInputMode::Escape))
        ProgressBarCanceled();
    return 0;
}

LRESULT ZRBaseFrameWnd::OnProgressBarDestroy(WPARAM, LPARAM)
{
    if (!m_bProgressEnabled || m_lstProgress.empty())
        return 0;
    m_lstProgress.pop_back();
    if (!m_lstProgress.empty())
    {
        const ZRProgressBarParams& top = *m_lstProgress.back();
        const bool changed = top.flag1 != m_bProgressCancelable ||
                             (!top.text.IsEmpty() && top.text != m_strProgressText);
        m_bProgressCancelable = top.flag1;
        if (changed)
            RecalcProgressBar();
        return 0;
    }
    m_wndStatusBar.RemoveElement(ID_STATUSBAR_PROGRESS);
    m_wndStatusBar.RemoveElement(ID_STATUSBAR_PROGRESS_CANCEL);
    if (CBCGPRibbonStatusBarPane* prompt = m_wndStatusBar.GetElement(0))
    {
        prompt->SetAlmostLargeText("");
        prompt->SetText(m_strProgressPrompt);
    }
    m_nProgressPercent = 0;
    m_bProgressCancelable = false;
    m_strProgressText.Empty();
    m_strProgressWidth.Empty();
    m_wndStatusBar.RecalcLayout();
    m_wndStatusBar.RedrawWindow(nullptr, nullptr, 0x105);
    return 0;
}

LRESULT ZRBaseFrameWnd::OnProgressBarCanReThrow(WPARAM wParam, LPARAM)
{
    auto* answer = reinterpret_cast<bool*>(wParam);
    if (!m_bProgressEnabled || answer == nullptr)
        return 0;
    *answer = false;
    for (std::size_t i = 0; i + 1 < m_lstProgress.size(); ++i)
    {
        if (m_lstProgress[i]->flag1)
            *answer = true;
    }
    return 0;
}

LRESULT ZRBaseFrameWnd::OnProgressBarEnable(WPARAM wParam, LPARAM)
{
    m_bProgressEnabled = wParam != 0;
    return 0;
}

LRESULT ZRBaseFrameWnd::OnProgressBarIsEnabled(WPARAM, LPARAM)
{
    return m_bProgressEnabled ? 1 : 0;
}

void ZRBaseFrameWnd::RecalcProgressBar()
{
    if (m_wndStatusBar.FindByID(ID_STATUSBAR_PROGRESS) == nullptr || m_lstProgress.empty())
        return;
    bool changed = false;
    const ZRProgressBarParams& top = *m_lstProgress.back();
    if (!top.text.IsEmpty() && top.text != m_strProgressText)
    {
        m_strProgressText = top.text;
        changed = true;
    }
    if (m_strProgressText.IsEmpty())
        return;
    if (m_strProgressWidth.IsEmpty())
        m_strProgressWidth = m_strProgressText;
    if (ZRSplashScreen* splash = SplashScreen())
    {
        if (changed)
            splash->SetMessage(ZRString(m_strProgressText));
    }
    else
    {
        if (CBCGPRibbonStatusBarPane* prompt = m_wndStatusBar.GetElement(0))
        {
            prompt->SetAlmostLargeText(m_strProgressWidth);
            prompt->SetText(m_strProgressText);
        }
        const bool hasButton = m_wndStatusBar.FindByID(ID_STATUSBAR_PROGRESS_CANCEL) != nullptr;
        if (m_bProgressCancelable && !hasButton)
            m_wndStatusBar.AddElement(
                new CBCGPRibbonButton(ID_STATUSBAR_PROGRESS_CANCEL, ZRString(kCancelText)), "");
        else if (!m_bProgressCancelable && hasButton)
            m_wndStatusBar.RemoveElement(ID_STATUSBAR_PROGRESS_CANCEL);
        m_wndStatusBar.RecalcLayout();
        m_wndStatusBar.RedrawWindow(nullptr, nullptr, 0x105);
    }
    m_bProgressDirty = false;
}

void ZRBaseFrameWnd::ProgressBarCanceled()
{
    m_bProgressCanceled = true;
    if (GetSafeHwnd() != nullptr && ::IsWindow(GetSafeHwnd()))
        SetForegroundWindow();
}

void ZRBaseFrameWnd::OnProgressCancel()
{
    // The button says Cancel: it cancels the running level, as Escape does.
    if (m_bProgressCancelable && !m_lstProgress.empty())
        ProgressBarCanceled();
}
