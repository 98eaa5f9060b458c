// An allocator for containers that may grow to many megabytes: large blocks are mapped with
// transparent huge pages, small ones come from the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace zr
{

// A block of LargeBlockBytes or more is mapped on its own, aligned to 2 MiB and marked for
// huge pages: the first touch of its memory then costs one fault per 2 MiB instead of one per
// 4 KiB page, which made up most of the time of building a list of a million elements. Smaller
// blocks use operator new.
inline constexpr std::size_t LargeBlockBytes = std::size_t(4) << 20;
inline constexpr std::size_t HugePageBytes = std::size_t(2) << 20;

// A mapping of `bytes` (a multiple of HugePageBytes) aligned to 2 MiB and marked for huge pages;
// std::bad_alloc when it cannot be made. Freed with munmap of the same size.
inline void* MapHugeBlock(std::size_t bytes)
{
    // Mapped with one huge page to spare, so that an aligned run of the size lies inside.
    void* mapped = ::mmap(nullptr, bytes + HugePageBytes, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + HugePageBytes - 1) & ~(HugePageBytes - 1);
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    const std::uintptr_t end = start + bytes + HugePageBytes;
    if (end > aligned + bytes)
        ::munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
    // Only advice: without huge pages the block works the same.
    ::madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

inline void* AllocateLargeBlock(std::size_t bytes)
{
    if (bytes < LargeBlockBytes)
        return ::operator new(bytes);
    return MapHugeBlock((bytes + HugePageBytes - 1) & ~(HugePageBytes - 1));
}

inline void FreeLargeBlock(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes < LargeBlockBytes)
    {
        ::operator delete(block);
        return;
    }
    ::munmap(block, (bytes + HugePageBytes - 1) & ~(HugePageBytes - 1));
}

template <class T> class LargeBlockAllocator
{
public:
    using value_type = T;

    LargeBlockAllocator() noexcept = default;
    template <class U> LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLargeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeLargeBlock(p, n * sizeof(T)); }

    template <class U> bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace zr
