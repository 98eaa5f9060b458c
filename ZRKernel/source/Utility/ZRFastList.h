// ZRFastList, an intrusive doubly linked list of entities that chains them by their own links.
#pragma once

#include "ZREntity.h"

// The list keeps its first and last entity and the count; each entity carries its own next and
// previous links (ZRFastListItem), so an entity is in at most one such list, and its links are
// free while it is in none. The list owns nothing: whoever fills it deletes the entities.
class ZRFastList
{
public:
    ZRFastList() = default;
    ZRFastList(const ZRFastList&) = delete;
    ZRFastList& operator=(const ZRFastList&) = delete;

    ZREntity* Head() const { return m_pHead; }
    ZREntity* Tail() const { return m_pTail; }
    int Count() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    // Whether the entity is an element of this list.
    bool Contains(const ZREntity* item) const
    {
        for (ZREntity* e = m_pHead; e; e = e->next)
            if (e == item)
                return true;
        return false;
    }

    void AddHead(ZREntity* item)
    {
        item->prev = nullptr;
        item->next = m_pHead;
        if (m_pHead)
            m_pHead->prev = item;
        else
            m_pTail = item;
        m_pHead = item;
        ++m_nCount;
    }

    void AddTail(ZREntity* item)
    {
        item->next = nullptr;
        item->prev = m_pTail;
        if (m_pTail)
            m_pTail->next = item;
        else
            m_pHead = item;
        m_pTail = item;
        ++m_nCount;
    }

    // Unlinks an element of this list; its links are cleared.
    void Remove(ZREntity* item)
    {
        if (item->prev)
            item->prev->next = item->next;
        else
            m_pHead = item->next;
        if (item->next)
            item->next->prev = item->prev;
        else
            m_pTail = item->prev;
        item->next = nullptr;
        item->prev = nullptr;
        --m_nCount;
    }

    // Unlinks and answers the first element; null for an empty list.
    ZREntity* RemoveHead()
    {
        ZREntity* item = m_pHead;
        if (item)
            Remove(item);
        return item;
    }

private:
    ZREntity* m_pHead = nullptr;
    ZREntity* m_pTail = nullptr;
    int m_nCount = 0;
};
