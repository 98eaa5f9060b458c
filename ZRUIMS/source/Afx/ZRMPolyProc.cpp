// The polyline tool: construction, start, the modal run and the settings it keeps, the results,
// the element modes, undo and the face pick.
#include "ZRMPolyProc.h"

#include "CWnd.h"
#include "PolylineElements.h"
#include "RegistryInfo.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRMPolyDrag.h"
#include "ZRMPolyline.h"
#include "ZRPoint3D.h"
#include "ZRPolyline.h"
#include "ZRProcCursor.h"
#include "ZRProcDragGL.h"
#include "ZRProcManager.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <vector>

namespace
{
const char kPolyInteractionKey[] = "Velmora\\Settings\\Interaction";
const char kPolySplineKey[] = "Velmora\\Temp\\Spline";
// The base-plane pick button of template 2870, which this tool does not offer.
constexpr int IDC_ZR_OUTLINE_PICK_PLANE_BUTTON = 1615;

// The fields of the spline and of the segment count, hidden unless a mode shows them.
constexpr int kPolySplineFields[] = {IDC_ZR_POLY_STIFF, IDC_ZR_POLY_STIFF_SLIDER,
                                     IDC_ZR_POLY_STIFF_LABEL};
constexpr int kPolySegmentFields[] = {IDC_ZR_POLY_NSEG, IDC_ZR_POLY_NSEG_SLIDER,
                                      IDC_ZR_POLY_NSEG_LABEL};
// The smallest radius of a radius arc, as its field allows.
constexpr double kPolyMinRadius = 0.0001;
} // namespace

ZRMPolyProc::ZRMPolyProc(bool closeOption, int n, CTypedPtrArray<CPtrArray, ZRPickFaceInfo*>* faces)
    : ZRProcPoint(n, 0, nullptr), m_bCloseOption(closeOption), m_pFaces(faces)
{
    RegistryInfo registry;
    registry.GetValue(kPolyInteractionKey, "PntInputContextMenu", m_bContextMenu, true, true);
}

ZRMPolyProc::~ZRMPolyProc() = default;

ZRMPolyDrag* ZRMPolyProc::GetPolyDrag() const
{
    return dynamic_cast<ZRMPolyDrag*>(m_pDrag);
}

ZRViewInfo* ZRMPolyProc::ActiveViewInfo() const
{
    ZRBaseApplication* app = ZRApp();
    ZRBaseView* view = app != nullptr ? app->GetActiveView() : nullptr;
    return view != nullptr ? view->ViewInfo() : nullptr;
}

// --- Start, run and settings

int ZRMPolyProc::Initialize()
{
    const bool freshBar = m_pDisplay == nullptr || m_pDisplay->GetSafeHwnd() == nullptr;
    ZRProcPoint::Initialize();
    if (freshBar && m_pDisplay != nullptr && m_pDisplay->GetSafeHwnd() != nullptr)
        CreatePolyControls();

    m_dStiff = 1.0;
    m_nMode = zr::POLYMODE_LINE;
    m_nSeg = 20;
    m_nSegMax = 1000;
    m_bClosed = false;
    m_bSplineMode = false;
    m_dStartAngle = 0.0;
    m_dRadius = 20.0;
    m_dCircleRadius = 0.0;
    m_dArcOffset = 20.0;
    m_bSegTripled = false;
    ReadSettings();

    SetValues(IDC_ZR_POLY_CLOSE, &m_bClosed, PROC_BOOL);
    ShowControl(IDC_ZR_POLY_CLOSE, m_bCloseOption);
    // The template's base-plane pick belongs to the outline tools.
    ShowControl(IDC_ZR_OUTLINE_PICK_PLANE_BUTTON, false);
    const int first = 0;
    SetValues(IDC_ZR_POLY_MODE, &first, PROC_INT);
    SetValues(IDC_ZR_POLY_PARAMETER, &m_dStartAngle, PROC_DOUBLE);
    SetValues(IDC_ZR_POLY_STIFF, &m_dStiff, PROC_DOUBLE);
    const int stiffPos = int(m_dStiff * 10.0);
    SetValues(IDC_ZR_POLY_STIFF_SLIDER, &stiffPos, PROC_INT);
    ShowSegments();
    Update(0);
    SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
    // The fields and the prompt of the first mode.
    UpdateMode(m_nMode);
    return 0;
}

void ZRMPolyProc::ReadSettings()
{
    RegistryInfo registry;
    if (m_bCloseOption)
        registry.GetValue(kPolyInteractionKey, "PolylineClose", m_bClosed, false, true);
    int splineSegments = m_nSeg;
    registry.GetValue(kPolyInteractionKey, "SplineNseg", splineSegments, m_nSeg, true);
    registry.GetValue(kPolySplineKey, "PolylineNSeg", m_nSeg, splineSegments, true);
    registry.GetValue(kPolyInteractionKey, "PolylineStiff", m_dStiff, m_dStiff, true);
    registry.GetValue(kPolyInteractionKey, "Radius", m_dRadius, m_dRadius, true);
    registry.GetValue(kPolyInteractionKey, "Offset", m_dArcOffset, m_dArcOffset, true);
    // Stored values meet the same bounds as typed ones.
    ClampSegments();
    m_dRadius = std::max(m_dRadius, kPolyMinRadius);
}

void ZRMPolyProc::SaveSettings()
{
    RegistryInfo registry;
    registry.SetValue(kPolyInteractionKey, "PolylineClose", m_bClosed);
    registry.SetValue(kPolyInteractionKey, "PolylineStiff", m_dStiff);
    registry.SetValue(kPolyInteractionKey, "Radius", m_dRadius);
    registry.SetValue(kPolyInteractionKey, "Offset", m_dArcOffset);
    const int segments = m_bSegTripled ? std::max(1, m_nSeg / 3) : m_nSeg;
    registry.SetValue(kPolySplineKey, "PolylineNSeg", segments);
}

bool ZRMPolyProc::Execute()
{
    SetDisplay(IDD_ZR_POLYLINE_TOOL, 0);
    const bool result = ZRProcPoint::Execute();
    if (result)
        SaveSettings();
    return result;
}

int ZRMPolyProc::Update(int code)
{
    if (code == -1 && m_pProcCursor != nullptr)
    {
        m_pProcCursor->Erase(m_pInputView);
        m_pProcCursor->UpdateView();
    }
    return ZRProcBase::Update(code);
}

void ZRMPolyProc::ClampSegments()
{
    m_nSeg = std::clamp(m_nSeg, 1, m_nSegMax);
    m_dStiff = std::clamp(m_dStiff, 0.0, 2.0);
    if (m_nMode == zr::POLYMODE_CIRCLE && m_nSeg % 2 != 0)
        ++m_nSeg;
}

void ZRMPolyProc::ShowSegments()
{
    SetValues(IDC_ZR_POLY_NSEG, &m_nSeg, PROC_INT);
    const int position = m_nSeg * 10;
    SetValues(IDC_ZR_POLY_NSEG_SLIDER, &position, PROC_INT);
}

double ZRMPolyProc::GetCurStiff()
{
    GetValues(IDC_ZR_POLY_STIFF, &m_dStiff, PROC_DOUBLE);
    m_dStiff = std::clamp(m_dStiff, 0.0, 2.0);
    return m_dStiff;
}

int ZRMPolyProc::GetCurNSeg()
{
    GetValues(IDC_ZR_POLY_NSEG, &m_nSeg, PROC_INT);
    m_nSeg = std::clamp(m_nSeg, 1, m_nSegMax);
    return m_nSeg;
}

// --- Results

void ZRMPolyProc::GetPolylineObject(ZRMPolyline& out) const
{
    const ZRMPolyDrag* band = GetPolyDrag();
    if (band == nullptr)
        return;
    out = band->GetOutline();
    // The band draws a closed outline with its closing line apart; the outline handed out
    // carries the closing element that a closed polyline has.
    if (m_bClosed || out.IsClosed())
    {
        out.SetClosed(false);
        out.ClosePolyline();
    }
}

void ZRMPolyProc::GetPolylineViw(ZRPolyline& out) const
{
    if (GetPolyDrag() == nullptr)
        return;
    ZRMPolyline outline;
    GetPolylineObject(outline);
    outline.GetPolyline(out, false);
}

void ZRMPolyProc::GetPolylineWld(ZRPolyline& out) const
{
    GetPolylineViw(out);
    if (m_pInputView == nullptr)
        return;
    for (unsigned short i = 0; i < out.QueryNoPnts(); ++i)
        out[i] = m_pInputView->XFormPointView2World(ZRPoint2D(out[i].x, out[i].y),
                                                    ZRViewInfo::PROJECT_CPLANE);
}

void ZRMPolyProc::GetKnotsViw(ZRPolyline& out, bool withStart) const
{
    const ZRMPolyDrag* band = GetPolyDrag();
    if (band == nullptr)
        return;
    out.Empty();
    const ZRMPolyline& outline = band->GetOutline();
    for (int i = withStart ? -1 : 0; i < outline.GetNumKnots(); ++i)
        out.Add(outline.GetKnot(i));
}

void ZRMPolyProc::GetKnotsWld(ZRPolyline& out, bool withStart) const
{
    GetKnotsViw(out, withStart);
    if (m_pInputView == nullptr)
        return;
    for (unsigned short i = 0; i < out.QueryNoPnts(); ++i)
        out[i] = m_pInputView->XFormPointView2World(ZRPoint2D(out[i].x, out[i].y),
                                                    ZRViewInfo::PROJECT_CPLANE);
}

ZRPoint3D ZRMPolyProc::GetStartPointViw() const
{
    const ZRMPolyDrag* band = GetPolyDrag();
    return band != nullptr ? band->GetOutline().GetStartPoint() : ZRPoint3D(0.0, 0.0, 0.0);
}

ZRPoint3D ZRMPolyProc::GetStartPointWld() const
{
    const ZRPoint3D start = GetStartPointViw();
    if (GetPolyDrag() == nullptr || m_pInputView == nullptr)
        return start;
    return m_pInputView->XFormPointView2World(ZRPoint2D(start.x, start.y),
                                              ZRViewInfo::PROJECT_CPLANE);
}

// --- Modes and controls

void ZRMPolyProc::UpdateControls()
{
    const ZRMPolyDrag* band = GetPolyDrag();
    const bool started = band != nullptr && !band->IsEmpty();
    EnableControl(IDC_ZR_POLY_UNDO, started);
    ShowControl(IDC_ZR_POLY_PICK_FACE, !started && m_nMode == zr::POLYMODE_LINE && m_bPickFace);
}

void ZRMPolyProc::UpdateMode(int m)
{
    if (m == zr::POLYMODE_ANGLE_LINE)
        m = zr::POLYMODE_LINE;
    m_nMode = m;
    ZRMPolyDrag* band = GetPolyDrag();
    if (band != nullptr)
        band->WaitForAux(false);
    for (int id : kPolySplineFields)
        ShowControl(id, false);
    for (int id : kPolySegmentFields)
        ShowControl(id, false);
    UpdateControls();

    switch (m)
    {
    case zr::POLYMODE_LINE:
        m_bSplineMode = false;
        RedisplayDrag(m_pInputView);
        break;
    case zr::POLYMODE_SPLINE:
        m_bSplineMode = true;
        for (int id : kPolySplineFields)
            ShowControl(id, true);
        for (int id : kPolySegmentFields)
            ShowControl(id, true);
        RedisplayDrag(m_pInputView);
        break;
    case zr::POLYMODE_THREE_POINT_ARC:
    case zr::POLYMODE_CENTRE_ARC:
        if (band != nullptr)
            band->WaitForAux(true);
        break;
    case zr::POLYMODE_CIRCLE:
        GetCurNSeg();
        if (m_nSeg % 2 != 0)
            ++m_nSeg;
        ShowSegments();
        RedisplayDrag(m_pInputView);
        break;
    default:
        break;
    }
    ShowParameterField(m);
    if (m >= zr::POLYMODE_TANGENT_ARC && m <= zr::POLYMODE_CIRCLE)
        for (int id : kPolySegmentFields)
            ShowControl(id, true);
    // The prompt after the wait of modes 6 and 7 is set.
    if (band != nullptr)
        band->UpdateMessage();
}

void ZRMPolyProc::ChooseMode(int m)
{
    if (m < zr::POLYMODE_LINE || m > zr::POLYMODE_CIRCLE)
        return;
    UpdateMode(m);
    // A circle takes three times the segments (of its two halves): entering triples the
    // count once, leaving divides it again.
    if (m_nMode == zr::POLYMODE_CIRCLE && !m_bSegTripled)
    {
        m_nSeg = std::min(m_nSeg * 3, m_nSegMax);
        m_bSegTripled = true;
    }
    else if (m_nMode != zr::POLYMODE_CIRCLE && m_bSegTripled)
    {
        m_nSeg = std::max(1, m_nSeg / 3);
        m_bSegTripled = false;
    }
    ShowSegments();
    SetValues(IDC_ZR_POLY_MODE, &m_nMode, PROC_INT);
    if (m_pProcManager != nullptr)
        RedisplayDrag(m_pProcManager->ViewInfo());
    SetFocus(m_nMode == zr::POLYMODE_CIRCLE ? IDC_ZR_POLY_PARAMETER : IDC_ZR_INPUT_ANGLE_ENTRY,
             false);
}

void ZRMPolyProc::RedisplayDrag(ZRViewInfo* view)
{
    if (m_pDrag == nullptr || view == nullptr || m_pDrag->Status() == DRAG_IDLE)
        return;
    EraseDrag(view);
    m_pDrag->Draw(view, DragPoint());
}

// --- Undo and face pick

void ZRMPolyProc::UndoLast()
{
    ZRMPolyDrag* band = GetPolyDrag();
    if (band == nullptr || band->IsEmpty())
        return;
    ZRMPolyline& outline = band->GetOutline();
    // The point tool's points follow the outline back as far as they go.
    if (Count(false) > 0)
        RemoveLast();
    if (outline.GetNumKnots() == 0)
    {
        band->Clear();
        EnableControl(IDC_ZR_POLY_UNDO, false);
    }
    else
    {
        outline.RemoveKnot(outline.GetNumKnots() - 1);
        if (m_nMode == zr::POLYMODE_THREE_POINT_ARC || m_nMode == zr::POLYMODE_CENTRE_ARC)
            band->WaitForAux(true);
    }
    if (outline.GetNumKnots() < 2)
    {
        m_bClosed = false;
        SetValues(IDC_ZR_POLY_CLOSE, &m_bClosed, PROC_BOOL);
    }
    band->UpdateMessage();
    RedisplayDrag(ActiveViewInfo());
    SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
}

void ZRMPolyProc::PickFace()
{
    const bool checked = true;
    SetValues(IDC_ZR_POLY_CLOSE, &checked, PROC_BOOL);
    ZRBaseDocument* doc = m_pProcManager != nullptr ? m_pProcManager->ActiveDocument() : nullptr;
    ZRMPolyDrag* band = GetPolyDrag();
    std::vector<ZRMPolyline> outlines;
    if (doc == nullptr || band == nullptr || !doc->PickFaceProc(outlines, m_pFaces) ||
        outlines.empty())
    {
        m_nState = PROC_STATE_CANCELLED;
        return;
    }
    band->GetPickedOutlines() = outlines;
    band->TakePicked(outlines.front());
    m_nMode = zr::POLYMODE_PICKED_FACE;
    // The outline is closed, and so the tool says.
    m_bClosed = true;
    m_nState = PROC_STATE_CONFIRMED;
}
