// One compound file on disk while it is open: its lock, its source and its saving.
#pragma once

#include "CfbNode.h"
#include "OleTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace zr::cfb
{

class CfbSource;

class CfbDocument
{
public:
    // Opens an existing file. Readers share it with readers; writers and exclusive readers
    // hold it alone (STG_E_SHAREVIOLATION otherwise).
    static HRESULT Open(const char* path, DWORD mode, std::shared_ptr<CfbDocument>& doc,
                        std::shared_ptr<CfbNode>& root);
    // Creates a file. A new file is written at once as an empty compound file; an existing one
    // (only with STGM_CREATE) is locked but left as it is until the first save replaces it.
    static HRESULT Create(const char* path, DWORD mode, unsigned sectorShift,
                          std::shared_ptr<CfbDocument>& doc, std::shared_ptr<CfbNode>& root);

    // Writes the tree into a new file beside the old one and puts it in the old one's place
    // only when it is complete; on failure the old file stays as it was.
    HRESULT Save(const CfbNode& root);
    // Closes the file (and every older file still read from): the root storage has gone and
    // everything opened below it is reverted, so the lock must go now.
    void Close();

    const std::string& Path() const { return m_path; }
    bool Writable() const { return m_writable; }
    uint64_t Now() const;
    // Largest stream the file's version can hold.
    uint64_t MaxStreamSize() const;
    bool dirty = false;

private:
    std::string m_path;
    bool m_writable = false;
    unsigned m_shift = 9;
    std::shared_ptr<CfbFd> m_lock;
    std::vector<std::shared_ptr<CfbFd>> m_files;
    std::shared_ptr<CfbSource> m_source;
};

// Maps errno after a failed file call to a result code.
HRESULT ErrnoResult(int error, HRESULT fallback);

} // namespace zr::cfb
