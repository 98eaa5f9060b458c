// The in-memory tree of a compound file: storages, streams and where their bytes are.
#include "CfbNode.h"

#include "CfbSource.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unistd.h>

namespace zr::cfb
{

CfbFd::~CfbFd()
{
    if (fd >= 0)
        ::close(fd);
}

bool CfbLife::Valid() const
{
    for (const CfbLife* p = this; p; p = p->parent.get())
        if (!p->alive)
            return false;
    return true;
}

std::shared_ptr<CfbNode> CfbNode::DeepCopy() const
{
    auto copy = std::make_shared<CfbNode>();
    copy->name = name;
    copy->type = type;
    copy->clsid = clsid;
    copy->stateBits = stateBits;
    copy->ctime = ctime;
    copy->mtime = mtime;
    copy->source = source;
    copy->bytes = bytes;
    copy->size = size;
    for (const auto& [key, child] : children)
        copy->children.emplace(key, child->DeepCopy());
    return copy;
}

void CfbNode::MarkRemoved()
{
    removed = true;
    // What was opened on this element (through a private copy, too) turns reverted.
    for (auto& weak : openers)
        if (auto life = weak.lock())
            life->alive = false;
    for (auto& [key, child] : children)
        child->MarkRemoved();
}

bool CfbNode::IsOpen() const
{
    for (const auto& weak : openers)
        if (auto life = weak.lock(); life && life->Valid())
            return true;
    return false;
}

void CfbNode::AddOpener(const std::shared_ptr<CfbLife>& life)
{
    // Forget openers that are gone so the list does not grow with every open.
    std::erase_if(openers,
                  [](const std::weak_ptr<CfbLife>& w)
                  {
                      auto l = w.lock();
                      return !l || !l->Valid();
                  });
    openers.push_back(life);
}

bool CfbNode::HasOpenElements() const
{
    if (IsOpen())
        return true;
    for (const auto& [key, child] : children)
        if (child->HasOpenElements())
            return true;
    return false;
}

std::shared_ptr<CfbNode> CfbNode::Find(const std::u16string& key) const
{
    auto it = children.find(key);
    return it == children.end() ? nullptr : it->second;
}

HRESULT CfbNode::CheckSource() const
{
    if (bytes || !source)
        return S_OK;
    return source->file->BuildChain(*source);
}

HRESULT CfbNode::ReadAt(uint64_t offset, void* dst, std::size_t n, std::size_t* got) const
{
    *got = 0;
    if (offset >= size || n == 0)
        return S_OK;
    std::size_t count = static_cast<std::size_t>(std::min<uint64_t>(n, size - offset));
    if (bytes)
    {
        std::memcpy(dst, bytes->data() + offset, count);
    }
    else if (source)
    {
        HRESULT hr = source->file->Read(*source, offset, dst, count);
        if (FAILED(hr))
            return hr;
    }
    else
        std::memset(dst, 0, count);
    *got = count;
    return S_OK;
}

HRESULT CfbNode::MakeWritable()
{
    try
    {
        if (!bytes)
        {
            auto block = std::make_shared<CfbBytes>();
            block->resize(static_cast<std::size_t>(size));
            std::size_t got = 0;
            HRESULT hr = ReadAt(0, block->data(), block->size(), &got);
            if (FAILED(hr))
                return hr;
            bytes = std::move(block);
            source.reset();
        }
        else if (bytes.use_count() > 1)
        {
            bytes = std::make_shared<CfbBytes>(*bytes);
        }
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT CfbNode::WriteAt(uint64_t offset, const void* src, std::size_t n)
{
    if (n == 0)
        return S_OK;
    HRESULT hr = MakeWritable();
    if (FAILED(hr))
        return hr;
    try
    {
        uint64_t end = offset + n;
        const std::size_t old = bytes->size();
        if (end > old)
        {
            // Grow geometrically so that many small appends stay linear. New bytes are not
            // zeroed by the block: a gap before the offset is, the rest is written below.
            // (A small stream's slot grows to what is written: the bytes past it must read
            // as zeros, and its sectors leave room enough.)
            if (end > bytes->capacity())
                bytes->reserve(end <= CfbBytes::SlotLimit
                                   ? static_cast<std::size_t>(end)
                                   : std::max<std::size_t>(end, bytes->capacity() * 2));
            bytes->resize(static_cast<std::size_t>(end));
            if (offset > old)
                std::memset(bytes->data() + old, 0, static_cast<std::size_t>(offset) - old);
        }
        if (n)
            std::memcpy(bytes->data() + offset, src, n);
        size = std::max<uint64_t>(size, end);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT CfbNode::Resize(uint64_t newSize)
{
    if (newSize == size)
        return S_OK;
    HRESULT hr = MakeWritable();
    if (FAILED(hr))
        return hr;
    try
    {
        const std::size_t old = bytes->size();
        bytes->resize(static_cast<std::size_t>(newSize));
        // The block does not zero what it grows by.
        if (newSize > old)
            std::memset(bytes->data() + old, 0, static_cast<std::size_t>(newSize) - old);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
    size = newSize;
    return S_OK;
}

} // namespace zr::cfb
