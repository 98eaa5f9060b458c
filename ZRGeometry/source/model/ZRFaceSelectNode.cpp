// ZRFaceSelectNode: picked faces and the solid faces they stand for.
#include "ZRFaceSelectNode.h"

#include "GeoSceneLink.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRShel.h"
#include "ZRBaseFace.h"
#include "ZRGeoEntity.h"
#include "ZRObject.h"

#include <algorithm>

ZRFace* ZRFaceSelectNode::Iterator::operator*() const
{
    return m_pFaces && m_nPos < m_pFaces->size() ? (*m_pFaces)[m_nPos] : nullptr;
}

ZRFaceSelectNode::Iterator& ZRFaceSelectNode::Iterator::operator++()
{
    if (m_pFaces)
        m_nPos = m_nPos < m_pFaces->size() ? m_nPos + 1 : 0;
    return *this;
}

ZRFaceSelectNode::Iterator& ZRFaceSelectNode::Iterator::operator--()
{
    if (m_pFaces)
        m_nPos = m_nPos == 0 ? m_pFaces->size() : m_nPos - 1;
    return *this;
}

ZRFaceSelectNode::ZRFaceSelectNode(ZRObject* object, ZRBaseFace* face) : ZRSelectNode(object)
{
    if (face)
        m_baseFaces.push_back(face);
}

void ZRFaceSelectNode::Insert(ZRBaseFace* face)
{
    m_baseFaces.push_back(face);
}

void ZRFaceSelectNode::Erase(ZRBaseFace* face)
{
    auto it = std::find(m_baseFaces.begin(), m_baseFaces.end(), face);
    if (it != m_baseFaces.end())
        m_baseFaces.erase(it);
}

bool ZRFaceSelectNode::Find(ZRBaseFace* face) const
{
    return std::find(m_baseFaces.begin(), m_baseFaces.end(), face) != m_baseFaces.end();
}

void ZRFaceSelectNode::InsertFaces(ZRFaceSelectNode* other, bool toggle)
{
    if (!other)
        return;
    for (ZRBaseFace* face : m_baseFaces)
    {
        if (!other->Find(face))
            other->Insert(face);
        else if (toggle)
            other->Erase(face);
    }
}

ZRFace* ZRFaceSelectNode::GetFace(ZRBaseFace* face) const
{
    ZRObject* object = RefObject();
    ZRGeoEntity* entity = object ? object->Geo() : nullptr;
    auto* body = entity ? dynamic_cast<ZRGeoBody*>(entity->RefGeo()) : nullptr;
    if (!body || !face)
        return nullptr;
    for (ZRShel* s = body->shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
            if (f->id == face->Key())
                return f;
    return nullptr;
}

ZRFaceSelectNode::Iterator ZRFaceSelectNode::EnumFaces()
{
    m_faces.clear();
    for (ZRBaseFace* face : m_baseFaces)
        if (ZRFace* found = GetFace(face))
            m_faces.push_back(found);
    return Iterator(&m_faces);
}

void ZRFaceSelectNode::DrawFace(unsigned, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    if (!m_baseFaces.empty())
        zr::GeoSceneLink::Get().DrawSelectedFaces(view, ObjectMatrix(), m_baseFaces.data(),
                                                  unsigned(m_baseFaces.size()),
                                                  ZRColorValues::m_ObjectSelected);
}

void ZRFaceSelectNode::DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                                ZREnumerator* renderer)
{
    DrawFace(mode, view, instance, renderer);
}

int ZRFaceSelectNode::Count() const
{
    return int(m_baseFaces.size());
}
