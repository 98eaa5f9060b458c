// The process-wide lists of OpenGL texture and display-list names waiting to be deleted.
#include "ZRGLGarbageCollector.h"

// Constant-initialised: the lists exist before any code of any library runs.
constinit std::vector<unsigned int> s_vTexturesToDelete;
constinit std::vector<unsigned int> s_vDisplaylistsToDelete;

void ZRGLAddTextureToGarbageCollector(unsigned int texture)
{
    s_vTexturesToDelete.push_back(texture);
}

void ZRGLAddListToGarbageCollector(unsigned int displayList)
{
    s_vDisplaylistsToDelete.push_back(displayList);
}
