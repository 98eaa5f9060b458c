// The rules by which the selection tools turn the hits of a pick into selection nodes: the
// object reduction by selection type, the rectangle test and the object, edge and face rules.
#pragma once

#include "ZRActionExport.h"
#include "ZRPoint2D.h"

#include <unordered_map>
#include <unordered_set>

class ZRBaseEdge;
class ZRBaseFace;
class ZRBaseNode;
class ZRObject;
class ZRSelectList;
class ZRSelectNode;
class ZRViewInfo;

namespace zr::action
{
// The scene object a hit display node stands for (its key is the object's name in the
// display's handle table); null for a node of no object.
ZRACTION_API ZRObject* ObjectOfNode(const ZRBaseNode* node);

// Type 1: the top-level object. Any other type, unless ignoreUserGroup: the highest ancestor
// reached by a step into a parent that is not a user group, else the picked object itself.
ZRACTION_API ZRObject* ReduceBySelectionType(ZRObject* picked, int type, bool ignoreUserGroup);

// The objects of a tool's selection and ignore lists for the length of one pick, so that a
// pick over many objects does not search the lists once for every hit. Made from the lists
// as they are when the pick starts; the rules add the nodes they append. While it lives, the
// slot given points at it (the tool's callbacks hand it to the rules).
class ZRACTION_API PickIndex
{
public:
    PickIndex(ZRSelectList& selection, ZRSelectList& ignore, PickIndex*& slot);
    ~PickIndex();
    PickIndex(const PickIndex&) = delete;
    PickIndex& operator=(const PickIndex&) = delete;

    // The first node of the selection that stands for the object; null when none does.
    ZRSelectNode* Listed(const ZRObject* object) const;
    bool Ignored(const ZRObject* object) const;
    // A node just appended to the selection.
    void Add(ZRSelectNode* node);

private:
    std::unordered_map<const ZRObject*, ZRSelectNode*> m_listed;
    std::unordered_set<const ZRObject*> m_ignored;
    PickIndex*& m_slot;
};

// What a selection tool's pick callbacks need to know of the tool.
struct PickRules
{
    PickRules() = default;
    PickRules(ZRSelectList& selection, ZRSelectList& ignore, int type, bool ignoreUserGroup,
              bool ignoreSelect, ZRViewInfo* view, const ZRPoint2D& press, const ZRPoint2D& release)
        : selection(&selection), ignore(&ignore), type(type), ignoreUserGroup(ignoreUserGroup),
          ignoreSelect(ignoreSelect), view(view), press(press), release(release)
    {
    }

    ZRSelectList* selection = nullptr;
    ZRSelectList* ignore = nullptr;
    int type = 1;
    bool ignoreUserGroup = false;
    bool ignoreSelect = false;
    // The view of the pick and the drag's press and release points in its view coordinates.
    ZRViewInfo* view = nullptr;
    ZRPoint2D press;
    ZRPoint2D release;
    // The index of the pick under way, when the tool made one; else the lists are searched.
    PickIndex* index = nullptr;
};

// The object rule: the reduced object's node when listed; null for an ignored object, for
// one outside a rectangle dragged to the right (rect set) or one that may not be selected
// (unless ignoreSelect); else a new whole-object node appended to the selection.
ZRACTION_API ZRBaseNode* ApplyObjectRule(const PickRules& rules, ZRBaseNode* hit, bool rect);
// The edge rule: the node's own object, no reduction; a rectangle dragged to the right must
// hold both end points; the edge joins the object's node or starts an edge node.
ZRACTION_API ZRBaseNode* ApplyEdgeRule(const PickRules& rules, ZRBaseNode* hit, ZRBaseEdge* edge,
                                       bool rect);
// The face rule: the face joins the object's node or starts a face node; no other test.
ZRACTION_API ZRBaseNode* ApplyFaceRule(ZRSelectList& selection, ZRBaseNode* hit, ZRBaseFace* face);
} // namespace zr::action
