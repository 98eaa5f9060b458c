// The process-wide lists of OpenGL texture and display-list names waiting to be deleted.
//
// OpenGL objects can be deleted only while a rendering context is current, but they are given
// up anywhere. Any library queues a name here; the display library deletes the queued objects
// and empties both lists whenever it makes a view's context current. The kernel itself makes
// no OpenGL call. The lists have no lock: they are filled and drained on the user-interface
// thread.
#pragma once

#include "ZRKernelExport.h"

#include <vector>

// Texture names in the order they were added; duplicates are kept.
ZRKERNEL_API extern std::vector<unsigned int> s_vTexturesToDelete;
// Display-list names in the order they were added; duplicates are kept.
ZRKERNEL_API extern std::vector<unsigned int> s_vDisplaylistsToDelete;

ZRKERNEL_API void ZRGLAddTextureToGarbageCollector(unsigned int texture);
ZRKERNEL_API void ZRGLAddListToGarbageCollector(unsigned int displayList);
