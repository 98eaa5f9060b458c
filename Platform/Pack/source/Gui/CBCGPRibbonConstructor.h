// CBCGPRibbonConstructor: builds a ribbon bar from its description.
#pragma once

#include "CBCGPRibbonInfo.h"
#include "PlatformPackExport.h"

class CBCGPBaseRibbonElement;
class CBCGPRibbonBar;
class CBCGPRibbonCategory;

// Replaces everything the bar holds by the description's main button, main category,
// categories, context categories and quick-access commands, then lays the bar out.
class PLATFORM_PACK_API CBCGPRibbonConstructor
{
public:
    explicit CBCGPRibbonConstructor(const CBCGPRibbonInfo& info);
    virtual ~CBCGPRibbonConstructor();

    virtual void ConstructRibbonBar(CBCGPRibbonBar& bar) const;

protected:
    // An element of the description's kind; null for a kind the pack does not know.
    virtual CBCGPBaseRibbonElement* CreateElement(const CBCGPRibbonInfo::XElement& info) const;
    // Loads a category's strips (by number, or by name where it has no number).
    void LoadImages(CBCGPRibbonCategory& category, const CBCGPRibbonInfo::XCategory& info) const;
    void ConstructCategory(CBCGPRibbonCategory& category,
                           const CBCGPRibbonInfo::XCategory& info) const;

    const CBCGPRibbonInfo& m_Info;
};
