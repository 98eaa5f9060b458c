// The multi-element polyline: copies, owner links, element access and the archive form.
#include "ZRMPolyline.h"

#include "CException.h"
#include "MPolylineInternal.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <atomic>
#include <string>
#include <utility>

ZRMPolyline::ZRMPolyline() : m_StartPoint(), m_bClosed(false), m_bAltArc(true) {}

ZRMPolyline::ZRMPolyline(const ZRMPolyline& source)
    : m_vElements(source.m_vElements), m_StartPoint(source.m_StartPoint),
      m_bClosed(source.m_bClosed), m_bAltArc(source.m_bAltArc)
{
    InitElements();
}

ZRMPolyline::ZRMPolyline(ZRMPolyline&& source) noexcept
    : m_vElements(std::move(source.m_vElements)), m_StartPoint(source.m_StartPoint),
      m_bClosed(source.m_bClosed), m_bAltArc(source.m_bAltArc)
{
    InitElements();
    source.m_vElements.clear();
}

ZRMPolyline::~ZRMPolyline() = default;

ZRMPolyline& ZRMPolyline::operator=(const ZRMPolyline& source)
{
    Init(source);
    return *this;
}

ZRMPolyline& ZRMPolyline::operator=(ZRMPolyline&& source) noexcept
{
    if (this == &source)
        return *this;
    m_vElements = std::move(source.m_vElements);
    source.m_vElements.clear();
    m_StartPoint = source.m_StartPoint;
    m_bClosed = source.m_bClosed;
    m_bAltArc = source.m_bAltArc;
    InitElements();
    return *this;
}

void ZRMPolyline::Init(const ZRMPolyline& source)
{
    if (this == &source)
        return;
    m_vElements = source.m_vElements;
    m_StartPoint = source.m_StartPoint;
    m_bClosed = source.m_bClosed;
    m_bAltArc = source.m_bAltArc;
    InitElements();
}

namespace
{
std::atomic<uint64_t> g_ownerLinks{0};
std::atomic<uint64_t> g_elementCopies{0};

// A plain load and store rather than an atomic addition: the counters sit on the path of
// every added knot, where a locked addition cost more than the rest of the append.
void AddToCounter(std::atomic<uint64_t>& counter, uint64_t n)
{
    counter.store(counter.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
}
} // namespace

uint64_t zr::mpl::OwnerLinksSet()
{
    return g_ownerLinks.load(std::memory_order_relaxed);
}

void zr::mpl::CountOwnerLinks(uint64_t n)
{
    AddToCounter(g_ownerLinks, n);
}

uint64_t zr::mpl::ElementCopies()
{
    return g_elementCopies.load(std::memory_order_relaxed);
}

void zr::mpl::CountElementCopies(uint64_t n)
{
    AddToCounter(g_elementCopies, n);
}

void ZRMPolyline::InitElements()
{
    for (ZRMPolylineElement& e : m_vElements)
        e.m_pPolyline = this;
    zr::mpl::CountOwnerLinks(m_vElements.size());
}

bool ZRMPolyline::SetType(int index, EPolylineType type)
{
    if (unsigned(index) >= m_vElements.size())
        return false;
    m_vElements[size_t(index)].SetType(type);
    return true;
}

bool ZRMPolyline::SetNSeg(int index, int n)
{
    if (unsigned(index) >= m_vElements.size())
        return false;
    m_vElements[size_t(index)].SetNSeg(n);
    return true;
}

bool ZRMPolyline::SetKnot(int index, ZRPoint3D knot)
{
    if (unsigned(index) >= m_vElements.size())
        return false;
    m_vElements[size_t(index)].SetKnot(knot);
    return true;
}

bool ZRMPolyline::SetBulge(int index, double bulge)
{
    if (unsigned(index) >= m_vElements.size())
        return false;
    m_vElements[size_t(index)].SetBulge(bulge);
    return true;
}

bool ZRMPolyline::SetStiff(int index, double stiff)
{
    return SetBulge(index, stiff);
}

bool ZRMPolyline::SetExtraPar(int index, int value)
{
    if (unsigned(index) >= m_vElements.size())
        return false;
    m_vElements[size_t(index)].SetExtraPar(value);
    return true;
}

bool ZRMPolyline::SetElementData(int index, ZRMPolylineElementData* data)
{
    if (unsigned(index) >= m_vElements.size())
        return false;
    m_vElements[size_t(index)].SetElementData(data);
    return true;
}

ZRPoint3D ZRMPolyline::GetTangent(int index) const
{
    return GetElement(index).TangentIn(this, index);
}

ZRPoint3D ZRMPolyline::GetPrevTangent(int index) const
{
    return GetElement(index).PrevTangentIn(this, index);
}

namespace
{
constexpr int ArchiveVersion = 1;
// Type, segment count, knot, bulge and extra parameter.
constexpr unsigned ElementBytes = 4 + 4 + 3 * 8 + 8 + 4;

void WritePoint(ZRIOStream& stream, const ZRPoint3D& p)
{
    stream << p.x << p.y << p.z;
}

void ReadPoint(ZRIOStream& stream, ZRPoint3D& p)
{
    stream >> p.x >> p.y >> p.z;
}
} // namespace

ZRIOStream& operator<<(ZRIOStream& stream, const ZRMPolyline& polyline)
{
    stream << ArchiveVersion;
    WritePoint(stream, polyline.GetStartPoint());
    stream << polyline.IsClosed() << polyline.m_bAltArc;
    stream.WriteCount((unsigned long)polyline.GetNumKnots());
    for (int i = 0; i < polyline.GetNumKnots(); ++i)
    {
        const ZRMPolylineElement& e = polyline.GetElement(i);
        stream << int(e.GetType()) << e.GetNSeg();
        WritePoint(stream, e.GetKnot());
        stream << e.GetBulge() << e.GetExtraPar();
    }
    return stream;
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRMPolyline& polyline)
{
    // Without a stream nothing is read and the polyline stays as it is.
    if (!stream.GetStream())
        return stream;
    int version = 0;
    stream >> version;
    if (version != ArchiveVersion)
        throw CArchiveException(
            CArchiveException::badSchema,
            stream.GetArchive() ? std::string(stream.GetArchive()->GetFileName()) : std::string());
    // Read into a fresh polyline so that a damaged record leaves the target untouched.
    ZRMPolyline read;
    ZRPoint3D start;
    ReadPoint(stream, start);
    read.SetStartPoint(start);
    bool closed = false;
    stream >> closed >> read.m_bAltArc;
    read.SetClosed(closed);
    const unsigned long count = stream.ReadCount(ElementBytes);
    read.m_vElements.reserve(count);
    for (unsigned long i = 0; i < count; ++i)
    {
        ZRMPolylineElement e(&read);
        int type = 0;
        int nseg = 0;
        ZRPoint3D knot;
        double bulge = 0.0;
        int extra = 0;
        stream >> type >> nseg;
        ReadPoint(stream, knot);
        stream >> bulge >> extra;
        e.SetType(EPolylineType(type));
        e.SetNSeg(nseg);
        e.SetKnot(knot);
        e.SetBulge(bulge);
        e.SetExtraPar(extra);
        read.m_vElements.push_back(std::move(e));
    }
    polyline = std::move(read);
    return stream;
}
