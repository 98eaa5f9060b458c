// zr::OwnerList, the intrusive list through which a solid's elements are owned.
#pragma once

#include <cstdint>

namespace zr
{
// The owner's end of an intrusive list: first and last element and their count. The elements
// carry the links themselves (ZRFastListItem of their own type); new elements go to the end.
template <class T> class OwnerList
{
public:
    T* first = nullptr;
    T* last = nullptr;
    int32_t count = 0;

    // True when e is a member: it has a link, or it is the only element.
    bool Holds(const T* e) const { return e->next || e->prev || first == e; }

    void Append(T* e)
    {
        e->next = nullptr;
        e->prev = last;
        if (last)
            last->next = e;
        else
            first = e;
        last = e;
        ++count;
    }

    // Unlinks e, clears both its links and decrements the count; nothing for a non-member.
    void Remove(T* e)
    {
        if (!Holds(e))
            return;
        if (e->prev)
            e->prev->next = e->next;
        else
            first = e->next;
        if (e->next)
            e->next->prev = e->prev;
        else
            last = e->prev;
        e->next = nullptr;
        e->prev = nullptr;
        --count;
    }

    void MoveToFront(T* e)
    {
        if (first == e)
            return;
        Remove(e);
        e->prev = nullptr;
        e->next = first;
        if (first)
            first->prev = e;
        else
            last = e;
        first = e;
        ++count;
    }
};
} // namespace zr
