// The outline tool base: construction, settings, the run and its result, coordinates, points
// taken and removed, modes and controls, undo and the two picks.
#include "ZRPolyProcBase.h"

#include "CString.h"
#include "GMath.h"
#include "PolylineElements.h"
#include "RegistryInfo.h"
#include "ZRBaseDocument.h"
#include "ZRMPolylineElement.h"
#include "ZRPolyline.h"
#include "ZRSnapManager.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
const char kOutlineTempKey[] = "Velmora\\Temp\\GetPoint";
const char kOutlineInteractionKey[] = "Velmora\\Settings\\Interaction";

// The controls a mode may show besides the point tool's.
constexpr int kOutlineModeControls[] = {IDC_ZR_OUTLINE_VALUE,       IDC_ZR_OUTLINE_VALUE_LABEL,
                                        IDC_ZR_OUTLINE_STIFF,       IDC_ZR_OUTLINE_STIFF_SLIDER,
                                        IDC_ZR_OUTLINE_NSEG,        IDC_ZR_OUTLINE_NSEG_SLIDER,
                                        IDC_ZR_OUTLINE_STIFF_LABEL, IDC_ZR_OUTLINE_NSEG_LABEL};
constexpr int kOutlineSegmentControls[] = {IDC_ZR_OUTLINE_NSEG, IDC_ZR_OUTLINE_NSEG_SLIDER,
                                           IDC_ZR_OUTLINE_NSEG_LABEL};
constexpr int kOutlineCircleControls[] = {IDC_ZR_OUTLINE_VALUE, IDC_ZR_OUTLINE_VALUE_LABEL,
                                          IDC_ZR_OUTLINE_NSEG, IDC_ZR_OUTLINE_NSEG_SLIDER,
                                          IDC_ZR_OUTLINE_NSEG_LABEL};

// The prompts of modes 0 to 9 while no point, the first point or elements are taken.
constexpr UINT kOutlinePrompts[10][3] = {
    {3538, 3539, 3540}, {3538, 3539, 3540}, {3549, 3550, 3551}, {3552, 3553, 3554},
    {3546, 3547, 3548}, {3524, 3525, 3526}, {3527, 3528, 3529}, {3541, 3542, 3543},
    {3535, 3536, 3536}, {3533, 3534, 3534}};
// Modes 6 and 7 waiting for their first click: no element yet, elements.
constexpr UINT kOutlineFirstClickPrompts[2][2] = {{3530, 3531}, {3544, 3545}};

bool OutlineTwoClickMode(int mode)
{
    return mode == zr::POLYMODE_THREE_POINT_ARC || mode == zr::POLYMODE_CENTRE_ARC;
}
} // namespace

ZRPolyProcBase::ZRPolyProcBase(int pointLimit) : ZRProcPointBase(pointLimit)
{
    m_bOffsetEnabled = true;
    SetDisplay(IDD_ZR_OUTLINE_TOOL, 0);
    SetHelpID(ZR_OUTLINE_TOOL_HELP_ID);
    // A typed point survives mouse moves.
    DisableMaskState(PROC_MASK_RESET_INPUT_MODE);
    m_nInputMode = 0;
    SetDrawAllowedViews(PROC_VIEW_PLAN | PROC_VIEW_FRONT | PROC_VIEW_AXONO);
    AddDrawObject(static_cast<ZRDrawBase*>(this));
    UpdateMessage();
}

ZRPolyProcBase::~ZRPolyProcBase()
{
    RemoveDrawObject(static_cast<ZRDrawBase* const&>(static_cast<ZRDrawBase*>(this)));
}

// --- Start, settings and the run

int ZRPolyProcBase::Initialize()
{
    // The point base fills the point fields of the template, focuses the navigation control
    // and posts the step-and-angle notification.
    const int result = ZRProcPointBase::Initialize();
    if (m_pDisplay == nullptr || m_pDisplay->GetSafeHwnd() == nullptr ||
        m_nDisplayID != IDD_ZR_OUTLINE_TOOL)
        return result;
    CreateOutlineControls();
    ShowControl(IDC_ZR_OUTLINE_CLOSE, m_bCloseAllowed);
    SetValues(IDC_ZR_OUTLINE_CLOSE, &m_bClosed, PROC_BOOL);
    const int first = 0;
    SetValues(IDC_ZR_OUTLINE_MODE, &first, PROC_INT);
    ShowValueField(false, -DBL_MAX, IDS_ZR_OUTLINE_START_DIRECTION, m_dStartDirection);
    SetValues(IDC_ZR_OUTLINE_STIFF, &m_dStiffness, PROC_DOUBLE);
    const int stiffPosition = int(m_dStiffness * 10.0);
    SetValues(IDC_ZR_OUTLINE_STIFF_SLIDER, &stiffPosition, PROC_INT);
    ShowSegments();
    for (int id : kOutlineModeControls)
        ShowControl(id, false);
    ShowControl(IDC_ZR_OUTLINE_PICK_FACE, m_bPickFaceAllowed);
    ShowControl(IDC_ZR_OUTLINE_PICK_PLANE, m_bPickPlaneAllowed);
    UpdateControls();
    return result;
}

void ZRPolyProcBase::LoadProcessState()
{
    ZRProcPointBase::LoadProcessState();
    RegistryInfo registry;
    const double step = m_dStep;
    const double angle = m_dAngle;
    const double stiffness = m_dStiffness;
    const double radius = m_dTangentRadius;
    const double offset = m_dArcOffset;
    const int segments = m_nSegments;
    registry.GetValue(kOutlineTempKey, "Step", m_dStep, step, true);
    registry.GetValue(kOutlineTempKey, "Angle", m_dAngle, angle, true);
    registry.GetValue(kOutlineInteractionKey, "PntInputContextMenu", m_bContextMenu, true, true);
    registry.GetValue(kOutlineInteractionKey, "PolylineStiff", m_dStiffness, stiffness, true);
    registry.GetValue(kOutlineInteractionKey, "PolylineTangRadius", m_dTangentRadius, radius, true);
    registry.GetValue(kOutlineInteractionKey, "PolylineArcOffset", m_dArcOffset, offset, true);
    registry.GetValue(kOutlineInteractionKey, "PolylineNSeg", m_nSegments, segments, true);
    registry.GetValue(kOutlineInteractionKey, "AutoAlignNaviCtrl", m_bAutoAlign, true, true);
    // Stored values meet the bounds of typed ones.
    m_nSegments = std::clamp(m_nSegments, 1, 1000);
    m_dStiffness = std::clamp(m_dStiffness, 0.0, 2.0);
    m_dTangentRadius = std::max(m_dTangentRadius, 0.0001);
}

void ZRPolyProcBase::SaveProcessState()
{
    RegistryInfo registry;
    registry.SetValue(kOutlineTempKey, "Step", m_dStep);
    const int segments = m_bSegmentsTripled ? std::max(1, m_nSegments / 3) : m_nSegments;
    registry.SetValue(kOutlineInteractionKey, "PolylineNSeg", segments);
    registry.SetValue(kOutlineInteractionKey, "PolylineStiff", m_dStiffness);
    registry.SetValue(kOutlineInteractionKey, "PolylineTangRadius", m_dTangentRadius);
    registry.SetValue(kOutlineInteractionKey, "PolylineArcOffset", m_dArcOffset);
}

bool ZRPolyProcBase::Execute()
{
    const bool result = ZRProcPointBase::Execute();
    if (m_nMode == zr::POLYMODE_PICKED_FACE)
        return result;
    const int n = m_Outline.GetNumKnots();
    if (n == 1 && m_Outline.IsLine(0))
        m_bClosed = false;

    // The outline moves to the origin; the matrix takes the move over.
    const ZRPoint3D s = m_Outline.GetStartPoint();
    ZRPoint3D w0;
    XFormPointCst2World(s, w0);
    m_Outline.SetStartPoint(ZRPoint3D(0.0, 0.0, 0.0));
    for (int i = 0; i < n; ++i)
        m_Outline.SetKnot(i, m_Outline.GetKnot(i) - s);
    ZRPoint3D w1;
    XFormPointCst2World(m_Outline.GetStartPoint(), w1);
    ZRModmat moved = m_BaseMatrix;
    moved.Translate(w0 - w1, true);
    SetBaseMatrix(moved);

    const int needed = m_nMode == zr::POLYMODE_CIRCLE ? 1 : 2;
    return result && Count() >= needed;
}

double ZRPolyProcBase::CurrentOffset()
{
    return GetOffset();
}

// --- Coordinates

void ZRPolyProcBase::SetBaseMatrix(const ZRModmat& m)
{
    m_BaseMatrix = m;
    m_BasePlane.Set(m);
}

void ZRPolyProcBase::XFormPointWorld2Cst(const ZRPoint3D& world, ZRPoint3D& cst) const
{
    const ZRModmat inverse(!m_BaseMatrix);
    inverse.XFormPnt(world, cst);
}

void ZRPolyProcBase::XFormPointCst2World(const ZRPoint3D& cst, ZRPoint3D& world) const
{
    m_BaseMatrix.XFormPnt(cst, world);
}

void ZRPolyProcBase::XFormPointView2Cst(const ZRPoint2D& view, ZRPoint3D& cst) const
{
    if (m_pViewInfo == nullptr)
        return;
    ZRPoint3D world;
    m_pViewInfo->XFormPointView2World(view, world, m_BasePlane);
    XFormPointWorld2Cst(world, cst);
}

void ZRPolyProcBase::XFormPointCst2View(const ZRPoint3D& cst, ZRPoint2D& view) const
{
    if (m_pViewInfo == nullptr)
        return;
    ZRPoint3D world;
    XFormPointCst2World(cst, world);
    m_pViewInfo->XFormPointWorld2View(world, view);
}

ZRPoint3D ZRPolyProcBase::LastPoint() const
{
    const int n = m_Outline.GetNumKnots();
    return n == 0 ? m_Outline.GetStartPoint() : m_Outline.GetKnot(n - 1);
}

ZRPoint2D ZRPolyProcBase::LastDirection() const
{
    const ZRPoint3D p = LastPoint();
    return zr::PolylineStartTangent(m_Outline, ZRPoint2D(p.x, p.y),
                                    ZRPoint2D(m_ptCurrent.x, m_ptCurrent.y));
}

// --- Points

void ZRPolyProcBase::ActivePointChanged()
{
    ZRProcPointBase::ActivePointChanged();
    ZRViewInfo* vi = m_pViewInfo;
    if (vi == nullptr)
        return;
    if (!m_bPlaneFixed)
    {
        ZRPlane plane;
        if (!vi->GetCPlane(plane))
            plane.Set(vi->GetCPlaneMat());
        SetBaseMatrix(ZRModmat(plane));
    }
    ZRPoint3D world;
    const ZRSnapManager* snap = SnapManager();
    if (snap != nullptr && (snap->m_dwSnapped & SNAP_FLAG_3D) != 0)
        world = m_ptActiveWorld;
    else
        vi->XFormPointView2World(m_ptActiveView, world, m_BasePlane);
    XFormPointWorld2Cst(world, m_ptCurrent);
    if (!m_b3DSnap)
        m_ptCurrent.z = 0.0;
    UpdateAngleLock();
    if (m_nMode == zr::POLYMODE_CIRCLE && Count() > 0)
    {
        const ZRPoint2D d = ZRPoint2D(m_ptCurrent.x, m_ptCurrent.y) - m_ptPending;
        m_dCircleRadius = d.Length();
        SetValues(IDC_ZR_OUTLINE_VALUE, &m_dCircleRadius, PROC_DOUBLE);
        SetValues(IDC_ZR_POINT_DX, &d.x, PROC_DOUBLE);
        SetValues(IDC_ZR_POINT_DY, &d.y, PROC_DOUBLE);
    }
}

bool ZRPolyProcBase::AddActivePoint()
{
    ActivePointChanged();
    if (!ZRProcPointBase::AddActivePoint())
        return false;
    m_nInputMode = 0;
    m_bPlaneFixed = true;
    if (Count() == 1 && m_Outline.GetNumKnots() == 0)
    {
        m_Outline.SetStartPoint(m_ptCurrent);
        m_ptPending = ZRPoint2D(m_ptCurrent.x, m_ptCurrent.y);
    }
    else if (!OutlineTwoClickMode(m_nMode))
    {
        AddNextPolylineElement();
        if (m_nMode == zr::POLYMODE_CIRCLE)
            m_nState = PROC_STATE_CONFIRMED;
    }
    else if (m_bSecondClickPending)
    {
        // A second click on the first one makes no arc: the point is not kept, and the
        // first click still waits for its partner.
        if (AddNextPolylineElement() == 0)
            RemoveLastPoint();
        else
        {
            m_bSecondClickPending = false;
            m_bTwoClickMode = true;
        }
    }
    else
    {
        // The first click of modes 6 and 7 is remembered, not taken as a point.
        m_ptPending = ZRPoint2D(m_ptCurrent.x, m_ptCurrent.y);
        m_bSecondClickPending = true;
        m_bTwoClickMode = false;
        RemoveLastPoint();
    }
    UpdateNaviControl();
    UpdateControls();
    UpdateMessage();
    EnableMaskState(PROC_MASK_SET_LOCK_ORIGIN);
    return true;
}

void ZRPolyProcBase::RemoveLastPoint()
{
    if (Count() > 0)
        m_nInputMode = 0;
    ZRProcPointBase::RemoveLastPoint();
}

// --- Modes and controls

UINT ZRPolyProcBase::MessageID() const
{
    if (m_nMode < 0 || m_nMode > zr::POLYMODE_CIRCLE)
        return m_nMessageID;
    const int state = Count() == 0 ? 0 : (m_Outline.GetNumKnots() == 0 ? 1 : 2);
    if (OutlineTwoClickMode(m_nMode) && state > 0 && !m_bSecondClickPending)
        return kOutlineFirstClickPrompts[m_nMode - zr::POLYMODE_THREE_POINT_ARC]
                                        [m_Outline.GetNumKnots() == 0 ? 0 : 1];
    return kOutlinePrompts[m_nMode][state];
}

void ZRPolyProcBase::UpdateMessage()
{
    if (m_nMode == zr::POLYMODE_PICKED_FACE)
        return;
    const UINT id = MessageID();
    if (id == m_nMessageID && m_nMessages == 1)
        return;
    m_nMessageID = id;
    UINT ids[] = {id};
    SetMessageList(1, ids, true);
}

void ZRPolyProcBase::ShowSegments()
{
    SetValues(IDC_ZR_OUTLINE_NSEG, &m_nSegments, PROC_INT);
    const int position = m_nSegments * 10;
    SetValues(IDC_ZR_OUTLINE_NSEG_SLIDER, &position, PROC_INT);
}

void ZRPolyProcBase::UpdateMode(int m)
{
    m_nMode = m;
    m_bSecondClickPending = false;
    m_bTwoClickMode = OutlineTwoClickMode(m);
    UpdateMessage();

    for (int id : kOutlineModeControls)
        ShowControl(id, false);
    const bool noPoint = Count() == 0;
    ShowControl(IDC_ZR_OUTLINE_PICK_FACE, noPoint && m_bPickFaceAllowed);
    ShowControl(IDC_ZR_OUTLINE_PICK_PLANE, noPoint && m_bPickPlaneAllowed);
    ShowControl(IDC_ZR_OUTLINE_CLOSE, m_bCloseAllowed);
    ShowControl(IDC_ZR_POINT_OFFSET, m_bOffsetEnabled);
    ShowControl(IDC_ZR_POINT_OFFSET_LABEL, m_bOffsetEnabled);

    bool segments = false;
    switch (m)
    {
    case zr::POLYMODE_ANGLE_LINE:
        ShowValueField(false, -DBL_MAX, IDS_ZR_OUTLINE_ANGLE_TO_PREVIOUS, m_dAngleToPrevious);
        ShowControl(IDC_ZR_OUTLINE_VALUE, true);
        ShowControl(IDC_ZR_OUTLINE_VALUE_LABEL, true);
        break;
    case zr::POLYMODE_SPLINE:
        for (int id : {IDC_ZR_OUTLINE_STIFF, IDC_ZR_OUTLINE_STIFF_SLIDER, IDC_ZR_OUTLINE_STIFF_LABEL})
            ShowControl(id, true);
        segments = true;
        break;
    case zr::POLYMODE_RADIUS_ARC:
        ShowValueField(true, 0.0001, IDS_ZR_OUTLINE_RADIUS, m_dTangentRadius);
        ShowControl(IDC_ZR_OUTLINE_VALUE, true);
        ShowControl(IDC_ZR_OUTLINE_VALUE_LABEL, true);
        segments = true;
        break;
    case zr::POLYMODE_OFFSET_ARC:
        ShowValueField(true, -DBL_MAX, IDS_ZR_OUTLINE_ARC_OFFSET, m_dArcOffset);
        ShowControl(IDC_ZR_OUTLINE_VALUE, true);
        ShowControl(IDC_ZR_OUTLINE_VALUE_LABEL, true);
        segments = true;
        break;
    case zr::POLYMODE_START_ANGLE_ARC:
        ShowValueField(false, -DBL_MAX, IDS_ZR_OUTLINE_START_DIRECTION, m_dStartDirection);
        ShowControl(IDC_ZR_OUTLINE_VALUE, true);
        ShowControl(IDC_ZR_OUTLINE_VALUE_LABEL, true);
        segments = true;
        break;
    case zr::POLYMODE_TANGENT_ARC:
    case zr::POLYMODE_THREE_POINT_ARC:
    case zr::POLYMODE_CENTRE_ARC:
        segments = true;
        break;
    case zr::POLYMODE_CIRCLE:
    {
        GetValues(IDC_ZR_OUTLINE_NSEG, &m_nSegments, PROC_INT);
        m_nSegments = std::clamp(m_nSegments, 1, 1000);
        if (m_nSegments % 2 != 0)
            ++m_nSegments;
        ShowSegments();
        ShowValueField(true, 0.0, IDS_ZR_OUTLINE_RADIUS, m_dCircleRadius);
        const bool centre = Count() > 0;
        for (int id : kOutlineCircleControls)
            ShowControl(id, centre);
        ShowControl(IDC_ZR_POINT_OFFSET, false);
        ShowControl(IDC_ZR_POINT_OFFSET_LABEL, false);
        ShowControl(IDC_ZR_OUTLINE_CLOSE, false);
        break;
    }
    default:
        break;
    }
    if (segments)
        for (int id : kOutlineSegmentControls)
            ShowControl(id, true);
    UpdateControls();
    Invalidate(0);
}

void ZRPolyProcBase::UpdateControls()
{
    const bool undo = OutlineTwoClickMode(m_nMode) ? !m_bSecondClickPending : Count() > 0;
    EnableControl(IDC_ZR_OUTLINE_UNDO, undo);
    const bool noPoint = Count() == 0;
    ShowControl(IDC_ZR_OUTLINE_PICK_FACE, noPoint && m_bPickFaceAllowed);
    ShowControl(IDC_ZR_OUTLINE_PICK_PLANE, noPoint && m_bPickPlaneAllowed);
    if (m_nMode == zr::POLYMODE_CIRCLE)
        for (int id : kOutlineCircleControls)
            ShowControl(id, !noPoint);
}

void ZRPolyProcBase::UpdateNaviControl()
{
    const int n = m_Outline.GetNumKnots();
    if (m_pNaviControl == nullptr || !m_bAutoAlign || n == 0)
        return;
    const ZRPoint3D t = m_Outline.GetTangent(n - 1);
    ZRPoint2D d(t.x, t.y);
    if (m_nMode == zr::POLYMODE_ANGLE_LINE)
    {
        const double turn = (180.0 - m_dAngleToPrevious) * GMath::Rad_per_Deg;
        d = ZRPoint2D(d.x * std::cos(turn) - d.y * std::sin(turn),
                      d.x * std::sin(turn) + d.y * std::cos(turn));
        d.Unitize();
    }
    const double a = std::atan2(d.y, d.x) / GMath::Rad_per_Deg;
    const double m = GMath::Mod(a - 90.0, 90.0);
    m_dAngle = m > 45.0 ? m - 90.0 : m;
    SetValues(IDC_ZR_INPUT_ANGLE, &m_dAngle, PROC_DOUBLE);
    SetValues(IDC_ZR_INPUT_ANGLE_ENTRY, &m_dAngle, PROC_DOUBLE);
}

void ZRPolyProcBase::UpdateAngleLock()
{
    if (m_nMode < 0 || m_nMode > zr::POLYMODE_START_ANGLE_ARC || m_pViewInfo == nullptr)
        return;
    const int n = m_Outline.GetNumKnots();
    if (n == 0)
        return;
    ZRPoint3D origin = m_Outline.GetKnot(n - 1);
    if (m_nMode == zr::POLYMODE_RADIUS_ARC)
        origin = ZRPoint3D(m_Arc.center.x, m_Arc.center.y, 0.0);
    origin.z = 0.0;
    XFormPointCst2View(origin, m_ptLockOrigin);
    m_bLockOriginSet = true;
}

// --- Undo and picks

void ZRPolyProcBase::UndoLast()
{
    const int n = m_Outline.GetNumKnots();
    if (n == 0)
        RemoveLastPoint();
    else if (!(OutlineTwoClickMode(m_nMode) && m_bSecondClickPending))
    {
        RemoveLastPoint();
        m_Outline.RemoveKnot(n - 1);
    }
    if (m_Outline.GetNumKnots() < 2)
    {
        m_bClosed = false;
        SetValues(IDC_ZR_OUTLINE_CLOSE, &m_bClosed, PROC_BOOL);
    }
    UpdateNaviControl();
    UpdateControls();
    UpdateMessage();
    SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
    Invalidate(0);
}

void ZRPolyProcBase::PickFace()
{
    const bool checked = true;
    SetValues(IDC_ZR_OUTLINE_CLOSE, &checked, PROC_BOOL);
    ZRBaseDocument* doc = Document();
    std::vector<ZRMPolyline> outlines;
    if (doc == nullptr || !doc->PickFaceProc(outlines, m_pPickFaceFilter) || outlines.empty())
    {
        m_nState = PROC_STATE_CANCELLED;
        return;
    }
    m_vPickedOutlines = std::move(outlines);
    m_Outline = m_vPickedOutlines.front();
    m_Outline.ClosePolyline();
    m_bClosed = true;
    m_nMode = zr::POLYMODE_PICKED_FACE;
    m_nState = PROC_STATE_CONFIRMED;
}

void ZRPolyProcBase::PickBasePlane()
{
    ZRBaseDocument* doc = Document();
    ZRPlane plane;
    ZRCube box;
    if (doc == nullptr || !doc->BasePlaneProc(plane, box))
        return;
    SetBaseMatrix(ZRModmat(plane));
    m_bPlaneFixed = true;
    m_bBasePlanePicked = true;
    m_PickedBox = box;
    m_PickedExtent.Set(box, ZRModmat(!m_BaseMatrix));
    Invalidate(0);
}

// --- Preview path

void ZRPolyProcBase::ApproximatePreview(ZRPolyline& out, bool closeBand)
{
    out.Empty();
    if (Count() == 0)
        return;
    // The element of the current point is appended for the approximation only; a circle
    // moves the start point, which comes back with the elements.
    const ZRPoint3D start = m_Outline.GetStartPoint();
    int added = 0;
    if (GetState(PROC_STATE_RUNNING))
        added = AddNextPolylineElement();
    if (closeBand && GetState(PROC_STATE_RUNNING) && m_bClosed && m_Outline.GetNumKnots() >= 2)
    {
        ZRMPolylineElement closing(&m_Outline);
        closing.SetType(POLYLINE_ELEMENTTYPE_LINE);
        closing.SetNSeg(1);
        closing.SetBulge(0.0);
        closing.SetKnot(m_Outline.GetStartPoint());
        m_Outline.AddKnot(closing, -1);
        ++added;
    }
    m_Outline.GetPolyline(out, false);
    for (; added > 0; --added)
        m_Outline.RemoveKnot(m_Outline.GetNumKnots() - 1);
    m_Outline.SetStartPoint(start);
}
