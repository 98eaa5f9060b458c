// The list of recently used formulas that the formula editor keeps in the settings.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <vector>

namespace zr
{
// Below the settings base key; values "Formula0" ... "Formula49", the newest first.
constexpr const char* kRecentFormulaKey = "Velmora\\Settings\\Browsers\\Formula\\Recent File List";
constexpr int kRecentFormulaCount = 50;

// The remembered formulas in order, without the empty ones; missing values are written back
// empty.
ZRUIMS_API std::vector<ZRString> ReadRecentFormulas();
// Writes the expression as "Formula0" and after it every one of the listed formulas that
// differs from it (case counts), in their order, under the next indices up to "Formula49".
// Nothing is written for an empty expression.
ZRUIMS_API void WriteRecentFormulas(const ZRString& expression,
                                    const std::vector<ZRString>& listed);
} // namespace zr
