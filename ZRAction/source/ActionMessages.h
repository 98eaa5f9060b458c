// The plain messages of the tools: a string resource shown in a message box with OK.
#pragma once

#include "ZRActionExport.h"

namespace zr::action
{
// Shows the string resource in a plain message box (OK); nothing for the id -1.
ZRACTION_API void ShowStringMessage(unsigned int stringId);
} // namespace zr::action
