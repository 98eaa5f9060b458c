// The renderers of a display interface by render mode (and its selectors by selection mode).
#pragma once

#include "ZRDisplayExport.h"

#include <cstddef>
#include <map>

class ZREnumerator;

// Owns its enumerators: replacing, removing and destroying delete them (terminated first when
// they were initialised). Not copyable: a copy would share them.
class ZRDISPLAY_API ZRRendererMap
{
public:
    typedef std::map<int, ZREnumerator*> Map;

    ZRRendererMap() = default;
    ZRRendererMap(const ZRRendererMap&) = delete;
    ZRRendererMap& operator=(const ZRRendererMap&) = delete;
    virtual ~ZRRendererMap();

    // Stores the enumerator under mode; an earlier one of that mode is terminated and deleted.
    void Set(int mode, ZREnumerator* enumerator);
    ZREnumerator* Get(int mode) const;
    // False when the mode has none.
    bool Remove(int mode);
    void RemoveAll();

    const Map& Entries() const { return m_cMap; }
    Map::const_iterator begin() const { return m_cMap.begin(); }
    Map::const_iterator end() const { return m_cMap.end(); }
    size_t size() const { return m_cMap.size(); }

private:
    static void Dispose(ZREnumerator* enumerator);

    Map m_cMap;
};

// Selectors are renderers of the picking kinds, kept the same way.
typedef ZRRendererMap ZRSelectorMap;
