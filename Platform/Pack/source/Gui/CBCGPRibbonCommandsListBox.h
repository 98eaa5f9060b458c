// CBCGPRibbonCommandsListBox: the list of ribbon commands in the pack's customisation.
#pragma once

#include "ControlTypes.h"
#include "PlatformPackExport.h"

#include <string>
#include <vector>

class CBCGPBaseRibbonElement;

// The items are texts with the element each stands for. Made on a parent with a toolkit
// window, the list shows in a wxListBox; without one it keeps its items only.
class PLATFORM_PACK_API CBCGPRibbonCommandsListBox : public CWnd
{
    DECLARE_DYNAMIC(CBCGPRibbonCommandsListBox)

public:
    // bCommandsOnly: the list takes plain commands only, no element with a menu.
    explicit CBCGPRibbonCommandsListBox(BOOL bCommandsOnly = FALSE);
    ~CBCGPRibbonCommandsListBox() override;

    BOOL Create(CWnd* pParentWnd, UINT nID);
    BOOL DestroyWindow() override;
    BOOL IsCommandsOnly() const { return m_bCommandsOnly; }

    // The index of the new item at the end.
    int AddString(LPCTSTR lpszItem);
    // LB_ERR for an index beyond the items.
    int SetItemDataPtr(int nIndex, void* pData);
    void* GetItemDataPtr(int nIndex) const;
    int GetCount() const { return int(m_items.size()); }
    // Empty beyond the items.
    std::string GetText(int nIndex) const;
    void ResetContent();
    // The element of an item; null beyond the items.
    CBCGPBaseRibbonElement* GetCommand(int nIndex) const;

private:
    struct Item
    {
        std::string text;
        void* data = nullptr;
    };
    std::vector<Item> m_items;
    BOOL m_bCommandsOnly;
};
