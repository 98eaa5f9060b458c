// OpenGL deletion lists: names are queued per kind in the order added, duplicates included.
#include "ZRGLGarbageCollector.h"

#include <gtest/gtest.h>

namespace
{

TEST(ZRGLGarbageCollectorTest, NamesAreQueuedPerKindInOrder)
{
    s_vTexturesToDelete.clear();
    s_vDisplaylistsToDelete.clear();
    ZRGLAddTextureToGarbageCollector(7);
    ZRGLAddListToGarbageCollector(3);
    ZRGLAddTextureToGarbageCollector(5);
    ZRGLAddTextureToGarbageCollector(7); // the same name twice is queued twice
    EXPECT_EQ((std::vector<unsigned int>{7, 5, 7}), s_vTexturesToDelete);
    EXPECT_EQ((std::vector<unsigned int>{3}), s_vDisplaylistsToDelete);

    // The display library drains a list by clearing it; later names start a new queue.
    s_vDisplaylistsToDelete.clear();
    ZRGLAddListToGarbageCollector(9);
    EXPECT_EQ((std::vector<unsigned int>{9}), s_vDisplaylistsToDelete);
    s_vTexturesToDelete.clear();
    s_vDisplaylistsToDelete.clear();
}

} // namespace
