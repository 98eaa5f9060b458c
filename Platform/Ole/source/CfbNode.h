// The in-memory tree of a compound file: storages, streams and where their bytes are.
#pragma once

#include "CfbBytes.h"
#include "CfbName.h"
#include "OleTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zr::cfb
{

class CfbSource;

// Deepest nesting of storages that is read or created; deeper trees count as damaged.
inline constexpr int kMaxNesting = 128;

// An owned file descriptor, closed when the last holder lets go.
struct CfbFd
{
    explicit CfbFd(int fd) : fd(fd) {}
    ~CfbFd();
    CfbFd(const CfbFd&) = delete;
    CfbFd& operator=(const CfbFd&) = delete;
    int fd;
};

// The bytes of a stream as they lie in a file that was read; its sector chain is checked
// and collected on first use.
struct CfbSourceStream
{
    std::shared_ptr<const CfbSource> file;
    uint32_t start = 0;
    uint64_t size = 0;
    bool mini = false;
    bool chainBuilt = false;
    HRESULT chainResult = S_OK;
    std::vector<uint32_t> chain;
};

// Whether an open storage or stream object may still be used: it dies when its object is
// released or reverted, and everything opened below a dead one is dead too.
struct CfbLife
{
    explicit CfbLife(std::shared_ptr<CfbLife> parent = nullptr) : parent(std::move(parent)) {}
    bool Valid() const;
    bool alive = true;
    std::shared_ptr<CfbLife> parent;
};

// One element. A stream's bytes are either still in the source file or in memory; memory
// blocks are shared between copies of the tree and copied before they are changed.
struct CfbNode
{
    std::u16string name;
    DWORD type = STGTY_STORAGE;
    CLSID clsid;
    DWORD stateBits = 0;
    uint64_t ctime = 0;
    uint64_t mtime = 0;
    std::map<std::u16string, std::shared_ptr<CfbNode>, NameKeyLess> children;
    std::shared_ptr<CfbSourceStream> source;
    std::shared_ptr<CfbBytes> bytes;
    uint64_t size = 0;
    // Set when the element was destroyed (or replaced) through its parent.
    bool removed = false;
    // The objects that have this element open.
    std::vector<std::weak_ptr<CfbLife>> openers;

    // A copy of this element and everything below it (stream bytes shared until changed).
    std::shared_ptr<CfbNode> DeepCopy() const;
    void MarkRemoved();
    bool IsOpen() const;
    void AddOpener(const std::shared_ptr<CfbLife>& life);
    // True when some open element lies in this subtree.
    bool HasOpenElements() const;

    std::shared_ptr<CfbNode> Find(const std::u16string& key) const;

    // Stream bytes. ReadAt copies what lies in [offset, offset + n) and gives the count.
    HRESULT ReadAt(uint64_t offset, void* dst, std::size_t n, std::size_t* got) const;
    HRESULT WriteAt(uint64_t offset, const void* src, std::size_t n);
    HRESULT Resize(uint64_t newSize);
    // Checks the stream's sector chain in the source file (S_OK when there is none).
    HRESULT CheckSource() const;

private:
    HRESULT MakeWritable();
};

} // namespace zr::cfb
