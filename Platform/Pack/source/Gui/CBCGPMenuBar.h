// CBCGPMenuBar: the UI pack's menu bar, here only its rule of hiding rarely used commands.
#pragma once

#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <vector>

// Menus of the pack may show only the basic commands and the ones used lately, until the user
// asks for all. The basic commands are set by the application; with none set every command
// counts as basic. Menus here keep no record of use, so every command that is not basic counts
// as rarely used.
class PLATFORM_PACK_API CBCGPMenuBar
{
public:
    // Whether menus show every command (FALSE until set: rarely used ones are hidden).
    static void SetShowAllCommands(BOOL bShowAllCommands = TRUE);
    static BOOL GetShowAllCommands();
    static void SetBasicCommands(const std::vector<UINT>& commands);
    static void AddBasicCommand(UINT uiCmd);
    static BOOL IsBasicCommand(UINT uiCmd);
    // TRUE for a command that a menu hides while it does not show all commands.
    static BOOL IsCommandRarelyUsed(UINT uiCmd);
};
