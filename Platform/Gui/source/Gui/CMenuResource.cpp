// Menus made from "MENU" resources (wx XRC).
#include "CMenu.h"

#include "ZRResourceTable.h"

#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <cstdlib>
#include <memory>

namespace
{
wxString MenuResourceLabel(const wxXmlNode* object)
{
    for (const wxXmlNode* child = object->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetName() == "label")
            return child->GetNodeContent();
    return wxString();
}

bool MenuResourceEnabled(const wxXmlNode* object)
{
    for (const wxXmlNode* child = object->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetName() == "enabled")
            return child->GetNodeContent().Trim().Trim(false) != "0";
    return true;
}

// The command of an item: its name as a decimal number; 0 for any other name.
UINT_PTR MenuResourceCommand(const wxXmlNode* object)
{
    unsigned long id = 0;
    return object->GetAttribute("name").ToULong(&id) && id <= 0xFFFFu ? UINT_PTR(id) : 0;
}

// Appends the objects below the node to the menu; popups nest (to a sane depth only).
void MenuResourceAppend(CMenu& menu, const wxXmlNode* node, int depth)
{
    for (const wxXmlNode* object = node->GetChildren(); object != nullptr;
         object = object->GetNext())
    {
        if (object->GetType() != wxXML_ELEMENT_NODE || object->GetName() != "object")
            continue;
        const wxString kind = object->GetAttribute("class");
        const std::string label = MenuResourceLabel(object).utf8_str().data();
        if (kind == "wxMenu" && depth < 16)
        {
            CMenu sub;
            sub.CreatePopupMenu();
            MenuResourceAppend(sub, object, depth + 1);
            menu.AppendMenu(MF_POPUP | (MenuResourceEnabled(object) ? 0u : MF_GRAYED),
                            reinterpret_cast<UINT_PTR>(sub.Detach()), label.c_str());
        }
        else if (kind == "wxMenuItem")
            menu.AppendMenu(MF_STRING | (MenuResourceEnabled(object) ? 0u : MF_GRAYED),
                            MenuResourceCommand(object), label.c_str());
        else if (kind == "separator")
            menu.AppendMenu(MF_SEPARATOR);
    }
}
} // namespace

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("MENU", nIDResource);
    if (resource == nullptr)
        return FALSE;
    wxMemoryInputStream stream(resource->data, resource->size);
    wxXmlDocument document;
    if (!document.Load(stream) || document.GetRoot() == nullptr)
        return FALSE;
    const wxString name = wxString::Format("%u", nIDResource);
    for (const wxXmlNode* node = document.GetRoot()->GetChildren(); node != nullptr;
         node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetAttribute("name") != name)
            continue;
        CreatePopupMenu();
        MenuResourceAppend(*this, node, 0);
        return TRUE;
    }
    return FALSE;
}
