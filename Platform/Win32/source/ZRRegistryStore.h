// The SQLite file that holds the registry's keys and values (used by ZRRegistry.cpp only).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zr
{

// A failure of the database file; the registry functions turn it into a status code.
class RegistryStoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct RegistryValue
{
    std::string name;
    uint32_t type = 0;
    std::vector<uint8_t> data;
};

struct RegistryKeyInfo
{
    uint32_t subKeys = 0;
    uint32_t maxSubKeyLen = 0;
    uint32_t values = 0;
    uint32_t maxValueNameLen = 0;
    uint32_t maxValueLen = 0;
};

// One connection to the store file. Keys are rows with an id; the predefined roots have the ids
// 1 to 7. Callers serialise access and wrap each operation in a transaction.
class RegistryStore
{
public:
    explicit RegistryStore(const std::string& path);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // Drops the connection without closing it: a forked child must not touch the parent's.
    void Abandon();

    void Begin(bool write);
    void Commit();
    void Rollback() noexcept;

    bool KeyExists(int64_t id);
    // The child's id, or 0 when there is none.
    int64_t FindChild(int64_t parent, std::string_view name);
    int64_t InsertChild(int64_t parent, std::string_view name);
    bool HasChildren(int64_t id);
    // Levels below the root (a root is level 0).
    int Depth(int64_t id);
    // Deletes a key row and its values (the caller has checked it has no children).
    void DeleteKey(int64_t id);
    // Deletes everything below the key, and the key itself unless keepKey.
    void DeleteTree(int64_t id, bool keepKey);
    std::optional<std::string> ChildAt(int64_t id, uint32_t index);

    std::optional<RegistryValue> GetValue(int64_t key, std::string_view name);
    // The value of the key reached from `key` through the path of subkey names, found in one
    // statement (no transaction of its own needed: one statement reads one state of the file).
    // False when a key of the path or the value is missing. Gives the type and the size; the
    // bytes are copied when they fit into `capacity`.
    bool FindValue(int64_t key, const std::vector<std::string_view>& path, std::string_view name,
                   uint32_t& type, uint8_t* data, uint32_t capacity, uint32_t& size);
    // Paths up to this depth are read by FindValue; deeper ones key by key.
    static constexpr size_t MaxFindDepth = 16;
    void SetValue(int64_t key, std::string_view name, uint32_t type, const uint8_t* data,
                  uint32_t size);
    bool DeleteValue(int64_t key, std::string_view name);
    std::optional<RegistryValue> ValueAt(int64_t key, uint32_t index);
    RegistryKeyInfo Info(int64_t key);

private:
    void Close();
    sqlite3_stmt* Prepare(const char* sql);
    void Exec(const char* sql);
    [[noreturn]] void Fail(const char* what);

    sqlite3* m_db = nullptr;
    std::vector<std::pair<const char*, sqlite3_stmt*>> m_statements;
    // The statements of FindValue by path depth, prepared on first use.
    std::vector<sqlite3_stmt*> m_findStatements;
};

} // namespace zr
