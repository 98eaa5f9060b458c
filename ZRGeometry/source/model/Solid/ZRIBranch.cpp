// Containment-tree branches: linking, unlinking and ownership of children.
#include "ZRIBranch.h"

ZRIBranch::ZRIBranch(ZRIBranch* p, void* d, bool adopt) : data(d)
{
    if (!p)
        return;
    if (adopt)
        p->RelinkChildren(this);
    AppendTo(p);
}

ZRIBranch::~ZRIBranch()
{
    Unlink();
    DelChildren();
}

void ZRIBranch::DelChildren()
{
    while (firstChild)
        delete firstChild;
}

void ZRIBranch::Unlink()
{
    if (!parent)
        return;
    if (prev)
        prev->next = next;
    else
        parent->firstChild = next;
    if (next)
        next->prev = prev;
    else
        parent->lastChild = prev;
    --parent->childCount;
    parent = nullptr;
    next = prev = nullptr;
}

void ZRIBranch::AppendTo(ZRIBranch* p)
{
    parent = p;
    prev = p->lastChild;
    next = nullptr;
    if (prev)
        prev->next = this;
    else
        p->firstChild = this;
    p->lastChild = this;
    ++p->childCount;
}

void ZRIBranch::Relink(ZRIBranch* target)
{
    Unlink();
    AppendTo(target);
}

void ZRIBranch::RelinkChildren(ZRIBranch* target)
{
    while (ZRIBranch* c = firstChild)
        c->Relink(target);
}
