// ZRProc2RadIntersection: the construction of an intersection of two circles given by centre
// and radius as an input point.
#pragma once

#include "ZRActionExport.h"
#include "ZRDrawBase.h"
#include "ZRPoint2D.h"
#include "ZRProcPointBase.h"

// The radii are asked in distance dialogs (the first before any point, the second after the
// first centre); the first point is centre 1, the second centre 2 and the third chooses the
// side of the centre line, and with it one of the two intersections. Centres too far apart or
// too close for the circles to meet cancel the tool after the second centre.
class ZRACTION_API ZRProc2RadIntersection : public ZRProcPointBase, public ZRDrawBase
{
public:
    static constexpr UINT PromptIds[3] = {3398, 3399, 3400};
    static constexpr UINT CaptionId = 32872;
    static constexpr UINT UnusableMessageId = 3678;
    static constexpr UINT Radius1PromptId = 2980;
    static constexpr UINT Radius2PromptId = 2981;
    static constexpr double DefaultRadius = 100.0;

    ZRProc2RadIntersection();
    ~ZRProc2RadIntersection() override;

    // True when the intersection was handed on (snap flag 0x4400); false with no snap result.
    bool Execute() override;
    // The point base's, then the overlay follows the active point; the radius of the second
    // circle is asked after the first centre, and circles that cannot meet cancel the tool
    // after the second.
    bool AddActivePoint() override;
    void ActivePointChanged() override;

    // |r1 - r2| <= d <= r1 + r2 for the centre distance d > 0.
    bool IsIntersectionValid() const;
    // The side of the side point and the two intersections A and B of the circles.
    void CalcIntersections();

    // The wash and the circles, their intersections and the side chosen.
    void Draw(ZRViewInfo* vi) override;
    // The point being placed moves: centre 1, centre 2 or the side point.
    void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;

    using ZRProcPointBase::GetMessageString;

protected:
    // Asks a radius (the dialog of one length with the prompt, the default given); false when
    // the user cancelled.
    virtual bool AskRadius(UINT promptId, double& radius);

    double m_dRadius1 = 0.0;
    double m_dRadius2 = 0.0;
    ZRPoint2D m_ptCenter1;
    ZRPoint2D m_ptCenter2;
    ZRPoint2D m_ptSide;
    bool m_bSide = true;
    ZRPoint2D m_ptA;
    ZRPoint2D m_ptB;
    bool m_bValid = false;
    // Set when the circles cannot meet and the tool was cancelled for it.
    bool m_bCirclesApart = false;
};
