// One column of a list header.
#include "ZRListDisplayItem.h"

ZRListDisplayItem::ZRListDisplayItem(const char* name, int width, int show, int order)
{
    Set(name, width, show, order);
}

void ZRListDisplayItem::Set(const char* name, int width, int show, int order)
{
    m_name = name ? name : "";
    m_width = width;
    m_show = show;
    m_order = order;
}
