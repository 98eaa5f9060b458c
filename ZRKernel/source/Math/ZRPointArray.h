// The growable point array that intersections append to and contours are built from.
#pragma once

#include "GMath.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

#include <cstddef>
#include <new>

// A growable array of points (T is ZRPoint2D or ZRPoint3D). It may wrap a buffer it does not
// own (the destructor leaves that buffer alone) and may have a fixed capacity (appending to a
// full array fails). Growth: the grow-by count when set, otherwise an eighth of the current
// size clamped to 4 .. 1024 points; new slots hold zero points. AddPoint also keeps the x and
// y extents of the points it added.
template <class T> class ZRPointArray
{
public:
    ZRPointArray() = default;
    // Wraps n points at buffer; with fixed, appending beyond n fails.
    ZRPointArray(T* buffer, std::ptrdiff_t n, bool fixed)
        : m_data(buffer), m_size(0), m_capacity(n), m_external(true), m_fixed(fixed)
    {
    }
    ZRPointArray(const ZRPointArray& o) { *this = o; }
    ZRPointArray& operator=(const ZRPointArray& o)
    {
        if (this == &o)
            return *this;
        RemoveAll();
        SetSize(o.m_size);
        for (std::ptrdiff_t i = 0; i < o.m_size; ++i)
            m_data[i] = o.m_data[i];
        m_growBy = o.m_growBy;
        minX = o.minX;
        minY = o.minY;
        maxX = o.maxX;
        maxY = o.maxY;
        return *this;
    }
    ~ZRPointArray()
    {
        if (!m_external)
            delete[] m_data;
    }

    std::ptrdiff_t GetSize() const { return m_size; }
    std::ptrdiff_t GetCount() const { return m_size; }
    bool IsEmpty() const { return m_size == 0; }
    T& operator[](std::ptrdiff_t i) { return m_data[i]; }
    const T& operator[](std::ptrdiff_t i) const { return m_data[i]; }
    T& GetAt(std::ptrdiff_t i) { return m_data[i]; }
    const T& GetAt(std::ptrdiff_t i) const { return m_data[i]; }
    T* GetData() { return m_data; }
    const T* GetData() const { return m_data; }
    bool IsFixed() const { return m_fixed; }
    bool IsExternal() const { return m_external; }

    // growBy <= 0 returns to the default growth.
    void SetSize(std::ptrdiff_t n, std::ptrdiff_t growBy = -1)
    {
        if (growBy >= 0)
            m_growBy = growBy;
        if (n > m_capacity)
            Reserve(n);
        for (std::ptrdiff_t i = m_size; i < n; ++i)
            m_data[i] = T();
        m_size = n;
    }
    // Appends p, growing the array; returns its index, or -1 when a fixed array is full.
    std::ptrdiff_t Add(const T& p)
    {
        if (m_size == m_capacity)
        {
            if (m_fixed)
                return -1;
            std::ptrdiff_t grow = m_growBy;
            if (grow <= 0)
            {
                grow = m_size / 8;
                grow = grow < 4 ? 4 : (grow > 1024 ? 1024 : grow);
            }
            Reserve(m_capacity + grow);
        }
        m_data[m_size] = p;
        return m_size++;
    }
    // Appends p unless the array is fixed and full or p repeats the last point within Loose
    // in x and y; widens the extents. True when p was added.
    bool AddPoint(const T& p)
    {
        if (m_fixed && m_size == m_capacity)
            return false;
        if (m_size > 0)
        {
            const T& last = m_data[m_size - 1];
            const double dx = p.x - last.x;
            const double dy = p.y - last.y;
            if (dx >= -GMath::Loose && dx <= GMath::Loose && dy >= -GMath::Loose &&
                dy <= GMath::Loose)
                return false;
        }
        if (m_size == 0)
        {
            minX = maxX = p.x;
            minY = maxY = p.y;
        }
        else
        {
            minX = p.x < minX ? p.x : minX;
            minY = p.y < minY ? p.y : minY;
            maxX = p.x > maxX ? p.x : maxX;
            maxY = p.y > maxY ? p.y : maxY;
        }
        return Add(p) >= 0;
    }
    void RemoveAt(std::ptrdiff_t i)
    {
        for (std::ptrdiff_t k = i; k + 1 < m_size; ++k)
            m_data[k] = m_data[k + 1];
        --m_size;
    }
    // Count 0; an owned buffer is freed.
    void RemoveAll()
    {
        if (!m_external)
        {
            delete[] m_data;
            m_data = nullptr;
            m_capacity = 0;
        }
        m_size = 0;
    }

    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;

private:
    void Reserve(std::ptrdiff_t n)
    {
        T* fresh = new T[n];
        for (std::ptrdiff_t i = 0; i < m_size; ++i)
            fresh[i] = m_data[i];
        if (!m_external)
            delete[] m_data;
        m_data = fresh;
        m_capacity = n;
        m_external = false;
    }

    T* m_data = nullptr;
    std::ptrdiff_t m_size = 0;
    std::ptrdiff_t m_capacity = 0;
    std::ptrdiff_t m_growBy = 0;
    bool m_external = false;
    bool m_fixed = false;
};
