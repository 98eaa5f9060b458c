// ZRUndoState, the changes one command recorded, newest first, under the command's operation
// name.
#pragma once

#include "ZRGeometryExport.h"
#include "ZRString.h"

#include <list>

class ZRObject;
class ZRUndoNode;

// The state owns its nodes; clearing or destroying it frees them (and their holds).
class ZRGEOMETRY_API ZRUndoState
{
public:
    typedef std::list<ZRUndoNode*> NodeList;

    ZRUndoState() = default;
    ~ZRUndoState();
    ZRUndoState(const ZRUndoState&) = delete;
    ZRUndoState& operator=(const ZRUndoState&) = delete;

    // The name the command opened the state with ("ZROperationMove"): the key of its label.
    const ZRString& Operation() const { return m_strOperation; }
    const ZRString& Command() const { return m_strCommand; }
    // A null text becomes empty.
    void SetTexts(const char* operation, const char* command);

    bool IsEmpty() const { return m_nodes.empty(); }
    int GetCount() const { return int(m_nodes.size()); }
    // Head to tail: the newest change first.
    const NodeList& Nodes() const { return m_nodes; }
    // The node of that object, or null.
    ZRUndoNode* Find(const ZRObject* object) const;
    // Takes the node over, at the head.
    void AddHead(ZRUndoNode* node);
    // Frees the node.
    void RemoveNode(ZRUndoNode* node);
    // Frees every node and empties both texts.
    void Clear();

private:
    NodeList m_nodes;
    ZRString m_strOperation;
    ZRString m_strCommand;
};
