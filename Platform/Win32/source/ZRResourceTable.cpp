// The process-wide lists of string tables and binary resources, searched in the order of the
// resource chain.
#include "ZRResourceTable.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <strings.h>
#include <vector>

namespace zr
{
namespace
{
struct Table
{
    const char* module;
    const StringResource* entries;
    std::size_t count;
    const StringTableRegistration* owner;
    bool program;
};

std::mutex& TablesLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<Table>& Tables()
{
    static std::vector<Table> tables;
    return tables;
}
} // namespace

StringTableRegistration::StringTableRegistration(const char* module, const StringResource* entries,
                                                 std::size_t count, bool program)
{
    std::lock_guard<std::mutex> guard(TablesLock());
    Tables().push_back({module, entries, count, this, program});
}

StringTableRegistration::~StringTableRegistration()
{
    std::lock_guard<std::mutex> guard(TablesLock());
    auto& tables = Tables();
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [this](const Table& t) { return t.owner == this; }),
                 tables.end());
}

namespace
{
bool SearchTable(const Table& t, unsigned id, std::string& text)
{
    for (std::size_t i = 0; i < t.count; ++i)
    {
        if (t.entries[i].id == id)
        {
            text = t.entries[i].text;
            return true;
        }
    }
    return false;
}
} // namespace

bool FindModuleStringResource(const char* module, unsigned id, std::string& text)
{
    if (module == nullptr)
        return false;
    std::lock_guard<std::mutex> guard(TablesLock());
    for (const Table& t : Tables())
    {
        if (std::strcmp(t.module, module) == 0 && SearchTable(t, id, text))
            return true;
    }
    return false;
}

bool FindStringResource(unsigned id, std::string& text)
{
    std::lock_guard<std::mutex> guard(TablesLock());
    // The program's own table is searched first, then the libraries in load order.
    const auto& tables = Tables();
    auto search = [&](const Table& t) { return SearchTable(t, id, text); };
    for (const Table& t : tables)
    {
        if (t.program && search(t))
            return true;
    }
    for (const Table& t : tables)
    {
        if (!t.program && search(t))
            return true;
    }
    return false;
}

namespace
{
struct BinaryTable
{
    const char* module;
    const BinaryResource* entries;
    std::size_t count;
    const BinaryResourceRegistration* owner;
    bool program;
};

std::vector<BinaryTable>& BinaryTables()
{
    static std::vector<BinaryTable> tables;
    return tables;
}
} // namespace

BinaryResourceRegistration::BinaryResourceRegistration(const char* module,
                                                       const BinaryResource* entries,
                                                       std::size_t count, bool program)
{
    std::lock_guard<std::mutex> guard(TablesLock());
    BinaryTables().push_back({module, entries, count, this, program});
}

BinaryResourceRegistration::~BinaryResourceRegistration()
{
    std::lock_guard<std::mutex> guard(TablesLock());
    auto& tables = BinaryTables();
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [this](const BinaryTable& t) { return t.owner == this; }),
                 tables.end());
}

namespace
{
// Searches the binary tables in chain order for the first entry that matches.
template <typename Match>
const BinaryResource* SearchBinaryTables(const Match& match, std::string* module)
{
    std::lock_guard<std::mutex> guard(TablesLock());
    // As with strings: the program's own resources first, then the libraries in load order.
    for (const bool program : {true, false})
    {
        for (const BinaryTable& t : BinaryTables())
        {
            if (t.program != program)
                continue;
            for (std::size_t i = 0; i < t.count; ++i)
            {
                if (match(t.entries[i]))
                {
                    if (module != nullptr)
                        *module = t.module;
                    return &t.entries[i];
                }
            }
        }
    }
    return nullptr;
}
} // namespace

const BinaryResource* FindBinaryResource(const char* type, unsigned id, std::string* module)
{
    if (type == nullptr)
        return nullptr;
    return SearchBinaryTables(
        [&](const BinaryResource& r)
        { return r.name == nullptr && r.id == id && strcasecmp(r.type, type) == 0; },
        module);
}

const BinaryResource* FindNamedBinaryResource(const char* type, const char* name,
                                              std::string* module)
{
    if (type == nullptr || name == nullptr)
        return nullptr;
    return SearchBinaryTables(
        [&](const BinaryResource& r) {
            return r.name != nullptr && strcasecmp(r.name, name) == 0 &&
                   strcasecmp(r.type, type) == 0;
        },
        module);
}

} // namespace zr
