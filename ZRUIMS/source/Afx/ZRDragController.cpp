// ZRDragController: the drag's state machine over the message layer's capture and window
// lookup.
#include "ZRDragController.h"

#include "CImageList.h"
#include "CWnd.h"
#include "InputApi.h"
#include "ZRDragFeedback.h"
#include "ZRDragHandler.h"

ZRDragController::ZRDragController(CWnd* owner) : m_pOwner(owner) {}

ZRDragController::~ZRDragController()
{
    delete m_pDragImage;
}

bool ZRDragController::RegisterDragHandler(ZRDragHandler* handler, CWnd* target, UINT type)
{
    return m_handlers.emplace(std::make_pair(target, type), handler).second;
}

bool ZRDragController::UnregisterDragHandler(ZRDragHandler*, CWnd* target, UINT type)
{
    return m_handlers.erase(std::make_pair(target, type)) > 0;
}

void ZRDragController::StartDragging(CImageList* image, CPoint hotSpot, ZRDragData* data, UINT type)
{
    // A drag without an image would count as no drag at all; it is refused.
    if (image == nullptr)
        return;
    if (m_pDragImage != nullptr && m_pDragImage != image)
        StopDragging();
    m_pDragImage = image;
    m_pDragData = data;
    m_nDragType = type;
    if (m_pOwner != nullptr)
        SetCapture(m_pOwner->GetSafeHwnd());
    POINT at{};
    GetCursorPos(&at);
    if (m_feedback)
        m_feedback->BeginImage(image, hotSpot, CPoint(at.x, at.y));
}

ZRDragHandler* ZRDragController::FindDragHandler(CPoint screenPoint, CWnd*& target)
{
    target = nullptr;
    if (m_handlers.empty())
        return nullptr;
    target = CWnd::FromHandle(WindowFromPoint(screenPoint));
    if (target == nullptr)
        return nullptr;
    const auto found = m_handlers.find(std::make_pair(target, m_nDragType));
    return found == m_handlers.end() ? nullptr : found->second;
}

void ZRDragController::OnDrag(UINT flags, CPoint p)
{
    if (m_pDragImage == nullptr)
        return;
    if (m_pOwner == nullptr || GetCapture() != m_pOwner->GetSafeHwnd())
    {
        StopDragging();
        return;
    }
    if (m_feedback)
        m_feedback->MoveImage(p);
    CWnd* target = nullptr;
    ZRDragHandler* handler = FindDragHandler(p, target);
    if (target != m_pCurrentTarget && m_pCurrentHandler != nullptr)
        m_pCurrentHandler->OnDragLeave(m_pCurrentTarget, flags, p, m_pDragData, m_nDragType,
                                       m_pDragImage);
    if (handler != nullptr)
    {
        if (target != m_pCurrentTarget)
            handler->OnDragEnter(target, flags, p, m_pDragData, m_nDragType, m_pDragImage);
        if (m_feedback)
            m_feedback->ShowCursor(true);
        if (handler->OnDragOver(target, flags, p, m_pDragData, m_nDragType, m_pDragImage))
        {
            if (m_feedback)
                m_feedback->ShowCursor(true);
            m_pCurrentHandler = handler;
            m_pCurrentTarget = target;
            return;
        }
    }
    if (m_feedback)
        m_feedback->ShowCursor(false);
    m_pCurrentHandler = handler;
    m_pCurrentTarget = target;
}

void ZRDragController::OnDrop(UINT flags, CPoint p)
{
    if (m_pDragImage != nullptr && !m_handlers.empty())
    {
        CWnd* target = nullptr;
        if (ZRDragHandler* handler = FindDragHandler(p, target))
            handler->OnDrop(target, flags, p, m_pDragData, m_nDragType, m_pDragImage);
    }
    StopDragging();
}

void ZRDragController::StopDragging()
{
    if (m_pDragImage == nullptr)
        return;
    if (m_feedback)
        m_feedback->EndImage();
    m_pDragData = nullptr;
    m_nDragType = 0xFFFFFFFFu;
    delete m_pDragImage;
    // Cleared before the capture goes, so that the capture-changed message finds no drag.
    m_pDragImage = nullptr;
    m_pCurrentHandler = nullptr;
    m_pCurrentTarget = nullptr;
    if (m_pOwner != nullptr && GetCapture() == m_pOwner->GetSafeHwnd())
        ReleaseCapture();
}

void ZRDragController::AbortDragging()
{
    if (m_pDragImage == nullptr || m_pCurrentHandler == nullptr)
        return;
    POINT at{};
    GetCursorPos(&at);
    m_pCurrentHandler->OnDragLeave(m_pCurrentTarget, 0, CPoint(at.x, at.y), m_pDragData,
                                   m_nDragType, m_pDragImage);
    StopDragging();
}

int ZRDragController::DragTranslateMessage(MSG* msg)
{
    if (msg == nullptr || m_pDragImage == nullptr)
        return 0;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
    {
        AbortDragging();
        return 1;
    }
    return 0;
}
