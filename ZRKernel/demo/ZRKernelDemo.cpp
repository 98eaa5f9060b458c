// Demonstration program of the kernel: prints its version.
#include "ZRKernelInfo.h"

#include <cstdio>

int main()
{
    std::printf("ZRKernel %s\n", zr::KernelVersion());
    return 0;
}
