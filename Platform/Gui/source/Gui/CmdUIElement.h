// zr::CmdUIElement: an element of a frame whose items show the state of commands.
#pragma once

#include "CCmdTarget.h"

namespace zr
{
// A bar, ribbon or pane with command items. A frame's idle pass asks every element it knows
// (CFrameWnd::AddCmdUIElement) to bring its items up to date through the frame's routing,
// usually one CCmdUI per item and CCmdUI::DoUpdate(target, bDisableIfNoHndler).
class CmdUIElement
{
public:
    virtual ~CmdUIElement() = default;
    virtual void UpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) = 0;
};
} // namespace zr
