// The owning map of renderers and selectors.
#include "ZRRendererMap.h"

#include "ZREnumerator.h"

ZRRendererMap::~ZRRendererMap()
{
    RemoveAll();
}

void ZRRendererMap::Dispose(ZREnumerator* enumerator)
{
    if (enumerator == nullptr)
        return;
    if (enumerator->IsInitialized())
        enumerator->Terminate();
    delete enumerator;
}

void ZRRendererMap::Set(int mode, ZREnumerator* enumerator)
{
    auto it = m_cMap.find(mode);
    if (it == m_cMap.end())
    {
        m_cMap.emplace(mode, enumerator);
        return;
    }
    // Nobody else keeps the former renderer: dropping the pointer would leak it.
    ZREnumerator* former = it->second;
    it->second = enumerator;
    if (former != enumerator)
        Dispose(former);
}

ZREnumerator* ZRRendererMap::Get(int mode) const
{
    auto it = m_cMap.find(mode);
    return it != m_cMap.end() ? it->second : nullptr;
}

bool ZRRendererMap::Remove(int mode)
{
    auto it = m_cMap.find(mode);
    if (it == m_cMap.end())
        return false;
    ZREnumerator* enumerator = it->second;
    m_cMap.erase(it);
    Dispose(enumerator);
    return true;
}

void ZRRendererMap::RemoveAll()
{
    Map entries;
    entries.swap(m_cMap);
    for (auto& entry : entries)
        Dispose(entry.second);
}
