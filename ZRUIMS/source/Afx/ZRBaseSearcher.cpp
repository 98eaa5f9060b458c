// The interface of the catalogue search index and its persisted result limit.
#include "ZRBaseSearcher.h"

#include "RegistryInfo.h"

namespace
{
const char* const kSearchIndexKey = "Velmora\\Settings\\SearchIndex";
const char* const kMaxSearchResults = "MaxSearchResults";
} // namespace

int ZRBaseSearcher::m_nMaxRecords = 100;

ZRBaseSearcher::ZRBaseSearcher(ESearcherType type) : m_eType(type)
{
    RegistryInfo registry;
    const int current = m_nMaxRecords;
    registry.GetValue(kSearchIndexKey, kMaxSearchResults, m_nMaxRecords, current, true);
}

ZRBaseSearcher::~ZRBaseSearcher() = default;

bool ZRBaseSearcher::Search(ZRString, ZRString, ZRString, const bool&)
{
    return false;
}

bool ZRBaseSearcher::SearchNames(ZRString, ZRString)
{
    return false;
}

bool ZRBaseSearcher::SearchExtended(ZRString, bool&)
{
    return false;
}

bool ZRBaseSearcher::SearchInitialProperties(ZRString, std::vector<ZRString>&)
{
    return false;
}

bool ZRBaseSearcher::SearchDependantProperties(bool, bool, ZRString,
                                               std::vector<ZRSearchTermSearchValuePair>, ZRString,
                                               std::vector<ZRString>&)
{
    return false;
}

std::vector<ZRSearchResultRecord>& ZRBaseSearcher::GetSearchResult()
{
    return m_aResults;
}

int ZRBaseSearcher::GetSearchCount()
{
    return 0;
}

int ZRBaseSearcher::GetSearchCountMaterials()
{
    return 0;
}

bool ZRBaseSearcher::TerminateSearcher()
{
    return false;
}

int ZRBaseSearcher::GetMaxRecords()
{
    return m_nMaxRecords;
}

void ZRBaseSearcher::SetMaxRecords(int maxRecords)
{
    m_nMaxRecords = maxRecords;
    RegistryInfo registry;
    registry.SetValue(kSearchIndexKey, kMaxSearchResults, maxRecords);
}
