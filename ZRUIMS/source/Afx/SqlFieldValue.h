// One column value of the SQLite access layer, kept as text with a null flag.
#pragma once

#include "SqlField.h"

#include <cstdint>

namespace sql
{

// A value as the engine delivered it or a setter produced it. A new value is null, with
// empty text and type Undefined; setters keep the type.
class ZRUIMS_API FieldValue
{
public:
    FieldValue() = default;
    // A value that is not null, with that text and type (parameters of statements).
    FieldValue(const ZRString& text, FieldType type) : m_text(text), m_null(false), m_type(type) {}

    bool isNull() const { return m_null; }
    FieldType type() const { return m_type; }
    const ZRString& text() const { return m_text; }

    // The text (empty when null); for a Time value the local time by the default pattern
    // of Timestamp.
    ZRString asString() const;
    // The leading decimal integer of the text (0 when null or none).
    int64_t asInteger() const;
    // The leading decimal number of the text, read in the C locale (0 when null).
    double asDouble() const;
    // True exactly when the text is "1".
    bool asBool() const;

    void setString(const ZRString& text);
    void setInteger(int64_t value);
    // "%0.8f" in the C locale: 1.5 gives 1.50000000.
    void setDouble(double value);
    void setBool(bool value);
    // Sets the type; a null text makes the value null.
    void setRaw(const char* text, FieldType type);
    void setRaw(const ZRString* text, FieldType type);

    // The value as an SQL literal for a column of that type: null, a quoted text with its
    // quotes doubled, or the stored digits.
    ZRString sqlText(FieldType columnType) const;
    // The value as a statement parameter for a column of that type, equal to what sqlText
    // would write: null, a Text, or the literal's text (an Undefined value, bound as the
    // number it spells).
    FieldValue parameterFor(FieldType columnType) const;

private:
    ZRString m_text;
    bool m_null = true;
    FieldType m_type = FieldType::Undefined;
};

} // namespace sql
