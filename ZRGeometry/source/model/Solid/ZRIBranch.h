// ZRIBranch, a node of a containment tree of loops: its siblings, children, parent and loop.
#pragma once

#include "ZRGeometryExport.h"

// A branch owns its children; destroying it unlinks it from its parent first.
class ZRGEOMETRY_API ZRIBranch
{
public:
    ZRIBranch() = default;
    // Appended as parent's last child; with adopt, parent's current children move below it
    // first.
    ZRIBranch(ZRIBranch* parent, void* data, bool adopt);
    ~ZRIBranch();
    ZRIBranch(const ZRIBranch&) = delete;
    ZRIBranch& operator=(const ZRIBranch&) = delete;

    void DelChildren();
    // Leaves the current parent and becomes target's last child.
    void Relink(ZRIBranch* target);
    // Moves every child, in order, to the end of target's children.
    void RelinkChildren(ZRIBranch* target);

    ZRIBranch* next = nullptr;
    ZRIBranch* prev = nullptr;
    ZRIBranch* firstChild = nullptr;
    ZRIBranch* lastChild = nullptr;
    int childCount = 0;
    ZRIBranch* parent = nullptr;
    void* data = nullptr;

private:
    void Unlink();
    void AppendTo(ZRIBranch* p);
};
