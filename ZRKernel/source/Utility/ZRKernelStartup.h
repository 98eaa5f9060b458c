// The kernel's ordered start-up and shut-down of its global values, and the image library's hooks.
#pragma once

// When the library loads, one start-up object (ZRKernelStartup.cpp) sets the kernel's global
// values that need work at run time, in a fixed order, before any other static initialiser of
// the library and before any library that links against it runs its own. Every other global of
// the kernel is constant data. When the library unloads, the start-up releases what it set in
// the reverse order, ending the image library last.
namespace zr
{
// Starts the image library; called once by the start-up after the kernel's globals are set.
void StartImageLibrary();
// Ends the image library if StartImageLibrary started it; the last step at unload.
void EndImageLibrary();
} // namespace zr
