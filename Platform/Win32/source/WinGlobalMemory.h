// Movable global memory blocks named by handles, with lock counts: GlobalAlloc, GlobalLock,
// GlobalUnlock, GlobalFree, GlobalSize and GlobalFlags.
#pragma once

#include "PlatformWin32Export.h"
#include "WinTypes.h"

#include <cstddef>
#include <cstdint>

// A block of global memory. Handles come from a process-wide table: a handle that was never
// given out, or was freed, is refused by every function (null and -1 included).
struct HGLOBAL__;
typedef HGLOBAL__* HGLOBAL;

// Flags of GlobalAlloc. Every block is movable in the sense that callers reach it only
// through GlobalLock; GMEM_ZEROINIT fills it with zero bytes.
#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
// GlobalFlags: the low byte is the lock count; GMEM_INVALID_HANDLE for a handle that is none.
#define GMEM_LOCKCOUNT 0x00FFu
#define GMEM_INVALID_HANDLE 0x8000u

// A new block of the size (0 is allowed); null with ERROR_NOT_ENOUGH_MEMORY when it cannot be
// had. The block's address stays the same for its whole life.
PLATFORM_WIN32_API HGLOBAL GlobalAlloc(UINT uFlags, std::size_t dwBytes);
// Counts one more lock and returns the block's first byte; null (ERROR_INVALID_HANDLE) for a
// handle that is none. A block of size 0 has no bytes: null, and no lock is counted.
PLATFORM_WIN32_API void* GlobalLock(HGLOBAL hMem);
// Counts one lock less. Non-zero while the block stays locked; 0 once the count reached 0
// (last error ERROR_SUCCESS), or when it was not locked (ERROR_NOT_LOCKED) or the handle is none
// (ERROR_INVALID_HANDLE).
PLATFORM_WIN32_API BOOL GlobalUnlock(HGLOBAL hMem);
// Frees the block, locked or not; null on success, the handle itself when it is none.
PLATFORM_WIN32_API HGLOBAL GlobalFree(HGLOBAL hMem);
// The block's size in bytes; 0 for a handle that is none.
PLATFORM_WIN32_API std::size_t GlobalSize(HGLOBAL hMem);
// The lock count in the low byte (GMEM_LOCKCOUNT); GMEM_INVALID_HANDLE for a handle that is none.
PLATFORM_WIN32_API UINT GlobalFlags(HGLOBAL hMem);

namespace zr
{
// Whether the handle is a selection handle that can be used: neither null nor -1 (all bits
// set), the two values the print selection takes for "none".
inline bool IsUsableGlobalHandle(HGLOBAL hMem)
{
    return hMem != nullptr && hMem != reinterpret_cast<HGLOBAL>(~std::uintptr_t(0));
}
// The handle value -1 (all bits set) that marks a released selection handle.
inline HGLOBAL ReleasedGlobalHandle()
{
    return reinterpret_cast<HGLOBAL>(~std::uintptr_t(0));
}
// Unlocks the block until its lock count is 0, frees it and sets the handle to -1; nothing
// for a handle that is not usable.
PLATFORM_WIN32_API void ReleaseGlobalHandle(HGLOBAL& hMem);
} // namespace zr
