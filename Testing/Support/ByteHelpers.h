// Byte and hex helpers of the tests: whole files, joined byte strings and hex text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace zr::test
{

using Bytes = std::vector<uint8_t>;

// A whole file's bytes (empty when it cannot be read) and a file replaced by the given bytes.
Bytes FileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const Bytes& bytes);
// The same as text, for tests that compare strings.
std::string FileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);

Bytes Concat(std::initializer_list<Bytes> parts);
// The characters of a text as bytes.
Bytes Text(const std::string& text);

// "0aFF" -> {0x0A, 0xFF}; blanks between the digits are skipped; a bad digit throws.
Bytes FromHex(const std::string& hex);
// {0x0A, 0xFF} -> "0aff".
std::string ToHex(const Bytes& bytes);

} // namespace zr::test
