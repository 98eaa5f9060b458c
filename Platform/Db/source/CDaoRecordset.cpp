// CDaoRecordset: rows read from SQLite, the current record, edits and finds.
#include "CDaoRecordset.h"

#include "CDaoDatabase.h"
#include "DaoSchema.h"
#include "ZRFileSystem.h"

#include <sqlite3.h>

#include <cctype>
#include <string>

using namespace zr::dao;

namespace
{

std::string TrimmedSql(const char* sql)
{
    std::string text = sql ? sql : "";
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && (std::isspace(static_cast<unsigned char>(text[e - 1])) || text[e - 1] == ';'))
        --e;
    return text.substr(b, e - b);
}

// A bare table name, also in brackets or double quotes; empty for anything else.
std::string TableNameOf(const std::string& text)
{
    if (text.size() >= 2 && ((text.front() == '[' && text.back() == ']') ||
                             (text.front() == '"' && text.back() == '"')))
        return text.substr(1, text.size() - 2);
    for (char c : text)
        if (std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ',' || c == ';')
            return std::string();
    return text;
}

std::string UpperText(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

struct CDaoRecordset::Impl
{
    bool open = false;
    int type = dbOpenDynaset;
    std::string sql;
    std::string table; // the table that edits go to
    bool updatable = false;
    std::vector<CDaoFieldInfo> fields;
    std::vector<std::vector<Cell>> rows;
    std::vector<int64_t> rowids;
    long pos = 0;
    int mode = 0;
    std::vector<Cell> buffer;
    std::vector<bool> dirty;

    int Find(const char* name) const
    {
        std::string key = zr::FoldCase(name ? name : "");
        for (size_t i = 0; i < fields.size(); ++i)
            if (zr::FoldCase(fields[i].m_strName.GetString()) == key)
                return static_cast<int>(i);
        return -1;
    }
    int IndexOf(const char* name) const
    {
        RequireOpen();
        int i = Find(name);
        if (i < 0)
            Throw(kErrItemNotFound, "Item not found in this collection: the field '" +
                                        std::string(name ? name : "") + "' does not exist");
        return i;
    }
    void CheckIndex(int i) const
    {
        RequireOpen();
        if (i < 0 || i >= static_cast<int>(fields.size()))
            Throw(kErrItemNotFound,
                  "Item not found in this collection: there is no field " + std::to_string(i));
    }
    void RequireOpen() const
    {
        if (!open)
            Throw(kErrNotOpen, "The recordset is not open");
    }
    bool HasCurrent() const { return pos >= 0 && pos < static_cast<long>(rows.size()); }
    const std::vector<Cell>& Current() const
    {
        RequireOpen();
        if (mode != 0)
            return buffer;
        if (!HasCurrent())
            Throw(kErrNoCurrentRecord, "No current record");
        return rows[static_cast<size_t>(pos)];
    }
    void Reset()
    {
        open = false;
        sql.clear();
        table.clear();
        updatable = false;
        fields.clear();
        rows.clear();
        rowids.clear();
        pos = 0;
        mode = 0;
        buffer.clear();
        dirty.clear();
    }
};

CDaoRecordset::CDaoRecordset(CDaoDatabase* pDatabase)
    : m_pDatabase(pDatabase), m_impl(std::make_unique<Impl>())
{
}

CDaoRecordset::~CDaoRecordset()
{
    Close();
}

void CDaoRecordset::Open(int nOpenType, const char* sql, int nOptions)
{
    Open(nOpenType, sql, nOptions, {});
}

namespace
{

// A SELECT over one table whose result columns all come from that table can be edited: the
// query is given the table's row id in front. Empty when the query is of another kind.
std::string RowidQuery(sqlite3* db, const std::string& text, std::string& table)
{
    std::string upper = UpperText(text);
    if (upper.rfind("SELECT", 0) != 0 || text.size() < 7 ||
        !std::isspace(static_cast<unsigned char>(text[6])))
        return std::string();
    for (const char* word : {" DISTINCT", " GROUP ", " UNION", " INTERSECT", " EXCEPT", "COUNT(",
                             "SUM(", "MIN(", "MAX(", "AVG("})
        if (upper.find(word) != std::string::npos)
            return std::string();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, text.c_str(), -1, &stmt, nullptr) != SQLITE_OK || !stmt)
    {
        sqlite3_finalize(stmt);
        return std::string();
    }
    std::string origin;
    int n = sqlite3_column_count(stmt);
    bool single = n > 0;
    for (int i = 0; i < n && single; ++i)
    {
        const char* t = sqlite3_column_table_name(stmt, i);
        if (!t || (i > 0 && origin != t))
            single = false;
        else
            origin = t;
    }
    sqlite3_finalize(stmt);
    if (!single)
        return std::string();
    std::string rewritten = "SELECT " + Quote(origin) + ".rowid, " + text.substr(7);
    if (sqlite3_prepare_v2(db, rewritten.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(stmt);
        return std::string();
    }
    sqlite3_finalize(stmt);
    table = origin;
    return rewritten;
}

} // namespace

void CDaoRecordset::Open(int nOpenType, const char* sql, int nOptions,
                         const std::vector<COleVariant>& parameters)
{
    Close();
    sqlite3* db = m_pDatabase ? m_pDatabase->Connection() : nullptr;
    if (!db)
        Throw(kErrNotOpen, "The recordset has no open database");
    Impl& d = *m_impl;
    int type = nOpenType == AFX_DAO_USE_DEFAULT_TYPE ? dbOpenDynaset : nOpenType;
    std::string text = TrimmedSql(sql);
    if (text.empty())
        Throw(kErrGeneric, "No table or query given for the recordset");

    std::string select;
    bool hasRowid = false;
    std::string name = TableNameOf(text);
    std::string objectType;
    if (!name.empty())
    {
        Statement find(db, "SELECT name, type FROM sqlite_master WHERE type IN ('table','view') "
                           "AND name = ?1 COLLATE NOCASE");
        sqlite3_bind_text(find.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
        if (find.Step())
        {
            name = reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 0));
            objectType = reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 1));
        }
    }
    if (type == dbOpenTable && objectType != "table")
        Throw(kErrTableNotFound, "The table '" + text + "' does not exist");
    bool mayEdit = (type == dbOpenTable || type == dbOpenDynaset) && m_pDatabase->CanUpdate() &&
                   !(nOptions & dbReadOnly);
    std::string table;
    if (objectType == "table")
    {
        select = "SELECT rowid, * FROM " + Quote(name);
        hasRowid = true;
        table = name;
    }
    else if (objectType == "view")
        select = "SELECT * FROM " + Quote(name);
    else
    {
        select = mayEdit ? RowidQuery(db, text, table) : std::string();
        hasRowid = !select.empty();
        if (!hasRowid)
            select = text;
    }

    Statement stmt(db, select);
    for (size_t i = 0; i < parameters.size(); ++i)
        BindCell(stmt.get(), static_cast<int>(i + 1), ParameterCell(parameters[i]));
    int first = hasRowid ? 1 : 0;
    int count = sqlite3_column_count(stmt.get());
    d.Reset();
    std::vector<bool> typed;
    for (int i = first; i < count; ++i)
    {
        CDaoFieldInfo info;
        info.m_strName = sqlite3_column_name(stmt.get(), i);
        info.m_nOrdinalPosition = static_cast<short>(i - first);
        const char* decl = sqlite3_column_decltype(stmt.get(), i);
        ColumnType ct = ParseDeclaredType(decl);
        info.m_nType = ct.type;
        info.m_lSize = ct.size;
        info.m_bAllowZeroLength = ct.allowZeroLength;
        const char* srcTable = sqlite3_column_table_name(stmt.get(), i);
        const char* srcField = sqlite3_column_origin_name(stmt.get(), i);
        if (srcTable && srcField)
        {
            info.m_strSourceTable = srcTable;
            info.m_strSourceField = srcField;
            int notNull = 0, primaryKey = 0, autoInc = 0;
            if (sqlite3_table_column_metadata(db, sqlite3_column_database_name(stmt.get(), i),
                                              srcTable, srcField, nullptr, nullptr, &notNull,
                                              &primaryKey, &autoInc) == SQLITE_OK)
            {
                info.m_bRequired = notNull != 0;
                if (autoInc)
                    info.m_lAttributes |= dbAutoIncrField;
            }
        }
        info.m_lAttributes |= FixedSize(info.m_nType) > 0 ? dbFixedField : dbVariableField;
        typed.push_back(decl != nullptr);
        d.fields.push_back(info);
    }
    while (stmt.Step())
    {
        if (hasRowid)
            d.rowids.push_back(sqlite3_column_int64(stmt.get(), 0));
        std::vector<Cell> row;
        row.reserve(d.fields.size());
        for (int i = first; i < count; ++i)
            row.push_back(ReadCell(stmt.get(), i));
        d.rows.push_back(std::move(row));
    }
    // Computed columns have no declared type: the values tell it.
    for (size_t i = 0; i < d.fields.size(); ++i)
    {
        if (typed[i])
            continue;
        for (const auto& row : d.rows)
        {
            int kind = row[i].kind;
            if (kind == SQLITE_NULL)
                continue;
            d.fields[i].m_nType = kind == SQLITE_INTEGER ? dbLong
                                  : kind == SQLITE_FLOAT ? dbDouble
                                  : kind == SQLITE_BLOB  ? dbLongBinary
                                                         : dbText;
            break;
        }
        d.fields[i].m_lSize = d.fields[i].m_nType == dbText ? 255 : FixedSize(d.fields[i].m_nType);
        d.fields[i].m_bAllowZeroLength = d.fields[i].m_nType == dbText;
    }
    d.open = true;
    d.type = type;
    d.sql = text;
    d.table = table;
    d.updatable = mayEdit && hasRowid;
    if (d.updatable)
        for (CDaoFieldInfo& f : d.fields)
            if (!f.m_strSourceField.IsEmpty())
                f.m_lAttributes |= dbUpdatableField;
    d.pos = 0;
    m_pDatabase->Attach(this);
}

void CDaoRecordset::Close()
{
    if (m_impl->open && m_pDatabase)
        m_pDatabase->Detach(this);
    m_impl->Reset();
}

BOOL CDaoRecordset::IsOpen() const
{
    return m_impl->open;
}

BOOL CDaoRecordset::CanUpdate() const
{
    return m_impl->open && m_impl->updatable;
}

BOOL CDaoRecordset::IsBOF() const
{
    m_impl->RequireOpen();
    return m_impl->rows.empty() || m_impl->pos < 0;
}

BOOL CDaoRecordset::IsEOF() const
{
    m_impl->RequireOpen();
    return m_impl->rows.empty() || m_impl->pos >= static_cast<long>(m_impl->rows.size());
}

void CDaoRecordset::MoveNext()
{
    if (IsEOF())
        Throw(kErrNoCurrentRecord, "No current record: the end of the recordset is reached");
    m_impl->mode = 0;
    ++m_impl->pos;
}

void CDaoRecordset::MovePrev()
{
    if (IsBOF())
        Throw(kErrNoCurrentRecord, "No current record: the start of the recordset is reached");
    m_impl->mode = 0;
    --m_impl->pos;
}

void CDaoRecordset::MoveFirst()
{
    m_impl->RequireOpen();
    if (m_impl->rows.empty())
        Throw(kErrNoCurrentRecord, "No current record: the recordset is empty");
    m_impl->mode = 0;
    m_impl->pos = 0;
}

void CDaoRecordset::MoveLast()
{
    m_impl->RequireOpen();
    if (m_impl->rows.empty())
        Throw(kErrNoCurrentRecord, "No current record: the recordset is empty");
    m_impl->mode = 0;
    m_impl->pos = static_cast<long>(m_impl->rows.size()) - 1;
}

long CDaoRecordset::GetRecordCount() const
{
    m_impl->RequireOpen();
    return static_cast<long>(m_impl->rows.size());
}

BOOL CDaoRecordset::FindFirst(const char* criteria)
{
    return FindFirst(criteria, {});
}

BOOL CDaoRecordset::FindFirst(const char* criteria, const std::vector<COleVariant>& parameters)
{
    Impl& d = *m_impl;
    d.RequireOpen();
    std::string condition = TrimmedSql(criteria);
    if (condition.empty())
        Throw(kErrGeneric, "No search criteria given");
    if (d.rows.empty())
        return FALSE;
    // Each record's values become the columns of a one-row query that the criteria filter;
    // the criteria's own parameters follow the record's.
    std::string sql = "SELECT 1 FROM (SELECT ";
    for (size_t i = 0; i < d.fields.size(); ++i)
        sql += (i ? ", ?" : "?") + std::to_string(i + 1) + " AS " +
               Quote(d.fields[i].m_strName.GetString());
    sql += ") WHERE (" + condition + ")";
    Statement stmt(m_pDatabase->Connection(), sql);
    int n = static_cast<int>(d.fields.size());
    for (size_t i = 0; i < parameters.size(); ++i)
        BindCell(stmt.get(), n + static_cast<int>(i) + 1, ParameterCell(parameters[i]));
    for (size_t r = 0; r < d.rows.size(); ++r)
    {
        for (int i = 0; i < n; ++i)
            BindCell(stmt.get(), i + 1, d.rows[r][static_cast<size_t>(i)]);
        bool hit = stmt.Step();
        sqlite3_reset(stmt.get());
        if (hit)
        {
            d.mode = 0;
            d.pos = static_cast<long>(r);
            return TRUE;
        }
    }
    return FALSE;
}

void CDaoRecordset::Edit()
{
    Impl& d = *m_impl;
    d.RequireOpen();
    if (!d.updatable)
        Throw(kErrReadOnly, "Cannot update: the recordset is read-only");
    if (!d.HasCurrent())
        Throw(kErrNoCurrentRecord, "No current record to edit");
    d.buffer = d.rows[static_cast<size_t>(d.pos)];
    d.dirty.assign(d.fields.size(), false);
    d.mode = 1;
}

void CDaoRecordset::AddNew()
{
    Impl& d = *m_impl;
    d.RequireOpen();
    if (!d.updatable)
        Throw(kErrReadOnly, "Cannot update: the recordset is read-only");
    d.buffer.assign(d.fields.size(), Cell());
    d.dirty.assign(d.fields.size(), false);
    d.mode = 2;
}

void CDaoRecordset::Update()
{
    Impl& d = *m_impl;
    d.RequireOpen();
    if (d.mode == 0)
        Throw(kErrUpdateWithoutEdit, "Update without AddNew or Edit");
    sqlite3* db = m_pDatabase->Connection();
    std::vector<size_t> changed;
    for (size_t i = 0; i < d.fields.size(); ++i)
        if (d.dirty[i] && !d.fields[i].m_strSourceField.IsEmpty())
            changed.push_back(i);
    if (d.mode == 1)
    {
        if (!changed.empty())
        {
            std::string sql = "UPDATE " + Quote(d.table) + " SET ";
            for (size_t k = 0; k < changed.size(); ++k)
                sql += (k ? ", " : "") + Quote(d.fields[changed[k]].m_strSourceField.GetString()) +
                       " = ?";
            sql += " WHERE rowid = ?";
            Statement stmt(db, sql);
            for (size_t k = 0; k < changed.size(); ++k)
                BindCell(stmt.get(), static_cast<int>(k + 1), d.buffer[changed[k]]);
            sqlite3_bind_int64(stmt.get(), static_cast<int>(changed.size() + 1),
                               d.rowids[static_cast<size_t>(d.pos)]);
            stmt.Step();
        }
        d.rows[static_cast<size_t>(d.pos)] = d.buffer;
    }
    else
    {
        std::string sql = "INSERT INTO " + Quote(d.table);
        if (changed.empty())
            sql += " DEFAULT VALUES";
        else
        {
            std::string names, marks;
            for (size_t k = 0; k < changed.size(); ++k)
            {
                names += (k ? ", " : "") + Quote(d.fields[changed[k]].m_strSourceField.GetString());
                marks += k ? ", ?" : "?";
            }
            sql += " (" + names + ") VALUES (" + marks + ")";
        }
        Statement stmt(db, sql);
        for (size_t k = 0; k < changed.size(); ++k)
            BindCell(stmt.get(), static_cast<int>(k + 1), d.buffer[changed[k]]);
        stmt.Step();
        int64_t rowid = sqlite3_last_insert_rowid(db);
        // Read the stored record back, so that defaults the table gives appear.
        std::vector<Cell> row = d.buffer;
        std::string cols;
        std::vector<size_t> mapped;
        for (size_t i = 0; i < d.fields.size(); ++i)
            if (!d.fields[i].m_strSourceField.IsEmpty())
            {
                cols +=
                    (mapped.empty() ? "" : ", ") + Quote(d.fields[i].m_strSourceField.GetString());
                mapped.push_back(i);
            }
        if (!mapped.empty())
        {
            Statement back(db, "SELECT " + cols + " FROM " + Quote(d.table) + " WHERE rowid = ?");
            sqlite3_bind_int64(back.get(), 1, rowid);
            if (back.Step())
                for (size_t k = 0; k < mapped.size(); ++k)
                    row[mapped[k]] = ReadCell(back.get(), static_cast<int>(k));
        }
        bool atEnd = d.pos >= static_cast<long>(d.rows.size());
        d.rows.push_back(std::move(row));
        d.rowids.push_back(rowid);
        if (atEnd)
            d.pos = static_cast<long>(d.rows.size());
    }
    d.mode = 0;
    d.buffer.clear();
    d.dirty.clear();
}

void CDaoRecordset::CancelUpdate()
{
    m_impl->mode = 0;
    m_impl->buffer.clear();
    m_impl->dirty.clear();
}

int CDaoRecordset::GetEditMode() const
{
    return m_impl->mode;
}

short CDaoRecordset::GetFieldCount() const
{
    m_impl->RequireOpen();
    return static_cast<short>(m_impl->fields.size());
}

void CDaoRecordset::GetFieldInfo(int index, CDaoFieldInfo& info, unsigned long) const
{
    m_impl->CheckIndex(index);
    info = m_impl->fields[static_cast<size_t>(index)];
}

void CDaoRecordset::GetFieldInfo(const char* name, CDaoFieldInfo& info, unsigned long) const
{
    info = m_impl->fields[static_cast<size_t>(m_impl->IndexOf(name))];
}

COleVariant CDaoRecordset::GetFieldValue(const char* name) const
{
    int i = m_impl->IndexOf(name);
    return GetFieldValue(i);
}

COleVariant CDaoRecordset::GetFieldValue(int index) const
{
    m_impl->CheckIndex(index);
    const auto& row = m_impl->Current();
    return CellToVariant(row[static_cast<size_t>(index)],
                         m_impl->fields[static_cast<size_t>(index)].m_nType);
}

void CDaoRecordset::GetFieldValue(const char* name, COleVariant& value) const
{
    value = GetFieldValue(name);
}

void CDaoRecordset::GetFieldValue(int index, COleVariant& value) const
{
    value = GetFieldValue(index);
}

void CDaoRecordset::SetFieldValue(const char* name, const COleVariant& value)
{
    SetFieldValue(m_impl->IndexOf(name), value);
}

void CDaoRecordset::SetFieldValue(int index, const COleVariant& value)
{
    Impl& d = *m_impl;
    d.CheckIndex(index);
    if (d.mode == 0)
        Throw(kErrUpdateWithoutEdit, "The field can only be set after Edit or AddNew");
    size_t i = static_cast<size_t>(index);
    d.buffer[i] = VariantToCell(value, d.fields[i]);
    d.dirty[i] = true;
}

void CDaoRecordset::SetFieldValue(const char* name, const char* text)
{
    SetFieldValue(name, COleVariant(text));
}

void CDaoRecordset::SetFieldValueNull(const char* name)
{
    SetFieldValue(name, COleVariant::Null());
}

CString CDaoRecordset::GetSQL() const
{
    return CString(m_impl->sql.c_str());
}
