// Tables of the SQLite access layer against a real database file: creating, reading by key
// and by position, statement texts, writing records with bound values, failures, and texts
// through the code-page boundary.
#include "SqlDatabase.h"
#include "SqlException.h"
#include "SqlTable.h"
#include "TestFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <clocale>
#include <string>

using namespace sql;

namespace
{

Field g_sqlTestMat[] = {Field(FieldRole::Key), Field("Name", FieldType::Text, 0),
                        Field("Alpha", FieldType::Real, 0), Field(FieldRole::End)};

} // namespace

class SqlTableTest : public zr::test::TestFolder
{
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        m_path = Folder() + "/test.db";
        m_database.open(m_path.c_str());
        ASSERT_TRUE(m_database.isOpen());
    }
    void TearDown() override
    {
        m_database.close();
        TestFolder::TearDown();
    }

    // A row written with the engine's own interface; the key is given.
    void Raw(const std::string& statement)
    {
        char* error = nullptr;
        ASSERT_EQ(SQLITE_OK,
                  sqlite3_exec(m_database.handle(), statement.c_str(), nullptr, nullptr, &error))
            << (error ? error : "");
    }
    // The stored bytes of one value, read past the layer.
    std::string StoredBytes(const std::string& query)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_database.handle(), query.c_str(), -1, &statement, nullptr);
        std::string bytes;
        if (statement && sqlite3_step(statement) == SQLITE_ROW)
            bytes.assign(reinterpret_cast<const char*>(sqlite3_column_blob(statement, 0)),
                         static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        sqlite3_finalize(statement);
        return bytes;
    }

    std::string m_path;
    Database m_database;
};

TEST_F(SqlTableTest, CreateExistsAndCount)
{
    Table table(m_database.handle(), "Mat", g_sqlTestMat);
    EXPECT_FALSE(table.exists());
    EXPECT_TRUE(table.create());
    EXPECT_TRUE(table.exists());
    EXPECT_TRUE(table.create()); // exists: nothing is sent
    EXPECT_EQ(0, table.countRows());

    // The name is compared exactly: another case is missing, and creating it then fails.
    Table other(m_database.handle(), "mat", g_sqlTestMat);
    EXPECT_FALSE(other.exists());
    EXPECT_THROW(other.create(), Exception);

    // Without fields the count has nowhere to go.
    Field none[] = {Field(FieldRole::End)};
    Table empty(m_database.handle(), "Mat", none);
    EXPECT_FALSE(empty.exists());
    EXPECT_EQ(0, empty.countRows());

    EXPECT_TRUE(table.drop());
    EXPECT_FALSE(table.exists());
}

TEST_F(SqlTableTest, ARecordReadByKeyIsUpdatedThroughItsKey)
{
    Table table(m_database.handle(), "Mat", g_sqlTestMat);
    table.create();
    Raw("insert into Mat values (3, 'Floor', 0.1); insert into Mat values (7, 'Ceiling', 0.2)");

    Record* record = table.findByKey(7);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(1, table.size()); // the own rows hold what the key found
    record->setString("Name", "Wall");
    record->setDouble("Alpha", 0.5);
    EXPECT_EQ(ZRString("update Mat set Name='Wall', Alpha=0.50000000 where _ID = 7"),
              record->updateText("Mat"));
    EXPECT_TRUE(table.updateRecord(record));

    ASSERT_TRUE(table.load());
    ASSERT_EQ(2, table.size());
    EXPECT_EQ(ZRString("Floor"), table.recordAt(0)->valueOf("Name")->asString());
    EXPECT_EQ(ZRString("Wall"), table.recordAt(1)->valueOf("Name")->asString());
    EXPECT_DOUBLE_EQ(0.5, table.recordAt(1)->valueOf("Alpha")->asDouble());
    EXPECT_EQ(nullptr, table.recordAt(2));

    EXPECT_EQ(nullptr, table.findByKey(99));
    EXPECT_EQ(0, table.size());
}

TEST_F(SqlTableTest, QuotesAndNullsInStatementTexts)
{
    Table table(m_database.handle(), "Mat", g_sqlTestMat);
    table.create();
    Record record(table.fields());
    record.setString("Name", "O'Neil");
    EXPECT_EQ(ZRString("insert into Mat (_ID, Name, Alpha) values (null, 'O''Neil', null)"),
              record.insertText("Mat"));
    ASSERT_TRUE(table.insertRecord(&record));
    ASSERT_TRUE(table.insertRecord(&record));

    ASSERT_TRUE(table.load());
    ASSERT_EQ(2, table.size());
    const Record* first = table.recordAt(0);
    EXPECT_EQ(ZRString("O'Neil"), first->valueOf("Name")->asString());
    EXPECT_TRUE(first->valueOf("Alpha")->isNull());
    // The engine gives each null key a row id of its own.
    EXPECT_NE(first->keyValue()->asInteger(), table.recordAt(1)->keyValue()->asInteger());

    Record copy(*first);
    copy.setString("Name", "x");
    EXPECT_EQ(ZRString("update Mat set Name='x', Alpha=null where _ID = ") +
                  first->keyValue()->text(),
              copy.updateText("Mat"));
}

TEST_F(SqlTableTest, RealsAreStoredWithEightDecimals)
{
    Table table(m_database.handle(), "Mat", g_sqlTestMat);
    table.create();
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // a decimal comma where the locale exists
    for (const double alpha : {0.123456789, 1.0})
    {
        Record record(table.fields());
        record.setString("Name", "n");
        record.setDouble("Alpha", alpha);
        table.insertRecord(&record);
    }
    table.load();
    const double first = table.recordAt(0)->valueOf("Alpha")->asDouble();
    const double second = table.recordAt(1)->valueOf("Alpha")->asDouble();
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(0.12345679, first);
    EXPECT_EQ(1.0, second);
    EXPECT_EQ("0.12345679", StoredBytes("select Alpha from Mat where _ID = 1"));
    EXPECT_EQ("1.0", StoredBytes("select Alpha from Mat where _ID = 2"));
    EXPECT_EQ("real", StoredBytes("select typeof(Alpha) from Mat where _ID = 1"));
}

TEST_F(SqlTableTest, FailuresThrowWithTheirPlace)
{
    Table missing(m_database.handle(), "Missing", g_sqlTestMat);
    try
    {
        missing.load();
        FAIL() << "no exception";
    }
    catch (const Exception& e)
    {
        EXPECT_EQ(0, e.message().Find("RecordSet::query: "));
        EXPECT_NE(-1, e.message().Find("Missing"));
    }

    Record record(missing.fields());
    try
    {
        record.setString("x", "y");
        FAIL() << "no exception";
    }
    catch (const Exception& e)
    {
        EXPECT_EQ(ZRString("Record::fieldByName: field 'x' not found"), e.message());
    }
    EXPECT_EQ(nullptr, record.valueOf("x"));
    EXPECT_EQ(nullptr, record.valueAt(3));

    // Parameters that do not match the statement's places are refused before anything runs.
    Table table(m_database.handle(), "Mat", g_sqlTestMat);
    table.create();
    EXPECT_THROW(table.deleteWhere("_ID = ?", {FieldValue("1", FieldType::Integer),
                                               FieldValue("2", FieldType::Integer)}),
                 Exception);

    Database bad;
    EXPECT_THROW(bad.open((Folder() + "/no/such/folder/x.db").c_str()), Exception);
    EXPECT_FALSE(bad.isOpen());
}

TEST_F(SqlTableTest, ValuesNeverBecomeStatements)
{
    Table table(m_database.handle(), "Mat", g_sqlTestMat);
    table.create();
    Record record(table.fields());
    const ZRString hostile("x'); drop table Mat; --");
    record.setString("Name", hostile);
    ASSERT_TRUE(table.insertRecord(&record));
    ASSERT_TRUE(
        table.query("select * from Mat where Name = ?", {FieldValue(hostile, FieldType::Text)}));
    ASSERT_EQ(1, table.size());
    EXPECT_EQ(hostile, table.recordAt(0)->valueOf("Name")->asString());
    EXPECT_TRUE(table.exists());

    // A table name with quotes is a name, not statement text.
    Table odd(m_database.handle(), "T\"; drop table Mat; --", g_sqlTestMat);
    EXPECT_TRUE(odd.create());
    EXPECT_TRUE(odd.exists());
    EXPECT_TRUE(table.exists());
}

TEST_F(SqlTableTest, DeleteWhere)
{
    Table table(m_database.handle(), "Mat", g_sqlTestMat);
    table.create();
    Raw("insert into Mat values (1, 'a', 0); insert into Mat values (2, 'b', 0);"
        "insert into Mat values (3, 'c', 0)");
    EXPECT_TRUE(table.deleteWhere("Name = ?", {FieldValue("b", FieldType::Text)}));
    EXPECT_EQ(2, table.countRows());
    EXPECT_TRUE(table.deleteWhere(""));
    EXPECT_EQ(0, table.countRows());
}

TEST_F(SqlTableTest, AnUpdateWithoutKeyIsNotSent)
{
    Raw("create table Plain (Name TEXT, Alpha REAL); insert into Plain values ('a', 1)");
    Field plain[] = {Field("Name", FieldType::Text, 0), Field("Alpha", FieldType::Real, 0),
                     Field(FieldRole::End)};
    Table table(m_database.handle(), "Plain", plain);
    table.load();
    Record* record = table.recordAt(0);
    ASSERT_NE(nullptr, record);
    record->setString("Name", "b");
    EXPECT_FALSE(table.updateRecord(record));
    EXPECT_EQ("a", StoredBytes("select Name from Plain"));
    EXPECT_FALSE(table.insertRecord(nullptr));
    EXPECT_FALSE(table.updateRecord(nullptr));
}

TEST_F(SqlTableTest, ColumnsBeyondTheFieldsStayNull)
{
    Raw("create table Wide (a INTEGER, b TEXT, c REAL); insert into Wide values (1, 'x', 2.5)");
    Field narrow[] = {Field("a", FieldType::Integer, 0), Field(FieldRole::End)};
    Table table(m_database.handle(), "Wide", narrow);
    table.load();
    const Record* record = table.recordAt(0);
    ASSERT_EQ(3, record->valueCount());
    EXPECT_EQ(1, record->valueAt(0)->asInteger());
    EXPECT_TRUE(record->valueAt(2)->isNull());
    EXPECT_EQ(FieldType::Undefined, record->valueAt(2)->type());
}

TEST_F(SqlTableTest, TextsAreWindows1252InTheFileAndUtf8InTheProgram)
{
    Table table(m_database.handle(), "Mat", g_sqlTestMat);
    table.create();
    Record record(table.fields());
    record.setString("Name", "Gips f\xc3\xbcr W\xc3\xa4nde");
    table.insertRecord(&record);
    EXPECT_EQ("Gips f\xfcr W\xe4nde", StoredBytes("select Name from Mat"));
    // A text stored in UTF-8 by another program is taken as it is.
    Raw("insert into Mat values (2, 'Kork \xc3\xb6lig', 0)");

    table.load();
    EXPECT_EQ(ZRString("Gips f\xc3\xbcr W\xc3\xa4nde"),
              table.recordAt(0)->valueOf("Name")->asString());
    EXPECT_EQ(ZRString("Kork \xc3\xb6lig"), table.recordAt(1)->valueOf("Name")->asString());
    ASSERT_TRUE(table.query("select * from Mat where Name = ?",
                            {FieldValue("Gips f\xc3\xbcr W\xc3\xa4nde", FieldType::Text)}));
    EXPECT_EQ(1, table.size());
}
