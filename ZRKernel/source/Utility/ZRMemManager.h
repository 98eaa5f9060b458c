// A pool allocator for elements of one fixed size, and the idle-time step over all pools.
#pragma once

#include "ZRKernelExport.h"

#include <memory>

struct CRuntimeClass;

namespace zr
{
struct MemPoolState;
}

// Takes memory from the heap in chunks of cache-size elements and hands elements out through
// stacks of free lists. Chunks go back to the heap only when the pool is destroyed; elements
// handed out must not be used after that. Every pool is registered in one process-wide list
// for MemMgrIdleDelete. One pool may be used from several threads (each has its own lock);
// creating and destroying pools is not guarded.
class ZRKERNEL_API ZRMemManager
{
public:
    // The class is kept for information only. Sizes below 1 count as 1.
    ZRMemManager(CRuntimeClass* runtimeClass, int elementSize, int cacheSize);
    // A new, empty pool with the same element and cache size and no class.
    ZRMemManager(const ZRMemManager& other);
    // Takes the other pool's class, element size and cache size; each pool keeps its own
    // chunks. When the element size changes, the free elements of the old size are forgotten
    // (as by ClearFreeArray), so that no element smaller than the new size is handed out.
    ZRMemManager& operator=(const ZRMemManager& other);
    virtual ~ZRMemManager();

    // One element of the pool's element size (the argument is ignored). A new chunk hands out
    // its elements from the highest address down; an element given back is the next one out.
    void* GetMemory(int size);
    // Gives an element back; a null pointer is ignored. Nothing checks that the element
    // belongs to the pool.
    void FreeMemory(void* element);
    // Forgets every free element: they stay inside their chunks and are not handed out again.
    void ClearFreeArray();
    // The number of elements of chunks and free lists made from now on.
    void SetCacheSize(int cacheSize);
    // Does nothing; chunks are returned only by the destructor.
    void ReleaseMemBlock(char* block);
    // Takes and releases the pool's lock; changes nothing.
    void IdleDelete();

    CRuntimeClass* GetRuntimeClass() const { return m_pClass; }
    int GetElementSize() const { return m_nElementSize; }
    int GetCacheSize() const { return m_nCacheSize; }

private:
    CRuntimeClass* m_pClass;
    int m_nCacheSize;
    int m_nElementSize;
    std::unique_ptr<zr::MemPoolState> m_state; // free lists, chunks and the lock
};

// The idle-time step: every third call (the 4th, 7th, 10th ...) moves the first registered
// pool to the end of the list and gives unused heap memory back to the system. True when this
// call did so.
ZRKERNEL_API bool MemMgrIdleDelete();
