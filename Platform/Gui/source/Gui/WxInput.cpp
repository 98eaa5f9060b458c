// Window input on wx: the input backend and the event filter that makes Win32-form messages.
#include "WxInput.h"

#include "InputApi.h"
#include "MsgApi.h"
#include "WxWindowLink.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/thread.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <map>
#include <set>

namespace zr
{
namespace
{
// Keys down as the filter saw them; a press of a key that is down is an auto-repeat.
std::map<int, short>& KeysSeen()
{
    static std::map<int, short> keys;
    return keys;
}

void NoteKey(int vk, bool down)
{
    short& state = KeysSeen()[vk];
    if (down)
        state = short((state & 0x8000) ? state : (((state & 1) ^ 1) | 0x8000));
    else
        state = short(state & 1);
}

// The innermost window object at or above a wx window.
CWnd* LinkedWnd(wxWindow* window)
{
    for (wxWindow* w = window; w != nullptr; w = w->GetParent())
    {
        if (CWnd* wnd = WndFromWx(w); wnd != nullptr && wnd->GetSafeHwnd() != nullptr)
            return wnd;
    }
    return nullptr;
}

wxWindow* WxOf(HWND hWnd)
{
    CWnd* wnd = CWnd::FromHandle(hWnd);
    return wnd != nullptr ? wnd->m_pWxWindow : nullptr;
}

wxWindow* g_captured = nullptr;
// Set while the filter hands an event on to another window itself: that event was offered.
bool g_redelivering = false;
} // namespace

int WxInput::VirtualKeyOf(int code)
{
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return code;
    if (code >= 'a' && code <= 'z')
        return code - 'a' + 'A';
    if (code >= WXK_F1 && code <= WXK_F12)
        return VK_F1 + (code - WXK_F1);
    if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9)
        return VK_NUMPAD0 + (code - WXK_NUMPAD0);
    switch (code)
    {
    case WXK_BACK:
        return VK_BACK;
    case WXK_TAB:
        return VK_TAB;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return VK_RETURN;
    case WXK_ESCAPE:
        return VK_ESCAPE;
    case WXK_SPACE:
        return VK_SPACE;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return VK_DELETE;
    case WXK_SHIFT:
        return VK_SHIFT;
    case WXK_CONTROL:
        return VK_CONTROL;
    case WXK_ALT:
        return VK_MENU;
    case WXK_PAUSE:
        return VK_PAUSE;
    case WXK_CAPITAL:
        return VK_CAPITAL;
    case WXK_PAGEUP:
        return VK_PRIOR;
    case WXK_PAGEDOWN:
        return VK_NEXT;
    case WXK_END:
        return VK_END;
    case WXK_HOME:
        return VK_HOME;
    case WXK_LEFT:
        return VK_LEFT;
    case WXK_UP:
        return VK_UP;
    case WXK_RIGHT:
        return VK_RIGHT;
    case WXK_DOWN:
        return VK_DOWN;
    case WXK_INSERT:
        return VK_INSERT;
    case WXK_HELP:
        return VK_HELP;
    case WXK_NUMPAD_MULTIPLY:
    case WXK_MULTIPLY:
        return VK_MULTIPLY;
    case WXK_NUMPAD_ADD:
    case WXK_ADD:
        return VK_ADD;
    case WXK_NUMPAD_SEPARATOR:
    case WXK_SEPARATOR:
        return VK_SEPARATOR;
    case WXK_NUMPAD_SUBTRACT:
    case WXK_SUBTRACT:
        return VK_SUBTRACT;
    case WXK_NUMPAD_DECIMAL:
    case WXK_DECIMAL:
        return VK_DECIMAL;
    case WXK_NUMPAD_DIVIDE:
    case WXK_DIVIDE:
        return VK_DIVIDE;
    case WXK_NUMLOCK:
        return VK_NUMLOCK;
    case WXK_SCROLL:
        return VK_SCROLL;
    case '+':
    case '=':
        return VK_OEM_PLUS;
    case ',':
        return VK_OEM_COMMA;
    case '-':
        return VK_OEM_MINUS;
    case '.':
        return VK_OEM_PERIOD;
    default:
        return 0;
    }
}

// Turns wx's input events into messages for the hook before wx dispatches them.
class WxInput::Filter : public wxEventFilter
{
public:
    Filter() { wxEvtHandler::AddFilter(this); }
    ~Filter() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (g_redelivering)
            return Event_Skip;
        const wxEventType type = event.GetEventType();
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (window == nullptr)
            return Event_Skip;
        CWnd* wnd = WndFromWx(window);
        if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr)
            return Event_Skip;
        MSG msg{wnd->GetSafeHwnd(), 0, 0, 0, DWORD(wxGetLocalTimeMillis().GetLo()), POINT{0, 0}};
        const wxPoint mouse = wxGetMousePosition();
        msg.pt = POINT{mouse.x, mouse.y};

        if (type == wxEVT_MOUSE_CAPTURE_LOST)
        {
            if (g_captured == window)
                g_captured = nullptr;
            msg.message = WM_CAPTURECHANGED;
            if (!InputBackend::OfferMessage(msg))
                SendMessage(msg.hwnd, WM_CAPTURECHANGED, 0, 0);
            return Event_Skip;
        }
        if (auto* mouseEvent = dynamic_cast<wxMouseEvent*>(&event))
            return FilterMouse(*mouseEvent, window, msg);
        if (auto* keyEvent = dynamic_cast<wxKeyEvent*>(&event))
            return FilterKey(*keyEvent, msg);
        return Event_Skip;
    }

private:
    static WPARAM MouseKeys(const wxMouseEvent& e, int set, int clear)
    {
        WPARAM mk = 0;
        if (e.LeftIsDown())
            mk |= MK_LBUTTON;
        if (e.RightIsDown())
            mk |= MK_RBUTTON;
        if (e.MiddleIsDown())
            mk |= MK_MBUTTON;
        if (e.Aux1IsDown())
            mk |= MK_XBUTTON1;
        if (e.Aux2IsDown())
            mk |= MK_XBUTTON2;
        if (e.ShiftDown())
            mk |= MK_SHIFT;
        if (e.ControlDown())
            mk |= MK_CONTROL;
        return (mk | WPARAM(set)) & ~WPARAM(clear);
    }

    int FilterMouse(wxMouseEvent& e, wxWindow* window, MSG& msg)
    {
        const wxEventType type = e.GetEventType();
        struct Kind
        {
            wxEventType type;
            UINT message;
            int set;
            int clear;
        };
        const Kind kinds[] = {{wxEVT_MOTION, WM_MOUSEMOVE, 0, 0},
                              {wxEVT_LEFT_DOWN, WM_LBUTTONDOWN, MK_LBUTTON, 0},
                              {wxEVT_LEFT_UP, WM_LBUTTONUP, 0, MK_LBUTTON},
                              {wxEVT_LEFT_DCLICK, WM_LBUTTONDBLCLK, MK_LBUTTON, 0},
                              {wxEVT_RIGHT_DOWN, WM_RBUTTONDOWN, MK_RBUTTON, 0},
                              {wxEVT_RIGHT_UP, WM_RBUTTONUP, 0, MK_RBUTTON},
                              {wxEVT_RIGHT_DCLICK, WM_RBUTTONDBLCLK, MK_RBUTTON, 0},
                              {wxEVT_MIDDLE_DOWN, WM_MBUTTONDOWN, MK_MBUTTON, 0},
                              {wxEVT_MIDDLE_UP, WM_MBUTTONUP, 0, MK_MBUTTON},
                              {wxEVT_MIDDLE_DCLICK, WM_MBUTTONDBLCLK, MK_MBUTTON, 0},
                              {wxEVT_MOUSEWHEEL, WM_MOUSEWHEEL, 0, 0}};
        const Kind* kind = nullptr;
        for (const Kind& k : kinds)
        {
            if (k.type == type)
                kind = &k;
        }
        if (kind == nullptr)
            return Event_Skip;
        msg.message = kind->message;
        const WPARAM mk = MouseKeys(e, kind->set, kind->clear);
        if (type == wxEVT_MOUSEWHEEL)
        {
            if (e.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL)
                msg.message = WM_MOUSEHWHEEL;
            const int delta = e.GetWheelDelta() > 0 ? e.GetWheelDelta() : WHEEL_DELTA;
            const int z = e.GetWheelRotation() * WHEEL_DELTA / delta;
            const wxPoint screen = window->ClientToScreen(e.GetPosition());
            msg.wParam = MAKEWPARAM(WORD(mk), WORD(short(z)));
            msg.lParam = MAKELPARAM(screen.x, screen.y);
        }
        else
        {
            msg.wParam = mk;
            msg.lParam = MAKELPARAM(e.GetX(), e.GetY());
        }
        const HWND original = msg.hwnd;
        if (InputBackend::OfferMessage(msg))
            return Event_Processed;
        if (msg.hwnd != original)
        {
            // The wheel went to the window under the mouse: that window's wx handling gets
            // it, in its own client coordinates.
            if (wxWindow* target = WxOf(msg.hwnd))
            {
                wxMouseEvent copy(e);
                copy.SetEventObject(target);
                copy.SetId(target->GetId());
                const wxPoint client =
                    target->ScreenToClient(window->ClientToScreen(e.GetPosition()));
                copy.SetPosition(client);
                g_redelivering = true;
                target->GetEventHandler()->ProcessEvent(copy);
                g_redelivering = false;
                return Event_Processed;
            }
        }
        return Event_Skip;
    }

    int FilterKey(wxKeyEvent& e, MSG& msg)
    {
        const wxEventType type = e.GetEventType();
        const bool alt = e.AltDown();
        if (type == wxEVT_CHAR)
        {
            int ch = int(e.GetUnicodeKey());
            if (ch == WXK_NONE)
            {
                const int code = e.GetKeyCode();
                ch = code < 0x80 ? code : 0;
            }
            if (ch == 0)
                return Event_Skip;
            msg.message = alt ? WM_SYSCHAR : WM_CHAR;
            msg.wParam = WPARAM(ch);
            msg.lParam = MAKELPARAM(1, (alt ? KF_ALTDOWN : 0));
        }
        else if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP)
        {
            const int vk = VirtualKeyOf(e.GetKeyCode());
            if (vk == 0)
                return Event_Skip;
            const bool down = type == wxEVT_KEY_DOWN;
            const bool wasDown = (KeysSeen()[vk] & 0x8000) != 0;
            NoteKey(vk, down);
            // Alt itself and keys pressed with it are system keys; F10 too.
            const bool sys = alt || vk == VK_MENU || vk == 0x79;
            msg.message =
                down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
            msg.wParam = WPARAM(vk);
            WORD flags = WORD(e.GetRawKeyFlags() & 0xFF);
            if (alt)
                flags |= KF_ALTDOWN;
            if (!down)
                flags |= KF_UP | KF_REPEAT;
            else if (wasDown)
                flags |= KF_REPEAT;
            msg.lParam = MAKELPARAM(1, flags);
        }
        else
            return Event_Skip;
        return InputBackend::OfferMessage(msg) ? Event_Processed : Event_Skip;
    }
};

bool WxInput::Install()
{
    if (wxTheApp == nullptr || !wxIsMainThread())
        return false;
    auto input = std::make_shared<WxInput>();
    input->m_filter = std::make_unique<Filter>();
    InputBackend::Install(input);
    return true;
}

void WxInput::Uninstall()
{
    InputBackend::Install(nullptr);
}

WxInput::WxInput() = default;

WxInput::~WxInput() = default;

short WxInput::KeyState(int vk)
{
    vk &= 0xFF;
    const wxMouseState mouse = wxGetMouseState();
    short down = 0;
    switch (vk)
    {
    case VK_LBUTTON:
        down = mouse.LeftIsDown();
        break;
    case VK_RBUTTON:
        down = mouse.RightIsDown();
        break;
    case VK_MBUTTON:
        down = mouse.MiddleIsDown();
        break;
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
        down = mouse.ShiftDown();
        break;
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
        down = mouse.ControlDown();
        break;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
        down = mouse.AltDown();
        break;
    default:
    {
        const auto it = KeysSeen().find(vk);
        return it != KeysSeen().end() ? it->second : short(0);
    }
    }
    const short seen = KeysSeen().count(vk) ? KeysSeen()[vk] : short(0);
    return short((seen & 1) | (down ? 0x8000 : 0));
}

POINT WxInput::CursorPos()
{
    const wxPoint p = wxGetMousePosition();
    return POINT{p.x, p.y};
}

void WxInput::SetCursorPos(POINT pt)
{
    if (wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr)
    {
        const wxPoint client = top->ScreenToClient(wxPoint(pt.x, pt.y));
        top->WarpPointer(client.x, client.y);
    }
}

void WxInput::Capture(HWND hWnd)
{
    wxWindow* target = hWnd != nullptr ? WxOf(hWnd) : nullptr;
    if (g_captured == target)
        return;
    if (g_captured != nullptr && g_captured->HasCapture())
        g_captured->ReleaseMouse();
    g_captured = nullptr;
    if (target != nullptr)
    {
        target->CaptureMouse();
        g_captured = target;
    }
}

void WxInput::Focus(HWND hWnd)
{
    if (wxWindow* target = WxOf(hWnd))
        target->SetFocus();
}

HWND WxInput::FocusWindow()
{
    CWnd* wnd = LinkedWnd(wxWindow::FindFocus());
    return wnd != nullptr ? wnd->GetSafeHwnd() : nullptr;
}

HWND WxInput::WindowAt(POINT screen)
{
    CWnd* wnd = LinkedWnd(wxFindWindowAtPoint(wxPoint(screen.x, screen.y)));
    return wnd != nullptr ? wnd->GetSafeHwnd() : nullptr;
}

bool WxInput::ClientOrigin(HWND hWnd, POINT& origin)
{
    wxWindow* window = WxOf(hWnd);
    if (window == nullptr)
        return false;
    const wxPoint p = window->ClientToScreen(wxPoint(0, 0));
    origin = POINT{p.x, p.y};
    return true;
}

HWND WxInput::Parent(HWND hWnd)
{
    wxWindow* window = WxOf(hWnd);
    CWnd* parent = window != nullptr ? LinkedWnd(window->GetParent()) : nullptr;
    return parent != nullptr ? parent->GetSafeHwnd() : nullptr;
}
} // namespace zr
