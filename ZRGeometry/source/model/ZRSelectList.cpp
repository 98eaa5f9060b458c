// ZRSelectList: the list of select nodes.
#include "ZRSelectList.h"

ZRSelectNode::~ZRSelectNode() = default;

ZRSelectList::~ZRSelectList()
{
    Clear(true);
}

void ZRSelectList::Append(ZRSelectNode* node)
{
    if (node)
        m_nodes.push_back(node);
}

void ZRSelectList::Clear(bool deleteNodes)
{
    if (deleteNodes)
        for (ZRSelectNode* node : m_nodes)
            delete node;
    m_nodes.clear();
}
