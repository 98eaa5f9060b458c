// Recordsets and table definitions on SQLite databases: fields and their types, editing and
// adding, finding with bound values, and the errors a caller relies on.
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDaoRecordset.h"
#include "CDaoTableDef.h"
#include "DbTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zr::dbtest;

namespace
{

long DaoErrorOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const CDaoException& e)
    {
        return e.m_pErrorInfo->m_lErrorCode;
    }
    return 0;
}

class RecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.Create(m_folder.File("test.db").c_str());
        CDaoTableDef td(&m_db);
        td.Create("Hardware");
        td.CreateField("Name", dbText, 20);
        td.CreateField("Count", dbLong, 4);
        td.CreateField("Width", dbDouble, 8);
        td.CreateField("Done", dbBoolean, 1);
        td.CreateField("Made", dbDate, 8);
        td.Append();
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenTable, "Hardware");
        const char* names[] = {"Bolt", "Nut", "Washer"};
        for (int i = 0; i < 3; ++i)
        {
            rs.AddNew();
            rs.SetFieldValue("Name", names[i]);
            rs.SetFieldValue("Count", COleVariant(static_cast<long>(i + 1)));
            rs.SetFieldValue("Width", COleVariant(0.5 * (i + 1)));
            rs.SetFieldValue("Done", COleVariant::Bool(i == 1));
            rs.SetFieldValue("Made", COleVariant(COleDateTime(2024, 3, i + 1, 12, 0, 0)));
            rs.Update();
        }
    }

    DbTempFolder m_folder;
    CDaoDatabase m_db;
};

TEST_F(RecordsetTest, ValuesComeBackTyped)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT * FROM Hardware ORDER BY Count");
    ASSERT_EQ(3, rs.GetRecordCount());
    EXPECT_FALSE(rs.CanUpdate());
    rs.MoveNext();
    COleVariant name = rs.GetFieldValue("name");
    EXPECT_EQ(VT_LPSTR, name.vt);
    EXPECT_STREQ("Nut", name.strVal);
    EXPECT_EQ(VT_I4, rs.GetFieldValue("Count").vt);
    EXPECT_EQ(2, rs.GetFieldValue("Count").lVal);
    EXPECT_EQ(1.0, rs.GetFieldValue(2).dblVal);
    EXPECT_EQ(VT_BOOL, rs.GetFieldValue("Done").vt);
    EXPECT_EQ(VARIANT_TRUE, rs.GetFieldValue("Done").boolVal);
    EXPECT_EQ(COleDateTime(2024, 3, 2, 12, 0, 0), COleDateTime(rs.GetFieldValue("Made").date));
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(zr::dao::kErrNoCurrentRecord, DaoErrorOf([&] { rs.GetFieldValue("Name"); }));
    EXPECT_EQ(zr::dao::kErrNoCurrentRecord, DaoErrorOf([&] { rs.MoveNext(); }));
}

TEST_F(RecordsetTest, EditsAndAdditionsAreStored)
{
    {
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenDynaset, "SELECT Name, Count FROM Hardware WHERE Count >= ?", 0,
                {COleVariant(2L)});
        ASSERT_TRUE(rs.CanUpdate());
        rs.Edit();
        rs.SetFieldValue("Count", COleVariant("20")); // a number in a text converts
        rs.Update();
        rs.AddNew();
        rs.SetFieldValue("Name", "Pin");
        rs.Update();
        // The added record joins the end; the current one stays.
        EXPECT_STREQ("Nut", rs.GetFieldValue("Name").strVal);
        EXPECT_EQ(3, rs.GetRecordCount());
        rs.MoveLast();
        EXPECT_STREQ("Pin", rs.GetFieldValue("Name").strVal);
        EXPECT_EQ(VT_NULL, rs.GetFieldValue("Count").vt);
    }
    CDaoRecordset check(&m_db);
    check.Open(dbOpenSnapshot, "SELECT Count FROM Hardware WHERE Name = 'Nut'");
    EXPECT_EQ(20, check.GetFieldValue(0).lVal);
    check.Open(dbOpenSnapshot, "SELECT count(*) FROM Hardware");
    EXPECT_EQ(4, check.GetFieldValue(0).lVal);
}

TEST_F(RecordsetTest, BinaryDataKeepsEveryByte)
{
    CDaoTableDef td(&m_db);
    td.Open("Hardware");
    td.CreateField("Picture", dbLongBinary, 0);
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Hardware");
    rs.Edit();
    rs.SetFieldValue("Picture", COleVariant::Bytes("a\0b", 3));
    rs.Update();
    CDaoRecordset check(&m_db);
    check.Open(dbOpenSnapshot, "SELECT Picture FROM Hardware WHERE Picture IS NOT NULL");
    ASSERT_EQ(1, check.GetRecordCount());
    EXPECT_EQ(COleVariant::Bytes("a\0b", 3), check.GetFieldValue(0));
}

TEST_F(RecordsetTest, FindFirstTakesBoundValues)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenDynaset, "Hardware");
    ASSERT_TRUE(rs.FindFirst("Name = ? COLLATE ZRFOLD AND Width = ?",
                             {COleVariant("WASHER"), COleVariant(1.5)}));
    EXPECT_EQ(3, rs.GetFieldValue("Count").lVal);
    // A value is never read as SQL.
    EXPECT_FALSE(rs.FindFirst("Name = ?", {COleVariant("x' OR '1'='1")}));
    EXPECT_EQ(3, rs.GetFieldValue("Count").lVal);
    EXPECT_TRUE(rs.FindFirst("Done"));
    EXPECT_STREQ("Nut", rs.GetFieldValue("Name").strVal);
}

TEST_F(RecordsetTest, ErrorsRaiseTheDatabaseException)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Hardware");
    EXPECT_EQ(zr::dao::kErrItemNotFound, DaoErrorOf([&] { rs.GetFieldValue("Missing"); }));
    EXPECT_EQ(zr::dao::kErrUpdateWithoutEdit, DaoErrorOf([&] { rs.SetFieldValue("Name", "x"); }));
    EXPECT_EQ(zr::dao::kErrUpdateWithoutEdit, DaoErrorOf([&] { rs.Update(); }));
    rs.Edit();
    EXPECT_EQ(zr::dao::kErrTooSmall,
              DaoErrorOf([&] { rs.SetFieldValue("Name", "a text of more than twenty"); }));
    EXPECT_EQ(zr::dao::kErrConversion,
              DaoErrorOf([&] { rs.SetFieldValue("Count", COleVariant("many")); }));
    EXPECT_EQ(zr::dao::kErrConversion,
              DaoErrorOf([&] { rs.SetFieldValue("Count", COleVariant(1e12)); }));
    rs.CancelUpdate();
    EXPECT_EQ(zr::dao::kErrTableNotFound, DaoErrorOf(
                                              [&]
                                              {
                                                  CDaoRecordset other(&m_db);
                                                  other.Open(dbOpenTable, "SELECT * FROM Hardware");
                                              }));
    EXPECT_NE(0, DaoErrorOf(
                     [&]
                     {
                         CDaoRecordset other(&m_db);
                         other.Open(dbOpenSnapshot, "SELECT * FROM Nowhere");
                     }));
    EXPECT_EQ(zr::dao::kErrDatabaseExists,
              DaoErrorOf([&] { CDaoDatabase().Create(m_folder.File("test.db").c_str()); }));
}

TEST_F(RecordsetTest, ClosingTheDatabaseClosesItsRecordsets)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Hardware");
    m_db.Close();
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(zr::dao::kErrNotOpen, DaoErrorOf([&] { rs.GetFieldValue("Name"); }));
    m_db.Open(m_folder.File("test.db").c_str(), FALSE, TRUE);
    rs.Open(dbOpenTable, "Hardware");
    EXPECT_FALSE(rs.CanUpdate());
    EXPECT_EQ(zr::dao::kErrReadOnly, DaoErrorOf([&] { rs.AddNew(); }));
}

TEST_F(RecordsetTest, TableDefsListFieldsAndAddThem)
{
    CDaoTableDef td(&m_db);
    td.Open("hardware");
    EXPECT_EQ(5, td.GetFieldCount());
    td.CreateField("Note", dbMemo, 0);
    CDaoFieldInfo info;
    td.GetFieldInfo("Note", info);
    EXPECT_EQ(dbMemo, info.m_nType);
    EXPECT_EQ(5, info.m_nOrdinalPosition);
    EXPECT_EQ(zr::dao::kErrGeneric, DaoErrorOf([&] { td.CreateField("name", dbText, 5); }));
    CDaoTableDefInfo tinfo;
    m_db.GetTableDefInfo(0, tinfo, AFX_DAO_SECONDARY_INFO);
    EXPECT_STREQ("Hardware", tinfo.m_strName);
    EXPECT_EQ(3, tinfo.m_lRecordCount);
}

} // namespace
