// The growable point array behind every polyline and polygon.
#include "ZRPolypointBase.h"

#include <algorithm>

namespace
{
constexpr unsigned int GrowStep = 100;
constexpr unsigned int MaxPoints = 0xFFFF;
} // namespace

template <class T> ZRPolypointBase<T>::ZRPolypointBase(unsigned short n)
{
    Init();
    SetNmax(n);
}

template <class T> ZRPolypointBase<T>::ZRPolypointBase(unsigned short n, const T* pts)
{
    Init();
    SetNmax(n);
    if (n)
        std::copy(pts, pts + n, m_points);
    m_count = n;
}

template <class T> ZRPolypointBase<T>::ZRPolypointBase(const ZRPolypointBase& p)
{
    Init();
    SetNmax(p.m_nmax);
    std::copy(p.m_points, p.m_points + p.m_count, m_points);
    m_count = p.m_count;
}

template <class T> ZRPolypointBase<T>::~ZRPolypointBase()
{
    delete[] m_points;
}

template <class T> ZRPolypointBase<T>& ZRPolypointBase<T>::operator=(const ZRPolypointBase& p)
{
    if (this == &p)
        return *this;
    SetNmax(p.m_nmax);
    std::copy(p.m_points, p.m_points + p.m_count, m_points);
    m_count = p.m_count;
    // The array may be larger than this; it always holds at least the reported capacity.
    m_nmax = p.m_nmax;
    return *this;
}

template <class T> void ZRPolypointBase<T>::SetNmax(unsigned short n)
{
    if (n <= m_nmax)
        return;
    T* points = new T[n](); // new points are zero points
    if (m_count)
        std::copy(m_points, m_points + m_count, points);
    delete[] m_points;
    m_points = points;
    m_nmax = n;
}

template <class T> void ZRPolypointBase<T>::SetNoPnts(unsigned short n)
{
    SetNmax(n);
    m_count = n;
}

template <class T> bool ZRPolypointBase<T>::GrowForOne()
{
    if (m_count < m_nmax)
        return true;
    if (m_count >= MaxPoints)
        return false;
    // The fixed step, stopped at the 16-bit limit instead of wrapping around.
    SetNmax(static_cast<unsigned short>(std::min(MaxPoints, m_nmax + GrowStep)));
    return true;
}

template <class T> void ZRPolypointBase<T>::Add(const T& p)
{
    // p may refer into the array that growing replaces, so its value is taken first.
    const T value = p;
    if (!GrowForOne())
        return;
    m_points[m_count++] = value;
}

template <class T> void ZRPolypointBase<T>::InsertAt(short i, const T& p)
{
    if (i < 0 || i >= m_count)
        return;
    const T value = p;
    if (!GrowForOne())
        return;
    std::copy_backward(m_points + i, m_points + m_count, m_points + m_count + 1);
    m_points[i] = value;
    ++m_count;
}

template <class T> void ZRPolypointBase<T>::RemoveAt(short i)
{
    if (i < 0 || i >= m_count)
        return;
    std::copy(m_points + i + 1, m_points + m_count, m_points + i);
    --m_count;
}

template <class T> void ZRPolypointBase<T>::RemoveAll()
{
    delete[] m_points;
    Init();
}

template <class T> void ZRPolypointBase<T>::Reverse()
{
    std::reverse(m_points, m_points + m_count);
}

template <class T> bool ZRPolypointBase<T>::operator==(const ZRPolypointBase& p) const
{
    if (m_count != p.m_count)
        return false;
    for (unsigned short i = 0; i < m_count; ++i)
        if (m_points[i] != p.m_points[i])
            return false;
    return true;
}

template <class T> void ZRPolypointBase<T>::Init()
{
    m_nmax = 0;
    m_count = 0;
    m_points = nullptr;
}

template class ZRPolypointBase<ZRPoint2D>;
template class ZRPolypointBase<ZRPoint3D>;
