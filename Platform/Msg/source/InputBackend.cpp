// The input backends: the installed one and the scripted one of tests.
#include "InputBackend.h"

#include <algorithm>

namespace zr
{
namespace
{
std::shared_ptr<InputBackend>& Slot()
{
    static std::shared_ptr<InputBackend> backend = std::make_shared<ScriptedInput>();
    return backend;
}

InputBackend::MessageHook& Hook()
{
    static InputBackend::MessageHook hook;
    return hook;
}
} // namespace

InputBackend::~InputBackend() = default;

void InputBackend::SetMessageHook(MessageHook hook)
{
    Hook() = std::move(hook);
}

bool InputBackend::OfferMessage(MSG& msg)
{
    // A copy: the hook may replace itself while it runs.
    const MessageHook hook = Hook();
    return hook ? hook(msg) : false;
}

InputBackend& InputBackend::Current()
{
    return *Slot();
}

InputBackend& InputBackend::Install(std::shared_ptr<InputBackend> backend)
{
    Slot() = backend ? std::move(backend) : std::make_shared<ScriptedInput>();
    return *Slot();
}

void ScriptedInput::SetKeyDown(int vk, bool down)
{
    short& state = m_keys[vk & 0xFF];
    if (down)
        state = short(((state & 1) ^ 1) | 0x8000);
    else
        state = short(state & 1);
}

void ScriptedInput::Place(HWND hWnd, const RECT& screen, HWND parent)
{
    Forget(hWnd);
    m_windows.push_back(Placement{hWnd, screen, parent});
}

void ScriptedInput::Forget(HWND hWnd)
{
    std::erase_if(m_windows, [hWnd](const Placement& p) { return p.hwnd == hWnd; });
}

short ScriptedInput::KeyState(int vk)
{
    const auto it = m_keys.find(vk & 0xFF);
    return it != m_keys.end() ? it->second : short(0);
}

POINT ScriptedInput::CursorPos()
{
    return m_cursor;
}

void ScriptedInput::SetCursorPos(POINT pt)
{
    m_cursor = pt;
}

void ScriptedInput::Capture(HWND hWnd)
{
    m_capture = hWnd;
}

void ScriptedInput::Focus(HWND hWnd)
{
    m_focus = hWnd;
}

HWND ScriptedInput::FocusWindow()
{
    return m_focus;
}

HWND ScriptedInput::WindowAt(POINT screen)
{
    // A child lies over its parent: among the windows that hold the point, the deepest wins,
    // and of equally deep ones the last placed.
    HWND best = nullptr;
    int bestDepth = -1;
    for (const Placement& p : m_windows)
    {
        if (screen.x < p.rect.left || screen.x >= p.rect.right || screen.y < p.rect.top ||
            screen.y >= p.rect.bottom)
            continue;
        int depth = 0;
        for (HWND up = p.parent; up != nullptr && depth < 64; up = Parent(up))
            ++depth;
        if (depth >= bestDepth)
        {
            best = p.hwnd;
            bestDepth = depth;
        }
    }
    return best;
}

bool ScriptedInput::ClientOrigin(HWND hWnd, POINT& origin)
{
    for (const Placement& p : m_windows)
    {
        if (p.hwnd == hWnd)
        {
            origin = POINT{p.rect.left, p.rect.top};
            return true;
        }
    }
    return false;
}

HWND ScriptedInput::Parent(HWND hWnd)
{
    for (const Placement& p : m_windows)
    {
        if (p.hwnd == hWnd)
            return p.parent;
    }
    return nullptr;
}
} // namespace zr
