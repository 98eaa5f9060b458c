// The display library's table of 32-bit names for addresses: GL selection names and other
// 32-bit fields that identify a vertex, an edge, a face or a node.
#pragma once

#include "ZRDisplayExport.h"

#include <cstddef>

namespace zrdisplay
{

// Names are never 0; an address keeps its name until it is released. The table has no lock:
// it is used on the drawing thread.
class ZRDISPLAY_API DisplayHandles
{
public:
    // The name of the address, made at its first use; 0 for null.
    static unsigned Acquire(const void* address);
    // The address of a name, or null for a name that is not in use.
    static void* Resolve(unsigned name);
    // Forgets the address's name (nothing when it has none).
    static void Release(const void* address);
    // Forgets the names of every address in [begin, end): the elements of a freed array.
    static void ReleaseRange(const void* begin, const void* end);
    // Number of names in use.
    static size_t Count();
};

} // namespace zrdisplay
