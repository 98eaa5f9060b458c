// Archiving doubles through a typed stream of a compound file, next to the same bytes written
// to and read from a plain file in 1 MiB blocks.
#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr size_t ValueCount = 4u << 20; // 32 MiB of doubles
constexpr size_t PlainBlock = 1u << 20;

// A private folder for the files, removed with them when the program ends.
struct ArchiveScratch
{
    ArchiveScratch()
    {
        char pattern[] = "/tmp/zrarchivebench.XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        path = pattern;
    }
    ~ArchiveScratch()
    {
        for (const char* name : {"values.zra", "values.bin"})
            ::unlink((path + "/" + name).c_str());
        ::rmdir(path.c_str());
    }
    std::string path;
};

std::string ArchiveFile(const char* name)
{
    static ArchiveScratch scratch;
    return scratch.path + "/" + name;
}

double Value(size_t i)
{
    return double(i) * 0.25 - 1000.0;
}

void WriteArchive(const std::string& file)
{
    ZRArchive archive(file.c_str(), 0, true, false);
    {
        ZRIOStream stream("Values", archive, 0);
        for (size_t i = 0; i < ValueCount; ++i)
            stream << Value(i);
    }
    if (!archive.Close())
        std::abort();
}

void SetBytes(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(ValueCount * sizeof(double)));
}

void BM_ArchiveWriteDoubles(benchmark::State& state)
{
    const std::string file = ArchiveFile("values.zra");
    for (auto _ : state)
        WriteArchive(file);
    SetBytes(state);
}

void BM_ArchiveReadDoubles(benchmark::State& state)
{
    const std::string file = ArchiveFile("values.zra");
    WriteArchive(file);
    for (auto _ : state)
    {
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("Values", archive, 9);
        double sum = 0.0;
        for (size_t i = 0; i < ValueCount; ++i)
        {
            double v = 0.0;
            stream >> v;
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    SetBytes(state);
}

// The same bytes through one plain file, synced as a save is.
void BM_PlainWriteDoubles(benchmark::State& state)
{
    const std::string file = ArchiveFile("values.bin");
    std::vector<double> block(PlainBlock / sizeof(double));
    for (auto _ : state)
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        size_t next = 0;
        while (next < ValueCount)
        {
            for (double& v : block)
                v = Value(next++);
            if (::write(fd, block.data(), PlainBlock) != ssize_t(PlainBlock))
                std::abort();
        }
        ::fsync(fd);
        ::close(fd);
    }
    SetBytes(state);
}

void BM_PlainReadDoubles(benchmark::State& state)
{
    const std::string file = ArchiveFile("values.bin");
    std::vector<double> block(PlainBlock / sizeof(double));
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (size_t next = 0; next < ValueCount;)
        {
            for (double& v : block)
                v = Value(next++);
            if (::write(fd, block.data(), PlainBlock) != ssize_t(PlainBlock))
                std::abort();
        }
        ::close(fd);
    }
    for (auto _ : state)
    {
        const int fd = ::open(file.c_str(), O_RDONLY);
        double sum = 0.0;
        while (::read(fd, block.data(), PlainBlock) == ssize_t(PlainBlock))
            for (double v : block)
                sum += v;
        ::close(fd);
        benchmark::DoNotOptimize(sum);
    }
    SetBytes(state);
}
} // namespace

BENCHMARK(BM_PlainWriteDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveWriteDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveReadDoubles)->Unit(benchmark::kMillisecond);
