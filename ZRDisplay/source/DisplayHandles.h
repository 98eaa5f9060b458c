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
    // Forgets the address's name and its identifier block (nothing when it has none).
    static void Release(const void* address);
    // The first of count consecutive 24-bit identifiers (colour picking and hidden-line
    // segments) reserved for the address: never 0, below 2^24 and held by no other name or
    // block. The address keeps its block while it asks for no more than it holds; a larger
    // count moves it. 0 for a null address or when no such run is free.
    static unsigned AcquireIdBlock(const void* address, unsigned count);
    // Forgets the names of every address in [begin, end): the elements of a freed array.
    static void ReleaseRange(const void* begin, const void* end);
    // Number of names in use.
    static size_t Count();
};

} // namespace zrdisplay
