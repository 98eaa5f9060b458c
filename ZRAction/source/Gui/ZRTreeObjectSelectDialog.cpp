// The object choice and the subgroup choice in tree form.
#include "ZRTreeObjectSelectDialog.h"

#include "CString.h"
#include "CWinThread.h"
#include "DialogPlacement.h"
#include "GdiBitmaps.h"
#include "InputApi.h"
#include "MsgTypes.h"
#include "ResourceImages.h"
#include "ZRBitmapDIB.h"
#include "ZRGeoEntity.h"
#include "ZRObject.h"
#include "ZRSelectList.h"
#include "ZRSelectNode.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/window.h>

namespace
{
// Posted by the run-intelligence button's click, and by the initialisation to place the dialog
// once it is shown.
constexpr UINT kRunIntelligenceClicked = WM_USER + 18;
constexpr UINT kPlaceAgain = WM_USER + 19;

// The tree in the placeholder's place with its image list (the object bitmap as image 0).
void SetUpTree(CWnd* dialog, ZRObjectSelectTree& tree, CImageList& images)
{
    tree.SubclassDlgItemEx(zr::action::kTreePlaceholder, dialog);
    images.Create(16, 16, ILC_COLOR32, 0, 8);
    ZRBitmapDIB picture;
    if (picture.Read(zr::action::kObjectBitmap))
    {
        CBitmap bitmap;
        bitmap.Attach(picture.DetachHBitmap());
        images.Add(&bitmap, zr::action::kObjectIconMask);
    }
    tree.SetImageList(&images, TVSIL_NORMAL);
}

// Moves the dialog to the point, kept on the primary screen.
void Place(CWnd* dialog, int x, int y)
{
    wxWindow* window = dialog->m_pWxWindow;
    if (window == nullptr)
        return;
    // The size the dialog shows with.
    window->Fit();
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const RECT area{screen.GetLeft(), screen.GetTop(), screen.GetRight() + 1,
                    screen.GetBottom() + 1};
    const wxSize size = window->GetSize();
    const CPoint at = zr::action::PlaceOnScreen(CPoint(x, y), size.x, size.y, area);
    window->Move(at.x, at.y);
}

// Places the dialog, and again once it is shown (the modal run centres a new dialog); from
// then on moving and sizing it draw the tree's selection again.
void PlaceAndFollow(CWnd* dialog, ZRObjectSelectTree& tree, int x, int y)
{
    Place(dialog, x, y);
    dialog->PostMessage(kPlaceAgain, WPARAM(x), LPARAM(y));
    if (wxWindow* window = dialog->m_pWxWindow)
    {
        const auto redraw = [&tree](wxEvent& event)
        {
            event.Skip();
            tree.DrawSelection();
        };
        window->Bind(wxEVT_MOVE, redraw);
        window->Bind(wxEVT_SIZE, redraw);
    }
}

// The posted placement: false for any other message.
bool PlaceAgain(CWnd* dialog, ZRObjectSelectTree& tree, UINT message, WPARAM x, LPARAM y)
{
    if (message != kPlaceAgain)
        return false;
    Place(dialog, int(x), int(y));
    // The cursor goes to the picked item where it is now shown.
    tree.CenterMouse();
    return true;
}

void CaptionFromString(CWnd* dialog, UINT captionId)
{
    if (captionId == UINT(-1))
        return;
    CString caption;
    caption.LoadString(captionId);
    dialog->SetWindowText(caption);
}
} // namespace

ZRTreeObjectSelectDialog::ZRTreeObjectSelectDialog(const CPoint& screen,
                                                   ZRDisplayInterface* display, UINT captionId)
    : CBCGPDialog(zr::action::kTreeDialogTemplate), m_nScreenX(screen.x), m_nScreenY(screen.y),
      m_cTree(display), m_nCaptionId(captionId)
{
}

ZRTreeObjectSelectDialog::~ZRTreeObjectSelectDialog()
{
    ::ReleaseCapture();
}

bool ZRTreeObjectSelectDialog::AddObject(ZRObject* object)
{
    m_arrCandidates.push_back(object);
    return true;
}

void ZRTreeObjectSelectDialog::SelectObject(ZRObject* object)
{
    m_cTree.SelectObject(object);
}

ZRObject* ZRTreeObjectSelectDialog::GetSelectedObject() const
{
    std::vector<ZRObject*> objects;
    m_cTree.GetFinalSelObjects(objects);
    return objects.empty() ? nullptr : objects.front();
}

BOOL ZRTreeObjectSelectDialog::OnInitDialog()
{
    CBCGPDialog::OnInitDialog();
    CaptionFromString(this, m_nCaptionId);
    SetUpTree(this, m_cTree, m_cImageList);
    m_cTree.SetMultiSelect(false);
    if (CWnd* button = GetDlgItem(int(zr::action::kRunIntelligenceButton)))
        button->ShowWindow(SW_HIDE);
    for (ZRObject* object : m_arrCandidates)
        m_cTree.InsertObject(TVI_ROOT, object, 0);
    PlaceAndFollow(this, m_cTree, m_nScreenX, m_nScreenY);
    ::ReleaseCapture();
    return TRUE;
}

LRESULT ZRTreeObjectSelectDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (PlaceAgain(this, m_cTree, message, wParam, lParam))
        return 0;
    if (message == WM_DESTROY)
        ::ReleaseCapture();
    return CBCGPDialog::WindowProc(message, wParam, lParam);
}

ZRTreeSubgroupSelectDialog::ZRTreeSubgroupSelectDialog(const CPoint& screen, ZRSelectList* list,
                                                       ZRDisplayInterface* display, bool showAll)
    : CBCGPDialog(zr::action::kTreeDialogTemplate), m_nScreenX(screen.x), m_nScreenY(screen.y),
      m_cTree(display), m_bShowAll(showAll)
{
    if (list == nullptr || list->size() != 1)
        return;
    ZRSelectNode* node = ZRSelectList::AsSelectNode(*list->begin());
    ZRObject* picked = node != nullptr ? node->RefObject() : nullptr;
    if (picked == nullptr)
        return;
    SetRootObject(picked->Root());
    m_cTree.LockDrawSelection(true);
    SelectObject(picked);
    const INT_PTR result = DoModal();
    if (result == IDOK)
    {
        std::vector<ZRObject*> chosen;
        m_cTree.GetFinalSelObjects(chosen);
        list->Clear(true);
        for (ZRObject* object : chosen)
            list->Insert(object);
    }
    else
        list->Clear(true);
    list->CalcExtents();
    if (m_bRunIntelligence)
        if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr)
            main->PostMessage(WM_COMMAND, MAKEWPARAM(zr::action::kRunIntelligenceCommand, 0), 0);
}

ZRTreeSubgroupSelectDialog::~ZRTreeSubgroupSelectDialog()
{
    ::ReleaseCapture();
}

void ZRTreeSubgroupSelectDialog::SelectObject(ZRObject* object)
{
    m_cTree.SelectObject(object);
}

void ZRTreeSubgroupSelectDialog::InitObject(ZRObject* object, HTREEITEM parent)
{
    if (object == nullptr || (object->Geo() != nullptr && object->Geo()->IsVirtual()))
        return;
    const HTREEITEM item = m_cTree.InsertObject(parent, object, 0);
    if (item == nullptr || !(m_bShowAll || object->IsUserGroup()))
        return;
    for (ZRObject* child = object->FirstChild(); child != nullptr; child = child->NextObj())
        InitObject(child, item);
}

bool ZRTreeSubgroupSelectDialog::CheckIntelligence()
{
    std::vector<ZRObject*> selection;
    m_cTree.GetCurSelObjects(selection);
    if (selection.empty())
        return false;
    if (selection.size() == 1)
    {
        ZRObject* object = selection.front();
        return int(object->GetMenuStatus(zr::action::kRunIntelligenceCommand)) == 5 &&
               object->GetRuntimeClass() != RUNTIME_CLASS(ZRObject);
    }
    for (ZRObject* object : selection)
        if (object->IsMultipleIntelligence())
            return true;
    return false;
}

BOOL ZRTreeSubgroupSelectDialog::OnInitDialog()
{
    CBCGPDialog::OnInitDialog();
    SetUpTree(this, m_cTree, m_cImageList);
    CWnd* button = GetDlgItem(int(zr::action::kRunIntelligenceButton));
    if (auto* wxButtonWindow =
            dynamic_cast<wxButton*>(button != nullptr ? button->m_pWxWindow : nullptr))
    {
        const wxBitmap icon = zr::action::ResourceStripImage(zr::action::kToolbarStrip,
                                                             zr::action::kRunIntelligenceIcon, 32);
        if (icon.IsOk())
            wxButtonWindow->SetBitmap(icon);
        wxButtonWindow->Bind(wxEVT_BUTTON,
                             [this](wxCommandEvent&) { PostMessage(kRunIntelligenceClicked); });
    }
    m_cTree.m_onSelectionChanged = [this]
    {
        if (CWnd* run = GetDlgItem(int(zr::action::kRunIntelligenceButton)))
            run->EnableWindow(CheckIntelligence());
    };
    InitObject(m_pRootObject, TVI_ROOT);
    if (HTREEITEM caret = m_cTree.GetCaretItem())
        m_cTree.EnsureVisible(caret);
    if (button != nullptr)
    {
        button->EnableWindow(CheckIntelligence());
        button->ShowWindow(SW_SHOW);
    }
    PlaceAndFollow(this, m_cTree, m_nScreenX, m_nScreenY);
    m_cTree.LockDrawSelection(false);
    m_cTree.DrawSelection();
    ::ReleaseCapture();
    return TRUE;
}

LRESULT ZRTreeSubgroupSelectDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (PlaceAgain(this, m_cTree, message, wParam, lParam))
        return 0;
    if (message == kRunIntelligenceClicked)
    {
        m_bRunIntelligence = true;
        OnOK();
        return 0;
    }
    if (message == WM_DESTROY)
        ::ReleaseCapture();
    return CBCGPDialog::WindowProc(message, wParam, lParam);
}
