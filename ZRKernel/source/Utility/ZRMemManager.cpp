// A pool allocator for elements of one fixed size, and the idle-time step over all pools.
#include "ZRMemManager.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <list>
#include <mutex>
#include <vector>

namespace zr
{
// A list of free elements with a fixed room, made with the cache size of its time.
struct FreeArray
{
    explicit FreeArray(int room) { entries.reserve(static_cast<size_t>(room)); }
    bool HasRoom() const { return entries.size() < entries.capacity(); }
    std::vector<void*> entries;
};

struct MemPoolState
{
    std::vector<FreeArray> freeArrays; // a stack: only the last one is used
    std::vector<std::unique_ptr<char[]>> chunks;
    std::mutex lock;
};
} // namespace zr

namespace
{
// All pools of the process, for the idle-time step. Pools are made and destroyed on the
// threads that own them; like the pools' users, the list relies on that being one thread.
std::list<ZRMemManager*>& Pools()
{
    static std::list<ZRMemManager*> pools;
    return pools;
}

int s_idleCalls = 0;

int AtLeastOne(int n)
{
    return n < 1 ? 1 : n;
}
} // namespace

ZRMemManager::ZRMemManager(CRuntimeClass* runtimeClass, int elementSize, int cacheSize)
    : m_pClass(runtimeClass), m_nCacheSize(AtLeastOne(cacheSize)),
      m_nElementSize(AtLeastOne(elementSize)), m_state(std::make_unique<zr::MemPoolState>())
{
    Pools().push_back(this);
}

ZRMemManager::ZRMemManager(const ZRMemManager& other)
    : ZRMemManager(nullptr, other.m_nElementSize, other.m_nCacheSize)
{
}

ZRMemManager& ZRMemManager::operator=(const ZRMemManager& other)
{
    if (this == &other)
        return *this;
    std::lock_guard<std::mutex> guard(m_state->lock);
    // Free elements of another size would be handed out as if they had the new one.
    if (other.m_nElementSize != m_nElementSize)
        m_state->freeArrays.clear();
    m_pClass = other.m_pClass;
    m_nElementSize = other.m_nElementSize;
    m_nCacheSize = other.m_nCacheSize;
    return *this;
}

ZRMemManager::~ZRMemManager()
{
    Pools().remove(this);
}

void* ZRMemManager::GetMemory(int)
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    auto& arrays = m_state->freeArrays;
    if (arrays.empty())
    {
        const size_t count = static_cast<size_t>(m_nCacheSize);
        const size_t size = static_cast<size_t>(m_nElementSize);
        auto chunk = std::make_unique<char[]>(count * size);
        arrays.emplace_back(m_nCacheSize);
        for (size_t i = 0; i < count; ++i)
            arrays.back().entries.push_back(chunk.get() + i * size);
        m_state->chunks.push_back(std::move(chunk));
    }
    auto& top = arrays.back().entries;
    void* element = top.back();
    top.pop_back();
    if (top.empty())
        arrays.pop_back();
    return element;
}

void ZRMemManager::FreeMemory(void* element)
{
    if (!element)
        return; // handing out null later would look like an exhausted heap
    std::lock_guard<std::mutex> guard(m_state->lock);
    auto& arrays = m_state->freeArrays;
    if (arrays.empty() || !arrays.back().HasRoom())
        arrays.emplace_back(m_nCacheSize);
    arrays.back().entries.push_back(element);
}

void ZRMemManager::ClearFreeArray()
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->freeArrays.clear();
}

void ZRMemManager::SetCacheSize(int cacheSize)
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_nCacheSize = AtLeastOne(cacheSize);
}

void ZRMemManager::ReleaseMemBlock(char*) {}

void ZRMemManager::IdleDelete()
{
    std::lock_guard<std::mutex> guard(m_state->lock);
}

bool MemMgrIdleDelete()
{
    bool compacted = false;
    if (s_idleCalls > 2)
    {
        auto& pools = Pools();
        if (!pools.empty())
            pools.splice(pools.end(), pools, pools.begin());
        // The heap gives unused memory back even when no pool exists.
        malloc_trim(0);
        s_idleCalls = 0;
        compacted = true;
    }
    ++s_idleCalls;
    return compacted;
}
