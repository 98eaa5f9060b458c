// The font map of the display.
#include "ZRGLFont.h"

ZRGLFont* ZRGLFontMap::GetGLFont(const std::string& name) const
{
    auto it = m_fonts.find(name);
    return it == m_fonts.end() ? nullptr : it->second;
}

void ZRGLFontMap::DeleteContent()
{
    for (auto& entry : m_fonts)
        delete entry.second;
    m_fonts.clear();
}
