// CBCGPRibbonCustomizationData: what the user changed of a ribbon, kept with its state.
#pragma once

#include "PlatformPackExport.h"
#include "WinTypes.h"

#include <set>
#include <string>

// The categories the user hid, by index. The ribbon stores the data with its state as a text
// of indexes separated by commas.
class PLATFORM_PACK_API CBCGPRibbonCustomizationData
{
public:
    CBCGPRibbonCustomizationData() = default;

    BOOL IsCategoryHidden(int nIndex) const { return m_hidden.count(nIndex) != 0 ? TRUE : FALSE; }
    // Marks the category shown or hidden.
    void ShowCategory(int nIndex, BOOL bShow);
    void Clear() { m_hidden.clear(); }
    BOOL IsEmpty() const { return m_hidden.empty() ? TRUE : FALSE; }

    std::string ToText() const;
    // Reads such a text; numbers that do not read are skipped.
    void FromText(const std::string& text);

private:
    std::set<int> m_hidden;
};
