// ZREvent: the reference-counted input events that tools receive, their eighteen kinds and
// the counted reference rZREvent.
#pragma once

#include "CPoint.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRUIMSExport.h"

class ZRProcBase;
class ZRViewInfo;

// One input for the tools: a small heap object made with a count of 0. Every rZREvent that
// holds it adds one; the holder whose release brings the count back to 0 deletes it.
class ZRUIMS_API ZREvent
{
public:
    ZREvent() = default;
    // A copy starts uncounted; assignment copies the count as well.
    ZREvent(const ZREvent&) : m_nRefCount(0) {}
    ZREvent& operator=(const ZREvent& other)
    {
        m_nRefCount = other.m_nRefCount;
        return *this;
    }
    virtual ~ZREvent();

    // A new heap copy of the same kind with count 0; null when memory runs out.
    virtual ZREvent* Duplicate() const = 0;
    // Calls the tool's handler of this kind and returns its answer (true: consumed); false for
    // a null tool. The base body, callable explicitly, calls the tool's generic OnEvent.
    virtual bool Route(ZRProcBase* tool) = 0;

    short m_nRefCount = 0;
};

// Leaving: the application quits, or the idle tool is told to end.
class ZRUIMS_API ZREventExit : public ZREvent
{
public:
    ZREventExit() = default;
    ZREventExit(const ZREventExit&) = default;
    ZREventExit& operator=(const ZREventExit&) = default;
    ~ZREventExit() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;
};

// A key message: the key code, the repeat count and the key flags (the high word
// of the message's lParam).
class ZRUIMS_API ZREventKeyDown : public ZREvent
{
public:
    ZREventKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
        : m_nChar(nChar), m_nRepCnt(nRepCnt), m_nFlags(nFlags)
    {
    }
    ZREventKeyDown(const ZREventKeyDown&) = default;
    ZREventKeyDown& operator=(const ZREventKeyDown&) = default;
    ~ZREventKeyDown() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;
    // True for the main keyboard's digits (0x30 to 0x39), 0x2C, 0x2E and 0x6E; the raw code is
    // compared, so the keypad digits 0x60 to 0x69 are not numeric.
    bool IsNumeric() const;

    UINT m_nChar;
    UINT m_nRepCnt;
    UINT m_nFlags;
};

// A key message: the key code, the repeat count and the key flags (the high word
// of the message's lParam).
class ZRUIMS_API ZREventKeyUp : public ZREvent
{
public:
    ZREventKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
        : m_nChar(nChar), m_nRepCnt(nRepCnt), m_nFlags(nFlags)
    {
    }
    ZREventKeyUp(const ZREventKeyUp&) = default;
    ZREventKeyUp& operator=(const ZREventKeyUp&) = default;
    ~ZREventKeyUp() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    UINT m_nChar;
    UINT m_nRepCnt;
    UINT m_nFlags;
};

// A key message: the key code, the repeat count and the key flags (the high word
// of the message's lParam).
class ZRUIMS_API ZREventSysKeyDown : public ZREvent
{
public:
    ZREventSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
        : m_nChar(nChar), m_nRepCnt(nRepCnt), m_nFlags(nFlags)
    {
    }
    ZREventSysKeyDown(const ZREventSysKeyDown&) = default;
    ZREventSysKeyDown& operator=(const ZREventSysKeyDown&) = default;
    ~ZREventSysKeyDown() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    UINT m_nChar;
    UINT m_nRepCnt;
    UINT m_nFlags;
};

// A key message: the key code, the repeat count and the key flags (the high word
// of the message's lParam).
class ZRUIMS_API ZREventSysKeyUp : public ZREvent
{
public:
    ZREventSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
        : m_nChar(nChar), m_nRepCnt(nRepCnt), m_nFlags(nFlags)
    {
    }
    ZREventSysKeyUp(const ZREventSysKeyUp&) = default;
    ZREventSysKeyUp& operator=(const ZREventSysKeyUp&) = default;
    ~ZREventSysKeyUp() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    UINT m_nChar;
    UINT m_nRepCnt;
    UINT m_nFlags;
};

// A character message: the character, the repeat count and the key flags (the high word
// of the message's lParam).
class ZRUIMS_API ZREventChar : public ZREvent
{
public:
    ZREventChar(UINT nChar, UINT nRepCnt, UINT nFlags)
        : m_nChar(nChar), m_nRepCnt(nRepCnt), m_nFlags(nFlags)
    {
    }
    ZREventChar(const ZREventChar&) = default;
    ZREventChar& operator=(const ZREventChar&) = default;
    ~ZREventChar() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    UINT m_nChar;
    UINT m_nRepCnt;
    UINT m_nFlags;
};

// A mouse message of a view: the position in the view window's client pixels, the view and the
// mouse key-state word.
class ZRUIMS_API ZREventLBDown : public ZREvent
{
public:
    ZREventLBDown(CPoint point, ZRViewInfo* vi, UINT nFlags)
        : m_point(point), m_pViewInfo(vi), m_nFlags(nFlags)
    {
    }
    ZREventLBDown(const ZREventLBDown&) = default;
    ZREventLBDown& operator=(const ZREventLBDown&) = default;
    ~ZREventLBDown() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    CPoint m_point;
    ZRViewInfo* m_pViewInfo;
    UINT m_nFlags;
};

// A mouse message of a view: the position in the view window's client pixels, the view and the
// mouse key-state word.
class ZRUIMS_API ZREventLBUp : public ZREvent
{
public:
    ZREventLBUp(CPoint point, ZRViewInfo* vi, UINT nFlags)
        : m_point(point), m_pViewInfo(vi), m_nFlags(nFlags)
    {
    }
    ZREventLBUp(const ZREventLBUp&) = default;
    ZREventLBUp& operator=(const ZREventLBUp&) = default;
    ~ZREventLBUp() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    CPoint m_point;
    ZRViewInfo* m_pViewInfo;
    UINT m_nFlags;
};

// A mouse message of a view: the position in the view window's client pixels, the view and the
// mouse key-state word.
class ZRUIMS_API ZREventMBDown : public ZREvent
{
public:
    ZREventMBDown(CPoint point, ZRViewInfo* vi, UINT nFlags)
        : m_point(point), m_pViewInfo(vi), m_nFlags(nFlags)
    {
    }
    ZREventMBDown(const ZREventMBDown&) = default;
    ZREventMBDown& operator=(const ZREventMBDown&) = default;
    ~ZREventMBDown() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    CPoint m_point;
    ZRViewInfo* m_pViewInfo;
    UINT m_nFlags;
};

// A mouse message of a view: the position in the view window's client pixels, the view and the
// mouse key-state word.
class ZRUIMS_API ZREventMBUp : public ZREvent
{
public:
    ZREventMBUp(CPoint point, ZRViewInfo* vi, UINT nFlags)
        : m_point(point), m_pViewInfo(vi), m_nFlags(nFlags)
    {
    }
    ZREventMBUp(const ZREventMBUp&) = default;
    ZREventMBUp& operator=(const ZREventMBUp&) = default;
    ~ZREventMBUp() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    CPoint m_point;
    ZRViewInfo* m_pViewInfo;
    UINT m_nFlags;
};

// A mouse message of a view: the position in the view window's client pixels, the view and the
// mouse key-state word.
class ZRUIMS_API ZREventLDblClk : public ZREvent
{
public:
    ZREventLDblClk(CPoint point, ZRViewInfo* vi, UINT nFlags)
        : m_point(point), m_pViewInfo(vi), m_nFlags(nFlags)
    {
    }
    ZREventLDblClk(const ZREventLDblClk&) = default;
    ZREventLDblClk& operator=(const ZREventLDblClk&) = default;
    ~ZREventLDblClk() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    CPoint m_point;
    ZRViewInfo* m_pViewInfo;
    UINT m_nFlags;
};

// A mouse message of a view: the position in the view window's client pixels, the view and the
// mouse key-state word.
class ZRUIMS_API ZREventMDblClk : public ZREvent
{
public:
    ZREventMDblClk(CPoint point, ZRViewInfo* vi, UINT nFlags)
        : m_point(point), m_pViewInfo(vi), m_nFlags(nFlags)
    {
    }
    ZREventMDblClk(const ZREventMDblClk&) = default;
    ZREventMDblClk& operator=(const ZREventMDblClk&) = default;
    ~ZREventMDblClk() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    CPoint m_point;
    ZRViewInfo* m_pViewInfo;
    UINT m_nFlags;
};

// A mouse message of a view: the position in the view window's client pixels, the view and the
// mouse key-state word.
class ZRUIMS_API ZREventMouseMove : public ZREvent
{
public:
    ZREventMouseMove(CPoint point, ZRViewInfo* vi, UINT nFlags)
        : m_point(point), m_pViewInfo(vi), m_nFlags(nFlags)
    {
    }
    ZREventMouseMove(const ZREventMouseMove&) = default;
    ZREventMouseMove& operator=(const ZREventMouseMove&) = default;
    ~ZREventMouseMove() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    CPoint m_point;
    ZRViewInfo* m_pViewInfo;
    UINT m_nFlags;
};

// The wheel over a view: the position in desktop pixels (as the wheel message gives it), the
// view, the key-state word and the signed distance (120 a notch).
class ZRUIMS_API ZREventMouseWheel : public ZREvent
{
public:
    ZREventMouseWheel(CPoint point, ZRViewInfo* vi, UINT nFlags, short zDelta)
        : m_point(point), m_pViewInfo(vi), m_nFlags(nFlags), m_zDelta(zDelta)
    {
    }
    ZREventMouseWheel(const ZREventMouseWheel&) = default;
    ZREventMouseWheel& operator=(const ZREventMouseWheel&) = default;
    ~ZREventMouseWheel() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    CPoint m_point;
    ZRViewInfo* m_pViewInfo;
    UINT m_nFlags;
    short m_zDelta;
};

// A notification of a control or a view: 1 and 66 accept, 2 and 67 cancel, 9 help, 65 is
// consumed without action; controls send codes of their own with their id or value.
class ZRUIMS_API ZREventNotify : public ZREvent
{
public:
    ZREventNotify(UINT nCode, int nValue) : m_nCode(nCode), m_nValue(nValue) {}
    ZREventNotify(const ZREventNotify&) = default;
    ZREventNotify& operator=(const ZREventNotify&) = default;
    ~ZREventNotify() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    UINT m_nCode;
    int m_nValue;
};

// A view became active.
class ZRUIMS_API ZREventActivate : public ZREvent
{
public:
    explicit ZREventActivate(ZRViewInfo* vi = nullptr) : m_pViewInfo(vi) {}
    ZREventActivate(const ZREventActivate&) = default;
    ZREventActivate& operator=(const ZREventActivate&) = default;
    ~ZREventActivate() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    ZRViewInfo* m_pViewInfo;
};

// A view finished drawing.
class ZRUIMS_API ZREventDraw : public ZREvent
{
public:
    explicit ZREventDraw(ZRViewInfo* vi) : m_pViewInfo(vi) {}
    ZREventDraw(const ZREventDraw&) = default;
    ZREventDraw& operator=(const ZREventDraw&) = default;
    ~ZREventDraw() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    ZRViewInfo* m_pViewInfo;
};

// An entered point in screen pixels of the view window, view coordinates and world
// coordinates (centimetres).
class ZRUIMS_API ZREventPoint : public ZREvent
{
public:
    // From a view point: the world point projected onto the view's construction plane, and its
    // pixel position.
    ZREventPoint(const ZRPoint2D& view, ZRViewInfo* vi);
    // From a world point: its view point and pixel position.
    ZREventPoint(const ZRPoint3D& world, ZRViewInfo* vi);
    // The three points as given, without a view.
    ZREventPoint(const ZRPoint2D& screen, const ZRPoint2D& view, const ZRPoint3D& world);
    ZREventPoint(const ZREventPoint&) = default;
    ZREventPoint& operator=(const ZREventPoint&) = default;
    ~ZREventPoint() override;
    ZREvent* Duplicate() const override;
    bool Route(ZRProcBase* tool) override;

    ZRPoint2D m_ptScreen;
    ZRPoint2D m_ptView;
    ZRPoint3D m_ptWorld;
    ZRViewInfo* m_pViewInfo;
};

// A counted reference to an event: holding adds one to its count, releasing the last holder
// deletes it.
class ZRUIMS_API rZREvent
{
public:
    rZREvent() = default;
    rZREvent(ZREvent* e) { AssignEvent(e); }
    rZREvent(const rZREvent& r) { AssignEvent(r.m_pEvent); }
    ~rZREvent() { ReleaseEvent(); }

    // Assigning the event already held leaves its count unchanged.
    rZREvent& operator=(ZREvent* e);
    rZREvent& operator=(const rZREvent& r);
    bool operator==(const rZREvent& r) const { return m_pEvent == r.m_pEvent; }
    bool operator==(const ZREvent* const& e) const { return m_pEvent == e; }

    bool IsNull() const { return m_pEvent == nullptr; }
    ZREvent* pevent() const { return m_pEvent; }
    ZREvent* operator->() const { return m_pEvent; }
    // The held event's Route; the reference must hold an event.
    bool Route(ZRProcBase* tool) const { return m_pEvent->Route(tool); }

private:
    // Holds e and adds one, without releasing what was held.
    void AssignEvent(ZREvent* e);
    // Subtracts one from the held event's count; the holder that brings it to 0 deletes it.
    void ReleaseEvent();

    ZREvent* m_pEvent = nullptr;
};
