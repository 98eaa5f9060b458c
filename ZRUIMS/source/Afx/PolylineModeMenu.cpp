// The element-mode menu of the outline tools.
#include "PolylineModeMenu.h"

#include "CMenu.h"
#include "CString.h"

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

// The short name of the command's string: the part after its line feed (the whole text when
// it has none).
CString PolylineMenuText(unsigned command)
{
    CString text;
    text.LoadString(command);
    const int lineFeed = text.Find('\n');
    return lineFeed < 0 ? text : text.Mid(lineFeed + 1);
}

bool PolylineMenuAppend(CMenu& popup, unsigned command)
{
    return popup.AppendMenu(MF_STRING, command, PolylineMenuText(command)) != FALSE;
}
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
    menu.DestroyMenu();
    CMenu popup;
    if (!menu.CreateMenu() || !popup.CreatePopupMenu())
        return false;
    bool ok = PolylineMenuAppend(popup, ID_POLYMODE_CONFIRM);
    ok = ok && popup.AppendMenu(MF_SEPARATOR);
    for (unsigned command : kModeCommands)
        ok = ok && PolylineMenuAppend(popup, command);
    ok = ok && popup.AppendMenu(MF_SEPARATOR);
    ok = ok && PolylineMenuAppend(popup, ID_POLYMODE_UNDO);
    ok = ok && PolylineMenuAppend(popup, ID_POLYMODE_PICK_FACE);
    ok = ok && popup.AppendMenu(MF_SEPARATOR);
    ok = ok && PolylineMenuAppend(popup, ID_POLYMODE_CANCEL);
    return ok && menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), "");
}

} // namespace zr
