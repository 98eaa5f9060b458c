// The column layout of a browser list (names, widths, visibility, order and sorting), its
// one-line text form and its place in the settings.
#pragma once

#include "ZRListDisplayItem.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <cstdint>
#include <vector>

// Comparison the list control sorts with: the two cell texts, the two items' values and two
// numbers of the list's own (the sort column and direction); negative, 0 or positive.
using ZRListSortFunc = int (*)(const ZRString& text1, const ZRString& text2, std::intptr_t item1,
                               std::intptr_t item2, int32_t number1, int32_t number2);

// The layout travels as one header text, a record "name:width:show:order;" per column in
// column order; a name therefore holds neither ':' nor ';'. The stored layout of a browser
// lies under "Velmora\Settings\Browsers\<browser name>" with the values "Version", "Header",
// "SortColumn" and "Ascending"; a stored version other than the layout's own discards the
// list's saved state "HeaderInfo" there and keeps the defaults.
class ZRUIMS_API ZRListDisplayInfo
{
public:
    // No columns, sort column -1, ascending.
    ZRListDisplayInfo() = default;
    explicit ZRListDisplayInfo(const char* headerText);
    // Compacts the other, then takes its header text, sorting and sort function (not its
    // browser name or version).
    explicit ZRListDisplayInfo(ZRListDisplayInfo* other);
    // Copies everything, browser name and version included.
    ZRListDisplayInfo(const ZRListDisplayInfo& other) = default;
    // Takes the other's columns (as its compacted text) and sorting; keeps this layout's sort
    // function, browser name and version.
    ZRListDisplayInfo& operator=(const ZRListDisplayInfo& other);
    virtual ~ZRListDisplayInfo() = default;

    // Sets the default layout (from a string resource in the first form), its version and
    // sorting, clears the sort function and parses the text. Returns 1.
    int Init(unsigned int headerTextId, const char* version, int sortColumn, int ascending);
    int Init(const char* headerText, const char* version, int sortColumn, int ascending);
    void SetString(const char* headerText);

    // Appends a column; order -1 places it after the others. The header text follows at the
    // next Compact.
    void AddField(const char* name, int width, int show, int order);

    // The first column of that name (case counts) becomes the sort column: 1. Otherwise the
    // sort column is -1 and the direction unchanged: 0.
    int SetSortColumn(const char* name, int ascending);
    // Sets the direction; an index beyond the columns gives sort column -1 and 0.
    int SetSortColumn(int index, int ascending);
    int GetSortColumn() const { return m_sortColumn; }
    int GetAscending() const { return m_ascending; }
    void SetSortFunc(ZRListSortFunc sortFunc) { m_sortFunc = sortFunc; }
    ZRListSortFunc GetSortFunc() const { return m_sortFunc; }

    // The index of the first column shown at that position, or -1.
    int GetIndex(int order) const;

    // Header text to columns (returns 1); columns to header text.
    int Dispatch();
    void Compact();
    const ZRString& GetString() const { return m_header; }

    // Reads the stored layout of the browser: false (columns unchanged) when its version is
    // not this layout's, true when the header text and sorting were read and parsed. Missing
    // values are written back from the current ones.
    bool ReadDisplayInfo(const char* browserName);
    // Writes the compacted layout under the remembered browser's key (empty name) or under
    // the key given (relative to the base key); a layout without columns writes nothing.
    // Returns 1.
    int WriteDisplayInfo(const char* key);
    const ZRString& GetBrowserName() const { return m_browserName; }
    const ZRString& GetVersion() const { return m_version; }

    // Per column; beyond the last column the getters give "", -2, 0 and -2 and the setters
    // change nothing.
    ZRString GetName(int index) const;
    int GetWidth(int index) const;
    int GetShow(int index) const;
    int GetOrder(int index) const;
    void SetName(const char* name, int index);
    void SetWidth(int width, int index);
    void SetShow(int show, int index);
    void SetOrder(int order, int index);
    int Size() const { return static_cast<int>(m_columns.size()); }
    // Removes the columns; the header text stays.
    void RemoveAll() { m_columns.clear(); }

private:
    bool ValidIndex(int index) const { return index >= 0 && index < Size(); }
    // The compacted form of the columns.
    ZRString CompactText() const;

    std::vector<ZRListDisplayItem> m_columns;
    ZRString m_header;
    int m_sortColumn = -1;
    int m_ascending = 1;
    ZRListSortFunc m_sortFunc = nullptr;
    ZRString m_browserName;
    ZRString m_version;
};
