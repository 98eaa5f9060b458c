// Reading an int setting through RegistryInfo, next to one prepared SELECT of the same value
// on the same database file; creating a key that exists and writing a value.
#include "RegistryInfo.h"
#include "ZRRegistry.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{
constexpr const char* SettingsKey = "Software\\Bench\\Settings";
constexpr const char* SettingName = "GridSize";

// A private settings file for the program, removed with its folder at the end.
struct RegistryScratch
{
    RegistryScratch()
    {
        char pattern[] = "/tmp/zrregistrybench.XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        folder = pattern;
        file = folder + "/registry.db";
        ::setenv(zr::RegistryFileVariable, file.c_str(), 1);
        RegistryInfo info;
        if (!info.SetValue(SettingsKey, SettingName, 42))
            std::abort();
    }
    ~RegistryScratch()
    {
        for (const char* suffix : {"", "-wal", "-shm"})
            ::unlink((file + suffix).c_str());
        ::rmdir(folder.c_str());
    }
    std::string folder;
    std::string file;
};

const RegistryScratch& Settings()
{
    static RegistryScratch scratch;
    return scratch;
}

void BM_RegistryInfoGetInt(benchmark::State& state)
{
    Settings();
    RegistryInfo info;
    for (auto _ : state)
    {
        int value = 0;
        if (!info.GetValue(SettingsKey, SettingName, value, 0, false) || value != 42)
            state.SkipWithError("setting not read");
        benchmark::DoNotOptimize(value);
    }
}

// The same value with one prepared statement kept over the loop.
void BM_SqliteSelectInt(benchmark::State& state)
{
    const RegistryScratch& settings = Settings();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(settings.file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_stmt* find = nullptr;
    sqlite3_prepare_v2(db, "SELECT key FROM vals WHERE fold=?", -1, &find, nullptr);
    sqlite3_bind_text(find, 1, "gridsize", -1, SQLITE_STATIC);
    if (sqlite3_step(find) != SQLITE_ROW)
        std::abort();
    const sqlite3_int64 key = sqlite3_column_int64(find, 0);
    sqlite3_finalize(find);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT data FROM vals WHERE key=? AND fold=?", -1, &select, nullptr);
    for (auto _ : state)
    {
        sqlite3_bind_int64(select, 1, key);
        sqlite3_bind_text(select, 2, "gridsize", -1, SQLITE_STATIC);
        int value = 0;
        if (sqlite3_step(select) == SQLITE_ROW && sqlite3_column_bytes(select, 0) == 4)
            value = *static_cast<const int*>(sqlite3_column_blob(select, 0));
        sqlite3_reset(select);
        if (value != 42)
            state.SkipWithError("value not read");
        benchmark::DoNotOptimize(value);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
}
// Opening a key with the create call, as every settings write does first.
void BM_RegCreateExistingKey(benchmark::State& state)
{
    Settings();
    for (auto _ : state)
    {
        HKEY key = nullptr;
        if (RegCreateKeyEx(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                           &key, nullptr) != ERROR_SUCCESS)
            state.SkipWithError("key not created");
        RegCloseKey(key);
    }
}

// Writing one DWORD value into an open key.
void BM_RegSetDword(benchmark::State& state)
{
    Settings();
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                       &key, nullptr) != ERROR_SUCCESS)
        std::abort();
    DWORD v = 0;
    for (auto _ : state)
    {
        ++v;
        if (RegSetValueEx(key, "Counter", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4) !=
            ERROR_SUCCESS)
            state.SkipWithError("value not written");
    }
    RegCloseKey(key);
}
} // namespace

BENCHMARK(BM_RegCreateExistingKey);
BENCHMARK(BM_RegSetDword);
BENCHMARK(BM_SqliteSelectInt);
BENCHMARK(BM_RegistryInfoGetInt);
