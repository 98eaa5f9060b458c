// Access files read through their SQLite copies: every table of the test files against what
// mdb-export prints, the copy cache, read-only access and damaged files.
#include "AccessImport.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDaoRecordset.h"
#include "DbTestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <utime.h>

using namespace zr::dbtest;

namespace
{

const char* const kAccessFiles[] = {"jet3-test.mdb", "jet4-numeric.mdb", "ace12-numeric.accdb"};

double ParseNumber(const std::string& text)
{
    double d = NAN;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

// Our value in mdb-export's terms (dates as mdb-export -T "%Y-%m-%d %H:%M:%S" writes them).
std::string ExportText(const COleVariant& v)
{
    char buf[64];
    switch (v.vt)
    {
    case VT_NULL:
        return "";
    case VT_BOOL:
        return v.boolVal ? "1" : "0";
    case VT_UI1:
        return std::to_string(v.bVal);
    case VT_I2:
        return std::to_string(v.iVal);
    case VT_I4:
        return std::to_string(v.lVal);
    case VT_DATE:
    {
        COleDateTime d(v.date);
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.GetYear(), d.GetMonth(),
                      d.GetDay(), d.GetHour(), d.GetMinute(), d.GetSecond());
        return buf;
    }
    default:
        return std::string(v.strVal.GetString(), static_cast<size_t>(v.strVal.GetLength()));
    }
}

// DAO's type for each of mdb-schema's type names as the access back end writes them.
std::map<std::string, short> SchemaTypes(const std::string& file, const std::string& table)
{
    std::string out;
    RunForOutput({"mdb-schema", "-T", table, file, "access"}, out);
    static const std::pair<const char*, short> names[] = {
        {"Text", dbText},         {"Memo/Hyperlink", dbMemo}, {"Byte", dbByte},
        {"Long Integer", dbLong}, {"Integer", dbInteger},     {"Double", dbDouble},
        {"Single", dbSingle},     {"DateTime", dbDate},       {"Currency", dbCurrency},
        {"Boolean", dbBoolean},   {"Numeric", dbDecimal},     {"Replication ID", dbGUID},
        {"Binary", dbBinary},     {"OLE", dbLongBinary},
    };
    std::map<std::string, short> types;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line))
    {
        auto open = line.find("\t[");
        if (open == std::string::npos)
            continue;
        auto close = line.find(']', open);
        std::string name = line.substr(open + 2, close - open - 2);
        std::string rest = line.substr(line.find_first_not_of('\t', close + 1));
        for (const auto& [text, type] : names)
            if (rest.rfind(text, 0) == 0)
            {
                types[name] = type;
                break;
            }
    }
    return types;
}

class AccessFileTest : public ::testing::Test
{
protected:
    DbTempFolder m_folder;
};

TEST_F(AccessFileTest, EveryTableMatchesMdbExport)
{
    for (const char* name : kAccessFiles)
    {
        SCOPED_TRACE(name);
        std::string file = CopyAccessFixture(m_folder, name);
        CDaoDatabase db;
        db.Open(file.c_str(), FALSE, TRUE);
        EXPECT_TRUE(db.IsAccessFile());
        std::string tableList;
        ASSERT_TRUE(RunForOutput({"mdb-tables", "-1", file}, tableList));
        std::vector<std::string> tables;
        std::istringstream lines(tableList);
        for (std::string t; std::getline(lines, t);)
            if (!t.empty())
                tables.push_back(t);
        ASSERT_EQ(static_cast<short>(tables.size()), db.GetTableDefCount());
        for (size_t t = 0; t < tables.size(); ++t)
        {
            SCOPED_TRACE(tables[t]);
            CDaoTableDefInfo info;
            db.GetTableDefInfo(static_cast<int>(t), info);
            EXPECT_STREQ(tables[t].c_str(), info.m_strName);
            std::string csv;
            ASSERT_TRUE(RunForOutput(
                {"mdb-export", "-T", "%Y-%m-%d %H:%M:%S", "-b", "strip", file, tables[t]}, csv));
            auto records = ParseCsv(csv);
            ASSERT_FALSE(records.empty());
            const auto& header = records[0];
            auto types = SchemaTypes(file, tables[t]);

            CDaoRecordset rs(&db);
            rs.Open(dbOpenSnapshot, ("SELECT * FROM [" + tables[t] + "]").c_str());
            ASSERT_EQ(static_cast<short>(header.size()), rs.GetFieldCount());
            for (size_t c = 0; c < header.size(); ++c)
            {
                CDaoFieldInfo field;
                rs.GetFieldInfo(static_cast<int>(c), field);
                EXPECT_STREQ(header[c].c_str(), field.m_strName);
                ASSERT_TRUE(types.count(header[c])) << header[c];
                EXPECT_EQ(types[header[c]], field.m_nType) << header[c];
            }
            EXPECT_EQ(static_cast<long>(records.size() - 1), rs.GetRecordCount());
            for (size_t r = 1; r < records.size() && !rs.IsEOF(); ++r, rs.MoveNext())
                for (size_t c = 0; c < header.size(); ++c)
                {
                    COleVariant v = rs.GetFieldValue(static_cast<int>(c));
                    const std::string& expected = records[r][c];
                    if (v.vt == VT_R8 || v.vt == VT_R4)
                    {
                        EXPECT_DOUBLE_EQ(ParseNumber(expected), v.vt == VT_R8 ? v.dblVal : v.fltVal)
                            << header[c];
                    }
                    else if (v.vt != (VT_ARRAY | VT_UI1))
                    {
                        EXPECT_EQ(expected, ExportText(v)) << header[c];
                    }
                }
        }
    }
}

TEST_F(AccessFileTest, Jet3ValuesAndNumericColumns)
{
    CDaoDatabase jet3;
    jet3.Open(CopyAccessFixture(m_folder, "jet3-test.mdb").c_str(), FALSE, TRUE);
    CDaoRecordset rs(&jet3);
    rs.Open(dbOpenSnapshot, "Table1");
    ASSERT_EQ(2, rs.GetRecordCount());
    COleDateTime first(rs.GetFieldValue("G").date), second;
    EXPECT_EQ(VARIANT_FALSE, rs.GetFieldValue("I").boolVal);
    EXPECT_EQ(0.0, rs.GetFieldValue("H").dblVal);
    CDaoFieldInfo text;
    rs.GetFieldInfo("A", text);
    EXPECT_EQ(50, text.m_lSize);
    EXPECT_FALSE(text.m_bAllowZeroLength);
    rs.MoveNext();
    second = COleDateTime(rs.GetFieldValue("G").date);
    EXPECT_EQ(COleDateTime(1981, 12, 12, 0, 0, 0), first);
    EXPECT_EQ(COleDateTime(1974, 9, 21, 0, 0, 0), second);
    EXPECT_EQ(3.5, rs.GetFieldValue("H").dblVal);
    EXPECT_EQ(VARIANT_TRUE, rs.GetFieldValue("I").boolVal);
    EXPECT_EQ(444.555, rs.GetFieldValue("F").dblVal);
    EXPECT_STREQ("hijklmnop", rs.GetFieldValue("B").strVal);

    for (const char* name : {"jet4-numeric.mdb", "ace12-numeric.accdb"})
    {
        SCOPED_TRACE(name);
        CDaoDatabase db;
        db.Open(CopyAccessFixture(m_folder, name).c_str(), FALSE, TRUE);
        CDaoRecordset numeric(&db);
        numeric.Open(dbOpenSnapshot, "SELECT * FROM test");
        const double expected[] = {1, 0, 0, 4, -1, 1};
        for (int i = 0; i < 6; ++i)
        {
            CDaoFieldInfo info;
            numeric.GetFieldInfo(i + 1, info);
            EXPECT_EQ(dbDecimal, info.m_nType);
            EXPECT_EQ(expected[i], numeric.GetFieldValue(i + 1).dblVal);
        }
        EXPECT_STREQ("some data", numeric.GetFieldValue("col1").strVal);
    }
}

TEST_F(AccessFileTest, AccessFilesAreNeverWritten)
{
    std::string file = CopyAccessFixture(m_folder, "jet3-test.mdb");
    std::string before = ReadWholeFile(file);
    CDaoDatabase db;
    EXPECT_THROW(db.Open(file.c_str()), CDaoException);
    db.Open(file.c_str(), FALSE, TRUE);
    EXPECT_FALSE(db.CanUpdate());
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Table1");
    EXPECT_FALSE(rs.CanUpdate());
    EXPECT_THROW(rs.AddNew(), CDaoException);
    EXPECT_THROW(rs.Edit(), CDaoException);
    EXPECT_THROW(db.Execute("DELETE FROM Table1"), CDaoException);
    db.Close();
    EXPECT_EQ(before, ReadWholeFile(file));
}

TEST_F(AccessFileTest, CopyIsReusedUntilTheFileChanges)
{
    std::string file = CopyAccessFixture(m_folder, "jet4-numeric.mdb");
    long imports = zr::dao::AccessImportCount();
    {
        CDaoDatabase db;
        db.Open(file.c_str(), FALSE, TRUE);
    }
    EXPECT_EQ(imports + 1, zr::dao::AccessImportCount());
    {
        CDaoDatabase db;
        db.Open(file.c_str(), FALSE, TRUE);
    }
    EXPECT_EQ(imports + 1, zr::dao::AccessImportCount());
    struct stat st;
    ASSERT_EQ(0, stat(file.c_str(), &st));
    struct utimbuf times = {st.st_atime, st.st_mtime + 10};
    ASSERT_EQ(0, utime(file.c_str(), &times));
    CDaoDatabase db;
    db.Open(file.c_str(), FALSE, TRUE);
    EXPECT_EQ(imports + 2, zr::dao::AccessImportCount());
    // The copy of the earlier state is gone.
    EXPECT_EQ(1u, m_folder.CachedCopies().size());
}

TEST_F(AccessFileTest, TruncatedFilesRaiseAndLeaveNoCopy)
{
    for (const char* name : kAccessFiles)
    {
        std::string whole = ReadWholeFile(std::string(ZR_ACCESS_FIXTURES) + "/" + name);
        // Cut in the catalogue, in the middle, at the end of the table pages, and by a byte.
        for (size_t length : {size_t(100), size_t(4096), size_t(8192), whole.size() / 2,
                              whole.size() - 8 * 4096, whole.size() - 1})
        {
            SCOPED_TRACE(std::string(name) + " cut at " + std::to_string(length));
            std::string file = m_folder.File(std::string("cut-") + name);
            WriteWholeFile(file, whole.substr(0, length));
            CDaoDatabase db;
            EXPECT_THROW(db.Open(file.c_str(), FALSE, TRUE), CDaoException);
            EXPECT_FALSE(db.IsOpen());
            EXPECT_TRUE(m_folder.CachedCopies().empty());
        }
    }
}

TEST_F(AccessFileTest, FormatIsToldByContentNotName)
{
    // An SQLite database named like an Access file opens for writing.
    std::string sqliteFile = m_folder.File("cache.mdb");
    {
        CDaoDatabase db;
        db.Create(sqliteFile.c_str());
        db.Execute("CREATE TABLE t (a LONG)");
    }
    CDaoDatabase db;
    db.Open(sqliteFile.c_str());
    EXPECT_FALSE(db.IsAccessFile());
    EXPECT_TRUE(db.CanUpdate());
    db.Close();
    // An Access file with another name is still read as one.
    std::string renamed = m_folder.File("catalogue.dat");
    std::filesystem::copy_file(CopyAccessFixture(m_folder, "jet3-test.mdb"), renamed);
    db.Open(renamed.c_str(), FALSE, TRUE);
    EXPECT_TRUE(db.IsAccessFile());
    db.Close();
    // Anything else is refused.
    WriteWholeFile(m_folder.File("text.mdb"), "Standard text, no database at all");
    EXPECT_THROW(db.Open(m_folder.File("text.mdb").c_str(), FALSE, TRUE), CDaoException);
    EXPECT_THROW(db.Open(m_folder.File("missing.mdb").c_str(), FALSE, TRUE), CDaoException);
}

} // namespace
