// CDaoTableDef: tables and fields as SQLite schema.
#include "CDaoTableDef.h"

#include "CDaoDatabase.h"
#include "DaoSchema.h"
#include "ZRFileSystem.h"

#include <sqlite3.h>

#include <string>
#include <vector>

using namespace zr::dao;

struct CDaoTableDef::Impl
{
    bool open = false;
    bool appended = false;
    std::string name;
    std::vector<CDaoFieldInfo> pending;

    std::vector<CDaoFieldInfo> Fields(sqlite3* db) const
    {
        if (!appended)
            return pending;
        std::vector<CDaoFieldInfo> fields;
        Statement stmt(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)");
        sqlite3_bind_text(stmt.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
        while (stmt.Step())
        {
            CDaoFieldInfo info;
            info.m_strName = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
            ColumnType ct = ParseDeclaredType(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1)));
            info.m_nType = ct.type;
            info.m_lSize = ct.size;
            info.m_bAllowZeroLength = ct.allowZeroLength;
            info.m_bRequired = sqlite3_column_int(stmt.get(), 2) != 0;
            info.m_nOrdinalPosition = static_cast<short>(fields.size());
            info.m_lAttributes = FixedSize(ct.type) > 0 ? dbFixedField : dbVariableField;
            info.m_strSourceTable = name.c_str();
            info.m_strSourceField = info.m_strName;
            fields.push_back(info);
        }
        return fields;
    }
};

namespace
{

std::string ColumnDefinition(const CDaoFieldInfo& f)
{
    std::string quoted = Quote(f.m_strName.GetString());
    if (f.m_nType == dbLong && (f.m_lAttributes & dbAutoIncrField))
        return quoted + " INTEGER PRIMARY KEY AUTOINCREMENT";
    std::string def = quoted + " " + DeclaredType(f.m_nType, f.m_lSize, f.m_bAllowZeroLength);
    if (f.m_bRequired)
        def += " NOT NULL";
    if (IsTextType(f.m_nType) && !f.m_bAllowZeroLength)
        def += " CHECK (" + quoted + " <> '')";
    return def;
}

} // namespace

CDaoTableDef::CDaoTableDef(CDaoDatabase* pDatabase)
    : m_pDatabase(pDatabase), m_impl(std::make_unique<Impl>())
{
}

CDaoTableDef::~CDaoTableDef()
{
    Close();
}

void CDaoTableDef::Create(const char* name, long, const char*, const char*)
{
    Close();
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        Throw(kErrNotOpen, "The table definition has no open database");
    if (!m_pDatabase->CanUpdate())
        Throw(kErrReadOnly, "The database is read-only");
    if (!name || !*name)
        Throw(kErrGeneric, "No table name given");
    m_impl->name = name;
    m_impl->open = true;
    m_impl->appended = false;
    m_pDatabase->Attach(this);
}

void CDaoTableDef::Open(const char* name)
{
    Close();
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        Throw(kErrNotOpen, "The table definition has no open database");
    Statement find(
        m_pDatabase->Connection(),
        "SELECT name FROM sqlite_master WHERE type='table' AND name = ?1 COLLATE NOCASE");
    sqlite3_bind_text(find.get(), 1, name ? name : "", -1, SQLITE_TRANSIENT);
    if (!find.Step())
        Throw(kErrTableNotFound,
              "The table '" + std::string(name ? name : "") + "' does not exist");
    m_impl->name = reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 0));
    m_impl->open = true;
    m_impl->appended = true;
    m_pDatabase->Attach(this);
}

void CDaoTableDef::Append()
{
    Impl& d = *m_impl;
    if (!d.open || d.appended)
        Throw(kErrGeneric, "Only a new table definition can be appended");
    if (d.pending.empty())
        Throw(kErrGeneric, "The table '" + d.name + "' has no fields");
    std::string sql = "CREATE TABLE " + Quote(d.name) + " (";
    for (size_t i = 0; i < d.pending.size(); ++i)
        sql += (i ? ", " : "") + ColumnDefinition(d.pending[i]);
    sql += ")";
    Statement stmt(m_pDatabase->Connection(), sql);
    stmt.Step();
    d.appended = true;
    d.pending.clear();
}

void CDaoTableDef::Close()
{
    if (m_impl->open && m_pDatabase)
        m_pDatabase->Detach(this);
    m_impl->open = false;
    m_impl->appended = false;
    m_impl->name.clear();
    m_impl->pending.clear();
}

void CDaoTableDef::CreateField(const char* name, short type, long size, long attributes)
{
    CDaoFieldInfo info;
    info.m_strName = name;
    info.m_nType = type;
    info.m_lSize = size;
    info.m_lAttributes = attributes;
    info.m_bAllowZeroLength = false;
    CreateField(info);
}

void CDaoTableDef::CreateField(CDaoFieldInfo& f)
{
    Impl& d = *m_impl;
    if (!d.open)
        Throw(kErrNotOpen, "The table definition is not open");
    if (!m_pDatabase->CanUpdate())
        Throw(kErrReadOnly, "The database is read-only");
    if (f.m_strName.IsEmpty())
        Throw(kErrGeneric, "No field name given");
    if (f.m_nType == dbText && (f.m_lSize < 1 || f.m_lSize > 255))
        f.m_lSize = 255;
    else if (f.m_nType != dbText && f.m_nType != dbBinary)
        f.m_lSize = FixedSize(f.m_nType);
    if (!IsTextType(f.m_nType))
        f.m_bAllowZeroLength = false;
    std::string key = zr::FoldCase(f.m_strName.GetString());
    for (const CDaoFieldInfo& other : d.Fields(m_pDatabase->Connection()))
        if (zr::FoldCase(other.m_strName.GetString()) == key)
            Throw(kErrGeneric,
                  "The field '" + std::string(f.m_strName.GetString()) + "' exists already");
    if (!d.appended)
    {
        d.pending.push_back(f);
        d.pending.back().m_nOrdinalPosition = static_cast<short>(d.pending.size() - 1);
        return;
    }
    Statement stmt(m_pDatabase->Connection(),
                   "ALTER TABLE " + Quote(d.name) + " ADD COLUMN " + ColumnDefinition(f));
    stmt.Step();
}

BOOL CDaoTableDef::IsOpen() const
{
    return m_impl->open;
}

CString CDaoTableDef::GetName() const
{
    return CString(m_impl->name.c_str());
}

short CDaoTableDef::GetFieldCount() const
{
    if (!m_impl->open)
        Throw(kErrNotOpen, "The table definition is not open");
    return static_cast<short>(m_impl->Fields(m_pDatabase->Connection()).size());
}

void CDaoTableDef::GetFieldInfo(int index, CDaoFieldInfo& info, unsigned long) const
{
    if (!m_impl->open)
        Throw(kErrNotOpen, "The table definition is not open");
    auto fields = m_impl->Fields(m_pDatabase->Connection());
    if (index < 0 || index >= static_cast<int>(fields.size()))
        Throw(kErrItemNotFound, "There is no field " + std::to_string(index));
    info = fields[static_cast<size_t>(index)];
}

void CDaoTableDef::GetFieldInfo(const char* name, CDaoFieldInfo& info, unsigned long) const
{
    if (!m_impl->open)
        Throw(kErrNotOpen, "The table definition is not open");
    std::string key = zr::FoldCase(name ? name : "");
    for (const CDaoFieldInfo& f : m_impl->Fields(m_pDatabase->Connection()))
        if (zr::FoldCase(f.m_strName.GetString()) == key)
        {
            info = f;
            return;
        }
    Throw(kErrItemNotFound, "The field '" + std::string(name ? name : "") + "' does not exist");
}
