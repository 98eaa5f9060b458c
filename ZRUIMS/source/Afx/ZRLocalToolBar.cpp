// The local tool bar's command states from its owner.
#include "ZRLocalToolBar.h"

ZRLocalToolBar::ZRLocalToolBar() = default;

ZRLocalToolBar::~ZRLocalToolBar() = default;

void ZRLocalToolBar::OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHndler)
{
    UpdateButtons(m_pOwner != nullptr ? m_pOwner : GetParentWnd(), bDisableIfNoHndler);
}
