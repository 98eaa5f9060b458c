// ZRMaterialDirectory, every material name of the indexed catalogues with the catalogue and
// offset of its definition, and ZRPositionParFile, one such place.
#pragma once

#include "ZRMaterialServerExport.h"
#include "ZRString.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

class ZRParFile;
class ZRParFileDirectory;
class ZRProgressBar;

// Where a definition stands: the offset in the catalogue's text and the catalogue (not owned).
class ZRMATERIALSERVER_API ZRPositionParFile
{
public:
    ZRPositionParFile() = default;
    ZRPositionParFile(uint32_t offset, ZRParFile* file) : m_nOffset(offset), m_pParFile(file) {}

    uint32_t m_nOffset = 0;
    ZRParFile* m_pParFile = nullptr;
};

// A material name as the table keeps it: a view of its text (program text, UTF-8, ended by a
// zero byte) in the table's text blocks, valid while the entry is in the table.
class ZRMATERIALSERVER_API ZRMaterialName
{
public:
    ZRMaterialName() = default;
    ZRMaterialName(const char* text, uint32_t length) : m_pText(text), m_nLength(length) {}

    const char* GetString() const { return m_pText; }
    int GetLength() const { return int(m_nLength); }
    std::string_view View() const { return std::string_view(m_pText, m_nLength); }
    ZRString ToString() const { return ZRString(m_pText, int(m_nLength)); }

private:
    const char* m_pText = "";
    uint32_t m_nLength = 0;
};

// Names in exact byte order; entries of one name stand in the order they were added. The
// names live in text blocks of the table, the entries in one array. Building the table from
// catalogues whose names are still in the bytes of the cache file only notes where they
// are: the entries are filled from there, and the array is ordered (a stable radix sort of the
// names' bytes), at the first lookup or walk, so that a start with a valid cache does not wait
// for either. Walks see the entries as pairs: `first` the name, `second` the place. Iterators
// stay valid until the table changes.
class ZRMATERIALSERVER_API ZRMaterialDirectory
{
public:
    struct value_type
    {
        ZRMaterialName first;
        ZRPositionParFile second;
    };
    using const_iterator = std::vector<value_type>::const_iterator;
    using iterator = const_iterator;

    ZRMaterialDirectory();
    ~ZRMaterialDirectory();
    ZRMaterialDirectory(const ZRMaterialDirectory&) = delete;
    ZRMaterialDirectory& operator=(const ZRMaterialDirectory&) = delete;

    // Empties itself and adds every catalogue in key order, one bar step each over 0.5 to 1.
    void Build(const ZRParFileDirectory& files, ZRProgressBar* bar);
    // One entry per name of the catalogue's loaded list, in list order.
    void AddParFile(ZRParFile* file);
    void RemoveParFile(ZRParFile* file);
    // With a catalogue: the entry of the name in that catalogue; without one there, end() when
    // `demand` is set, else the first entry of the name. Without a catalogue: the first entry.
    const_iterator Find(const ZRString& name, const ZRParFile* file, bool demand) const;
    // One line "name\toffset\tcatalogue path" per entry; nothing when the file cannot be made.
    void Dump(const ZRString& path) const;

    size_t size() const { return m_nSize; }
    // A number that changes whenever the entries or their order may have changed.
    uint64_t GetGeneration() const { return m_nGeneration; }
    bool empty() const { return m_nSize == 0; }
    void clear();
    const_iterator begin() const;
    const_iterator end() const;
    // The entry at a position of the order (0 .. size() - 1).
    const value_type& operator[](size_t position) const;
    const_iterator find(std::string_view name) const;
    size_t count(std::string_view name) const;
    const_iterator lower_bound(std::string_view name) const;
    std::pair<const_iterator, const_iterator> equal_range(std::string_view name) const;

private:
    // Names of a catalogue still in the cache file's bytes, for entries [first, first + count).
    struct Pending
    {
        size_t first;
        ZRParFile* file;
        std::shared_ptr<const std::string> bytes;
        uint32_t begin;
        uint32_t end;
        uint32_t count;
    };

    // Fills the pending entries, then sorts the entries added since the last ordering and
    // merges them into the ordered ones.
    void Order() const;
    // Copies the names that forEach(visit) hands to visit(entry index, name, offset,
    // catalogue) into a new text block of at most `bytes` bytes and sets those entries.
    template <class ForEach> void SetEntries(size_t bytes, const ForEach& forEach) const;

    mutable std::vector<value_type> m_aEntries;
    // The number of entries, those not yet filled in included.
    size_t m_nSize = 0;
    uint64_t m_nGeneration = 0;
    // Entries [0, m_nOrdered) are in order; those behind them were added since.
    mutable size_t m_nOrdered = 0;
    mutable std::vector<std::unique_ptr<char[]>> m_aText;
    mutable std::vector<Pending> m_aPending;
    // Set once the entries are filled and ordered; cleared by every change.
    mutable std::atomic<bool> m_bOrdered{true};
    mutable std::mutex m_orderMutex;
};
