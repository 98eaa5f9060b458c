// Polylines of the hidden-line output: construction from a placement, point chaining,
// reading segments back and the document record.
#include "ZRLineInfo.h"

#include "CException.h"
#include "ZRArchive.h"
#include "ZRBaseGeoNode.h"
#include "ZRDisplayInterface.h"
#include "ZRIOStream.h"
#include "ZRIOStreamValues.h"
#include "ZRLine2D.h"
#include "ZRTransformNode.h"

#include <cmath>

ZRLineInfo::ZRLineInfo(const ZRLineInfo* other)
{
    if (other)
        *this = *other;
}

ZRLineInfo::ZRLineInfo(ZRTransformNode* placement)
{
    if (!placement)
        return;
    const auto* geo = dynamic_cast<const ZRBaseGeoNode*>(placement->RefGeoNode());
    m_nFlags = placement->GetFlags();
    if (geo)
        m_nFlags |= geo->GetFlags();
    if (placement->IsFlag(18) && geo)
        m_Color = geo->GetLineColor();
    else if (ZRDisplayInterface::m_bUseSelfColor)
    {
        const ZRColor& c = placement->GetColor();
        const ZRColor& bg = ZRColorValues::m_Background;
        m_Color = c;
        if (std::fabs(c.r - bg.r) + std::fabs(c.g - bg.g) + std::fabs(c.b - bg.b) < 0.2f)
            m_Color = ZRColor(1.0f - c.r, 1.0f - c.g, 1.0f - c.b, 0.0f);
    }
    if (placement->IsFlag(19) && geo)
        m_fWidth = geo->GetLineWidth();
    m_nKey = placement->Key();
}

void ZRLineInfo::AddPoint(const ZRPoint2D& point, bool draw)
{
    if (!m_Points.empty() && m_Points.back() == point)
        return;
    if (!draw && !m_Points.empty() && !m_Connected.empty() && !m_Connected.back())
    {
        m_Points.back() = point;
        return;
    }
    m_Points.push_back(point);
    m_Connected.push_back(draw);
}

bool ZRLineInfo::GetNextLine(ZRLine2D& line, unsigned& index) const
{
    const size_t count = std::min(m_Points.size(), m_Connected.size());
    while (index + 1 < count && !m_Connected[index + 1])
        ++index;
    if (index < count)
    {
        line.start = m_Points[index];
        ++index;
        if (index < count)
        {
            line.end = m_Points[index];
            return true;
        }
    }
    return false;
}

namespace
{

// A count of items of at least minBytesEach bytes that the stream must still hold.
unsigned ReadLineInfoCount(ZRIOStream& stream, unsigned minBytesEach)
{
    unsigned count = 0;
    stream >> count;
    if (uint64_t(count) * minBytesEach > stream.GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, std::string(stream.GetName()));
    return count;
}

} // namespace

void ZRLineInfo::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (!archive.IsLoading())
    {
        stream << int(1) << m_Color << m_fWidth << m_strLayer << int(m_nFlags);
        stream << unsigned(m_Points.size());
        for (const ZRPoint2D& p : m_Points)
            stream << p;
        stream << unsigned(m_Connected.size());
        for (bool b : m_Connected)
            stream << b;
        return;
    }
    int version = 0, flags = 0;
    stream >> version >> m_Color >> m_fWidth >> m_strLayer >> flags;
    m_nFlags = flags;
    const unsigned points = ReadLineInfoCount(stream, 16);
    std::vector<ZRPoint2D> read(points);
    for (ZRPoint2D& p : read)
        stream >> p;
    const unsigned pens = ReadLineInfoCount(stream, 1);
    // Every point needs its pen flag: reading segments back walks both lists together.
    if (pens != points)
        throw CArchiveException(CArchiveException::badIndex, std::string(stream.GetName()));
    std::vector<bool> connected(pens);
    for (unsigned i = 0; i < pens; ++i)
    {
        bool b = false;
        stream >> b;
        connected[i] = b;
    }
    m_Points.insert(m_Points.end(), read.begin(), read.end());
    m_Connected.insert(m_Connected.end(), connected.begin(), connected.end());
}
