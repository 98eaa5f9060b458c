// ZRDragFeedbackWx: the popup with the drag image and the drag cursors.
#include "ZRDragFeedbackWx.h"

#include "CImageList.h"

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/popupwin.h>
#include <wx/utils.h>

ZRDragFeedbackWx::~ZRDragFeedbackWx()
{
    EndImage();
}

void ZRDragFeedbackWx::BeginImage(CImageList* image, CPoint hotSpot, CPoint screenPoint)
{
    EndImage();
    wxImageList* list = image != nullptr ? image->GetWxImageList() : nullptr;
    if (list == nullptr || list->GetImageCount() == 0)
        return;
    const wxBitmap bitmap = list->GetBitmap(0);
    m_hotSpot = hotSpot;
    // Without a parent the popup is no child of any frame, so the lookup of the window under
    // the mouse (which walks the frames and their children) never finds it.
    m_pPopup = new wxPopupWindow(nullptr, wxBORDER_NONE);
    m_pPopup->SetClientSize(bitmap.GetWidth(), bitmap.GetHeight());
    m_pPopup->Bind(wxEVT_PAINT,
                   [popup = m_pPopup, bitmap](wxPaintEvent&)
                   {
                       wxPaintDC dc(popup);
                       dc.DrawBitmap(bitmap, 0, 0, true);
                   });
    MoveImage(screenPoint);
    m_pPopup->Show();
}

void ZRDragFeedbackWx::MoveImage(CPoint screenPoint)
{
    if (m_pPopup != nullptr)
        m_pPopup->Move(screenPoint.x - m_hotSpot.x, screenPoint.y - m_hotSpot.y);
}

void ZRDragFeedbackWx::EndImage()
{
    if (m_pPopup == nullptr)
        return;
    m_pPopup->Destroy();
    m_pPopup = nullptr;
    wxSetCursor(wxNullCursor);
}

void ZRDragFeedbackWx::ShowCursor(bool accept)
{
    wxSetCursor(wxCursor(accept ? wxCURSOR_ARROW : wxCURSOR_NO_ENTRY));
}
