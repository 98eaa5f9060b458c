// Value-text helpers shared by the parts of the macro evaluator: numbers in the C locale and
// character (not byte) positions in UTF-8 text.
#pragma once

#include "ZRString.h"

#include <string>
#include <vector>

namespace zr::evaluator
{
// atof in the C locale: the longest valid prefix, 0 when there is none.
double CAtof(const char* text);
// atoi, held within the 32-bit range.
int CAtoi(const char* text);
// "%lf" with trailing zeros removed.
ZRString NumberText(double value);
// The byte offset of every character of UTF-8 text, followed by the text's length; a byte
// that starts no valid sequence counts as a character of its own.
std::vector<int> CharOffsets(const ZRString& text);
// The number of characters.
int CharCount(const ZRString& text);
// count characters from the character index first (count < 0: to the end).
ZRString CharMid(const ZRString& text, int first, int count);
// The character index of a byte offset.
int CharIndexOfByte(const ZRString& text, int byteOffset);
} // namespace zr::evaluator
