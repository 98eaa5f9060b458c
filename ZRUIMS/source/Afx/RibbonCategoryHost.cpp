// The ribbon interface of main windows: its key function.
#include "RibbonCategoryHost.h"

zr::RibbonCategoryHost::~RibbonCategoryHost() = default;
