// The input functions over the installed input backend, with the capture's messages.
#include "InputApi.h"

#include "InputBackend.h"
#include "MsgApi.h"

namespace
{
// The message side of the capture: which window has it, as the windows were told.
HWND g_capture = nullptr;

zr::InputBackend& Backend()
{
    return zr::InputBackend::Current();
}
} // namespace

short GetKeyState(int nVirtKey)
{
    return Backend().KeyState(nVirtKey);
}

short GetAsyncKeyState(int vKey)
{
    return Backend().KeyState(vKey);
}

BOOL GetCursorPos(POINT* lpPoint)
{
    if (lpPoint == nullptr)
        return FALSE;
    *lpPoint = Backend().CursorPos();
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    Backend().SetCursorPos(POINT{x, y});
    return TRUE;
}

HWND SetCapture(HWND hWnd)
{
    const HWND previous = g_capture != nullptr && IsWindow(g_capture) ? g_capture : nullptr;
    g_capture = hWnd;
    Backend().Capture(hWnd);
    if (previous != nullptr && previous != hWnd)
        SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return previous;
}

BOOL ReleaseCapture()
{
    const HWND previous = g_capture;
    g_capture = nullptr;
    Backend().Capture(nullptr);
    if (previous != nullptr && IsWindow(previous))
        SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    if (g_capture != nullptr && !IsWindow(g_capture))
        g_capture = nullptr;
    return g_capture;
}

HWND SetFocus(HWND hWnd)
{
    const HWND previous = Backend().FocusWindow();
    Backend().Focus(hWnd);
    return previous;
}

HWND GetFocus()
{
    return Backend().FocusWindow();
}

HWND WindowFromPoint(POINT point)
{
    return Backend().WindowAt(point);
}

BOOL ClientToScreen(HWND hWnd, POINT* lpPoint)
{
    POINT origin{};
    if (lpPoint == nullptr || !Backend().ClientOrigin(hWnd, origin))
        return FALSE;
    lpPoint->x += origin.x;
    lpPoint->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, POINT* lpPoint)
{
    POINT origin{};
    if (lpPoint == nullptr || !Backend().ClientOrigin(hWnd, origin))
        return FALSE;
    lpPoint->x -= origin.x;
    lpPoint->y -= origin.y;
    return TRUE;
}

BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    if (hWndParent == nullptr || hWnd == nullptr)
        return FALSE;
    int guard = 0;
    for (HWND up = Backend().Parent(hWnd); up != nullptr && guard < 256;
         up = Backend().Parent(up), ++guard)
    {
        if (up == hWndParent)
            return TRUE;
    }
    return FALSE;
}
