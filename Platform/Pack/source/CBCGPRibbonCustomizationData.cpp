// The ribbon's customisation data and its stored text.
#include "CBCGPRibbonCustomizationData.h"

#include <charconv>

void CBCGPRibbonCustomizationData::ShowCategory(int nIndex, BOOL bShow)
{
    if (bShow)
        m_hidden.erase(nIndex);
    else if (nIndex >= 0)
        m_hidden.insert(nIndex);
}

std::string CBCGPRibbonCustomizationData::ToText() const
{
    std::string text;
    for (int index : m_hidden)
    {
        if (!text.empty())
            text += ',';
        text += std::to_string(index);
    }
    return text;
}

void CBCGPRibbonCustomizationData::FromText(const std::string& text)
{
    m_hidden.clear();
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        int value = -1;
        const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
        if (ec == std::errc() && ptr == text.data() + end && value >= 0)
            m_hidden.insert(value);
        start = end + 1;
    }
}
