// The registry's SQLite file: schema, prepared statements and the row operations.
#include "ZRRegistryStore.h"

#include "ZRFileSystem.h"

#include <chrono>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace zr
{
namespace
{
const char* const RootNames[] = {
    "HKEY_CLASSES_ROOT",     "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE", "HKEY_USERS",
    "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};

// Binds, steps and resets one cached statement; the reset on scope exit keeps the statement
// from holding a read lock between operations.
class Query
{
public:
    explicit Query(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    ~Query()
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    Query& Bind(int i, int64_t v)
    {
        sqlite3_bind_int64(m_stmt, i, v);
        return *this;
    }
    Query& Bind(int i, std::string_view v)
    {
        // A null pointer would bind NULL; the unnamed value is the empty name.
        sqlite3_bind_text(m_stmt, i, v.data() ? v.data() : "", static_cast<int>(v.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Query& BindBlob(int i, const uint8_t* data, uint32_t size)
    {
        // A zero-length blob must still be a blob, not NULL.
        static const uint8_t none = 0;
        sqlite3_bind_blob(m_stmt, i, size ? data : &none, static_cast<int>(size), SQLITE_TRANSIENT);
        return *this;
    }
    // True while a row is there; throws on errors.
    bool Step()
    {
        int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw RegistryStoreError(sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
    }
    int64_t Int(int col) { return sqlite3_column_int64(m_stmt, col); }
    std::string Text(int col)
    {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col));
        return p ? std::string(p, sqlite3_column_bytes(m_stmt, col)) : std::string();
    }
    std::vector<uint8_t> Blob(int col)
    {
        auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(m_stmt, col));
        int n = sqlite3_column_bytes(m_stmt, col);
        return p ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>();
    }

private:
    sqlite3_stmt* m_stmt;
};

RegistryValue ReadValue(Query& q)
{
    RegistryValue v;
    v.name = q.Text(0);
    v.type = static_cast<uint32_t>(q.Int(1));
    v.data = q.Blob(2);
    return v;
}

// The write-ahead log is kept small. Past kCheckpointPages pages a commit checkpoints what it
// can without waiting; past kRestartPages it waits (within the busy timeout) until the log can
// start again from its beginning. Writers in other programs may keep that wait from getting
// its turn; past kBackOffPages a committing writer therefore keeps trying (sleeping between
// tries, holding no lock) until the log has been restarted, so the log cannot outgrow the
// checkpoints. The file itself is cut back to the journal size limit whenever the log restarts.
constexpr int kCheckpointPages = 256;
constexpr int kRestartPages = 512;
constexpr int kBackOffPages = 1024;
constexpr const char* kJournalLimit = "PRAGMA journal_size_limit=4194304";

int CheckpointHook(void*, sqlite3* db, const char* schema, int pages)
{
    if (pages < kCheckpointPages)
        return SQLITE_OK;
    if (pages < kRestartPages)
    {
        sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        const int rc =
            sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        if (rc != SQLITE_BUSY || pages < kBackOffPages)
            break;
        ::usleep(5000);
    }
    return SQLITE_OK;
}

// How long a program waits for another that holds the file (the busy timeout).
constexpr int kBusyTimeoutMs = 15000;

// Puts the file into write-ahead-log mode. A new file is switched by the first program that
// opens it; SQLite answers SQLITE_BUSY at once, without its busy handler, to a second program
// that asks while the first is switching, so the switch is retried here within the busy
// timeout. A file that is in that mode already is left as it is.
void EnterWalMode(sqlite3* db)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    for (int pause = 1;; pause = pause < 32 ? pause * 2 : pause)
    {
        char* err = nullptr;
        const int rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &err);
        std::string msg = err ? err : (rc == SQLITE_OK ? "" : sqlite3_errstr(rc));
        sqlite3_free(err);
        if (rc == SQLITE_OK)
            return;
        const int primary = rc & 0xFF;
        if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) ||
            std::chrono::steady_clock::now() >= deadline)
            throw RegistryStoreError(msg);
        ::usleep(static_cast<useconds_t>(pause) * 1000);
    }
}

} // namespace

RegistryStore::RegistryStore(const std::string& path)
{
    int rc =
        sqlite3_open_v2(path.c_str(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
    {
        std::string msg = m_db ? sqlite3_errmsg(m_db) : "cannot open";
        Close();
        throw RegistryStoreError(msg);
    }
    try
    {
        // Two programs share the file: writers wait for each other instead of failing at once.
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        EnterWalMode(m_db);
        Exec("PRAGMA synchronous=NORMAL");
        Exec(kJournalLimit);
        sqlite3_wal_hook(m_db, CheckpointHook, nullptr);
        Begin(true);
        Exec("CREATE TABLE IF NOT EXISTS keys(id INTEGER PRIMARY KEY, parent INTEGER NOT NULL,"
             " name TEXT NOT NULL, fold TEXT NOT NULL, UNIQUE(parent, fold))");
        Exec("CREATE TABLE IF NOT EXISTS vals(id INTEGER PRIMARY KEY, key INTEGER NOT NULL,"
             " name TEXT NOT NULL, fold TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL,"
             " UNIQUE(key, fold))");
        for (int i = 0; i < 7; ++i)
        {
            Query q(Prepare("INSERT OR IGNORE INTO keys(id, parent, name, fold) VALUES(?,0,?,?)"));
            q.Bind(1, int64_t(i + 1)).Bind(2, RootNames[i]).Bind(3, FoldCase(RootNames[i]));
            q.Step();
        }
        Commit();
    }
    catch (...)
    {
        Rollback();
        Close();
        throw;
    }
}

RegistryStore::~RegistryStore()
{
    Close();
}

void RegistryStore::Abandon()
{
    m_statements.clear();
    m_findStatements.clear();
    m_db = nullptr;
}

void RegistryStore::Close()
{
    for (auto& s : m_statements)
        sqlite3_finalize(s.second);
    m_statements.clear();
    for (sqlite3_stmt* s : m_findStatements)
        sqlite3_finalize(s);
    m_findStatements.clear();
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

void RegistryStore::Fail(const char* what)
{
    throw RegistryStoreError(std::string(what) + ": " + sqlite3_errmsg(m_db));
}

void RegistryStore::Exec(const char* sql)
{
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK)
    {
        std::string msg = err ? err : "error";
        sqlite3_free(err);
        throw RegistryStoreError(msg);
    }
}

sqlite3_stmt* RegistryStore::Prepare(const char* sql)
{
    // Statements are string literals, so their address identifies them.
    for (auto& s : m_statements)
        if (s.first == sql)
            return s.second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        Fail("prepare");
    m_statements.emplace_back(sql, stmt);
    return stmt;
}

void RegistryStore::Begin(bool write)
{
    // IMMEDIATE takes the write lock at once, so a writer never fails half-way on a lock
    // upgrade; the busy timeout covers the wait for the other program.
    // Prepared once and kept: parsing them again made up much of a short read.
    Query q(Prepare(write ? "BEGIN IMMEDIATE" : "BEGIN"));
    q.Step();
}

void RegistryStore::Commit()
{
    Query q(Prepare("COMMIT"));
    q.Step();
}

void RegistryStore::Rollback() noexcept
{
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool RegistryStore::KeyExists(int64_t id)
{
    Query q(Prepare("SELECT 1 FROM keys WHERE id=?"));
    return q.Bind(1, id).Step();
}

int64_t RegistryStore::FindChild(int64_t parent, std::string_view name)
{
    Query q(Prepare("SELECT id FROM keys WHERE parent=? AND fold=?"));
    q.Bind(1, parent).Bind(2, FoldCase(name));
    return q.Step() ? q.Int(0) : 0;
}

int64_t RegistryStore::InsertChild(int64_t parent, std::string_view name)
{
    // Written inside the caller's write transaction, which holds the file's write lock from its
    // start; should the key exist all the same, its row is the answer, never a failure.
    {
        Query q(Prepare("INSERT INTO keys(parent, name, fold) VALUES(?,?,?)"
                        " ON CONFLICT(parent, fold) DO NOTHING"));
        q.Bind(1, parent).Bind(2, name).Bind(3, FoldCase(name));
        q.Step();
    }
    if (sqlite3_changes(m_db) > 0)
        return sqlite3_last_insert_rowid(m_db);
    return FindChild(parent, name);
}

bool RegistryStore::HasChildren(int64_t id)
{
    Query q(Prepare("SELECT 1 FROM keys WHERE parent=? LIMIT 1"));
    return q.Bind(1, id).Step();
}

int RegistryStore::Depth(int64_t id)
{
    Query q(Prepare("WITH RECURSIVE up(id, parent) AS (SELECT id, parent FROM keys WHERE id=?"
                    " UNION ALL SELECT k.id, k.parent FROM keys k JOIN up ON k.id=up.parent)"
                    " SELECT count(*) - 1 FROM up"));
    q.Bind(1, id).Step();
    return static_cast<int>(q.Int(0));
}

void RegistryStore::DeleteKey(int64_t id)
{
    {
        Query q(Prepare("DELETE FROM vals WHERE key=?"));
        q.Bind(1, id).Step();
    }
    Query q(Prepare("DELETE FROM keys WHERE id=?"));
    q.Bind(1, id).Step();
}

void RegistryStore::DeleteTree(int64_t id, bool keepKey)
{
    static const char* const values = "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL"
                                      " SELECT k.id FROM keys k JOIN sub ON k.parent=sub.id)"
                                      " DELETE FROM vals WHERE key IN (SELECT id FROM sub)";
    static const char* const keys =
        "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL"
        " SELECT k.id FROM keys k JOIN sub ON k.parent=sub.id)"
        " DELETE FROM keys WHERE id IN (SELECT id FROM sub) AND (?2=0 OR id<>?1)";
    {
        Query q(Prepare(values));
        q.Bind(1, id).Step();
    }
    Query q(Prepare(keys));
    q.Bind(1, id).Bind(2, int64_t(keepKey ? 1 : 0)).Step();
}

std::optional<std::string> RegistryStore::ChildAt(int64_t id, uint32_t index)
{
    Query q(Prepare("SELECT name FROM keys WHERE parent=? ORDER BY fold LIMIT 1 OFFSET ?"));
    q.Bind(1, id).Bind(2, int64_t(index));
    if (!q.Step())
        return std::nullopt;
    return q.Text(0);
}

std::optional<RegistryValue> RegistryStore::GetValue(int64_t key, std::string_view name)
{
    Query q(Prepare("SELECT name, type, data FROM vals WHERE key=? AND fold=?"));
    q.Bind(1, key).Bind(2, FoldCase(name));
    if (!q.Step())
        return std::nullopt;
    return ReadValue(q);
}

bool RegistryStore::FindValue(int64_t key, const std::vector<std::string_view>& path,
                              std::string_view name, uint32_t& type, uint8_t* data,
                              uint32_t capacity, uint32_t& size)
{
    const size_t depth = path.size();
    if (depth > MaxFindDepth)
        throw RegistryStoreError("key path too deep for one statement");
    if (m_findStatements.size() <= depth)
        m_findStatements.resize(depth + 1, nullptr);
    sqlite3_stmt*& stmt = m_findStatements[depth];
    if (!stmt)
    {
        // One join per level of the path, each through the (parent, fold) index: ?1 is the
        // key it starts from, ?2 ... the folded names of the path, the last the value's.
        std::string sql = "SELECT v.type, v.data FROM ";
        std::string joins;
        std::string parent = "?1";
        for (size_t i = 0; i < depth; ++i)
        {
            const std::string k = "k" + std::to_string(i + 1);
            sql += (i ? " JOIN keys " : "keys ") + k;
            if (i)
                sql += " ON " + k + ".parent=" + parent + " AND " + k + ".fold=?" +
                       std::to_string(i + 2);
            else
                joins = " WHERE k1.parent=?1 AND k1.fold=?2";
            parent = k + ".id";
        }
        sql += depth ? " JOIN vals v ON " : "vals v WHERE ";
        sql += "v.key=" + parent + " AND v.fold=?" + std::to_string(depth + 2) + joins;
        if (sqlite3_prepare_v3(m_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt,
                               nullptr) != SQLITE_OK)
        {
            stmt = nullptr;
            Fail("prepare");
        }
    }
    // The folded names live until the statement is reset, so they are bound without a copy.
    std::vector<std::string> folded;
    folded.reserve(depth + 1);
    for (std::string_view part : path)
        folded.push_back(FoldCase(part));
    folded.push_back(FoldCase(name));
    Query q(stmt);
    q.Bind(1, key);
    for (size_t i = 0; i < folded.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 2), folded[i].data(),
                          static_cast<int>(folded[i].size()), SQLITE_STATIC);
    if (!q.Step())
        return false;
    type = static_cast<uint32_t>(q.Int(0));
    const void* bytes = sqlite3_column_blob(stmt, 1);
    size = static_cast<uint32_t>(sqlite3_column_bytes(stmt, 1));
    if (data && bytes && size <= capacity)
        std::memcpy(data, bytes, size);
    return true;
}

void RegistryStore::SetValue(int64_t key, std::string_view name, uint32_t type, const uint8_t* data,
                             uint32_t size)
{
    // An existing value keeps its place in the listing and the spelling of its name.
    Query q(Prepare("INSERT INTO vals(key, name, fold, type, data) VALUES(?,?,?,?,?)"
                    " ON CONFLICT(key, fold) DO UPDATE SET type=excluded.type,"
                    " data=excluded.data"));
    q.Bind(1, key).Bind(2, name).Bind(3, FoldCase(name)).Bind(4, int64_t(type));
    q.BindBlob(5, data, size);
    q.Step();
}

bool RegistryStore::DeleteValue(int64_t key, std::string_view name)
{
    Query q(Prepare("DELETE FROM vals WHERE key=? AND fold=?"));
    q.Bind(1, key).Bind(2, FoldCase(name)).Step();
    return sqlite3_changes(m_db) > 0;
}

std::optional<RegistryValue> RegistryStore::ValueAt(int64_t key, uint32_t index)
{
    Query q(Prepare("SELECT name, type, data FROM vals WHERE key=? ORDER BY id LIMIT 1 OFFSET ?"));
    q.Bind(1, key).Bind(2, int64_t(index));
    if (!q.Step())
        return std::nullopt;
    return ReadValue(q);
}

RegistryKeyInfo RegistryStore::Info(int64_t key)
{
    RegistryKeyInfo info;
    {
        Query q(Prepare("SELECT count(*), coalesce(max(length(CAST(name AS BLOB))),0)"
                        " FROM keys WHERE parent=?"));
        q.Bind(1, key).Step();
        info.subKeys = static_cast<uint32_t>(q.Int(0));
        info.maxSubKeyLen = static_cast<uint32_t>(q.Int(1));
    }
    Query q(Prepare("SELECT count(*), coalesce(max(length(CAST(name AS BLOB))),0),"
                    " coalesce(max(length(data)),0) FROM vals WHERE key=?"));
    q.Bind(1, key).Step();
    info.values = static_cast<uint32_t>(q.Int(0));
    info.maxValueNameLen = static_cast<uint32_t>(q.Int(1));
    info.maxValueLen = static_cast<uint32_t>(q.Int(2));
    return info;
}

} // namespace zr
