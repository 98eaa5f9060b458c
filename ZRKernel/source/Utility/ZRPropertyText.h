// Text storage shared by the property's value forms (not part of the library's interface).
#pragma once

#include <string>

namespace zr
{
// The date part of a DATE value as the user's locale (LC_TIME) writes a short date, with the
// year in four digits; in the C or POSIX locale (no choice of the user) as dd.mm.yyyy. Empty
// for a date outside the valid range.
std::string FormatPropertyDate(double date);
// Reads a date only: first in the order and with the separators of the user's locale, then in
// the forms dd.mm.yyyy, yyyy-mm-dd and mm/dd/yyyy. False when the text is no date.
bool ParsePropertyDate(const char* text, double& date);
// A malloc'ed copy of the text, as a STRING property holds it; throws CMemoryException.
char* CopyPropertyText(const char* text);
} // namespace zr
