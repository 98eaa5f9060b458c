// Writes a tree of storages and streams as a complete compound file, front to back.
#include "CfbWriter.h"

#include "CfbFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>
#include <vector>

namespace zr::cfb
{
namespace
{

struct Entry
{
    const CfbNode* node = nullptr;
    bool root = false;
    uint32_t left = kNoStream;
    uint32_t right = kNoStream;
    uint32_t child = kNoStream;
    uint8_t color = kBlack;
    uint32_t start = kEndOfChain;
    uint64_t size = 0;
};

// Sequential output through a buffer; large blocks go straight to the file.
class Output
{
public:
    explicit Output(int fd) : m_fd(fd) { m_buffer.reserve(1 << 20); }

    HRESULT Put(const void* data, std::size_t n)
    {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        if (m_buffer.size() + n <= m_buffer.capacity())
        {
            m_buffer.insert(m_buffer.end(), p, p + n);
            return S_OK;
        }
        HRESULT hr = Flush();
        if (FAILED(hr))
            return hr;
        if (n >= m_buffer.capacity())
            return WriteAll(p, n);
        m_buffer.insert(m_buffer.end(), p, p + n);
        return S_OK;
    }

    HRESULT Zeros(std::size_t n)
    {
        static const uint8_t zeros[4096] = {};
        while (n > 0)
        {
            std::size_t k = std::min(n, sizeof zeros);
            HRESULT hr = Put(zeros, k);
            if (FAILED(hr))
                return hr;
            n -= k;
        }
        return S_OK;
    }

    HRESULT Flush()
    {
        HRESULT hr = WriteAll(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
        return hr;
    }

private:
    HRESULT WriteAll(const uint8_t* p, std::size_t n)
    {
        while (n > 0)
        {
            ssize_t w = ::write(m_fd, p, n);
            if (w < 0)
            {
                if (errno == EINTR)
                    continue;
                return (errno == ENOSPC || errno == EDQUOT) ? STG_E_MEDIUMFULL : STG_E_WRITEFAULT;
            }
            p += w;
            n -= static_cast<std::size_t>(w);
        }
        return S_OK;
    }

    int m_fd;
    std::vector<uint8_t> m_buffer;
};

uint64_t CeilDiv(uint64_t a, uint64_t b)
{
    return (a + b - 1) / b;
}

// Balanced red-black tree over entries [lo, hi) of one storage, already in directory order.
// Every path has the same number of black nodes when the deepest level is coloured red.
uint32_t BuildTree(std::vector<Entry>& entries, uint32_t lo, uint32_t hi, int depth, int redDepth)
{
    if (lo >= hi)
        return kNoStream;
    uint32_t mid = lo + (hi - lo) / 2;
    entries[mid].left = BuildTree(entries, lo, mid, depth + 1, redDepth);
    entries[mid].right = BuildTree(entries, mid + 1, hi, depth + 1, redDepth);
    entries[mid].color = (depth == redDepth && depth > 0) ? kRed : kBlack;
    return mid;
}

void PutEntry(uint8_t* e, const Entry& entry)
{
    std::memset(e, 0, kDirEntrySize);
    const CfbNode& n = *entry.node;
    const std::u16string name = entry.root ? std::u16string(u"Root Entry") : n.name;
    for (std::size_t i = 0; i < name.size(); ++i)
        Put16(e + 2 * i, name[i]);
    Put16(e + 64, static_cast<uint16_t>((name.size() + 1) * 2));
    e[66] = entry.root ? kTypeRoot : (n.type == STGTY_STREAM ? kTypeStream : kTypeStorage);
    e[67] = entry.color;
    Put32(e + 68, entry.left);
    Put32(e + 72, entry.right);
    Put32(e + 76, entry.child);
    if (n.type != STGTY_STREAM)
    {
        Put32(e + 80, n.clsid.Data1);
        Put16(e + 84, n.clsid.Data2);
        Put16(e + 86, n.clsid.Data3);
        std::memcpy(e + 88, n.clsid.Data4, 8);
        Put32(e + 96, n.stateBits);
        Put64(e + 100, entry.root ? 0 : n.ctime);
        Put64(e + 108, n.mtime);
    }
    Put32(e + 116, entry.start);
    Put64(e + 120, entry.size);
}

void PutFreeEntry(uint8_t* e)
{
    std::memset(e, 0, kDirEntrySize);
    Put32(e + 68, kNoStream);
    Put32(e + 72, kNoStream);
    Put32(e + 76, kNoStream);
}

HRESULT PutStreamData(Output& out, const CfbNode& node, uint64_t unit)
{
    // A small stream's slot already holds its sectors with the zeros after the bytes.
    if (node.bytes && unit == kMiniSectorSize && node.bytes->SectorView())
        return out.Put(node.bytes->SectorView(),
                       static_cast<std::size_t>(CeilDiv(node.size, unit) * unit));
    if (node.bytes)
    {
        HRESULT hr = out.Put(node.bytes->data(), static_cast<std::size_t>(node.size));
        if (FAILED(hr))
            return hr;
    }
    else
    {
        std::vector<uint8_t> chunk(
            static_cast<std::size_t>(std::min<uint64_t>(node.size, 1 << 20)));
        for (uint64_t pos = 0; pos < node.size;)
        {
            std::size_t got = 0;
            HRESULT hr = node.ReadAt(pos, chunk.data(), chunk.size(), &got);
            if (FAILED(hr))
                return hr;
            if (got == 0)
                return STG_E_READFAULT;
            hr = out.Put(chunk.data(), got);
            if (FAILED(hr))
                return hr;
            pos += got;
        }
    }
    uint64_t rest = node.size % unit;
    return rest ? out.Zeros(static_cast<std::size_t>(unit - rest)) : S_OK;
}

HRESULT WriteImpl(int fd, const CfbNode& root, unsigned shift)
{
    const uint32_t ss = 1u << shift;
    const uint32_t perSector = ss / 4;
    const bool v4 = shift == 12;

    // Directory entries: the root first, then each storage's children in directory order.
    std::vector<Entry> entries(1);
    entries[0].node = &root;
    entries[0].root = true;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const CfbNode* node = entries[i].node;
        if (node->type != STGTY_STORAGE || node->children.empty())
            continue;
        uint32_t first = static_cast<uint32_t>(entries.size());
        for (const auto& [key, child] : node->children)
        {
            Entry e;
            e.node = child.get();
            entries.push_back(e);
        }
        uint32_t count = static_cast<uint32_t>(node->children.size());
        int redDepth = 0;
        while ((2u << redDepth) - 1 < count)
            ++redDepth;
        // A perfect tree needs no red level.
        if ((2u << redDepth) - 1 == count)
            redDepth = -1;
        uint32_t top = BuildTree(entries, first, first + count, 0, redDepth);
        entries[i].child = top;
    }

    // Sizes of every region, in sectors.
    uint64_t miniSectors = 0;
    uint64_t bigSectors = 0;
    for (std::size_t i = 1; i < entries.size(); ++i)
    {
        const CfbNode& n = *entries[i].node;
        if (n.type != STGTY_STREAM)
        {
            entries[i].start = 0;
            continue;
        }
        entries[i].size = n.size;
        if (n.size < kMiniStreamCutoff)
            miniSectors += CeilDiv(n.size, kMiniSectorSize);
        else
            bigSectors += CeilDiv(n.size, ss);
    }
    const uint64_t dirSectors = CeilDiv(entries.size() * kDirEntrySize, ss);
    const uint64_t miniFatSectors = CeilDiv(miniSectors, perSector);
    const uint64_t miniStreamSectors = CeilDiv(miniSectors * kMiniSectorSize, ss);
    const uint64_t data = dirSectors + miniFatSectors + miniStreamSectors + bigSectors;
    uint64_t fat = 0;
    uint64_t difat = 0;
    for (;;)
    {
        uint64_t total = data + fat + difat;
        uint64_t f = CeilDiv(total, perSector);
        uint64_t d = f > kHeaderDifatEntries ? CeilDiv(f - kHeaderDifatEntries, perSector - 1) : 0;
        if (f == fat && d == difat)
            break;
        fat = f;
        difat = d;
    }
    const uint64_t total = data + fat + difat;
    if (total >= kMaxRegSect)
        return STG_E_DOCFILETOOLARGE;

    // Where everything goes.
    std::vector<uint32_t> table(static_cast<std::size_t>(fat * perSector), kFreeSect);
    uint32_t next = 0;
    auto run = [&](uint64_t count) -> uint32_t
    {
        if (count == 0)
            return kEndOfChain;
        uint32_t start = next;
        for (uint64_t k = 0; k + 1 < count; ++k)
            table[next + k] = next + static_cast<uint32_t>(k) + 1;
        table[next + count - 1] = kEndOfChain;
        next += static_cast<uint32_t>(count);
        return start;
    };
    for (uint64_t k = 0; k < fat; ++k)
        table[next++] = kFatSect;
    const uint32_t firstDifat = difat ? next : kEndOfChain;
    for (uint64_t k = 0; k < difat; ++k)
        table[next++] = kDifSect;
    const uint32_t firstDir = run(dirSectors);
    const uint32_t firstMiniFat = run(miniFatSectors);
    entries[0].start = run(miniStreamSectors);
    entries[0].size = miniSectors * kMiniSectorSize;

    std::vector<uint32_t> miniTable(static_cast<std::size_t>(miniFatSectors * perSector),
                                    kFreeSect);
    uint32_t nextMini = 0;
    for (std::size_t i = 1; i < entries.size(); ++i)
    {
        const CfbNode& n = *entries[i].node;
        if (n.type != STGTY_STREAM || n.size == 0)
            continue;
        if (n.size < kMiniStreamCutoff)
        {
            uint64_t count = CeilDiv(n.size, kMiniSectorSize);
            entries[i].start = nextMini;
            for (uint64_t k = 0; k + 1 < count; ++k)
                miniTable[nextMini + k] = nextMini + static_cast<uint32_t>(k) + 1;
            miniTable[nextMini + count - 1] = kEndOfChain;
            nextMini += static_cast<uint32_t>(count);
        }
        else
            entries[i].start = run(CeilDiv(n.size, ss));
    }

    // Header.
    std::vector<uint8_t> sector(ss, 0);
    uint8_t* h = sector.data();
    std::memcpy(h, kSignature, 8);
    Put16(h + 24, 0x003E);
    Put16(h + 26, v4 ? 4 : 3);
    Put16(h + 28, 0xFFFE);
    Put16(h + 30, static_cast<uint16_t>(shift));
    Put16(h + 32, kMiniSectorShift);
    Put32(h + 40, v4 ? static_cast<uint32_t>(dirSectors) : 0);
    Put32(h + 44, static_cast<uint32_t>(fat));
    Put32(h + 48, firstDir);
    Put32(h + 56, kMiniStreamCutoff);
    Put32(h + 60, firstMiniFat);
    Put32(h + 64, static_cast<uint32_t>(miniFatSectors));
    Put32(h + 68, firstDifat);
    Put32(h + 72, static_cast<uint32_t>(difat));
    for (uint32_t i = 0; i < kHeaderDifatEntries; ++i)
        Put32(h + 76 + 4 * i, i < fat ? i : kFreeSect);
    Output out(fd);
    HRESULT hr = out.Put(h, ss);
    if (FAILED(hr))
        return hr;

    auto putTable = [&](const std::vector<uint32_t>& t) -> HRESULT
    {
        for (std::size_t i = 0; i < t.size(); i += perSector)
        {
            for (uint32_t k = 0; k < perSector; ++k)
                Put32(sector.data() + 4 * k, t[i + k]);
            HRESULT r = out.Put(sector.data(), ss);
            if (FAILED(r))
                return r;
        }
        return S_OK;
    };
    hr = putTable(table);
    if (FAILED(hr))
        return hr;

    // DIFAT sectors continue the header's list of FAT sectors.
    uint32_t fatListed = kHeaderDifatEntries;
    for (uint64_t d = 0; d < difat; ++d)
    {
        for (uint32_t k = 0; k + 1 < perSector; ++k, ++fatListed)
            Put32(sector.data() + 4 * k, fatListed < fat ? fatListed : kFreeSect);
        Put32(sector.data() + 4 * (perSector - 1),
              d + 1 < difat ? firstDifat + static_cast<uint32_t>(d) + 1 : kEndOfChain);
        hr = out.Put(sector.data(), ss);
        if (FAILED(hr))
            return hr;
    }

    std::vector<uint8_t> dir(static_cast<std::size_t>(dirSectors * ss));
    for (std::size_t i = 0; i < dir.size() / kDirEntrySize; ++i)
    {
        if (i < entries.size())
            PutEntry(dir.data() + i * kDirEntrySize, entries[i]);
        else
            PutFreeEntry(dir.data() + i * kDirEntrySize);
    }
    hr = out.Put(dir.data(), dir.size());
    if (FAILED(hr))
        return hr;
    hr = putTable(miniTable);
    if (FAILED(hr))
        return hr;

    for (std::size_t i = 1; i < entries.size(); ++i)
    {
        const CfbNode& n = *entries[i].node;
        if (n.type == STGTY_STREAM && n.size > 0 && n.size < kMiniStreamCutoff)
        {
            hr = PutStreamData(out, n, kMiniSectorSize);
            if (FAILED(hr))
                return hr;
        }
    }
    uint64_t miniRest = (miniSectors * kMiniSectorSize) % ss;
    if (miniRest)
    {
        hr = out.Zeros(static_cast<std::size_t>(ss - miniRest));
        if (FAILED(hr))
            return hr;
    }
    for (std::size_t i = 1; i < entries.size(); ++i)
    {
        const CfbNode& n = *entries[i].node;
        if (n.type == STGTY_STREAM && n.size >= kMiniStreamCutoff)
        {
            hr = PutStreamData(out, n, ss);
            if (FAILED(hr))
                return hr;
        }
    }
    return out.Flush();
}

} // namespace

HRESULT CfbWriter::Write(int fd, const CfbNode& root, unsigned sectorShift)
{
    if (sectorShift != 9 && sectorShift != 12)
        return STG_E_INVALIDPARAMETER;
    try
    {
        return WriteImpl(fd, root, sectorShift);
    }
    catch (const std::bad_alloc&)
    {
        return STG_E_INSUFFICIENTMEMORY;
    }
}

} // namespace zr::cfb
