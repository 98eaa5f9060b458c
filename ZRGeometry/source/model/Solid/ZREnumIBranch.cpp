// The depth-first walk over a containment tree.
#include "ZREnumIBranch.h"

#include "ZRException.h"
#include "ZRITree.h"

ZREnumIBranch::ZREnumIBranch(ZRITree* tree)
{
    Initialize(tree ? tree->root : nullptr);
}

void ZREnumIBranch::Initialize(ZRIBranch* start)
{
    m_current = start;
    m_level = 0;
    m_skipChildren = m_skipSiblings = false;
    // The sentinel: popping it ends the walk.
    m_stack[0] = {nullptr, 0};
    m_height = 1;
}

void ZREnumIBranch::StackPush(ZRIBranch* b, short level)
{
    if (m_height >= StackSize)
    {
        CTX_INTERNAL.Signal("ZREnumIBranch::StackPush - Stack overflow.");
        return;
    }
    m_stack[m_height++] = {b, level};
}

ZRIBranch* ZREnumIBranch::StackPop()
{
    if (m_height == 0)
    {
        CTX_INTERNAL.Signal("ZREnumIBranch::StackPop - Stack underflow.");
        return nullptr;
    }
    const Entry& e = m_stack[--m_height];
    m_level = e.level;
    return e.branch;
}

bool ZREnumIBranch::Enumerate(ZRIBranch** out)
{
    if (!m_current)
        return false;
    ZRIBranch* sibling = m_skipSiblings ? nullptr : m_current->next;
    m_skipSiblings = false;
    ZRIBranch* next;
    if (m_skipChildren)
    {
        m_skipChildren = false;
        next = sibling ? sibling : StackPop();
    }
    else if (m_current->firstChild)
    {
        if (sibling)
            StackPush(sibling, m_level);
        ++m_level;
        next = m_current->firstChild;
    }
    else
        next = sibling ? sibling : StackPop();
    m_current = next;
    if (!next)
        return false;
    *out = next;
    return true;
}
