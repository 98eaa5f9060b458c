// One polyline of the hybrid hidden-line renderer's output: the segments of one placement and
// one visibility, in view-area coordinates, with the placement's line colour, width and flags.
#pragma once

#include "ZRDisplayExport.h"

#include "ZRColor.h"
#include "ZRPoint2D.h"
#include "ZRString.h"

#include <vector>

class ZRArchive;
class ZRIOStream;
class ZRLine2D;
class ZRTransformNode;

class ZRDISPLAY_API ZRLineInfo
{
public:
    ZRLineInfo() = default;
    ZRLineInfo(const ZRLineInfo& other) = default;
    // Copies every field, the key included.
    explicit ZRLineInfo(const ZRLineInfo* other);
    // Flags, colour, width and key from the placement and its geometry node; the defaults
    // without a placement.
    explicit ZRLineInfo(ZRTransformNode* placement);
    ZRLineInfo& operator=(const ZRLineInfo& other) = default;
    virtual ~ZRLineInfo() = default;

    // A point equal to the last one is skipped (meeting segments chain into one stroke); a
    // move after a move replaces it; otherwise the point is appended with its pen flag.
    void AddPoint(const ZRPoint2D& point, bool draw);
    // The next drawn segment from index on (pen-up moves skipped); false after the last.
    bool GetNextLine(ZRLine2D& line, unsigned& index) const;
    // Loading appends to the polyline. A record whose counts do not fit the stream or whose
    // pen flags do not match its points raises the stream's error.
    void Serialize(ZRArchive& archive, ZRIOStream& stream);

    ZRColor m_Color{0.0f, 0.0f, 0.0f, 0.0f};
    float m_fWidth = 0.0f;
    ZRString m_strLayer;
    long m_nFlags = 0;
    unsigned m_nKey = 0;
    std::vector<ZRPoint2D> m_Points;
    // True: a line runs from the previous point to this one; false: a new stroke starts.
    std::vector<bool> m_Connected;
};
