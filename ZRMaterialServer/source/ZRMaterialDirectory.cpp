// The name table of the catalogue index: names in text blocks, entries in one array, ordered
// by a stable radix sort of the names on first use.
#include "ZRMaterialDirectory.h"

#include "ZRFileSystem.h"
#include "ZRParFile.h"
#include "ZRParFileDirectory.h"
#include "ZRProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
using Entry = ZRMaterialDirectory::value_type;

// One entry during the sort: eight bytes of its name from the current depth, big-endian so
// that comparing the numbers compares the bytes, and the entry's place in the array.
struct SortItem
{
    uint64_t key;
    uint32_t index;
    uint32_t length;
};

uint64_t NameKey(const Entry& e, size_t depth)
{
    const std::string_view name = e.first.View();
    unsigned char bytes[8] = {};
    if (depth < name.size())
        std::memcpy(bytes, name.data() + depth, std::min<size_t>(8, name.size() - depth));
    uint64_t key = 0;
    for (unsigned char b : bytes)
        key = key << 8 | b;
    return key;
}

// Stable least-significant-digit radix sort of the items by key; byte positions where every
// item has the same byte (long shared prefixes) cost one counting pass only.
void SortByKey(SortItem* items, SortItem* spare, size_t n)
{
    std::vector<uint32_t> counts(8 * 256, 0);
    for (size_t i = 0; i < n; ++i)
        for (int b = 0; b < 8; ++b)
            ++counts[size_t(b) * 256 + ((items[i].key >> (8 * b)) & 0xFF)];
    SortItem* from = items;
    SortItem* to = spare;
    for (int b = 0; b < 8; ++b)
    {
        uint32_t* count = &counts[size_t(b) * 256];
        if (std::find(count, count + 256, uint32_t(n)) != count + 256)
            continue;
        uint32_t sum = 0;
        for (int v = 0; v < 256; ++v)
            sum += std::exchange(count[v], sum);
        for (size_t i = 0; i < n; ++i)
            to[count[(from[i].key >> (8 * b)) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != items)
        std::memcpy(items, from, n * sizeof(SortItem));
}

// Orders items whose names agree on their first `depth` bytes (all are longer than depth,
// except at depth 0), stably: equal names keep their order.
void SortNames(const std::vector<Entry>& entries, SortItem* items, SortItem* spare, size_t n,
               size_t depth)
{
    auto tail = [&](const SortItem& item)
    { return entries[item.index].first.View().substr(std::min<size_t>(depth, item.length)); };
    if (n < 2)
        return;
    if (n <= 16)
    {
        for (size_t i = 1; i < n; ++i)
        {
            const SortItem item = items[i];
            const std::string_view name = tail(item);
            size_t j = i;
            for (; j > 0 && name < tail(items[j - 1]); --j)
                items[j] = items[j - 1];
            items[j] = item;
        }
        return;
    }
    for (size_t i = 0; i < n; ++i)
        items[i].key = NameKey(entries[items[i].index], depth);
    SortByKey(items, spare, n);
    for (size_t i = 0; i < n;)
    {
        size_t j = i + 1;
        while (j < n && items[j].key == items[i].key)
            ++j;
        if (j - i > 1)
        {
            // Names that end within these eight bytes are equal to the others up to their end
            // (the key pads them with zero bytes): the shorter comes first, then the longer
            // ones ordered on by their next bytes.
            SortItem* run = items + i;
            const size_t end = depth + 8;
            SortItem* split = std::stable_partition(
                run, items + j, [end](const SortItem& item) { return item.length <= end; });
            std::stable_sort(run, split, [](const SortItem& a, const SortItem& b)
                             { return a.length < b.length; });
            SortNames(entries, split, spare, size_t(items + j - split), end);
        }
        i = j;
    }
}

// Names in byte order, equal names in the order of the array.
void SortEntries(std::vector<Entry>& entries, size_t first)
{
    const size_t n = entries.size() - first;
    if (n < 2)
        return;
    std::vector<SortItem> items(n);
    for (size_t i = 0; i < n; ++i)
        items[i] = SortItem{0, uint32_t(first + i), uint32_t(entries[first + i].first.GetLength())};
    std::vector<SortItem> spare(n);
    SortNames(entries, items.data(), spare.data(), n, 0);
    std::vector<Entry> sorted;
    sorted.reserve(n);
    for (const SortItem& item : items)
        sorted.push_back(entries[item.index]);
    std::copy(sorted.begin(), sorted.end(), entries.begin() + std::ptrdiff_t(first));
}

bool NameLess(const Entry& e, std::string_view name)
{
    return e.first.View() < name;
}

bool LessName(std::string_view name, const Entry& e)
{
    return name < e.first.View();
}

void StepBar(ZRProgressBar* bar, size_t steps)
{
    if (bar)
        for (size_t i = 0; i < steps; ++i)
            bar->Step(1);
}
} // namespace

ZRMaterialDirectory::ZRMaterialDirectory() = default;

ZRMaterialDirectory::~ZRMaterialDirectory() = default;

template <class ForEach>
void ZRMaterialDirectory::SetEntries(size_t bytes, const ForEach& forEach) const
{
    if (bytes == 0)
        return;
    auto block = std::make_unique<char[]>(bytes);
    char* text = block.get();
    size_t room = bytes;
    forEach(
        [&](size_t index, std::string_view name, uint32_t offset, ZRParFile* file)
        {
            // `bytes` is the size of the records: names of a cache converted to program text
            // may grow beyond it (a Windows-1252 byte can take three bytes), and go into another
            // block then. The blocks do not move, so the names already set stay valid.
            if (name.size() + 1 > room)
            {
                m_aText.push_back(std::move(block));
                room = std::max(name.size() + 1, size_t(4096));
                block = std::make_unique<char[]>(room);
                text = block.get();
            }
            std::memcpy(text, name.data(), name.size());
            text[name.size()] = '\0';
            m_aEntries[index] = value_type{ZRMaterialName(text, uint32_t(name.size())),
                                           ZRPositionParFile(offset, file)};
            text += name.size() + 1;
            room -= name.size() + 1;
        });
    m_aText.push_back(std::move(block));
}

void ZRMaterialDirectory::Build(const ZRParFileDirectory& files, ZRProgressBar* bar)
{
    clear();
    ++m_nGeneration;
    m_bOrdered.store(false, std::memory_order_relaxed);
    if (bar)
    {
        bar->SetSteps(int(files.size()));
        bar->SetRange(0.5, 1.0);
    }
    // Entries stand in catalogue key order. Names read into strings are copied now; names
    // still in the cache's bytes only when the table is first used.
    size_t total = 0;
    size_t bytes = 0;
    for (const auto& file : files)
    {
        if (!file.second->IsNamesLoaded())
            continue;
        Pending pending{total, file.second, nullptr, 0, 0, 0};
        if (file.second->GetCachedNames(pending.bytes, pending.begin, pending.end, pending.count))
            m_aPending.push_back(std::move(pending));
        else
            file.second->ForEachName([&bytes](std::string_view name, uint32_t)
                                     { bytes += name.size() + 1; });
        total += file.second->GetNameCount();
    }
    m_nSize = total;
    // The array is made when something is to be written into it.
    if (bytes == 0)
    {
        StepBar(bar, files.size());
        return;
    }
    m_aEntries.resize(total);
    SetEntries(bytes,
               [&files](auto&& visit)
               {
                   size_t index = 0;
                   for (const auto& file : files)
                   {
                       if (!file.second->IsNamesLoaded())
                           continue;
                       std::shared_ptr<const std::string> cached;
                       uint32_t begin, end, count;
                       if (file.second->GetCachedNames(cached, begin, end, count))
                       {
                           index += count;
                           continue;
                       }
                       file.second->ForEachName([&](std::string_view name, uint32_t offset)
                                                { visit(index++, name, offset, file.second); });
                   }
               });
    StepBar(bar, files.size());
}

void ZRMaterialDirectory::AddParFile(ZRParFile* file)
{
    ++m_nGeneration;
    if (!file || !file->IsNamesLoaded())
        return;
    Order();
    // The entries appended below are ordered on the next lookup.
    m_bOrdered.store(false, std::memory_order_relaxed);
    const size_t first = m_aEntries.size();
    size_t bytes = 0;
    file->ForEachName([&bytes](std::string_view name, uint32_t) { bytes += name.size() + 1; });
    m_aEntries.resize(first + file->GetNameCount());
    m_nSize = m_aEntries.size();
    SetEntries(bytes,
               [file, first](auto&& visit)
               {
                   size_t index = first;
                   file->ForEachName([&](std::string_view name, uint32_t offset)
                                     { visit(index++, name, offset, file); });
               });
}

void ZRMaterialDirectory::RemoveParFile(ZRParFile* file)
{
    ++m_nGeneration;
    // Taking entries out of the ordered array keeps its order.
    Order();
    m_aEntries.erase(std::remove_if(m_aEntries.begin(), m_aEntries.end(),
                                    [file](const value_type& e)
                                    { return e.second.m_pParFile == file; }),
                     m_aEntries.end());
    m_nOrdered = m_nSize = m_aEntries.size();
}

void ZRMaterialDirectory::clear()
{
    ++m_nGeneration;
    m_bOrdered.store(false, std::memory_order_relaxed);
    m_aEntries.clear();
    m_aEntries.shrink_to_fit();
    m_nSize = 0;
    m_nOrdered = 0;
    m_aText.clear();
    m_aPending.clear();
}

void ZRMaterialDirectory::Order() const
{
    // Readers on several threads may meet an unordered table: one orders it, the others wait.
    // Changes of the table come from one thread and not while it is read.
    if (m_bOrdered.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> guard(m_orderMutex);
    if (m_bOrdered.load(std::memory_order_relaxed))
        return;
    if (!m_aPending.empty())
    {
        m_aEntries.resize(m_nSize);
        // Each record takes at least one byte more than its name with a terminator, as long as
        // the name needs no conversion.
        size_t bytes = 0;
        for (const Pending& p : m_aPending)
            bytes += p.end - p.begin;
        SetEntries(bytes,
                   [this](auto&& visit)
                   {
                       for (const Pending& p : m_aPending)
                       {
                           size_t index = p.first;
                           ZRParFile::ForEachCachedName(
                               p.bytes->data() + p.begin, p.count,
                               [&](std::string_view name, uint32_t offset)
                               { visit(index++, name, offset, p.file); });
                       }
                   });
        m_aPending.clear();
    }
    if (m_nOrdered != m_aEntries.size())
    {
        SortEntries(m_aEntries, m_nOrdered);
        // The entries added last come after the ordered ones of the same name.
        std::inplace_merge(m_aEntries.begin(), m_aEntries.begin() + std::ptrdiff_t(m_nOrdered),
                           m_aEntries.end(), [](const value_type& a, const value_type& b)
                           { return a.first.View() < b.first.View(); });
        m_nOrdered = m_aEntries.size();
    }
    m_bOrdered.store(true, std::memory_order_release);
}

ZRMaterialDirectory::const_iterator ZRMaterialDirectory::begin() const
{
    Order();
    return m_aEntries.begin();
}

ZRMaterialDirectory::const_iterator ZRMaterialDirectory::end() const
{
    Order();
    return m_aEntries.end();
}

const ZRMaterialDirectory::value_type& ZRMaterialDirectory::operator[](size_t position) const
{
    Order();
    return m_aEntries[position];
}

ZRMaterialDirectory::const_iterator ZRMaterialDirectory::lower_bound(std::string_view name) const
{
    Order();
    return std::lower_bound(m_aEntries.cbegin(), m_aEntries.cend(), name, NameLess);
}

std::pair<ZRMaterialDirectory::const_iterator, ZRMaterialDirectory::const_iterator>
ZRMaterialDirectory::equal_range(std::string_view name) const
{
    const const_iterator first = lower_bound(name);
    return {first, std::upper_bound(first, m_aEntries.cend(), name, LessName)};
}

ZRMaterialDirectory::const_iterator ZRMaterialDirectory::find(std::string_view name) const
{
    const const_iterator it = lower_bound(name);
    return it != m_aEntries.cend() && it->first.View() == name ? it : m_aEntries.cend();
}

size_t ZRMaterialDirectory::count(std::string_view name) const
{
    const auto range = equal_range(name);
    return size_t(range.second - range.first);
}

ZRMaterialDirectory::const_iterator
ZRMaterialDirectory::Find(const ZRString& name, const ZRParFile* file, bool demand) const
{
    auto [first, last] = equal_range(std::string_view(name.GetString(), size_t(name.GetLength())));
    if (first == last)
        return end();
    if (!file)
        return first;
    for (auto it = first; it != last; ++it)
        if (it->second.m_pParFile == file)
            return it;
    return demand ? end() : first;
}

void ZRMaterialDirectory::Dump(const ZRString& path) const
{
    FILE* f = std::fopen(zr::NativePath(path.GetString()).c_str(), "w");
    if (!f)
        return;
    for (const auto& entry : *this)
        std::fprintf(f, "%s\t%d\t%s\n", entry.first.GetString(), int(entry.second.m_nOffset),
                     entry.second.m_pParFile ? entry.second.m_pParFile->GetPath().GetString() : "");
    std::fclose(f);
}
