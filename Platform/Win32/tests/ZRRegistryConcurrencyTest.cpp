// Scope: programs that start together on one settings store: creating keys whose parents do not
// exist yet, creating the very same key, writing values into them, and opening a store file that
// does not exist yet, all at the same moment.
#include "ZRRegistry.h"

#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int Writes = 10000;   // values each program writes into its own key
constexpr int Names = 500;      // over so many names: the last write of each wins
constexpr int SharedWrites = 500;

class ZRRegistryConcurrency : public ::testing::Test
{
protected:
    // Points the store at a file of its own that nobody has opened yet.
    void FreshStore(const std::string& name)
    {
        setenv("ZR_REGISTRY", m_store.Folder().File(name).c_str(), 1);
    }

    // Runs body(n) in `count` child processes released at the same moment through a pipe; the
    // exit code of each child is the number of calls that failed there.
    static void RunTogether(int count, const std::function<int(int)>& body)
    {
        int gate[2];
        ASSERT_EQ(0, pipe(gate));
        std::vector<pid_t> children;
        for (int n = 0; n < count; ++n)
        {
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0)
            {
                close(gate[1]);
                char ch;
                if (read(gate[0], &ch, 1) != 0)
                    _exit(200);
                const int failures = body(n);
                // A normal exit, so the store closes as a program's does.
                std::exit(failures > 199 ? 199 : failures);
            }
            children.push_back(pid);
        }
        close(gate[0]);
        close(gate[1]); // releases every child together
        for (pid_t pid : children)
        {
            int status = 0;
            ASSERT_EQ(pid, waitpid(pid, &status, 0));
            EXPECT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(0, WEXITSTATUS(status)) << "failed calls in child " << pid;
        }
    }

    static int SetDword(HKEY key, const std::string& name, DWORD v)
    {
        return RegSetValueEx(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v),
                             4) != ERROR_SUCCESS;
    }

    static DWORD ReadDword(HKEY key, const std::string& name)
    {
        DWORD v = 0, size = 4;
        EXPECT_EQ(ERROR_SUCCESS, RegQueryValueEx(key, name.c_str(), nullptr, nullptr,
                                                 reinterpret_cast<BYTE*>(&v), &size))
            << name;
        return v;
    }

    static DWORD ValueCount(HKEY key)
    {
        DWORD values = 0;
        EXPECT_EQ(ERROR_SUCCESS,
                  RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  &values, nullptr, nullptr, nullptr, nullptr));
        return values;
    }

    static int CreateAndWrite(const std::string& path, int writes, int names,
                              const std::function<std::string(int)>& name,
                              const std::function<DWORD(int)>& value)
    {
        HKEY key = nullptr;
        if (RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                           nullptr, &key, nullptr) != ERROR_SUCCESS)
            return 1;
        int failures = 0;
        for (int i = 0; i < writes; ++i)
            failures += SetDword(key, name(i % names), value(i));
        RegCloseKey(key);
        return failures;
    }

    zr::test::SettingsStore m_store;
    static constexpr int Programs = 8;
};

// Eight programs, a fresh store each round, each creating its own key below a parent that does
// not exist yet and writing 10,000 values over 500 names: nothing fails and the last write of
// every name is what reads back.
TEST_F(ZRRegistryConcurrency, ProgramsCreatingSiblingKeysInAFreshStoreLoseNothing)
{
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        FreshStore("siblings" + std::to_string(round) + ".db");
        RunTogether(Programs,
                    [&](int n)
                    {
                        return CreateAndWrite(
                            "Software\\Test\\W" + std::to_string(n), Writes, Names,
                            [](int i) { return "v" + std::to_string(i); },
                            [n](int i) { return DWORD(n * Writes + i); });
                    });
        for (int n = 0; n < Programs; ++n)
        {
            HKEY key = nullptr;
            const std::string path = "Software\\Test\\W" + std::to_string(n);
            ASSERT_EQ(ERROR_SUCCESS,
                      RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key));
            EXPECT_EQ(DWORD(Names), ValueCount(key));
            for (int v = 0; v < Names; ++v)
                EXPECT_EQ(DWORD(n * Writes + (Writes - Names) + v),
                          ReadDword(key, "v" + std::to_string(v)));
            RegCloseKey(key);
        }
    }
}

// Eight programs creating the very same missing key and writing values of their own into it:
// one key holds every value.
TEST_F(ZRRegistryConcurrency, ProgramsCreatingTheSameKeyShareIt)
{
    constexpr int Writes = SharedWrites;
    for (int round = 0; round < 5; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        FreshStore("shared" + std::to_string(round) + ".db");
        RunTogether(Programs,
                    [&](int n)
                    {
                        return CreateAndWrite(
                            "Software\\Test\\Shared", Writes, Writes,
                            [n](int i) { return "w" + std::to_string(n) + "_" + std::to_string(i); },
                            [n](int i) { return DWORD(n * SharedWrites + i); });
                    });
        HKEY test = nullptr;
        ASSERT_EQ(ERROR_SUCCESS,
                  RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Test", 0, KEY_READ, &test));
        DWORD subKeys = 0;
        ASSERT_EQ(ERROR_SUCCESS,
                  RegQueryInfoKey(test, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(1u, subKeys);
        RegCloseKey(test);
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS,
                  RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Test\\Shared", 0, KEY_READ, &key));
        EXPECT_EQ(DWORD(Programs * Writes), ValueCount(key));
        for (int n = 0; n < Programs; ++n)
            for (int i = 0; i < Writes; i += 37)
                EXPECT_EQ(DWORD(n * Writes + i),
                          ReadDword(key, "w" + std::to_string(n) + "_" + std::to_string(i)));
        RegCloseKey(key);
    }
}

// Two programs opening a store file that does not exist yet, at the same moment, both succeed.
TEST_F(ZRRegistryConcurrency, TwoProgramsOpeningANewStoreBothSucceed)
{
    for (int round = 0; round < 30; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        FreshStore("new" + std::to_string(round) + ".db");
        RunTogether(2,
                    [](int n)
                    {
                        HKEY key = nullptr;
                        const std::string path = "Software\\Open" + std::to_string(n);
                        if (RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                           KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
                            return 1;
                        const int failed = SetDword(key, "n", DWORD(n));
                        RegCloseKey(key);
                        return failed;
                    });
        for (int n = 0; n < 2; ++n)
        {
            HKEY key = nullptr;
            const std::string path = "Software\\Open" + std::to_string(n);
            ASSERT_EQ(ERROR_SUCCESS,
                      RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key));
            EXPECT_EQ(DWORD(n), ReadDword(key, "n"));
            RegCloseKey(key);
        }
    }
}

} // namespace
