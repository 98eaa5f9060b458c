// The generic recordset and the table definition's full column call: typed reads by column
// name, writes, record copies from value lists and other recordsets, the key search, and an
// Access file read through the kernel's cache folder.
#include "AccessImport.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CfxFile.h"
#include "TestRegistryStore.h"
#include "ZRDaoTableDefEx.h"
#include "ZRGenericRecordset.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace
{

bool RaisesDaoException(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const CDaoException&)
    {
        return true;
    }
    return false;
}

class GenericRecordsetTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        RegistryInfo reg;
        ASSERT_TRUE(reg.SetValue("Common\\Directories", "Cache", (Folder() + "/cache").c_str()));
        m_db.Create((Folder() + "/articles.db").c_str());
        ZRDaoTableDefEx td(&m_db);
        td.Create("Article");
        td.CreateFieldEx("Name", dbText, 45, dbVariableField, 1);
        td.CreateFieldEx("Code", dbText, 10, dbVariableField, 0);
        td.CreateFieldEx("Count", dbInteger, 2, dbFixedField, 0);
        td.CreateFieldEx("Id", dbLong, 4, dbFixedField, 0);
        td.CreateFieldEx("Width", dbDouble, 8, dbFixedField, 0);
        td.CreateFieldEx("Stock", dbBoolean, 1, dbFixedField, 0);
        td.Append();
    }
    void TearDown() override
    {
        m_db.Close();
        RegistryStoreTest::TearDown();
    }
    // Adds records from value lists.
    void AddAll(std::initializer_list<const char*> lists)
    {
        ZRGenericRecordset rs(&m_db);
        rs.Open(dbOpenTable, "Article");
        for (const char* list : lists)
            rs += CString(list);
    }

    CDaoDatabase m_db;
};

TEST_F(GenericRecordsetTest, CreatedFieldsKeepTypeSizeAndZeroLengthRule)
{
    struct Expected
    {
        const char* name;
        short type;
        long size;
        bool allowZeroLength;
    } const expected[] = {
        {"Name", dbText, 45, true}, {"Code", dbText, 10, false},   {"Count", dbInteger, 2, false},
        {"Id", dbLong, 4, false},   {"Width", dbDouble, 8, false}, {"Stock", dbBoolean, 1, false},
    };
    ZRGenericRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Article");
    ASSERT_EQ(6, rs.Fields());
    for (int i = 0; i < 6; ++i)
    {
        CDaoFieldInfo info;
        rs.GetFieldInfo(i, info);
        EXPECT_STREQ(expected[i].name, info.m_strName);
        EXPECT_EQ(expected[i].type, info.m_nType) << expected[i].name;
        EXPECT_EQ(expected[i].size, info.m_lSize) << expected[i].name;
        EXPECT_EQ(expected[i].allowZeroLength, info.m_bAllowZeroLength) << expected[i].name;
        EXPECT_FALSE(info.m_bRequired);
    }
    rs.AddNew();
    rs.SetValue("Name", CString());
    EXPECT_TRUE(RaisesDaoException([&] { rs.SetValue("Code", CString()); }));
    rs.CancelUpdate();
    // The rule also holds for SQL that bypasses the recordset.
    EXPECT_TRUE(RaisesDaoException(
        [&] { m_db.Execute("INSERT INTO Article (Code) VALUES (?)", {COleVariant("")}); }));
}

TEST_F(GenericRecordsetTest, GettersReadTypedValuesAndRefuseMissingColumns)
{
    AddAll({"(null),A1,7,70000,2.5,1", "Neg,N,-1,5,0.25,0", "Plain"});
    ZRGenericRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT * FROM Article ORDER BY Id DESC");
    EXPECT_EQ("", rs.GetCString("Name"));   // the text "(null)"
    EXPECT_EQ("A1", rs.GetCString("code")); // names without regard to case
    EXPECT_EQ("", rs.GetCString("Id"));     // a number
    EXPECT_EQ(7, rs.GetShort("Count"));
    EXPECT_EQ(70000, rs.GetLong("Id"));
    EXPECT_EQ(2.5, rs.GetDouble("Width"));
    EXPECT_EQ(2.5f, rs.GetFloat("Width"));
    EXPECT_TRUE(rs.GetBool("Stock"));
    EXPECT_EQ(VT_BOOL, rs.GetRequestedValue("Stock")->vt);
    EXPECT_EQ(VT_I4, rs.GetColumn("Id").vt);
    EXPECT_STREQ("A1", rs.GetOleColumn(1).strVal);
    EXPECT_EQ(70000, rs.GetOleColumn("Id").lVal);
    rs.MoveNext();
    EXPECT_EQ(-1, rs.GetLong("Count")); // a 16-bit value keeps its sign
    EXPECT_FALSE(rs.GetBool("Stock"));
    EXPECT_FALSE(rs.GetBool("Id")); // a number is no Boolean
    rs.MoveNext();
    EXPECT_EQ("", rs.GetCString("Code")); // a null field
    EXPECT_EQ(VT_NULL, rs.GetOleColumn("Code").vt);
    EXPECT_EQ(0, rs.GetLong("Count"));
    EXPECT_FALSE(rs.GetBool("Stock"));
    for (auto getter :
         std::vector<std::function<void()>>{
             [&] { rs.GetCString("Missing"); }, [&] { rs.GetShort("Missing"); },
             [&] { rs.GetLong("Missing"); }, [&] { rs.GetFloat("Missing"); },
             [&] { rs.GetDouble("Missing"); }, [&] { rs.GetBool("Missing"); },
             [&] { rs.GetDate("Missing"); }, [&] { rs.GetColumn("Missing"); },
             [&] { rs.GetRequestedValue("Missing"); }, [&] { rs.GetOleColumn("Missing"); },
             [&] { rs.GetOleColumn(6); }})
        EXPECT_TRUE(RaisesDaoException(getter));
}

TEST_F(GenericRecordsetTest, SetValueStoresBooleansFromIntegersAndTexts)
{
    ZRGenericRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Article");
    int values[] = {2, 1, 0, -1};
    for (int& v : values)
    {
        rs.AddNew();
        rs.SetValue("Id", COleVariant(static_cast<long>(v)));
        rs.SetValue("Stock", v);
        rs.SetValue("Name", CString("x"));
        rs.Update();
    }
    bool yes = true;
    rs.AddNew();
    rs.SetValue("Id", COleVariant(9L));
    rs.SetValue("Stock", yes);
    rs.Update();
    ZRGenericRecordset check(&m_db);
    check.Open(dbOpenSnapshot, "SELECT Id, Stock FROM Article");
    std::vector<bool> stored;
    for (; !check.IsEOF(); check.MoveNext())
        stored.push_back(check.GetBool("Stock"));
    EXPECT_EQ((std::vector<bool>{false, true, false, false, true}), stored);
}

TEST_F(GenericRecordsetTest, ValueListsAndOtherRecordsetsFillRecords)
{
    ZRGenericRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Article");
    rs += CString("a,b,3");
    rs.MoveFirst();
    EXPECT_EQ("a", rs.GetCString("Name"));
    EXPECT_EQ("b", rs.GetCString("Code"));
    EXPECT_EQ(3, rs.GetShort("Count"));
    EXPECT_EQ(VT_NULL, rs.GetOleColumn("Id").vt);
    rs = CString("c,d,4,40,1.5,1");
    EXPECT_EQ(1, rs.GetRecordCount());
    EXPECT_EQ("c", rs.GetCString("Name"));
    EXPECT_EQ(1.5, rs.GetDouble("Width"));
    EXPECT_TRUE(RaisesDaoException([&] { rs = CString("e,f,many"); }));

    // Copies by position, as many columns as the receiving recordset has: the source's third
    // column is left out.
    m_db.Execute("CREATE TABLE Source (Label TEXT(45), Kind TEXT(10), Amount SHORT)");
    m_db.Execute("INSERT INTO Source VALUES ('s1', 'k1', 11), ('s2', 'k2', 12)");
    ZRGenericRecordset source(&m_db);
    source.Open(dbOpenSnapshot, "Source");
    ZRGenericRecordset narrow(&m_db);
    narrow.Open(dbOpenDynaset, "SELECT Name, Code FROM Article");
    narrow += source;
    source.MoveNext();
    narrow = source; // the current record is still the first
    ZRGenericRecordset check(&m_db);
    check.Open(dbOpenSnapshot, "SELECT Name, Code, Count FROM Article ORDER BY rowid");
    EXPECT_EQ("s2", check.GetCString("Name"));
    EXPECT_EQ("k2", check.GetCString("Code"));
    EXPECT_EQ(4, check.GetShort("Count"));
    check.MoveNext();
    EXPECT_EQ("s1", check.GetCString("Name"));
    EXPECT_EQ(VT_NULL, check.GetOleColumn("Count").vt);
    // Copying more columns than the other recordset has raises.
    ZRGenericRecordset wide(&m_db);
    wide.Open(dbOpenTable, "Article");
    EXPECT_TRUE(RaisesDaoException([&] { wide += source; }));
}

TEST_F(GenericRecordsetTest, KeySearchFindsTextsAndNumbers)
{
    AddAll({"Smith,O'Brien,1,100,0.5,1", "O'Brien,Smith,2,200,1.5,0", "O'Brien,Jones,3,300,2.5,1"});
    ZRGenericRecordset rs(&m_db);
    rs.Open(dbOpenDynaset, "Article");
    rs.SetKeys("Name,Code");
    CString pair = "o'brien,SMITH";
    EXPECT_NE(0, rs == pair);
    EXPECT_EQ(200, rs.GetLong("Id"));
    CString absent = "O'Brien,Miller";
    EXPECT_EQ(0, rs == absent);
    EXPECT_EQ(200, rs.GetLong("Id")); // the current record stays

    struct Case
    {
        const char* keys;
        const char* values;
        long found; // 0: none
    } const cases[] = {
        {"Count", "3", 300},
        {"Id", "100", 100},
        {"Width", "1.5", 200},
        {"Width", "2.50", 300},
        {"Width", "1,5", 0},
        {"Id", "1e2", 100},
        {"Id", "x", 0},
        {"Id", "100 OR 1=1", 0},
        {"Count,Width", "3,0.5", 0},
        {"Name,Stock", "O'Brien", 300},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.keys) + " = " + c.values);
        rs.MoveFirst();
        rs.SetKeys(c.keys);
        CString values = c.values;
        int found = rs == values;
        EXPECT_EQ(c.found != 0, found != 0);
        if (found)
        {
            EXPECT_EQ(c.found, rs.GetLong("Id"));
        }
    }
    EXPECT_TRUE(RaisesDaoException(
        [&]
        {
            rs.SetKeys("Nothing");
            CString v = "1";
            rs == v;
        }));

    // Keys taken from another recordset's current record.
    m_db.Execute("CREATE TABLE Wanted (Count SHORT, Id LONG, Width DOUBLE, Code TEXT(45))");
    m_db.Execute("INSERT INTO Wanted VALUES (2, 200, 1.5, 'SMITH'), (3, 999, 2.5, 'x')");
    ZRGenericRecordset wanted(&m_db);
    wanted.Open(dbOpenSnapshot, "Wanted");
    rs.SetKeys("Count,Id,Width");
    rs.MoveFirst();
    EXPECT_NE(0, rs == wanted);
    EXPECT_EQ("Smith", rs.GetCString("Code"));
    rs.SetKeys("Code");
    rs.MoveFirst();
    EXPECT_NE(0, rs == wanted);
    EXPECT_EQ(200, rs.GetLong("Id"));
    wanted.MoveNext();
    rs.SetKeys("Count,Id");
    EXPECT_EQ(0, rs == wanted);
}

TEST_F(GenericRecordsetTest, AccessFilesAreCopiedBelowTheCacheFolder)
{
    std::string file = Folder() + "/jet3-test.mdb";
    std::filesystem::copy_file(std::string(ZR_ACCESS_FIXTURES) + "/jet3-test.mdb", file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    CDaoDatabase access;
    access.Open(file.c_str(), FALSE, TRUE);
    ZRGenericRecordset rs(&access);
    rs.Open(dbOpenSnapshot, "SELECT * FROM Table1 ORDER BY E", dbForwardOnly);
    EXPECT_EQ("a", rs.GetCString("A"));
    EXPECT_EQ(COleDateTime(1981, 12, 12, 0, 0, 0), rs.GetDate("G"));
    rs.MoveNext();
    EXPECT_EQ(333333333, rs.GetLong("E"));
    EXPECT_EQ(222, rs.GetShort("D"));
    EXPECT_EQ(3.5, rs.GetDouble("H"));
    EXPECT_TRUE(rs.GetBool("I"));
    std::string copies = std::string(CfxGetCachePath().GetString()) + "/AccessCopies";
    EXPECT_EQ(copies, zr::dao::AccessCopyFolder());
    EXPECT_FALSE(std::filesystem::is_empty(copies));
    EXPECT_TRUE(RaisesDaoException([&] { rs.AddNew(); }));
}

} // namespace
