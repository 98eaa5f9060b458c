// The event kinds' copies and their routing to the tools' handlers, and the counted reference.
#include "ZREvent.h"

#include "ZRProcBase.h"
#include "ZRViewInfo.h"

#include <new>

ZREvent::~ZREvent() = default;

bool ZREvent::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEvent(*this);
}

ZREventExit::~ZREventExit() = default;

ZREvent* ZREventExit::Duplicate() const
{
    return new (std::nothrow) ZREventExit(*this);
}

bool ZREventExit::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventExit(*this);
}

ZREventKeyDown::~ZREventKeyDown() = default;

ZREvent* ZREventKeyDown::Duplicate() const
{
    return new (std::nothrow) ZREventKeyDown(*this);
}

bool ZREventKeyDown::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventKeyDown(*this);
}

ZREventKeyUp::~ZREventKeyUp() = default;

ZREvent* ZREventKeyUp::Duplicate() const
{
    return new (std::nothrow) ZREventKeyUp(*this);
}

bool ZREventKeyUp::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventKeyUp(*this);
}

ZREventSysKeyDown::~ZREventSysKeyDown() = default;

ZREvent* ZREventSysKeyDown::Duplicate() const
{
    return new (std::nothrow) ZREventSysKeyDown(*this);
}

bool ZREventSysKeyDown::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventSysKeyDown(*this);
}

ZREventSysKeyUp::~ZREventSysKeyUp() = default;

ZREvent* ZREventSysKeyUp::Duplicate() const
{
    return new (std::nothrow) ZREventSysKeyUp(*this);
}

bool ZREventSysKeyUp::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventSysKeyUp(*this);
}

ZREventChar::~ZREventChar() = default;

ZREvent* ZREventChar::Duplicate() const
{
    return new (std::nothrow) ZREventChar(*this);
}

bool ZREventChar::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventChar(*this);
}

ZREventLBDown::~ZREventLBDown() = default;

ZREvent* ZREventLBDown::Duplicate() const
{
    return new (std::nothrow) ZREventLBDown(*this);
}

bool ZREventLBDown::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventLBDown(*this);
}

ZREventLBUp::~ZREventLBUp() = default;

ZREvent* ZREventLBUp::Duplicate() const
{
    return new (std::nothrow) ZREventLBUp(*this);
}

bool ZREventLBUp::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventLBUp(*this);
}

ZREventMBDown::~ZREventMBDown() = default;

ZREvent* ZREventMBDown::Duplicate() const
{
    return new (std::nothrow) ZREventMBDown(*this);
}

bool ZREventMBDown::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventMBDown(*this);
}

ZREventMBUp::~ZREventMBUp() = default;

ZREvent* ZREventMBUp::Duplicate() const
{
    return new (std::nothrow) ZREventMBUp(*this);
}

bool ZREventMBUp::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventMBUp(*this);
}

ZREventLDblClk::~ZREventLDblClk() = default;

ZREvent* ZREventLDblClk::Duplicate() const
{
    return new (std::nothrow) ZREventLDblClk(*this);
}

bool ZREventLDblClk::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventLDblClk(*this);
}

ZREventMDblClk::~ZREventMDblClk() = default;

ZREvent* ZREventMDblClk::Duplicate() const
{
    return new (std::nothrow) ZREventMDblClk(*this);
}

bool ZREventMDblClk::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventMDblClk(*this);
}

ZREventMouseMove::~ZREventMouseMove() = default;

ZREvent* ZREventMouseMove::Duplicate() const
{
    return new (std::nothrow) ZREventMouseMove(*this);
}

bool ZREventMouseMove::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventMouseMove(*this);
}

ZREventMouseWheel::~ZREventMouseWheel() = default;

ZREvent* ZREventMouseWheel::Duplicate() const
{
    return new (std::nothrow) ZREventMouseWheel(*this);
}

bool ZREventMouseWheel::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventMouseWheel(*this);
}

ZREventNotify::~ZREventNotify() = default;

ZREvent* ZREventNotify::Duplicate() const
{
    return new (std::nothrow) ZREventNotify(*this);
}

bool ZREventNotify::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventNotify(*this);
}

ZREventActivate::~ZREventActivate() = default;

ZREvent* ZREventActivate::Duplicate() const
{
    return new (std::nothrow) ZREventActivate(*this);
}

bool ZREventActivate::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventActivate(*this);
}

ZREventDraw::~ZREventDraw() = default;

ZREvent* ZREventDraw::Duplicate() const
{
    return new (std::nothrow) ZREventDraw(*this);
}

bool ZREventDraw::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventDraw(*this);
}

ZREventPoint::~ZREventPoint() = default;

ZREvent* ZREventPoint::Duplicate() const
{
    return new (std::nothrow) ZREventPoint(*this);
}

bool ZREventPoint::Route(ZRProcBase* tool)
{
    return tool != nullptr && tool->OnEventPoint(*this);
}

bool ZREventKeyDown::IsNumeric() const
{
    return (m_nChar >= 0x30 && m_nChar <= 0x39) || m_nChar == 0x2C || m_nChar == 0x2E ||
           m_nChar == 0x6E;
}

ZREventPoint::ZREventPoint(const ZRPoint2D& view, ZRViewInfo* vi) : m_ptView(view), m_pViewInfo(vi)
{
    if (vi != nullptr)
    {
        vi->XFormPointView2World(view, m_ptWorld, ZRViewInfo::PROJECT_CPLANE);
        vi->XFormPointView2Screen(view, m_ptScreen);
    }
}

ZREventPoint::ZREventPoint(const ZRPoint3D& world, ZRViewInfo* vi)
    : m_ptWorld(world), m_pViewInfo(vi)
{
    if (vi != nullptr)
    {
        vi->XFormPointWorld2View(world, m_ptView);
        vi->XFormPointView2Screen(m_ptView, m_ptScreen);
    }
}

ZREventPoint::ZREventPoint(const ZRPoint2D& screen, const ZRPoint2D& view, const ZRPoint3D& world)
    : m_ptScreen(screen), m_ptView(view), m_ptWorld(world), m_pViewInfo(nullptr)
{
}

rZREvent& rZREvent::operator=(ZREvent* e)
{
    if (e == m_pEvent)
        return *this;
    ReleaseEvent();
    AssignEvent(e);
    return *this;
}

rZREvent& rZREvent::operator=(const rZREvent& r)
{
    if (r.m_pEvent == m_pEvent)
        return *this;
    ZREvent* const e = r.m_pEvent;
    ReleaseEvent();
    AssignEvent(e);
    return *this;
}

void rZREvent::AssignEvent(ZREvent* e)
{
    m_pEvent = e;
    if (e != nullptr)
        ++e->m_nRefCount;
}

void rZREvent::ReleaseEvent()
{
    if (m_pEvent == nullptr)
        return;
    if (--m_pEvent->m_nRefCount <= 0)
        delete m_pEvent;
    m_pEvent = nullptr;
}
