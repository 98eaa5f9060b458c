// ZRModel's iterators: objects of a layer, of an object or of the selection; object trees in
// pre-order; layers in name order.
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRObject.h"

ZRModel::ObjectIterator::ObjectIterator(ZRModel* model)
    : m_pCurrent(model && model->CurrentLayer() ? model->CurrentLayer()->FirstObj() : nullptr)
{
}

ZRModel::ObjectIterator::ObjectIterator(ZRModel* model, const ZRString& layer)
{
    ZRLayer* found = model ? model->FindLayer(layer) : nullptr;
    m_pCurrent = found ? found->FirstObj() : nullptr;
}

ZRModel::ObjectIterator::ObjectIterator(ZRLayer* layer)
    : m_pCurrent(layer ? layer->FirstObj() : nullptr)
{
}

ZRModel::ObjectIterator::ObjectIterator(ZRSelectList* selection) : m_pSelection(selection)
{
    if (selection)
        m_pos = selection->begin();
}

ZRModel::ObjectIterator::ObjectIterator(ZRObject* parent)
    : m_pCurrent(parent ? parent->FirstChild() : nullptr)
{
}

ZRObject* ZRModel::ObjectIterator::operator*() const
{
    if (m_pSelection)
        return m_pos == m_pSelection->end() ? nullptr : ZRSelectList::ObjectOf(*m_pos);
    return m_pCurrent;
}

ZRModel::ObjectIterator& ZRModel::ObjectIterator::operator++()
{
    if (m_pSelection)
    {
        if (m_pos != m_pSelection->end())
            ++m_pos;
    }
    else if (m_pCurrent)
        m_pCurrent = m_pCurrent->NextObj();
    return *this;
}

ZRModel::ObjectIterator& ZRModel::ObjectIterator::operator--()
{
    if (m_pSelection)
    {
        // Before the first node lies the end.
        if (m_pos == m_pSelection->begin())
            m_pos = m_pSelection->end();
        else
            --m_pos;
    }
    else if (m_pCurrent)
        m_pCurrent = m_pCurrent->PrevObj();
    return *this;
}

ZRModel::TreeIterator::TreeIterator(ZRModel* model, bool userGroupsOnly)
    : TreeIterator(model ? model->CurrentLayer() : nullptr, userGroupsOnly)
{
}

ZRModel::TreeIterator::TreeIterator(ZRModel* model, const ZRString& layer, bool userGroupsOnly)
    : TreeIterator(model ? model->FindLayer(layer) : nullptr, userGroupsOnly)
{
}

ZRModel::TreeIterator::TreeIterator(ZRLayer* layer, bool userGroupsOnly)
    : m_bUserGroupsOnly(userGroupsOnly)
{
    m_pCurrent = layer ? layer->FirstObj() : nullptr;
}

ZRModel::TreeIterator::TreeIterator(ZRObject* object, bool userGroupsOnly)
    : m_bUserGroupsOnly(userGroupsOnly), m_pStop(object)
{
    if (object && (!userGroupsOnly || object->IsUserGroup()))
        m_pCurrent = object->FirstChild();
}

bool ZRModel::TreeIterator::Descends(const ZRObject* object) const
{
    return object->FirstChild() && (!m_bUserGroupsOnly || object->IsUserGroup());
}

ZRModel::TreeIterator& ZRModel::TreeIterator::operator++()
{
    if (!m_pCurrent)
        return *this;
    if (Descends(m_pCurrent))
    {
        m_pCurrent = m_pCurrent->FirstChild();
        return *this;
    }
    ZRObject* at = m_pCurrent;
    while (at && at != m_pStop)
    {
        if (ZRObject* sibling = at->NextObj())
        {
            m_pCurrent = sibling;
            return *this;
        }
        at = at->Parent();
    }
    m_pCurrent = nullptr;
    return *this;
}

ZRModel::TreeIterator& ZRModel::TreeIterator::operator--()
{
    if (!m_pCurrent)
        return *this;
    if (Descends(m_pCurrent))
    {
        m_pCurrent = m_pCurrent->LastChild();
        return *this;
    }
    ZRObject* at = m_pCurrent;
    while (at && at != m_pStop)
    {
        if (ZRObject* sibling = at->PrevObj())
        {
            m_pCurrent = sibling;
            return *this;
        }
        at = at->Parent();
    }
    m_pCurrent = nullptr;
    return *this;
}

ZRModel::LayerIterator::LayerIterator(ZRModel* model)
    : m_pModel(model), m_pos(model->m_cLayers.begin())
{
}

ZRLayer* ZRModel::LayerIterator::operator*() const
{
    return m_pos == m_pModel->m_cLayers.end() ? nullptr : m_pos->second;
}

ZRModel::LayerIterator& ZRModel::LayerIterator::operator++()
{
    if (m_pos != m_pModel->m_cLayers.end())
        ++m_pos;
    return *this;
}

ZRModel::LayerIterator& ZRModel::LayerIterator::operator--()
{
    if (m_pos == m_pModel->m_cLayers.begin())
        m_pos = m_pModel->m_cLayers.end();
    else
        --m_pos;
    return *this;
}
