// The outline tool base's input: dialog-bar notifications, the mode menu of the right button,
// the left button and the arrow keys, the angle lock in construction coordinates and the snap
// offers of its own points, edges and tracking lines.
#include "CMenu.h"
#include "CWinThread.h"
#include "GMath.h"
#include "InputApi.h"
#include "PolylineElements.h"
#include "PolylineModeMenu.h"
#include "ZRAppWindowHooks.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseGeoNode.h"
#include "ZRDisplayInterface.h"
#include "ZRLooseLineFactory.h"
#include "ZRNodeInfo.h"
#include "ZRPolyProcBase.h"
#include "ZRPolyline.h"
#include "ZRSelectionEnumerator.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The pick aperture of the display in the view's units.
double OutlineAperture(ZRViewInfo* vi)
{
    return vi->CalcSizeScreen2View(double(ZRDisplayInterface::m_nDefAperture));
}

// The cursor (window pixels of the view) in construction coordinates of the plane and matrix.
ZRPoint3D OutlineCursor(ZRViewInfo* vi, const ZRPoint2D& screen, const ZRPlane& plane,
                        const ZRModmat& toWorld)
{
    ZRPoint2D view;
    vi->XFormPointScreen2View(screen, view);
    ZRPoint3D world;
    vi->XFormPointView2World(view, world, plane);
    ZRPoint3D cst;
    ZRModmat(!toWorld).XFormPnt(world, cst);
    return cst;
}
} // namespace

// --- Mouse and keys

bool ZRPolyProcBase::OnEventLBDown(const ZREventLBDown& e)
{
    if (!ZRProcInputBase::OnEventLBDown(e))
        return false;
    if (m_nInputMode == 0)
    {
        m_ptActiveScreen = m_ptCurScreen;
        m_ptActiveView = m_ptCurView;
        m_ptActiveWorld = m_ptCurWorld;
        AddActivePoint();
        ActivePointChanged();
    }
    UpdateControls();
    UpdateMessage();
    return true;
}

bool ZRPolyProcBase::OnEventMouseMove(const ZREventMouseMove& e)
{
    return ZRProcPointBase::OnEventMouseMove(e);
}

bool ZRPolyProcBase::OnEventKeyDown(const ZREventKeyDown& e)
{
    if (e.m_nChar < VK_LEFT || e.m_nChar > VK_DOWN)
        return ZRProcInputBase::OnEventKeyDown(e);
    if (m_pViewInfo == nullptr)
        return false;
    if (m_nInputMode == 0)
    {
        m_ptActiveView = Count() > 0 ? m_arrView[Count() - 1] + m_ptTypedOffset : m_ptCurView;
        XFormPointView2Cst(m_ptActiveView, m_ptCurrent);
        if (!m_b3DSnap)
            m_ptCurrent.z = 0.0;
    }
    ZRProcInputBase::OnEventKeyDown(e);
    // The step runs along the plane's axes turned by the dialog angle.
    m_ptCurrent.x += m_ptKeyOffset.x;
    m_ptCurrent.y += m_ptKeyOffset.y;
    XFormPointCst2World(m_ptCurrent, m_ptActiveWorld);
    m_pViewInfo->XFormPointWorld2View(m_ptActiveWorld, m_ptActiveView);
    m_pViewInfo->XFormPointView2Screen(m_ptActiveView, m_ptActiveScreen);
    ActivePointChanged();
    if (Count() > 0)
    {
        m_ptTypedOffset = m_ptActiveView - m_arrView[Count() - 1];
        ShowTypedOffset();
    }
    return true;
}

// --- Notifications

bool ZRPolyProcBase::OnEventNotify(const ZREventNotify& e)
{
    switch (e.m_nCode)
    {
    case 1:
        if (m_nMode == zr::POLYMODE_CIRCLE && Count() > 0 && m_Outline.GetNumKnots() == 0)
            AddNextPolylineElement();
        if (GetState(PROC_STATE_RUNNING))
            m_nState = PROC_STATE_CONFIRMED;
        break;
    case 2:
        if (GetState(PROC_STATE_RUNNING))
            m_nState = PROC_STATE_CANCELLED;
        break;
    case 66:
        if (!m_bContextMenu)
            return ZRProcPointBase::OnEventNotify(e);
        ModeMenu();
        break;
    case ZR_NOTIFY_OUTLINE_CLOSE:
        m_bClosed = !m_bClosed;
        SetValues(IDC_ZR_OUTLINE_CLOSE, &m_bClosed, PROC_BOOL);
        break;
    case ZR_NOTIFY_OUTLINE_STIFF:
    {
        GetValues(IDC_ZR_OUTLINE_STIFF, &m_dStiffness, PROC_DOUBLE);
        m_dStiffness = std::clamp(m_dStiffness, 0.0, 2.0);
        const int position = int(m_dStiffness * 10.0);
        SetValues(IDC_ZR_OUTLINE_STIFF_SLIDER, &position, PROC_INT);
        break;
    }
    case ZR_NOTIFY_OUTLINE_NSEG:
        GetValues(IDC_ZR_OUTLINE_NSEG, &m_nSegments, PROC_INT);
        m_nSegments = std::clamp(m_nSegments, 1, 1000);
        if (m_nMode == zr::POLYMODE_CIRCLE && m_nSegments % 2 != 0)
            ++m_nSegments;
        ShowSegments();
        break;
    case IDC_ZR_OUTLINE_PICK_PLANE:
        PickBasePlane();
        break;
    case IDC_ZR_OUTLINE_PICK_FACE:
        PickFace();
        break;
    case IDC_ZR_OUTLINE_UNDO:
        UndoLast();
        break;
    case IDC_ZR_OUTLINE_MODE:
    {
        int mode = m_nMode;
        GetValues(IDC_ZR_OUTLINE_MODE, &mode, PROC_INT);
        ChooseMode(mode, true);
        break;
    }
    case IDC_ZR_OUTLINE_VALUE:
    {
        double value = 0.0;
        if (!GetValues(IDC_ZR_OUTLINE_VALUE, &value, PROC_DOUBLE))
            break;
        switch (m_nMode)
        {
        case zr::POLYMODE_ANGLE_LINE:
            m_dAngleToPrevious = value;
            UpdateNaviControl();
            break;
        case zr::POLYMODE_RADIUS_ARC:
            m_dTangentRadius = std::max(value, 0.0001);
            break;
        case zr::POLYMODE_OFFSET_ARC:
            m_dArcOffset = value;
            break;
        case zr::POLYMODE_START_ANGLE_ARC:
            m_dStartDirection = value;
            break;
        case zr::POLYMODE_CIRCLE:
            m_dCircleRadius = value;
            m_nInputMode = 2;
            TakeCircle();
            break;
        default:
            break;
        }
        break;
    }
    case IDC_ZR_OUTLINE_STIFF_SLIDER:
    {
        int position = 0;
        if (GetValues(IDC_ZR_OUTLINE_STIFF_SLIDER, &position, PROC_INT))
        {
            m_dStiffness = std::clamp(position / 10.0, 0.0, 2.0);
            SetValues(IDC_ZR_OUTLINE_STIFF, &m_dStiffness, PROC_DOUBLE);
        }
        break;
    }
    case IDC_ZR_OUTLINE_NSEG_SLIDER:
    {
        int position = 0;
        if (GetValues(IDC_ZR_OUTLINE_NSEG_SLIDER, &position, PROC_INT))
        {
            m_nSegments = std::clamp(position / 10, 1, 1000);
            if (m_nMode == zr::POLYMODE_CIRCLE && m_nSegments % 2 != 0)
                ++m_nSegments;
            ShowSegments();
        }
        break;
    }
    default:
        return ZRProcPointBase::OnEventNotify(e);
    }
    Invalidate(0);
    return true;
}

void ZRPolyProcBase::TakeCircle()
{
    // Only a taken centre makes a circle; a radius typed before it waits for the centre.
    if (Count() == 0 || m_Outline.GetNumKnots() > 0)
        return;
    if (AddNextPolylineElement() > 0 && GetState(PROC_STATE_RUNNING))
        m_nState = PROC_STATE_CONFIRMED;
}

void ZRPolyProcBase::ChooseMode(int m, bool fromCombo)
{
    if (m < zr::POLYMODE_LINE || m > zr::POLYMODE_CIRCLE)
        return;
    const bool allowed = m == zr::POLYMODE_SPLINE ? m_bSplineModeAllowed
                         : m <= zr::POLYMODE_ANGLE_LINE ? m_bLineModesAllowed
                         : m == zr::POLYMODE_CIRCLE     ? m_Outline.GetNumKnots() == 0
                                                        : m_bArcModesAllowed;
    if (!allowed)
    {
        // The combo box goes back to the mode that stays.
        SetValues(IDC_ZR_OUTLINE_MODE, &m_nMode, PROC_INT);
        return;
    }
    if (fromCombo)
    {
        // A circle takes three times the segments of an arc: entering triples the count once,
        // leaving divides it again.
        GetValues(IDC_ZR_OUTLINE_NSEG, &m_nSegments, PROC_INT);
        if (m == zr::POLYMODE_CIRCLE && m_nMode != zr::POLYMODE_CIRCLE)
        {
            m_nSegments = std::min(m_nSegments * 3, 1000);
            m_bSegmentsTripled = true;
            ShowSegments();
        }
        else if (m != zr::POLYMODE_CIRCLE && m_bSegmentsTripled)
        {
            m_nSegments = std::max(1, m_nSegments / 3);
            m_bSegmentsTripled = false;
            ShowSegments();
        }
    }
    SetValues(IDC_ZR_OUTLINE_MODE, &m, PROC_INT);
    UpdateMode(m);
    UpdateNaviControl();
    UpdateAngleLock();
    SetFocus(m == zr::POLYMODE_CIRCLE && fromCombo ? IDC_ZR_OUTLINE_VALUE
                                                   : IDC_ZR_INPUT_ANGLE_ENTRY,
             false);
}

void ZRPolyProcBase::ModeMenu()
{
    CMenu menu;
    if (!zr::LoadPolylineModeMenu(menu))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    const UINT checked = UINT(m_nMode + zr::kPolylineModeMenuFirstMode);
    for (UINT pos = zr::kPolylineModeMenuFirstMode; pos < popup->GetMenuItemCount(); ++pos)
        popup->CheckMenuItem(pos, MF_BYPOSITION | (pos == checked ? MF_CHECKED : MF_UNCHECKED));
    const bool circle = m_Outline.GetNumKnots() == 0;
    if (!circle)
        popup->EnableMenuItem(zr::ID_POLYMODE_CIRCLE, MF_BYCOMMAND | MF_GRAYED);

    m_nState = PROC_STATE_SUSPENDED;
    AfxZRUpdateAllViews(true);
    POINT at{};
    GetCursorPos(&at);
    UINT command = 0;
    CWnd* main = AfxGetMainWnd();
    if (auto* frame = dynamic_cast<ZRBaseFrameWnd*>(main))
    {
        // The frame's popup commands give the menu its states while it is shown.
        for (UINT id = zr::ID_POLYMODE_LINE; id <= zr::ID_POLYMODE_ANGLE_LINE; ++id)
            frame->PopupAddCommand(id, m_bLineModesAllowed);
        frame->PopupAddCommand(zr::ID_POLYMODE_SPLINE, m_bSplineModeAllowed);
        for (UINT id = zr::ID_POLYMODE_TANGENT_ARC; id <= zr::ID_POLYMODE_START_ANGLE_ARC; ++id)
            frame->PopupAddCommand(id, m_bArcModesAllowed);
        frame->PopupAddCommand(zr::ID_POLYMODE_CIRCLE, circle);
        for (UINT id = zr::ID_POLYMODE_CONFIRM; id <= zr::ID_POLYMODE_UNDO; ++id)
            frame->PopupAddCommand(id, true);
        frame->PopupAddCommand(zr::ID_POLYMODE_PICK_FACE,
                               m_bPickFaceAllowed && Count() == 0);
        command = UINT(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                             at.x, at.y, frame));
        frame->PopupResetCommands();
    }
    else if (main != nullptr)
        command = UINT(popup->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, main));
    m_nState = PROC_STATE_RUNNING;

    int mode = zr::PolylineModeOfCommand(command);
    switch (command)
    {
    case 0:
        return;
    case zr::ID_POLYMODE_CONFIRM:
        ZRProcPointBase::OnEventNotify(ZREventNotify(66, 0));
        return;
    case zr::ID_POLYMODE_CANCEL:
        Cancel();
        mode = zr::POLYMODE_LINE;
        break;
    case zr::ID_POLYMODE_UNDO:
        UndoLast();
        mode = zr::POLYMODE_LINE;
        break;
    case zr::ID_POLYMODE_PICK_FACE:
        PickFace();
        return;
    default:
        break;
    }
    if (mode < 0)
        return;
    ChooseMode(mode, false);
}

// --- Angle lock and snap offers

bool ZRPolyProcBase::GetAngleLockPoint(const ZRPoint2D& cursor, ZRPoint2D& locked)
{
    if (m_pViewInfo == nullptr)
        return ZRProcInputBase::GetAngleLockPoint(cursor, locked);
    const ZRPoint2D origin = m_ptLockOrigin;
    ZRPoint3D originCst;
    ZRPoint3D cursorCst;
    XFormPointView2Cst(origin, originCst);
    XFormPointView2Cst(cursor, cursorCst);
    m_ptLockOrigin = ZRPoint2D(originCst.x, originCst.y);
    ZRPoint2D lockedCst;
    ZRProcInputBase::GetAngleLockPoint(ZRPoint2D(cursorCst.x, cursorCst.y), lockedCst);
    m_ptLockOrigin = origin;
    XFormPointCst2View(ZRPoint3D(lockedCst.x, lockedCst.y, 0.0), locked);
    return true;
}

bool ZRPolyProcBase::GetProcessSnap(ZRViewInfo* vi, const ZRPoint2D& screen, ZRPoint2D& view,
                                    ZRPoint3D& world)
{
    m_nProcessSnapKind = 0;
    const int n = m_Outline.GetNumKnots();
    if (vi == nullptr || n == 0)
        return false;
    const double aperture = OutlineAperture(vi);
    const ZRPoint3D cursor = OutlineCursor(vi, screen, m_BasePlane, m_BaseMatrix);
    const ZRPoint2D cursor2(cursor.x, cursor.y);
    std::vector<ZRPoint3D> candidates;
    for (int i = -1; i < n - 1; ++i)
        candidates.push_back(m_Outline.GetKnot(i));

    const auto answer = [&](const ZRPoint3D& cst, int kind)
    {
        XFormPointCst2World(cst, world);
        vi->XFormPointWorld2View(world, view);
        m_nProcessSnapKind = kind;
        return true;
    };
    for (const ZRPoint3D& p : candidates)
        if ((p - cursor).LengthSqr() <= aperture * aperture)
            return answer(p, 1);

    if (::GetKeyState(VK_MENU) >= 0 || !m_bLockOriginSet)
        return false;
    // Tracking: the line of the locked angle through the lock origin against the lines through
    // each earlier point across and along the dialog angle and across the locked angle.
    ZRPoint3D origin;
    {
        ZRPoint2D originView = m_ptLockOrigin;
        ZRPoint3D originWorld;
        vi->XFormPointView2World(originView, originWorld, m_BasePlane);
        XFormPointWorld2Cst(originWorld, origin);
    }
    const ZRPoint2D o(origin.x, origin.y);
    const double l = m_dLockAngle * GMath::Rad_per_Deg;
    const double a = m_dAngle * GMath::Rad_per_Deg;
    const ZRLine2D locked(o, o + ZRPoint2D(std::cos(l), std::sin(l)));
    const ZRPoint2D directions[] = {ZRPoint2D(std::sin(a), -std::cos(a)),
                                    ZRPoint2D(std::cos(a), std::sin(a)),
                                    ZRPoint2D(std::sin(l), -std::cos(l))};
    for (const ZRPoint3D& p : candidates)
    {
        const ZRPoint2D q(p.x, p.y);
        for (int k = 0; k < 3; ++k)
        {
            ZRPoint2D hit;
            if (!GMath::Intersect(locked, ZRLine2D(q, q + directions[k]), hit, GMath::Tight) ||
                hit.Dist(cursor2) > aperture)
                continue;
            ZRPoint3D pWorld;
            XFormPointCst2World(p, pWorld);
            vi->XFormPointWorld2View(pWorld, m_ptTrackingRef);
            return answer(ZRPoint3D(hit.x, hit.y, 0.0), k < 2 ? 2 : 3);
        }
    }
    return false;
}

void ZRPolyProcBase::GetProcessSnapPoints(ZRViewInfo* vi, const ZRPoint2D& screen,
                                          ZRBaseSelFactory* factory)
{
    if (vi == nullptr || factory == nullptr || m_Outline.GetNumKnots() == 0)
        return;
    const double aperture = OutlineAperture(vi);
    const ZRPoint3D cursor = OutlineCursor(vi, screen, m_BasePlane, m_BaseMatrix);
    ZRPolyline points;
    m_Outline.GetPolyline(points, false);
    for (unsigned short i = 0; i < points.QueryNoPnts(); ++i)
    {
        if ((points[i] - cursor).Length() > aperture)
            continue;
        ZRPoint3D world;
        XFormPointCst2World(points[i], world);
        factory->CreatePointNode(nullptr, &world, false);
    }
}

void ZRPolyProcBase::GetProcessSnapEdges(ZRViewInfo* vi, const ZRPoint2D& screen,
                                         ZRBaseSelFactory* factory)
{
    if (vi == nullptr || factory == nullptr || m_Outline.GetNumKnots() == 0)
        return;
    const double aperture = OutlineAperture(vi);
    const ZRPoint3D cursor = OutlineCursor(vi, screen, m_BasePlane, m_BaseMatrix);
    ZRPolyline points;
    m_Outline.GetPolyline(points, false);
    ZRLooseLineFactory lines;
    for (unsigned short i = 0; i + 1 < points.QueryNoPnts(); ++i)
    {
        const ZRLine2D segment(ZRPoint2D(points[i].x, points[i].y),
                               ZRPoint2D(points[i + 1].x, points[i + 1].y));
        if (std::fabs(segment.Dist(ZRPoint2D(cursor.x, cursor.y), true)) >= aperture)
            continue;
        // A temporary edge between the segment's world end points.
        ZRNodeInfo info(0xFFFFFFFFu);
        std::unique_ptr<ZRBaseGeoNode> node(lines.CreateNode(&info));
        ZRPoint3D a;
        ZRPoint3D b;
        XFormPointCst2World(points[i], a);
        XFormPointCst2World(points[i + 1], b);
        node->BeginNode();
        node->BeginVertList();
        node->AddVert(a);
        node->AddVert(b);
        node->EndVertList();
        node->EndNode();
        ZREdgeInfo edgeInfo(0, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
        std::unique_ptr<ZRBaseEdge> edge(lines.CreateEdge(node.get(), &edgeInfo));
        factory->CreateEdgeNode(node.get(), edge.get(), false);
    }
}
