// Helpers of the compound file tests: small stream helpers and the manifests of the check
// scripts (temporary folders, files and the scripts themselves come from the test support).
#pragma once

#include "ByteHelpers.h"
#include "CrossCheck.h"
#include "OleApi.h"
#include "TempFolder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zr::test
{

using TempDir = TempFolder;

// Owns one reference of a storage, stream or enumerator.
template <class T> class Ref
{
public:
    Ref() = default;
    ~Ref() { Reset(); }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
    T** operator&()
    {
        Reset();
        return &m_p;
    }
    T* operator->() const { return m_p; }
    T* get() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void Reset()
    {
        if (m_p)
            m_p->Release();
        m_p = nullptr;
    }

private:
    T* m_p = nullptr;
};

inline constexpr DWORD kRW = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
inline constexpr DWORD kRead = STGM_READ | STGM_SHARE_EXCLUSIVE;

// Creates (replacing) a stream with the given bytes.
HRESULT PutStream(IStorage* stg, const char* name, const std::string& bytes);
// Reads a whole stream; the result is false when it cannot be opened or read.
bool GetStream(IStorage* stg, const char* name, std::string& bytes);
// Names of a storage's elements in enumeration order, storages marked with a trailing '/'.
std::vector<std::string> List(IStorage* stg);
// Deterministic pseudo-random bytes.
std::string Pattern(std::size_t n, unsigned seed);
// Reads and writes whole files.
inline std::string ReadFile(const std::string& path)
{
    return FileText(path);
}
inline void WriteFile(const std::string& path, const std::string& bytes)
{
    WriteFileText(path, bytes);
}
// The CRC-32 of the check scripts (zlib's).
uint32_t Crc32(const std::string& bytes);

// Manifests as the check scripts read and write them: "S<TAB>path" per storage and
// "F<TAB>path<TAB>size<TAB>crc32" per stream, paths joined with '/'; sorted.
std::vector<std::string> Describe(IStorage* stg);
std::vector<std::string> ReadManifest(const std::string& path);
// Writes the elements (paths with '/' below storages) into a storage and gives the manifest.
HRESULT Populate(IStorage* root, const std::vector<std::pair<std::string, std::string>>& files,
                 std::vector<std::string>* manifest);
void WriteManifest(const std::string& path, const std::vector<std::string>& lines);

} // namespace zr::test
