// The table of 32-bit names for addresses.
#include "DisplayHandles.h"

#include <map>
#include <unordered_map>

namespace zrdisplay
{

namespace
{

struct HandleMaps
{
    // Ordered by address so that the names of a whole array are released in one sweep.
    std::map<const void*, unsigned> byAddress;
    std::unordered_map<unsigned, const void*> byName;
    unsigned next = 1;
};

HandleMaps& TheHandleMaps()
{
    static HandleMaps maps;
    return maps;
}

} // namespace

unsigned DisplayHandles::Acquire(const void* address)
{
    if (!address)
        return 0;
    HandleMaps& m = TheHandleMaps();
    auto found = m.byAddress.find(address);
    if (found != m.byAddress.end())
        return found->second;
    // Names wrap after 2^32 - 1 uses: skip 0 and those still held.
    while (m.next == 0 || m.byName.count(m.next))
        ++m.next;
    unsigned name = m.next++;
    m.byAddress.emplace(address, name);
    m.byName.emplace(name, address);
    return name;
}

void* DisplayHandles::Resolve(unsigned name)
{
    HandleMaps& m = TheHandleMaps();
    auto found = m.byName.find(name);
    return found == m.byName.end() ? nullptr : const_cast<void*>(found->second);
}

void DisplayHandles::Release(const void* address)
{
    HandleMaps& m = TheHandleMaps();
    auto found = m.byAddress.find(address);
    if (found == m.byAddress.end())
        return;
    m.byName.erase(found->second);
    m.byAddress.erase(found);
}

void DisplayHandles::ReleaseRange(const void* begin, const void* end)
{
    HandleMaps& m = TheHandleMaps();
    auto it = m.byAddress.lower_bound(begin);
    while (it != m.byAddress.end() && it->first < end)
    {
        m.byName.erase(it->second);
        it = m.byAddress.erase(it);
    }
}

size_t DisplayHandles::Count()
{
    return TheHandleMaps().byName.size();
}

} // namespace zrdisplay
