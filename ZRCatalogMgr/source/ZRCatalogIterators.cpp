// SubCatalogIterator: the walk over the direct sub-folders of one folder catalogue.
#include "ZRCatalogIterators.h"

#include <strings.h>

SubCatalogIterator::SubCatalogIterator(ZRCatalogMap* map, const ZRString& name)
    : m_pMap(map), m_strPrefix(name)
{
    if (!m_pMap)
        return;
    m_pos = m_pMap->find(std::string(name));
    Advance();
}

ZRCatalog* SubCatalogIterator::operator*() const
{
    return m_pMap && m_pos != m_pMap->end() ? m_pos->second : nullptr;
}

SubCatalogIterator& SubCatalogIterator::operator++()
{
    Advance();
    return *this;
}

SubCatalogIterator SubCatalogIterator::operator++(int)
{
    SubCatalogIterator before = *this;
    Advance();
    return before;
}

void SubCatalogIterator::Advance()
{
    if (!m_pMap || m_pos == m_pMap->end())
        return;
    const std::string prefix(m_strPrefix);
    for (++m_pos; m_pos != m_pMap->end(); ++m_pos)
    {
        const std::string& key = m_pos->first;
        if (key.size() < prefix.size() ||
            ::strncasecmp(key.c_str(), prefix.c_str(), prefix.size()) != 0)
        {
            m_pos = m_pMap->end();
            return;
        }
        if (key.size() > prefix.size() + 1 && key[prefix.size()] == '\\' &&
            key.find('\\', prefix.size() + 1) == std::string::npos)
            return;
    }
}
