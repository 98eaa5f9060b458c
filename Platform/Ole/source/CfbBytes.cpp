// The growing byte block of a stream: heap blocks while small, remapped pages when large.
#include "CfbBytes.h"

#include "LargeBlockAllocator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace zr::cfb
{

// A megabyte of slots handed out front to back; slots are not reused.
struct CfbByteChunk
{
    static constexpr std::size_t Size = std::size_t(1) << 20;
    std::unique_ptr<uint8_t[]> bytes{new uint8_t[Size]};
    std::size_t used = 0;
};

namespace
{
constexpr std::size_t kSector = 64;

std::size_t MappedSize(std::size_t bytes)
{
    return (bytes + HugePageBytes - 1) & ~(HugePageBytes - 1);
}

std::size_t WholeSectors(std::size_t bytes)
{
    return (bytes + kSector - 1) & ~(kSector - 1);
}

// The thread's chunk being filled.
std::shared_ptr<CfbByteChunk>& CurrentChunk()
{
    thread_local std::shared_ptr<CfbByteChunk> chunk;
    return chunk;
}
} // namespace

CfbBytes::CfbBytes(const CfbBytes& other)
{
    reserve(other.m_size);
    if (other.m_size)
        std::memcpy(m_data, other.m_data, other.m_size);
    m_size = other.m_size;
}

CfbBytes::~CfbBytes()
{
    Release();
}

void CfbBytes::Release()
{
    if (m_chunk)
        m_chunk.reset();
    else if (m_mapped)
        ::munmap(m_data, m_capacity);
    else
        std::free(m_data);
    m_data = nullptr;
    m_capacity = 0;
    m_mapped = false;
}

void CfbBytes::reserve(std::size_t n)
{
    if (n <= m_capacity)
        return;
    if (n <= SlotLimit)
    {
        // A slot of whole sectors, zeroed, so that the bytes past the stream's end read as
        // the zeros a file holds there.
        const std::size_t slot = WholeSectors(n);
        std::shared_ptr<CfbByteChunk>& chunk = CurrentChunk();
        if (!chunk || chunk->used + slot > CfbByteChunk::Size)
            chunk = std::make_shared<CfbByteChunk>();
        uint8_t* at = chunk->bytes.get() + chunk->used;
        chunk->used += slot;
        if (m_size)
            std::memcpy(at, m_data, m_size);
        // Bytes up to n are the caller's to set; the rest of the slot reads as zeros.
        std::memset(at + n, 0, slot - n);
        const std::size_t size = m_size;
        std::shared_ptr<CfbByteChunk> holder = chunk;
        Release();
        m_chunk = std::move(holder);
        m_data = at;
        m_capacity = slot;
        m_size = size;
        return;
    }
    if (m_chunk)
    {
        // Out of the slot into a block of its own.
        uint8_t* block = static_cast<uint8_t*>(std::malloc(n));
        if (!block)
            throw std::bad_alloc();
        if (m_size)
            std::memcpy(block, m_data, m_size);
        const std::size_t size = m_size;
        Release();
        m_data = block;
        m_capacity = n;
        m_size = size;
        if (n < LargeBlockBytes)
            return;
    }
    if (n < LargeBlockBytes)
    {
        void* grown = std::realloc(m_data, n);
        if (!grown)
            throw std::bad_alloc();
        m_data = static_cast<uint8_t*>(grown);
        m_capacity = n;
        return;
    }
    const std::size_t size = MappedSize(n);
    if (m_mapped)
    {
        // The pages held move to the larger mapping as they are.
        void* moved = ::mremap(m_data, m_capacity, size, MREMAP_MAYMOVE);
        if (moved == MAP_FAILED)
            throw std::bad_alloc();
        ::madvise(moved, size, MADV_HUGEPAGE);
        m_data = static_cast<uint8_t*>(moved);
        m_capacity = size;
        return;
    }
    uint8_t* mapped = static_cast<uint8_t*>(AllocateLargeBlock(size));
    if (m_size)
        std::memcpy(mapped, m_data, m_size);
    std::free(m_data);
    m_data = mapped;
    m_capacity = size;
    m_mapped = true;
}

void CfbBytes::resize(std::size_t n)
{
    reserve(n);
    // A slot keeps zeros beyond the bytes of the stream.
    if (m_chunk && n < m_size)
        std::memset(m_data + n, 0, m_size - n);
    m_size = n;
}

} // namespace zr::cfb
