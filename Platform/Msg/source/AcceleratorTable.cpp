// Accelerator tables kept by handle, and the translation of key messages into commands.
#include "AcceleratorTable.h"

#include "InputApi.h"
#include "MsgApi.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace
{
struct AcceleratorTables
{
    std::mutex lock;
    std::map<HACCEL, std::vector<ACCEL>> tables;
    uintptr_t next = 1;
};

AcceleratorTables& Tables()
{
    static AcceleratorTables tables;
    return tables;
}

bool KeyIsDown(int vk)
{
    return GetKeyState(vk) < 0;
}

bool AcceleratorMatches(const ACCEL& entry, const MSG& msg)
{
    const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const bool character = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    if (entry.fVirt & FVIRTKEY)
    {
        if (!keyDown || entry.key != WORD(msg.wParam & 0xFFFF))
            return false;
        return ((entry.fVirt & FSHIFT) != 0) == KeyIsDown(VK_SHIFT) &&
               ((entry.fVirt & FCONTROL) != 0) == KeyIsDown(VK_CONTROL) &&
               ((entry.fVirt & FALT) != 0) == KeyIsDown(VK_MENU);
    }
    if (!character || entry.key != WORD(msg.wParam & 0xFFFF))
        return false;
    // A character typed with Alt comes as WM_SYSCHAR.
    return ((entry.fVirt & FALT) != 0) == (msg.message == WM_SYSCHAR);
}
} // namespace

HACCEL CreateAcceleratorTable(const ACCEL* paccel, int cAccel)
{
    if (paccel == nullptr || cAccel <= 0)
        return nullptr;
    AcceleratorTables& all = Tables();
    std::lock_guard<std::mutex> guard(all.lock);
    const auto handle = reinterpret_cast<HACCEL>(all.next++);
    all.tables[handle].assign(paccel, paccel + cAccel);
    return handle;
}

BOOL DestroyAcceleratorTable(HACCEL hAccel)
{
    AcceleratorTables& all = Tables();
    std::lock_guard<std::mutex> guard(all.lock);
    return all.tables.erase(hAccel) != 0 ? TRUE : FALSE;
}

int CopyAcceleratorTable(HACCEL hAccelSrc, ACCEL* lpAccelDst, int cAccelEntries)
{
    AcceleratorTables& all = Tables();
    std::lock_guard<std::mutex> guard(all.lock);
    const auto found = all.tables.find(hAccelSrc);
    if (found == all.tables.end())
        return 0;
    const std::vector<ACCEL>& entries = found->second;
    if (lpAccelDst == nullptr)
        return int(entries.size());
    const int count = std::min(cAccelEntries, int(entries.size()));
    for (int i = 0; i < count; ++i)
        lpAccelDst[i] = entries[std::size_t(i)];
    return std::max(count, 0);
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, const MSG* lpMsg)
{
    if (hWnd == nullptr || lpMsg == nullptr)
        return 0;
    WORD command = 0;
    {
        AcceleratorTables& all = Tables();
        std::lock_guard<std::mutex> guard(all.lock);
        const auto found = all.tables.find(hAccTable);
        if (found == all.tables.end())
            return 0;
        bool matched = false;
        for (const ACCEL& entry : found->second)
            if (AcceleratorMatches(entry, *lpMsg))
            {
                command = entry.cmd;
                matched = true;
                break;
            }
        if (!matched)
            return 0;
    }
    // The table's lock is let go first: the command may change tables.
    SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return 1;
}
