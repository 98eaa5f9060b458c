// The acoustic material manager on a database file in a temporary installation folder: the
// first start, the file's tables, name lookups, generated internal names, records through
// rows, files made by others, and files that are no database.
#include "ZRSonicManager.h"

#include "SqlException.h"
#include "TestFolder.h"
#include "ZRLogManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

ZRString ZRSonicTestText(unsigned int id)
{
    ZRString text;
    text.LoadString(id);
    return text;
}

} // namespace

class ZRSonicManagerTest : public zr::test::TestFolder
{
protected:
    std::string DatabaseFile() const { return Installation() + "/Dat/Sonic/Materials.db"; }

    // Statements and queries on the file past the manager, with the engine's own interface.
    void Exec(const std::string& statement)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(DatabaseFile().c_str(), &db));
        char* error = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error))
            << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // Every row of the query, its columns joined with '|', rows with ';'.
    std::string Query(const std::string& query)
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(DatabaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
        {
            sqlite3_close(db);
            return "<no file>";
        }
        sqlite3_stmt* statement = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(statement) == SQLITE_ROW)
            {
                if (!out.empty())
                    out += ";";
                for (int i = 0; i < sqlite3_column_count(statement); ++i)
                {
                    const unsigned char* text = sqlite3_column_text(statement, i);
                    out += (i ? "|" : "") + std::string(text ? (const char*)text : "NULL");
                }
            }
        }
        else
            out = std::string("<error> ") + sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return out;
    }
    // Makes the file with the manager's own first start.
    void CreateFile() { ZRSonicManager first; }
};

namespace
{

std::string SonicBands(const char* prefix, const char* type)
{
    std::string out;
    for (const char* band : {"125", "250", "500", "1000", "2000", "4000"})
        out += std::string(";") + prefix + band + "Hz|" + type + "|1|0";
    return out;
}

} // namespace

TEST_F(ZRSonicManagerTest, TheFirstStartCreatesTheFileWithThreeEmptyTables)
{
    ASSERT_FALSE(fs::exists(Installation()));
    ZRSonicManager manager;
    EXPECT_EQ(ZRString((Installation() + "/Dat/Sonic").c_str()), manager.GetSonicPath());
    EXPECT_EQ(ZRString(DatabaseFile().c_str()), manager.GetDatabasePath());
    ASSERT_TRUE(fs::is_regular_file(DatabaseFile()));
    EXPECT_EQ(0, manager.GetNumberOfBuildingMaterials());
    EXPECT_EQ(0, manager.GetNumberOfObjectMaterials());
    EXPECT_EQ(0, manager.GetNumberOfRulesets());

    EXPECT_EQ("tbl_BuildingMaterials;tbl_ObjectMaterials;tbl_Rulesets",
              Query("select name from sqlite_master where type = 'table' order by name"));
    const char* info = "select name, type, \"notnull\", pk from pragma_table_info('%s')";
    auto columns = [&](const char* table)
    {
        char query[200];
        std::snprintf(query, sizeof(query), info, table);
        return Query(query);
    };
    const std::string head = "_ID|INTEGER|0|1;InternalName|TEXT|1|0;";
    EXPECT_EQ(head + "GroupName|TEXT|1|0;DisplayName|TEXT|1|0" + SonicBands("Alpha_", "REAL") +
                  SonicBands("Scattering_", "REAL") +
                  ";Ceiling|INTEGER|1|0;Wall|INTEGER|1|0;Floor|INTEGER|1|0;"
                  "Furnishing|INTEGER|1|0;Description|TEXT|0|0",
              columns("tbl_BuildingMaterials"));
    EXPECT_EQ(head +
                  "GroupName|TEXT|1|0;DisplayName|TEXT|1|0;Preference|INTEGER|1|0;"
                  "ReferenceArea|REAL|1|0" +
                  SonicBands("Alpha_", "REAL") + SonicBands("Scattering_", "REAL") +
                  ";Ceiling|INTEGER|1|0;Wall|INTEGER|1|0;Floor|INTEGER|1|0;"
                  "Masking|INTEGER|1|0;Description|TEXT|0|0;Reference|TEXT|0|0",
              columns("tbl_ObjectMaterials"));
    EXPECT_EQ(head + "DisplayName|TEXT|1|0" + SonicBands("MinReverberation", "REAL") +
                  SonicBands("MaxReverberation", "REAL") +
                  ";ReverberationParamA|REAL|1|0;ReverberationParamB|REAL|1|0",
              columns("tbl_Rulesets"));

    EXPECT_FALSE(manager.GetDisplayTableNameBuildingMaterials().IsEmpty());
    EXPECT_FALSE(manager.GetDisplayTableNameRulesets().IsEmpty());
}

TEST_F(ZRSonicManagerTest, AddedNamesAreUniqueAndCountAtOnce)
{
    ZRSonicManager manager;
    ZRSonicRecordBuildingMaterial record;
    record.DisplayName = "Glass wool";
    manager.AddRecord(record);
    EXPECT_EQ(ZRString("GLASS_WOOL0"), record.InternalName);

    record.Alpha[2] = 0.75;
    manager.AddRecord(record);
    EXPECT_EQ(ZRString("GLASS_WOOL1"), record.InternalName);
    EXPECT_EQ(2, manager.GetNumberOfBuildingMaterials());
    EXPECT_EQ("GLASS_WOOL0;GLASS_WOOL1", Query("select InternalName from tbl_BuildingMaterials"));
    EXPECT_EQ(ZRString("Glass wool"), manager.GetDisplayNameBuildingMaterial("GLASS_WOOL1"));

    // The first candidate is set whatever the answer.
    ZRSonicRecordBuildingMaterial probe;
    probe.DisplayName = "Glass wool";
    EXPECT_TRUE(manager.DoesRecordAlreadyExist(probe));
    EXPECT_EQ(ZRString("GLASS_WOOL0"), probe.InternalName);
    probe.DisplayName = "Mineral wool";
    EXPECT_FALSE(manager.DoesRecordAlreadyExist(probe));
    EXPECT_EQ(ZRString("MINERAL_WOOL0"), probe.InternalName);

    // An empty display name stores nothing and leaves the record alone.
    ZRSonicRecordBuildingMaterial empty;
    empty.InternalName = "KEEP";
    manager.AddRecord(empty);
    EXPECT_EQ(ZRString("KEEP"), empty.InternalName);
    EXPECT_EQ(2, manager.GetNumberOfBuildingMaterials());
    EXPECT_EQ("2", Query("select count(*) from tbl_BuildingMaterials"));
}

TEST_F(ZRSonicManagerTest, ANameHeldByTwoRowsIsTaken)
{
    CreateFile();
    Exec("insert into tbl_ObjectMaterials (InternalName, GroupName, DisplayName, Preference, "
         "ReferenceArea, Alpha_125Hz, Alpha_250Hz, Alpha_500Hz, Alpha_1000Hz, Alpha_2000Hz, "
         "Alpha_4000Hz, Scattering_125Hz, Scattering_250Hz, Scattering_500Hz, "
         "Scattering_1000Hz, Scattering_2000Hz, Scattering_4000Hz, Ceiling, Wall, Floor, "
         "Masking) values ('GLASS_WOOL0', 'g', 'Glass wool', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
         "0, 0, 0, 0, 0, 0)");
    Exec("insert into tbl_ObjectMaterials select null, InternalName, GroupName, DisplayName, "
         "Preference, ReferenceArea, Alpha_125Hz, Alpha_250Hz, Alpha_500Hz, Alpha_1000Hz, "
         "Alpha_2000Hz, Alpha_4000Hz, Scattering_125Hz, Scattering_250Hz, Scattering_500Hz, "
         "Scattering_1000Hz, Scattering_2000Hz, Scattering_4000Hz, Ceiling, Wall, Floor, "
         "Masking, Description, Reference from tbl_ObjectMaterials");
    ZRSonicManager manager;
    EXPECT_EQ(1, manager.GetNumberOfObjectMaterials());
    ZRSonicRecordObjectMaterial record;
    EXPECT_FALSE(manager.GetRecord("GLASS_WOOL0", record)); // not a single row
    record.DisplayName = "Glass wool";
    manager.AddRecord(record);
    EXPECT_EQ(ZRString("GLASS_WOOL1"), record.InternalName);
    EXPECT_EQ("GLASS_WOOL0;GLASS_WOOL0;GLASS_WOOL1",
              Query("select InternalName from tbl_ObjectMaterials order by _ID"));
}

TEST_F(ZRSonicManagerTest, ANameJoinsRecordAndMapOnlyWithItsRow)
{
    CreateFile();
    Exec("create trigger refuse before insert on tbl_BuildingMaterials "
         "begin select raise(abort, 'refused'); end");
    ZRSonicManager manager;
    ZRSonicRecordBuildingMaterial record;
    record.InternalName = "OLD";
    record.DisplayName = "Glass wool";
    try
    {
        manager.AddRecord(record);
        FAIL() << "no exception";
    }
    catch (const sql::Exception& e)
    {
        EXPECT_EQ(ZRString("RecordSet::query: refused"), e.message());
    }
    EXPECT_EQ(ZRString("OLD"), record.InternalName);
    EXPECT_EQ(0, manager.GetNumberOfBuildingMaterials());
    EXPECT_EQ(ZRSonicTestText(3676), manager.GetDisplayNameBuildingMaterial("GLASS_WOOL0"));
}

TEST_F(ZRSonicManagerTest, NameLookups)
{
    {
        ZRSonicManager manager;
        for (const char* name : {"C room", "A room", "B room"})
        {
            ZRSonicRecordRuleset ruleset;
            ruleset.DisplayName = name;
            manager.AddRecord(ruleset);
        }
        for (const char* name : {"Zed", "Alpha", "Alpha"})
        {
            ZRSonicRecordObjectMaterial object;
            object.DisplayName = name;
            manager.AddRecord(object);
        }
    }
    Exec("update tbl_ObjectMaterials set DisplayName = 'Shared' where InternalName in "
         "('ZED0', 'ALPHA1'); update tbl_ObjectMaterials set InternalName = 'NONE', "
         "DisplayName = 'No object' where InternalName = 'ALPHA0'");
    ZRSonicManager manager;

    const struct
    {
        int position;
        const char* expected;
    } positions[] = {{-1, "A room"}, {0, "A room"}, {2, "C room"}, {3, ""}, {100, ""}};
    for (const auto& c : positions)
        EXPECT_EQ(ZRString(c.expected), manager.GetDisplayNameRuleset(c.position)) << c.position;

    const ZRString none = ZRSonicTestText(1671);
    const ZRString unknown = ZRSonicTestText(3676);
    ASSERT_FALSE(none.IsEmpty());
    ASSERT_FALSE(unknown.IsEmpty());
    EXPECT_NE(none, unknown);
    EXPECT_EQ(none, manager.GetDisplayNameRuleset(ZRString()));
    EXPECT_EQ(unknown, manager.GetDisplayNameRuleset("D_ROOM0"));
    EXPECT_EQ(unknown, manager.GetDisplayNameRuleset("a_room0"));
    EXPECT_EQ(ZRString("B room"), manager.GetDisplayNameRuleset("B_ROOM0"));
    EXPECT_EQ(ZRString("C_ROOM0"), manager.GetInternalNameRuleset("C room"));
    EXPECT_EQ(ZRString(), manager.GetInternalNameRuleset("c room"));

    EXPECT_EQ(ZRString("ALPHA1"), manager.GetInternalNameObjectMaterial("Shared"));
    EXPECT_EQ(ZRString(), manager.GetInternalNameObjectMaterial("No object"));
    EXPECT_EQ(ZRString("No object"), manager.GetDisplayNameObjectMaterial("NONE"));
}

TEST_F(ZRSonicManagerTest, RecordsTravelThroughRows)
{
    ZRSonicManager manager;
    ZRSonicRecordObjectMaterial object;
    object.DisplayName = "Sofa";
    object.Wall = true;
    object.ReferenceArea = 1.25;
    object.Alpha[0] = 0.123456789;
    object.Scattering[5] = 1;
    object.Reference = "DIN";
    manager.AddRecord(object);
    EXPECT_EQ("1|0|0", Query("select Wall, Floor, Ceiling from tbl_ObjectMaterials"));

    ZRSonicRecordObjectMaterial back;
    ASSERT_TRUE(manager.GetRecord("SOFA0", back));
    EXPECT_EQ(ZRString("SOFA0"), back.InternalName);
    EXPECT_EQ(ZRString("Sofa"), back.DisplayName);
    EXPECT_TRUE(back.Wall);
    EXPECT_FALSE(back.Floor);
    EXPECT_FALSE(back.Ceiling);
    EXPECT_FALSE(back.Masking);
    EXPECT_EQ(1.25, back.ReferenceArea);
    EXPECT_EQ(0.12345679, back.Alpha[0]);
    EXPECT_EQ(1.0, back.Scattering[5]);
    EXPECT_EQ(ZRString("DIN"), back.Reference);
    EXPECT_EQ(ZRString(), back.Description);

    // An unknown name leaves the record untouched.
    EXPECT_FALSE(manager.GetRecord("CHAIR0", back));
    EXPECT_EQ(ZRString("Sofa"), back.DisplayName);

    // An update changes the row; the name maps keep what they read at start.
    ZRSonicRecordRuleset ruleset;
    ruleset.DisplayName = "Office";
    ruleset.ReverberationParamA = 0.32;
    ruleset.MaxReverberation[3] = 20;
    manager.AddRecord(ruleset);
    ruleset.DisplayName = "Open office";
    ruleset.MinReverberation[0] = -35;
    manager.UpdateRecord(ruleset);
    ZRSonicRecordRuleset stored;
    ASSERT_TRUE(manager.GetRecord("OFFICE0", stored));
    EXPECT_EQ(ZRString("Open office"), stored.DisplayName);
    EXPECT_EQ(-35.0, stored.MinReverberation[0]);
    EXPECT_EQ(20.0, stored.MaxReverberation[3]);
    EXPECT_EQ(0.32, stored.ReverberationParamA);
    EXPECT_EQ(ZRString("Office"), manager.GetDisplayNameRuleset("OFFICE0"));
    EXPECT_EQ(ZRString("Open office"), ZRSonicManager().GetDisplayNameRuleset("OFFICE0"));

    // An update of a name without a row changes nothing.
    stored.InternalName = "GONE0";
    manager.UpdateRecord(stored);
    EXPECT_EQ("1", Query("select count(*) from tbl_Rulesets"));
}

TEST_F(ZRSonicManagerTest, QuotesUmlautsAndStatementTextInNames)
{
    ZRSonicManager manager;
    ZRSonicRecordBuildingMaterial record;
    record.DisplayName = "O'Neil's Gipsplatte f\xc3\xbcr W\xc3\xa4nde";
    record.Description = "Stra\xc3\x9f"
                         "e";
    manager.AddRecord(record);
    const ZRString name("O'NEIL'S_GIPSPLATTE_F\xc3\x9cR_W\xc3\x84NDE0");
    EXPECT_EQ(name, record.InternalName);
    EXPECT_TRUE(manager.DoesRecordAlreadyExist(record));
    record.Alpha[1] = 0.4;
    manager.UpdateRecord(record);
    // The file holds Windows-1252 bytes.
    EXPECT_EQ("Stra\xdf"
              "e|0.4",
              Query("select Description, Alpha_250Hz from tbl_BuildingMaterials"));

    ZRSonicManager again;
    ZRSonicRecordBuildingMaterial back;
    ASSERT_TRUE(again.GetRecord(name, back));
    EXPECT_EQ(record.DisplayName, back.DisplayName);
    EXPECT_EQ(record.Description, back.Description);
    EXPECT_EQ(0.4, back.Alpha[1]);
    EXPECT_EQ(name, again.GetInternalNameBuildingMaterial(record.DisplayName));

    ZRSonicRecordRuleset hostile;
    hostile.DisplayName = "x'); drop table tbl_Rulesets; --";
    again.AddRecord(hostile);
    ASSERT_FALSE(hostile.InternalName.IsEmpty());
    EXPECT_EQ("tbl_BuildingMaterials;tbl_ObjectMaterials;tbl_Rulesets",
              Query("select name from sqlite_master where type = 'table' order by name"));
    EXPECT_EQ(std::string(hostile.DisplayName), Query("select DisplayName from tbl_Rulesets"));
    ZRSonicRecordRuleset read;
    ASSERT_TRUE(again.GetRecord(hostile.InternalName, read));
    EXPECT_EQ(hostile.DisplayName, read.DisplayName);
}

TEST_F(ZRSonicManagerTest, NullsInAFileMadeByAnotherProgramReadAsEmptyAndZero)
{
    CreateFile();
    // The same columns without their NOT NULL constraints, as another tool may leave them.
    Exec("create table copy as select * from tbl_BuildingMaterials; "
         "drop table tbl_BuildingMaterials; alter table copy rename to tbl_BuildingMaterials; "
         "insert into tbl_BuildingMaterials (_ID, InternalName, DisplayName) values "
         "(1, 'BARE0', 'Bare')");
    ZRSonicManager manager;
    EXPECT_EQ(ZRString("Bare"), manager.GetDisplayNameBuildingMaterial("BARE0"));
    ZRSonicRecordBuildingMaterial record;
    record.Description = "old";
    record.Alpha[0] = 5;
    record.Wall = true;
    ASSERT_TRUE(manager.GetRecord("BARE0", record));
    EXPECT_EQ(ZRString(), record.Description);
    EXPECT_EQ(ZRString(), record.GroupName);
    EXPECT_EQ(0.0, record.Alpha[0]);
    EXPECT_FALSE(record.Wall);
}

TEST_F(ZRSonicManagerTest, AFileWithoutRulesetsServesMaterials)
{
    CreateFile();
    Exec("drop table tbl_Rulesets");
    ZRSonicManager manager;
    ZRSonicRecordBuildingMaterial material;
    material.DisplayName = "Brick";
    manager.AddRecord(material);
    EXPECT_EQ(1, manager.GetNumberOfBuildingMaterials());
    EXPECT_TRUE(manager.GetRecord("BRICK0", material));

    ZRSonicRecordRuleset ruleset;
    ruleset.DisplayName = "Class room";
    manager.AddRecord(ruleset);
    EXPECT_EQ(ZRString(), ruleset.InternalName);
    manager.UpdateRecord(ruleset);
    EXPECT_FALSE(manager.DoesRecordAlreadyExist(ruleset));
    EXPECT_EQ(ZRString("CLASS_ROOM0"), ruleset.InternalName);
    EXPECT_FALSE(manager.GetRecord("CLASS_ROOM0", ruleset));
    EXPECT_EQ(0, manager.GetNumberOfRulesets());
    EXPECT_EQ(ZRString(), manager.GetDisplayNameRuleset(0));
    EXPECT_EQ(ZRSonicTestText(3676), manager.GetDisplayNameRuleset("CLASS_ROOM0"));
    EXPECT_EQ(ZRString(), manager.GetInternalNameRuleset("Class room"));
    // The missing table is not made again.
    EXPECT_EQ("0", Query("select count(*) from sqlite_master where name = 'tbl_Rulesets'"));
}

TEST_F(ZRSonicManagerTest, AFileThatIsNoDatabaseIsLeftAloneAndTheManagerRunsWithout)
{
    fs::create_directories(Installation() + "/Dat/Sonic");
    std::string bytes;
    unsigned int state = 12345;
    for (int i = 0; i < 4096; ++i)
    {
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 16);
    }
    std::ofstream(DatabaseFile(), std::ios::binary) << bytes;

    ZRLogManager::Init();
    std::unique_ptr<ZRSonicManager> manager;
    ASSERT_NO_THROW(manager = std::make_unique<ZRSonicManager>());
    const std::string logFile = static_cast<const char*>(ZRLogManager::GetFilename());
    ZRLogManager::Close();
    std::ifstream logStream(logFile);
    const std::string log((std::istreambuf_iterator<char>(logStream)),
                          std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, log.find("Materials.db cannot be used: ")) << log;
    EXPECT_EQ(0, manager->GetNumberOfBuildingMaterials());
    ZRSonicRecordBuildingMaterial record;
    record.DisplayName = "Brick";
    manager->AddRecord(record);
    EXPECT_EQ(ZRString(), record.InternalName);
    EXPECT_FALSE(manager->GetRecord("BRICK0", record));
    manager.reset();

    std::ifstream in(DatabaseFile(), std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, after);
}

TEST_F(ZRSonicManagerTest, AFolderThatCannotBeMadeLeavesTheManagerWithoutDatabase)
{
    fs::create_directories(Folder());
    std::ofstream(Installation()) << "a file where the folder should be";
    ZRSonicManager manager;
    EXPECT_EQ(0, manager.GetNumberOfObjectMaterials());
    ZRSonicRecordObjectMaterial record;
    record.DisplayName = "Chair";
    manager.AddRecord(record);
    EXPECT_EQ(ZRString(), record.InternalName);
    EXPECT_FALSE(manager.DoesRecordAlreadyExist(record));
    EXPECT_EQ(ZRString("CHAIR0"), record.InternalName);
}
