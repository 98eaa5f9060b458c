// ZRUndoState: the nodes of one command's changes and the texts it was opened with.
#include "ZRUndoState.h"

#include "ZRUndoNode.h"

#include <algorithm>

ZRUndoState::~ZRUndoState()
{
    Clear();
}

void ZRUndoState::SetTexts(const char* operation, const char* command)
{
    m_strOperation = operation ? operation : "";
    m_strCommand = command ? command : "";
}

ZRUndoNode* ZRUndoState::Find(const ZRObject* object) const
{
    for (ZRUndoNode* node : m_nodes)
        if (node->Object() == object)
            return node;
    return nullptr;
}

void ZRUndoState::AddHead(ZRUndoNode* node)
{
    if (node)
        m_nodes.push_front(node);
}

void ZRUndoState::RemoveNode(ZRUndoNode* node)
{
    auto it = std::find(m_nodes.begin(), m_nodes.end(), node);
    if (it == m_nodes.end())
        return;
    m_nodes.erase(it);
    delete node;
}

void ZRUndoState::Clear()
{
    // Taken out first: freeing a node may delete entities, never touch this list.
    NodeList nodes;
    nodes.swap(m_nodes);
    for (ZRUndoNode* node : nodes)
        delete node;
    m_strOperation.Empty();
    m_strCommand.Empty();
}
