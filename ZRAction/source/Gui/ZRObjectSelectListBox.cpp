// The candidate list of the object choice list dialogs.
#include "ZRObjectSelectListBox.h"

#include "CImageList.h"
#include "GdiBitmaps.h"
#include "InputApi.h"
#include "ResourceImages.h"
#include "ObjectSelectHighlight.h"
#include "ZRObject.h"
#include "ZRObjectSelectDialog.h"
#include "ZRSelectNode.h"

#include <wx/listbox.h>

ZRObjectSelectListBox::ZRObjectSelectListBox(ZRDisplayInterface* display) : m_pDisplay(display) {}

ZRObjectSelectListBox::~ZRObjectSelectListBox()
{
    m_records.clear();
    m_cHighlight.Clear(true);
}

void ZRObjectSelectListBox::Fill(const std::vector<ZRObject*>& candidates, CImageList* images)
{
    m_pImageList = images;
    for (ZRObject* object : candidates)
    {
        int image = 0;
        CBitmap icon;
        ZRString text;
        bool flag = false;
        if (images != nullptr && object->GetIntelligenceIcon(icon, text, flag, true) &&
            icon.GetSafeHandle() != nullptr)
        {
            const int added = images->Add(&icon, zr::action::kObjectIconMask);
            image = added >= 0 ? added : 0;
        }
        InsertString(0, object->GetName());
        m_records.insert(m_records.begin(), Record{image, object});
    }
}

ZRObject* ZRObjectSelectListBox::GetItemObject() const
{
    const int index = GetCurSel();
    return index >= 0 && index < int(m_records.size()) ? m_records[size_t(index)].object : nullptr;
}

void ZRObjectSelectListBox::SelectObject(ZRObject* object)
{
    for (size_t i = 0; i < m_records.size(); ++i)
    {
        if (m_records[i].object == object)
        {
            SetCurSel(int(i));
            UpdateHighlight();
            return;
        }
    }
}

void ZRObjectSelectListBox::UpdateHighlight()
{
    ZRObject* object = GetItemObject();
    if (object == nullptr)
        return;
    if (m_cHighlight.empty())
    {
        m_pHighlightNode = new ZRObjectSelectNode(object);
        m_cHighlight.Append(m_pHighlightNode);
    }
    else if (m_pHighlightNode->RefObject() != object)
        m_pHighlightNode->SetRefObject(object);
    else
        return;
    zr::action::DrawHighlightInViews(m_cHighlight, m_pDisplay);
}

void ZRObjectSelectListBox::TrackMouse(int x, int y)
{
    auto* list = dynamic_cast<wxListBox*>(m_pWxWindow);
    if (list == nullptr)
        return;
    const int index = list->HitTest(wxPoint(x, y));
    if (index != wxNOT_FOUND && index != GetCurSel())
        SetCurSel(index);
    UpdateHighlight();
}

void ZRObjectSelectListBox::ConnectMouse(ZRObjectSelectDialog* dialog)
{
    auto* list = dynamic_cast<wxListBox*>(m_pWxWindow);
    if (list == nullptr)
        return;
    list->Bind(wxEVT_MOTION,
               [this](wxMouseEvent& event)
               {
                   event.Skip();
                   TrackMouse(event.GetX(), event.GetY());
               });
    list->Bind(wxEVT_LEFT_UP,
               [this, dialog](wxMouseEvent& event)
               {
                   // Releasing the button ends the choice with the item under the mouse.
                   TrackMouse(event.GetX(), event.GetY());
                   dialog->Finish(0);
               });
}
