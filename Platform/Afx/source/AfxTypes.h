// The scalar types that the framework's interfaces are written in (shared with the Win32 layer).
#pragma once

#include "WinTypes.h"
