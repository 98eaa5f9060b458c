// The table of 32-bit names for addresses.
#include "DisplayHandles.h"

#include <map>
#include <utility>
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
    // Identifier blocks: first identifier and length by owner; the identifiers are held in
    // byName as well, so that ordinary names never take them.
    std::unordered_map<const void*, std::pair<unsigned, unsigned>> blocks;
    unsigned nextId = 1;
};

constexpr unsigned kIdLimit = 1u << 24;

void ReleaseBlock(HandleMaps& m, const void* address)
{
    auto found = m.blocks.find(address);
    if (found == m.blocks.end())
        return;
    for (unsigned i = 0; i < found->second.second; ++i)
        m.byName.erase(found->second.first + i);
    m.blocks.erase(found);
}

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
    ReleaseBlock(m, address);
    auto found = m.byAddress.find(address);
    if (found == m.byAddress.end())
        return;
    m.byName.erase(found->second);
    m.byAddress.erase(found);
}

unsigned DisplayHandles::AcquireIdBlock(const void* address, unsigned count)
{
    if (!address)
        return 0;
    if (count == 0)
        count = 1;
    HandleMaps& m = TheHandleMaps();
    auto found = m.blocks.find(address);
    if (found != m.blocks.end())
    {
        if (found->second.second >= count)
            return found->second.first;
        ReleaseBlock(m, address);
    }
    if (count >= kIdLimit)
        return 0;
    // First fit from the cursor, wrapping once: a run of count identifiers in [1, 2^24).
    unsigned base = m.nextId;
    unsigned scanned = 0;
    while (scanned < kIdLimit)
    {
        if (base == 0 || base + count > kIdLimit)
        {
            scanned += base == 0 ? 1 : kIdLimit - base;
            base = 1;
            continue;
        }
        unsigned taken = 0;
        for (unsigned i = 0; i < count; ++i)
            if (m.byName.count(base + i))
            {
                taken = i + 1;
                break;
            }
        if (taken == 0)
            break;
        base += taken;
        scanned += taken;
    }
    if (scanned >= kIdLimit)
        return 0;
    for (unsigned i = 0; i < count; ++i)
        m.byName.emplace(base + i, address);
    m.blocks.emplace(address, std::make_pair(base, count));
    m.nextId = base + count;
    return base;
}

void DisplayHandles::ReleaseRange(const void* begin, const void* end)
{
    HandleMaps& m = TheHandleMaps();
    auto it = m.byAddress.lower_bound(begin);
    while (it != m.byAddress.end() && it->first < end)
    {
        m.byName.erase(it->second);
        ReleaseBlock(m, it->first);
        it = m.byAddress.erase(it);
    }
}

size_t DisplayHandles::Count()
{
    return TheHandleMaps().byName.size();
}

} // namespace zrdisplay
