// ZRParFile, one ".par" material catalogue on disk with the names and offsets of its blocks,
// and ZRParFileEntry, one such name.
#pragma once

#include "ZRMaterialServerExport.h"
#include "ZRString.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CArchive;
class ZRMaterial;

// A material name of a catalogue and the offset of its "RtrSurfaceClass" in the text.
class ZRMATERIALSERVER_API ZRParFileEntry
{
public:
    ZRParFileEntry() = default;
    ZRParFileEntry(const ZRString& name, uint32_t offset) : m_strName(name), m_nOffset(offset) {}

    ZRString m_strName;
    uint32_t m_nOffset = 0;
};

// The text is read as bytes (Windows-1252), CR LF reduced to LF and a byte 26 ending it, so
// that offsets count those bytes; names and definitions handed out are program text (UTF-8).
// Catalogues are rewritten beside the file and replace it only when complete. Beside the
// catalogue lie its picture ("jpg") and the folders "tex" and "prv" of its materials' pictures.
class ZRMATERIALSERVER_API ZRParFile
{
public:
    enum ELoadMaterialCode
    {
        LOAD_OK = 0,
        LOAD_FILE_ERROR = 1, // the text cannot be read or lacks the header
        LOAD_NOT_FOUND = 2   // the text at the offset is not a block of that name
    };

    // The first 33 characters of every catalogue.
    static const char* const Header;

    ZRParFile();
    explicit ZRParFile(const ZRString& path);
    ~ZRParFile();
    ZRParFile(const ZRParFile&) = delete;
    ZRParFile& operator=(const ZRParFile&) = delete;

    const ZRString& GetPath() const { return m_strPath; }
    // The path as spelt on disk; the index keys catalogues by its folded form.
    void SetPath(const ZRString& path) { m_strPath = path; }
    // The file's modification time (seconds since 1970) when its names were last read.
    int64_t GetTimeStamp() const { return m_nTimeStamp; }
    bool IsNamesLoaded() const { return m_bNamesLoaded; }
    bool IsBufferLoaded() const { return m_bBufferLoaded; }
    bool IsVisited() const { return m_bVisited; }
    void SetVisited(bool visited) { m_bVisited = visited; }
    // The list of names (read from the cache record first when it came from there).
    const std::vector<ZRParFileEntry>& GetEntries() const;
    // The number of names of the loaded list.
    size_t GetNameCount() const;
    // Calls visit(name, offset) for every name of the loaded list in list order; names kept as
    // the cache record holds them are handed out without being read into strings.
    template <class Visit> void ForEachName(Visit&& visit) const;
    // Takes the list of names as a cache record holds it: `count` names of Windows-1252 text
    // in the narrow form, each with a length below 0xFFFE, in bytes [begin, end) of `bytes`
    // (checked by the caller).
    // The catalogue counts as loaded with those names; they are read into strings only when
    // asked for, and written back to a cache as they stand.
    void SetCachedNames(std::shared_ptr<const std::string> bytes, uint32_t begin, uint32_t end,
                        uint32_t count);
    // Whether the names are still as the cache record holds them; then where.
    bool GetCachedNames(std::shared_ptr<const std::string>& bytes, uint32_t& begin,
                        uint32_t& end, uint32_t& count) const;
    // Calls visit(name, offset) for each of `count` names of cache records starting at
    // `records` (in the form SetCachedNames takes), as program text.
    template <class Visit>
    static void ForEachCachedName(const char* records, uint32_t count, Visit&& visit);
    // A name of a cache record (Windows-1252) as program text.
    static std::string ConvertCachedName(std::string_view name);
    void SetTimeStamp(int64_t stamp) { m_nTimeStamp = stamp; }

    // Clears the buffer pointer, its length and the three flags (frees nothing).
    void Init();
    void DeleteBuffer();
    void CleanUpDirectory();

    // Reads the whole text once; false when it cannot be read or lacks the header.
    bool LoadBuffer();
    // Scans the names once (later calls answer at once, whatever admitDefault says). A file
    // without the header gives false and counts as loaded with no names.
    bool LoadDirectory(bool admitDefault);
    // The block of that name at the offset into `definition`; the buffer is freed afterwards
    // when asked.
    ELoadMaterialCode LoadMaterialDefinition(const ZRString& name, uint32_t offset,
                                             ZRString& definition, bool freeBuffer);
    // Names in ascending order without regard to case.
    void SortMaterialNames();
    // The cache record: folded path, time stamp (64-bit seconds), name count, then each name
    // with its offset. Loading takes the path as stored and marks the names loaded; counts are
    // checked against the bytes left (CArchiveException::endOfFile otherwise).
    void Serialize(CArchive& archive);
    // Appends the record that Serialize stores to the bytes of a cache file.
    void AppendCacheRecord(std::string& out) const;
    // Adds the folders of every picture the catalogue names (".\" resolved against the
    // catalogue's folder), spelt as found on disk where they exist.
    bool GetRelatedBitmapDirectories(std::set<ZRString>& folders);
    // Appends the quoted value after every occurrence of the key; always true.
    bool ParseFiles(const char* key, std::vector<ZRString>& values);
    // The quoted value after the key (found without regard to the key's case).
    static bool ExtractFileName(const ZRString& text, const char* key, ZRString& value);
    static bool ReplaceFileName(ZRString& text, const char* key, const ZRString& value);

    // Changing the catalogue: nothing on disk changes unless every block of it loaded.
    bool AddMaterial(ZRMaterial* material);
    // Removes the material of that name (without regard to case); pictures that `keep` or
    // another material uses stay. A name the catalogue lacks changes nothing and succeeds.
    bool DeleteMaterial(const ZRString& name, ZRMaterial* keep);
    // Fails before anything is removed when the new name belongs to another material.
    bool ReplaceMaterial(ZRMaterial* oldMaterial, ZRMaterial* newMaterial);
    // A copy at the target with its picture and the pictures of its materials; null when the
    // target is empty or this catalogue (in any case), or on failure. Owned by the caller.
    ZRParFile* Copy(const ZRString& target);
    // Copies as Copy, then deletes the old catalogue, its picture and its materials' pictures.
    bool Move(const ZRString& target);

    // Finding names and blocks in the loaded text (offsets in bytes of the text).
    bool ParseNames(bool admitDefault);
    // Whether the path lies inside this catalogue's own "tex" or "prv" folder and inside its
    // folder, links followed: the pictures that changing the catalogue may delete.
    bool IsInOwnPictureFolders(const ZRString& path) const;
    // The name between the first two double quotes after the offset; `end` is the offset after
    // the closing quote. False without a closing quote or for a name of 1024 bytes or more.
    bool ExtractName(uint32_t offset, ZRString& name, uint32_t& end) const;
    // The offset just after the "]" that closes the block whose name ends at `from`.
    uint32_t ExtractBlock(uint32_t from) const;

private:
    // Reads names kept as the cache record holds them into the list.
    void ReadCachedNames() const;
    // Every block as a material (relative picture names resolved); false when one failed.
    bool ReadAllDefinitions(std::vector<std::unique_ptr<ZRMaterial>>& materials);
    // Writes a catalogue of the materials at `target` beside it, then replaces the file; the
    // write results of the first `counted` materials are combined into `combined`.
    bool WriteCatalogue(const ZRString& target, const std::vector<ZRMaterial*>& materials,
                        bool& combined, size_t counted);
    // Copies the file and its picture to the target, asking before replacing a file.
    bool ShellCopy(const ZRString& target) const;
    ZRString m_strPath;
    int64_t m_nTimeStamp = 0;
    std::unique_ptr<char[]> m_pBuffer;
    uint32_t m_nBufferLength = 0;
    bool m_bNamesLoaded = false;
    bool m_bBufferLoaded = false;
    bool m_bVisited = false;
    mutable std::vector<ZRParFileEntry> m_aNames;
    // Names not yet read from the cache record: bytes [begin, end) of the cache's text.
    mutable std::shared_ptr<const std::string> m_pCachedNames;
    uint32_t m_nCachedBegin = 0;
    uint32_t m_nCachedEnd = 0;
    uint32_t m_nCachedCount = 0;
};

template <class Visit>
void ZRParFile::ForEachCachedName(const char* records, uint32_t count, Visit&& visit)
{
    // The records were checked when they were taken: a length byte (or 255 and a 16-bit
    // length), the text, a 32-bit offset, all little-endian.
    const auto* p = reinterpret_cast<const unsigned char*>(records);
    std::string converted;
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t length = *p++;
        if (length == 0xFF)
        {
            length = uint32_t(p[0]) | uint32_t(p[1]) << 8;
            p += 2;
        }
        const uint32_t offset = uint32_t(p[length]) | uint32_t(p[length + 1]) << 8 |
                                uint32_t(p[length + 2]) << 16 | uint32_t(p[length + 3]) << 24;
        std::string_view name(reinterpret_cast<const char*>(p), length);
        // ASCII reads the same as program text; anything else is converted.
        uint64_t bits = 0;
        size_t k = 0;
        for (; k + 8 <= length; k += 8)
        {
            uint64_t word;
            std::memcpy(&word, p + k, 8);
            bits |= word;
        }
        for (; k < length; ++k)
            bits |= p[k];
        if (bits & 0x8080808080808080ull)
        {
            converted = ConvertCachedName(name);
            name = converted;
        }
        visit(name, offset);
        p += length + 4;
    }
}

template <class Visit> void ZRParFile::ForEachName(Visit&& visit) const
{
    if (m_pCachedNames)
    {
        ForEachCachedName(m_pCachedNames->data() + m_nCachedBegin, m_nCachedCount, visit);
        return;
    }
    for (const ZRParFileEntry& entry : m_aNames)
        visit(std::string_view(entry.m_strName.GetString(), size_t(entry.m_strName.GetLength())),
              entry.m_nOffset);
}
