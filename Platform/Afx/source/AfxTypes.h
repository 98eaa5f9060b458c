// The scalar types that the framework's interfaces are written in (shared with the Win32 layer).
#pragma once

#include "WinTypes.h"

// A place in a framework list (the document's views): opaque, null past the end.
typedef struct __POSITION* POSITION;
