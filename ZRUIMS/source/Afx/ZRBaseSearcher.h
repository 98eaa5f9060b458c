// The interface of the catalogue search index: search operations with neutral defaults, the
// hits of the last search and the process-wide limit on the number of hits.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <vector>

class ZRColor;
class ZRMaterial;

// One hit: the catalogue file that holds it and the name of the material or object in it.
struct ZRSearchResultRecord
{
    ZRString CatalogueFile;
    ZRString ObjectName;
};

// The index a searcher works on.
enum ESearcherType
{
    SearcherTypeMaterials = 1,
    SearcherTypeObjects = 2,
};

// A search term with the value searched for, passed through to SearchDependantProperties.
struct ZRSearchTermSearchValuePair
{
    ZRString SearchTerm;
    ZRString SearchValue;
};

// The main program derives the real searchers over its index databases. The base searches find
// nothing and touch no out-argument.
class ZRUIMS_API ZRBaseSearcher
{
public:
    // Empty results and texts; loads the limit from the settings (below).
    explicit ZRBaseSearcher(ESearcherType type);
    virtual ~ZRBaseSearcher();

    // Fills the statement texts once.
    virtual void PrepareStatements() = 0;
    // Whether the index holds a complete colour for that entry.
    virtual bool HasMaterialColor(ZRString catalogueFile, ZRString objectName) = 0;
    virtual bool Search(ZRString text1, ZRString text2, ZRString text3, const bool& flag);
    virtual bool SearchNames(ZRString text1, ZRString text2);
    virtual bool SearchExtended(ZRString text, bool& flag);
    virtual bool SearchInitialProperties(ZRString text, std::vector<ZRString>& values);
    virtual bool SearchDependantProperties(bool flag1, bool flag2, ZRString text,
                                           std::vector<ZRSearchTermSearchValuePair> pairs,
                                           ZRString text2, std::vector<ZRString>& values);
    // Hits whose colour lies within the tolerance of that entry's, the material's or the
    // given colour.
    virtual bool SearchByEntryColor(ZRString catalogueFile, ZRString objectName,
                                    double tolerance) = 0;
    virtual bool SearchByColor(ZRMaterial* material, double tolerance, ZRColor* color) = 0;
    virtual std::vector<ZRSearchResultRecord>& GetSearchResult();
    // The number of distinct hit names, and of hit rows, of the last search.
    virtual int GetSearchCount();
    virtual int GetSearchCountMaterials();
    virtual bool TerminateSearcher();

    ESearcherType GetSearcherType() const { return m_eType; }

    // The largest number of hits a search should deliver, shared by all searchers and kept as
    // "MaxSearchResults" in "Velmora\Settings\SearchIndex". Every construction reads it (and
    // writes it when missing); SetMaxRecords stores any value, zero and negative ones too.
    static int GetMaxRecords();
    static void SetMaxRecords(int maxRecords);

protected:
    static constexpr int TextCount = 36;

    std::vector<ZRSearchResultRecord> m_aResults;
    ESearcherType m_eType;
    // The search text in hand, then the statement texts of the derived searcher.
    ZRString m_aTexts[TextCount];

    static int m_nMaxRecords;
};
