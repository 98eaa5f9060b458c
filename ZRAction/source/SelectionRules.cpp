// The selection rules shared by the selection tools.
#include "SelectionRules.h"

#include "DisplayHandles.h"
#include "GMath.h"
#include "ZRBaseEdge.h"
#include "ZRBaseNode.h"
#include "ZREdgeSelectNode.h"
#include "ZRFaceSelectNode.h"
#include "ZRGeoEntity.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRRect.h"
#include "ZRSelectList.h"
#include "ZRSelectNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

namespace zr::action
{

ZRObject* ObjectOfNode(const ZRBaseNode* node)
{
    if (node == nullptr)
        return nullptr;
    const unsigned key = node->Key();
    if (key == 0 || key == ZRBaseNode::NoKey)
        return nullptr;
    // A scene object is an entity first: the address named by its key is the entity's.
    auto* entity = static_cast<ZREntity*>(zrdisplay::DisplayHandles::Resolve(key));
    return dynamic_cast<ZRObject*>(entity);
}

ZRObject* ReduceBySelectionType(ZRObject* picked, int type, bool ignoreUserGroup)
{
    if (picked == nullptr)
        return nullptr;
    if (type == 1)
        return picked->Root();
    if (ignoreUserGroup)
        return picked;
    ZRObject* candidate = picked;
    for (ZRObject* at = picked; at->Parent() != nullptr; at = at->Parent())
    {
        if (!at->Parent()->IsUserGroup())
            candidate = at->Parent();
    }
    return candidate;
}

namespace
{
// Whether the drag went to the right: only such a rectangle asks for whole containment.
bool DraggedRight(const PickRules& rules)
{
    return rules.release.x > rules.press.x;
}

ZRRect DragRect(const PickRules& rules)
{
    ZRRect drag(rules.press, rules.release);
    return drag.Order();
}

ZRSelectNode* ListedNode(ZRSelectList* list, ZRObject* object)
{
    ZRSelectNode* node = nullptr;
    if (list != nullptr && list->Find(object, &node))
        return node;
    return nullptr;
}

ZRSelectNode* Listed(const PickRules& rules, ZRObject* object)
{
    return rules.index != nullptr ? rules.index->Listed(object)
                                  : ListedNode(rules.selection, object);
}

bool Ignored(const PickRules& rules, ZRObject* object)
{
    return rules.index != nullptr ? rules.index->Ignored(object)
                                  : ListedNode(rules.ignore, object) != nullptr;
}

void AppendNode(const PickRules& rules, ZRSelectNode* node)
{
    rules.selection->Append(node);
    if (rules.index != nullptr)
        rules.index->Add(node);
}
} // namespace

PickIndex::PickIndex(ZRSelectList& selection, ZRSelectList& ignore, PickIndex*& slot)
    : m_slot(slot)
{
    for (ZRSelectList::SelnodeIterator it(&selection); *it != nullptr; ++it)
        Add(*it);
    for (ZRSelectList::SelnodeIterator it(&ignore); *it != nullptr; ++it)
        m_ignored.insert(it->RefObject());
    m_slot = this;
}

PickIndex::~PickIndex()
{
    m_slot = nullptr;
}

ZRSelectNode* PickIndex::Listed(const ZRObject* object) const
{
    const auto it = m_listed.find(object);
    return it != m_listed.end() ? it->second : nullptr;
}

bool PickIndex::Ignored(const ZRObject* object) const
{
    return m_ignored.count(object) != 0;
}

void PickIndex::Add(ZRSelectNode* node)
{
    // The first node of an object is the one the lists' search finds.
    if (node != nullptr)
        m_listed.emplace(node->RefObject(), node);
}

ZRBaseNode* ApplyObjectRule(const PickRules& rules, ZRBaseNode* hit, bool rect)
{
    ZRObject* object = ReduceBySelectionType(ObjectOfNode(hit), rules.type, rules.ignoreUserGroup);
    if (object == nullptr || rules.selection == nullptr)
        return nullptr;
    if (ZRSelectNode* listed = Listed(rules, object))
        return listed;
    if (Ignored(rules, object))
        return nullptr;
    if (rect && DraggedRight(rules))
    {
        if (rules.view == nullptr)
            return nullptr;
        ZRRect extents;
        if (!object->Extents2D(extents, rules.view->GetMatWorld2View(), true))
            return nullptr;
        extents.Order();
        if (DragRect(rules).Qcontain(extents, true, GMath::Tight) != 1)
            return nullptr;
    }
    if (!rules.ignoreSelect && object->Geo() != nullptr && object->Geo()->IsNotSelectable())
        return nullptr;
    auto* node = new ZRObjectSelectNode(object);
    AppendNode(rules, node);
    return node;
}

ZRBaseNode* ApplyEdgeRule(const PickRules& rules, ZRBaseNode* hit, ZRBaseEdge* edge, bool rect)
{
    ZRObject* object = ObjectOfNode(hit);
    if (object == nullptr || edge == nullptr || rules.selection == nullptr)
        return nullptr;
    if (rect && DraggedRight(rules))
    {
        if (rules.view == nullptr)
            return nullptr;
        const auto* placement = dynamic_cast<const ZRTransformNode*>(hit);
        ZRRect ends(rules.view->XFormPointWorld2View(edge->Vert1(placement)),
                    rules.view->XFormPointWorld2View(edge->Vert2(placement)));
        ends.Order();
        if (DragRect(rules).Qcontain(ends, true, GMath::Tight) != 1)
            return nullptr;
    }
    if (ZRSelectNode* listed = Listed(rules, object))
    {
        if (auto* edges = dynamic_cast<ZREdgeSelectNode*>(listed); edges && !edges->Find(edge))
            edges->Insert(edge);
        return listed;
    }
    auto* node = new ZREdgeSelectNode(object, edge);
    AppendNode(rules, node);
    return node;
}

ZRBaseNode* ApplyFaceRule(ZRSelectList& selection, ZRBaseNode* hit, ZRBaseFace* face)
{
    ZRObject* object = ObjectOfNode(hit);
    if (object == nullptr || face == nullptr)
        return nullptr;
    if (ZRSelectNode* listed = ListedNode(&selection, object))
    {
        if (auto* faces = dynamic_cast<ZRFaceSelectNode*>(listed); faces && !faces->Find(face))
            faces->Insert(face);
        return listed;
    }
    auto* node = new ZRFaceSelectNode(object, face);
    selection.Append(node);
    return node;
}

} // namespace zr::action
