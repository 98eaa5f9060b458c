// Text helpers of the SQLite access layer: number texts, quoting, and the conversion of the
// texts that pass between the program (UTF-8) and the database files (Windows-1252).
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <cstdint>

namespace sql
{

// Base-10 text of a signed 64-bit integer.
ZRUIMS_API ZRString integerText(int64_t value);
// The text with every single quote doubled (O'Neil gives O''Neil); the caller adds the
// enclosing quotes.
ZRUIMS_API ZRString quoteText(const ZRString& text);
// The text without leading and trailing white space (isspace).
ZRUIMS_API ZRString trimmed(const ZRString& text);

// An identifier (table or column name) in double quotes with every inner double quote
// doubled, so that any name is taken as a name and never as part of a statement.
ZRUIMS_API ZRString quoteIdentifier(const ZRString& name);

// Numbers in the C locale, whatever the process locale: "%0.8f" of a double, and the leading
// decimal number (as atof) or integer (as strtoll, 0 when there is none) of a text.
ZRUIMS_API ZRString realText(double value);
ZRUIMS_API double leadingReal(const char* text);
ZRUIMS_API int64_t leadingInteger(const char* text);

// Texts on their way into a database file: Windows-1252 bytes, as the files hold them; a
// text with characters that the code page lacks stays UTF-8 so that nothing is lost.
ZRUIMS_API std::string toStoredText(const char* utf8, size_t length);
// Texts read from a file: a text that is valid UTF-8 is taken as it is, any other is
// Windows-1252 and converted.
ZRUIMS_API ZRString fromStoredText(const char* stored, size_t length);

} // namespace sql
