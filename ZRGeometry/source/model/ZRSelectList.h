// ZRSelectList, a selection of objects, edges and faces as a list of selection nodes, with the
// operations commands run on a whole selection: permission, edit announcements, undo record,
// deletion, conversion into plain objects and the reduction to the object drawn on top.
#pragma once

#include "CArray.h"
#include "ZREditInfo.h"
#include "ZRGeometryExport.h"
#include "ZRNodeList.h"
#include "ZRSelectionChangeNotifier.h"

class ZRBaseEdge;
class ZRBaseFace;
class ZRObject;
class ZRSelectNode;

typedef CArray<ZRObject*, ZRObject*> ZRObjectArray;

// Nodes stay in the order they were added; an object may be listed more than once (callers
// ask Find, FindMatch or Count first). Copies, assignments, Append of a list and merging
// share node pointers between lists: every list that holds a node counts as one holder, and
// the node is deleted when the last holder deletes it (Clear(true), Remove(object, true),
// DeleteList, the destructor ...). Unlinking without deleting (Clear(false), Remove(object,
// false), Erase) leaves a node that no list holds any more to the caller.
class ZRGEOMETRY_API ZRSelectList : public ZRNodeList
{
public:
    // A list and a position in it: a ring through the end position, where * gives null. Two
    // iterators compare what * gives them.
    class ZRGEOMETRY_API SelnodeIterator
    {
    public:
        SelnodeIterator() = default;
        // At the first node.
        explicit SelnodeIterator(ZRSelectList* list);
        ZRSelectNode* operator*() const;
        // No end test.
        ZRSelectNode* operator->() const;
        SelnodeIterator& operator++();
        SelnodeIterator operator++(int);
        SelnodeIterator& operator--();
        SelnodeIterator operator--(int);
        bool operator==(const SelnodeIterator& other) const { return **this == *other; }
        bool operator!=(const SelnodeIterator& other) const { return !(*this == other); }
        bool operator==(const ZRSelectNode* node) const { return **this == node; }
        bool operator!=(const ZRSelectNode* node) const { return !(*this == node); }

    private:
        friend class ZRSelectList;
        ZRSelectList* m_pList = nullptr;
        ZRNodeList::iterator m_pos;
    };

    // The same walk giving the nodes' objects.
    class ZRGEOMETRY_API ObjectIterator
    {
    public:
        ObjectIterator() = default;
        explicit ObjectIterator(ZRSelectList* list) : m_nodes(list) {}
        ZRObject* operator*() const;
        ZRObject* operator->() const;
        ObjectIterator& operator++();
        ObjectIterator operator++(int);
        ObjectIterator& operator--();
        ObjectIterator operator--(int);
        bool operator==(const ObjectIterator& other) const { return **this == *other; }
        bool operator!=(const ObjectIterator& other) const { return !(*this == other); }
        bool operator==(const ZRObject* object) const { return **this == object; }
        bool operator!=(const ZRObject* object) const { return !(*this == object); }

    private:
        SelnodeIterator m_nodes;
    };

    ZRSelectList() = default;
    // Shares the other list's nodes; no notifier.
    ZRSelectList(const ZRSelectList& other);
    // Lets go of the own nodes, then shares the other's (this list's notifier hears of it).
    ZRSelectList& operator=(const ZRSelectList& other);
    ~ZRSelectList() override;

    void SetSelectionChangedNotifier(ZRSelectionChangeNotifier* notifier)
    {
        m_pNotifier = notifier;
    }

    // The nodes' counts summed: 1 for a whole object, the edges or faces of the others.
    int Count() const;
    // The first node of the object.
    bool Find(ZRObject* object, ZRSelectNode** out) const;
    // The same from the iterator's position on; the iterator is left on the node found.
    bool Find(ZRObject* object, SelnodeIterator& it, ZRSelectNode** out);
    // 1 the object is listed, 2 a descendant of it, 3 an ancestor of it, 0 none; the first
    // node that matches decides; out receives the listed object.
    ZRSEL_MATCH FindMatch(ZRObject* object, ZRObject** out) const;
    ZRSEL_MATCH FindMatch(ZRSelectNode* node) const;

    // Appends a whole-object node.
    void Insert(ZRObject* object);
    void Insert(ZRObject** objects, int count);
    // Without merge this list becomes the other; with merge each of its nodes is merged: new
    // objects are appended, edges and faces are toggled, a whole object picked again is
    // deselected.
    virtual void Insert(ZRSelectList& other, bool merge);
    // No effect.
    void Insert(ZRObject* object, ZRBaseEdge* edge);
    void Insert(ZRObject* object, ZRBaseFace* face);
    // The first node of the object is unlinked (deleted with deleteNode).
    void Remove(ZRObject* object, bool deleteNode);

    void Clear(bool deleteNodes) override;
    void Append(ZRBaseNode* node) override;
    void Append(const ZRNodeList& other) override;
    void Erase(const ZRNodeList::Iterator& position) override;
    void Remove(ZRBaseNode* node) override;

    SelnodeIterator EnumNodes() { return SelnodeIterator(this); }
    ObjectIterator EnumObjects() { return ObjectIterator(this); }
    // The objects in list order, up to the first node without object.
    void GetObjectArray(ZRObjectArray& objects) const;

    // Each listed object's SaveState with the same arguments.
    void SaveState(ZRUndoAction action, bool newState, const char* label,
                   const char* command) const;
    // PreEdit, PreNotifyParent and PreNotifyChild of each object until one refuses.
    bool PreEdit(ZREditInfo& info, bool record) const;
    bool PreNotify(ZREditInfo& info) const;
    bool PostNotify(ZREditInfo& info) const;
    // Deletes the listed objects that agree (a group all of whose real children are listed
    // goes as a whole); the list ends empty.
    void DeleteList(ZROperations operation);
    // Turns the objects (and descendants) that ask for it before `command` into plain objects;
    // unsigned -1 stands for every object.
    void MakeDumbIf(unsigned command);
    // False when a listed object or one of its descendants refuses the command.
    bool IsOperationEnabled(unsigned command);
    // Keeps only the node whose object is drawn on top (largest summed polygon offset).
    void FilterPolygonOffset();

    // The selection node of a list entry, or null.
    static ZRSelectNode* AsSelectNode(ZRBaseNode* node);
    static ZRObject* ObjectOf(const ZRBaseNode* node);

private:
    void Notify();
    // This list becomes a holder of the node.
    static void Hold(ZRBaseNode* node);
    // This list lets go of the node; with deleteIt the last holder deletes it.
    static void Drop(ZRBaseNode* node, bool deleteIt);
    // Unlinks the node (one entry) and lets go of it.
    void Unlink(ZRBaseNode* node, bool deleteIt);
    // The group test of DeleteList.
    bool Qualifies(ZRObject* parent);
    void UnlinkNodesOf(ZRObject* object);

    ZRSelectionChangeNotifier* m_pNotifier = nullptr;
};

// Deletes the object, taking it out of its model's selection first when it is listed there.
ZRGEOMETRY_API void CfxDeleteZRObject(ZRObject* object);
