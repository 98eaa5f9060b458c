// A compound file opened for reading: its header, allocation tables and directory, checked
// against the file before anything is allocated or indexed.
#include "CfbSource.h"

#include "CfbFormat.h"

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace zr::cfb
{

namespace
{

// Units of `unit` bytes needed for `size` bytes, computed so that no size can wrap it.
uint64_t UnitsFor(uint64_t size, uint64_t unit)
{
    return size / unit + (size % unit != 0 ? 1 : 0);
}

} // namespace

HRESULT CfbSource::Load(std::shared_ptr<CfbFd> fd, std::shared_ptr<CfbSource>& source,
                        std::shared_ptr<CfbNode>& root)
{
    try
    {
        std::shared_ptr<CfbSource> s(new CfbSource(std::move(fd)));
        HRESULT hr = s->Parse(root);
        if (FAILED(hr))
            return hr;
        source = std::move(s);
        return S_OK;
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
}

namespace
{
// The size of the read window and the largest read served through it.
constexpr std::size_t kWindowSize = 1u << 20;
constexpr std::size_t kWindowedRead = 64u << 10;
} // namespace

HRESULT CfbSource::ReadFile(uint64_t offset, void* dst, std::size_t n) const
{
    if (n > kWindowedRead || m_fd->fd < 0)
        return ReadDirect(offset, dst, n);
    std::lock_guard<std::mutex> lock(m_windowMutex);
    const uint64_t windowEnd = m_windowStart + m_window.size();
    if (m_window.empty() || offset < m_windowStart || offset + n > windowEnd)
    {
        // Aligned to the page so that neighbouring streams share the window.
        const uint64_t start = offset & ~static_cast<uint64_t>(4095);
        uint64_t size = kWindowSize;
        if (start < m_fileSize)
            size = std::max<uint64_t>(std::min<uint64_t>(size, m_fileSize - start),
                                      offset + n - start);
        else
            size = offset + n - start;
        try
        {
            m_window.resize(static_cast<std::size_t>(size));
        }
        catch (const std::bad_alloc&)
        {
            m_window.clear();
            return ReadDirect(offset, dst, n);
        }
        HRESULT hr = ReadDirect(start, m_window.data(), m_window.size());
        if (FAILED(hr))
        {
            m_window.clear();
            return hr;
        }
        m_windowStart = start;
    }
    std::memcpy(dst, m_window.data() + (offset - m_windowStart), n);
    return S_OK;
}

HRESULT CfbSource::ReadDirect(uint64_t offset, void* dst, std::size_t n) const
{
    uint8_t* out = static_cast<uint8_t*>(dst);
    while (n > 0)
    {
        ssize_t r = ::pread(m_fd->fd, out, n, static_cast<off_t>(offset));
        if (r < 0)
        {
            if (errno == EINTR)
                continue;
            return STG_E_READFAULT;
        }
        if (r == 0)
        {
            // A last sector cut short by the end of the file reads as zeros.
            std::fill(out, out + n, 0);
            return S_OK;
        }
        out += r;
        n -= static_cast<std::size_t>(r);
        offset += static_cast<uint64_t>(r);
    }
    return S_OK;
}

HRESULT CfbSource::ReadSector(uint32_t sector, uint8_t* dst) const
{
    if (sector >= m_sectorCount)
        return STG_E_DOCFILECORRUPT;
    return ReadFile((static_cast<uint64_t>(sector) + 1) << m_shift, dst, m_sectorSize);
}

HRESULT CfbSource::WalkChain(uint32_t start, std::vector<uint32_t>& out) const
{
    out.clear();
    std::vector<bool> seen(m_sectorCount, false);
    for (uint32_t s = start; s != kEndOfChain;)
    {
        if (s >= m_sectorCount || s >= m_fat.size() || seen[s])
            return STG_E_DOCFILECORRUPT;
        seen[s] = true;
        out.push_back(s);
        s = m_fat[s];
    }
    return S_OK;
}

HRESULT CfbSource::Parse(std::shared_ptr<CfbNode>& root)
{
    struct stat st;
    if (::fstat(m_fd->fd, &st) != 0)
        return STG_E_READFAULT;
    m_fileSize = static_cast<uint64_t>(st.st_size);
    if (m_fileSize < kHeaderSize)
        return STG_E_FILEALREADYEXISTS;
    uint8_t h[kHeaderSize];
    HRESULT hr = ReadFile(0, h, kHeaderSize);
    if (FAILED(hr))
        return hr;
    if (std::memcmp(h, kSignature, 8) != 0)
        return STG_E_FILEALREADYEXISTS;

    uint16_t major = Get16(h + 26);
    uint16_t byteOrder = Get16(h + 28);
    uint16_t shift = Get16(h + 30);
    uint16_t miniShift = Get16(h + 32);
    if (byteOrder != 0xFFFE || miniShift != kMiniSectorShift || Get32(h + 56) != kMiniStreamCutoff)
        return STG_E_INVALIDHEADER;
    if (major == 3 && shift == 9)
        m_version4 = false;
    else if (major == 4 && shift == 12)
        m_version4 = true;
    else
        return STG_E_INVALIDHEADER;
    m_shift = shift;
    m_sectorSize = 1u << shift;

    uint32_t fatCount = Get32(h + 44);
    uint32_t firstDir = Get32(h + 48);
    uint32_t firstMiniFat = Get32(h + 60);
    uint32_t miniFatCount = Get32(h + 64);
    uint32_t firstDifat = Get32(h + 68);

    // Sectors follow the header's own sector; a cut-short last one still counts.
    uint64_t sectors =
        m_fileSize > m_sectorSize ? (m_fileSize - m_sectorSize + m_sectorSize - 1) >> shift : 0;
    m_sectorCount = static_cast<uint32_t>(std::min<uint64_t>(sectors, kMaxRegSect + 1ull));
    if (fatCount == 0 || fatCount > m_sectorCount)
        return STG_E_DOCFILECORRUPT;

    // The FAT's own sectors: the first 109 in the header, the rest in the DIFAT chain.
    std::vector<uint32_t> fatSectors;
    fatSectors.reserve(fatCount);
    for (uint32_t i = 0; i < kHeaderDifatEntries && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(Get32(h + 76 + 4 * i));
    const uint32_t perDifat = m_sectorSize / 4 - 1;
    std::vector<uint8_t> buffer(m_sectorSize);
    std::vector<bool> seenDifat(m_sectorCount, false);
    for (uint32_t next = firstDifat; fatSectors.size() < fatCount;)
    {
        // Each DIFAT sector adds at least one entry, so this ends; a loop is damage.
        if (next >= m_sectorCount || seenDifat[next])
            return STG_E_DOCFILECORRUPT;
        seenDifat[next] = true;
        hr = ReadSector(next, buffer.data());
        if (FAILED(hr))
            return hr;
        for (uint32_t i = 0; i < perDifat && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(Get32(buffer.data() + 4 * i));
        next = Get32(buffer.data() + 4 * perDifat);
    }

    const uint32_t perSector = m_sectorSize / 4;
    m_fat.resize(static_cast<std::size_t>(fatCount) * perSector);
    for (uint32_t i = 0; i < fatCount; ++i)
    {
        if (fatSectors[i] >= m_sectorCount)
            return STG_E_DOCFILECORRUPT;
        hr = ReadSector(fatSectors[i], buffer.data());
        if (FAILED(hr))
            return hr;
        for (uint32_t k = 0; k < perSector; ++k)
            m_fat[static_cast<std::size_t>(i) * perSector + k] = Get32(buffer.data() + 4 * k);
    }

    std::vector<uint32_t> chain;
    hr = WalkChain(firstDir, chain);
    if (FAILED(hr))
        return hr;
    if (chain.empty())
        return STG_E_DOCFILECORRUPT;
    std::vector<uint8_t> dir(chain.size() * m_sectorSize);
    for (std::size_t i = 0; i < chain.size(); ++i)
    {
        hr = ReadSector(chain[i], dir.data() + i * m_sectorSize);
        if (FAILED(hr))
            return hr;
    }

    if (firstMiniFat != kEndOfChain && miniFatCount != 0)
    {
        hr = WalkChain(firstMiniFat, chain);
        if (FAILED(hr))
            return hr;
        m_miniFat.resize(chain.size() * perSector);
        for (std::size_t i = 0; i < chain.size(); ++i)
        {
            hr = ReadSector(chain[i], buffer.data());
            if (FAILED(hr))
                return hr;
            for (uint32_t k = 0; k < perSector; ++k)
                m_miniFat[i * perSector + k] = Get32(buffer.data() + 4 * k);
        }
    }

    // The root entry holds the mini stream, where the small streams live.
    const uint8_t* rootEntry = dir.data();
    if (rootEntry[66] != kTypeRoot)
        return STG_E_DOCFILECORRUPT;
    m_miniStreamSize = m_version4 ? Get64(rootEntry + 120) : Get32(rootEntry + 120);
    if (m_miniStreamSize > 0)
    {
        hr = WalkChain(Get32(rootEntry + 116), m_miniStreamSectors);
        if (FAILED(hr))
            return hr;
        if (m_miniStreamSectors.size() < UnitsFor(m_miniStreamSize, m_sectorSize))
            return STG_E_DOCFILECORRUPT;
    }
    m_miniSectorCount = static_cast<uint32_t>(
        std::min<uint64_t>(UnitsFor(m_miniStreamSize, kMiniSectorSize), m_miniFat.size()));
    return BuildTree(dir, root);
}

HRESULT CfbSource::BuildTree(const std::vector<uint8_t>& dir, std::shared_ptr<CfbNode>& root)
{
    const uint32_t entryCount = static_cast<uint32_t>(dir.size() / kDirEntrySize);
    std::vector<bool> seen(entryCount, false);
    auto self = shared_from_this();

    auto readCommon = [&](const uint8_t* e, CfbNode& node) -> HRESULT
    {
        uint16_t nameBytes = Get16(e + 64);
        if (nameBytes < 2 || nameBytes > 64 || nameBytes % 2 != 0)
            return STG_E_DOCFILECORRUPT;
        node.name.clear();
        for (unsigned i = 0; i + 2 < nameBytes; i += 2)
            node.name.push_back(static_cast<char16_t>(Get16(e + i)));
        node.clsid.Data1 = Get32(e + 80);
        node.clsid.Data2 = Get16(e + 84);
        node.clsid.Data3 = Get16(e + 86);
        std::memcpy(node.clsid.Data4, e + 88, 8);
        node.stateBits = Get32(e + 96);
        node.ctime = Get64(e + 100);
        node.mtime = Get64(e + 108);
        return S_OK;
    };

    root = std::make_shared<CfbNode>();
    HRESULT hr = readCommon(dir.data(), *root);
    if (FAILED(hr))
        return hr;
    root->type = STGTY_STORAGE;
    seen[0] = true;

    struct Pending
    {
        uint32_t child;
        CfbNode* node;
        int depth;
    };
    std::vector<Pending> storages{{Get32(dir.data() + 76), root.get(), 0}};
    std::vector<uint32_t> stack;
    while (!storages.empty())
    {
        Pending p = storages.back();
        storages.pop_back();
        stack.assign(1, p.child);
        while (!stack.empty())
        {
            uint32_t id = stack.back();
            stack.pop_back();
            if (id == kNoStream)
                continue;
            if (id >= entryCount || seen[id])
                return STG_E_DOCFILECORRUPT;
            seen[id] = true;
            const uint8_t* e = dir.data() + static_cast<std::size_t>(id) * kDirEntrySize;
            auto node = std::make_shared<CfbNode>();
            hr = readCommon(e, *node);
            if (FAILED(hr))
                return hr;
            uint8_t type = e[66];
            if (type == kTypeStorage)
            {
                node->type = STGTY_STORAGE;
                if (p.depth + 1 >= kMaxNesting)
                    return STG_E_DOCFILECORRUPT;
                storages.push_back({Get32(e + 76), node.get(), p.depth + 1});
            }
            else if (type == kTypeStream)
            {
                node->type = STGTY_STREAM;
                uint64_t size = m_version4 ? Get64(e + 120) : Get32(e + 120);
                auto src = std::make_shared<CfbSourceStream>();
                src->file = self;
                src->start = Get32(e + 116);
                src->size = size;
                src->mini = size < kMiniStreamCutoff;
                // A size that the file (or, for a small stream, the mini stream) cannot hold is
                // damage, found before anything is read.
                uint64_t units = UnitsFor(size, src->mini ? kMiniSectorSize : m_sectorSize);
                if (units > (src->mini ? m_miniSectorCount : m_sectorCount))
                    return STG_E_DOCFILECORRUPT;
                node->size = size;
                if (size > 0)
                    node->source = std::move(src);
            }
            else
                return STG_E_DOCFILECORRUPT;
            std::u16string key = NameKey(node->name);
            if (!p.node->children.emplace(std::move(key), std::move(node)).second)
                return STG_E_DOCFILECORRUPT;
            stack.push_back(Get32(e + 68));
            stack.push_back(Get32(e + 72));
        }
    }
    return S_OK;
}

HRESULT CfbSource::BuildChain(CfbSourceStream& stream) const
{
    if (stream.chainBuilt)
        return stream.chainResult;
    stream.chainBuilt = true;
    const std::vector<uint32_t>& table = stream.mini ? m_miniFat : m_fat;
    const uint32_t limit = stream.mini ? m_miniSectorCount : m_sectorCount;
    const uint64_t unit = stream.mini ? kMiniSectorSize : m_sectorSize;
    const uint64_t needed = UnitsFor(stream.size, unit);
    HRESULT hr = S_OK;
    if (needed > limit)
    {
        stream.chainResult = STG_E_DOCFILECORRUPT;
        return stream.chainResult;
    }
    try
    {
        stream.chain.reserve(static_cast<std::size_t>(needed));
        uint32_t s = stream.start;
        for (uint64_t i = 0; i < needed; ++i)
        {
            if (s >= limit || s >= table.size())
            {
                hr = STG_E_DOCFILECORRUPT;
                break;
            }
            stream.chain.push_back(s);
            s = table[s];
        }
        if (SUCCEEDED(hr))
        {
            // A sector that comes twice means the chain loops back on itself. Short chains
            // (the small streams) are compared pair by pair without a sorted copy.
            const std::vector<uint32_t>& chain = stream.chain;
            if (chain.size() <= 64)
            {
                for (std::size_t i = 1; i < chain.size() && SUCCEEDED(hr); ++i)
                    for (std::size_t j = 0; j < i; ++j)
                        if (chain[i] == chain[j])
                        {
                            hr = STG_E_DOCFILECORRUPT;
                            break;
                        }
            }
            else
            {
                std::vector<uint32_t> sorted(chain);
                std::sort(sorted.begin(), sorted.end());
                if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
                    hr = STG_E_DOCFILECORRUPT;
            }
        }
    }
    catch (const std::bad_alloc&)
    {
        hr = STG_E_INSUFFICIENTMEMORY;
    }
    if (FAILED(hr))
        stream.chain.clear();
    stream.chainResult = hr;
    return hr;
}

HRESULT CfbSource::Read(CfbSourceStream& stream, uint64_t offset, void* dst, std::size_t n) const
{
    HRESULT hr = BuildChain(stream);
    if (FAILED(hr))
        return hr;
    uint8_t* out = static_cast<uint8_t*>(dst);
    while (n > 0)
    {
        if (stream.mini)
        {
            // Runs of mini sectors that lie one after the other in the file are read at once.
            auto place = [&](std::size_t index, uint64_t& filePos)
            {
                uint64_t pos = static_cast<uint64_t>(stream.chain[index]) * kMiniSectorSize;
                uint64_t host = pos >> m_shift;
                if (host >= m_miniStreamSectors.size())
                    return false;
                filePos = ((static_cast<uint64_t>(m_miniStreamSectors[host]) + 1) << m_shift) +
                          (pos & (m_sectorSize - 1));
                return true;
            };
            if (offset / kMiniSectorSize >= stream.chain.size())
                return STG_E_DOCFILECORRUPT;
            std::size_t index = static_cast<std::size_t>(offset / kMiniSectorSize);
            uint32_t within = static_cast<uint32_t>(offset % kMiniSectorSize);
            uint64_t filePos = 0;
            if (!place(index, filePos))
                return STG_E_DOCFILECORRUPT;
            uint64_t span = kMiniSectorSize - within;
            uint64_t runEnd = filePos + kMiniSectorSize;
            for (std::size_t next = index + 1; span < n && next < stream.chain.size(); ++next)
            {
                uint64_t nextPos = 0;
                if (!place(next, nextPos) || nextPos != runEnd)
                    break;
                runEnd += kMiniSectorSize;
                span += kMiniSectorSize;
            }
            std::size_t len = static_cast<std::size_t>(std::min<uint64_t>(n, span));
            hr = ReadFile(filePos + within, out, len);
            if (FAILED(hr))
                return hr;
            out += len;
            n -= len;
            offset += len;
        }
        else
        {
            if ((offset >> m_shift) >= stream.chain.size())
                return STG_E_DOCFILECORRUPT;
            std::size_t index = static_cast<std::size_t>(offset >> m_shift);
            uint32_t within = static_cast<uint32_t>(offset & (m_sectorSize - 1));
            // Read runs of consecutive sectors in one call.
            std::size_t last = index;
            uint64_t span = m_sectorSize - within;
            while (span < n && last + 1 < stream.chain.size() &&
                   stream.chain[last + 1] == stream.chain[last] + 1)
            {
                ++last;
                span += m_sectorSize;
            }
            std::size_t len = static_cast<std::size_t>(std::min<uint64_t>(n, span));
            uint64_t filePos =
                ((static_cast<uint64_t>(stream.chain[index]) + 1) << m_shift) + within;
            hr = ReadFile(filePos, out, len);
            if (FAILED(hr))
                return hr;
            out += len;
            n -= len;
            offset += len;
        }
    }
    return S_OK;
}

} // namespace zr::cfb
