// Connections of the SQLite access layer: opening stored paths, reopening, closing and the
// failure of an open.
#include "SqlDatabase.h"

#include "SqlException.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using SqlDatabaseTest = zr::test::TestFolder;

TEST_F(SqlDatabaseTest, OpensStoredPathsInTheFoldersOnDisk)
{
    std::filesystem::create_directories(Folder() + "/Dat/Sonic");
    sql::Database database;
    EXPECT_FALSE(database.isOpen());
    EXPECT_EQ(nullptr, database.handle());

    EXPECT_TRUE(database.open((Folder() + "\\dat\\SONIC\\Test.db").c_str()));
    EXPECT_TRUE(database.isOpen());
    EXPECT_TRUE(std::filesystem::is_regular_file(Folder() + "/Dat/Sonic/Test.db"));

    // Opening again closes the first connection.
    EXPECT_TRUE(database.open(":memory:"));
    EXPECT_TRUE(database.isOpen());
    database.close();
    EXPECT_FALSE(database.isOpen());
    EXPECT_EQ(nullptr, database.handle());

    try
    {
        database.open((Folder() + "/missing/Test.db").c_str());
        FAIL() << "no exception";
    }
    catch (const sql::Exception& e)
    {
        EXPECT_EQ(0, e.message().Find("Database::open: "));
        EXPECT_EQ(e.message(), ZRString("Database::open: ") + database.errorText());
    }
    EXPECT_FALSE(database.isOpen());
}
