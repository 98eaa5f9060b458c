// The idle tool: its modal run, the events it lets pass, its rubber band and the commands it
// leaves enabled.
#include "ZRProcIdle.h"

#include "CWnd.h"
#include "InputApi.h"
#include "ZRAppWindowHooks.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRProcDragGL.h"
#include "ZRProcManager.h"
#include "ZRProcPointBase.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <iterator>

namespace
{
struct IdleToolRange
{
    UINT first;
    UINT last;
};

// The commands that stay enabled while an idle tool is on top.
constexpr IdleToolRange kIdleToolCommands[] = {
    {32778, 32778},  {32785, 32786}, {32841, 32845}, {32878, 32878}, {32888, 32893},
    {32897, 32897},  {32900, 32908}, {32920, 32922}, {32965, 32965}, {32968, 32970},
    {33009, 33012},  {33014, 33015}, {33032, 33034}, {33050, 33050}, {33052, 33052},
    {33108, 33111},  {33260, 33260}, {33268, 33268}, {33412, 33412}, {0xE140, 0xE140},
    {0xE142, 0xE142}};

ZRProcIdle* TopIdleTool()
{
    ZRProcManager* manager = ZRProcMgr();
    return manager != nullptr ? dynamic_cast<ZRProcIdle*>(manager->GetActiveProc()) : nullptr;
}
} // namespace

ZRProcIdle::ZRProcIdle(UINT commandID) : m_nCommandID(commandID)
{
    SetDisplay(IDD_ZR_DISTANCE_ANGLE, 0);
}

ZRProcIdle::~ZRProcIdle()
{
    delete m_pDrag;
    m_pDrag = nullptr;
}

ZRProcDragGL* ZRProcIdle::SetDrag(ZRProcDragGL* drag)
{
    ZRProcDragGL* previous = m_pDrag;
    m_pDrag = drag;
    return previous;
}

int ZRProcIdle::Update(int reason)
{
    if ((reason == -1 || reason == 0) && m_pDrag != nullptr)
        AfxZRUpdateAllViews(true);
    return ZRProcZoomBase::Update(reason);
}

bool ZRProcIdle::GetMenuStatus(UINT command)
{
    return GetMenuStatusForIdle(command);
}

bool ZRProcIdle::GetMenuStatusForIdle(UINT command)
{
    if (std::any_of(std::begin(kIdleToolCommands), std::end(kIdleToolCommands),
                    [command](const IdleToolRange& r)
                    { return command >= r.first && command <= r.last; }))
        return true;
    if (command == 33049)
    {
        ZRProcManager* manager = ZRProcMgr();
        ZRBaseDocument* doc = manager != nullptr ? manager->ActiveDocument() : nullptr;
        return doc == nullptr || !doc->IsEditorDoc();
    }
    return false;
}

bool ZRProcIdle::Execute()
{
    m_bExit = false;
    m_hFocus = ::GetFocus();
    m_bRestoreFocus = true;
    // The base's run keeps the tool waiting while another tool is pushed above it and ends it
    // cancelled when the application quits.
    ZRProcZoomBase::Execute();
    m_bRestoreFocus = false;
    return true;
}

int ZRProcIdle::Initialize()
{
    const int result = ZRProcZoomBase::Initialize();
    // The modeless window that started the command keeps the keyboard.
    if (m_bRestoreFocus)
    {
        ::SetFocus(m_hFocus);
        m_bRestoreFocus = false;
    }
    return result;
}

bool ZRProcIdle::CanExit(UINT commandID)
{
    const ZRProcIdle* idle = TopIdleTool();
    return idle != nullptr && idle->m_nCommandID == commandID;
}

void ZRProcIdle::Exit(int code)
{
    ZRProcManager* manager = ZRProcMgr();
    if (manager == nullptr)
        return;
    if (ZRProcIdle* idle = TopIdleTool())
    {
        if (idle->m_bExit)
            return;
        // Marked before the event goes out: a handler that asks again finds it done.
        idle->m_bExit = true;
        idle->m_nExitCode = code;
    }
    manager->CreateEvent(new ZREventExit);
}

bool ZRProcIdle::OnEventExit(const ZREventExit&)
{
    m_nState = PROC_STATE_CANCELLED;
    return true;
}

bool ZRProcIdle::OnEventKeyDown(const ZREventKeyDown&)
{
    return false;
}

bool ZRProcIdle::OnEventKeyUp(const ZREventKeyUp&)
{
    return false;
}

bool ZRProcIdle::OnEventSysKeyDown(const ZREventSysKeyDown&)
{
    return false;
}

bool ZRProcIdle::OnEventSysKeyUp(const ZREventSysKeyUp&)
{
    return false;
}

bool ZRProcIdle::OnEventChar(const ZREventChar&)
{
    return false;
}

bool ZRProcIdle::OnEventLBDown(const ZREventLBDown&)
{
    return false;
}

bool ZRProcIdle::OnEventLBUp(const ZREventLBUp&)
{
    return false;
}

bool ZRProcIdle::OnEventLDblClk(const ZREventLDblClk&)
{
    return false;
}

bool ZRProcIdle::OnEventNotify(const ZREventNotify&)
{
    return false;
}

bool ZRProcIdle::OnEventPoint(const ZREventPoint&)
{
    return false;
}

bool ZRProcIdle::OnEventActivate(const ZREventActivate& e)
{
    TakeView(e.m_pViewInfo);
    return true;
}

bool ZRProcIdle::OnEventDraw(const ZREventDraw&)
{
    if (m_pDrag == nullptr || !IsActive() || m_pViewInfo == nullptr)
        return true;
    CWnd* wnd = m_pViewInfo->GetWnd();
    if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr)
        return true;
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(wnd->GetSafeHwnd(), &cursor);
    const ZRPoint2D point =
        m_pViewInfo->XFormPointScreen2View(ZRPoint2D(double(cursor.x), double(cursor.y)));
    // The new picture holds no image of the band: it is drawn without a removal.
    m_pDrag->DrawBeg(m_pViewInfo);
    m_pDrag->Draw(m_pViewInfo, point);
    wnd->Invalidate(TRUE);
    return true;
}
