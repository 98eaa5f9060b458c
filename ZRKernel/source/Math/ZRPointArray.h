// The growable point array that intersections append to and contours are built from.
#pragma once

#include "CException.h"
#include "GMath.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

#include <cstddef>
#include <new>

// A growable array of points (T is ZRPoint2D or ZRPoint3D) with the framework array's
// interface (CArray: GetAt, SetAt, ElementAt, Add, Append, InsertAt, RemoveAt, Copy,
// GetUpperBound, an index outside the array throwing CInvalidArgException) and three
// additions: it may wrap a buffer it does not own (the destructor leaves that buffer alone),
// it may have a fixed capacity (appending to a full array fails), and AddPoint keeps the x and
// y extents of the points it added. It keeps its own storage rather than deriving from the
// CArray stand-in because that one holds its elements in a vector and cannot wrap a caller's
// buffer. Growth: the grow-by count when set, otherwise an eighth of the current size clamped
// to 4 .. 1024 points; new slots hold zero points.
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
    std::ptrdiff_t GetUpperBound() const { return m_size - 1; }
    T& operator[](std::ptrdiff_t i) { return m_data[Check(i)]; }
    const T& operator[](std::ptrdiff_t i) const { return m_data[Check(i)]; }
    T& GetAt(std::ptrdiff_t i) { return m_data[Check(i)]; }
    const T& GetAt(std::ptrdiff_t i) const { return m_data[Check(i)]; }
    T& ElementAt(std::ptrdiff_t i) { return m_data[Check(i)]; }
    void SetAt(std::ptrdiff_t i, const T& p) { m_data[Check(i)] = p; }
    T* GetData() { return m_data; }
    const T* GetData() const { return m_data; }
    bool IsFixed() const { return m_fixed; }
    bool IsExternal() const { return m_external; }
    // The number of points the storage holds before it must grow (or, fixed, refuses more).
    std::ptrdiff_t GetCapacity() const { return m_capacity; }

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
    // Inserts count copies of p before i; i at or beyond the size appends, the gap filled with
    // zero points. Throws CInvalidArgException for a negative index or count, or when a fixed
    // array would have to grow.
    void InsertAt(std::ptrdiff_t i, const T& p, std::ptrdiff_t count = 1)
    {
        if (i < 0 || count < 0)
            throw CInvalidArgException();
        const std::ptrdiff_t old = i > m_size ? i : m_size;
        if (m_fixed && old + count > m_capacity)
            throw CInvalidArgException();
        const T copy = p; // p may live in this array
        SetSize(old + count);
        for (std::ptrdiff_t k = old + count - 1; k >= i + count; --k)
            m_data[k] = m_data[k - count];
        for (std::ptrdiff_t k = i; k < i + count; ++k)
            m_data[k] = copy;
    }
    // Removes count points from i; throws CInvalidArgException when they are not all there.
    void RemoveAt(std::ptrdiff_t i, std::ptrdiff_t count = 1)
    {
        if (i < 0 || count < 0 || i + count > m_size)
            throw CInvalidArgException();
        for (std::ptrdiff_t k = i; k + count < m_size; ++k)
            m_data[k] = m_data[k + count];
        m_size -= count;
    }
    // The points of other in place of this array's (the extents and the flags stay); throws
    // CInvalidArgException when a fixed array cannot hold them.
    void Copy(const ZRPointArray& other)
    {
        if (this == &other)
            return;
        if (m_fixed && other.m_size > m_capacity)
            throw CInvalidArgException();
        SetSize(other.m_size);
        for (std::ptrdiff_t i = 0; i < other.m_size; ++i)
            m_data[i] = other.m_data[i];
    }
    // Appends the points of other; returns the index of the first one. Throws
    // CInvalidArgException when a fixed array cannot hold them.
    std::ptrdiff_t Append(const ZRPointArray& other)
    {
        const std::ptrdiff_t first = m_size;
        const std::ptrdiff_t n = other.m_size;
        if (m_fixed && first + n > m_capacity)
            throw CInvalidArgException();
        SetSize(first + n);
        for (std::ptrdiff_t i = 0; i < n; ++i)
            m_data[first + i] = other.m_data[i];
        return first;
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
    std::ptrdiff_t Check(std::ptrdiff_t i) const
    {
        if (i < 0 || i >= m_size)
            throw CInvalidArgException();
        return i;
    }

    void Reserve(std::ptrdiff_t n)
    {
        if (n <= 0 || n <= m_capacity)
            return;
        T* fresh = new T[n];
        const std::ptrdiff_t keep = m_size < n ? m_size : n;
        for (std::ptrdiff_t i = 0; i < keep; ++i)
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
