// Identification of the kernel library.
#include "ZRKernelInfo.h"

#include "ZRBuildVersion.h"

namespace zr
{
const char* KernelVersion()
{
    return ZR_VERSION_TEXT;
}
} // namespace zr
