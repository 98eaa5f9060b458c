// WxInput: the input half of the message layer on wx: key state, cursor, capture, focus and
// window geometry from wx, and the event filter that hands wx's input to the message hook in
// Win32 form before wx dispatches it.
#pragma once

#include "InputBackend.h"
#include "PlatformGuiExport.h"

#include <memory>

namespace zr
{
// Window input on wx. Install makes it the input backend and adds the event filter: mouse,
// wheel and key events of windows that have a window object become messages in client pixels
// (the wheel: desktop pixels, 120 a notch) with the MK_ word, VK codes, repeat count and
// auto-repeat bit, WM_SYSKEY* while Alt is held, and WM_CAPTURECHANGED; each is offered to
// InputBackend::OfferMessage, and one that is taken is not dispatched by wx.
class PLATFORM_GUI_API WxInput : public InputBackend
{
public:
    // False unless wx runs and this is its main thread.
    static bool Install();
    static void Uninstall();

    WxInput();
    ~WxInput() override;

    short KeyState(int vk) override;
    POINT CursorPos() override;
    void SetCursorPos(POINT pt) override;
    void Capture(HWND hWnd) override;
    void Focus(HWND hWnd) override;
    HWND FocusWindow() override;
    HWND WindowAt(POINT screen) override;
    bool ClientOrigin(HWND hWnd, POINT& origin) override;
    HWND Parent(HWND hWnd) override;

    // The VK code of a wx key code; 0 for keys without one.
    static int VirtualKeyOf(int wxKeyCode);

    class Filter;

private:
    std::unique_ptr<Filter> m_filter;
};
} // namespace zr
