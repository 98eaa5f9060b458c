// The pack's rule of which menu commands are shown while rarely used ones are hidden.
#include "CBCGPMenuBar.h"

#include <algorithm>

namespace
{
BOOL g_bShowAllCommands = FALSE;

std::vector<UINT>& BasicCommands()
{
    static std::vector<UINT> commands;
    return commands;
}
} // namespace

void CBCGPMenuBar::SetShowAllCommands(BOOL bShowAllCommands)
{
    g_bShowAllCommands = bShowAllCommands;
}

BOOL CBCGPMenuBar::GetShowAllCommands()
{
    return g_bShowAllCommands;
}

void CBCGPMenuBar::SetBasicCommands(const std::vector<UINT>& commands)
{
    BasicCommands() = commands;
}

void CBCGPMenuBar::AddBasicCommand(UINT uiCmd)
{
    if (!IsBasicCommand(uiCmd) || BasicCommands().empty())
        BasicCommands().push_back(uiCmd);
}

BOOL CBCGPMenuBar::IsBasicCommand(UINT uiCmd)
{
    const std::vector<UINT>& commands = BasicCommands();
    return commands.empty() || std::find(commands.begin(), commands.end(), uiCmd) != commands.end();
}

BOOL CBCGPMenuBar::IsCommandRarelyUsed(UINT uiCmd)
{
    return !IsBasicCommand(uiCmd);
}
