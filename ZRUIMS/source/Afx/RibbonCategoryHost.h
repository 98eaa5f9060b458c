// zr::RibbonCategoryHost: what tools ask of the main window's ribbon to show and hide its
// categories (the snap tab of the input tools).
#pragma once

#include "WinTypes.h"
#include "ZRUIMSExport.h"

class CBCGPRibbonCategory;

namespace zr
{
// Implemented by a main window that has a ribbon; the tools find it on the application's main
// window and do nothing where the main window has none.
class ZRUIMS_API RibbonCategoryHost
{
public:
    virtual ~RibbonCategoryHost();
    // Shows or hides the category at that index.
    virtual void ShowCategory(int index, bool show) = 0;
    // Shows or hides the context categories of that context id.
    virtual void ShowContextCategories(UINT contextId, bool show) = 0;
    // Activates the first category of that context.
    virtual void ActivateContextCategory(UINT contextId) = 0;
    // The active category; null when none.
    virtual CBCGPRibbonCategory* GetActiveCategory() = 0;
    virtual void SetActiveCategory(CBCGPRibbonCategory* category) = 0;
    // Lays the ribbon out again.
    virtual void RecalcRibbonLayout() = 0;
};
} // namespace zr
