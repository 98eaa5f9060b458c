// The profile tool base: the band's edges along the preview path and the lines that show it.
#include "ZRProcProfileBase.h"

#include "ZRPolyline.h"

ZRProcProfileBase::ZRProcProfileBase(int pointLimit) : ZRPolyProcBase(pointLimit) {}

ZRProcProfileBase::~ZRProcProfileBase() = default;

bool ZRProcProfileBase::BandEdges(const ZRPolyline& path, double width, EAlignmentMode alignment,
                                  double offset, ZRPolyline& first, ZRPolyline& second)
{
    first = path;
    second = path;
    if (path.QueryNoPnts() < 2)
        return false;
    const double s = alignment == PROFILE_ALIGN_LEFT     ? width / 2.0
                     : alignment == PROFILE_ALIGN_CENTRE ? 0.0
                                                         : -width / 2.0;
    const ZRPoint3D axis(0.0, 0.0, 1.0);
    first.Offset(s - width / 2.0 - offset, &axis);
    second.Offset(s + width / 2.0 - offset, &axis);
    return true;
}

void ZRProcProfileBase::GetBandLines(std::vector<ZRLine3D>& lines)
{
    lines.clear();
    if (Count() == 0)
        return;
    ZRPolyline path;
    ApproximatePreview(path, true);
    ZRPolyline first;
    ZRPolyline second;
    BandEdges(path, m_dWidth, m_eAlignment, CurrentOffset(), first, second);
    for (const ZRPolyline* edge : {&first, &second})
        for (unsigned short i = 0; i + 1 < edge->QueryNoPnts(); ++i)
            lines.emplace_back((*edge)[i], (*edge)[i + 1]);
    const unsigned short n = first.QueryNoPnts();
    if (n < 2)
        return;
    if (m_bClosed)
    {
        if (!m_bTwoClickMode)
            for (const ZRPolyline* edge : {&first, &second})
                lines.emplace_back((*edge)[n - 1], (*edge)[0]);
    }
    else
    {
        lines.emplace_back(first[0], second[0]);
        lines.emplace_back(first[n - 1], second[n - 1]);
    }
}
