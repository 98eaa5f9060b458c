// The process-wide list of string tables, searched in the order of the resource chain.
#include "ZRResourceTable.h"

#include <algorithm>
#include <cstring>
#include <mutex>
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

} // namespace zr
