// Opening an Access catalogue: the import of the test files into their SQLite copies, timed
// next to mdb-export of all their tables in the same run.
#include "AccessImport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

const char* const kBenchFiles[] = {"jet3-test.mdb", "jet4-numeric.mdb", "ace12-numeric.accdb"};

// A private folder holding copies of the test files and the copy cache.
struct BenchFolder
{
    BenchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "zr-dbbench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
        for (const char* name : kBenchFiles)
        {
            fs::copy_file(std::string(ZR_ACCESS_FIXTURES) + "/" + name, path + "/" + name);
            fs::permissions(path + "/" + name, fs::perms::owner_read | fs::perms::owner_write);
        }
    }
    ~BenchFolder() { fs::remove_all(path); }
    std::string path;
};

// Runs a program with its output thrown away; false when it fails.
bool RunQuietly(const std::vector<std::string>& argv, std::string* output = nullptr)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    pid_t pid = fork();
    if (pid == 0)
    {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(fds[1]);
    char buf[65536];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        if (output)
            output->append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ImportAccessFiles(benchmark::State& state)
{
    BenchFolder folder;
    std::string cache = folder.path + "/cache";
    zr::dao::SetCacheFolderProvider([cache] { return cache; });
    for (auto _ : state)
    {
        state.PauseTiming();
        fs::remove_all(cache);
        state.ResumeTiming();
        for (const char* name : kBenchFiles)
            benchmark::DoNotOptimize(zr::dao::AccessCopy(folder.path + "/" + name));
    }
    zr::dao::SetCacheFolderProvider(nullptr);
}
BENCHMARK(BM_ImportAccessFiles)->Unit(benchmark::kMillisecond);

// mdb-export of every table of the same files, as the reference of what reading takes.
void BM_MdbExportAllTables(benchmark::State& state)
{
    BenchFolder folder;
    std::vector<std::pair<std::string, std::string>> tables;
    for (const char* name : kBenchFiles)
    {
        std::string file = folder.path + "/" + name, list;
        RunQuietly({"mdb-tables", "-1", file}, &list);
        size_t start = 0;
        for (size_t end; (end = list.find('\n', start)) != std::string::npos; start = end + 1)
            if (end > start)
                tables.emplace_back(file, list.substr(start, end - start));
    }
    for (auto _ : state)
        for (const auto& [file, table] : tables)
            if (!RunQuietly({"mdb-export", file, table}))
                state.SkipWithError("mdb-export failed");
}
BENCHMARK(BM_MdbExportAllTables)->Unit(benchmark::kMillisecond);

} // namespace
