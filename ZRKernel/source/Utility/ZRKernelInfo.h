// Identification of the kernel library.
#pragma once

#include "ZRKernelExport.h"

namespace zr
{
// The version of the kernel, "major.minor.patch".
ZRKERNEL_API const char* KernelVersion();
} // namespace zr
