// One column of a list header: its title, width, visibility and display position.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

class ZRUIMS_API ZRListDisplayItem
{
public:
    ZRListDisplayItem() = default;
    // A width of 0 lets the list choose one from the name; show 0 hides the column.
    ZRListDisplayItem(const char* name, int width, int show, int order);
    ZRListDisplayItem(const ZRListDisplayItem& other) = default;
    ZRListDisplayItem& operator=(const ZRListDisplayItem& other) = default;

    void Set(const char* name, int width, int show, int order);
    void Set(const ZRListDisplayItem& other) { *this = other; }

    const ZRString& GetName() const { return m_name; }
    void SetName(const char* name) { m_name = name; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetShow() const { return m_show; }
    void SetShow(int show) { m_show = show; }
    int GetOrder() const { return m_order; }
    void SetOrder(int order) { m_order = order; }

private:
    ZRString m_name;
    int m_width = 0;
    int m_show = 0;
    int m_order = 0;
};
