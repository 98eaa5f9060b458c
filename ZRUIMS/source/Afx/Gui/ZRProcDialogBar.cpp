// The tools' dialog bars.
#include "ZRProcDialogBar.h"

#include "CFrameWnd.h"
#include "ZRProcControlBase.h"

BEGIN_MESSAGE_MAP(ZRProcDialogBar, CBCGPDialogBar)
ON_COMMAND_RANGE(0, 0xFFFF, &ZRProcDialogBar::OnCommandRange)
END_MESSAGE_MAP()

ZRProcDialogBar::ZRProcDialogBar() = default;

ZRProcDialogBar::~ZRProcDialogBar() = default;

void ZRProcDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    // Controls without a handler in the frame stay enabled.
    UpdateDialogControls(pTarget, FALSE);
}

BOOL ZRProcDialogBar::OnShowControlBarMenu(CPoint)
{
    return TRUE;
}

void ZRProcDialogBar::OnCommandRange(UINT id)
{
    if (auto* control = dynamic_cast<ZRProcControlBase*>(GetDlgItem(int(id))))
        control->Return();
}
