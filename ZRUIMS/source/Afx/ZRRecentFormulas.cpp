// The formula editor's list of recently used formulas in the settings.
#include "ZRRecentFormulas.h"

#include "CString.h"
#include "RegistryInfo.h"

namespace
{
ZRString RecentFormulaName(int index)
{
    ZRString name;
    name.Format("Formula%d", index);
    return name;
}
} // namespace

std::vector<ZRString> zr::ReadRecentFormulas()
{
    std::vector<ZRString> formulas;
    RegistryInfo registry;
    for (int i = 0; i < kRecentFormulaCount; ++i)
    {
        CString text;
        registry.GetValue(kRecentFormulaKey, RecentFormulaName(i), text, "", true);
        if (!text.IsEmpty())
            formulas.emplace_back(text);
    }
    return formulas;
}

void zr::WriteRecentFormulas(const ZRString& expression, const std::vector<ZRString>& listed)
{
    if (expression.IsEmpty())
        return;
    RegistryInfo registry;
    registry.SetValue(kRecentFormulaKey, RecentFormulaName(0), expression.GetString());
    int index = 1;
    for (const ZRString& formula : listed)
    {
        if (index >= kRecentFormulaCount)
            break;
        if (formula.Compare(expression) == 0)
            continue;
        registry.SetValue(kRecentFormulaKey, RecentFormulaName(index), formula.GetString());
        ++index;
    }
}
