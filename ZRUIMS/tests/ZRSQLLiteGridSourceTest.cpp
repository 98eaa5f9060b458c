// The SQLite grid's data side against real database files: opening tables with their declared
// types, writing edits by bound key (64-bit and text keys), inserting, deleting and reloading,
// checked through the sqlite3 API.
#include "LogCapture.h"
#include "TestFolder.h"
#include "ZRSQLLiteGridSource.h"
#include "ZRSonicManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

class ZRSQLLiteGridSourceTest : public zr::test::TestFolder
{
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        m_path = Folder() + "/grid.db";
        ASSERT_EQ(sqlite3_open(m_path.c_str(), &m_db), SQLITE_OK);
    }
    void TearDown() override
    {
        m_source.Close();
        sqlite3_close(m_db);
        TestFolder::TearDown();
    }
    void Exec(const std::string& statement)
    {
        ASSERT_EQ(sqlite3_exec(m_db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << statement;
    }
    // The first column of the first row of a query, as text ("<null>" for NULL, "" for none).
    std::string Scalar(const std::string& query)
    {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, query.c_str(), -1, &statement, nullptr), SQLITE_OK);
        std::string result;
        if (sqlite3_step(statement) == SQLITE_ROW)
        {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            result = text ? reinterpret_cast<const char*>(text) : "<null>";
        }
        sqlite3_finalize(statement);
        return result;
    }
    void Open(const char* table, const char* key = "_ID")
    {
        ASSERT_TRUE(m_source.OpenSQLiteDB(m_path.c_str()));
        ASSERT_TRUE(m_source.OpenTable(table, key));
    }
    std::string Cell(int row, int column) { return m_source.GetCellText(row, column).GetString(); }

    std::string m_path;
    sqlite3* m_db = nullptr;
    ZRSQLLiteGridSource m_source;
};

TEST_F(ZRSQLLiteGridSourceTest, WithoutDatabaseOrTableNothingOpens)
{
    std::vector<ZRString> names;
    EXPECT_FALSE(m_source.GetTableList(names));
    EXPECT_FALSE(m_source.OpenTable("T"));
    EXPECT_FALSE(m_source.WriteCell(0, 1, "x"));
    EXPECT_EQ(m_source.InsertNewRecord(), -1);

    Exec("CREATE TABLE T (_ID INTEGER PRIMARY KEY, Name TEXT)");
    ASSERT_TRUE(m_source.OpenSQLiteDB(m_path.c_str()));
    EXPECT_TRUE(m_source.IsDataBaseOkay());
    EXPECT_FALSE(m_source.IsTableOkay());
    EXPECT_FALSE(m_source.OpenTable("Missing"));
    EXPECT_FALSE(m_source.GetFieldList(names));
    ASSERT_TRUE(m_source.GetTableList(names));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_STREQ(names[0].GetString(), "T");
}

TEST_F(ZRSQLLiteGridSourceTest, ColumnsFollowDeclaredTypesAndRowsAreSortedByKey)
{
    Exec("CREATE TABLE T (_ID INTEGER PRIMARY KEY, Name TEXT, Alpha REAL, Count INTEGER, "
         "Data BLOB, Loose, Price NUMERIC)");
    Exec("INSERT INTO T VALUES (3, 'b', 0.5, 12, x'00', 'free', 1.5)");
    Exec("INSERT INTO T VALUES (7, NULL, NULL, NULL, NULL, NULL, NULL)");
    Open("T", "_id");

    std::vector<ZRString> names;
    ASSERT_TRUE(m_source.GetFieldList(names));
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(m_source.GetKeyColumn(), 0);
    const sql::FieldType expected[] = {sql::FieldType::Integer,   sql::FieldType::Text,
                                       sql::FieldType::Real,      sql::FieldType::Integer,
                                       sql::FieldType::Undefined, sql::FieldType::Text,
                                       sql::FieldType::Real};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(m_source.GetField(i)->type(), expected[i]) << i;
    EXPECT_TRUE(m_source.GetField(0)->isPrimaryKey());

    ASSERT_EQ(m_source.GetRowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "3");
    EXPECT_EQ(Cell(0, 1), "b");
    EXPECT_EQ(Cell(0, 3), "12");
    EXPECT_EQ(Cell(0, 4), "NULL");
    EXPECT_EQ(Cell(1, 0), "7");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(m_source.GetRowField(0, "Name").value_or("?"), ZRString("b"));
    EXPECT_FALSE(m_source.GetRowField(0, "name").has_value());
    EXPECT_FALSE(m_source.GetRowField(2, "Name").has_value());
}

TEST_F(ZRSQLLiteGridSourceTest, EditsAreStoredByTypeAndKeyCellsAreNotWritten)
{
    Exec("CREATE TABLE T (_ID INTEGER PRIMARY KEY, Name TEXT, Alpha REAL, Count INTEGER, "
         "Data BLOB)");
    Exec("INSERT INTO T VALUES (1, NULL, 1.0, 2, x'0102')");
    Open("T");

    EXPECT_TRUE(m_source.WriteCell(0, 3, "5"));
    EXPECT_EQ(Scalar("SELECT Count || ':' || typeof(Count) FROM T"), "5:integer");
    EXPECT_EQ(Cell(0, 3), "5");
    // A text column whose first row is NULL keeps what is typed.
    EXPECT_TRUE(m_source.WriteCell(0, 1, "abc"));
    EXPECT_EQ(Scalar("SELECT Name FROM T"), "abc");
    EXPECT_EQ(Cell(0, 1), "abc");
    EXPECT_TRUE(m_source.WriteCell(0, 2, "2.25"));
    EXPECT_EQ(Scalar("SELECT Alpha FROM T"), "2.25");

    // Neither the key nor a value the grid cannot show is overwritten.
    EXPECT_FALSE(m_source.WriteCell(0, 0, "9"));
    EXPECT_FALSE(m_source.WriteCell(0, 4, "text"));
    EXPECT_EQ(Scalar("SELECT _ID || ':' || hex(Data) FROM T"), "1:0102");
}

TEST_F(ZRSQLLiteGridSourceTest, EmptyTableOpensWithItsColumnsAndTakesNewRecords)
{
    Exec("CREATE TABLE T (_ID INTEGER PRIMARY KEY, Name TEXT, Alpha REAL, Count INTEGER)");
    Open("T");
    EXPECT_EQ(m_source.GetColumnCount(), 4);
    EXPECT_EQ(m_source.GetRowCount(), 0);

    ASSERT_EQ(m_source.InsertNewRecord(), 0);
    EXPECT_EQ(Scalar("SELECT Name || ',' || Alpha || ',' || Count FROM T"), "String,0.0,0");
    EXPECT_EQ(Cell(0, 0), Scalar("SELECT _ID FROM T"));

    EXPECT_TRUE(m_source.RemoveAllRows());
    EXPECT_EQ(Scalar("SELECT count(*) FROM T"), "0");
    EXPECT_TRUE(m_source.OpenTable("T"));
    EXPECT_EQ(m_source.GetColumnCount(), 4);
}

TEST_F(ZRSQLLiteGridSourceTest, SixtyFourBitKeysAddressExactlyTheirRow)
{
    Exec("CREATE TABLE T (_ID INTEGER PRIMARY KEY, Name TEXT)");
    Exec("INSERT INTO T VALUES (0, 'zero'), (8589934592, 'big'), (1, 'one')");
    Open("T");
    ASSERT_EQ(m_source.GetRowCount(), 3);
    EXPECT_EQ(Cell(2, 0), "8589934592");

    EXPECT_TRUE(m_source.WriteCell(2, 1, "edited"));
    EXPECT_EQ(Scalar("SELECT group_concat(Name, ',') FROM (SELECT Name FROM T ORDER BY _ID)"),
              "zero,one,edited");

    EXPECT_EQ(m_source.RemoveRows({2}), 1);
    EXPECT_EQ(Scalar("SELECT group_concat(_ID, ',') FROM (SELECT _ID FROM T ORDER BY _ID)"), "0,1");
    // Shown again from the database, sorted by the key.
    ASSERT_EQ(m_source.GetRowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "0");
    EXPECT_EQ(Cell(1, 0), "1");
}

TEST_F(ZRSQLLiteGridSourceTest, TextKeysAreBoundNotSpliced)
{
    Exec("CREATE TABLE M (Code TEXT PRIMARY KEY, Name TEXT)");
    Exec("INSERT INTO M VALUES ('a'' OR ''1''=''1', 'quoted'), ('b', 'plain')");
    Open("M", "Code");
    ASSERT_EQ(m_source.GetRowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "a' OR '1'='1");

    EXPECT_TRUE(m_source.WriteCell(0, 1, "x'y"));
    EXPECT_EQ(Scalar("SELECT Name FROM M WHERE Code = 'b'"), "plain");
    EXPECT_EQ(Scalar("SELECT Name FROM M WHERE Code <> 'b'"), "x'y");

    EXPECT_EQ(m_source.RemoveRows({0}), 1);
    EXPECT_EQ(Scalar("SELECT group_concat(Code) FROM M"), "b");
    // The reopened table keeps its key column.
    EXPECT_EQ(m_source.GetKeyColumn(), 0);
}

TEST_F(ZRSQLLiteGridSourceTest, RowsWithoutUsableKeyWriteNothingAndAreLogged)
{
    Exec("CREATE TABLE T (_ID INTEGER PRIMARY KEY, Name TEXT)");
    Exec("INSERT INTO T VALUES (4, 'four'), (5, 'five')");
    Open("T");
    Exec("DELETE FROM T WHERE _ID = 4");
    zr::test::LogCapture log;
    EXPECT_FALSE(m_source.WriteCell(0, 1, "again"));
    EXPECT_EQ(Scalar("SELECT group_concat(_ID || Name) FROM T"), "5five");
    EXPECT_EQ(log.Count("no record has the key 4"), 1);

    // Without a column of the key name nothing is written either.
    Exec("CREATE TABLE N (Name TEXT)");
    Exec("INSERT INTO N VALUES ('n')");
    ASSERT_TRUE(m_source.OpenTable("N"));
    EXPECT_EQ(m_source.GetKeyColumn(), -1);
    EXPECT_FALSE(m_source.WriteCell(0, 0, "m"));
    EXPECT_EQ(m_source.RemoveRows({0}), 0);
    EXPECT_EQ(Scalar("SELECT Name FROM N"), "n");
    EXPECT_EQ(log.Count("has no key"), 1);
}

TEST_F(ZRSQLLiteGridSourceTest, OpensEveryTableOfTheMaterialDatabase)
{
    std::string file;
    {
        ZRSonicManager manager;
        ZRSonicRecordBuildingMaterial material;
        material.DisplayName = "Glass wool";
        manager.AddRecord(material);
        file = manager.GetDatabasePath().GetString();
    }
    sqlite3* reference = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reference), SQLITE_OK);
    auto count = [reference](const std::string& query)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(reference, query.c_str(), -1, &statement, nullptr);
        int n = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            n = query.rfind("PRAGMA", 0) == 0 ? n + 1 : sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        return n;
    };

    ASSERT_TRUE(m_source.OpenSQLiteDB(file.c_str()));
    std::vector<ZRString> tables;
    ASSERT_TRUE(m_source.GetTableList(tables));
    ASSERT_EQ(tables.size(), 3u);
    for (const ZRString& table : tables)
    {
        const std::string name = table.GetString();
        ASSERT_TRUE(m_source.OpenTable(table)) << name;
        EXPECT_EQ(m_source.GetColumnCount(), count("PRAGMA table_info(\"" + name + "\")")) << name;
        EXPECT_EQ(m_source.GetRowCount(), count("SELECT count(*) FROM \"" + name + "\"")) << name;
    }
    EXPECT_TRUE(m_source.OpenTable("tbl_BuildingMaterials"));
    EXPECT_EQ(m_source.GetRowCount(), 1);
    m_source.Close();
    sqlite3_close(reference);
}
