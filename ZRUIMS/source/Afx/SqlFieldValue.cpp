// One column value of the SQLite access layer.
#include "SqlFieldValue.h"

#include "SqlText.h"
#include "SqlTimestamp.h"

namespace sql
{

ZRString FieldValue::asString() const
{
    if (m_type == FieldType::Time)
        return Timestamp(asInteger()).text();
    return m_null ? ZRString() : m_text;
}

int64_t FieldValue::asInteger() const
{
    return m_null ? 0 : leadingInteger(m_text);
}

double FieldValue::asDouble() const
{
    return m_null ? 0.0 : leadingReal(m_text);
}

bool FieldValue::asBool() const
{
    return !m_null && m_text == "1";
}

void FieldValue::setString(const ZRString& text)
{
    m_text = text;
    m_null = false;
}

void FieldValue::setInteger(int64_t value)
{
    m_text = integerText(value);
    m_null = false;
}

void FieldValue::setDouble(double value)
{
    m_text = realText(value);
    m_null = false;
}

void FieldValue::setBool(bool value)
{
    m_text = value ? "1" : "0";
    m_null = false;
}

void FieldValue::setRaw(const char* text, FieldType type)
{
    m_type = type;
    m_null = text == nullptr;
    m_text = text ? ZRString(text) : ZRString();
}

void FieldValue::setRaw(const ZRString* text, FieldType type)
{
    m_type = type;
    m_null = text == nullptr;
    m_text = text ? *text : ZRString();
}

ZRString FieldValue::sqlText(FieldType columnType) const
{
    if (m_null)
        return "null";
    if (columnType == FieldType::Text)
        return ZRString("'") + quoteText(asString()) + "'";
    if (m_type == FieldType::Time)
        return integerText(asInteger());
    return m_text;
}

FieldValue FieldValue::parameterFor(FieldType columnType) const
{
    if (m_null)
        return FieldValue();
    if (columnType == FieldType::Text)
        return FieldValue(asString(), FieldType::Text);
    if (m_type == FieldType::Time)
        return FieldValue(integerText(asInteger()), FieldType::Integer);
    return FieldValue(m_text, FieldType::Undefined);
}

} // namespace sql
