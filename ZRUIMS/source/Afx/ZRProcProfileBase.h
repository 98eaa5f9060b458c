// ZRProcProfileBase: the outline tool whose preview is a band of a given width along the path,
// on one side of it or centred, with handles and the live dimension of the element mode.
#pragma once

#include "ZRLine3D.h"
#include "ZRPolyProcBase.h"

#include <vector>

// Plug-in profile tools derive from it; input, modes and results are those of ZRPolyProcBase.
class ZRUIMS_API ZRProcProfileBase : public ZRPolyProcBase
{
public:
    // Where the band lies against the path (before the offset): on its left, centred on it,
    // on its right.
    enum EAlignmentMode
    {
        PROFILE_ALIGN_LEFT = 0,
        PROFILE_ALIGN_CENTRE = 1,
        PROFILE_ALIGN_RIGHT = 2
    };

    explicit ZRProcProfileBase(int pointLimit = -1);
    ~ZRProcProfileBase() override;

    void SetWidth(double width) { m_dWidth = width; }
    double GetWidth() const { return m_dWidth; }
    void SetAlignment(EAlignmentMode alignment) { m_eAlignment = alignment; }
    EAlignmentMode GetAlignment() const { return m_eAlignment; }

    // The two edges of the band along the path (construction coordinates): the path offset
    // (positive to its left) by s - w/2 - o and s + w/2 - o, s being w/2, 0 or -w/2 by the
    // alignment. False, with the edges copies of the path, for fewer than two points.
    static bool BandEdges(const ZRPolyline& path, double width, EAlignmentMode alignment,
                          double offset, ZRPolyline& first, ZRPolyline& second);
    // The lines the preview draws (construction coordinates): both edges, and either each
    // edge closed (closed outline) or the band's two ends; the current point's element (and,
    // when closed, a closing line) is part of the path while the tool runs.
    void GetBandLines(std::vector<ZRLine3D>& lines);

    // The band, the picked plane's rectangle, handles and live dimensions in the tool's view,
    // and the tracking marks.
    void Draw(ZRViewInfo* vi) override;

protected:
    double m_dWidth = 20.0;
    EAlignmentMode m_eAlignment = PROFILE_ALIGN_LEFT;
};
