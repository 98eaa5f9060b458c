// The polyline tool's input: the notifications of its dialog bar, the context menu of the right
// button, the circle and parameter values typed in, and the left button.
#include "ZRMPolyProc.h"

#include "CMenu.h"
#include "CWinThread.h"
#include "CfxInterfaceUtility.h"
#include "InputApi.h"
#include "PolylineElements.h"
#include "PolylineModeMenu.h"
#include "ZRAppWindowHooks.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseView.h"
#include "ZRMPolyDrag.h"
#include "ZRMPolyline.h"
#include "ZRPoint3D.h"
#include "ZRProcManager.h"

#include <algorithm>

namespace
{
// The help command that opens a topic by its context id.
constexpr unsigned kPolyHelpContext = 15;

// The commands entered into the main frame's popup commands while the menu is shown.
constexpr unsigned kPolyMenuCommands[] = {zr::ID_POLYMODE_LINE,
                                          zr::ID_POLYMODE_ANGLE_LINE,
                                          zr::ID_POLYMODE_SPLINE,
                                          zr::ID_POLYMODE_TANGENT_ARC,
                                          zr::ID_POLYMODE_RADIUS_ARC,
                                          zr::ID_POLYMODE_OFFSET_ARC,
                                          zr::ID_POLYMODE_THREE_POINT_ARC,
                                          zr::ID_POLYMODE_CENTRE_ARC,
                                          zr::ID_POLYMODE_START_ANGLE_ARC,
                                          zr::ID_POLYMODE_CONFIRM,
                                          zr::ID_POLYMODE_CANCEL,
                                          zr::ID_POLYMODE_UNDO,
                                          zr::ID_POLYMODE_CIRCLE,
                                          zr::ID_POLYMODE_PICK_FACE};
} // namespace

bool ZRMPolyProc::OnEventLBDown(const ZREventLBDown& e)
{
    if (m_pInputView == nullptr)
        return false;
    HICON cursor = nullptr;
    // A snapped click leaves the cursor alone; any other shows the snap manager's answer (the
    // arrow when it has none) in the view at once.
    if (!TakeClickPoint(e, cursor) && m_pView != nullptr)
        m_pView->SetCursor(cursor != nullptr ? cursor : ::LoadCursor(nullptr, IDC_ARROW));
    return PostSelect() == 0;
}

bool ZRMPolyProc::OnEventNotify(const ZREventNotify& e)
{
    switch (e.m_nCode)
    {
    case 1:
        if (!TakeCircle())
            m_nState = PROC_STATE_CONFIRMED;
        return ZRProcPoint::OnEventNotify(e);
    case 2:
        m_nState = PROC_STATE_CANCELLED;
        return ZRProcPoint::OnEventNotify(e);
    case 9:
        CfxHtmlHelp(nullptr, nullptr, kPolyHelpContext, ZR_POLYLINE_TOOL_HELP_ID);
        return true;
    case 66:
        if (!m_bContextMenu)
            return ZRProcPoint::OnEventNotify(e);
        ContextMenu();
        return true;
    case ZR_NOTIFY_POLY_CLOSE:
        m_bClosed = !m_bClosed;
        SetValues(IDC_ZR_POLY_CLOSE, &m_bClosed, PROC_BOOL);
        if (m_pProcManager != nullptr)
            RedisplayDrag(m_pProcManager->ViewInfo());
        break;
    case ZR_NOTIFY_POLY_STIFF:
    {
        GetCurStiff();
        const int position = int(m_dStiff * 10.0);
        SetValues(IDC_ZR_POLY_STIFF_SLIDER, &position, PROC_INT);
        if (m_pProcManager != nullptr)
            RedisplayDrag(m_pProcManager->ViewInfo());
        break;
    }
    case ZR_NOTIFY_POLY_NSEG:
    {
        GetCurNSeg();
        ClampSegments();
        SetValues(IDC_ZR_POLY_NSEG, &m_nSeg, PROC_INT);
        const int position = m_nSeg * 10;
        SetValues(IDC_ZR_POLY_NSEG_SLIDER, &position, PROC_INT);
        RedisplayDrag(ActiveViewInfo());
        break;
    }
    case IDC_ZR_POLY_PICK_FACE:
        PickFace();
        break;
    case IDC_ZR_POLY_UNDO:
        UndoLast();
        break;
    case IDC_ZR_POLY_MODE:
    {
        int mode = m_nMode;
        if (GetValues(IDC_ZR_POLY_MODE, &mode, PROC_INT))
            ChooseMode(mode);
        break;
    }
    case IDC_ZR_POLY_PARAMETER:
        TakeParameter();
        break;
    case IDC_ZR_POLY_STIFF_SLIDER:
    {
        int position = 0;
        if (GetValues(IDC_ZR_POLY_STIFF_SLIDER, &position, PROC_INT))
        {
            m_dStiff = std::clamp(position / 10.0, 0.0, 2.0);
            SetValues(IDC_ZR_POLY_STIFF, &m_dStiff, PROC_DOUBLE);
        }
        if (m_pProcManager != nullptr)
            RedisplayDrag(m_pProcManager->ViewInfo());
        break;
    }
    case IDC_ZR_POLY_NSEG_SLIDER:
    {
        int position = 0;
        if (GetValues(IDC_ZR_POLY_NSEG_SLIDER, &position, PROC_INT))
        {
            m_nSeg = position / 10;
            ClampSegments();
            if (m_nMode == zr::POLYMODE_CIRCLE)
            {
                const int even = m_nSeg * 10;
                SetValues(IDC_ZR_POLY_NSEG_SLIDER, &even, PROC_INT);
            }
            SetValues(IDC_ZR_POLY_NSEG, &m_nSeg, PROC_INT);
        }
        if (m_pProcManager != nullptr)
            RedisplayDrag(m_pProcManager->ViewInfo());
        break;
    }
    default:
        return ZRProcPoint::OnEventNotify(e);
    }
    // The point tool has nothing of its own for these codes; the event is the tool's.
    ZRProcPoint::OnEventNotify(e);
    return true;
}

bool ZRMPolyProc::TakeCircle()
{
    ZRMPolyDrag* band = GetPolyDrag();
    if (band == nullptr || m_nMode != zr::POLYMODE_CIRCLE || band->IsEmpty() ||
        band->GetOutline().GetNumKnots() > 0)
        return false;
    band->SetRadius(m_dCircleRadius);
    const ZRPoint3D s = band->GetOutline().GetStartPoint();
    band->Init(ZRPoint2D(s.x + m_dCircleRadius, s.y));
    return true;
}

void ZRMPolyProc::TakeParameter()
{
    double value = 0.0;
    if (!GetValues(IDC_ZR_POLY_PARAMETER, &value, PROC_DOUBLE))
        return;
    switch (m_nMode)
    {
    case zr::POLYMODE_START_ANGLE_ARC:
        m_dStartAngle = value;
        break;
    case zr::POLYMODE_RADIUS_ARC:
        m_dRadius = value;
        break;
    case zr::POLYMODE_OFFSET_ARC:
        m_dArcOffset = value;
        break;
    case zr::POLYMODE_CIRCLE:
    {
        m_dCircleRadius = value;
        ZRMPolyDrag* band = GetPolyDrag();
        if (band == nullptr || band->IsEmpty())
            break;
        // The current point (and the band's end) moves onto the circle as an arrow key would
        // move it.
        const ZRPoint3D s = band->GetOutline().GetStartPoint();
        MoveCurrentPoint(ZRPoint2D(s.x + value, s.y) - m_ptCurView);
        if (value > 0.0)
        {
            if (band->GetOutline().GetNumKnots() == 0)
                TakeCircle();
            else
                m_nState = PROC_STATE_CONFIRMED;
        }
        break;
    }
    default:
        break;
    }
    AfxZRUpdateAllViews(true);
}

void ZRMPolyProc::ContextMenu()
{
    CMenu menu;
    if (!zr::LoadPolylineModeMenu(menu))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    const int checked = m_nMode + zr::kPolylineModeMenuFirstMode;
    for (UINT pos = zr::kPolylineModeMenuFirstMode; pos < popup->GetMenuItemCount(); ++pos)
        popup->CheckMenuItem(pos, MF_BYPOSITION | (int(pos) == checked ? MF_CHECKED : 0u));
    const ZRMPolyDrag* band = GetPolyDrag();
    const bool circleAllowed = band == nullptr || band->GetOutline().GetNumKnots() == 0;
    if (!circleAllowed)
        popup->EnableMenuItem(zr::ID_POLYMODE_CIRCLE, MF_BYCOMMAND | MF_GRAYED);

    POINT at{};
    GetCursorPos(&at);
    UINT command = 0;
    CWnd* main = AfxGetMainWnd();
    if (auto* frame = dynamic_cast<ZRBaseFrameWnd*>(main))
    {
        // The frame enables the menu's commands from its popup commands while it shows it.
        for (unsigned id : kPolyMenuCommands)
            if (id != zr::ID_POLYMODE_CIRCLE || circleAllowed)
                frame->PopupAddCommand(id, true);
        command = UINT(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x,
                                             at.y, frame));
        frame->PopupResetCommands();
    }
    else if (main != nullptr)
        command = UINT(popup->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, main));

    int mode = zr::PolylineModeOfCommand(command);
    switch (command)
    {
    case 0:
        return;
    case zr::ID_POLYMODE_CONFIRM:
        ZRProcPoint::OnEventNotify(ZREventNotify(66, 0));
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
        // A picked face ends the tool with its own mode.
        if (m_nMode == zr::POLYMODE_PICKED_FACE)
            return;
        mode = zr::POLYMODE_LINE;
        break;
    default:
        break;
    }
    if (mode < 0)
        return;
    ChooseMode(mode);
}
