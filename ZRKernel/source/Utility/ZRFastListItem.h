// ZRFastListItem, the next and previous links that an element of an intrusive list carries.
#pragma once

// The list's first and last element belong to the container; the element only knows its
// neighbours. Both links are null while the element is in no list.
template <class T> class ZRFastListItem
{
public:
    ZRFastListItem() = default;
    // A copy is in no list.
    ZRFastListItem(const ZRFastListItem&) {}
    // Assignment copies both links.
    ZRFastListItem& operator=(const ZRFastListItem& other)
    {
        next = other.next;
        prev = other.prev;
        return *this;
    }

    T* Next() const { return next; }
    T* Prev() const { return prev; }

    T* next = nullptr;
    T* prev = nullptr;
};
