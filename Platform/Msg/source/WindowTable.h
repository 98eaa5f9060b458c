// WindowTable: the process-wide table that turns window handles into window objects.
#pragma once

#include "MsgTypes.h"
#include "PlatformMsgExport.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class CWnd;

namespace zr
{
class MessageQueue;

// A handle is a slot number and that slot's generation, so a handle of a destroyed window
// never names the window that reuses its slot. The table does not own the windows; each
// entry names the queue of the thread that made the handle.
class PLATFORM_MSG_API WindowTable
{
public:
    static WindowTable& Instance();

    // A new handle for the window, owned by the given queue's thread.
    HWND Add(CWnd* wnd, std::shared_ptr<MessageQueue> owner);
    // The window and its owner's queue; false for a handle that is gone.
    bool Find(HWND hWnd, CWnd** wnd, std::shared_ptr<MessageQueue>* owner) const;
    // The window, or null for a handle that is gone.
    CWnd* Window(HWND hWnd) const;
    // Marks a window as being destroyed; false when it is gone or already being destroyed.
    bool BeginDestroy(HWND hWnd);
    // Retires the handle; false when it was gone already.
    bool Remove(HWND hWnd);
    // Retires every handle of a queue (its thread ends) and returns them.
    std::vector<HWND> RemoveAll(const MessageQueue* owner);

private:
    struct Slot
    {
        CWnd* wnd = nullptr;
        std::shared_ptr<MessageQueue> owner;
        uint32_t generation = 0;
        bool destroying = false;
    };

    const Slot* FindLocked(HWND hWnd) const;
    void ReleaseLocked(uint32_t index);

    mutable std::mutex m_mutex;
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
};
} // namespace zr
