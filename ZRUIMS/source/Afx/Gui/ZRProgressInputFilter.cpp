// The input filter of the progress steps' cancel check: while a check runs, the toolkit's key
// and mouse button events become messages of the thread's queue.
#include "InputApi.h"
#include "MsgApi.h"
#include "WxInput.h"
#include "ZRProgressInput.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/statusbr.h>
#include <wx/thread.h>
#include <wx/window.h>

namespace
{
// The message of a key or mouse button event; 0 for other events.
MSG MessageOf(const wxEvent& event)
{
    MSG msg{};
    const wxEventType type = event.GetEventType();
    if (const auto* key = dynamic_cast<const wxKeyEvent*>(&event))
    {
        const bool alt = key->AltDown();
        if (type == wxEVT_CHAR)
        {
            const int ch =
                key->GetUnicodeKey() != WXK_NONE ? int(key->GetUnicodeKey()) : key->GetKeyCode();
            msg.message = alt ? WM_SYSCHAR : WM_CHAR;
            msg.wParam = WPARAM(ch);
        }
        else if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_UP)
        {
            const bool down = type != wxEVT_KEY_UP;
            msg.message =
                down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
            msg.wParam = WPARAM(zr::WxInput::VirtualKeyOf(key->GetKeyCode()));
        }
        msg.lParam = MAKELPARAM(1, 0);
        return msg;
    }
    struct Button
    {
        wxEventType type;
        UINT message;
    };
    static const Button buttons[] = {
        {wxEVT_LEFT_DOWN, WM_LBUTTONDOWN},       {wxEVT_LEFT_UP, WM_LBUTTONUP},
        {wxEVT_LEFT_DCLICK, WM_LBUTTONDBLCLK},   {wxEVT_RIGHT_DOWN, WM_RBUTTONDOWN},
        {wxEVT_RIGHT_UP, WM_RBUTTONUP},          {wxEVT_RIGHT_DCLICK, WM_RBUTTONDBLCLK},
        {wxEVT_MIDDLE_DOWN, WM_MBUTTONDOWN},     {wxEVT_MIDDLE_UP, WM_MBUTTONUP},
        {wxEVT_MIDDLE_DCLICK, WM_MBUTTONDBLCLK}, {wxEVT_AUX1_DOWN, WM_XBUTTONDOWN},
        {wxEVT_AUX1_UP, WM_XBUTTONUP},           {wxEVT_AUX1_DCLICK, WM_XBUTTONDBLCLK},
        {wxEVT_AUX2_DOWN, WM_XBUTTONDOWN},       {wxEVT_AUX2_UP, WM_XBUTTONUP},
        {wxEVT_AUX2_DCLICK, WM_XBUTTONDBLCLK}};
    for (const Button& button : buttons)
    {
        if (button.type == type)
        {
            const auto& mouse = static_cast<const wxMouseEvent&>(event);
            msg.message = button.message;
            msg.lParam = MAKELPARAM(mouse.GetX(), mouse.GetY());
            return msg;
        }
    }
    return msg;
}

// Whether the event belongs to a control of a status bar (the progress bars' Cancel buttons).
bool InStatusBar(const wxEvent& event)
{
    for (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow); window != nullptr;
         window = window->GetParent())
    {
        if (wxDynamicCast(window, wxStatusBar) != nullptr)
            return true;
    }
    return false;
}

// Installed once and kept for the life of the process; it acts only during a check.
class ProgressInputFilter : public wxEventFilter
{
public:
    ProgressInputFilter() { wxEvtHandler::AddFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        const zr::ProgressInputMode mode = zr::CurrentProgressInputCheck();
        if (mode == zr::ProgressInputMode::None)
            return Event_Skip;
        const MSG msg = MessageOf(event);
        if (msg.message == 0)
            return Event_Skip;
        const bool key = msg.message < WM_LBUTTONDOWN;
        if (mode == zr::ProgressInputMode::Escape)
        {
            // A click must not start a command in the middle of the running operation: only
            // the status bar's Cancel buttons take clicks while it runs.
            if (!key)
                return InStatusBar(event) ? Event_Skip : Event_Processed;
            // The key is the check's: it never reaches its window.
            ::PostMessage(nullptr, msg.message, msg.wParam, msg.lParam);
            return Event_Processed;
        }
        // Any input cancels and still reaches its window; the queued copy is a message of the
        // thread that no window receives. The key's hook event is followed by its key-down.
        if (event.GetEventType() != wxEVT_CHAR_HOOK)
            ::PostMessage(nullptr, msg.message, msg.wParam, msg.lParam);
        return Event_Skip;
    }
};
} // namespace

namespace zr
{
void InstallProgressInputFilter()
{
    static ProgressInputFilter* filter = nullptr;
    if (filter != nullptr || wxTheApp == nullptr || !wxIsMainThread())
        return;
    // Never deleted: the toolkit's filter list is static and outlives the application object.
    filter = new ProgressInputFilter;
}
} // namespace zr
