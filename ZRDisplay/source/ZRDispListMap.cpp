// Display layers by name and the deletion of filed nodes.
#include "ZRDispListMap.h"

#include "ZRBaseNode.h"
#include "ZRNodeList.h"

#include <algorithm>
#include <unordered_set>

const char* const ZRDispListMap::DEFLAYER_NAME = "DefaultLayer";
const char* const ZRDispListMap::HANDLELAYER_NAME = "HandleLayer";

ZRDispListMap::~ZRDispListMap()
{
    DeleteAll();
}

void ZRDispListMap::CreateDefaultLayer()
{
    m_pDefaultLayer = AddLayer(DEFLAYER_NAME);
    if (m_cLayers.find(HANDLELAYER_NAME) == m_cLayers.end())
        AddLayer(HANDLELAYER_NAME)->SetVisible(false);
}

ZRNodeList* ZRDispListMap::AddLayer(const char* name)
{
    if (name == nullptr)
        return nullptr;
    auto [it, added] = m_cLayers.try_emplace(name, nullptr);
    if (added)
        it->second = new ZRNodeList;
    return it->second;
}

ZRNodeList* ZRDispListMap::GetLayer(const char* name) const
{
    if (name == nullptr)
        return m_pDefaultLayer;
    auto it = m_cLayers.find(name);
    return it != m_cLayers.end() ? it->second : nullptr;
}

void ZRDispListMap::AddtoLayer(ZRBaseNode* node, const char* name)
{
    ZRNodeList* layer = GetLayer(name);
    if (layer == nullptr)
    {
        // A null name before the standard layers exist files into a new default layer.
        if (name == nullptr)
        {
            CreateDefaultLayer();
            layer = m_pDefaultLayer;
        }
        else
        {
            layer = AddLayer(name);
        }
    }
    layer->Append(node);
}

void ZRDispListMap::DeleteFromLayer(ZRBaseNode* node)
{
    if (node == nullptr)
        return;
    // Every entry goes before the node is deleted: an entry left in another place would point
    // at freed memory.
    bool found = false;
    for (auto& [name, layer] : m_cLayers)
    {
        if (std::find(layer->begin(), layer->end(), node) == layer->end())
            continue;
        found = true;
        layer->Remove(node);
    }
    if (found)
        delete node;
}

void ZRDispListMap::DeleteAll()
{
    // A node filed in two layers is deleted once.
    std::unordered_set<ZRBaseNode*> nodes;
    for (auto& [name, layer] : m_cLayers)
    {
        for (ZRBaseNode* node : *layer)
            if (node != nullptr)
                nodes.insert(node);
        layer->Clear(false);
        delete layer;
    }
    m_cLayers.clear();
    m_pDefaultLayer = nullptr;
    for (ZRBaseNode* node : nodes)
        delete node;
}
