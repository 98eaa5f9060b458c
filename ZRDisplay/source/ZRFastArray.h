// A growable array of plain values with a fixed growth step, for the node build buffers and
// the edge lists of the display nodes.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

// Appending to a full array allocates capacity plus growth and copies, so pointers into the
// array are invalid after any Add. Elements must be trivially copyable.
template <class T> class ZRFastArray
{
    static_assert(std::is_trivially_copyable_v<T>, "ZRFastArray holds plain values");

public:
    ZRFastArray(unsigned capacity, unsigned growth) : m_nGrowth(growth ? growth : 1)
    {
        Reserve(capacity);
    }
    ~ZRFastArray() { std::free(m_pData); }
    ZRFastArray(const ZRFastArray& other) : m_nGrowth(other.m_nGrowth)
    {
        Reserve(other.m_nCapacity);
        if (other.m_nCount)
            std::memcpy(m_pData, other.m_pData, sizeof(T) * other.m_nCount);
        m_nCount = other.m_nCount;
    }
    ZRFastArray& operator=(const ZRFastArray& other)
    {
        if (this != &other)
        {
            m_nCount = 0;
            if (m_nCapacity < other.m_nCount)
                Reserve(other.m_nCount);
            if (other.m_nCount)
                std::memcpy(m_pData, other.m_pData, sizeof(T) * other.m_nCount);
            m_nCount = other.m_nCount;
            m_nGrowth = other.m_nGrowth;
        }
        return *this;
    }

    // Answers the number of elements after the addition.
    unsigned Add(const T& value)
    {
        if (m_nCount == m_nCapacity)
            Reserve(m_nCapacity + m_nGrowth);
        m_pData[m_nCount] = value;
        return ++m_nCount;
    }
    // Count 0; the storage stays.
    void Empty() { m_nCount = 0; }
    // Count and capacity 0; the storage is freed.
    void Free()
    {
        std::free(m_pData);
        m_pData = nullptr;
        m_nCount = m_nCapacity = 0;
    }
    // A new array of exactly Count() elements (null when empty), owned by the caller
    // (delete[]).
    T* CopyExact() const
    {
        if (!m_nCount)
            return nullptr;
        T* out = new T[m_nCount];
        std::memcpy(static_cast<void*>(out), m_pData, sizeof(T) * m_nCount);
        return out;
    }

    unsigned Count() const { return m_nCount; }
    unsigned Capacity() const { return m_nCapacity; }
    T* Data() { return m_pData; }
    const T* Data() const { return m_pData; }
    // No range check: i < Count() is the caller's duty.
    T& operator[](unsigned i) { return m_pData[i]; }
    const T& operator[](unsigned i) const { return m_pData[i]; }

private:
    void Reserve(unsigned capacity)
    {
        if (capacity <= m_nCapacity)
            return;
        void* grown = std::realloc(m_pData, sizeof(T) * capacity);
        if (!grown)
            throw std::bad_alloc();
        m_pData = static_cast<T*>(grown);
        m_nCapacity = capacity;
    }

    T* m_pData = nullptr;
    unsigned m_nCount = 0;
    unsigned m_nCapacity = 0;
    unsigned m_nGrowth;
};
