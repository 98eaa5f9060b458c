// CBCGPRibbonPanel: a named group of elements on a ribbon category.
#pragma once

#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <memory>
#include <string>
#include <vector>

class CBCGPBaseRibbonElement;
class CBCGPRibbonCategory;

// The panel owns its elements. On the ribbon's window it is a wxRibbonPanel: runs of buttons
// form button bars, the other elements stand as controls with their labels.
class PLATFORM_PACK_API CBCGPRibbonPanel
{
public:
    CBCGPRibbonPanel(CBCGPRibbonCategory* pParent, LPCTSTR lpszName, int nImage = -1);
    ~CBCGPRibbonPanel();
    CBCGPRibbonPanel(const CBCGPRibbonPanel&) = delete;
    CBCGPRibbonPanel& operator=(const CBCGPRibbonPanel&) = delete;

    LPCTSTR GetName() const { return m_strName.c_str(); }
    void SetKeys(LPCTSTR lpszKeys) { m_strKeys = lpszKeys != nullptr ? lpszKeys : ""; }
    LPCTSTR GetKeys() const { return m_strKeys.c_str(); }
    int GetImageIndex() const { return m_nImage; }
    CBCGPRibbonCategory* GetParentCategory() const { return m_pParent; }

    // Takes the element over; null is refused.
    void Add(CBCGPBaseRibbonElement* pElem);
    void Insert(CBCGPBaseRibbonElement* pElem, int nIndex);
    void AddSeparator();
    // Removes and deletes the element at the index; FALSE beyond the elements.
    BOOL Remove(int nIndex);
    void RemoveAll();
    // Puts pElem in the place of the element at the index (deleted); pElem is taken over in any
    // case (deleted for a bad index).
    BOOL Replace(int nIndex, CBCGPBaseRibbonElement* pElem);
    int GetCount() const { return int(m_elements.size()); }
    // Null beyond the elements.
    CBCGPBaseRibbonElement* GetElement(int nIndex) const;
    int GetIndex(const CBCGPBaseRibbonElement* pElem) const;
    // The first element (sub-items included) with the command; null when none.
    CBCGPBaseRibbonElement* FindByID(UINT uiCmdID) const;
    // Every element and sub-item, in order.
    void GetElements(std::vector<CBCGPBaseRibbonElement*>& elements) const;

private:
    void Adopt(CBCGPBaseRibbonElement* pElem);

    CBCGPRibbonCategory* m_pParent;
    std::string m_strName;
    std::string m_strKeys;
    int m_nImage;
    std::vector<std::unique_ptr<CBCGPBaseRibbonElement>> m_elements;
};
