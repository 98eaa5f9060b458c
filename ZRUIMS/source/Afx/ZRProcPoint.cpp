// The point tool: construction, the taken points, the modal run, start and suspension, the
// dialog bar's notifications, the commands left enabled and the front-to-plan transform.
#include "ZRProcPoint.h"

#include "AfxMessageBox.h"
#include "CException.h"
#include "CString.h"
#include "CWinThread.h"
#include "CfxInterfaceUtility.h"
#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRAngle.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseView.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRProcCursor.h"
#include "ZRProcDragGL.h"
#include "ZRProcManager.h"
#include "ZRSnapManager.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
const char kPointToolTempKey[] = "Velmora\\Temp\\GetPoint";
const char kPointToolInteractionKey[] = "Velmora\\Settings\\Interaction";
// The help command that opens a topic by its context id.
constexpr unsigned kPointToolHelpContext = 15;

// A list of a tool for n > 0 points holds at most n points in the buffer; any other grows.
template <class T> ZRPointArray<T> PointToolList(T* buffer, int n)
{
    if (n > 0 && buffer != nullptr)
        return ZRPointArray<T>(buffer, n, true);
    return ZRPointArray<T>();
}

template <class T> T* PointToolBuffer(int n, const T* callers)
{
    return n > 0 && callers == nullptr ? new T[size_t(n)] : nullptr;
}

// Appends p and widens the list's extents; false when a fixed list is full.
template <class T> bool PointToolAppend(ZRPointArray<T>& list, const T& p)
{
    const bool first = list.IsEmpty();
    if (list.Add(p) < 0)
        return false;
    list.minX = first ? p.x : std::min(list.minX, p.x);
    list.minY = first ? p.y : std::min(list.minY, p.y);
    list.maxX = first ? p.x : std::max(list.maxX, p.x);
    list.maxY = first ? p.y : std::max(list.maxY, p.y);
    return true;
}

bool PointToolRepeats(const ZRPoint3D& p, const ZRPoint3D& q)
{
    return std::fabs(p.x - q.x) <= GMath::Loose && std::fabs(p.y - q.y) <= GMath::Loose &&
           std::fabs(p.z - q.z) <= GMath::Loose;
}

struct PointToolRange
{
    UINT first;
    UINT last;
};

// The commands that stay enabled while a point tool runs.
constexpr PointToolRange kPointToolCommands[] = {
    {32778, 32778}, {32785, 32786}, {32841, 32845}, {32878, 32878}, {32888, 32894}, {32897, 32897},
    {32900, 32908}, {32919, 32922}, {32940, 32949}, {32965, 32965}, {32968, 32970}, {33009, 33012},
    {33014, 33015}, {33032, 33034}, {33050, 33050}, {33052, 33052}, {33108, 33111}, {33116, 33116},
    {33260, 33260}, {33268, 33268}, {33412, 33412}, {57664, 57664}, {57666, 57666}};
// The snap-mode commands, enabled while snapping is on.
constexpr PointToolRange kPointToolSnapCommands[] = {{32862, 32872}, {32874, 32874}};
// Asked by the perspective view before it turns mouse messages into events.
constexpr UINT kPointToolPerspectiveInput = 3610;

bool PointToolInRanges(UINT id, const PointToolRange* begin, const PointToolRange* end)
{
    return std::any_of(begin, end,
                       [id](const PointToolRange& r) { return id >= r.first && id <= r.last; });
}

ZRBaseView* PointToolActiveView()
{
    ZRBaseApplication* app = ZRApp();
    return app != nullptr ? app->GetActiveView() : nullptr;
}
} // namespace

double ZRProcPoint::s_dAngleLockDistance = 1.0;
ZRPoint2D ZRProcPoint::s_ptLastMouse(0.0, 0.0);

ZRProcPoint::ZRProcPoint(int n, int messageCount, UINT* messageIds)
    : ZRProcZoomBase(messageCount, messageIds), m_nRequested(n),
      m_bufView(PointToolBuffer<ZRPoint2D>(n, nullptr)),
      m_bufWorld(PointToolBuffer<ZRPoint3D>(n, nullptr)),
      m_arrView(PointToolList(m_bufView.get(), n)), m_arrWorld(PointToolList(m_bufWorld.get(), n))
{
    Construct();
}

ZRProcPoint::ZRProcPoint(int n, ZRPoint2D* viewPoints, int messageCount, UINT* messageIds)
    : ZRProcZoomBase(messageCount, messageIds), m_nRequested(n),
      m_bufView(PointToolBuffer<ZRPoint2D>(n, viewPoints)),
      m_bufWorld(PointToolBuffer<ZRPoint3D>(n, nullptr)),
      m_arrView(PointToolList(m_bufView ? m_bufView.get() : viewPoints, n)),
      m_arrWorld(PointToolList(m_bufWorld.get(), n))
{
    Construct();
}

ZRProcPoint::ZRProcPoint(int n, ZRPoint3D* worldPoints, int messageCount, UINT* messageIds)
    : ZRProcZoomBase(messageCount, messageIds), m_nRequested(n),
      m_bufView(PointToolBuffer<ZRPoint2D>(n, nullptr)),
      m_bufWorld(PointToolBuffer<ZRPoint3D>(n, worldPoints)),
      m_arrView(PointToolList(m_bufView.get(), n)),
      m_arrWorld(PointToolList(m_bufWorld ? m_bufWorld.get() : worldPoints, n))
{
    Construct();
}

void ZRProcPoint::Construct()
{
    m_dwMaskState = PROC_MASK_POINT_DEFAULT;
    SetHelpID(ZR_POINT_TOOL_HELP_ID);
    m_bSnapWanted = GetMaskState(PROC_MASK_SNAP_TOOLBAR);
    if (ZRBaseView* view = PointToolActiveView())
    {
        m_pInputView = view->ViewInfo();
        view->GetOrigin(m_ptReference);
    }
    m_ptCurView = m_ptReference;
    if (m_pInputView != nullptr)
        m_ptCurWorld = m_pInputView->XFormPointView2World(m_ptCurView, ZRViewInfo::PROJECT_CPLANE);
    ReadAngleLockDistance();
}

ZRProcPoint::~ZRProcPoint()
{
    delete m_pDrag;
    m_pDrag = nullptr;
    delete m_pProcCursor;
    m_pProcCursor = nullptr;
}

void ZRProcPoint::ReadAngleLockDistance()
{
    RegistryInfo registry;
    registry.GetValue(kPointToolInteractionKey, "AngleLockDistance", s_dAngleLockDistance, 1.0,
                      true);
}

// --- Results

int ZRProcPoint::Count(bool remaining) const
{
    const int taken = int(m_arrWorld.GetSize());
    if (!remaining)
        return taken;
    if (m_nRequested > 0)
        return m_nRequested - taken;
    const std::ptrdiff_t capacity = m_arrWorld.GetCapacity();
    return capacity == 0 ? 1 : int(-capacity) - taken;
}

const ZRPoint3D& ZRProcPoint::operator[](int i) const
{
    const int n = Count(false);
    if (n == 0)
        throw CInvalidArgException();
    return m_arrWorld[i >= 0 && i < n ? i : n - 1];
}

const ZRPoint2D& ZRProcPoint::operator()(int i) const
{
    const int n = int(m_arrView.GetSize());
    if (n == 0)
        throw CInvalidArgException();
    return m_arrView[i >= 0 && i < n ? i : n - 1];
}

int ZRProcPoint::GetDragPointCount() const
{
    return Count(false);
}

int ZRProcPoint::GetDragPointMaximum() const
{
    return m_nRequested > 0 ? m_nRequested : -1;
}

bool ZRProcPoint::AppendCurrent()
{
    const int n = Count(false);
    if (IsCountReached())
        return false;
    if (!m_bAllowDuplicates && n > 0 && PointToolRepeats(m_ptCurWorld, m_arrWorld[n - 1]))
        return false;
    // Both lists take the point or neither does.
    if (!PointToolAppend(m_arrView, m_ptCurView))
        return false;
    if (!PointToolAppend(m_arrWorld, m_ptCurWorld))
    {
        m_arrView.RemoveAt(m_arrView.GetSize() - 1);
        return false;
    }
    return true;
}

void ZRProcPoint::Reset()
{
    m_arrView.RemoveAll();
    m_arrView.minX = m_arrView.minY = m_arrView.maxX = m_arrView.maxY = 0.0;
    m_arrWorld.RemoveAll();
    m_arrWorld.minX = m_arrWorld.minY = m_arrWorld.maxX = m_arrWorld.maxY = 0.0;
    m_nState = PROC_STATE_RUNNING;
}

void ZRProcPoint::AddPoint(const ZRPoint3D& world, const ZRPoint2D& view)
{
    m_ptCurWorld = world;
    m_ptCurView = view;
    if (AppendCurrent())
        PointToolAppend(m_arrAlign, view);
    if (ZRSnapManager* snap = SnapManager())
        snap->m_ptLastPoint = world;
    m_ptReference = view;
    DisableMaskState(PROC_MASK_POINT_FIRST);
}

void ZRProcPoint::RemoveLast()
{
    const int n = Count(false);
    if (n == 0)
        throw CInvalidArgException();
    m_arrView.RemoveAt(n - 1);
    m_arrWorld.RemoveAt(n - 1);
    if (n > 1)
        m_ptReference = m_arrView[n - 2];
}

void ZRProcPoint::SetFirst(bool first)
{
    if (first)
        EnableMaskState(PROC_MASK_POINT_FIRST);
    else
        DisableMaskState(PROC_MASK_POINT_FIRST);
}

void ZRProcPoint::UsePrev(bool use)
{
    if (use)
        EnableMaskState(PROC_MASK_POINT_USE_PREV);
    else
        DisableMaskState(PROC_MASK_POINT_USE_PREV);
}

void ZRProcPoint::UseObjectNotify(bool on, SELECTION_MODE mode)
{
    m_nSelectionMode = mode;
    if (on)
        EnableMaskState(PROC_MASK_POINT_OBJECT_NOTIFY);
    else
        DisableMaskState(PROC_MASK_POINT_OBJECT_NOTIFY);
}

ZRProcDragGL* ZRProcPoint::SetDrag(ZRProcDragGL* drag, bool restart)
{
    ZRProcDragGL* previous = m_pDrag;
    m_pDrag = drag;
    if (restart)
        EnableMaskState(PROC_MASK_POINT_DRAG_RESTART);
    return previous;
}

ZRProcNotification* ZRProcPoint::SetNotify(ZRProcNotification* notify, void* data)
{
    ZRProcNotification* previous = m_pNotify;
    m_pNotify = notify;
    m_pNotifyData = data;
    return previous;
}

void ZRProcPoint::KillProcCursor()
{
    if (m_pProcCursor != nullptr)
        m_pProcCursor->UpdateView();
}

// --- Taking points

int ZRProcPoint::PostSelect()
{
    ZRBaseView* active = PointToolActiveView();
    if (active == nullptr)
        return 0;
    const UINT bit = ViewTypeBit(active->GetViewType());
    if (bit != 0 && !GetMaskState(bit))
    {
        CString text;
        text.LoadString(m_nWrongViewMsgID == UINT(-1) ? IDS_ZR_WRONG_VIEW : m_nWrongViewMsgID);
        AfxMessageBox(text, MB_OK);
        return 1;
    }
    if (m_pNotify != nullptr)
    {
        if (const int rejected = m_pNotify->OnNotify(this, m_pNotifyData); rejected != 0)
            return rejected;
    }
    // A repetition of the last point or one beyond the count is dropped without a word; the
    // band and the reference point still move to it.
    AppendCurrent();
    if (ZRSnapManager* snap = SnapManager())
        snap->m_ptLastPoint = m_ptCurWorld;

    if (m_pDrag != nullptr)
    {
        const bool restart = GetMaskState(PROC_MASK_POINT_DRAG_RESTART);
        if (restart && IsFirst() && m_pDrag->Status() == DRAG_IDLE)
        {
            m_pDrag->DrawBeg(m_pInputView);
            m_pDrag->Init(m_ptCurView);
        }
        m_pDrag->Draw(m_pInputView, m_ptCurView);
        if (restart && !IsFirst())
            m_pDrag->Init(m_ptCurView);
    }
    DisableMaskState(PROC_MASK_POINT_FIRST);
    m_ptReference = m_ptCurView;

    if (m_pProcCursor != nullptr)
    {
        if (m_bAlignHitX && m_bAlignHitY && m_pInputView != nullptr)
        {
            if (CWnd* wnd = m_pInputView->GetWnd())
                wnd->Invalidate(TRUE);
        }
        DrawProcCursor();
    }
    // The status line asks for the prompt of the next point.
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr)
        main->SendMessage(WM_SETMESSAGESTRING, 0xE001, 0);
    return 0;
}

int ZRProcPoint::SelectPnt(unsigned)
{
    double dx = 0.0;
    double dy = 0.0;
    GetValues(IDC_ZR_POINT_DX, &dx, PROC_DOUBLE);
    GetValues(IDC_ZR_POINT_DY, &dy, PROC_DOUBLE);
    m_ptCurView = m_ptReference + ZRPoint2D(dx, dy);
    if (m_pInputView != nullptr)
        m_ptCurWorld = m_pInputView->XFormPointView2World(m_ptCurView, ZRViewInfo::PROJECT_CPLANE);
    const int result = PostSelect();
    if (IsCountReached() && GetState(PROC_STATE_RUNNING))
        m_nState = PROC_STATE_CONFIRMED;
    if (result == 0 && m_pProcCursor != nullptr)
        DrawProcCursor();
    SetValues(IDC_ZR_POINT_DX, "", PROC_STRING);
    SetValues(IDC_ZR_POINT_DY, "", PROC_STRING);
    return result;
}

void ZRProcPoint::Return()
{
    if (m_pProcCursor == nullptr)
        return;
    m_ptCurView = m_pProcCursor->GetCursorPoint();
    if (m_pInputView != nullptr)
        m_ptCurWorld = m_pInputView->XFormPointView2World(m_ptCurView, ZRViewInfo::PROJECT_CPLANE);
    PostSelect();
    if (IsCountReached() && GetState(PROC_STATE_RUNNING))
        m_nState = PROC_STATE_CONFIRMED;
}

void ZRProcPoint::Cancel()
{
    m_nState = PROC_STATE_CANCELLED;
}

// --- Run, start and suspension

bool ZRProcPoint::Execute()
{
    if (m_pInputView == nullptr)
        return false;
    ZRSnapManager* snap = SnapManager();
    bool snapTab = false;
    DWORD snapModes = 0;
    if (GetMaskState(PROC_MASK_SNAP_TOOLBAR) && snap != nullptr)
    {
        snapModes = snap->InitializeSnapToolBar();
        snapTab = true;
    }
    if (m_pProcCursor == nullptr && GetMaskState(PROC_MASK_CROSS_CURSOR))
        m_pProcCursor = new ZRProcCursor;
    if (ZRBaseView* view = PointToolActiveView())
        view->SetCursor(m_hCursor);

    // Alt drives the alignment and the angle lock: the ribbon's key tips must not take it.
    auto* frame = dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd());
    const bool keyTips = frame != nullptr && frame->AreKeyTipsShown();
    if (frame != nullptr)
        frame->GetRibbonBar().EnableKeyTips(false);
    const bool result = ZRProcZoomBase::Execute();
    // The frame is asked again: the run may outlast the window it started under.
    if (auto* after = dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd()))
        after->GetRibbonBar().EnableKeyTips(keyTips);

    if (m_bSnapWanted)
        EnableMaskState(PROC_MASK_SNAP_TOOLBAR);
    // Every shown snap tab is taken back, also when the run switched snapping off, so that
    // the nesting of the tab stays balanced.
    if (snapTab && snap != nullptr)
        snap->RestoreSnapToolBar(snapModes);
    SaveProcessState();
    m_arrClicked.RemoveAll();
    return result;
}

int ZRProcPoint::Initialize()
{
    if (m_pProcCursor != nullptr)
        DrawProcCursor();
    if (m_pDisplay == nullptr)
        SetDisplay(IDD_ZR_POINT_TOOL, 0);
    if (m_pDisplay->GetSafeHwnd() == nullptr)
    {
        if (m_nDisplayID != UINT(-1))
            CreateDisplay(SW_SHOW);
        RegistryInfo registry;
        const bool pcs = m_bPCS;
        registry.GetValue(kPointToolTempKey, "Step", m_dStep, 100.0, true);
        registry.GetValue(kPointToolTempKey, "Angle", m_dAngle, 0.0, true);
        registry.GetValue(kPointToolTempKey, "PCS", m_bPCS, pcs, true);
        if (m_pDisplay->GetSafeHwnd() != nullptr)
        {
            SubClassDefButtons();
            CreatePointControls();
        }
    }
    else
        ShowDisplay();
    SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
    // The tool, and any derived one, picks up step and angle.
    if (m_pProcManager != nullptr)
        m_pProcManager->CreateEvent(new ZREventNotify(ZR_NOTIFY_STEP_ANGLE, 0));
    m_bAngleLockAllowed = true;
    m_bSnapWanted = GetMaskState(PROC_MASK_SNAP_TOOLBAR);
    ReadAngleLockDistance();
    return 0;
}

void ZRProcPoint::Terminate()
{
    ZRProcZoomBase::Terminate();
}

int ZRProcPoint::Update(int code)
{
    if (code == -1)
    {
        if (m_pProcCursor != nullptr)
        {
            m_pProcCursor->Erase(m_pInputView);
            m_pProcCursor->UpdateView();
        }
        EraseDrag(m_pInputView);
    }
    else if (code == 0)
    {
        EraseDrag(m_pInputView);
        SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
    }
    return ZRProcZoomBase::Update(code);
}

void ZRProcPoint::EraseDrag(ZRViewInfo* view)
{
    // Erasing draws the figure once more: only an image on the screen may be erased, and the
    // band then starts afresh, so that a later erase or move draws no stray copy.
    if (m_pDrag == nullptr || m_pDrag->Status() != DRAG_DRAWN)
        return;
    m_pDrag->Erase(view);
    m_pDrag->DrawBeg(m_pDrag->GetView());
}

void ZRProcPoint::SaveProcessState()
{
    RegistryInfo registry;
    registry.SetValue(kPointToolTempKey, "Step", m_dStep);
    registry.SetValue(kPointToolTempKey, "Angle", m_dAngle);
    registry.SetValue(kPointToolTempKey, "PCS", m_bPCS);
}

bool ZRProcPoint::GetMessageString(CString& text, int which)
{
    if (which != 0)
        return false;
    if (m_pMessageIDs != nullptr && m_nMessages > 0)
        text.LoadString(m_pMessageIDs[std::min(Count(false), m_nMessages - 1)]);
    else
        text = ZRString(unsigned(IDS_ZR_POINT_PROMPT), Count(false) + 1);
    return true;
}

bool ZRProcPoint::GetMenuStatus(UINT id)
{
    if (PointToolInRanges(id, std::begin(kPointToolCommands), std::end(kPointToolCommands)))
        return true;
    if (PointToolInRanges(id, std::begin(kPointToolSnapCommands), std::end(kPointToolSnapCommands)))
        return GetMaskState(PROC_MASK_SNAP_TOOLBAR);
    if (id == 33049)
    {
        ZRBaseDocument* doc =
            m_pProcManager != nullptr ? m_pProcManager->ActiveDocument() : nullptr;
        return doc == nullptr || !doc->IsEditorDoc();
    }
    if (id == kPointToolPerspectiveInput)
        return GetMaskState(PROC_VIEW_PERSP);
    return false;
}

// --- Dialog bar

void ZRProcPoint::ShowStepAndAngle()
{
    SetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
    SetValues(IDC_ZR_INPUT_ANGLE, &m_dAngle, PROC_DOUBLE);
    SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
}

bool ZRProcPoint::OnEventNotify(const ZREventNotify& e)
{
    switch (e.m_nCode)
    {
    case 1:
    case 66:
        if (GetState(PROC_STATE_RUNNING))
            m_nState = PROC_STATE_CONFIRMED;
        break;
    case 2:
        Cancel();
        break;
    case 9:
        CfxHtmlHelp(nullptr, nullptr, kPointToolHelpContext, m_nHelpID);
        break;
    case 65:
        break;
    case 67:
        m_nState = PROC_STATE_CANCEL_BUTTON;
        break;
    case IDC_ZR_INPUT_PCS_ON:
        m_bPCS = true;
        CheckRadioButton(IDC_ZR_INPUT_PCS_ON, IDC_ZR_INPUT_PCS_OFF, IDC_ZR_INPUT_PCS_ON);
        break;
    case IDC_ZR_INPUT_PCS_OFF:
        m_bPCS = false;
        CheckRadioButton(IDC_ZR_INPUT_PCS_ON, IDC_ZR_INPUT_PCS_OFF, IDC_ZR_INPUT_PCS_OFF);
        break;
    case ZR_NOTIFY_POINT_TYPED:
        if (SelectPnt(unsigned(e.m_nValue)) != 0)
            return false;
        break;
    case ZR_NOTIFY_STEP_ANGLE:
        GetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
        GetValues(IDC_ZR_INPUT_ANGLE, &m_dAngle, PROC_DOUBLE);
        SetValues(IDC_ZR_INPUT_ANGLE_ENTRY, &m_dAngle, PROC_DOUBLE);
        if (m_dStep == 0.0)
            m_dStep = 100.0;
        break;
    case ZR_NOTIFY_STEP_DOUBLE:
        m_dStep *= 2.0;
        break;
    case ZR_NOTIFY_ANGLE_UP:
        m_dAngle += 1.0;
        break;
    case ZR_NOTIFY_STEP_HALVE:
        if (m_dStep != 0.0)
            m_dStep *= 0.5;
        break;
    case ZR_NOTIFY_ANGLE_DOWN:
        if (m_dAngle != 0.0)
            m_dAngle -= 1.0;
        break;
    case ZR_NOTIFY_DIAL_TURNED:
        GetValues(IDC_ZR_INPUT_ANGLE_ENTRY, &m_dAngle, PROC_DOUBLE);
        SetValues(IDC_ZR_INPUT_ANGLE, &m_dAngle, PROC_DOUBLE);
        break;
    case ZR_NOTIFY_POINT_OFFSET:
        GetOffset();
        if (m_pDrag != nullptr && m_pDrag->Status() != DRAG_IDLE && m_pProcManager != nullptr)
        {
            ZRViewInfo* view = m_pProcManager->ViewInfo();
            EraseDrag(view);
            m_pDrag->Draw(view, DragPoint());
        }
        break;
    default:
        return false;
    }
    ShowStepAndAngle();
    return true;
}

void ZRProcPoint::ShowOffsetControl(bool show)
{
    m_bOffsetShown = show;
    if (GetDlgItem(IDC_ZR_POINT_OFFSET) != nullptr)
    {
        ShowControl(IDC_ZR_POINT_OFFSET, show);
        ShowControl(IDC_ZR_POINT_OFFSET_LABEL, show);
    }
}

double ZRProcPoint::GetOffset()
{
    if (m_bOffsetShown)
        GetValues(IDC_ZR_POINT_OFFSET, &m_dOffset, PROC_DOUBLE);
    return m_dOffset;
}

void ZRProcPoint::SetOffset(double offset)
{
    m_dOffset = offset;
    SetValues(IDC_ZR_POINT_OFFSET, &m_dOffset, PROC_DOUBLE);
}

void ZRProcPoint::SetStep(double step)
{
    m_dStep = step;
    SetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
    if (m_pProcManager != nullptr)
        m_pProcManager->CreateEvent(new ZREventNotify(ZR_NOTIFY_STEP_ANGLE, 0));
}

void ZRProcPoint::SetAngle(const ZRAngle& angle)
{
    m_dAngle = angle.Rad() * GMath::Deg_per_Rad;
    SetValues(IDC_ZR_INPUT_ANGLE, &m_dAngle, PROC_DOUBLE);
    if (m_pProcManager != nullptr)
        m_pProcManager->CreateEvent(new ZREventNotify(ZR_NOTIFY_STEP_ANGLE, 0));
}

// --- Front view to plan

namespace
{
// The input view's construction plane (the view plane itself while none is set) and the angle
// of the view's horizontal axis; false when the plane is the ground plane.
bool PointToolFrontPlane(ZRViewInfo* vi, ZRPlane& plane, double& angle)
{
    angle = 0.0;
    if (vi == nullptr)
        return false;
    if (!vi->GetCPlane(plane))
        plane = ZRPlane(vi->GetCPlaneMat());
    const ZRPoint3D& n = plane.Normal();
    const ZRPoint3D& z = GMath::UnitZ;
    if (std::fabs(n.x - z.x) <= GMath::Tight && std::fabs(n.y - z.y) <= GMath::Tight &&
        std::fabs(n.z - z.z) <= GMath::Tight)
        return false;
    ZRPoint3D x, y, v;
    vi->GetViewNormals(x, y, v);
    angle = GMath::Atan2pi(x.y, x.x);
    return true;
}
} // namespace

void ZRProcPoint::GetFrontToPlanMatrix(ZRModmat& m) const
{
    m.Identity();
    ZRPlane plane;
    double angle = 0.0;
    if (!PointToolFrontPlane(m_pInputView, plane, angle))
        return;
    if (std::fabs(angle) > GMath::Medium)
        m.Rotate(ZRAngle(-angle), 2, true);
    m.Translate(0.0, -plane.Depth(), 0.0, true);
    m.Rotate(ZRAngle(-GMath::Pi / 2.0), 0, true);
}

ZRAngle ZRProcPoint::GetFrontAngle() const
{
    ZRPlane plane;
    double angle = 0.0;
    PointToolFrontPlane(m_pInputView, plane, angle);
    return ZRAngle(angle);
}

bool ZRProcPoint::GetProcessSnap(ZRViewInfo* vi, const ZRPoint2D& screen, ZRPoint2D& view,
                                 ZRPoint3D& world)
{
    if (vi == nullptr)
        return false;
    const double aperture = double(ZRDisplayInterface::m_nDefAperture);
    for (std::ptrdiff_t i = 0; i < m_arrClicked.GetSize(); ++i)
    {
        const ZRPoint2D pixel = vi->XFormPointWorld2Screen(m_arrClicked[i]);
        const double dx = pixel.x - screen.x;
        const double dy = pixel.y - screen.y;
        if (dx * dx + dy * dy <= aperture * aperture)
        {
            world = m_arrClicked[i];
            view = vi->XFormPointWorld2View(world);
            return true;
        }
    }
    return false;
}

bool ZRProcPoint::OnMouseOverObject(ZREntity**, int, const ZRPoint2D&)
{
    return true;
}
