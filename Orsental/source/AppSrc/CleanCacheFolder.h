// CleanCacheFolder: removal of the cache folder's old files at start.
#pragma once

#include "ZRString.h"

#include <ctime>

// Deletes the plain files directly in the folder whose age in whole days (by their last
// change, the creation time being unknown to most Linux file systems) exceeds 10. Links,
// sub-folders and everything below them stay; a folder that is the root, the home folder or a
// link is left alone. Gives the number of files deleted.
int CleanCacheFolder(const ZRString& folder, std::time_t now);
