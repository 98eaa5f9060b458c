// ZRSelectList: the list of selection nodes, its iterators and the operations on a whole
// selection.
#include "ZRSelectList.h"

#include "ObjectQueries.h"
#include "ZREdgeSelectNode.h"
#include "ZRFaceSelectNode.h"
#include "ZRGeoEntity.h"
#include "ZRMessage.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRSelectNode.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// The message shown before objects become plain objects for a command, and the text of it.
constexpr unsigned kDumbMessage = 7;
constexpr unsigned kDumbText = 3824;

using zr::IsVirtualObject;

bool IsAncestor(const ZRObject* ancestor, const ZRObject* object)
{
    for (ZRObject* p = object->Parent(); p; p = p->Parent())
        if (p == ancestor)
            return true;
    return false;
}
} // namespace


ZRSelectList::SelnodeIterator::SelnodeIterator(ZRSelectList* list) : m_pList(list)
{
    if (list)
        m_pos = list->begin();
}

ZRSelectNode* ZRSelectList::SelnodeIterator::operator*() const
{
    if (!m_pList || m_pos == m_pList->end())
        return nullptr;
    return AsSelectNode(*m_pos);
}

ZRSelectNode* ZRSelectList::SelnodeIterator::operator->() const
{
    return AsSelectNode(*m_pos);
}

ZRSelectList::SelnodeIterator& ZRSelectList::SelnodeIterator::operator++()
{
    if (m_pList)
        m_pos = m_pos == m_pList->end() ? m_pList->begin() : std::next(m_pos);
    return *this;
}

ZRSelectList::SelnodeIterator ZRSelectList::SelnodeIterator::operator++(int)
{
    SelnodeIterator before = *this;
    ++*this;
    return before;
}

ZRSelectList::SelnodeIterator& ZRSelectList::SelnodeIterator::operator--()
{
    if (m_pList)
        m_pos = m_pos == m_pList->begin() ? m_pList->end() : std::prev(m_pos);
    return *this;
}

ZRSelectList::SelnodeIterator ZRSelectList::SelnodeIterator::operator--(int)
{
    SelnodeIterator before = *this;
    --*this;
    return before;
}

ZRObject* ZRSelectList::ObjectIterator::operator*() const
{
    ZRSelectNode* node = *m_nodes;
    return node ? node->RefObject() : nullptr;
}

ZRObject* ZRSelectList::ObjectIterator::operator->() const
{
    return m_nodes->RefObject();
}

ZRSelectList::ObjectIterator& ZRSelectList::ObjectIterator::operator++()
{
    ++m_nodes;
    return *this;
}

ZRSelectList::ObjectIterator ZRSelectList::ObjectIterator::operator++(int)
{
    ObjectIterator before = *this;
    ++m_nodes;
    return before;
}

ZRSelectList::ObjectIterator& ZRSelectList::ObjectIterator::operator--()
{
    --m_nodes;
    return *this;
}

ZRSelectList::ObjectIterator ZRSelectList::ObjectIterator::operator--(int)
{
    ObjectIterator before = *this;
    --m_nodes;
    return before;
}

ZRSelectNode* ZRSelectList::AsSelectNode(ZRBaseNode* node)
{
    return dynamic_cast<ZRSelectNode*>(node);
}

ZRObject* ZRSelectList::ObjectOf(const ZRBaseNode* node)
{
    const auto* select = dynamic_cast<const ZRSelectNode*>(node);
    return select ? select->RefObject() : nullptr;
}

void ZRSelectList::Hold(ZRBaseNode* node)
{
    if (ZRSelectNode* select = AsSelectNode(node))
        ++select->m_nHolders;
}

void ZRSelectList::Drop(ZRBaseNode* node, bool deleteIt)
{
    if (!node)
        return;
    ZRSelectNode* select = AsSelectNode(node);
    if (!select)
    {
        if (deleteIt)
            delete node;
        return;
    }
    --select->m_nHolders;
    // Another list still holds the node: it stays alive there.
    if (deleteIt && select->m_nHolders <= 0)
        delete select;
}

void ZRSelectList::Unlink(ZRBaseNode* node, bool deleteIt)
{
    const auto entries = std::count(begin(), end(), node);
    ZRNodeList::Remove(node);
    for (long k = 0; k < entries; ++k)
        Drop(node, deleteIt && k + 1 == entries);
}

void ZRSelectList::Notify()
{
    if (m_pNotifier)
        m_pNotifier->NotifySelectionChanged();
}

ZRSelectList::ZRSelectList(const ZRSelectList& other)
{
    for (ZRBaseNode* node : other)
    {
        Hold(node);
        ZRNodeList::Append(node);
    }
}

ZRSelectList& ZRSelectList::operator=(const ZRSelectList& other)
{
    if (this == &other)
        return *this;
    // The own nodes are let go of; one that no other list holds is deleted, so that nothing
    // is left without an owner.
    std::vector<ZRBaseNode*> own(begin(), end());
    ZRNodeList::Clear(false);
    for (ZRBaseNode* node : own)
        Drop(node, true);
    Append(other);
    return *this;
}

ZRSelectList::~ZRSelectList()
{
    std::vector<ZRBaseNode*> own(begin(), end());
    // Emptied here: the node list's destructor would delete shared nodes.
    ZRNodeList::Clear(false);
    for (ZRBaseNode* node : own)
        Drop(node, true);
}

int ZRSelectList::Count() const
{
    int count = 0;
    for (ZRBaseNode* node : *this)
        if (ZRSelectNode* select = AsSelectNode(node))
            count += select->Count();
    return count;
}

bool ZRSelectList::Find(ZRObject* object, ZRSelectNode** out) const
{
    for (ZRBaseNode* node : *this)
    {
        ZRSelectNode* select = AsSelectNode(node);
        if (select && select->RefObject() == object)
        {
            if (out)
                *out = select;
            return true;
        }
    }
    return false;
}

bool ZRSelectList::Find(ZRObject* object, SelnodeIterator& it, ZRSelectNode** out)
{
    if (it.m_pList != this)
        it = SelnodeIterator(this);
    for (; it.m_pos != end(); ++it.m_pos)
    {
        ZRSelectNode* select = AsSelectNode(*it.m_pos);
        if (select && select->RefObject() == object)
        {
            if (out)
                *out = select;
            return true;
        }
    }
    return false;
}

ZRSEL_MATCH ZRSelectList::FindMatch(ZRObject* object, ZRObject** out) const
{
    for (ZRBaseNode* node : *this)
    {
        ZRObject* listed = ObjectOf(node);
        if (!listed || !object)
            continue;
        if (listed == object)
        {
            if (out)
                *out = object;
            return ZRSEL_MATCH(1);
        }
        if (listed->Root() != object->Root())
            continue;
        if (IsAncestor(object, listed))
        {
            if (out)
                *out = listed;
            return ZRSEL_MATCH(2);
        }
        if (IsAncestor(listed, object))
        {
            if (out)
                *out = listed;
            return ZRSEL_MATCH(3);
        }
    }
    if (out)
        *out = nullptr;
    return ZRSEL_MATCH(0);
}

ZRSEL_MATCH ZRSelectList::FindMatch(ZRSelectNode* node) const
{
    return FindMatch(node ? node->RefObject() : nullptr, nullptr);
}

void ZRSelectList::Insert(ZRObject* object)
{
    Append(new ZRObjectSelectNode(object));
    Notify();
}

void ZRSelectList::Insert(ZRObject** objects, int count)
{
    for (int i = 0; objects && i < count; ++i)
        Insert(objects[i]);
}

void ZRSelectList::Insert(ZRObject*, ZRBaseEdge*) {}

void ZRSelectList::Insert(ZRObject*, ZRBaseFace*) {}

void ZRSelectList::Insert(ZRSelectList& other, bool merge)
{
    if (&other == this)
        return;
    if (!merge)
    {
        Clear(true);
        Append(other);
    }
    else
        for (ZRBaseNode* node : std::vector<ZRBaseNode*>(other.begin(), other.end()))
        {
            ZRSelectNode* incoming = AsSelectNode(node);
            ZRSelectNode* existing = nullptr;
            if (!incoming || !Find(incoming->RefObject(), &existing))
            {
                Append(node);
                continue;
            }
            auto* edges = dynamic_cast<ZREdgeSelectNode*>(incoming);
            auto* faces = dynamic_cast<ZRFaceSelectNode*>(incoming);
            auto* ownEdges = dynamic_cast<ZREdgeSelectNode*>(existing);
            auto* ownFaces = dynamic_cast<ZRFaceSelectNode*>(existing);
            if (edges && ownEdges)
            {
                edges->InsertEdges(ownEdges, true);
                if (ownEdges->Count() == 0)
                    Unlink(existing, true);
            }
            else if (faces && ownFaces)
            {
                faces->InsertFaces(ownFaces, true);
                if (ownFaces->Count() == 0)
                    Unlink(existing, true);
            }
            else if (!edges && !faces && !ownEdges && !ownFaces)
                // Picking a selected object again deselects it; its node goes with it.
                Unlink(existing, true);
            else
            {
                // A pick of another kind (edges of a whole selected object ...) replaces it.
                Unlink(existing, true);
                Append(node);
            }
        }
    if (!other.empty())
        Notify();
}

void ZRSelectList::Remove(ZRObject* object, bool deleteNode)
{
    ZRSelectNode* node = nullptr;
    if (!Find(object, &node))
        return;
    Unlink(node, deleteNode);
    Notify();
}

void ZRSelectList::Remove(ZRBaseNode* node)
{
    Unlink(node, false);
}

void ZRSelectList::Erase(const ZRNodeList::Iterator& position)
{
    ZRBaseNode* node = *position;
    ZRNodeList::Erase(position);
    if (node)
        Drop(node, false);
}

void ZRSelectList::Clear(bool deleteNodes)
{
    if (empty())
        return;
    std::vector<ZRBaseNode*> own(begin(), end());
    ZRNodeList::Clear(false);
    for (ZRBaseNode* node : own)
        Drop(node, deleteNodes);
    Notify();
}

void ZRSelectList::Append(ZRBaseNode* node)
{
    Hold(node);
    ZRNodeList::Append(node);
    Notify();
}

void ZRSelectList::Append(const ZRNodeList& other)
{
    if (&other != this)
        for (ZRBaseNode* node : std::vector<ZRBaseNode*>(other.begin(), other.end()))
        {
            Hold(node);
            ZRNodeList::Append(node);
        }
    Notify();
}

void ZRSelectList::GetObjectArray(ZRObjectArray& objects) const
{
    objects.RemoveAll();
    for (ZRBaseNode* node : *this)
    {
        ZRObject* object = ObjectOf(node);
        if (!object)
            break;
        objects.Add(object);
    }
}

void ZRSelectList::SaveState(ZRUndoAction action, bool newState, const char* label,
                             const char* command) const
{
    for (ZRBaseNode* node : *this)
        if (ZRObject* object = ObjectOf(node))
            object->SaveState(action, newState, label, command);
}

bool ZRSelectList::PreEdit(ZREditInfo& info, bool record) const
{
    bool answer = true;
    for (auto it = begin(); it != end() && answer; ++it)
        if (ZRObject* object = ObjectOf(*it))
        {
            const bool edit = object->PreEdit(info, record);
            const bool parent = object->PreNotifyParent(info, nullptr);
            const bool child = object->PreNotifyChild(info, nullptr);
            answer = edit && parent && child;
        }
    return answer;
}

bool ZRSelectList::PreNotify(ZREditInfo& info) const
{
    for (ZRBaseNode* node : *this)
        if (ZRObject* object = ObjectOf(node))
            if (object->PreNotifyParent(info, nullptr))
                object->PreNotifyChild(info, nullptr);
    return true;
}

bool ZRSelectList::PostNotify(ZREditInfo& info) const
{
    for (ZRBaseNode* node : *this)
        if (ZRObject* object = ObjectOf(node))
            if (object->PostNotifyParent(info, nullptr))
                object->PostNotifyChild(info, nullptr);
    return true;
}

void ZRSelectList::UnlinkNodesOf(ZRObject* object)
{
    ZRSelectNode* node = nullptr;
    while (Find(object, &node))
    {
        Unlink(node, true);
        Notify();
    }
}

bool ZRSelectList::Qualifies(ZRObject* parent)
{
    for (ZRObject* child = parent->FirstChild(); child; child = child->NextObj())
    {
        if (IsVirtualObject(child))
            continue;
        if (!Find(child, nullptr) || !Qualifies(child))
            return false;
        // The child stands for its own children from now on.
        for (ZRObject* below = child->FirstChild(); below; below = below->NextObj())
            UnlinkNodesOf(below);
    }
    return true;
}

void ZRSelectList::DeleteList(ZROperations operation)
{
    if (empty())
        return;
    // Whole groups: a group all of whose real children are listed stands in their place.
    for (auto it = begin(); it != end();)
    {
        ZRObject* object = ObjectOf(*it);
        ZRObject* parent = object ? object->Parent() : nullptr;
        if (!parent || !Qualifies(parent))
        {
            ++it;
            continue;
        }
        for (ZRObject* child = parent->FirstChild(); child; child = child->NextObj())
            UnlinkNodesOf(child);
        if (!Find(parent, nullptr))
            Insert(parent);
        it = begin();
    }
    // Permission, one flag per node.
    std::vector<ZRBaseNode*> nodes(begin(), end());
    std::vector<bool> agreed(nodes.size(), false);
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        ZRObject* object = ObjectOf(nodes[i]);
        if (!object)
            continue;
        ZREditInfo edit(operation, ZRUNDO_REMOVED);
        if (!object->PreEdit(edit, true))
            continue;
        ZREditInfo parent(operation, ZRUNDO_REMOVED);
        if (!object->PreNotifyParent(parent, nullptr))
            continue;
        ZREditInfo child(operation, ZRUNDO_REMOVED);
        agreed[i] = object->PreNotifyChild(child, nullptr);
    }
    // An object listed twice, or below another object that goes, goes with that one: deleting
    // it on its own as well would delete it twice.
    std::vector<bool> withOther(nodes.size(), false);
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        ZRObject* object = ObjectOf(nodes[i]);
        for (size_t j = 0; object && j < nodes.size() && !withOther[i]; ++j)
        {
            ZRObject* other = ObjectOf(nodes[j]);
            if (j == i || !agreed[j] || !other)
                continue;
            withOther[i] = (other == object && j < i) || IsAncestor(other, object);
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        if (!agreed[i])
            continue;
        if (!withOther[i])
            delete ObjectOf(nodes[i]);
        Unlink(nodes[i], true);
    }
    Clear(true);
}

void ZRSelectList::MakeDumbIf(unsigned command)
{
    bool shown = false;
    const auto announce = [&shown]()
    {
        if (shown)
            return;
        shown = true;
        ZRMessage(kDumbMessage, kDumbText, 1).ShowMessage(0);
    };
    const auto wanted = [command](ZRObject* object)
    { return command == unsigned(-1) || object->GetMenuStatus(command) == 3; };
    // Replaces the descendants of `object` that ask for it, depth first; true when any was.
    std::function<bool(ZRObject*)> below = [&](ZRObject* object)
    {
        bool replaced = false;
        for (ZRObject* child = object->FirstChild(); child;)
        {
            ZRObject* next = child->NextObj();
            replaced = below(child) || replaced;
            if (wanted(child))
            {
                announce();
                ZRObject::MakeDumb(child, false, true);
                replaced = true;
            }
            child = next;
        }
        return replaced;
    };
    for (ZRBaseNode* node : std::vector<ZRBaseNode*>(begin(), end()))
    {
        ZRSelectNode* select = AsSelectNode(node);
        ZRObject* object = select ? select->RefObject() : nullptr;
        if (!object)
            continue;
        if (below(object))
        {
            announce();
            object->Root()->Update(true);
            object->Display(false);
        }
        if (wanted(object))
        {
            announce();
            ZRObject* plain = ZRObject::MakeDumb(object, false, true);
            select->SetRefObject(plain);
            if (plain)
            {
                plain->Root()->Update(true);
                plain->Display(false);
            }
        }
    }
}

bool ZRSelectList::IsOperationEnabled(unsigned command)
{
    for (ZRBaseNode* node : *this)
    {
        ZRObject* object = ObjectOf(node);
        if (!object)
            continue;
        if (object->GetMenuStatus(command) == 6)
            return false;
        for (ZRModel::TreeIterator it(object, false); *it; ++it)
            if (it->GetMenuStatus(command) == 6)
                return false;
    }
    return true;
}

void ZRSelectList::FilterPolygonOffset()
{
    if (size() < 2)
        return;
    ZRBaseNode* kept = nullptr;
    double best = 0.0;
    for (ZRBaseNode* node : *this)
    {
        double sum = 0.0;
        for (ZRObject* object = ObjectOf(node); object; object = object->Parent())
            sum += object->GetPolygonOffset();
        if (sum >= best)
        {
            best = sum;
            kept = node;
        }
    }
    if (!kept)
        return;
    std::vector<ZRBaseNode*> own(begin(), end());
    ZRNodeList::Clear(false);
    bool keptHeld = false;
    for (ZRBaseNode* node : own)
    {
        // The kept node stays held by this list (once).
        if (node == kept && !keptHeld)
        {
            keptHeld = true;
            continue;
        }
        Drop(node, true);
    }
    Notify();
    ZRNodeList::Append(kept);
    Notify();
}

void CfxDeleteZRObject(ZRObject* object)
{
    if (!object)
        return;
    if (ZRModel* model = object->Model())
        if (model->SelectList().FindMatch(object, nullptr) == 1)
            model->SelectList().Remove(object, true);
    delete object;
}
