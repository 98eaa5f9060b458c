// ZRProcEventFactory and its kinds: the objects that turn a window's messages into events for
// the tools (keys; the views' mouse input; the perspective views' input while a tool wants it).
#pragma once

#include "MsgTypes.h"
#include "ZRUIMSExport.h"

class ZREvent;
class ZRViewInfo;

// Keys: WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN and WM_SYSKEYUP. The window that made a
// factory owns it and registers it with the tool manager.
class ZRUIMS_API ZRProcEventFactory
{
public:
    ZRProcEventFactory() = default;
    virtual ~ZRProcEventFactory();
    // A new event (count 0) for the message, or null; the caller owns it. The message is
    // not consumed.
    virtual ZREvent* TranslateEvent(const MSG& msg);
};

// The factory offered to edit fields.
class ZRUIMS_API ZRProcEditEventFactory : public ZRProcEventFactory
{
public:
    ~ZRProcEditEventFactory() override;
};

// The factory offered to buttons.
class ZRUIMS_API ZRProcButtonEventFactory : public ZRProcEventFactory
{
public:
    ~ZRProcButtonEventFactory() override;
};

// A view's factory: mouse messages in client pixels with the view, the right button as
// notification 66, the wheel in desktop pixels; keys as the base.
class ZRUIMS_API ZRProcViewEventFactory : public ZRProcEventFactory
{
public:
    explicit ZRProcViewEventFactory(ZRViewInfo* vi) : m_pViewInfo(vi) {}
    ~ZRProcViewEventFactory() override;
    ZREvent* TranslateEvent(const MSG& msg) override;

    ZRViewInfo* GetViewInfo() const { return m_pViewInfo; }

protected:
    // The mouse part (0x200 to 0x20A); null for the others.
    ZREvent* TranslateMouse(const MSG& msg);

    ZRViewInfo* m_pViewInfo;
};

// A perspective view's factory: the wheel always; other input only while the active tool
// accepts command 3610.
class ZRUIMS_API ZRProcPerspViewEventFactory : public ZRProcViewEventFactory
{
public:
    explicit ZRProcPerspViewEventFactory(ZRViewInfo* vi) : ZRProcViewEventFactory(vi) {}
    ~ZRProcPerspViewEventFactory() override;
    ZREvent* TranslateEvent(const MSG& msg) override;
};
