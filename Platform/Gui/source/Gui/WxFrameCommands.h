// The join of a frame's wx menu bar and tool bars to its command routing.
#pragma once

#include "GuiTypes.h"

class CFrameWnd;
class wxWindow;

namespace zr
{
// The first wx id of a frame's menu bar entries (wx takes menu ids below 0x7FFF only, so the
// entries are numbered and mapped back to their commands).
constexpr int kMenuBarBaseId = 0x6000;

// Binds the wx frame's menu and tool events: an entry of the frame's menu bar or a tool of a
// tool bar in the frame (its tool id is the command id) reaches the frame as WM_COMMAND when
// chosen; wx's update-UI events of the same items enter the frame's routing as command-state
// queries, so an item shows its update handler's state, or is disabled when no target
// handles its command. Events of other windows (dialog controls, popup menus) pass by.
PLATFORM_GUI_API void BindFrameCommands(CFrameWnd* frame, wxWindow* window);
} // namespace zr
