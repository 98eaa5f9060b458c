// The Access import: libmdb reads the tables in a child process, which writes them into an
// SQLite file beside its place in the cache; the parent renames it once it is complete.
#include "AccessImport.h"

#include "AccessImportCells.h"
#include "CDaoException.h"
#include "DaoSchema.h"

#include <mdbtools.h>
#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zr::dao
{

namespace
{

std::atomic<long> g_importCount{0};
std::mutex g_providerMutex;
std::function<std::string()> g_provider;

// Memo and OLE values up to this size are read whole; every bound buffer has this size
// (the pages of a buffer are only touched as far as a value fills them).
constexpr size_t kBindSize = 16u << 20;
constexpr unsigned kImportSeconds = 600;

uint64_t Fnv1a(const std::string& text)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text)
    {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

bool PropIs(const MdbColumn* col, const char* key, const char* value)
{
    const char* v = mdb_col_get_prop(col, key);
    return v && std::strcmp(v, value) == 0;
}

// Imports one table; an empty result, else what went wrong.
std::string ImportTable(MdbHandle* mdb, MdbCatalogEntry* entry, sqlite3* db)
{
    MdbTableDef* table = mdb_read_table(entry);
    if (!table)
        return std::string("table '") + entry->object_name + "' cannot be read";
    std::string error;
    std::vector<ImportColumn> columns;
    if (!mdb_read_columns(table) || table->num_cols == 0)
        error = std::string("the columns of table '") + entry->object_name + "' cannot be read";
    mdb_rewind_table(table);
    // libmdb keeps pointers into the column records: they must not move.
    columns.reserve(table->num_cols);
    std::string create = "CREATE TABLE " + Quote(table->name) + " (";
    std::string insert = "INSERT INTO " + Quote(table->name) + " VALUES (";
    for (unsigned i = 0; error.empty() && i < table->num_cols; ++i)
    {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        ImportColumn c{col, DaoTypeOf(col->col_type), nullptr, 0};
        long size = c.type == dbText && mdb->f->jet_version != MDB_VER_JET3 ? col->col_size / 2
                                                                            : col->col_size;
        bool allowEmpty = !PropIs(col, "AllowZeroLength", "no");
        int precision = col->col_prec > 0 ? col->col_prec : col->col_scale;
        int scale = col->col_prec > 0 ? col->col_scale : 0;
        create += (i ? ", " : "") + Quote(col->name) + " " +
                  DeclaredType(c.type, size, allowEmpty, precision, scale);
        if (PropIs(col, "Required", "yes"))
            create += " NOT NULL";
        insert += i ? ",?" : "?";
        c.buffer = static_cast<char*>(std::malloc(kBindSize));
        if (!c.buffer)
        {
            error = "out of memory";
            break;
        }
        c.buffer[0] = 0;
        columns.push_back(c);
        mdb_bind_column(table, static_cast<int>(i + 1), columns.back().buffer,
                        &columns.back().length);
    }
    create += ")";
    insert += ")";
    if (error.empty() && sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        error = std::string("table '") + table->name + "': " + sqlite3_errmsg(db);
    sqlite3_stmt* stmt = nullptr;
    if (error.empty() && sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        error = sqlite3_errmsg(db);
    unsigned rows = 0;
    while (error.empty() && mdb_fetch_row(table))
    {
        for (size_t i = 0; i < columns.size(); ++i)
            BindCell(stmt, static_cast<int>(i + 1), CellOf(mdb, columns[i]));
        if (sqlite3_step(stmt) != SQLITE_DONE)
            error = std::string("table '") + table->name + "': " + sqlite3_errmsg(db);
        sqlite3_reset(stmt);
        ++rows;
    }
    // A table whose pages are missing ends early: its row count tells.
    if (error.empty() && rows != table->num_rows)
        error = std::string("table '") + table->name + "': " + std::to_string(rows) + " of " +
                std::to_string(table->num_rows) + " rows readable";
    sqlite3_finalize(stmt);
    for (ImportColumn& c : columns)
        std::free(c.buffer);
    mdb_free_tabledef(table);
    return error;
}

// The child's work: every user table of the Access file into the SQLite file. Messages go to
// the standard error, which the parent reads.
int RunImport(const char* source, const char* target)
{
    std::setlocale(LC_ALL, "C");
    MdbHandle* mdb = mdb_open(source, MDB_NOFLAGS);
    if (!mdb)
    {
        std::fprintf(stderr, "the file cannot be opened as an Access database\n");
        return 2;
    }
    mdb_set_boolean_fmt_numbers(mdb);
    mdb_set_date_fmt(mdb, kAccessDateFormat);
    mdb_set_bind_size(mdb, kBindSize);
    if (!mdb_read_catalog(mdb, MDB_TABLE))
    {
        std::fprintf(stderr, "the table catalogue cannot be read\n");
        return 3;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(target, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
    {
        std::fprintf(stderr, "the copy cannot be written\n");
        return 4;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr,
                 nullptr);
    std::string error;
    for (unsigned i = 0; error.empty() && i < mdb->num_catalog; ++i)
    {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type != MDB_TABLE || !mdb_is_user_table(entry))
            continue;
        error = ImportTable(mdb, entry, db);
    }
    if (error.empty() && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        error = sqlite3_errmsg(db);
    sqlite3_close(db);
    mdb_close(mdb);
    if (!error.empty())
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 5;
    }
    return 0;
}

// Runs the import in a child process; its exit status and everything it wrote to the standard
// error come back.
int ImportInChild(const std::string& source, const std::string& target, std::string& messages)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    pid_t pid = fork();
    if (pid < 0)
    {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (pid == 0)
    {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        // A reader caught in a loop on damaged data is stopped, and the open fails.
        alarm(kImportSeconds);
        int rc = RunImport(source.c_str(), target.c_str());
        std::fflush(stderr);
        std::fflush(stdout);
        _exit(rc);
    }
    close(fds[1]);
    char buf[4096];
    for (;;)
    {
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (messages.size() < 65536)
            messages.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

void RemoveQuietly(const std::string& path)
{
    std::error_code ec;
    fs::remove(path, ec);
    fs::remove(path + "-journal", ec);
}

[[noreturn]] void ThrowDamaged(const std::string& path, const std::string& why)
{
    Throw(kErrUnrecognizedFormat,
          "The Access database '" + path + "' cannot be read" + (why.empty() ? "" : ": " + why));
}

} // namespace

FileFormat SniffFormat(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[20] = {};
    if (!in.read(head, sizeof head))
        return FileFormat::Unknown;
    if (std::memcmp(head, "SQLite format 3", 16) == 0)
        return FileFormat::SQLite;
    if (std::memcmp(head + 4, "Standard Jet DB", 15) == 0 ||
        std::memcmp(head + 4, "Standard ACE DB", 15) == 0)
        return FileFormat::Access;
    return FileFormat::Unknown;
}

void SetCacheFolderProvider(std::function<std::string()> provider)
{
    std::lock_guard<std::mutex> lock(g_providerMutex);
    g_provider = std::move(provider);
}

std::string AccessCopyFolder()
{
    std::string base;
    {
        std::lock_guard<std::mutex> lock(g_providerMutex);
        if (g_provider)
            base = g_provider();
    }
    if (base.empty())
    {
        const char* xdg = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        base = (xdg && *xdg) ? std::string(xdg)
                             : std::string(home && *home ? home : "/tmp") + "/.cache";
        base += "/TavrimoCAD";
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/AccessCopies";
}

long AccessImportCount()
{
    return g_importCount.load();
}

std::string AccessCopy(const std::string& path)
{
    std::error_code ec;
    std::string source = fs::canonical(path, ec).string();
    struct stat st;
    if (ec || ::stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        Throw(kErrFileNotFound, "Could not find the file '" + path + "'");
    std::ifstream in(source, std::ios::binary);
    unsigned char head[0x15] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head))
        ThrowDamaged(path, "the file is too short");
    // Jet 3 files are made of 2 KB pages, later versions of 4 KB pages: a file cut short shows.
    long long page = head[0x14] == 0 ? 2048 : 4096;
    if (st.st_size < 2 * page || st.st_size % page != 0)
        ThrowDamaged(path, "the file is incomplete");

    std::string folder = AccessCopyFolder();
    fs::create_directories(folder, ec);
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(Fnv1a(source)));
    long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000ll + st.st_mtim.tv_nsec;
    std::string prefix = std::string(key) + "-";
    std::string copy = folder + "/" + prefix + std::to_string(static_cast<long long>(st.st_size)) +
                       "-" + std::to_string(mtime) + ".sqlite";
    if (fs::is_regular_file(copy, ec))
        return copy;

    std::string pattern = folder + "/" + key + ".import-XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0)
        Throw(kErrGeneric, "No copy of '" + path + "' can be written in '" + folder + "'");
    close(fd);
    std::string temp = pattern;
    std::string messages;
    int rc = ImportInChild(source, temp, messages);
    // libmdb reports pages it cannot read and carries on with what it has: such a copy is
    // incomplete.
    bool pagesMissing = false;
    for (const char* sign : {"beyond EOF", "Unable to", "not a valid", "doesn't match"})
        pagesMissing = pagesMissing || messages.find(sign) != std::string::npos;
    if (rc != 0 || pagesMissing)
    {
        RemoveQuietly(temp);
        std::string why = messages.substr(0, messages.find('\n'));
        if (rc >= 128)
            why = "the reader stopped on damaged data";
        ThrowDamaged(path, why);
    }
    fd = open(temp.c_str(), O_RDONLY);
    if (fd >= 0)
    {
        fsync(fd);
        close(fd);
    }
    if (std::rename(temp.c_str(), copy.c_str()) != 0)
    {
        RemoveQuietly(temp);
        Throw(kErrGeneric, "The copy of '" + path + "' cannot be stored in '" + folder + "'");
    }
    ++g_importCount;
    // Copies of earlier states of the same file are of no further use.
    for (const auto& item : fs::directory_iterator(folder, ec))
    {
        std::string name = item.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && item.path().string() != copy)
            RemoveQuietly(item.path().string());
    }
    return copy;
}

} // namespace zr::dao
