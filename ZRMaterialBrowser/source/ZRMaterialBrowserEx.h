// ZRMaterialBrowserEx: the material browser pane; here its static listing and replacing of the
// materials below an object.
#pragma once

#include "CArray.h"
#include "ZRMaterialBrowserExport.h"
#include "ZRMaterialExchangeInfo.h"

class ZRObject;

using ZRMaterialExchangeArray = CArray<ZRMaterialExchangeInfo, const ZRMaterialExchangeInfo&>;

class ZRMATERIALBROWSER_API ZRMaterialBrowserEx
{
public:
    // Empties the array, then appends one record per distinct material of the descendants of
    // the object (walked parent first): one per family for family members ("Stone/001" gives
    // "Stone*", with the colour of the first member found), one per name and colour else;
    // old and new sides equal. True when the array holds a record.
    static bool CollectObjectMaterial(ZRObject* object, ZRMaterialExchangeArray& records);
    // Applies the records to the descendants of the object, or to the object itself when it
    // has no children: an object whose (family-compacted) material name equals a record's
    // (compacted) old name takes the record's new name, with the use-material flag, and its
    // new colour; with several matching records the last one stays. True when an object
    // changed. Records no undo step.
    static bool ExchangeMaterial(ZRObject* object, const ZRMaterialExchangeArray& records);
};
