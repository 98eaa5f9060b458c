// The framework's growable array of values, indexed from 0.
#pragma once

#include "CException.h"

#include <utility>
#include <vector>

// ARG_TYPE is the type in which elements are passed to Add, SetAt and InsertAt. An index
// outside the array throws CInvalidArgException.
template <class TYPE, class ARG_TYPE = const TYPE&> class CArray
{
public:
    CArray() = default;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }
    void SetSize(int size) { m_items.resize(size < 0 ? 0 : static_cast<size_t>(size)); }
    void RemoveAll() { m_items.clear(); }

    const TYPE& GetAt(int i) const { return m_items[Check(i)]; }
    TYPE& ElementAt(int i) { return m_items[Check(i)]; }
    void SetAt(int i, ARG_TYPE item) { m_items[Check(i)] = TYPE(item); }
    const TYPE& operator[](int i) const { return GetAt(i); }
    TYPE& operator[](int i) { return ElementAt(i); }
    TYPE* GetData() { return m_items.data(); }
    const TYPE* GetData() const { return m_items.data(); }

    int Add(ARG_TYPE item)
    {
        m_items.push_back(TYPE(item));
        return GetSize() - 1;
    }
    int Append(const CArray& other)
    {
        int first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CArray& other) { m_items = other.m_items; }
    // Inserts count copies before i; i at or beyond the size appends (growing the array).
    void InsertAt(int i, ARG_TYPE item, int count = 1)
    {
        if (i < 0)
            throw CInvalidArgException();
        if (static_cast<size_t>(i) > m_items.size())
            m_items.resize(static_cast<size_t>(i));
        m_items.insert(m_items.begin() + i, static_cast<size_t>(count), TYPE(item));
    }
    void RemoveAt(int i, int count = 1)
    {
        if (i < 0 || count < 0 || i + count > GetSize())
            throw CInvalidArgException();
        m_items.erase(m_items.begin() + i, m_items.begin() + i + count);
    }

private:
    size_t Check(int i) const
    {
        if (i < 0 || static_cast<size_t>(i) >= m_items.size())
            throw CInvalidArgException();
        return static_cast<size_t>(i);
    }

    std::vector<TYPE> m_items;
};
