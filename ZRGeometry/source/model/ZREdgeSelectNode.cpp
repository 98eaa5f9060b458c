// ZREdgeSelectNode: picked edges, their attribute, their bevels and roundings.
#include "ZREdgeSelectNode.h"

#include "GeoSceneLink.h"
#include "Solid/ZREdge.h"
#include "ZRBaseEdge.h"
#include "ZRBaseGeoNode.h"
#include "ZRDisplayInterface.h"
#include "ZRGeoEntity.h"
#include "ZRModel.h"
#include "ZRObject.h"

#include <algorithm>

ZREdgeSelectNode::ZREdgeSelectNode(ZRObject* object, ZRBaseEdge* edge) : ZRSelectNode(object)
{
    if (edge)
        m_edges.push_back(edge);
}

void ZREdgeSelectNode::Insert(ZRBaseEdge* edge)
{
    m_edges.push_back(edge);
}

void ZREdgeSelectNode::Erase(ZRBaseEdge* edge)
{
    auto it = std::find(m_edges.begin(), m_edges.end(), edge);
    if (it != m_edges.end())
        m_edges.erase(it);
}

bool ZREdgeSelectNode::Find(ZRBaseEdge* edge) const
{
    return std::find(m_edges.begin(), m_edges.end(), edge) != m_edges.end();
}

void ZREdgeSelectNode::InsertEdges(ZREdgeSelectNode* other, bool toggle)
{
    if (!other)
        return;
    for (ZRBaseEdge* edge : m_edges)
    {
        if (!other->Find(edge))
            other->Insert(edge);
        else if (toggle)
            other->Erase(edge);
    }
}

ZREdgeFlags ZREdgeSelectNode::AttribFlag() const
{
    const auto flagOf = [](int word) -> int
    {
        switch (word)
        {
        case 0:
            return -1;
        case 1:
            return 0;
        case 2:
            return 1;
        case 4:
            return 2;
        default:
            return -2;
        }
    };
    // No edge listed: no single attribute to report.
    if (m_edges.empty())
        return ZREdgeFlags(-2);
    const int first = m_edges.front()->EdgeAttribs();
    const int flag = flagOf(first);
    if (flag == -2)
        return ZREdgeFlags(-2);
    for (size_t i = 1; i < m_edges.size(); ++i)
        if (m_edges[i]->EdgeAttribs() != first)
            return ZREdgeFlags(-2);
    return ZREdgeFlags(flag);
}

bool ZREdgeSelectNode::AnnounceEdit(int operation)
{
    ZRObject* object = RefObject();
    if (!object)
        return false;
    ZREditInfo info(operation, ZRUNDO_CHANGED);
    if (!object->PreEdit(info, true))
        return false;
    ZREditInfo parent(operation, ZRUNDO_CHANGED);
    if (!object->PreNotifyParent(parent, nullptr))
        return false;
    ZREditInfo child(operation, ZRUNDO_CHANGED);
    return object->PreNotifyChild(child, nullptr);
}

std::vector<unsigned> ZREdgeSelectNode::Keys() const
{
    std::vector<unsigned> keys;
    for (ZRBaseEdge* edge : m_edges)
        keys.push_back(edge->Key());
    return keys;
}

void ZREdgeSelectNode::SetAttribFlag(ZREdgeFlags flag)
{
    if (!AnnounceEdit(44))
        return;
    ZRObject* object = RefObject();
    object->DuplicateSubTree(0);
    ZRModel* model = object->Model();
    for (ZRBaseEdge* edge : m_edges)
    {
        if (object->FirstChild())
            for (ZRObject* child = object->FirstChild(); child; child = child->NextObj())
                child->SetEdgeFlag(edge->Key(), flag);
        else if (object->Geo() && object->Geo()->RefGeo())
            object->Geo()->RefGeo()->SetEdgeFlag(edge->Key(), flag);
        edge->SetEdgeAttribs(int(flag) < 0 ? 0 : 1 << int(flag));
        ZRBaseGeoNode* node = edge->Node();
        if (node && node->IsFlag(17) && model)
            model->DisplayInterface()->GLUpdateForEdgeOnEdgeFlag(node, true);
    }
    object->Display(false);
    ZREditInfo parent(44, ZRUNDO_CHANGED);
    object->PostNotifyParent(parent, nullptr);
    ZREditInfo child(44, ZRUNDO_CHANGED);
    object->PostNotifyChild(child, nullptr);
}

bool ZREdgeSelectNode::ChamferEdges(double distance1, double distance2, bool wholeFace)
{
    if (!AnnounceEdit(45))
        return false;
    ZRObject* object = RefObject();
    object->DuplicateSubTree(0);
    std::vector<unsigned> keys = Keys();
    const bool answer =
        object->ChamferEdges(distance1, distance2, keys.data(), int(keys.size()), wholeFace);
    object->Root()->Update(true);
    object->Display(false);
    ZREditInfo parent(45, ZRUNDO_CHANGED);
    object->PostNotifyParent(parent, nullptr);
    ZREditInfo child(45, ZRUNDO_CHANGED);
    object->PostNotifyChild(child, nullptr);
    return answer;
}

bool ZREdgeSelectNode::FilletEdges(double value1, double value2, int int1, int int2)
{
    if (!AnnounceEdit(45))
        return false;
    ZRObject* object = RefObject();
    object->DuplicateSubTree(0);
    std::vector<unsigned> keys = Keys();
    const bool answer =
        object->FilletEdges(value1, value2, int1, keys.data(), int(keys.size()), int2);
    object->Root()->Update(true);
    object->Display(false);
    ZREditInfo parent(45, ZRUNDO_CHANGED);
    object->PostNotifyParent(parent, nullptr);
    ZREditInfo child(45, ZRUNDO_CHANGED);
    object->PostNotifyChild(child, nullptr);
    return answer;
}

void ZREdgeSelectNode::DrawEdge(unsigned, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    if (!m_edges.empty())
        zr::GeoSceneLink::Get().DrawSelectedEdges(view, ObjectMatrix(), m_edges.data(),
                                                  unsigned(m_edges.size()),
                                                  ZRColorValues::m_ObjectSelected);
}

void ZREdgeSelectNode::DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

int ZREdgeSelectNode::Count() const
{
    return int(m_edges.size());
}
