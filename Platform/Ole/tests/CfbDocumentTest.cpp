// Scope: saving a compound file over an old one when the saving process is killed part-way, and
// the clean-up of the hidden save files that such a process leaves beside the file.
#include "OleTestUtil.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace zr::test;

namespace
{

// Names in a folder that start with a dot (the hidden save files), sorted.
std::vector<std::string> HiddenFiles(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str()))
    {
        while (struct dirent* e = ::readdir(d))
            if (e->d_name[0] == '.' && std::strcmp(e->d_name, ".") != 0 &&
                std::strcmp(e->d_name, "..") != 0)
                names.push_back(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Stream bytes of one generation, from offset `at` on: a counter mixed with the generation,
// cheap to make and to check piece by piece.
void Fill(std::string& bytes, std::size_t at, uint32_t generation)
{
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
    {
        const uint32_t v = static_cast<uint32_t>((at + i) / 4) * 2654435761u ^ generation;
        std::memcpy(bytes.data() + i, &v, 4);
    }
}

constexpr std::size_t kPiece = 1u << 20;

// Runs `body` in a child process and gives its exit status (-1 when it did not exit).
template <class F> int InChild(F body)
{
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Which generation (1 or 2) the file's "Data" stream holds whole (its size is `size`), or 0
// when the file does not open or holds neither.
int GenerationOf(const std::string& path, std::size_t size)
{
    Ref<IStorage> root;
    Ref<IStream> s;
    STATSTG st;
    if (FAILED(StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root)) ||
        FAILED(root->OpenStream("Data", nullptr, kRead, 0, &s)) ||
        FAILED(s->Stat(&st, STATFLAG_NONAME)) || st.cbSize.QuadPart != size)
        return 0;
    std::string piece(kPiece, '\0'), expected(kPiece, '\0');
    int generation = 0;
    for (std::size_t at = 0; at < size; at += kPiece)
    {
        ULONG got = 0;
        if (FAILED(s->Read(piece.data(), ULONG(kPiece), &got)) || got != kPiece)
            return 0;
        for (int g : {1, 2})
        {
            if (generation && g != generation)
                continue;
            Fill(expected, at, uint32_t(g));
            if (piece == expected)
            {
                generation = g;
                break;
            }
        }
        Fill(expected, at, uint32_t(generation));
        if (!generation || piece != expected)
            return 0;
    }
    return generation;
}

// Writes generation `g` as the stream "Data" of `size` bytes.
HRESULT PutGeneration(IStorage* root, std::size_t size, uint32_t g)
{
    Ref<IStream> s;
    HRESULT hr = root->CreateStream("Data", kRW | STGM_CREATE, 0, 0, &s);
    std::string piece(kPiece, '\0');
    for (std::size_t at = 0; SUCCEEDED(hr) && at < size; at += kPiece)
    {
        Fill(piece, at, g);
        hr = s->Write(piece.data(), ULONG(kPiece), nullptr);
    }
    return hr;
}

// A save killed at random moments leaves the old file or the new one, never a mix or nothing,
// and the next opening in a new process removes the hidden file the killed save left.
TEST(CfbDocument, KilledSaveLeavesOldOrNewFile)
{
    TempDir dir;
    const std::string path = dir.File("project.cfb");
    const std::size_t size = 16u << 20;
    {
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW, 0, &root));
        ASSERT_EQ(S_OK, PutGeneration(root.get(), size, 1));
        ASSERT_EQ(S_OK, root->Commit(STGC_DEFAULT));
    }
    std::mt19937 rng(2024);
    double saveSeconds = 0;
    int kills = 0;
    int previous = 1;
    for (int round = 0; round <= 20; ++round)
    {
        SCOPED_TRACE(round);
        const uint32_t next = previous == 1 ? 2 : 1;
        int ready[2];
        ASSERT_EQ(0, ::pipe(ready));
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            ::close(ready[0]);
            IStorage* root = nullptr;
            if (FAILED(StgOpenStorage(path.c_str(), nullptr, kRW | STGM_TRANSACTED, nullptr, 0,
                                      &root)))
                ::_exit(3);
            if (FAILED(PutGeneration(root, size, next)))
                ::_exit(4);
            // The parent's clock starts when the save itself begins.
            if (::write(ready[1], "s", 1) != 1)
                ::_exit(5);
            ::_exit(SUCCEEDED(root->Commit(STGC_DEFAULT)) ? 0 : 6);
        }
        ::close(ready[1]);
        char c = 0;
        ASSERT_EQ(1, ::read(ready[0], &c, 1));
        ::close(ready[0]);
        const auto start = std::chrono::steady_clock::now();
        if (round > 0)
        {
            // Round 0 measures a whole save; the others are cut at a random moment of one,
            // early enough that a save made faster by a quieter machine is still running.
            std::uniform_real_distribution<double> moment(0.0, 0.6 * saveSeconds);
            std::this_thread::sleep_for(std::chrono::duration<double>(moment(rng)));
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
        if (round == 0)
        {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            saveSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        else if (WIFSIGNALED(status))
            ++kills;
        // The clock of process start times is coarse: let it pass the killed save's last write.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const int now = InChild([&] { return GenerationOf(path, size); });
        EXPECT_TRUE(now == previous || now == static_cast<int>(next)) << now;
        EXPECT_EQ(std::vector<std::string>{}, HiddenFiles(dir.Path()));
        previous = now;
    }
    // Most of the kills fall inside a save, so they did test something; how many depends on the
    // machine's load.
    EXPECT_GE(kills, 5);
}

// Only hidden save files of this very file, older than the opening process and not locked by a
// live writer, are removed; other files beside it stay.
TEST(CfbDocument, OnlyStaleSaveFilesOfTheFileAreRemoved)
{
    TempDir dir;
    const std::string path = dir.File("plan.cfb");
    {
        Ref<IStorage> root;
        ASSERT_EQ(S_OK, StgCreateDocfile(path.c_str(), kRW, 0, &root));
    }
    const struct
    {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {".plan.cfb.a1B2c3", true, true},  {".plan.cfb.Zz9999", false, false},
        {".plan.cfb.a1B2c", true, false},  {".plan.cfb.a1B2c34", true, false},
        {".plan.cfb.a1-2c3", true, false}, {".other.cfb.a1B2c3", true, false},
        {"plan.cfb.a1B2c3", true, false},  {".plan.cfbXa1B2c3", true, false},
        {".plan.cfb.LOCKED", true, false},
    };
    int locked = -1;
    for (const auto& c : cases)
    {
        const std::string file = dir.File(c.name);
        WriteFile(file, "x");
        // "Not old" stands for a file written after the opening process started.
        struct timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec += c.old ? -3600 : 3600;
        times[1] = times[0];
        ASSERT_EQ(0, ::utimensat(AT_FDCWD, file.c_str(), times, 0));
        if (std::string(c.name).ends_with("LOCKED"))
        {
            locked = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(0, ::flock(locked, LOCK_EX));
        }
    }
    // A new process opens the file (for reading: the clean-up does not need a writer).
    ASSERT_EQ(0,
              InChild(
                  [&]
                  {
                      IStorage* root = nullptr;
                      // The lock stays held through the parent's descriptor.
                      ::close(locked);
                      if (FAILED(StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &root)))
                          return 1;
                      root->Release();
                      return 0;
                  }));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.removed, ::access(dir.File(c.name).c_str(), F_OK) != 0);
    }
    ::close(locked);
}

} // namespace
