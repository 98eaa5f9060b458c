// libFuzzer entry: opens arbitrary bytes as a compound file, reads everything that opens, and
// saves the file again (which copies every stream that was not touched).
#include "FuzzScratch.h"
#include "OleApi.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{

const DWORD kRead = STGM_READ | STGM_SHARE_EXCLUSIVE;

void ReadAll(IStorage* stg, int depth)
{
    IEnumSTATSTG* e = nullptr;
    if (depth > 200 || FAILED(stg->EnumElements(0, nullptr, 0, &e)))
        return;
    STATSTG st;
    char buffer[4096];
    while (e->Next(1, &st, nullptr) == S_OK)
    {
        if (st.type == STGTY_STORAGE)
        {
            IStorage* sub = nullptr;
            if (SUCCEEDED(stg->OpenStorage(st.pwcsName.c_str(), nullptr, kRead, nullptr, 0, &sub)))
            {
                ReadAll(sub, depth + 1);
                sub->Release();
            }
            continue;
        }
        IStream* s = nullptr;
        if (FAILED(stg->OpenStream(st.pwcsName.c_str(), nullptr, kRead, 0, &s)))
            continue;
        ULONG got = 0;
        while (SUCCEEDED(s->Read(buffer, sizeof buffer, &got)) && got > 0)
        {
        }
        s->Release();
    }
    e->Release();
}

const std::string& Folder()
{
    static const std::string folder = zr::fuzz::MakeScratchFolder("zrolefuzz");
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Folder() + "/input.cfb";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    IStorage* root = nullptr;
    if (SUCCEEDED(StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root)))
    {
        ReadAll(root, 0);
        root->Release();
    }
    if (SUCCEEDED(StgOpenStorage(path.c_str(), nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                 nullptr, 0, &root)))
    {
        IStream* s = nullptr;
        if (SUCCEEDED(root->CreateStream("Fuzz", STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &s)))
        {
            s->Write("x", 1, nullptr);
            s->Release();
        }
        root->Commit(STGC_DEFAULT);
        root->Release();
    }
    ::unlink(path.c_str());
    return 0;
}
