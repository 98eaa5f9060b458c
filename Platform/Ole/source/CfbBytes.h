// CfbBytes, the bytes of a stream held in memory: a block that grows without copying what it
// holds once it is large.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace zr::cfb
{

struct CfbByteChunk;

// Streams below the mini-stream cutoff (the many small streams of a project) take slots of
// whole 64-byte sectors, zeroed beyond their bytes, from shared chunks of a megabyte filled in
// turn by each thread: no heap block of their own, and a chunk goes when its last slot does.
// Larger blocks come from the heap and grow by realloc; from LargeBlockBytes on a block is
// mapped on its own with huge pages and grows by remapping, so its pages move instead of being
// copied and touched again. Growing leaves the new bytes of the stream unset; the caller sets
// every byte it makes part of the stream. Allocation failures throw std::bad_alloc.
class CfbBytes
{
public:
    CfbBytes() = default;
    CfbBytes(const CfbBytes& other);
    CfbBytes& operator=(const CfbBytes&) = delete;
    ~CfbBytes();

    uint8_t* data() { return m_data; }
    const uint8_t* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    // At least n bytes of room; the bytes held stay, those from the size up to n are unset.
    void reserve(std::size_t n);
    // n bytes; bytes beyond the old size are unset.
    void resize(std::size_t n);
    // The bytes held followed by zeros up to the next multiple of 64: what the sectors of a
    // small stream hold in a file. Null unless the block is a slot.
    const uint8_t* SectorView() const { return m_chunk ? m_data : nullptr; }

    // Streams up to this size live in slots.
    static constexpr std::size_t SlotLimit = 4096;

private:
    void Release();

    uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    bool m_mapped = false;
    // The chunk holding the slot, for a small block.
    std::shared_ptr<CfbByteChunk> m_chunk;
};

} // namespace zr::cfb
