// ZRProgressInput: the cancel check of progress steps through the thread's message queue.
#include "ZRProgressInput.h"

#include "InputApi.h"
#include "MsgApi.h"

namespace
{
constexpr UINT kKeyFirst = 0x0100;    // WM_KEYDOWN
constexpr UINT kKeyLast = 0x0109;     // WM_UNICHAR
constexpr UINT kButtonFirst = 0x0201; // WM_LBUTTONDOWN
constexpr UINT kButtonLast = 0x020D;  // WM_XBUTTONDBLCLK

thread_local zr::ProgressInputMode g_checking = zr::ProgressInputMode::None;

// Marks the check for the input filter while it runs.
class Checking
{
public:
    explicit Checking(zr::ProgressInputMode mode) : m_before(g_checking) { g_checking = mode; }
    ~Checking() { g_checking = m_before; }
    Checking(const Checking&) = delete;
    Checking& operator=(const Checking&) = delete;

private:
    zr::ProgressInputMode m_before;
};

bool IsEscape(const MSG& msg)
{
    return (msg.message == WM_KEYDOWN || msg.message == WM_CHAR) && msg.wParam == VK_ESCAPE;
}
} // namespace

namespace zr
{
bool PeekProgressCancel(ProgressInputMode mode)
{
    if (mode == ProgressInputMode::None)
        return false;
    InstallProgressInputFilter();
    const Checking checking(mode);
    MSG msg{};
    if (mode == ProgressInputMode::AnyInput)
    {
        return ::PeekMessage(&msg, nullptr, kKeyFirst, kKeyLast, PM_NOREMOVE) ||
               ::PeekMessage(&msg, nullptr, kButtonFirst, kButtonLast, PM_NOREMOVE);
    }
    while (::PeekMessage(&msg, nullptr, kKeyFirst, kKeyLast, PM_REMOVE))
    {
        if (IsEscape(msg))
            return true;
    }
    return false;
}

ProgressInputMode CurrentProgressInputCheck()
{
    return g_checking;
}
} // namespace zr
