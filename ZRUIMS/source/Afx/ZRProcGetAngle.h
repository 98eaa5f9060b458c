// ZRProcGetAngle: the ready-made tool that asks for a vertex and a point on each of two legs in
// a plan or front view and answers the angle between the legs, with live legs, handles and an
// angle dimension while the user clicks.
#pragma once

#include "ZRAngle.h"
#include "ZRDrawBase.h"
#include "ZRProcPointBase.h"

// How the vertex and the first leg are obtained.
enum EGetAngleMode : int
{
    // The user clicks the vertex, then a point of each leg.
    eGetAngleClickVertex = 0,
    // The caller gives the vertex; the user clicks a point of each leg.
    eGetAngleGivenVertex = 1,
    // The user clicks the vertex; the first leg points along the view's x axis.
    eGetAngleHorizontalLeg = 2
};

// Status texts of the vertex and the two legs, and the command whose short name is the caption.
#define IDS_ZR_ANGLE_VERTEX 3883
#define IDS_ZR_ANGLE_FIRST_LEG 3884
#define IDS_ZR_ANGLE_SECOND_LEG 3885
#define ID_ZR_GET_ANGLE 33368

// The tool is its own overlay, drawn only in the tool's view while it runs.
class ZRUIMS_API ZRProcGetAngle : public ZRProcPointBase, public ZRDrawBase
{
public:
    // In mode 1 a given vertex (world) is the first point at once; it may be null.
    ZRProcGetAngle(EGetAngleMode mode, ZRPoint3D* vertex);
    // Takes the overlay out of the list and has the tool's view repaint without it.
    ~ZRProcGetAngle() override;

    using ZRProcPointBase::GetMessageString;
    using ZRProcPointBase::Update;

    // The modal run; true when it was confirmed with exactly three points.
    bool Execute() override;
    // The angle at the vertex between the legs in view coordinates, 0 to pi; signed: counted
    // counter-clockwise from the first leg to the second, 0 to below 2 pi. 0 unless three
    // points were taken.
    ZRAngle GetAngle(bool signedAngle) const;
    // The distance of the vertex from the first leg point (world); 0 unless three points.
    double GetDistance() const;
    // In mode 2 the vertex brings the horizontal first leg with it.
    bool AddActivePoint() override;

    EGetAngleMode GetMode() const { return m_eMode; }
    // The vertex in view coordinates: the first point, or in mode 1 the given vertex in the
    // tool's view ((0, 0) without one).
    ZRPoint2D GetVertexView() const;

    // From the first point on: the legs to the active point with handles, and from the second
    // point on the angle dimension.
    void Draw(ZRViewInfo* vi) override;

private:
    EGetAngleMode m_eMode;
    ZRPoint3D m_ptVertex;
};
