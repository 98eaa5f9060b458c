// Text storage shared by the property's value forms (not part of the library's interface).
#pragma once

namespace zr
{
// A malloc'ed copy of the text, as a STRING property holds it; throws CMemoryException.
char* CopyPropertyText(const char* text);
} // namespace zr
