// The element-mode menu of the outline tools (menu 2952) and its command ids.
#pragma once

#include "ZRUIMSExport.h"

class CMenu;

namespace zr
{

// The commands of the mode menu.
enum PolylineModeCommand : unsigned
{
    ID_POLYMODE_LINE = 33066,
    ID_POLYMODE_ANGLE_LINE = 33067,
    ID_POLYMODE_SPLINE = 33068,
    ID_POLYMODE_TANGENT_ARC = 33069,
    ID_POLYMODE_RADIUS_ARC = 33070,
    ID_POLYMODE_OFFSET_ARC = 33071,
    ID_POLYMODE_THREE_POINT_ARC = 33072,
    ID_POLYMODE_CENTRE_ARC = 33073,
    ID_POLYMODE_START_ANGLE_ARC = 33074,
    ID_POLYMODE_CONFIRM = 33075,
    ID_POLYMODE_CANCEL = 33076,
    ID_POLYMODE_UNDO = 33077,
    ID_POLYMODE_CIRCLE = 33078,
    ID_POLYMODE_PICK_FACE = 33257
};

// The position in the popup of the first mode: mode m sits at m + 2.
constexpr int kPolylineModeMenuFirstMode = 2;

// The command of an element mode (0 to 9), 0 for any other.
ZRUIMS_API unsigned PolylineModeCommandOf(int mode);
// The element mode of a mode command, -1 for any other.
ZRUIMS_API int PolylineModeOfCommand(unsigned command);

// The menu resource of the modes.
constexpr unsigned kPolylineModeMenuResource = 2952;

// Menu 2952 (res/MENU/2952.menu): one popup whose entries are confirm, a separator, the modes
// 0 to 9 in order (positions 2 to 11), a separator, undo, pick face, a separator and cancel.
// The menu is created anew; false when the resource cannot be read.
ZRUIMS_API bool LoadPolylineModeMenu(CMenu& menu);

} // namespace zr
