// Column definitions and field lists of the SQLite access layer: definition texts, the
// numbering of definition arrays and the create statement text.
#include "SqlFieldList.h"
#include "SqlTable.h"

#include <gtest/gtest.h>

using namespace sql;

TEST(SqlFieldTest, DefinitionTexts)
{
    const int both = FieldFlag::NotNull | FieldFlag::PrimaryKey;
    const struct
    {
        Field field;
        const char* expected;
    } cases[] = {
        {Field(FieldRole::Key), "_ID INTEGER PRIMARY KEY"},
        {Field("Name", FieldType::Text, both), "Name TEXT PRIMARY KEY NOT NULL"},
        {Field("Alpha", FieldType::Real, FieldFlag::NotNull), "Alpha REAL NOT NULL"},
        {Field("Raw", FieldType::Undefined, 0), "Raw"},
        {Field("Flag", FieldType::Bool, 0), "Flag INTEGER"},
        {Field("When", FieldType::Time, 0), "When INTEGER"},
        {Field("Odd", static_cast<FieldType>(42), 0), "Odd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZRString(c.expected), c.field.definitionText()) << c.expected;
    // The statements that run quote every name.
    EXPECT_EQ(ZRString("\"_ID\" INTEGER PRIMARY KEY"),
              Field(FieldRole::Key).quotedDefinitionText());
}

TEST(SqlFieldTest, ListsTakeTheEntriesBeforeTheEndMarkerAndNumberThem)
{
    Field definition[] = {Field(FieldRole::Key), Field("Name", FieldType::Text, 0),
                          Field("Name", FieldType::Real, 0), Field(FieldRole::End),
                          Field("After", FieldType::Text, 0)};
    const FieldList list(definition);
    ASSERT_EQ(3, list.count());
    EXPECT_EQ(2, definition[2].index()); // written into the caller's array as well
    EXPECT_EQ(-1, definition[4].index());
    EXPECT_EQ(FieldType::Text, list.find("Name")->type()); // the first of that name
    EXPECT_EQ(nullptr, list.find("name"));
    EXPECT_EQ(nullptr, list.at(3));
    EXPECT_EQ(nullptr, list.at(-1));
    EXPECT_EQ(ZRString("_ID, Name, Name"), list.namesText());
    EXPECT_EQ(ZRString("_ID INTEGER PRIMARY KEY, Name TEXT, Name REAL"), list.definitionText());
}

TEST(SqlFieldTest, AnEmptyDefinitionGivesAnEmptyCreateText)
{
    Field definition[] = {Field(FieldRole::End)};
    Table table(nullptr, "T", definition);
    EXPECT_EQ(0, table.fields()->count());
    EXPECT_EQ(ZRString("CREATE TABLE T ()"), table.createText());
}
