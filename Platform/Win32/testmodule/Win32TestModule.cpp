// A library that the module tests load by name; its file name is spelt in mixed case on purpose.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) intptr_t Win32TestModuleAnswer()
{
    return 42;
}
