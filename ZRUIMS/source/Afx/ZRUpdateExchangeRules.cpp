// The window-independent decisions of the multi-value data exchange.
#include "ZRUpdateExchangeRules.h"

#include <cstring>

ZRString zr::UndefinedMarker()
{
    ZRString marker;
    marker.LoadString(3518);
    return marker;
}

bool zr::IsUndefinedMarker(const char* text)
{
    const ZRString marker = UndefinedMarker();
    return text != nullptr && std::strcmp(text, marker) == 0;
}

void zr::SaveUndefinableText(const char* text, ZRString& value, bool& defined)
{
    if (IsUndefinedMarker(text))
    {
        defined = false;
        return;
    }
    value = text != nullptr ? text : "";
    defined = true;
}

bool zr::SaveComboIndex(int selection, bool marked, int& index, bool& defined)
{
    if (selection < 0)
        return false;
    if (marked && selection == 0)
    {
        defined = false;
        return true;
    }
    index = marked ? selection - 1 : selection;
    defined = true;
    return true;
}

int zr::ComboPositionOfIndex(int index, bool marked)
{
    return marked ? index + 1 : index;
}

void zr::SaveComboEntryIndex(int selection, bool selectionIsMarker, int& index, bool& defined)
{
    if (selection < 0)
    {
        index = -1;
        return;
    }
    if (selectionIsMarker)
    {
        index = -1;
        defined = false;
        return;
    }
    index = selection;
    defined = true;
}
