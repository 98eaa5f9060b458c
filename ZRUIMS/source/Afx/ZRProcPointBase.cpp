// The point-sequence tool base: the point lists, the active point, prompts, the modal run,
// confirming and cancelling, the commands it leaves enabled and its own snap points.
#include "ZRProcPointBase.h"

#include "CException.h"
#include "CString.h"
#include "CWnd.h"
#include "CWinThread.h"
#include "GMath.h"
#include "ZRAngle.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRDisplayInterface.h"
#include "ZRSnapManager.h"
#include "ZRDrawCrossCursor.h"
#include "ZRProcManager.h"
#include "ZRSnapManager.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// A list of a tool with a positive limit wraps its fixed buffer; any other list grows.
template <class T> ZRPointArray<T> PointBaseList(T* buffer, int limit)
{
    if (limit > 0)
        return ZRPointArray<T>(buffer, limit, true);
    return ZRPointArray<T>();
}

template <class T> T* PointBaseBuffer(int limit)
{
    return limit > 0 ? new T[size_t(limit)] : nullptr;
}

// Whether p repeats q within GMath::Loose in every coordinate.
bool PointBaseNear(const ZRPoint2D& p, const ZRPoint2D& q)
{
    return std::fabs(p.x - q.x) <= GMath::Loose && std::fabs(p.y - q.y) <= GMath::Loose;
}

bool PointBaseNear(const ZRPoint3D& p, const ZRPoint3D& q)
{
    return std::fabs(p.x - q.x) <= GMath::Loose && std::fabs(p.y - q.y) <= GMath::Loose &&
           std::fabs(p.z - q.z) <= GMath::Loose;
}

// Whether the list takes p: unless duplicates are allowed, p must not repeat its last point.
// (The capacity of a fixed list is the tool's limit, checked before.)
template <class T> bool PointBaseTakes(const ZRPointArray<T>& list, const T& p, bool duplicates)
{
    const std::ptrdiff_t n = list.GetSize();
    return duplicates || n == 0 || !PointBaseNear(p, list[n - 1]);
}

struct PointBaseRange
{
    UINT first;
    UINT last;
};

// The commands that stay enabled while a point tool runs.
constexpr PointBaseRange kPointBaseCommands[] = {
    {32778, 32778}, {32785, 32786}, {32841, 32845}, {32878, 32878}, {32888, 32894}, {32897, 32897},
    {32900, 32908}, {32919, 32923}, {32940, 32949}, {32965, 32965}, {32968, 32970}, {33009, 33012},
    {33014, 33015}, {33032, 33034}, {33050, 33050}, {33052, 33052}, {33108, 33111}, {33260, 33260},
    {33268, 33268}, {33412, 33412}, {57664, 57664}, {57666, 57666}};
// The snap commands, enabled while the snap tab is shown.
constexpr PointBaseRange kPointBaseSnapCommands[] = {{32862, 32872}, {32874, 32874}};

bool PointBaseInRanges(UINT id, const PointBaseRange* begin, const PointBaseRange* end)
{
    return std::any_of(begin, end,
                       [id](const PointBaseRange& r) { return id >= r.first && id <= r.last; });
}
} // namespace

ZRProcPointBase::ZRProcPointBase(int pointLimit)
    : m_nPointLimit(pointLimit), m_bufScreen(PointBaseBuffer<ZRPoint2D>(pointLimit)),
      m_bufView(PointBaseBuffer<ZRPoint2D>(pointLimit)),
      m_bufWorld(PointBaseBuffer<ZRPoint3D>(pointLimit)),
      m_arrScreen(PointBaseList(m_bufScreen.get(), pointLimit)),
      m_arrView(PointBaseList(m_bufView.get(), pointLimit)),
      m_arrWorld(PointBaseList(m_bufWorld.get(), pointLimit))
{
    m_dwMaskState |= PROC_MASK_CROSS_CURSOR | PROC_MASK_SNAP | PROC_MASK_SNAP_TOOLBAR |
                     PROC_MASK_RESET_INPUT_MODE;
    // No typed point is pending at the start: OK or Enter must not take a point nobody gave.
    m_nInputMode = 0;
    SetHelpID(ZR_POINT_TOOL_HELP_ID);
    SetDisplay(IDD_ZR_POINT_TOOL, 0);
    if (m_pViewInfo != nullptr)
    {
        m_ptActiveView = ZRPoint2D(0, 0);
        m_pViewInfo->XFormPointView2World(m_ptActiveView, m_ptActiveWorld,
                                          ZRViewInfo::PROJECT_CPLANE);
        m_pViewInfo->XFormPointView2Screen(m_ptActiveView, m_ptActiveScreen);
        ZRProcPointBase::ActivePointChanged();
    }
}

ZRProcPointBase::~ZRProcPointBase() = default;

const ZRPoint3D& ZRProcPointBase::GetPointsWorld(int index) const
{
    if (Count() == 0)
        throw CInvalidArgException();
    return m_arrWorld[index >= 0 && index < Count() ? index : Count() - 1];
}

const ZRPoint2D& ZRProcPointBase::GetPointsView(int index) const
{
    if (Count() == 0)
        throw CInvalidArgException();
    return m_arrView[index >= 0 && index < Count() ? index : Count() - 1];
}

const ZRPoint2D& ZRProcPointBase::GetPointsScreen(int index) const
{
    if (Count() == 0)
        throw CInvalidArgException();
    return m_arrScreen[index >= 0 && index < Count() ? index : Count() - 1];
}

bool ZRProcPointBase::GetMessageString(CString& text, int index)
{
    if (index != 0)
        return false;
    if (m_pMessageIDs != nullptr && m_nMessages > 0)
        text.LoadString(m_pMessageIDs[std::min(Count(), m_nMessages - 1)]);
    else
        text = ZRString(unsigned(IDS_ZR_POINT_PROMPT), Count() + 1);
    return true;
}

int ZRProcPointBase::Initialize()
{
    const int result = ZRProcInputBase::Initialize();
    if (m_pDisplay != nullptr && m_pDisplay->GetSafeHwnd() != nullptr)
        CreatePointControls();
    return result;
}

int ZRProcPointBase::Update(int reason)
{
    if (reason == 0 && m_pDisplay != nullptr && m_pDisplay->GetSafeHwnd() != nullptr)
        FocusNavigation();
    return ZRProcInputBase::Update(reason);
}

void ZRProcPointBase::FocusNavigation()
{
    SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
}

bool ZRProcPointBase::GetMenuStatus(UINT command)
{
    if (PointBaseInRanges(command, std::begin(kPointBaseCommands), std::end(kPointBaseCommands)))
        return true;
    if (PointBaseInRanges(command, std::begin(kPointBaseSnapCommands),
                          std::end(kPointBaseSnapCommands)))
        return GetMaskState(PROC_MASK_SNAP_TOOLBAR);
    if (command == 33049)
    {
        ZRBaseDocument* doc = Document();
        return doc == nullptr || !doc->IsEditorDoc();
    }
    return false;
}

void ZRProcPointBase::Confirm()
{
    if (m_nInputMode == 2)
        AddActivePoint();
    if (GetState(PROC_STATE_RUNNING))
        m_nState = PROC_STATE_CONFIRMED;
}

void ZRProcPointBase::Return()
{
    AddActivePoint();
    if (GetState(PROC_STATE_RUNNING) && IsLimitReached())
        m_nState = PROC_STATE_CONFIRMED;
}

void ZRProcPointBase::Cancel()
{
    if (!GetState(PROC_STATE_RUNNING))
        return;
    m_arrScreen.RemoveAll();
    m_arrView.RemoveAll();
    m_arrWorld.RemoveAll();
    m_nState = PROC_STATE_CANCELLED;
}

bool ZRProcPointBase::Execute()
{
    // The frame is asked again afterwards: the run may outlast the window it started under.
    auto* frame = dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd());
    const bool keyTips = frame != nullptr && frame->AreKeyTipsShown();
    if (frame != nullptr)
        frame->GetRibbonBar().EnableKeyTips(false);
    const bool result = ZRProcInputBase::Execute();
    if (auto* after = dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd()))
        after->GetRibbonBar().EnableKeyTips(keyTips);
    return result;
}

bool ZRProcPointBase::Resume(ZRBaseView* view)
{
    const bool result = ZRProcInputBase::Resume(view);
    FocusNavigation();
    return result;
}

void ZRProcPointBase::ActivePointChanged()
{
    if (m_pCrossCursor != nullptr)
        m_pCrossCursor->Update(m_ptActiveView, m_ptActiveWorld);
    // A full sequence: its last point follows the active point until the button is released.
    const int n = Count();
    if (n > 0 && n == m_nPointLimit)
    {
        m_arrScreen[n - 1] = m_ptActiveScreen;
        m_arrView[n - 1] = m_ptActiveView;
        m_arrWorld[n - 1] = m_ptActiveWorld;
    }
    Invalidate(0);
}

bool ZRProcPointBase::AddActivePoint()
{
    if (m_nPointLimit != -1 && (m_nPointLimit <= 0 || Count() >= m_nPointLimit))
        return false;
    // The three lists take the point together or not at all.
    const bool taken = PointBaseTakes(m_arrScreen, m_ptActiveScreen, m_bAllowDuplicates) &&
                       PointBaseTakes(m_arrView, m_ptActiveView, m_bAllowDuplicates) &&
                       PointBaseTakes(m_arrWorld, m_ptActiveWorld, m_bAllowDuplicates);
    if (taken)
    {
        m_arrScreen.Add(m_ptActiveScreen);
        m_arrView.Add(m_ptActiveView);
        m_arrWorld.Add(m_ptActiveWorld);
        m_ptTypedOffset = ZRPoint2D(0, 0);
        if (ZRSnapManager* snap = SnapManager())
            snap->m_ptLastPoint = m_ptActiveWorld;
        if (GetMaskState(PROC_MASK_SET_LOCK_ORIGIN))
        {
            m_ptLockOrigin = m_ptActiveView;
            DisableMaskState(PROC_MASK_SET_LOCK_ORIGIN);
            m_bLockOriginSet = true;
        }
    }
    // The status line asks for the prompt of the next step.
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr)
        main->SendMessage(WM_SETMESSAGESTRING, 0xE001, 0);
    return taken;
}

void ZRProcPointBase::RemoveLastPoint()
{
    const int n = Count();
    if (n == 0)
        return;
    m_arrScreen.RemoveAt(n - 1);
    m_arrView.RemoveAt(n - 1);
    m_arrWorld.RemoveAt(n - 1);
    m_bLockOriginSet = n > 1;
    if (m_bLockOriginSet)
        m_ptLockOrigin = m_arrView[n - 2];
}

bool ZRProcPointBase::SelectPoint(const ZREventNotify&)
{
    if (m_pViewInfo == nullptr)
        return false;
    if (Count() == 0)
    {
        const double zero = 0.0;
        SetValues(IDC_ZR_POINT_DX, &zero, PROC_DOUBLE);
        SetValues(IDC_ZR_POINT_DY, &zero, PROC_DOUBLE);
    }
    else
    {
        ZRPoint2D offset;
        GetValues(IDC_ZR_POINT_DX, &offset.x, PROC_DOUBLE);
        GetValues(IDC_ZR_POINT_DY, &offset.y, PROC_DOUBLE);
        m_ptActiveScreen = m_arrScreen[Count() - 1];
        m_ptActiveView = m_arrView[Count() - 1] + offset;
        m_pViewInfo->XFormPointView2World(m_ptActiveView, m_ptActiveWorld,
                                          ZRViewInfo::PROJECT_CPLANE);
        m_pViewInfo->XFormPointView2Screen(m_ptActiveView, m_ptActiveScreen);
        ActivePointChanged();
        m_ptTypedOffset = offset;
        m_nInputMode = 2;
        if (ZRSnapManager* snap = SnapManager())
            snap->ClearSnappedPoint();
    }
    Invalidate(0);
    return true;
}

void ZRProcPointBase::SetActivePoint(const ZRPoint3D& world)
{
    if (m_pViewInfo == nullptr)
        return;
    m_ptActiveWorld = world;
    m_pViewInfo->XFormPointWorld2View(world, m_ptActiveView);
    m_pViewInfo->XFormPointView2Screen(m_ptActiveView, m_ptActiveScreen);
    ActivePointChanged();
}

void ZRProcPointBase::SetActivePoint(const ZRPoint2D& view)
{
    if (m_pViewInfo == nullptr)
        return;
    m_ptActiveView = view;
    m_pViewInfo->XFormPointView2World(view, m_ptActiveWorld, ZRViewInfo::PROJECT_CPLANE);
    m_pViewInfo->XFormPointView2Screen(view, m_ptActiveScreen);
    ActivePointChanged();
}

void ZRProcPointBase::SetActivePoint(const ZRPoint2D& screen, const ZRPoint2D& view,
                                     const ZRPoint3D& world)
{
    m_ptActiveScreen = screen;
    m_ptActiveView = view;
    m_ptActiveWorld = world;
    ActivePointChanged();
}

void ZRProcPointBase::ShowTypedOffset()
{
    if (Count() == 0)
        return;
    const ZRPoint2D d = m_ptActiveView - m_arrView[Count() - 1];
    SetValues(IDC_ZR_POINT_DX, &d.x, PROC_DOUBLE);
    SetValues(IDC_ZR_POINT_DY, &d.y, PROC_DOUBLE);
}

double ZRProcPointBase::GetOffset()
{
    if (m_bOffsetEnabled)
        GetValues(IDC_ZR_POINT_OFFSET, &m_dOffset, PROC_DOUBLE);
    return m_dOffset;
}

void ZRProcPointBase::SetOffset(double offset)
{
    m_dOffset = offset;
    if (m_bOffsetEnabled)
        SetValues(IDC_ZR_POINT_OFFSET, &m_dOffset, PROC_DOUBLE);
}

void ZRProcPointBase::EnableOffset(bool enable)
{
    m_bOffsetEnabled = enable;
    if (GetDlgItem(IDC_ZR_POINT_OFFSET) != nullptr)
    {
        ShowControl(IDC_ZR_POINT_OFFSET, enable);
        ShowControl(IDC_ZR_POINT_OFFSET_LABEL, enable);
    }
}

void ZRProcPointBase::SetStep(double step)
{
    m_dStep = step;
    SetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
    if (m_pProcManager != nullptr)
        m_pProcManager->CreateEvent(new ZREventNotify(ZR_NOTIFY_STEP_ANGLE, 0));
}

void ZRProcPointBase::SetAngle(const ZRAngle& angle)
{
    m_dAngle = angle.Rad() * 180.0 / M_PI;
    SetValues(IDC_ZR_INPUT_ANGLE, &m_dAngle, PROC_DOUBLE);
    if (m_pProcManager != nullptr)
        m_pProcManager->CreateEvent(new ZREventNotify(ZR_NOTIFY_STEP_ANGLE, 0));
}

bool ZRProcPointBase::GetProcessSnap(ZRViewInfo* vi, const ZRPoint2D& screen, ZRPoint2D& view,
                                     ZRPoint3D& world)
{
    if (vi == nullptr)
        return false;
    // The pixel positions of the points are taken in the view as it is now, so that a pan or
    // zoom since a point was taken does not move its snap area.
    const double aperture = double(ZRDisplayInterface::m_nDefAperture);
    const double limit = aperture * aperture * (1.0 + 1e-12);
    for (int i = 0; i + 1 < Count(); ++i)
    {
        ZRPoint2D pixel;
        vi->XFormPointView2Screen(m_arrView[i], pixel);
        const double dx = pixel.x - screen.x;
        const double dy = pixel.y - screen.y;
        if (dx * dx + dy * dy <= limit)
        {
            view = m_arrView[i];
            world = m_arrWorld[i];
            return true;
        }
    }
    return false;
}
