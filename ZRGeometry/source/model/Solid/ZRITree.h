// ZRITree, a containment tree of loops owning its root branch.
#pragma once

#include "ZRIBranch.h"

class ZRGEOMETRY_API ZRITree
{
public:
    ZRITree() : root(new ZRIBranch) {}
    ~ZRITree() { delete root; }
    ZRITree(const ZRITree&) = delete;
    ZRITree& operator=(const ZRITree&) = delete;

    ZRIBranch* root;
};
