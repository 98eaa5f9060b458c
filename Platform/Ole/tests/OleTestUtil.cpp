// Helpers of the compound file tests: small stream helpers and the check scripts' manifests.
#include "OleTestUtil.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

namespace zr::test
{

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

uint32_t Crc32(const std::string& bytes)
{
    static uint32_t table[256];
    static bool ready = false;
    if (!ready)
    {
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

namespace
{

std::string FileLine(const std::string& path, const std::string& bytes)
{
    char tail[40];
    std::snprintf(tail, sizeof tail, "\t%zu\t%08x", bytes.size(), Crc32(bytes));
    return "F\t" + path + tail;
}

void DescribeInto(IStorage* stg, const std::string& prefix, std::vector<std::string>& lines)
{
    Ref<IEnumSTATSTG> e;
    if (FAILED(stg->EnumElements(0, nullptr, 0, &e)))
    {
        lines.push_back("ERROR\t" + prefix);
        return;
    }
    STATSTG st;
    while (e->Next(1, &st, nullptr) == S_OK)
    {
        std::string path = prefix + st.pwcsName;
        if (st.type == STGTY_STORAGE)
        {
            lines.push_back("S\t" + path);
            Ref<IStorage> sub;
            if (FAILED(stg->OpenStorage(st.pwcsName.c_str(), nullptr, kRead, nullptr, 0, &sub)))
                lines.push_back("ERROR\t" + path);
            else
                DescribeInto(sub.get(), path + "/", lines);
        }
        else
        {
            std::string bytes;
            if (GetStream(stg, st.pwcsName.c_str(), bytes))
                lines.push_back(FileLine(path, bytes));
            else
                lines.push_back("ERROR\t" + path);
        }
    }
}

} // namespace

std::vector<std::string> Describe(IStorage* stg)
{
    std::vector<std::string> lines;
    DescribeInto(stg, "", lines);
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::vector<std::string> ReadManifest(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

HRESULT Populate(IStorage* root, const std::vector<std::pair<std::string, std::string>>& files,
                 std::vector<std::string>* manifest)
{
    std::set<std::string> storages;
    for (const auto& [path, bytes] : files)
    {
        std::vector<Ref<IStorage>> chain;
        IStorage* at = root;
        std::size_t begin = 0;
        for (std::size_t slash; (slash = path.find('/', begin)) != std::string::npos;
             begin = slash + 1)
        {
            std::string name = path.substr(begin, slash - begin);
            storages.insert(path.substr(0, slash));
            chain.emplace_back();
            HRESULT hr = at->OpenStorage(name.c_str(), nullptr, kRW, nullptr, 0, &chain.back());
            if (hr == STG_E_FILENOTFOUND)
                hr = at->CreateStorage(name.c_str(), kRW, 0, 0, &chain.back());
            if (FAILED(hr))
                return hr;
            at = chain.back().get();
        }
        HRESULT hr = PutStream(at, path.substr(begin).c_str(), bytes);
        if (FAILED(hr))
            return hr;
        // Release from the innermost storage outwards.
        while (!chain.empty())
            chain.pop_back();
        if (manifest)
            manifest->push_back(FileLine(path, bytes));
    }
    if (manifest)
    {
        for (const auto& s : storages)
            manifest->push_back("S\t" + s);
        std::sort(manifest->begin(), manifest->end());
    }
    return S_OK;
}

void WriteManifest(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines)
        out << line << "\n";
}

} // namespace zr::test
