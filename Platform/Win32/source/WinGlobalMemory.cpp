// Global memory blocks in a process-wide table of handles.
#include "WinGlobalMemory.h"

#include "ZRWinError.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace
{
struct Block
{
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t size = 0;
    unsigned locks = 0;
};

// Handles are numbers counted from 0x10000 on (never null, never -1, never reused), so a stale
// or made-up handle is refused instead of reaching freed memory.
struct Table
{
    std::mutex lock;
    std::map<std::uintptr_t, Block> blocks;
    std::uintptr_t next = 0x10000;
};

Table& Blocks()
{
    static Table table;
    return table;
}

Block* Find(Table& table, HGLOBAL hMem)
{
    const auto it = table.blocks.find(reinterpret_cast<std::uintptr_t>(hMem));
    if (it == table.blocks.end())
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &it->second;
}
} // namespace

HGLOBAL GlobalAlloc(UINT uFlags, std::size_t dwBytes)
{
    Block block;
    if (dwBytes > 0)
    {
        block.bytes.reset(new (std::nothrow) unsigned char[dwBytes]);
        if (!block.bytes)
        {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        if (uFlags & GMEM_ZEROINIT)
            std::fill_n(block.bytes.get(), dwBytes, 0);
    }
    block.size = dwBytes;
    Table& table = Blocks();
    std::lock_guard<std::mutex> guard(table.lock);
    const std::uintptr_t handle = table.next++;
    table.blocks.emplace(handle, std::move(block));
    return reinterpret_cast<HGLOBAL>(handle);
}

void* GlobalLock(HGLOBAL hMem)
{
    Table& table = Blocks();
    std::lock_guard<std::mutex> guard(table.lock);
    Block* block = Find(table, hMem);
    if (block == nullptr || block->size == 0)
        return nullptr;
    if (block->locks < GMEM_LOCKCOUNT)
        ++block->locks;
    return block->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL hMem)
{
    Table& table = Blocks();
    std::lock_guard<std::mutex> guard(table.lock);
    Block* block = Find(table, hMem);
    if (block == nullptr)
        return FALSE;
    if (block->locks == 0)
    {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--block->locks == 0)
    {
        SetLastError(ERROR_SUCCESS);
        return FALSE;
    }
    return TRUE;
}

HGLOBAL GlobalFree(HGLOBAL hMem)
{
    Table& table = Blocks();
    std::lock_guard<std::mutex> guard(table.lock);
    if (Find(table, hMem) == nullptr)
        return hMem;
    table.blocks.erase(reinterpret_cast<std::uintptr_t>(hMem));
    return nullptr;
}

std::size_t GlobalSize(HGLOBAL hMem)
{
    Table& table = Blocks();
    std::lock_guard<std::mutex> guard(table.lock);
    const Block* block = Find(table, hMem);
    return block != nullptr ? block->size : 0;
}

UINT GlobalFlags(HGLOBAL hMem)
{
    Table& table = Blocks();
    std::lock_guard<std::mutex> guard(table.lock);
    const Block* block = Find(table, hMem);
    return block != nullptr ? block->locks : GMEM_INVALID_HANDLE;
}

namespace zr
{
void ReleaseGlobalHandle(HGLOBAL& hMem)
{
    if (!IsUsableGlobalHandle(hMem))
        return;
    while (GlobalUnlock(hMem))
    {
    }
    GlobalFree(hMem);
    hMem = ReleasedGlobalHandle();
}
} // namespace zr
