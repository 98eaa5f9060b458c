// The handle table: slots with generations, reused through a free list.
#include "WindowTable.h"

namespace zr
{
namespace
{
// A handle holds the slot number plus one in its low 32 bits (so no handle is null) and the
// slot's generation in its high 32 bits.
HWND MakeHandle(uint32_t index, uint32_t generation)
{
    return reinterpret_cast<HWND>(uintptr_t((uint64_t(generation) << 32) | (uint64_t(index) + 1)));
}

bool SplitHandle(HWND hWnd, uint32_t& index, uint32_t& generation)
{
    const uint64_t value = uint64_t(reinterpret_cast<uintptr_t>(hWnd));
    if ((value & 0xFFFFFFFFu) == 0)
        return false;
    index = uint32_t(value & 0xFFFFFFFFu) - 1;
    generation = uint32_t(value >> 32);
    return true;
}
} // namespace

WindowTable& WindowTable::Instance()
{
    // Never destroyed: threads that end during process exit still retire their windows here.
    static WindowTable* table = new WindowTable;
    return *table;
}

HWND WindowTable::Add(CWnd* wnd, std::shared_ptr<MessageQueue> owner)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    uint32_t index;
    if (!m_free.empty())
    {
        index = m_free.back();
        m_free.pop_back();
    }
    else
    {
        index = uint32_t(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& slot = m_slots[index];
    // Generation 0 is never handed out, so that a zero high half never names a window.
    if (++slot.generation == 0)
        slot.generation = 1;
    slot.wnd = wnd;
    slot.owner = std::move(owner);
    slot.destroying = false;
    return MakeHandle(index, slot.generation);
}

const WindowTable::Slot* WindowTable::FindLocked(HWND hWnd) const
{
    uint32_t index, generation;
    if (!SplitHandle(hWnd, index, generation) || index >= m_slots.size())
        return nullptr;
    const Slot& slot = m_slots[index];
    if (slot.wnd == nullptr || slot.generation != generation)
        return nullptr;
    return &slot;
}

bool WindowTable::Find(HWND hWnd, CWnd** wnd, std::shared_ptr<MessageQueue>* owner) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Slot* slot = FindLocked(hWnd);
    if (slot == nullptr)
        return false;
    if (wnd != nullptr)
        *wnd = slot->wnd;
    if (owner != nullptr)
        *owner = slot->owner;
    return true;
}

CWnd* WindowTable::Window(HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Slot* slot = FindLocked(hWnd);
    return slot != nullptr ? slot->wnd : nullptr;
}

bool WindowTable::BeginDestroy(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Slot* slot = const_cast<Slot*>(FindLocked(hWnd));
    if (slot == nullptr || slot->destroying)
        return false;
    slot->destroying = true;
    return true;
}

void WindowTable::ReleaseLocked(uint32_t index)
{
    Slot& slot = m_slots[index];
    slot.wnd = nullptr;
    slot.owner.reset();
    slot.destroying = false;
    m_free.push_back(index);
}

bool WindowTable::Remove(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (FindLocked(hWnd) == nullptr)
        return false;
    uint32_t index = 0, generation = 0;
    SplitHandle(hWnd, index, generation);
    ReleaseLocked(index);
    return true;
}

std::vector<HWND> WindowTable::RemoveAll(const MessageQueue* owner)
{
    std::vector<HWND> removed;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (uint32_t index = 0; index < m_slots.size(); ++index)
    {
        if (m_slots[index].wnd != nullptr && m_slots[index].owner.get() == owner)
        {
            removed.push_back(MakeHandle(index, m_slots[index].generation));
            ReleaseLocked(index);
        }
    }
    return removed;
}
} // namespace zr
