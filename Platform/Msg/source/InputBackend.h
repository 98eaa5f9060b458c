// InputBackend: where the input functions get key state, cursor, capture, focus and window
// geometry; ScriptedInput is the backend of tests and the default.
#pragma once

#include "MsgTypes.h"
#include "PlatformMsgExport.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zr
{
// The device side of the input functions. The window toolkit's backend asks the toolkit; the
// scripted one keeps what a test sets. All calls come from the user-interface thread.
class PLATFORM_MSG_API InputBackend
{
public:
    virtual ~InputBackend();

    // Bit 15 while down, bit 0 toggled (see GetKeyState).
    virtual short KeyState(int vk) = 0;
    virtual POINT CursorPos() = 0;
    virtual void SetCursorPos(POINT pt) = 0;
    // The device part of capturing (null: release); the message side is the caller's.
    virtual void Capture(HWND hWnd) = 0;
    virtual void Focus(HWND hWnd) = 0;
    virtual HWND FocusWindow() = 0;
    virtual HWND WindowAt(POINT screen) = 0;
    // The desktop position of the window's client origin; false for an unknown window.
    virtual bool ClientOrigin(HWND hWnd, POINT& origin) = 0;
    virtual HWND Parent(HWND hWnd) = 0;

    // The backend in use (a ScriptedInput until another is installed); never null.
    static InputBackend& Current();
    // Installs a backend (null: a fresh ScriptedInput) and returns it.
    static InputBackend& Install(std::shared_ptr<InputBackend> backend);

    // Input that the toolkit delivers straight to its windows, in message form, is offered to
    // the hook before the toolkit dispatches it (the tool manager's per-message steps); the
    // hook may change the message's window and answers true when the message is taken, so
    // that it is not dispatched. Null removes the hook.
    using MessageHook = std::function<bool(MSG&)>;
    static void SetMessageHook(MessageHook hook);
    // False without a hook.
    static bool OfferMessage(MSG& msg);
};

// Input for tests: keys are up until pressed, windows have the client rectangles (desktop
// pixels) and parents a test lays out; the window at a point is the last laid out among the
// innermost ones that hold it.
class PLATFORM_MSG_API ScriptedInput : public InputBackend
{
public:
    // Presses or releases a key; a press toggles bit 0. The mouse buttons are keys too.
    void SetKeyDown(int vk, bool down);
    // Lays a window out at the desktop rectangle of its client area, as a child of parent.
    void Place(HWND hWnd, const RECT& screen, HWND parent = nullptr);
    void Forget(HWND hWnd);

    short KeyState(int vk) override;
    POINT CursorPos() override;
    void SetCursorPos(POINT pt) override;
    void Capture(HWND hWnd) override;
    void Focus(HWND hWnd) override;
    HWND FocusWindow() override;
    HWND WindowAt(POINT screen) override;
    bool ClientOrigin(HWND hWnd, POINT& origin) override;
    HWND Parent(HWND hWnd) override;

    // The window the device side captured (the test's view of it).
    HWND CapturedWindow() const { return m_capture; }

private:
    struct Placement
    {
        HWND hwnd;
        RECT rect;
        HWND parent;
    };

    std::map<int, short> m_keys;
    POINT m_cursor{0, 0};
    HWND m_capture = nullptr;
    HWND m_focus = nullptr;
    std::vector<Placement> m_windows;
};
} // namespace zr
