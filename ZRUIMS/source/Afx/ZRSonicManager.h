// The keeper of the acoustic material database "Materials.db": names of all entries, and rows
// read, added and updated as records.
#pragma once

#include "SqlField.h"
#include "ZRSonicRecords.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <map>

namespace sql
{
class Database;
class Record;
class Table;
} // namespace sql

// One per program run, held by the application. Opens (and when missing creates) the file
// below the installation folder for the whole run and reads the internal and display names of
// every row at construction; name questions are answered from those maps. A file that cannot
// be created, opened or read leaves the manager without a database (logged): every table then
// answers as absent. Errors of the database during a run throw sql::Exception to the caller.
class ZRUIMS_API ZRSonicManager
{
public:
    ZRSonicManager();
    virtual ~ZRSonicManager();
    ZRSonicManager(const ZRSonicManager&) = delete;
    ZRSonicManager& operator=(const ZRSonicManager&) = delete;

    // Installation folder + "/Dat/Sonic", and that + "/Materials.db".
    ZRString GetSonicPath() const;
    ZRString GetDatabasePath() const;
    ZRString GetInternalTableNameBuildingMaterials() const { return "tbl_BuildingMaterials"; }
    ZRString GetInternalTableNameObjectMaterials() const { return "tbl_ObjectMaterials"; }
    ZRString GetInternalTableNameRulesets() const { return "tbl_Rulesets"; }
    // Resource texts 4234, 4235 and 4236.
    ZRString GetDisplayTableNameBuildingMaterials() const;
    ZRString GetDisplayTableNameObjectMaterials() const;
    ZRString GetDisplayTableNameRulesets() const;

    // Per table: the number of entries; the display name at a position in internal-name order
    // (a negative position gives the first, one past the end an empty text); the display name
    // of an internal name (resource text 1671 for an empty name, 3676 for an unknown one;
    // exact, case-sensitive); the internal name of a display name (the first in internal-name
    // order, empty for none and for "NONE").
    int GetNumberOfBuildingMaterials() const;
    int GetNumberOfObjectMaterials() const;
    int GetNumberOfRulesets() const;
    ZRString GetDisplayNameBuildingMaterial(int position) const;
    ZRString GetDisplayNameObjectMaterial(int position) const;
    ZRString GetDisplayNameRuleset(int position) const;
    ZRString GetDisplayNameBuildingMaterial(const ZRString& internalName) const;
    ZRString GetDisplayNameObjectMaterial(const ZRString& internalName) const;
    ZRString GetDisplayNameRuleset(const ZRString& internalName) const;
    ZRString GetInternalNameBuildingMaterial(const ZRString& displayName) const;
    ZRString GetInternalNameObjectMaterial(const ZRString& displayName) const;
    ZRString GetInternalNameRuleset(const ZRString& displayName) const;

    // Fills the record from the row with that internal name; false (record untouched) when no
    // single row has it.
    bool GetRecord(ZRString internalName, ZRSonicRecordBuildingMaterial& record);
    bool GetRecord(ZRString internalName, ZRSonicRecordObjectMaterial& record);
    bool GetRecord(ZRString internalName, ZRSonicRecordRuleset& record);
    // Stores the record as a new row under a new internal name made from its display name
    // ("Glass wool" gives GLASS_WOOL0, GLASS_WOOL1 ...), which goes into the record and the
    // name map once the row is written. An empty display name stores nothing.
    void AddRecord(ZRSonicRecordBuildingMaterial& record);
    void AddRecord(ZRSonicRecordObjectMaterial& record);
    void AddRecord(ZRSonicRecordRuleset& record);
    // Writes the record over the row of its internal name; the name maps keep the display
    // name they read at start.
    void UpdateRecord(ZRSonicRecordBuildingMaterial& record);
    void UpdateRecord(ZRSonicRecordObjectMaterial& record);
    void UpdateRecord(ZRSonicRecordRuleset& record);
    // Sets the record's internal name to the first name AddRecord would try for its display
    // name, whatever the result, and tells whether a row has that name.
    bool DoesRecordAlreadyExist(ZRSonicRecordBuildingMaterial& record);
    bool DoesRecordAlreadyExist(ZRSonicRecordObjectMaterial& record);
    bool DoesRecordAlreadyExist(ZRSonicRecordRuleset& record);

protected:
    using NameMap = std::map<ZRString, ZRString>;

    void OpenDatabase();
    void CreateDatabase();
    void CloseDatabase();
    sql::Table* OpenTable(ZRString name, ZRString keyName, sql::Field* definition);
    void CloseTable(sql::Table* table);
    bool IsDatabaseOkay() const;
    bool IsTableOkay(const sql::Table* table) const;
    void FillMapFromTable(NameMap& map, sql::Table* table);
    void AddToMap(NameMap& map, ZRString key, ZRString value);
    ZRString GetDisplayNameFromMap(const NameMap& map, int position) const;
    ZRString GetDisplayNameFromMap(const NameMap& map, ZRString internalName) const;
    ZRString GetInternalNameFromMap(const NameMap& map, ZRString displayName) const;
    // The first candidate NAME_WITH_UNDERSCORES0, 1, ... that no row holds.
    bool GenerateUniqueInternalName(ZRString baseName, sql::Table* table, ZRString& result);
    // The single row with that internal name; null for none or several.
    sql::Record* GetRecordFromTable(sql::Table* table, ZRString internalName);

    static sql::Field s_defBuildingMaterials[];
    static sql::Field s_defObjectMaterials[];
    static sql::Field s_defRulesets[];

    NameMap m_mBuildingMaterials;
    NameMap m_mObjectMaterials;
    NameMap m_mRulesets;
    sql::Database* m_pDatabase = nullptr;
    sql::Table* m_pTableBuildingMaterials = nullptr;
    sql::Table* m_pTableObjectMaterials = nullptr;
    sql::Table* m_pTableRulesets = nullptr;

private:
    // Rows that hold the internal name: 0, 1 or more.
    int CountRowsWithInternalName(sql::Table* table, const ZRString& internalName);
    template <class Rec> bool GetRecordIn(sql::Table* table, const ZRString& name, Rec& record);
    template <class Rec> void AddRecordIn(sql::Table* table, NameMap& map, Rec& record);
    template <class Rec> void UpdateRecordIn(sql::Table* table, Rec& record);
    template <class Rec> bool DoesRecordAlreadyExistIn(sql::Table* table, Rec& record);
};
