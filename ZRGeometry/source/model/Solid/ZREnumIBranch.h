// ZREnumIBranch, the depth-first walk over a containment tree with nest levels.
#pragma once

#include "ZRGeometryExport.h"

class ZRIBranch;
class ZRITree;

// Children come before siblings; the start branch itself is not reported, its first child
// comes at level 1. At most 20 pending siblings are held; one more signals CTX_INTERNAL.
class ZRGEOMETRY_API ZREnumIBranch
{
public:
    ZREnumIBranch() { Initialize(nullptr); }
    explicit ZREnumIBranch(ZRITree* tree);
    explicit ZREnumIBranch(ZRIBranch* start) { Initialize(start); }

    void Initialize(ZRIBranch* start);
    bool Enumerate(ZRIBranch** out);
    short QueryNestLevel() const { return m_level; }
    void SkipChildren() { m_skipChildren = true; }
    void SkipSiblings() { m_skipSiblings = true; }

private:
    static constexpr int StackSize = 20;
    struct Entry
    {
        ZRIBranch* branch;
        short level;
    };
    void StackPush(ZRIBranch* b, short level);
    ZRIBranch* StackPop();

    ZRIBranch* m_current = nullptr;
    Entry m_stack[StackSize];
    int m_height = 0;
    short m_level = 0;
    bool m_skipChildren = false;
    bool m_skipSiblings = false;
};
