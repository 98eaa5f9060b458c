// Helpers of the compound file tests: a private temporary folder and small stream helpers.
#include "OleTestUtil.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>

namespace zr::test
{

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zrole.XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

HRESULT PutStream(IStorage* stg, const char* name, const std::string& bytes)
{
    Ref<IStream> s;
    HRESULT hr = stg->CreateStream(name, kRW | STGM_CREATE, 0, 0, &s);
    if (FAILED(hr))
        return hr;
    ULONG written = 0;
    hr = s->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    if (SUCCEEDED(hr) && written != bytes.size())
        hr = E_FAIL;
    return hr;
}

bool GetStream(IStorage* stg, const char* name, std::string& bytes)
{
    Ref<IStream> s;
    if (FAILED(stg->OpenStream(name, nullptr, kRead, 0, &s)))
        return false;
    STATSTG st;
    if (FAILED(s->Stat(&st, STATFLAG_NONAME)))
        return false;
    bytes.assign(static_cast<std::size_t>(st.cbSize.QuadPart), '\0');
    ULONG got = 0;
    if (FAILED(s->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &got)))
        return false;
    return got == bytes.size();
}

std::vector<std::string> List(IStorage* stg)
{
    std::vector<std::string> names;
    Ref<IEnumSTATSTG> e;
    if (FAILED(stg->EnumElements(0, nullptr, 0, &e)))
        return names;
    STATSTG st;
    while (e->Next(1, &st, nullptr) == S_OK)
        names.push_back(st.pwcsName + (st.type == STGTY_STORAGE ? "/" : ""));
    return names;
}

std::string Pattern(std::size_t n, unsigned seed)
{
    std::string s(n, '\0');
    uint32_t x = seed * 2654435761u + 1;
    for (auto& c : s)
    {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return s;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int Run(const std::string& command)
{
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace zr::test
