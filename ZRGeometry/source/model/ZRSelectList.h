// ZRSelectList, the selection of a model as a list of select nodes, in the least form the
// model and its iterators need: nodes that name an object.
#pragma once

#include "ZRGeometryExport.h"

#include <list>

class ZRObject;

// One selected object.
class ZRGEOMETRY_API ZRSelectNode
{
public:
    explicit ZRSelectNode(ZRObject* object) : m_pObject(object) {}
    virtual ~ZRSelectNode();
    ZRObject* GetObject() const { return m_pObject; }

private:
    ZRObject* m_pObject;
};

// The selection node of a whole object.
class ZRGEOMETRY_API ZRObjectSelectNode : public ZRSelectNode
{
public:
    using ZRSelectNode::ZRSelectNode;
};

class ZRGEOMETRY_API ZRSelectList
{
public:
    typedef std::list<ZRSelectNode*> NodeList;

    ZRSelectList() = default;
    ~ZRSelectList();
    ZRSelectList(const ZRSelectList&) = delete;
    ZRSelectList& operator=(const ZRSelectList&) = delete;

    // Takes the node over.
    void Append(ZRSelectNode* node);
    // Empties the list; with `deleteNodes` the nodes are deleted.
    void Clear(bool deleteNodes);
    const NodeList& Nodes() const { return m_nodes; }
    bool IsEmpty() const { return m_nodes.empty(); }

private:
    NodeList m_nodes;
};
