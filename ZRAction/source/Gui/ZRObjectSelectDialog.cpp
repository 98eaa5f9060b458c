// The object choice in list form and the subgroup choice built on it.
#include "ZRObjectSelectDialog.h"

#include "CString.h"
#include "ControlTypes.h"
#include "GdiBitmaps.h"
#include "InputApi.h"
#include "ResourceImages.h"
#include "ZRBitmapDIB.h"
#include "ZRObject.h"
#include "ZRSelectList.h"
#include "ZRSelectNode.h"

#include <wx/window.h>

namespace
{
// Posted by the initialisation: once the dialog is on the screen it goes to its point and the
// list takes the mouse.
constexpr UINT kCaptureMouse = WM_USER + 17;
} // namespace

ZRObjectSelectDialog::ZRObjectSelectDialog(const CPoint& screen, ZRDisplayInterface* display,
                                           UINT captionId)
    : CBCGPDialog(TemplateId), m_nScreenX(screen.x), m_nScreenY(screen.y), m_cListBox(display),
      m_nCaptionId(captionId), m_pDisplay(display)
{
}

ZRObjectSelectDialog::~ZRObjectSelectDialog() = default;

bool ZRObjectSelectDialog::AddObject(ZRObject* object)
{
    m_arrCandidates.push_back(object);
    return true;
}

void ZRObjectSelectDialog::SelectObject(ZRObject* object)
{
    m_cListBox.m_pChosen = object;
}

INT_PTR ZRObjectSelectDialog::DoModal()
{
    const INT_PTR result = CBCGPDialog::DoModal();
    ::ReleaseCapture();
    return result;
}

BOOL ZRObjectSelectDialog::OnInitDialog()
{
    CBCGPDialog::OnInitDialog();
    if (m_nCaptionId != UINT(-1))
    {
        CString caption;
        caption.LoadString(m_nCaptionId);
        SetWindowText(caption);
    }
    zr::SubclassDlgItem(&m_cListBox, ListId, this);
    m_cImageList.Create(16, 16, ILC_COLOR32, 0, 8);
    ZRBitmapDIB picture;
    if (picture.Read(ObjectBitmapId))
    {
        CBitmap bitmap;
        bitmap.Attach(picture.DetachHBitmap());
        m_cImageList.Add(&bitmap, zr::action::kObjectIconMask);
    }
    m_cListBox.Fill(m_arrCandidates, &m_cImageList);
    m_cListBox.SelectObject(m_cListBox.m_pChosen);
    if (m_pWxWindow != nullptr)
        m_pWxWindow->Move(m_nScreenX, m_nScreenY);
    m_cListBox.ConnectMouse(this);
    PostMessage(kCaptureMouse);
    return TRUE;
}

LRESULT ZRObjectSelectDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kCaptureMouse)
    {
        // The modal run centres a new dialog: it goes to its point again once it is shown.
        if (m_pWxWindow != nullptr)
            m_pWxWindow->Move(m_nScreenX, m_nScreenY);
        // The toolkit grabs the mouse only for a window on the screen.
        if (IsWindowVisible() && m_cListBox.GetSafeHwnd() != nullptr)
            ::SetCapture(m_cListBox.GetSafeHwnd());
        return 0;
    }
    return CBCGPDialog::WindowProc(message, wParam, lParam);
}

void ZRObjectSelectDialog::Finish(int result)
{
    ::ReleaseCapture();
    m_cListBox.TakeChoice();
    EndDialog(result);
}

void ZRObjectSelectDialog::OnOK()
{
    ::ReleaseCapture();
    m_cListBox.TakeChoice();
    CBCGPDialog::OnOK();
}

void ZRObjectSelectDialog::OnCancel()
{
    ::ReleaseCapture();
    m_cListBox.TakeChoice();
    CBCGPDialog::OnCancel();
}

ZRSubgroupSelectDialog::ZRSubgroupSelectDialog(const CPoint& screen, ZRSelectList* list,
                                               ZRDisplayInterface* display, bool ignoreUsergroup)
    : ZRObjectSelectDialog(screen, display, UINT(-1)), m_bIgnoreUsergroup(ignoreUsergroup)
{
    if (list == nullptr || list->size() != 1)
        return;
    ZRSelectNode* node = ZRSelectList::AsSelectNode(*list->begin());
    if (node == nullptr || node->RefObject() == nullptr)
        return;
    InitObject(node->RefObject());
    SelectObject(node->RefObject());
    DoModal();
    if (ZRObject* chosen = GetSelectedObject())
        node->SetRefObject(chosen);
    list->CalcExtents();
}

ZRSubgroupSelectDialog::~ZRSubgroupSelectDialog() = default;

bool ZRSubgroupSelectDialog::InitObject(ZRObject* object)
{
    if (object == nullptr)
        return false;
    if (!object->IsRoot() && !InitObject(object->Parent()))
        return false;
    if (!m_bIgnoreUsergroup && !object->IsRoot() && !object->Parent()->IsUserGroup())
        return false;
    AddObject(object);
    return true;
}
