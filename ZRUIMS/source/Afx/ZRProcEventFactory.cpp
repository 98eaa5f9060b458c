// The event factories' translation of window messages.
#include "ZRProcEventFactory.h"

#include "InputApi.h"
#include "ZRBaseApplication.h"
#include "ZRBaseView.h"
#include "ZREvent.h"
#include "ZRProcBase.h"
#include "ZRProcManager.h"

#include <new>

namespace
{
UINT LowWord(LPARAM value)
{
    return UINT(LOWORD(value));
}

UINT HighWord(LPARAM value)
{
    return UINT(HIWORD(value));
}
} // namespace

ZRProcEventFactory::~ZRProcEventFactory() = default;
ZRProcEditEventFactory::~ZRProcEditEventFactory() = default;
ZRProcButtonEventFactory::~ZRProcButtonEventFactory() = default;
ZRProcViewEventFactory::~ZRProcViewEventFactory() = default;
ZRProcPerspViewEventFactory::~ZRProcPerspViewEventFactory() = default;

ZREvent* ZRProcEventFactory::TranslateEvent(const MSG& msg)
{
    const UINT key = UINT(msg.wParam);
    const UINT repeat = LowWord(msg.lParam);
    const UINT flags = HighWord(msg.lParam);
    switch (msg.message)
    {
    case WM_KEYDOWN:
        return new (std::nothrow) ZREventKeyDown(key, repeat, flags);
    case WM_KEYUP:
        return new (std::nothrow) ZREventKeyUp(key, repeat, flags);
    case WM_CHAR:
        return new (std::nothrow) ZREventChar(key, repeat, flags);
    case WM_SYSKEYDOWN:
        return new (std::nothrow) ZREventSysKeyDown(key, repeat, flags);
    case WM_SYSKEYUP:
        return new (std::nothrow) ZREventSysKeyUp(key, repeat, flags);
    default:
        return nullptr;
    }
}

ZREvent* ZRProcViewEventFactory::TranslateEvent(const MSG& msg)
{
    if (msg.message < WM_MOUSEMOVE || msg.message > WM_MOUSEWHEEL)
        return ZRProcEventFactory::TranslateEvent(msg);
    return TranslateMouse(msg);
}

ZREvent* ZRProcViewEventFactory::TranslateMouse(const MSG& msg)
{
    CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
    const UINT flags = UINT(msg.wParam);
    switch (msg.message)
    {
    case WM_MOUSEMOVE:
    {
        // A tool that works in one view follows the mouse over others in its own view's
        // client coordinates.
        ZRProcManager* manager = ZRProcMgr();
        ZRProcBase* tool = manager != nullptr ? manager->GetActiveProc() : nullptr;
        ZRBaseView* view = tool != nullptr ? tool->GetView() : nullptr;
        if (view != nullptr && view->GetSafeHwnd() != nullptr && view->GetSafeHwnd() != msg.hwnd)
        {
            ::ClientToScreen(msg.hwnd, &point);
            ::ScreenToClient(view->GetSafeHwnd(), &point);
        }
        return new (std::nothrow) ZREventMouseMove(point, m_pViewInfo, flags);
    }
    case WM_LBUTTONDOWN:
        return new (std::nothrow) ZREventLBDown(point, m_pViewInfo, flags);
    case WM_LBUTTONUP:
        return new (std::nothrow) ZREventLBUp(point, m_pViewInfo, flags);
    case WM_LBUTTONDBLCLK:
        return new (std::nothrow) ZREventLDblClk(point, m_pViewInfo, flags);
    case WM_MBUTTONDOWN:
        return new (std::nothrow) ZREventMBDown(point, m_pViewInfo, flags);
    case WM_MBUTTONUP:
        return new (std::nothrow) ZREventMBUp(point, m_pViewInfo, flags);
    case WM_MBUTTONDBLCLK:
        return new (std::nothrow) ZREventMDblClk(point, m_pViewInfo, flags);
    case WM_RBUTTONDOWN:
        return new (std::nothrow) ZREventNotify(66, 0);
    case WM_MOUSEWHEEL:
        return new (std::nothrow) ZREventMouseWheel(point, m_pViewInfo, LowWord(LPARAM(msg.wParam)),
                                                    short(HighWord(LPARAM(msg.wParam))));
    default:
        return nullptr;
    }
}

ZREvent* ZRProcPerspViewEventFactory::TranslateEvent(const MSG& msg)
{
    if (msg.message == WM_MOUSEWHEEL)
        return TranslateMouse(msg);
    ZRProcManager* manager = ZRProcMgr();
    ZRProcBase* tool = manager != nullptr ? manager->GetActiveProc() : nullptr;
    if (tool == nullptr || !tool->GetMenuStatus(3610))
        return nullptr;
    return ZRProcViewEventFactory::TranslateEvent(msg);
}
