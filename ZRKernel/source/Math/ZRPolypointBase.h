// The growable point array behind every polyline and polygon.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

// Capacity and count are 16-bit. The array grows by a fixed 100 points when Add or InsertAt
// find it full; growing allocates a new array, so references and pointers into it are invalid
// after any call that may grow. It never shrinks except through RemoveAll.
template <class T> class ZRKERNEL_API ZRPolypointBase
{
public:
    // Count 0, capacity n (no array when n is 0).
    explicit ZRPolypointBase(unsigned short n = 0);
    // Capacity n, count n, the n points copied.
    ZRPolypointBase(unsigned short n, const T* pts);
    ZRPolypointBase(const ZRPolypointBase& p);
    virtual ~ZRPolypointBase();
    // Grows to the source's capacity if needed (never shrinks), copies the points and then
    // reports the source's capacity as its own.
    ZRPolypointBase& operator=(const ZRPolypointBase& p);

    unsigned short QueryNmax() const { return m_nmax; }
    unsigned short QueryNoPnts() const { return m_count; }
    // No range check: i < count is the caller's duty.
    T& operator[](unsigned short i) { return m_points[i]; }
    const T& operator[](unsigned short i) const { return m_points[i]; }
    T& GetAt(unsigned short i) { return m_points[i]; }
    const T& GetAt(unsigned short i) const { return m_points[i]; }
    // Point i mod count; count must not be 0.
    T& CircularGetAt(unsigned short i) { return m_points[i % m_count]; }
    const T& CircularGetAt(unsigned short i) const { return m_points[i % m_count]; }
    T* GetData() { return m_points; }
    const T* GetData() const { return m_points; }

    // Grows to exactly n when n exceeds the capacity.
    void SetNmax(unsigned short n);
    // Grows to n if needed, then count = n.
    void SetNoPnts(unsigned short n);
    // Appends p, growing by 100 when full; a sequence of 65535 points takes no more.
    void Add(const T& p);
    // For 0 <= i < count only: shifts the points from i up by one and stores p at i.
    void InsertAt(short i, const T& p);
    // For 0 <= i < count only.
    void RemoveAt(short i);
    // Frees the array; capacity and count 0.
    void RemoveAll();
    // Count 0; the array and the capacity stay.
    void Empty() { m_count = 0; }
    void Reverse();
    // Equal counts and pairwise equal points (each coordinate within 1e-11).
    bool operator==(const ZRPolypointBase& p) const;
    bool operator!=(const ZRPolypointBase& p) const { return !(*this == p); }

protected:
    // Capacity and count 0 and no array, without freeing anything (fresh objects only).
    void Init();

    unsigned short m_nmax;
    unsigned short m_count;
    T* m_points;

private:
    // Makes room for one more point; false when the 16-bit limit is reached.
    bool GrowForOne();
};

extern template class ZRPolypointBase<ZRPoint2D>;
extern template class ZRPolypointBase<ZRPoint3D>;
