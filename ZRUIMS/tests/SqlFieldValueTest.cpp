// Column values of the SQLite access layer: setters, conversions and SQL literals, numbers in
// the C locale whatever the process locale is.
#include "SqlFieldValue.h"
#include "SqlText.h"
#include "SqlTimestamp.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <string>

using namespace sql;

TEST(SqlFieldValueTest, SettersAndConversions)
{
    FieldValue value;
    EXPECT_TRUE(value.isNull());
    EXPECT_EQ(0, value.asInteger());
    EXPECT_EQ(0.0, value.asDouble());
    EXPECT_FALSE(value.asBool());
    EXPECT_EQ(ZRString("null"), value.sqlText(FieldType::Text));

    value.setDouble(0.123456789);
    EXPECT_EQ(ZRString("0.12345679"), value.text());
    EXPECT_DOUBLE_EQ(0.12345679, value.asDouble());
    value.setDouble(1);
    EXPECT_EQ(ZRString("1.00000000"), value.text());
    EXPECT_EQ(1.0, value.asDouble());
    value.setDouble(2);
    EXPECT_EQ(ZRString("2.00000000"), value.text());
    value.setDouble(-1.5);
    EXPECT_EQ(ZRString("-1.50000000"), value.text());
    value.setInteger(-42);
    EXPECT_EQ(ZRString("-42"), value.text());
    EXPECT_EQ(-42, value.asInteger());
    value.setBool(true);
    EXPECT_TRUE(value.asBool());
    value.setString("1.0"); // true only while the text is "1"
    EXPECT_FALSE(value.asBool());
    EXPECT_EQ(1, value.asInteger());
    value.setString("12abc");
    EXPECT_EQ(12, value.asInteger());
    value.setString("abc");
    EXPECT_EQ(0, value.asInteger());
    EXPECT_EQ(FieldType::Undefined, value.type()); // setters keep the type

    value.setRaw(static_cast<const char*>(nullptr), FieldType::Real);
    EXPECT_TRUE(value.isNull());
    EXPECT_EQ(FieldType::Real, value.type());
}

TEST(SqlFieldValueTest, Literals)
{
    FieldValue text;
    text.setString("O'Neil");
    EXPECT_EQ(ZRString("'O''Neil'"), text.sqlText(FieldType::Text));
    EXPECT_EQ(ZRString("O'Neil"), text.sqlText(FieldType::Real)); // other columns: as stored

    FieldValue number;
    number.setDouble(0.5);
    EXPECT_EQ(ZRString("0.50000000"), number.sqlText(FieldType::Real));
    EXPECT_EQ(ZRString("'0.50000000'"), number.sqlText(FieldType::Text));

    // A time value goes into number columns as its seconds and into texts as its local time.
    FieldValue time;
    time.setRaw("86400", FieldType::Time);
    EXPECT_EQ(ZRString("86400"), time.sqlText(FieldType::Integer));
    EXPECT_EQ(ZRString("'") + time.asString() + "'", time.sqlText(FieldType::Text));
    EXPECT_EQ(Timestamp(86400).text(), time.asString());
}

TEST(SqlFieldValueTest, NumbersIgnoreADecimalCommaLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale";
    FieldValue value;
    value.setDouble(0.123456789);
    const ZRString written = value.text();
    FieldValue read;
    read.setRaw("0.12345679", FieldType::Real);
    const double back = read.asDouble();
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(ZRString("0.12345679"), written);
    EXPECT_DOUBLE_EQ(0.12345679, back);
}

TEST(SqlFieldValueTest, TextHelpers)
{
    EXPECT_EQ(ZRString("-9223372036854775808"), integerText(INT64_MIN));
    EXPECT_EQ(ZRString("a b"), trimmed(" \t a b \n"));
    EXPECT_EQ(ZRString("\"a\"\"b\""), quoteIdentifier("a\"b"));
    // Umlauts go into the files as Windows-1252 bytes; characters the code page lacks keep the
    // text in UTF-8, and both come back as they were.
    EXPECT_EQ(std::string("W\xe4nde"), toStoredText("W\xc3\xa4nde", 6));
    EXPECT_EQ(ZRString("W\xc3\xa4nde"), fromStoredText("W\xe4nde", 5));
    EXPECT_EQ(ZRString("W\xc3\xa4nde"), fromStoredText("W\xc3\xa4nde", 6));
    const char* greek = "\xce\xb1-Wert \xc3\xa4";
    EXPECT_EQ(std::string(greek), toStoredText(greek, std::strlen(greek)));
    EXPECT_EQ(ZRString(greek), fromStoredText(greek, std::strlen(greek)));
}
