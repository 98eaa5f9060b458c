// Two dialog layouts joined into one.
#include "CfxMergeResourceTemplates.h"

#include "CDialog.h"

#include <wx/xml/xml.h>

#include <memory>

namespace
{
// The template's dialog object (the top-level object named by its number); null when none.
wxXmlNode* TemplateObject(wxXmlDocument& document, UINT id)
{
    const wxString name = wxString::Format("%u", id);
    for (wxXmlNode* node = document.GetRoot()->GetChildren(); node != nullptr;
         node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == "object" &&
            node->GetAttribute("name") == name)
            return node;
    return nullptr;
}

wxXmlNode* Element(const wxString& name, const wxString& text = wxString())
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    if (!text.empty())
        node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), text));
    return node;
}

// Appends every object of the template (its windows and its sizer) to the sizer, each in a
// sizer item that lets it take the width.
void AppendContents(wxXmlNode* sizer, const wxXmlNode* object)
{
    for (const wxXmlNode* child = object->GetChildren(); child != nullptr; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "object")
            continue;
        wxXmlNode* item = Element("object");
        item->AddAttribute("class", "sizeritem");
        item->AddChild(Element("flag", "wxEXPAND"));
        item->AddChild(new wxXmlNode(*child));
        sizer->AddChild(item);
    }
}
} // namespace

wxXmlDocument* CfxMergeResourceTemplates(UINT firstDialogId, UINT secondDialogId)
{
    std::unique_ptr<wxXmlDocument> first(zr::ReadTemplateDocument(firstDialogId));
    std::unique_ptr<wxXmlDocument> second(zr::ReadTemplateDocument(secondDialogId));
    if (first == nullptr || second == nullptr)
        return nullptr;
    const wxXmlNode* firstObject = TemplateObject(*first, firstDialogId);
    const wxXmlNode* secondObject = TemplateObject(*second, secondDialogId);
    if (firstObject == nullptr || secondObject == nullptr)
        return nullptr;

    auto* merged = new wxXmlNode(wxXML_ELEMENT_NODE, "object");
    for (const wxXmlAttribute* attribute = firstObject->GetAttributes(); attribute != nullptr;
         attribute = attribute->GetNext())
        merged->AddAttribute(attribute->GetName(), attribute->GetValue());
    for (const wxXmlNode* child = firstObject->GetChildren(); child != nullptr;
         child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() != "object")
            merged->AddChild(new wxXmlNode(*child));
    wxXmlNode* sizer = Element("object");
    sizer->AddAttribute("class", "wxBoxSizer");
    sizer->AddChild(Element("orient", "wxVERTICAL"));
    AppendContents(sizer, firstObject);
    AppendContents(sizer, secondObject);
    merged->AddChild(sizer);

    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "resource");
    for (const wxXmlAttribute* attribute = first->GetRoot()->GetAttributes(); attribute != nullptr;
         attribute = attribute->GetNext())
        root->AddAttribute(attribute->GetName(), attribute->GetValue());
    root->AddChild(merged);
    auto* document = new wxXmlDocument();
    document->SetRoot(root);
    return document;
}
