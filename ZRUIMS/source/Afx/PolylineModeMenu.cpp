// The element-mode menu of the outline tools.
#include "PolylineModeMenu.h"

#include "CMenu.h"

#include <iterator>

namespace zr
{

namespace
{
constexpr unsigned kModeCommands[] = {ID_POLYMODE_LINE,
                                      ID_POLYMODE_ANGLE_LINE,
                                      ID_POLYMODE_SPLINE,
                                      ID_POLYMODE_TANGENT_ARC,
                                      ID_POLYMODE_RADIUS_ARC,
                                      ID_POLYMODE_OFFSET_ARC,
                                      ID_POLYMODE_THREE_POINT_ARC,
                                      ID_POLYMODE_CENTRE_ARC,
                                      ID_POLYMODE_START_ANGLE_ARC,
                                      ID_POLYMODE_CIRCLE};
} // namespace

unsigned PolylineModeCommandOf(int mode)
{
    return mode >= 0 && mode < int(std::size(kModeCommands)) ? kModeCommands[mode] : 0;
}

int PolylineModeOfCommand(unsigned command)
{
    for (int mode = 0; mode < int(std::size(kModeCommands)); ++mode)
        if (kModeCommands[mode] == command)
            return mode;
    return -1;
}

bool LoadPolylineModeMenu(CMenu& menu)
{
    return menu.LoadMenu(kPolylineModeMenuResource) != FALSE;
}

} // namespace zr
