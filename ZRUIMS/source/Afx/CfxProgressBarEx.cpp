// CfxProgressBarEx: the simple progress bar in the places of the main frame's status bar.
#include "CfxProgressBarEx.h"

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonProgressBar.h"
#include "CWinThread.h"
#include "ZRBaseFrameWnd.h"
#include "ZRProgressInput.h"
#include "ZRString.h"

namespace
{
constexpr UINT kLabelPane = 32941;
constexpr UINT kBarElement = 32942;
constexpr UINT kCancelButton = 32943;
constexpr UINT kCancelText = 3419;

struct SimpleBar
{
    bool exists = false;
    bool cancelEnabled = false;
    bool cancelled = false;
    CCmdTarget* target = nullptr;
};
SimpleBar g_bar;

ZRBaseFrameWnd* MainFrame()
{
    return dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd());
}

CBCGPRibbonProgressBar* BarElement(ZRBaseFrameWnd* frame)
{
    return frame != nullptr
               ? dynamic_cast<CBCGPRibbonProgressBar*>(frame->GetStatusBar().FindByID(kBarElement))
               : nullptr;
}

void Redraw(CBCGPRibbonStatusBar& bar)
{
    bar.RecalcLayout();
    bar.RedrawWindow(nullptr, nullptr, 0x105);
}
} // namespace

bool CfxProgressBarExCreate(UINT labelId, int maximum, bool withCancel, CCmdTarget* target)
{
    if (g_bar.exists)
        return false;
    ZRBaseFrameWnd* frame = MainFrame();
    if (frame == nullptr)
        return false;
    CBCGPRibbonStatusBar& bar = frame->GetStatusBar();
    if (bar.FindByID(kLabelPane) == nullptr || bar.FindByID(kBarElement) == nullptr ||
        bar.FindByID(kCancelButton) == nullptr)
        return false;
    const ZRString label(labelId);
    bar.ReplaceElementByID(kLabelPane,
                           new CBCGPRibbonStatusBarPane(kLabelPane, label, TRUE, nullptr, label));
    auto* progress = new CBCGPRibbonProgressBar(kBarElement, 300, 22);
    progress->SetRange(0, maximum);
    bar.ReplaceElementByID(kBarElement, progress);
    if (withCancel)
        bar.ReplaceElementByID(kCancelButton,
                               new CBCGPRibbonButton(kCancelButton, ZRString(kCancelText)));
    g_bar.cancelEnabled = withCancel;
    g_bar.cancelled = false;
    Redraw(bar);
    if (target != nullptr)
    {
        frame->AddCmdTarget(target);
        g_bar.target = target;
    }
    g_bar.exists = true;
    return true;
}

void CfxProgressBarExSetRange(int maximum)
{
    if (CBCGPRibbonProgressBar* progress = BarElement(MainFrame()))
        progress->SetRange(0, maximum);
}

void CfxProgressBarExSetPos(int position)
{
    if (CBCGPRibbonProgressBar* progress = BarElement(MainFrame()))
        progress->SetPos(position, TRUE);
}

int CfxProgressBarExGetPos()
{
    const CBCGPRibbonProgressBar* progress = BarElement(MainFrame());
    return progress != nullptr ? progress->GetPos() : -1;
}

void CfxProgressBarExStep(int count)
{
    CBCGPRibbonProgressBar* progress = BarElement(MainFrame());
    if (progress != nullptr && count != 0)
        progress->SetPos(progress->GetPos() + count, TRUE);
    if (g_bar.cancelEnabled && !g_bar.cancelled &&
        zr::PeekProgressCancel(zr::ProgressInputMode::Escape))
        g_bar.cancelled = true;
}

void CfxProgressBarExSetTextLabels(UINT labelId, UINT buttonId)
{
    ZRBaseFrameWnd* frame = MainFrame();
    if (frame == nullptr)
        return;
    CBCGPRibbonStatusBar& bar = frame->GetStatusBar();
    CBCGPRibbonStatusBarPane* label = bar.FindByID(kLabelPane);
    auto* button = dynamic_cast<CBCGPRibbonButton*>(bar.FindByID(kCancelButton));
    if (label != nullptr && button != nullptr)
    {
        label->SetText(ZRString(labelId));
        button->SetText(ZRString(buttonId));
    }
    Redraw(bar);
}

bool CfxProgressBarExIsCanceled()
{
    return g_bar.cancelled;
}

bool CfxProgressBarExExists()
{
    return g_bar.exists;
}

void CfxProgressBarExRemove()
{
    if (ZRBaseFrameWnd* frame = MainFrame())
    {
        if (g_bar.target != nullptr)
            frame->RemoveCmdTarget(g_bar.target);
        CBCGPRibbonStatusBar& bar = frame->GetStatusBar();
        for (const UINT id : {kLabelPane, kBarElement, kCancelButton})
        {
            if (bar.FindByID(id) != nullptr)
                bar.ReplaceElementByID(id, new CBCGPRibbonStatusBarPane(id, "", TRUE));
        }
        Redraw(bar);
    }
    g_bar.target = nullptr;
    g_bar.exists = false;
}

namespace zr
{
bool StatusBarProgressHost::Create(UINT labelId, int maximum, bool withCancel, CCmdTarget* target)
{
    return CfxProgressBarExCreate(labelId, maximum, withCancel, target);
}

void StatusBarProgressHost::SetPos(int position)
{
    CfxProgressBarExSetPos(position);
}

void StatusBarProgressHost::Remove()
{
    CfxProgressBarExRemove();
}
} // namespace zr
