// The tool base: state, handlers, modal run, status texts, overlays, redraw and cursor.
#include "ZRProcBase.h"

#include "CString.h"
#include "CWinApp.h"
#include "InputApi.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseView.h"
#include "ZRDrawBase.h"
#include "ZRProcManager.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace
{
// The tools that exist: routing and the stack check a tool against it before using it, as a
// handler may delete tools.
std::unordered_set<const ZRProcBase*>& LiveProcs()
{
    static std::unordered_set<const ZRProcBase*> live;
    return live;
}

// Commands that stay enabled under every tool, as ranges of ids.
struct IdRange
{
    UINT first;
    UINT last;
};

constexpr IdRange kAlwaysEnabled[] = {
    {32770, 32770},
    {32772, 32772},
    {32776, 32776},
    {32778, 32778},
    {32785, 32790},
    {32792, 32793},
    {32797, 32797},
    {32800, 32803},
    {32811, 32811},
    {32815, 32817},
    {32819, 32819},
    {32837, 32837},
    {32839, 32839},
    {32845, 32845},
    {32847, 32847},
    {32851, 32852},
    {32856, 32857},
    {32859, 32860},
    {32878, 32878},
    {32888, 32889},
    {32891, 32894},
    {32897, 32898},
    {32900, 32908},
    {32911, 32912},
    {32920, 32923},
    {32925, 32925},
    {32927, 32934},
    {32938, 32938},
    {32940, 32949},
    {32965, 32965},
    {32968, 32983},
    {32993, 32994},
    {33001, 33001},
    {33004, 33012},
    {33014, 33017},
    {33020, 33021},
    {33031, 33035},
    {33042, 33042},
    {33047, 33047},
    {33050, 33050},
    {33052, 33052},
    {33100, 33100},
    {33108, 33111},
    {33116, 33116},
    {33170, 33174},
    {33176, 33176},
    {33179, 33179},
    {33220, 33220},
    {33223, 33223},
    {33260, 33260},
    {33268, 33268},
    {33278, 33278},
    {33280, 33282},
    {33307, 33311},
    {33318, 33318},
    {33323, 33323},
    {33330, 33330},
    {33342, 33342},
    {33351, 33351},
    {33376, 33379},
    {33382, 33396},
    {33412, 33412},
    {33446, 33446},
    {33459, 33459},
    {33482, 33485},
    {33499, 33499},
    {33501, 33504},
    {33622, 33622},
    // The framework's file, window, help, preview and control-bar commands.
    {0xE100, 0xE104},
    {0xE106, 0xE107},
    {0xE109, 0xE109},
    {0xE10C, 0xE10C},
    {0xE131, 0xE133},
    {0xE140, 0xE142},
    {0xE305, 0xE306},
    {0xE800, 0xE801}};

// The snap commands, enabled only for tools that show the snap tab.
constexpr IdRange kSnapCommands[] = {{32862, 32872}, {32874, 32874}};

bool InRanges(UINT id, const IdRange* begin, const IdRange* end)
{
    return std::any_of(begin, end,
                       [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}

ZRBaseView* ViewOf(ZRViewInfo* vi)
{
    return vi != nullptr ? dynamic_cast<ZRBaseView*>(vi->GetWnd()) : nullptr;
}
} // namespace

UINT ZRProcBase::ViewTypeBit(int type)
{
    switch (type)
    {
    case ZRViewInfo::VIEW_PLAN:
        return PROC_VIEW_PLAN;
    case ZRViewInfo::VIEW_FRONT:
        return PROC_VIEW_FRONT;
    case ZRViewInfo::VIEW_AXONO:
        return PROC_VIEW_AXONO;
    case ZRViewInfo::VIEW_PERSP:
        return PROC_VIEW_PERSP;
    default:
        return 0;
    }
}

ZRProcNotification::~ZRProcNotification() = default;

ZRProcBase::ZRProcBase(int nMessages, UINT* pMessageIDs) : m_pProcManager(ZRProcMgr())
{
    LiveProcs().insert(this);
    if (nMessages > 0 && pMessageIDs != nullptr)
    {
        m_nMessages = nMessages;
        m_pMessageIDs = new UINT[size_t(nMessages)];
        std::memcpy(m_pMessageIDs, pMessageIDs, sizeof(UINT) * size_t(nMessages));
    }
    if (m_pProcManager != nullptr)
    {
        if (ZRViewInfo* vi = m_pProcManager->ViewInfo())
            TakeView(vi);
    }
}

ZRProcBase::~ZRProcBase()
{
    // A tool deleted while still listed must not stay on the stack as a dangling entry.
    if (m_pProcManager != nullptr)
        m_pProcManager->ForgetProc(this);
    LiveProcs().erase(this);
    delete[] m_pMessageIDs;
    m_pMessageIDs = nullptr;
    if (m_pDisplay != nullptr)
    {
        m_pDisplay->DestroyWindow();
        delete m_pDisplay;
        m_pDisplay = nullptr;
    }
    for (CWnd* control : m_arrControls)
        delete control;
    m_arrControls.clear();
    for (auto it = m_lstDrawObjects.begin(); it != m_lstDrawObjects.end();)
    {
        if ((*it)->IsManaged())
        {
            delete *it;
            it = m_lstDrawObjects.erase(it);
        }
        else
            ++it;
    }
}

bool ZRProcBase::IsLive(const ZRProcBase* p)
{
    return p != nullptr && LiveProcs().count(p) != 0;
}

bool ZRProcBase::IsDefaultProcess()
{
    return false;
}

bool ZRProcBase::GetMessageString(CString& text, int index)
{
    if (m_pMessageIDs == nullptr || index < 0 || index >= m_nMessages)
        return false;
    text.LoadString(m_pMessageIDs[index]);
    return true;
}

int ZRProcBase::Initialize()
{
    Update(0);
    if (m_pDisplay != nullptr && m_pDisplay->GetSafeHwnd() != nullptr)
        m_pDisplay->SetWindowText(m_strCaption);
    return 0;
}

void ZRProcBase::Terminate()
{
    if (GetState(PROC_STATE_NO_TERMINATE))
        return;
    if (ZRBaseFrameWnd* frame = dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd()))
        frame->UpdateDialogBar(nullptr);
    if (m_pProcManager != nullptr)
        m_pProcManager->KillProc(this);
}

int ZRProcBase::Update(int reason)
{
    if (reason == 0)
        ShowDisplay();
    return 0;
}

void ZRProcBase::LoadProcessState() {}

void ZRProcBase::SaveProcessState() {}

bool ZRProcBase::GetMenuStatus(UINT command)
{
    if (InRanges(command, std::begin(kAlwaysEnabled), std::end(kAlwaysEnabled)))
        return true;
    if (InRanges(command, std::begin(kSnapCommands), std::end(kSnapCommands)))
        return GetMaskState(PROC_MASK_SNAP_TOOLBAR);
    if (command == 33049)
    {
        ZRBaseDocument* doc =
            m_pProcManager != nullptr ? m_pProcManager->ActiveDocument() : nullptr;
        return doc == nullptr || !doc->IsEditorDoc();
    }
    return false;
}

void ZRProcBase::Confirm()
{
    m_nState = PROC_STATE_CONFIRMED;
}

void ZRProcBase::Return()
{
    m_nState = PROC_STATE_CONFIRMED;
}

void ZRProcBase::Cancel()
{
    m_nState = PROC_STATE_CANCELLED;
}

bool ZRProcBase::Execute()
{
    ++m_nModalRuns;
    m_nState = PROC_STATE_RUNNING;
    m_pProcManager->InitProc(this);
    // A non-modal tool pushed above the waiting one suspends it, yet the wait's events are
    // queued for it alone: a suspended tool keeps its run and takes them, rather than ending
    // as if it had been confirmed.
    const short inRun = PROC_STATE_RUNNING | PROC_STATE_SUSPENDED;
    while (GetState(inRun))
    {
        rZREvent event = m_pProcManager->GetEvent();
        if (event.IsNull())
            continue;
        if (GetState(inRun))
        {
            event.Route(this);
            FinalizeInvalidate();
            FinalizeCursor();
        }
        // The application quits: a tool that ignores the exit would keep every loop below it
        // waiting for ever, so it ends cancelled.
        if (GetState(inRun) && dynamic_cast<ZREventExit*>(event.pevent()) != nullptr)
            m_nState = PROC_STATE_CANCELLED;
    }
    --m_nModalRuns;
    Terminate();
    return m_nState < 0x100;
}

bool ZRProcBase::Create()
{
    m_nState = PROC_STATE_RUNNING;
    m_pProcManager->InitProc(this);
    return true;
}

bool ZRProcBase::Suspend()
{
    m_pSuspendView = m_pView;
    m_nState = PROC_STATE_SUSPENDED;
    Invalidate(PROC_VIEW_ALL);
    return true;
}

bool ZRProcBase::Resume(ZRBaseView* view)
{
    m_nState = PROC_STATE_RUNNING;
    if (view != nullptr && IsProcViewAllowed(view->ViewInfo()))
        view->SetActive();
    else if (m_pSuspendView != nullptr)
    {
        m_pSuspendView->SetActive();
        m_pView = m_pSuspendView;
        m_pViewInfo = m_pSuspendView->ViewInfo();
    }
    Invalidate(PROC_VIEW_ALL);
    return true;
}

bool ZRProcBase::OnEvent(const ZREvent&)
{
    return false;
}

bool ZRProcBase::OnEventExit(const ZREventExit&)
{
    return false;
}

bool ZRProcBase::OnEventKeyDown(const ZREventKeyDown&)
{
    return false;
}

bool ZRProcBase::OnEventKeyUp(const ZREventKeyUp&)
{
    return false;
}

bool ZRProcBase::OnEventSysKeyDown(const ZREventSysKeyDown&)
{
    return false;
}

bool ZRProcBase::OnEventSysKeyUp(const ZREventSysKeyUp&)
{
    return false;
}

bool ZRProcBase::OnEventChar(const ZREventChar& e)
{
    if (e.m_nChar == 13)
    {
        Return();
        return true;
    }
    if (e.m_nChar == 27)
    {
        Cancel();
        return true;
    }
    return false;
}

bool ZRProcBase::OnEventLBDown(const ZREventLBDown& e)
{
    if (GetState(PROC_STATE_RUNNING))
        TakeView(e.m_pViewInfo);
    if (m_pView != nullptr && m_pView->GetSafeHwnd() != nullptr)
        ::SetCapture(m_pView->GetSafeHwnd());
    m_hCursor = nullptr;
    return false;
}

bool ZRProcBase::OnEventLBUp(const ZREventLBUp& e)
{
    if (GetState(PROC_STATE_RUNNING))
        TakeView(e.m_pViewInfo);
    ::ReleaseCapture();
    m_hCursor = nullptr;
    return false;
}

bool ZRProcBase::OnEventMBDown(const ZREventMBDown& e)
{
    if (GetState(PROC_STATE_RUNNING))
        TakeView(e.m_pViewInfo);
    if (m_pView != nullptr && m_pView->GetSafeHwnd() != nullptr)
        ::SetCapture(m_pView->GetSafeHwnd());
    m_hCursor = nullptr;
    return false;
}

bool ZRProcBase::OnEventMBUp(const ZREventMBUp& e)
{
    if (GetState(PROC_STATE_RUNNING))
        TakeView(e.m_pViewInfo);
    ::ReleaseCapture();
    m_hCursor = nullptr;
    return false;
}

bool ZRProcBase::OnEventLDblClk(const ZREventLDblClk& e)
{
    if (GetState(PROC_STATE_RUNNING))
        TakeView(e.m_pViewInfo);
    return false;
}

bool ZRProcBase::OnEventMDblClk(const ZREventMDblClk& e)
{
    if (GetState(PROC_STATE_RUNNING))
        TakeView(e.m_pViewInfo);
    return false;
}

bool ZRProcBase::OnEventMouseWheel(const ZREventMouseWheel&)
{
    return false;
}

bool ZRProcBase::OnEventNotify(const ZREventNotify& e)
{
    switch (e.m_nCode)
    {
    case 1:
    case 66:
        if (GetState(PROC_STATE_RUNNING))
            Return();
        return true;
    case 65:
        return true;
    case 2:
    case 67:
        if (GetState(PROC_STATE_RUNNING))
            Cancel();
        return true;
    case 9:
        // The help topic opens through the interface utilities' help call.
        return true;
    default:
        return false;
    }
}

bool ZRProcBase::OnEventActivate(const ZREventActivate& e)
{
    TakeView(e.m_pViewInfo);
    return false;
}

bool ZRProcBase::OnEventDraw(const ZREventDraw&)
{
    return false;
}

bool ZRProcBase::OnEventPoint(const ZREventPoint&)
{
    return false;
}

bool ZRProcBase::OnEventMouseMove(const ZREventMouseMove&)
{
    m_hCursor = nullptr;
    return false;
}

bool ZRProcBase::OnViewChange(ZRViewInfo* vi, ZRBaseView* view)
{
    if (!GetState(PROC_STATE_RUNNING) || vi == nullptr || view == nullptr)
        return false;
    if (vi->GetWnd() != view || vi == m_pViewInfo)
        return false;
    m_pViewInfo = vi;
    m_pView = view;
    return true;
}

void ZRProcBase::DrawSynchronously(ZRBaseView* view)
{
    if (view == nullptr || view->ViewInfo() == nullptr)
        return;
    ZRViewInfo* vi = view->ViewInfo();
    const UINT typeBit = ViewTypeBit(vi->GetViewType());
    for (ZRDrawBase* draw : m_lstDrawObjects)
    {
        const bool ownView = draw->IsDrawViewAllowed(PROC_VIEW_ACTIVE) && m_pViewInfo == vi;
        if (ownView || draw->IsDrawViewAllowed(typeBit))
            draw->Show(vi);
    }
}

bool ZRProcBase::GetProcessSnap(ZRViewInfo*, const ZRPoint2D&, ZRPoint2D&, ZRPoint3D&)
{
    return false;
}

void ZRProcBase::GetProcessSnapPoints(ZRViewInfo*, const ZRPoint2D&, ZRBaseSelFactory*) {}

void ZRProcBase::GetProcessSnapEdges(ZRViewInfo*, const ZRPoint2D&, ZRBaseSelFactory*) {}

bool ZRProcBase::GetZoomExtents(ZRRect&, ZRBaseView*)
{
    return false;
}

bool ZRProcBase::IsProcViewAllowed(ZRViewInfo* vi) const
{
    if (vi == nullptr)
        return false;
    const UINT bit = ViewTypeBit(vi->GetViewType());
    return bit != 0 && GetMaskState(bit);
}

bool ZRProcBase::IsProcViewAllowed(ZRBaseView* view) const
{
    return view != nullptr && IsProcViewAllowed(view->ViewInfo());
}

ZRSnapManager* ZRProcBase::SnapManager() const
{
    return m_pProcManager != nullptr ? m_pProcManager->SnapManager() : nullptr;
}

bool ZRProcBase::IsActive() const
{
    return m_pProcManager != nullptr && m_pProcManager->IsActive(const_cast<ZRProcBase*>(this));
}

void ZRProcBase::SetCaption(const ZRString& caption)
{
    m_strCaption = caption;
    if (m_pDisplay != nullptr && m_pDisplay->GetSafeHwnd() != nullptr)
        m_pDisplay->SetWindowText(m_strCaption);
}

void ZRProcBase::SetCaption(UINT id)
{
    SetCaption(GetCaptureFromOperationID(id));
}

ZRString ZRProcBase::GetCaptureFromOperationID(UINT id)
{
    CString text;
    text.LoadString(id);
    const int lineFeed = text.Find('\n');
    return lineFeed < 0 ? ZRString() : ZRString(text.Mid(lineFeed + 1));
}

void ZRProcBase::SetMessageList(int n, UINT* ids, bool refresh)
{
    delete[] m_pMessageIDs;
    m_pMessageIDs = nullptr;
    m_nMessages = 0;
    if (n > 0 && ids != nullptr)
    {
        m_nMessages = n;
        m_pMessageIDs = new UINT[size_t(n)];
        std::memcpy(m_pMessageIDs, ids, sizeof(UINT) * size_t(n));
    }
    if (refresh)
    {
        if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr)
            main->SendMessage(WM_SETMESSAGESTRING, 0xE001, 0);
    }
}

void ZRProcBase::AddDrawObject(ZRDrawBase* draw)
{
    zr::AddDrawObject(m_lstDrawObjects, draw);
}

void ZRProcBase::RemoveDrawObject(ZRDrawBase*& draw)
{
    zr::RemoveDrawObject(m_lstDrawObjects, draw);
}

void ZRProcBase::RemoveDrawObject(ZRDrawBase* const& draw)
{
    ZRDrawBase* copy = draw;
    RemoveDrawObject(copy);
}

bool ZRProcBase::IsDrawObjectActive(ZRDrawBase* draw) const
{
    return zr::HasDrawObject(m_lstDrawObjects, draw);
}

void ZRProcBase::Invalidate(UINT viewBits)
{
    m_nInvalidateFlags = viewBits;
    m_bInvalidate = true;
}

void ZRProcBase::FinalizeInvalidate()
{
    if (m_pViewInfo != nullptr && m_bInvalidate)
    {
        // The view repaints its scene and the overlays of the collected view types.
        if (CWnd* wnd = m_pViewInfo->GetWnd())
            wnd->Invalidate(FALSE);
    }
    m_bInvalidate = false;
}

void ZRProcBase::FinalizeCursor()
{
    if (m_pView != nullptr)
        m_pView->SetCursor(m_hCursor);
}

void ZRProcBase::TakeView(ZRViewInfo* vi)
{
    m_pViewInfo = vi;
    m_pView = ViewOf(vi);
}
