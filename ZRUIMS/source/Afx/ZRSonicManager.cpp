// The keeper of the acoustic material database: opening and creating the file, the name maps,
// and moving records in and out of rows.
#include "ZRSonicManager.h"

#include "CfxFile.h"
#include "SqlDatabase.h"
#include "SqlException.h"
#include "SqlTable.h"
#include "SqlText.h"
#include "ZRLogManager.h"

using sql::Field;
using sql::FieldRole;
using sql::FieldType;

namespace
{

constexpr int32_t kSonicNotNull = sql::FieldFlag::NotNull;

const char* const kSonicAlpha[6] = {"Alpha_125Hz",  "Alpha_250Hz",  "Alpha_500Hz",
                                    "Alpha_1000Hz", "Alpha_2000Hz", "Alpha_4000Hz"};
const char* const kSonicScattering[6] = {"Scattering_125Hz",  "Scattering_250Hz",
                                         "Scattering_500Hz",  "Scattering_1000Hz",
                                         "Scattering_2000Hz", "Scattering_4000Hz"};
const char* const kSonicMinReverberation[6] = {"MinReverberation125Hz",  "MinReverberation250Hz",
                                               "MinReverberation500Hz",  "MinReverberation1000Hz",
                                               "MinReverberation2000Hz", "MinReverberation4000Hz"};
const char* const kSonicMaxReverberation[6] = {"MaxReverberation125Hz",  "MaxReverberation250Hz",
                                               "MaxReverberation500Hz",  "MaxReverberation1000Hz",
                                               "MaxReverberation2000Hz", "MaxReverberation4000Hz"};

// Every column of a record type with the member it belongs to; the visitor is called with
// (column name, ZRString&), (column name, double&) or (column name, bool&).
template <class Visitor> void VisitSonicColumns(ZRSonicRecordBuildingMaterial& r, Visitor&& v)
{
    v("InternalName", r.InternalName);
    v("GroupName", r.GroupName);
    v("DisplayName", r.DisplayName);
    for (int i = 0; i < 6; ++i)
        v(kSonicAlpha[i], r.Alpha[i]);
    for (int i = 0; i < 6; ++i)
        v(kSonicScattering[i], r.Scattering[i]);
    v("Ceiling", r.Ceiling);
    v("Wall", r.Wall);
    v("Floor", r.Floor);
    v("Furnishing", r.Furnishing);
    v("Description", r.Description);
}

template <class Visitor> void VisitSonicColumns(ZRSonicRecordObjectMaterial& r, Visitor&& v)
{
    v("InternalName", r.InternalName);
    v("GroupName", r.GroupName);
    v("DisplayName", r.DisplayName);
    v("Preference", r.Preference);
    v("ReferenceArea", r.ReferenceArea);
    for (int i = 0; i < 6; ++i)
        v(kSonicAlpha[i], r.Alpha[i]);
    for (int i = 0; i < 6; ++i)
        v(kSonicScattering[i], r.Scattering[i]);
    v("Ceiling", r.Ceiling);
    v("Wall", r.Wall);
    v("Floor", r.Floor);
    v("Masking", r.Masking);
    v("Description", r.Description);
    v("Reference", r.Reference);
}

template <class Visitor> void VisitSonicColumns(ZRSonicRecordRuleset& r, Visitor&& v)
{
    v("InternalName", r.InternalName);
    v("DisplayName", r.DisplayName);
    for (int i = 0; i < 6; ++i)
        v(kSonicMinReverberation[i], r.MinReverberation[i]);
    for (int i = 0; i < 6; ++i)
        v(kSonicMaxReverberation[i], r.MaxReverberation[i]);
    v("ReverberationParamA", r.ReverberationParamA);
    v("ReverberationParamB", r.ReverberationParamB);
}

// Reads a row into the members: texts as they are, numbers (NULL as 0), flags true when not 0.
struct SonicRowReader
{
    const sql::Record& row;
    void operator()(const char* column, ZRString& member) const
    {
        const sql::FieldValue* value = row.valueOf(column);
        member = value ? value->asString() : ZRString();
    }
    void operator()(const char* column, double& member) const
    {
        const sql::FieldValue* value = row.valueOf(column);
        member = value ? value->asDouble() : 0.0;
    }
    void operator()(const char* column, bool& member) const
    {
        const sql::FieldValue* value = row.valueOf(column);
        member = value && value->asInteger() != 0;
    }
};

// Writes the members into a row: every column, flags as 1 or 0.
struct SonicRowWriter
{
    sql::Record& row;
    void operator()(const char* column, ZRString& member) const { row.setString(column, member); }
    void operator()(const char* column, double& member) const { row.setDouble(column, member); }
    void operator()(const char* column, bool& member) const
    {
        row.setInteger(column, member ? 1 : 0);
    }
};

// The first candidate name of a display name, without its number: upper case, blanks as '_'.
ZRString SonicNameBase(const ZRString& displayName)
{
    ZRString base(displayName);
    base.MakeUpper();
    base.Replace(' ', '_');
    return base;
}

ZRString SonicResourceText(unsigned int id)
{
    ZRString text;
    text.LoadString(id);
    return text;
}

} // namespace

Field ZRSonicManager::s_defBuildingMaterials[] = {
    Field(FieldRole::Key),
    Field("InternalName", FieldType::Text, kSonicNotNull),
    Field("GroupName", FieldType::Text, kSonicNotNull),
    Field("DisplayName", FieldType::Text, kSonicNotNull),
    Field(kSonicAlpha[0], FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[1], FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[2], FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[3], FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[4], FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[5], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[0], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[1], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[2], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[3], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[4], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[5], FieldType::Real, kSonicNotNull),
    Field("Ceiling", FieldType::Integer, kSonicNotNull),
    Field("Wall", FieldType::Integer, kSonicNotNull),
    Field("Floor", FieldType::Integer, kSonicNotNull),
    Field("Furnishing", FieldType::Integer, kSonicNotNull),
    Field("Description", FieldType::Text, 0),
    Field(FieldRole::End),
};

Field ZRSonicManager::s_defObjectMaterials[] = {
    Field(FieldRole::Key),
    Field("InternalName", FieldType::Text, kSonicNotNull),
    Field("GroupName", FieldType::Text, kSonicNotNull),
    Field("DisplayName", FieldType::Text, kSonicNotNull),
    Field("Preference", FieldType::Integer, kSonicNotNull),
    Field("ReferenceArea", FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[0], FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[1], FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[2], FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[3], FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[4], FieldType::Real, kSonicNotNull),
    Field(kSonicAlpha[5], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[0], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[1], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[2], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[3], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[4], FieldType::Real, kSonicNotNull),
    Field(kSonicScattering[5], FieldType::Real, kSonicNotNull),
    Field("Ceiling", FieldType::Integer, kSonicNotNull),
    Field("Wall", FieldType::Integer, kSonicNotNull),
    Field("Floor", FieldType::Integer, kSonicNotNull),
    Field("Masking", FieldType::Integer, kSonicNotNull),
    Field("Description", FieldType::Text, 0),
    Field("Reference", FieldType::Text, 0),
    Field(FieldRole::End),
};

Field ZRSonicManager::s_defRulesets[] = {
    Field(FieldRole::Key),
    Field("InternalName", FieldType::Text, kSonicNotNull),
    Field("DisplayName", FieldType::Text, kSonicNotNull),
    Field(kSonicMinReverberation[0], FieldType::Real, kSonicNotNull),
    Field(kSonicMinReverberation[1], FieldType::Real, kSonicNotNull),
    Field(kSonicMinReverberation[2], FieldType::Real, kSonicNotNull),
    Field(kSonicMinReverberation[3], FieldType::Real, kSonicNotNull),
    Field(kSonicMinReverberation[4], FieldType::Real, kSonicNotNull),
    Field(kSonicMinReverberation[5], FieldType::Real, kSonicNotNull),
    Field(kSonicMaxReverberation[0], FieldType::Real, kSonicNotNull),
    Field(kSonicMaxReverberation[1], FieldType::Real, kSonicNotNull),
    Field(kSonicMaxReverberation[2], FieldType::Real, kSonicNotNull),
    Field(kSonicMaxReverberation[3], FieldType::Real, kSonicNotNull),
    Field(kSonicMaxReverberation[4], FieldType::Real, kSonicNotNull),
    Field(kSonicMaxReverberation[5], FieldType::Real, kSonicNotNull),
    Field("ReverberationParamA", FieldType::Real, kSonicNotNull),
    Field("ReverberationParamB", FieldType::Real, kSonicNotNull),
    Field(FieldRole::End),
};

ZRSonicManager::ZRSonicManager()
{
    try
    {
        OpenDatabase();
        FillMapFromTable(m_mBuildingMaterials, m_pTableBuildingMaterials);
        FillMapFromTable(m_mObjectMaterials, m_pTableObjectMaterials);
        FillMapFromTable(m_mRulesets, m_pTableRulesets);
    }
    catch (const sql::Exception& e)
    {
        // A file that is no database (or one that cannot be read) must not stop the program
        // from starting: run without it, as when the file cannot be created, and leave the
        // file as it is.
        ZRLogManager::Log(
            __FILE__, __LINE__, ZRLOG_ERROR, "The acoustic material database %s cannot be used: %s",
            static_cast<const char*>(GetDatabasePath()), static_cast<const char*>(e.message()));
        CloseDatabase();
        m_mBuildingMaterials.clear();
        m_mObjectMaterials.clear();
        m_mRulesets.clear();
    }
}

ZRSonicManager::~ZRSonicManager()
{
    CloseDatabase();
    m_mBuildingMaterials.clear();
    m_mObjectMaterials.clear();
    m_mRulesets.clear();
}

ZRString ZRSonicManager::GetSonicPath() const
{
    ZRString path = CfxGetMainInstallationPath();
    while (!path.IsEmpty() && (path.Right(1) == "/" || path.Right(1) == "\\"))
        path = path.Left(path.GetLength() - 1);
    return path + "/Dat/Sonic";
}

ZRString ZRSonicManager::GetDatabasePath() const
{
    return GetSonicPath() + "/Materials.db";
}

ZRString ZRSonicManager::GetDisplayTableNameBuildingMaterials() const
{
    return SonicResourceText(4234);
}

ZRString ZRSonicManager::GetDisplayTableNameObjectMaterials() const
{
    return SonicResourceText(4235);
}

ZRString ZRSonicManager::GetDisplayTableNameRulesets() const
{
    return SonicResourceText(4236);
}

void ZRSonicManager::OpenDatabase()
{
    CfxCreateDirectory(GetSonicPath());
    const ZRString path = GetDatabasePath();
    if (!CfxFileExists(path))
        CreateDatabase();
    if (!CfxFileExists(path))
        return;
    m_pDatabase = new sql::Database;
    m_pDatabase->open(path);
    m_pTableBuildingMaterials =
        OpenTable(GetInternalTableNameBuildingMaterials(), "_ID", s_defBuildingMaterials);
    m_pTableObjectMaterials =
        OpenTable(GetInternalTableNameObjectMaterials(), "_ID", s_defObjectMaterials);
    m_pTableRulesets = OpenTable(GetInternalTableNameRulesets(), "_ID", s_defRulesets);
}

void ZRSonicManager::CreateDatabase()
{
    try
    {
        sql::Database database;
        database.open(GetDatabasePath());
        const std::pair<ZRString, Field*> tables[] = {
            {GetInternalTableNameBuildingMaterials(), s_defBuildingMaterials},
            {GetInternalTableNameObjectMaterials(), s_defObjectMaterials},
            {GetInternalTableNameRulesets(), s_defRulesets},
        };
        for (const auto& [name, definition] : tables)
        {
            sql::Table table(database.handle(), name, definition);
            if (table.exists())
                table.drop();
            table.create();
            table.load();
        }
        database.close();
    }
    catch (const sql::Exception& e)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR,
                          "The acoustic material database %s cannot be created: %s",
                          static_cast<const char*>(GetDatabasePath()),
                          static_cast<const char*>(e.message()));
    }
}

void ZRSonicManager::CloseDatabase()
{
    CloseTable(m_pTableBuildingMaterials);
    CloseTable(m_pTableObjectMaterials);
    CloseTable(m_pTableRulesets);
    m_pTableBuildingMaterials = m_pTableObjectMaterials = m_pTableRulesets = nullptr;
    if (m_pDatabase && m_pDatabase->isOpen())
        m_pDatabase->close();
    delete m_pDatabase;
    m_pDatabase = nullptr;
}

sql::Table* ZRSonicManager::OpenTable(ZRString name, ZRString keyName, Field* definition)
{
    if (!IsDatabaseOkay())
        return nullptr;
    auto* table = new sql::Table(m_pDatabase->handle(), name, definition);
    table->setKeyName(keyName);
    try
    {
        if (table->exists())
        {
            table->load();
            return table;
        }
    }
    catch (...)
    {
        delete table;
        throw;
    }
    // A table missing from an existing file is not created: the file belongs to whoever
    // removed it.
    delete table;
    return nullptr;
}

void ZRSonicManager::CloseTable(sql::Table* table)
{
    delete table;
}

bool ZRSonicManager::IsDatabaseOkay() const
{
    return m_pDatabase && m_pDatabase->isOpen();
}

bool ZRSonicManager::IsTableOkay(const sql::Table* table) const
{
    return IsDatabaseOkay() && table;
}

void ZRSonicManager::FillMapFromTable(NameMap& map, sql::Table* table)
{
    if (!IsTableOkay(table))
        return;
    table->load();
    for (int i = 0; i < table->size(); ++i)
    {
        const sql::Record* row = table->recordAt(i);
        const sql::FieldValue* internalName = row->valueOf("InternalName");
        const sql::FieldValue* displayName = row->valueOf("DisplayName");
        AddToMap(map, internalName ? internalName->asString() : ZRString(),
                 displayName ? displayName->asString() : ZRString());
    }
}

void ZRSonicManager::AddToMap(NameMap& map, ZRString key, ZRString value)
{
    map[key] = value;
}

ZRString ZRSonicManager::GetDisplayNameFromMap(const NameMap& map, int position) const
{
    auto it = map.begin();
    for (int i = 0; i < position && it != map.end(); ++i)
        ++it;
    return it == map.end() ? ZRString() : it->second;
}

ZRString ZRSonicManager::GetDisplayNameFromMap(const NameMap& map, ZRString internalName) const
{
    if (internalName.IsEmpty())
        return SonicResourceText(1671);
    const auto it = map.find(internalName);
    return it == map.end() ? SonicResourceText(3676) : it->second;
}

ZRString ZRSonicManager::GetInternalNameFromMap(const NameMap& map, ZRString displayName) const
{
    for (const auto& [internalName, shown] : map)
        if (shown == displayName)
            return internalName == "NONE" ? ZRString() : internalName;
    return ZRString();
}

int ZRSonicManager::CountRowsWithInternalName(sql::Table* table, const ZRString& internalName)
{
    sql::RecordSet result(m_pDatabase->handle(), table->fields());
    result.query(ZRString("select count(*) from ") + sql::quoteIdentifier(table->name()) +
                     " where \"InternalName\" = ?",
                 {sql::FieldValue(internalName, FieldType::Text)});
    const sql::FieldValue* count = result.firstValue();
    return count ? static_cast<int>(count->asInteger()) : 0;
}

bool ZRSonicManager::GenerateUniqueInternalName(ZRString baseName, sql::Table* table,
                                                ZRString& result)
{
    if (!IsTableOkay(table) || baseName.IsEmpty())
        return false;
    const ZRString base = SonicNameBase(baseName);
    for (int i = 0; i < 99999; ++i)
    {
        // A name is free only when no row holds it: a name held twice is taken as well.
        const ZRString candidate = base + ZRString::FromInt(i);
        if (CountRowsWithInternalName(table, candidate) == 0)
        {
            result = candidate;
            return true;
        }
    }
    return false;
}

sql::Record* ZRSonicManager::GetRecordFromTable(sql::Table* table, ZRString internalName)
{
    if (!IsTableOkay(table))
        return nullptr;
    table->query(ZRString("select * from ") + sql::quoteIdentifier(table->name()) +
                     " where \"InternalName\" = ?",
                 {sql::FieldValue(internalName, FieldType::Text)});
    return table->size() == 1 ? table->recordAt(0) : nullptr;
}

template <class Rec>
bool ZRSonicManager::GetRecordIn(sql::Table* table, const ZRString& name, Rec& record)
{
    const sql::Record* row = GetRecordFromTable(table, name);
    if (!row)
        return false;
    VisitSonicColumns(record, SonicRowReader{*row});
    return true;
}

template <class Rec> void ZRSonicManager::AddRecordIn(sql::Table* table, NameMap& map, Rec& record)
{
    if (!IsTableOkay(table))
        return;
    sql::Record row(table->fields());
    ZRString internalName;
    if (!GenerateUniqueInternalName(record.DisplayName, table, internalName))
        return;
    VisitSonicColumns(record, SonicRowWriter{row});
    row.setString("InternalName", internalName);
    // The name joins the record and the map only once its row is written.
    if (!table->insertRecord(&row))
        return;
    record.InternalName = internalName;
    AddToMap(map, internalName, record.DisplayName);
}

template <class Rec> void ZRSonicManager::UpdateRecordIn(sql::Table* table, Rec& record)
{
    sql::Record* row = GetRecordFromTable(table, record.InternalName);
    if (!row)
        return;
    VisitSonicColumns(record, SonicRowWriter{*row});
    table->updateRecord(row);
}

template <class Rec> bool ZRSonicManager::DoesRecordAlreadyExistIn(sql::Table* table, Rec& record)
{
    record.InternalName = SonicNameBase(record.DisplayName) + ZRString::FromInt(0);
    return GetRecordFromTable(table, record.InternalName) != nullptr;
}

int ZRSonicManager::GetNumberOfBuildingMaterials() const
{
    return static_cast<int>(m_mBuildingMaterials.size());
}

int ZRSonicManager::GetNumberOfObjectMaterials() const
{
    return static_cast<int>(m_mObjectMaterials.size());
}

int ZRSonicManager::GetNumberOfRulesets() const
{
    return static_cast<int>(m_mRulesets.size());
}

ZRString ZRSonicManager::GetDisplayNameBuildingMaterial(int position) const
{
    return GetDisplayNameFromMap(m_mBuildingMaterials, position);
}

ZRString ZRSonicManager::GetDisplayNameObjectMaterial(int position) const
{
    return GetDisplayNameFromMap(m_mObjectMaterials, position);
}

ZRString ZRSonicManager::GetDisplayNameRuleset(int position) const
{
    return GetDisplayNameFromMap(m_mRulesets, position);
}

ZRString ZRSonicManager::GetDisplayNameBuildingMaterial(const ZRString& internalName) const
{
    return GetDisplayNameFromMap(m_mBuildingMaterials, internalName);
}

ZRString ZRSonicManager::GetDisplayNameObjectMaterial(const ZRString& internalName) const
{
    return GetDisplayNameFromMap(m_mObjectMaterials, internalName);
}

ZRString ZRSonicManager::GetDisplayNameRuleset(const ZRString& internalName) const
{
    return GetDisplayNameFromMap(m_mRulesets, internalName);
}

ZRString ZRSonicManager::GetInternalNameBuildingMaterial(const ZRString& displayName) const
{
    return GetInternalNameFromMap(m_mBuildingMaterials, displayName);
}

ZRString ZRSonicManager::GetInternalNameObjectMaterial(const ZRString& displayName) const
{
    return GetInternalNameFromMap(m_mObjectMaterials, displayName);
}

ZRString ZRSonicManager::GetInternalNameRuleset(const ZRString& displayName) const
{
    return GetInternalNameFromMap(m_mRulesets, displayName);
}

bool ZRSonicManager::GetRecord(ZRString internalName, ZRSonicRecordBuildingMaterial& record)
{
    return GetRecordIn(m_pTableBuildingMaterials, internalName, record);
}

bool ZRSonicManager::GetRecord(ZRString internalName, ZRSonicRecordObjectMaterial& record)
{
    return GetRecordIn(m_pTableObjectMaterials, internalName, record);
}

bool ZRSonicManager::GetRecord(ZRString internalName, ZRSonicRecordRuleset& record)
{
    return GetRecordIn(m_pTableRulesets, internalName, record);
}

void ZRSonicManager::AddRecord(ZRSonicRecordBuildingMaterial& record)
{
    AddRecordIn(m_pTableBuildingMaterials, m_mBuildingMaterials, record);
}

void ZRSonicManager::AddRecord(ZRSonicRecordObjectMaterial& record)
{
    AddRecordIn(m_pTableObjectMaterials, m_mObjectMaterials, record);
}

void ZRSonicManager::AddRecord(ZRSonicRecordRuleset& record)
{
    AddRecordIn(m_pTableRulesets, m_mRulesets, record);
}

void ZRSonicManager::UpdateRecord(ZRSonicRecordBuildingMaterial& record)
{
    UpdateRecordIn(m_pTableBuildingMaterials, record);
}

void ZRSonicManager::UpdateRecord(ZRSonicRecordObjectMaterial& record)
{
    UpdateRecordIn(m_pTableObjectMaterials, record);
}

void ZRSonicManager::UpdateRecord(ZRSonicRecordRuleset& record)
{
    UpdateRecordIn(m_pTableRulesets, record);
}

bool ZRSonicManager::DoesRecordAlreadyExist(ZRSonicRecordBuildingMaterial& record)
{
    return DoesRecordAlreadyExistIn(m_pTableBuildingMaterials, record);
}

bool ZRSonicManager::DoesRecordAlreadyExist(ZRSonicRecordObjectMaterial& record)
{
    return DoesRecordAlreadyExistIn(m_pTableObjectMaterials, record);
}

bool ZRSonicManager::DoesRecordAlreadyExist(ZRSonicRecordRuleset& record)
{
    return DoesRecordAlreadyExistIn(m_pTableRulesets, record);
}
