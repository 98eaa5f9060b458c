// A compound file opened for reading: its header, allocation tables and directory, checked
// against the file before anything is allocated or indexed.
#pragma once

#include "CfbNode.h"
#include "OleTypes.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace zr::cfb
{

class CfbSource : public std::enable_shared_from_this<CfbSource>
{
public:
    // Reads the structure of the file behind fd and builds its tree. Gives
    // STG_E_FILEALREADYEXISTS when the file is no compound file, STG_E_INVALIDHEADER for a
    // header of unknown form and STG_E_DOCFILECORRUPT for damaged tables or directory.
    static HRESULT Load(std::shared_ptr<CfbFd> fd, std::shared_ptr<CfbSource>& source,
                        std::shared_ptr<CfbNode>& root);

    // Checks and collects a stream's sector chain (once; the result is remembered).
    HRESULT BuildChain(CfbSourceStream& stream) const;
    // Reads n bytes of a stream from offset; the range must lie inside the stream.
    HRESULT Read(CfbSourceStream& stream, uint64_t offset, void* dst, std::size_t n) const;

    unsigned SectorShift() const { return m_shift; }

private:
    explicit CfbSource(std::shared_ptr<CfbFd> fd) : m_fd(std::move(fd)) {}
    HRESULT Parse(std::shared_ptr<CfbNode>& root);
    HRESULT ReadFile(uint64_t offset, void* dst, std::size_t n) const;
    // Reads straight from the file (zeros past its end).
    HRESULT ReadDirect(uint64_t offset, void* dst, std::size_t n) const;
    HRESULT ReadSector(uint32_t sector, uint8_t* dst) const;
    // Follows a whole chain of the FAT from start; a loop or a bad index is damage.
    HRESULT WalkChain(uint32_t start, std::vector<uint32_t>& out) const;
    HRESULT BuildTree(const std::vector<uint8_t>& dir, std::shared_ptr<CfbNode>& root);

    std::shared_ptr<CfbFd> m_fd;
    uint64_t m_fileSize = 0;
    unsigned m_shift = 9;
    uint32_t m_sectorSize = 512;
    uint32_t m_sectorCount = 0;
    bool m_version4 = false;
    std::vector<uint32_t> m_fat;
    std::vector<uint32_t> m_miniFat;
    std::vector<uint32_t> m_miniStreamSectors;
    uint64_t m_miniStreamSize = 0;
    uint32_t m_miniSectorCount = 0;

    // The last window of the file read for small reads: a project holds thousands of small
    // streams, and a system call for each of their sector runs costs more than the bytes.
    // The file behind the descriptor never changes (a save writes a new file), so the window
    // stays true for the source's life.
    mutable std::mutex m_windowMutex;
    mutable std::vector<uint8_t> m_window;
    mutable uint64_t m_windowStart = 0;
};

} // namespace zr::cfb
