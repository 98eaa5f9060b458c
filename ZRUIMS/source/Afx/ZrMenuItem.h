// ZrMenuItem: a menu entry added to a context menu at run time.
#pragma once

#include "CString.h"
#include "ZRUIMSExport.h"

// The text, the command it carries and the id under which it stands in the menus (0 until
// set).
class ZRUIMS_API ZrMenuItem
{
public:
    ZrMenuItem(const CString& text, UINT command) : m_text(text), m_command(command) {}

    const CString& GetText() const { return m_text; }
    UINT GetCommand() const { return m_command; }
    UINT GetMenuItemID() const { return m_menuItemID; }
    void SetMenuItemID(UINT id) { m_menuItemID = id; }

private:
    CString m_text;
    UINT m_command;
    UINT m_menuItemID = 0;
};
