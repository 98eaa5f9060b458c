// ZRDrawMaterialSelection: the overlay that shows a set of scene objects (those using one
// material) in the hover colour in all views of a document.
#pragma once

#include "ZRDrawHighlightObject.h"
#include "ZRMaterialBrowserExport.h"
#include "ZRSelectList.h"

#include <vector>

class ZRObject;

class ZRMATERIALBROWSER_API ZRDrawMaterialSelection : public ZRDrawHighlightObject
{
public:
    // An empty set in the hover colour.
    ZRDrawMaterialSelection();
    // The copy draws its own copy of the set.
    ZRDrawMaterialSelection(const ZRDrawMaterialSelection& other);
    ZRDrawMaterialSelection& operator=(const ZRDrawMaterialSelection& other);
    ~ZRDrawMaterialSelection() override;

    // A tool that removes it from its draw objects deletes it.
    bool IsManaged() const override { return true; }

    // The set becomes the objects, in order.
    void SetObjectVector(const std::vector<ZRObject*>& objects);
    void Clear();
    const ZRSelectList& GetObjects() const { return m_cSelList; }

private:
    ZRSelectList m_cSelList;
};
