// Throughput of compound files against a plain file: about 200 MB written and read in many
// streams, 4096 bytes per call as the kernel's streams do; the plain file is written and read
// in 1 MiB blocks. Cold reads drop the file's pages from the page cache first.
#include "OleApi.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

constexpr DWORD kRW = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kRead = STGM_READ | STGM_SHARE_EXCLUSIVE;
constexpr std::size_t kTotal = 200u << 20;
constexpr std::size_t kChunk = 4096;
constexpr std::size_t kPlainBlock = 1u << 20;
constexpr int kStorages = 20;

// A private folder for the files, removed with them when the program ends.
struct Scratch
{
    Scratch()
    {
        char pattern[] = "/tmp/zrolebench.XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        path = pattern;
    }
    ~Scratch()
    {
        for (const char* name : {"bench.cfb", "plain.bin"})
            ::unlink((path + "/" + name).c_str());
        ::rmdir(path.c_str());
    }
    std::string path;
};

const std::string& Folder()
{
    static Scratch scratch;
    return scratch.path;
}

std::vector<char> Block(std::size_t size = kChunk)
{
    std::vector<char> block(size);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 7 + 3);
    return block;
}

void WriteCompound(const std::string& path, std::size_t streamSize)
{
    static const std::vector<char> block = Block();
    IStorage* root = nullptr;
    if (FAILED(StgCreateDocfile(path.c_str(), kRW | STGM_CREATE, 0, &root)))
        std::abort();
    const std::size_t streams = kTotal / streamSize;
    for (int s = 0; s < kStorages; ++s)
    {
        IStorage* sub = nullptr;
        root->CreateStorage(("S" + std::to_string(s)).c_str(), kRW, 0, 0, &sub);
        for (std::size_t i = 0; i < streams / kStorages; ++i)
        {
            IStream* stream = nullptr;
            sub->CreateStream(("stream" + std::to_string(i)).c_str(), kRW, 0, 0, &stream);
            for (std::size_t done = 0; done < streamSize; done += kChunk)
                stream->Write(block.data(), static_cast<ULONG>(std::min(kChunk, streamSize - done)),
                              nullptr);
            stream->Release();
        }
        sub->Release();
    }
    if (FAILED(root->Commit(STGC_DEFAULT)))
        std::abort();
    root->Release();
}

std::size_t ReadCompound(const std::string& path)
{
    std::vector<char> buffer(kChunk);
    IStorage* root = nullptr;
    if (FAILED(StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root)))
        std::abort();
    std::size_t total = 0;
    IEnumSTATSTG* storages = nullptr;
    root->EnumElements(0, nullptr, 0, &storages);
    STATSTG st;
    while (storages->Next(1, &st, nullptr) == S_OK)
    {
        IStorage* sub = nullptr;
        root->OpenStorage(st.pwcsName.c_str(), nullptr, kRead, nullptr, 0, &sub);
        IEnumSTATSTG* streams = nullptr;
        sub->EnumElements(0, nullptr, 0, &streams);
        STATSTG item;
        while (streams->Next(1, &item, nullptr) == S_OK)
        {
            IStream* stream = nullptr;
            sub->OpenStream(item.pwcsName.c_str(), nullptr, kRead, 0, &stream);
            ULONG got = 0;
            while (SUCCEEDED(stream->Read(buffer.data(), kChunk, &got)) && got > 0)
                total += got;
            stream->Release();
        }
        streams->Release();
        sub->Release();
    }
    storages->Release();
    root->Release();
    return total;
}

void BM_CompoundWrite(benchmark::State& state)
{
    const std::string path = Folder() + "/bench.cfb";
    for (auto _ : state)
        WriteCompound(path, static_cast<std::size_t>(state.range(0)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

// Drops the file's pages from the page cache (they are clean: every file here was synced).
void DropCache(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        std::abort();
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

void BM_CompoundRead(benchmark::State& state)
{
    const std::string path = Folder() + "/bench.cfb";
    WriteCompound(path, static_cast<std::size_t>(state.range(0)));
    const bool cold = state.range(1) != 0;
    for (auto _ : state)
    {
        if (cold)
        {
            state.PauseTiming();
            DropCache(path);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(ReadCompound(path));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

// The same bytes through one plain file in 1 MiB blocks, synced as a save is.
void BM_PlainWrite(benchmark::State& state)
{
    static const std::vector<char> block = Block(kPlainBlock);
    const std::string path = Folder() + "/plain.bin";
    for (auto _ : state)
    {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (std::size_t done = 0; done < kTotal; done += kPlainBlock)
            if (::write(fd, block.data(), kPlainBlock) != static_cast<ssize_t>(kPlainBlock))
                std::abort();
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

void BM_PlainRead(benchmark::State& state)
{
    const std::string path = Folder() + "/plain.bin";
    const bool cold = state.range(0) != 0;
    std::vector<char> buffer(kPlainBlock);
    for (auto _ : state)
    {
        if (cold)
        {
            state.PauseTiming();
            DropCache(path);
            state.ResumeTiming();
        }
        int fd = ::open(path.c_str(), O_RDONLY);
        std::size_t total = 0;
        for (ssize_t got; (got = ::read(fd, buffer.data(), kPlainBlock)) > 0;)
            total += static_cast<std::size_t>(got);
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

// Stream sizes: 100 KiB (regular sectors) and 2000 bytes (the mini stream).
BENCHMARK(BM_CompoundWrite)
    ->Arg(100 << 10)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
// Reads: {stream size, cold}.
BENCHMARK(BM_CompoundRead)
    ->Args({100 << 10, 0})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
// The plain file is written first, so the reads below find it.
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PlainRead)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace
